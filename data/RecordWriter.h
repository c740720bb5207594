// Builds one record of the proposal (proposal, organization, investigator, prp_budgets) through the DOM.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace zarva {

struct RecordAttribute {
    std::string_view name;
    std::string value;
};

// The record starts with the declaration (version "1.0", encoding "GB2312") and the root element.
// Attributes are written in the order they are set, each value trimmed of blanks and control
// characters; every value comes back unchanged from the serialised text, whatever characters it
// holds up to a NUL, where the DOM ends a value. Names must be valid XML names: a wrong one is a
// fault of the caller and throws std::invalid_argument.
class RecordWriter {
public:
    explicit RecordWriter(std::string_view rootName);
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Sets the attributes of the current element in table order.
    RecordWriter& set(const std::vector<RecordAttribute>& attributes);
    RecordWriter& set(std::string_view name, std::string_view value);

    // Appends a new child element to the root; the following attributes go to it (the investigator's
    // person, each prp_budget).
    RecordWriter& appendChild(std::string_view name);

    std::string xml() const;

private:
    pugi::xml_document doc_;
    pugi::xml_node root_;
    pugi::xml_node current_;
};

} // namespace zarva
