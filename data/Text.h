// Text conversions between the in-memory UTF-8 form and GBK (code page 936), and the trims every reader uses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarva {

// GBK byte string of a UTF-8 text. A character without a GBK form, and every byte of malformed
// UTF-8, becomes "?", so the result always has a well-defined length.
std::string toGbk(std::string_view utf8);

// UTF-8 text of a GBK byte string. A byte that starts no valid GBK character becomes "?"; a
// truncated double-byte character at the end becomes "?" as well.
std::string fromGbk(std::string_view gbk);

// Byte length of the text once converted to GBK: a Chinese character counts 2, ASCII 1.
std::size_t gbkByteLength(std::string_view utf8);

// The text as it reads after a round trip through GBK: characters without a GBK form become "?".
std::string throughGbk(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text; a malformed byte counts as one character.
std::size_t characterCount(std::string_view utf8);

// The first n characters of a UTF-8 text (the whole text when it is shorter).
std::string_view firstCharacters(std::string_view utf8, std::size_t n);

// Removes blanks and control characters (every code up to U+0020) at both ends.
std::string Trim(std::string_view text);

// Removes the run of `ch` at the start and the run at the end; a text made only of it becomes empty.
std::string TrimChar(std::string_view text, char32_t ch);

// UTF-8 encoding of one code point.
std::string utf8Of(char32_t ch);

} // namespace zarva
