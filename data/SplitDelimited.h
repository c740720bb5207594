// Splits a delimited text (keyword lists, project numbers, dates) into its items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarva {

// Items of `text` separated by `delimiter`. Blanks and control characters (codes up to U+0020,
// NUL included) also end an item and are skipped, so "a b" gives "a" and "b". An item that starts
// with a double quote runs to the closing quote, keeps blanks and delimiters, and reads a doubled
// quote as one quote; an unterminated one runs to the end of the text. Two delimiters in a row
// give an empty item, and a delimiter as the very last character gives a final empty item (one
// followed only by blanks does not). An empty or blank text gives no items. The delimiter is meant
// to be a printable character other than the double quote; a blank delimiter acts as blanks do.
std::vector<std::string> SplitDelimited(std::string_view text, char32_t delimiter);

} // namespace zarva
