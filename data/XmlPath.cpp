// Addressing values of the proposal's XML texts.
#include "data/XmlPath.h"

namespace zarva {

AttributePath splitPath(std::string_view path)
{
    // Only the first "@" cuts, so "a@b@c" gives element path "a" and attribute name "b@c".
    const std::size_t at = path.find('@');
    if (at == std::string_view::npos) return {std::string(path), {}};
    return {std::string(path.substr(0, at)), std::string(path.substr(at + 1))};
}

pugi::xml_node selectElement(const pugi::xml_node& context, std::string_view elementPath)
{
    // The path is copied into a std::string because select_node takes a NUL-terminated string and
    // a string_view need not end in one.
    const pugi::xml_node node = context.select_node(std::string(elementPath).c_str()).node();
    return node.type() == pugi::node_element ? node : pugi::xml_node();
}

} // namespace zarva
