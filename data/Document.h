// The helper through which the system reads and changes the proposal's XML texts by path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarva {

// Stateless. Paths are element path + "@" + attribute name ("data/proposal@ctitle"); child records
// are addressed by a parent element path and a zero-based index counting element children.
// The operations on the word-processor document (bookmarks, form fields, labels, tables,
// protection) join this class with the controller; the XML half depends on no platform.
class Document {
public:
    // The attribute's text followed by one blank; " " when the element exists without the
    // attribute; empty when the element is missing or the path is not a valid location path.
    // When the text does not parse, shows "运行错误：Document.GetAttrVal\无法加载xml串" and
    // returns empty.
    std::string GetAttrVal(std::string_view path, std::string_view xml) const;

    // Sets the attribute (created after the existing ones when absent), replaces `xml` with the
    // re-serialised text and returns true. Returns false with `xml` unchanged after showing
    // "运行错误：Document.SetAttrVal\无法加载xml串" when the text does not parse, or
    // "运行错误：Document.SetAttrVal\找不到节点，无法设置其属性" + path when the element cannot be
    // selected or the attribute name cannot be written.
    bool SetAttrVal(std::string_view path, std::string& xml, std::string_view value) const;

    // Puts the root element of `childXml` at `index` under the parent element: replaces the child
    // there, or appends when the parent has no child at that index. On any failure (a text that
    // does not parse, a parent that cannot be found) `newStore` becomes `store`, the failure is
    // shown through ShowError at "Protect.UpdateChildData", and std::runtime_error "更新子节点错误！"
    // is thrown. `newStore` may be the same string as `store`.
    void UpdateChildData(std::string_view store, std::string_view parentPath, std::string& newStore,
                         std::string_view childXml, std::size_t index) const;

    // Removes the child at `index`; when there is none, `newStore` becomes `store` unchanged. On
    // any failure `newStore` becomes `store`, the failure is shown at "Protect.UpdateChildData" and
    // std::runtime_error "更新xml文档错误！" is thrown.
    void RemoveChildData(std::string_view store, std::string_view parentPath, std::string& newStore,
                         std::size_t index) const;

    // The serialised child at `index` under the element at `path`; `text` is left unchanged, and
    // nothing is shown, when anything is missing or the store does not parse.
    void GetChildXml(std::string_view store, std::string_view path, std::string& text, std::size_t index) const;

    // True when the trimmed "data@checked" of the store is "1".
    bool IsDocChecked(std::string_view store) const;

    // Appends the pending write of `value` into bookmark `name` (see PendingBookmarks.h).
    void AddBookmarkValue(std::vector<std::string>& list, std::string_view name, std::string_view value) const;
};

} // namespace zarva
