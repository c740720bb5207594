// The list of bookmark writes that rendering collects and then writes in one pass.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarva {

// One line per write: name + kNameMarker + value + kValueMarker.
inline constexpr std::string_view kNameMarker = "[@N@]";
inline constexpr std::string_view kValueMarker = "[@V@]";

struct BookmarkValue {
    std::string name;
    std::string value;

    bool operator==(const BookmarkValue&) const = default;
};

std::string pendingBookmarkLine(std::string_view name, std::string_view value);

// The (name, value) pairs of the lines, in order. The name is the text before the first
// kNameMarker; the value runs from there to the last kValueMarker, so a value that itself holds
// either marker comes back whole (a line without a closing marker gives the rest of the line).
// A line without kNameMarker names no bookmark and is skipped.
std::vector<BookmarkValue> pendingBookmarkValues(const std::vector<std::string>& lines);

} // namespace zarva
