// Small helpers over pugixml for WordprocessingML: ordered child insertion, on/off values.
#include "platform/word/Xml.h"

#include <cstring>

namespace word::xml {

// An existing child is returned as it stands, even when it is out of schema order; only a newly
// created child is placed by `precedingNames`.
pugi::xml_node ensureOrderedChild(pugi::xml_node parent, const char* name,
                                  std::initializer_list<const char*> precedingNames) {
    if (pugi::xml_node existing = parent.child(name)) return existing;
    auto precedes = [&](const char* candidate) {
        for (const char* preceding : precedingNames)
            if (std::strcmp(preceding, candidate) == 0) return true;
        return false;
    };
    // The new element goes before the first element child whose name is not listed; text and other
    // non-element nodes are skipped. For example, with `{"w:pStyle"}` and children w:pStyle, w:jc,
    // it lands before w:jc.
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && !precedes(child.name())) return parent.insert_child_before(name, child);
    // When the parent has no element children, or every one may precede it, the new child goes
    // last.
    return parent.append_child(name);
}

bool onOff(pugi::xml_node element, bool absent) {
    if (!element) return absent;
    pugi::xml_attribute value = element.attribute("w:val");
    if (!value) return true;
    std::string text = value.value();
    // Any other w:val text, such as "0", "false" or "off", gives false, and the comparison is
    // case-sensitive.
    return text == "1" || text == "true" || text == "on";
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

pugi::xml_node copyBefore(pugi::xml_node parent, pugi::xml_node before, pugi::xml_node source) {
    // A null `before` appends, so callers can pass the result of `next_sibling()` at the end of a
    // list unchanged.
    return before ? parent.insert_copy_before(source, before) : parent.append_copy(source);
}

pugi::xml_node childHolding(pugi::xml_node parent, pugi::xml_node node) {
    while (node && node.parent() != parent) node = node.parent();
    // If the walk climbs past the root without meeting `parent`, node has become null, and null is
    // returned.
    return node;
}

}  // namespace word::xml
