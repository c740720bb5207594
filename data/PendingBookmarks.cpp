// The list of bookmark writes that rendering collects.
#include "data/PendingBookmarks.h"

namespace zarva {

std::string pendingBookmarkLine(std::string_view name, std::string_view value)
{
    std::string line;
    // Reserves the exact length of the line, so the four appends never reallocate.
    line.reserve(name.size() + kNameMarker.size() + value.size() + kValueMarker.size());
    line.append(name).append(kNameMarker).append(value).append(kValueMarker);
    return line;
}

std::vector<BookmarkValue> pendingBookmarkValues(const std::vector<std::string>& lines)
{
    std::vector<BookmarkValue> values;
    for (const std::string& line : lines) {
        // The first name marker ends the name, so a name can never hold the marker, while the
        // value may.
        const std::size_t nameEnd = line.find(kNameMarker);
        if (nameEnd == std::string::npos) continue;
        const std::size_t valueStart = nameEnd + kNameMarker.size();
        const std::size_t valueEnd = line.rfind(kValueMarker);
        // A npos length makes substr take the rest of the line; that happens when no value marker
        // follows the name marker, e.g. "a[@V@]b[@N@]c" gives name "a[@V@]b" and value "c".
        const std::size_t valueLength =
            valueEnd == std::string::npos || valueEnd < valueStart ? std::string::npos : valueEnd - valueStart;
        values.push_back({line.substr(0, nameEnd), line.substr(valueStart, valueLength)});
    }
    return values;
}

} // namespace zarva
