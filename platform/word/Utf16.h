// Counting UTF-8 text in UTF-16 units, the unit in which the document counts character positions.
#pragma once

#include <cstddef>
#include <string_view>

namespace word {

// Number of UTF-16 code units that the UTF-8 text takes.
long utf16Length(std::string_view utf8);

// Byte offset in the UTF-8 text of the given UTF-16 unit offset (clamped to the text's end).
std::size_t byteOffsetOfUnit(std::string_view utf8, long units);

// Whether the bytes are well-formed UTF-8 of characters an XML document can hold (no
// surrogates, no U+FFFE or U+FFFF); control characters are the caller's to judge.
bool isStorableUtf8(std::string_view bytes);

}  // namespace word
