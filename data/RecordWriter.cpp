// Builds one record of the proposal through the DOM.
#include "data/RecordWriter.h"

#include "data/Text.h"
#include "data/XmlText.h"

#include <stdexcept>

namespace zarva {

namespace {

std::string checkedName(std::string_view name)
{
    // The check runs before the DOM is touched, so a bad name throws and adds no element or
    // attribute.
    if (!isXmlName(name)) throw std::invalid_argument("invalid XML name in a record: " + std::string(name));
    return std::string(name);
}

} // namespace

RecordWriter::RecordWriter(std::string_view rootName)
{
    // The declaration is appended before the root element so it serialises first.
    pugi::xml_node declaration = doc_.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("GB2312");
    root_ = doc_.append_child(checkedName(rootName).c_str());
    // Attributes set before any appendChild go to the root element itself.
    current_ = root_;
}

RecordWriter& RecordWriter::set(const std::vector<RecordAttribute>& attributes)
{
    // The first invalid name throws; attributes set before it stay in the document.
    for (const RecordAttribute& attribute : attributes) set(attribute.name, attribute.value);
    return *this;
}

RecordWriter& RecordWriter::set(std::string_view name, std::string_view value)
{
    setAttribute(current_, checkedName(name), Trim(value));
    return *this;
}

RecordWriter& RecordWriter::appendChild(std::string_view name)
{
    // Children are always appended to the root, never to the current element, so the record is at
    // most two levels deep; current_ then points at the new child.
    current_ = root_.append_child(checkedName(name).c_str());
    return *this;
}

std::string RecordWriter::xml() const { return serialiseXml(doc_); }

} // namespace zarva
