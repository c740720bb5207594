// Addressing values of the proposal's XML texts: element path + "@" + attribute name.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace zarva {

// A path cut at its first "@": "data/proposal@ctitle" is element path "data/proposal" and attribute
// name "ctitle". Without "@" the whole path is the element path and the attribute name is empty.
struct AttributePath {
    std::string elementPath;
    std::string attributeName;
};

AttributePath splitPath(std::string_view path);

// The first element selected by `elementPath`, a location path relative to `context` (steps may
// carry a position: "data/organizations/organization[2]"). Returns an empty node when nothing is
// selected or the first node selected is not an element. Throws pugi::xpath_exception when the
// path is not a valid location path (an empty path included).
pugi::xml_node selectElement(const pugi::xml_node& context, std::string_view elementPath);

} // namespace zarva
