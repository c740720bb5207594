// The clean-up every text read from a bookmark or a form field of the document goes through.
#include "data/DocumentText.h"

#include "data/Text.h"

namespace zarva {

std::string cleanBookmarkText(std::string_view text)
{
    return TrimChar(TrimChar(Trim(throughGbk(text)), U'\u2002'), U'?');
}

std::string cleanFormFieldText(std::string_view text) { return TrimChar(cleanBookmarkText(text), U'\u3000'); }

} // namespace zarva
