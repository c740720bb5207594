// GBK conversions over iconv, with one cached descriptor per direction and thread.
#include "data/Text.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace zarva {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        // iconv_open reports failure as (iconv_t)-1. Throwing here leaves the thread_local
        // unconstructed, so the next call on that thread tries to open it again.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("text conversion ") + from + " -> " + to + " is not available");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on an invalid or unconvertible sequence it writes "?" and skips `skip(...)` bytes.
    template <typename Skip>
    std::string convert(std::string_view in, Skip skip) const
    {
        // Resets the shift state, since the same descriptor serves every call on the thread and an
        // earlier call may have stopped in mid-sequence.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(in.size() * 2 + 4);
        // iconv takes a non-const char**, but it only reads through src.
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[1024];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst);
            // A result other than -1 means all the input was converted; srcLeft is then 0 and the
            // loop ends.
            if (rc != static_cast<std::size_t>(-1))
                continue;
            // E2BIG only means the 1024-byte buffer filled up; the buffer was already flushed into
            // out, so conversion goes on from src.
            if (errno == E2BIG)
                continue;
            out.push_back('?');
            // EINVAL marks an incomplete sequence at the end of the input, so the whole rest
            // becomes one "?". EILSEQ skips as many bytes as skip reports, capped at what is left.
            const std::size_t n = errno == EINVAL ? srcLeft : std::min(srcLeft, skip(src, srcLeft));
            src += n;
            srcLeft -= n;
        }
        return out;
    }

private:
    iconv_t cd_;
};

// The sequence length comes from the lead byte's high bits: 110xxxxx gives 2, 1110xxxx gives 3 and
// 11110xxx gives 4; a stray continuation byte, or a byte of 0xF8 or more, gives 1.
std::size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Length of the (possibly malformed) UTF-8 character at p: a malformed sequence counts one byte.
std::size_t utf8CharLength(const char* p, std::size_t left)
{
    const std::size_t n = utf8SequenceLength(static_cast<unsigned char>(p[0]));
    // A sequence cut off by the end of the text counts as one byte.
    if (n > left) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) return 1;
    return n;
}

const Converter& toGbkConverter()
{
    // An iconv descriptor keeps conversion state, so each thread opens its own on its first call;
    // it is closed when the thread exits.
    thread_local const Converter converter("CP936", "UTF-8");
    return converter;
}

const Converter& fromGbkConverter()
{
    thread_local const Converter converter("UTF-8", "CP936");
    return converter;
}

} // namespace

std::string toGbk(std::string_view utf8)
{
    // Skipping one whole character per failure gives one "?" for each unconvertible character, not
    // one per byte, while each byte of malformed UTF-8 still gives its own "?".
    return toGbkConverter().convert(utf8, [](const char* p, std::size_t left) { return utf8CharLength(p, left); });
}

std::string fromGbk(std::string_view gbk)
{
    // Skipping a single byte lets the next byte start a fresh attempt, so a bad lead byte does not
    // swallow the valid character after it.
    return fromGbkConverter().convert(gbk, [](const char*, std::size_t) { return std::size_t{1}; });
}

// The length comes from an actual conversion, so a character that becomes "?" counts 1 byte.
std::size_t gbkByteLength(std::string_view utf8) { return toGbk(utf8).size(); }

std::string throughGbk(std::string_view utf8) { return fromGbk(toGbk(utf8)); }

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    // utf8CharLength is never less than 1, so the loop always advances and ends.
    for (std::size_t i = 0; i < utf8.size(); i += utf8CharLength(utf8.data() + i, utf8.size() - i))
        ++count;
    return count;
}

std::string_view firstCharacters(std::string_view utf8, std::size_t n)
{
    std::size_t i = 0;
    // Stops after n characters or at the end of the text; the cut falls between characters and
    // never splits a well-formed sequence.
    for (; i < utf8.size() && n > 0; --n)
        i += utf8CharLength(utf8.data() + i, utf8.size() - i);
    return utf8.substr(0, i);
}

std::string Trim(std::string_view text)
{
    // Works byte by byte; since every byte of a multibyte UTF-8 character is above 0x7F, no part
    // of one is trimmed.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string utf8Of(char32_t ch)
{
    std::string out;
    // Example: U+00E9 takes the two-byte branch, 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

std::string TrimChar(std::string_view text, char32_t ch)
{
    // Matches the full UTF-8 form of ch, so a multibyte character is removed only whole; "--a--"
    // with '-' gives "a".
    const std::string unit = utf8Of(ch);
    while (!text.empty() && text.starts_with(unit)) text.remove_prefix(unit.size());
    while (!text.empty() && text.ends_with(unit)) text.remove_suffix(unit.size());
    return std::string(text);
}

} // namespace zarva
