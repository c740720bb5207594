// BSTR allocation: one block holding the byte length, the characters and a terminating zero.
#include "platform/com/Bstr.h"

#include "platform/com/Utf16.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace com {
namespace {

using Prefix = std::uint32_t;

// Steps back the 4-byte prefix from the first character to the start of the malloc block; this
// only holds for strings made by SysAllocStringLen.
Prefix* prefixOf(BSTR text)
{
    return reinterpret_cast<Prefix*>(reinterpret_cast<char*>(text) - sizeof(Prefix));
}

std::size_t zeroTerminatedLength(const OLECHAR* text)
{
    std::size_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

} // namespace

// The block holds the prefix, the characters and one zero character, so a length of 3 takes 4 + 6
// + 2 = 12 bytes.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    // The byte length must fit the 32-bit prefix.
    if (length > (std::numeric_limits<Prefix>::max() - sizeof(Prefix)) / sizeof(OLECHAR) - 1)
        return nullptr;
    const std::size_t bytes = std::size_t(length) * sizeof(OLECHAR);
    void* block = std::malloc(sizeof(Prefix) + bytes + sizeof(OLECHAR));
    if (block == nullptr)
        return nullptr;
    *static_cast<Prefix*>(block) = static_cast<Prefix>(bytes);
    auto* chars = reinterpret_cast<OLECHAR*>(static_cast<char*>(block) + sizeof(Prefix));
    if (text != nullptr)
        std::memcpy(chars, text, bytes);
    else
        std::memset(chars, 0, bytes);
    // The terminator goes after `length` characters, so embedded zeros stay inside the counted
    // text.
    chars[length] = 0;
    return chars;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (text == nullptr)
        return nullptr;
    // Only the characters before the first zero are copied.
    return SysAllocStringLen(text, static_cast<UINT>(zeroTerminatedLength(text)));
}

void SysFreeString(BSTR text)
{
    // The block is freed from its start, which lies before the pointer callers hold.
    if (text != nullptr)
        std::free(prefixOf(text));
}

UINT SysStringByteLen(BSTR text)
{
    return text == nullptr ? 0 : *prefixOf(text);
}

UINT SysStringLen(BSTR text)
{
    return SysStringByteLen(text) / sizeof(OLECHAR);
}

std::u16string_view viewOf(BSTR text)
{
    return text == nullptr ? std::u16string_view() : std::u16string_view(text, SysStringLen(text));
}

BSTR bstrFromUtf8(std::string_view utf8)
{
    const std::u16string wide = toUtf16(utf8);
    BSTR text = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    // A refused allocation becomes std::bad_alloc here, where SysAllocStringLen would return null.
    if (text == nullptr)
        throw std::bad_alloc();
    return text;
}

std::string utf8FromBstr(BSTR text)
{
    return toUtf8(viewOf(text));
}

} // namespace com
