// The clean-up every text read from a bookmark or a form field of the document goes through.
#pragma once

#include <string>
#include <string_view>

namespace zarva {

// The text as the system keeps it: through GBK (a character without a GBK form becomes "?"),
// trimmed of blanks and control characters, then stripped of leading and trailing runs of U+2002
// (en space, what an empty form field shows) and then of "?".
std::string cleanBookmarkText(std::string_view text);

// As cleanBookmarkText, then also stripped of leading and trailing runs of U+3000 (ideographic
// space), which applicants type into form fields.
std::string cleanFormFieldText(std::string_view text);

} // namespace zarva
