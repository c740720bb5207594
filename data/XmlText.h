// Parsing and serialising the proposal's XML texts, so that every text the system writes parses again.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace zarva {

// Parses `text` into `doc` (which is reset first). Returns false when the text is not one XML
// document: a syntax error, no root element, more than one root element, text outside the root
// element, or a NUL character. An XML declaration before the root element is kept, so that a record
// keeps its declaration when it is written back.
bool parseXml(pugi::xml_document& doc, std::string_view text);

// Serialises a document or an element without added declaration, indentation or line breaks.
// Attribute values keep tabs, line breaks and carriage returns as character references, so they
// read back unchanged; the store delimiter never appears literally in the result.
std::string serialiseXml(const pugi::xml_node& node);

// True when `name` may be used as an element or attribute name (ASCII rules; any non-ASCII
// character is accepted). Writing an invalid name would produce a text that no longer parses.
bool isXmlName(std::string_view name);

// Sets the attribute `name` of `element` to `value`, appending it after the existing attributes
// when it is absent. The name must satisfy isXmlName.
void setAttribute(pugi::xml_node element, std::string_view name, std::string_view value);

} // namespace zarva
