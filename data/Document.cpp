// The helper through which the system reads and changes the proposal's XML texts by path.
#include "data/Document.h"

#include "data/EValidException.h"
#include "data/ErrorDisplay.h"
#include "data/PendingBookmarks.h"
#include "data/Text.h"
#include "data/XmlPath.h"
#include "data/XmlText.h"

#include <stdexcept>

namespace zarva {

namespace {

// Both child update and child removal report failures under this one location name.
constexpr std::string_view kChildUpdateLocation = "Protect.UpdateChildData";

void parseOrThrow(pugi::xml_document& doc, std::string_view text)
{
    // The whole unreadable text is appended to the message, so ShowError may display an entire
    // store.
    if (!parseXml(doc, text)) throw EValidException("无法加载xml串" + std::string(text), kValidationFailed);
}

// An invalid path fails the same way as a path that selects nothing.
pugi::xml_node selectElementOrNone(const pugi::xml_node& context, std::string_view elementPath)
{
    // selectElement can throw pugi::xpath_exception on a malformed path. A null node here lets
    // every caller treat a bad path like an empty selection.
    try {
        return selectElement(context, elementPath);
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

pugi::xml_node parentOrThrow(const pugi::xml_document& doc, std::string_view parentPath)
{
    const pugi::xml_node parent = selectElementOrNone(doc, parentPath);
    // The throw is caught by UpdateChildData or RemoveChildData, which turn it into the shown
    // error and their own runtime_error.
    if (!parent) throw EValidException("无法找到该子点path=" + std::string(parentPath), kValidationFailed);
    return parent;
}

pugi::xml_node elementChild(const pugi::xml_node& parent, std::size_t index)
{
    // Only element nodes count towards the index. Text and comment siblings are skipped, so index
    // 1 under "<a>x<b/><c/></a>" is <c/>. An index past the last element, or a null parent, gives
    // a null node.
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (index == 0) return child;
        --index;
    }
    return {};
}

std::string withChildPut(std::string_view store, std::string_view parentPath, std::string_view childXml,
                         std::size_t index)
{
    pugi::xml_document doc;
    pugi::xml_document child;
    parseOrThrow(doc, store);
    parseOrThrow(child, childXml);
    pugi::xml_node parent = parentOrThrow(doc, parentPath);
    const pugi::xml_node record = child.document_element();
    // Inserting the copy before the old child and then removing the old one keeps the record in
    // place. An index past the end appends instead: index 5 on a parent with two children makes it
    // the third child.
    if (const pugi::xml_node old = elementChild(parent, index)) {
        parent.insert_copy_before(record, old);
        parent.remove_child(old);
    } else {
        parent.append_copy(record);
    }
    return serialiseXml(doc);
}

std::string withChildRemoved(std::string_view store, std::string_view parentPath, std::size_t index)
{
    pugi::xml_document doc;
    parseOrThrow(doc, store);
    pugi::xml_node parent = parentOrThrow(doc, parentPath);
    const pugi::xml_node old = elementChild(parent, index);
    // With nothing to remove, the store is returned as given, not re-serialised, so its text stays
    // byte for byte.
    if (!old) return std::string(store);
    parent.remove_child(old);
    return serialiseXml(doc);
}

} // namespace

std::string Document::GetAttrVal(std::string_view path, std::string_view xml) const
{
    pugi::xml_document doc;
    if (!parseXml(doc, xml)) {
        ShowText("运行错误：Document.GetAttrVal\\无法加载xml串");
        return {};
    }
    const AttributePath parts = splitPath(path);
    const pugi::xml_node element = selectElementOrNone(doc, parts.elementPath);
    if (!element) return {};
    const pugi::xml_attribute attribute = element.attribute(parts.attributeName.c_str());
    // A present but empty attribute and a missing attribute both give " ", while a missing element
    // gives "". Callers can therefore tell only whether the element exists.
    return attribute ? std::string(attribute.value()) + " " : " ";
}

bool Document::SetAttrVal(std::string_view path, std::string& xml, std::string_view value) const
{
    pugi::xml_document doc;
    if (!parseXml(doc, xml)) {
        ShowText("运行错误：Document.SetAttrVal\\无法加载xml串");
        return false;
    }
    const AttributePath parts = splitPath(path);
    const pugi::xml_node element = selectElementOrNone(doc, parts.elementPath);
    // An attribute name that isXmlName rejects is reported like a missing element, before anything
    // is written.
    if (!element || !isXmlName(parts.attributeName)) {
        ShowText("运行错误：Document.SetAttrVal\\找不到节点，无法设置其属性" + std::string(path));
        return false;
    }
    setAttribute(element, parts.attributeName, value);
    // xml is replaced only after the attribute is set, so every failure path leaves the caller's
    // text as it was.
    xml = serialiseXml(doc);
    return true;
}

void Document::UpdateChildData(std::string_view store, std::string_view parentPath, std::string& newStore,
                               std::string_view childXml, std::size_t index) const
{
    try {
        newStore = withChildPut(store, parentPath, childXml, index);
    } catch (const std::exception& error) {
        // newStore is reset before showing and rethrowing. Callers see only std::runtime_error;
        // the original exception type and message reach nobody but ShowError.
        newStore = std::string(store);
        ShowError(error, kChildUpdateLocation);
        throw std::runtime_error("更新子节点错误！");
    }
}

void Document::RemoveChildData(std::string_view store, std::string_view parentPath, std::string& newStore,
                               std::size_t index) const
{
    try {
        newStore = withChildRemoved(store, parentPath, index);
    } catch (const std::exception& error) {
        newStore = std::string(store);
        ShowError(error, kChildUpdateLocation);
        throw std::runtime_error("更新xml文档错误！");
    }
}

void Document::GetChildXml(std::string_view store, std::string_view path, std::string& text, std::size_t index) const
{
    pugi::xml_document doc;
    // Unlike GetAttrVal, a parse failure here returns silently with no message.
    if (!parseXml(doc, store)) return;
    const pugi::xml_node parent = selectElementOrNone(doc, path);
    // A missing path yields a null parent and therefore a null child, so text keeps its previous
    // value.
    if (const pugi::xml_node child = elementChild(parent, index)) text = serialiseXml(child);
}

std::size_t Document::ChildCount(std::string_view store, std::string_view path) const
{
    pugi::xml_document doc;
    if (!parseXml(doc, store)) return 0;
    std::size_t count = 0;
    // children() of a null node is empty, so a missing path counts 0.
    for (const pugi::xml_node child : selectElementOrNone(doc, path).children())
        if (child.type() == pugi::node_element) ++count;
    return count;
}

// GetAttrVal's trailing blank is trimmed before the comparison. An unparsable store shows
// GetAttrVal's message and gives false.
bool Document::IsDocChecked(std::string_view store) const { return Trim(GetAttrVal("data@checked", store)) == "1"; }

void Document::AddBookmarkValue(std::vector<std::string>& list, std::string_view name, std::string_view value) const
{
    // This only queues a line. Nothing reaches the document until WriteBookmarkValues runs over
    // the list.
    list.push_back(pendingBookmarkLine(name, value));
}

} // namespace zarva
