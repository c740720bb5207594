// UTF-8 <-> UTF-16 conversion for strings that cross the component boundary.
#pragma once

#include <string>
#include <string_view>

namespace com {

// Malformed UTF-8 (bad lead or continuation bytes, overlong forms, surrogates, values above
// U+10FFFF, a sequence cut off at the end) becomes U+FFFD, one per offending byte run.
std::u16string toUtf16(std::string_view utf8);

// A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view utf16);

} // namespace com
