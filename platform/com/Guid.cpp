// Text form of GUIDs: the braced, dash-separated hexadecimal form the registry uses.
#include "platform/com/Guid.h"

#include <cstdio>
#include <cstring>

namespace com {
namespace {

// Gives the value of one hex digit of either case. It returns -1 for any other character, which
// readHex treats as failure.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads `digits` hex digits at `pos`; false if any is not a hex digit.
bool readHex(std::string_view text, std::size_t pos, int digits, std::uint32_t& out)
{
    // Each digit shifts the value left by four bits. For example, "1F" gives 0x1, then (0x1 << 4)
    // | 0xF = 0x1F. The caller must make sure pos + digits stays inside text; guidFromString
    // checks for 38 characters first.
    out = 0;
    for (int i = 0; i < digits; ++i) {
        const int v = hexValue(text[pos + i]);
        if (v < 0)
            return false;
        out = (out << 4) | static_cast<std::uint32_t>(v);
    }
    return true;
}

} // namespace

std::string guidToString(const GUID& g)
{
    // The braced form takes 38 characters plus the terminating NUL, which fits in 40.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                  g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return buffer;
}

std::optional<GUID> guidFromString(std::string_view text)
{
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    if (text.size() != 38 || text.front() != '{' || text.back() != '}' || text[9] != '-'
        || text[14] != '-' || text[19] != '-' || text[24] != '-')
        return std::nullopt;
    GUID g{};
    std::uint32_t v = 0;
    if (!readHex(text, 1, 8, v))
        return std::nullopt;
    g.Data1 = v;
    if (!readHex(text, 10, 4, v))
        return std::nullopt;
    g.Data2 = static_cast<WORD>(v);
    if (!readHex(text, 15, 4, v))
        return std::nullopt;
    g.Data3 = static_cast<WORD>(v);
    // Data4 is written as "XXXX-XXXXXXXXXXXX": two bytes at 20 and 22, then the dash at 24, then
    // six bytes from 25 to 35.
    static constexpr std::size_t bytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!readHex(text, bytePos[i], 2, v))
            return std::nullopt;
        g.Data4[i] = static_cast<BYTE>(v);
    }
    return g;
}

// Orders by the raw bytes in memory. The static_assert rules out padding, so this agrees with
// operator==. It need not follow the order of the text forms.
bool GuidLess::operator()(const GUID& a, const GUID& b) const
{
    return std::memcmp(&a, &b, sizeof(GUID)) < 0;
}

} // namespace com
