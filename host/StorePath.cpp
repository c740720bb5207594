// Reading a value of the store by the store's path syntax, for the checks of a scenario.
#include "host/StorePath.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace host {

namespace {

// The element of one step "name" or "name[n]" below `parent`.
pugi::xml_node childOf(pugi::xml_node parent, std::string_view step)
{
    // A step without brackets picks the first child of that name; for example, organization[2]
    // picks the second organization child.
    std::string name(step);
    int index = 1;
    if (const std::size_t open = step.find('['); open != std::string_view::npos && step.ends_with(']')) {
        name = std::string(step.substr(0, open));
        // If the index is 0 or below, the countdown never reaches zero, so no child matches. stoi
        // throws for text that is not a number.
        index = std::stoi(std::string(step.substr(open + 1, step.size() - open - 2)));
    }
    for (pugi::xml_node child = parent.child(name.c_str()); child; child = child.next_sibling(name.c_str()))
        if (--index == 0)
            return child;
    // A null node, which storeValue turns into nothing.
    return {};
}

} // namespace

std::optional<std::string> storeValue(std::string_view xml, std::string_view path)
{
    const std::size_t at = path.find('@');
    if (at == std::string_view::npos)
        throw std::runtime_error("the store path " + std::string(path) + " names no attribute");
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        throw std::runtime_error("the store is not XML");
    // The walk starts at the document node itself, so the first step names the root element.
    pugi::xml_node node = document;
    std::string_view elements = path.substr(0, at);
    // A missing element leaves node null and ends the walk, and the attribute lookup then yields
    // nothing.
    while (!elements.empty() && node) {
        const std::size_t slash = elements.find('/');
        node = childOf(node, elements.substr(0, slash));
        elements = slash == std::string_view::npos ? std::string_view() : elements.substr(slash + 1);
    }
    const std::string attributeName(path.substr(at + 1));
    const pugi::xml_attribute attribute = node ? node.attribute(attributeName.c_str()) : pugi::xml_attribute();
    if (!attribute)
        return std::nullopt;
    return attribute.value();
}

} // namespace host
