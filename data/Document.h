// The helper through which the system reads and changes the proposal's XML texts by path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace com {
class Dispatch;
}

namespace zarva {

// Stateless. Paths are element path + "@" + attribute name ("data/proposal@ctitle"); child records
// are addressed by a parent element path and a zero-based index counting element children.
// The operations on the word-processor document (bookmarks, form fields, labels, tables,
// protection) reach it only by late-bound calls on the dispatch object they are handed
// (DocumentOperations.cpp); the XML half depends on no platform.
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

    // Number of element children of the element at `path`; 0 when it is missing or the store does
    // not parse.
    std::size_t ChildCount(std::string_view store, std::string_view path) const;

    // Appends the pending write of `value` into bookmark `name` (see PendingBookmarks.h).
    void AddBookmarkValue(std::vector<std::string>& list, std::string_view name, std::string_view value) const;

    // Writes every pending line (see PendingBookmarks.h) with SetBookmarkText, in order; true.
    bool WriteBookmarkValues(const com::Dispatch& document, const std::vector<std::string>& list) const;

    // The prp_budgets record of the budget form fields "budget" + n and "bgt_desc" + n (n = 1…24),
    // read with GetFormFieldResult.
    std::string GenBudgetXML(const com::Dispatch& document) const;

    // Operations on the word-processor document. Texts read from it are cleaned as
    // cleanBookmarkText / cleanFormFieldText say (DocumentText.h).

    // The bookmark's text; empty on any failure (a missing bookmark included).
    std::string GetBookmarkText(const com::Dispatch& document, std::string_view name) const;
    // Replaces the bookmark's text and adds the bookmark again over the new text, so that it spans
    // all of it. Failures are ignored: a missing bookmark is skipped.
    void SetBookmarkText(const com::Dispatch& document, std::string_view name, std::string_view text) const;
    // As SetBookmarkText, after padding: with L the GBK byte length of the text, a text of
    // L <= width gets width - L + 1 blanks appended; a longer one is written as it is.
    void SetBookmarkTextPadded(const com::Dispatch& document, std::string_view name, int width,
                               std::string_view text) const;

    // Puts the cursor into the form field; failures are ignored.
    void SelectFormField(const com::Dispatch& document, std::string_view name) const;
    // Selects the field and reads its result; empty on any failure.
    std::string GetFormFieldResult(const com::Dispatch& document, std::string_view name) const;
    // Selects the field and sets its result; failures are ignored.
    void SetFormFieldResult(const com::Dispatch& document, std::string_view name, std::string_view text) const;

    // Protection for forms only, without resetting the fields. A failed call is tried once more
    // (a document left open to edits is worse than a second call), then ignored.
    void ProtectDocument(const com::Dispatch& document, std::string_view password) const;
    // Lifts the protection; failures are ignored.
    void UnprotectDocument(const com::Dispatch& document, std::string_view password) const;

    // Sets the label's caption to the trimmed text, or to "[在此录入修改]" when that is empty. A
    // failure shows "运行错误：CDomcument\SetLabelCaption\插入标签错误" and leaves the caption.
    void SetLabelCaption(const com::Dispatch& label, std::string_view text) const;
    // The label's caption; a failure shows "运行错误：CDomcument\GetLabelCaption\插入标签错误" and
    // gives an empty text.
    std::string GetLabelCaption(const com::Dispatch& label) const;

    // Writes one row of the first table inside the bookmark's range, each cell's text being a
    // value as given: mode 1 puts values[1…] into columns 3…, leaving column 2 alone; mode 2 puts
    // values[0…] into columns 2…. Any failure shows "Document.SetMemberTable\插入表格出错！"; the
    // cells written before it stay. Returns true.
    bool SetMemberTable(const com::Dispatch& document, std::string_view bookmarkName, int mode, int row,
                        const std::vector<std::string>& values) const;
};

} // namespace zarva
