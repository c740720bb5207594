// Joins the list-valued attributes of records.
#include "data/JoinNonEmpty.h"

#include "data/Text.h"

namespace zarva {

std::string JoinNonEmpty(const std::vector<std::string>& items, std::string_view separator)
{
    std::string joined;
    for (const std::string& item : items) {
        const std::string text = Trim(item);
        if (text.empty()) continue;
        // The separator goes in only between kept items, so {"a", " ", "b"} joined with ";" gives
        // "a;b", with no doubled or trailing ";".
        if (!joined.empty()) joined.append(separator);
        joined.append(text);
    }
    return joined;
}

} // namespace zarva
