// Parsing and serialising the proposal's XML texts.
#include "data/XmlText.h"

#include <vector>

namespace zarva {

namespace {

// The controller embeds the store between these delimiters in the document; a value that holds
// them must not end the store early, so they are written with "[" as a character reference.
constexpr std::string_view kStoreDelimiter = "[@@KQRF]";
constexpr std::string_view kBracketReference = "&#91;";

class StringWriter final : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

bool isTopLevelMarkup(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element || node.type() == pugi::node_declaration;
}

bool hasOneRootAndNoStrayText(const pugi::xml_document& doc)
{
    int elements = 0;
    for (const pugi::xml_node& child : doc.children()) {
        if (!isTopLevelMarkup(child)) return false;
        if (child.type() == pugi::node_element) ++elements;
    }
    return elements == 1;
}

class CdataFinder final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override
    {
        if (node.type() == pugi::node_cdata) sections.push_back(node);
        return true;
    }
    std::vector<pugi::xml_node> sections;
};

// CDATA sections become plain text (the same content), so that serialised text holds no markup in
// which the delimiter escape would not be read back. The walk is iterative: a damaged store may
// nest deeper than the stack would allow.
void cdataToText(pugi::xml_document& doc)
{
    CdataFinder finder;
    doc.traverse(finder);
    for (pugi::xml_node section : finder.sections) {
        pugi::xml_node parent = section.parent();
        parent.insert_child_before(pugi::node_pcdata, section).set_value(section.value());
        parent.remove_child(section);
    }
}

void escapeStoreDelimiter(std::string& text)
{
    for (std::size_t at = text.find(kStoreDelimiter); at != std::string::npos;
         at = text.find(kStoreDelimiter, at + kBracketReference.size()))
        text.replace(at, 1, kBracketReference);
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isNameStart(char c) { return isAsciiLetter(c) || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80; }

bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

} // namespace

bool parseXml(pugi::xml_document& doc, std::string_view text)
{
    doc.reset();
    if (text.find('\0') != std::string_view::npos) return false;
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_fragment;
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result || !hasOneRootAndNoStrayText(doc)) {
        doc.reset();
        return false;
    }
    cdataToText(doc);
    return true;
}

std::string serialiseXml(const pugi::xml_node& node)
{
    std::string out;
    StringWriter writer(out);
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    escapeStoreDelimiter(out);
    return out;
}

bool isXmlName(std::string_view name)
{
    if (name.empty() || !isNameStart(name.front())) return false;
    for (char c : name.substr(1))
        if (!isNameChar(c)) return false;
    return true;
}

void setAttribute(pugi::xml_node element, std::string_view name, std::string_view value)
{
    const std::string key(name);
    pugi::xml_attribute attribute = element.attribute(key.c_str());
    if (!attribute) attribute = element.append_attribute(key.c_str());
    attribute.set_value(value.data(), value.size());
}

} // namespace zarva
