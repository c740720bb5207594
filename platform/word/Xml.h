// Small helpers over pugixml for WordprocessingML: ordered child insertion, on/off values.
#pragma once

#include <initializer_list>
#include <string>

#include <pugixml.hpp>

namespace word::xml {

// The child named `name`, created if missing just after every child whose name is in
// `precedingNames` (the schema's order), so that the element stands where readers expect it.
pugi::xml_node ensureOrderedChild(pugi::xml_node parent, const char* name,
                                  std::initializer_list<const char*> precedingNames);

// An on/off element: absent → `absent`; present without w:val, or with "1"/"true"/"on" → true.
bool onOff(pugi::xml_node element, bool absent);

// Sets the attribute, creating it if needed.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value);

// The child of `parent` that holds `node` (node itself when it is one); null when it lies elsewhere.
pugi::xml_node childHolding(pugi::xml_node parent, pugi::xml_node node);

// A deep copy of `source` inserted into `parent` before `before` (appended when null).
pugi::xml_node copyBefore(pugi::xml_node parent, pugi::xml_node before, pugi::xml_node source);

}  // namespace word::xml
