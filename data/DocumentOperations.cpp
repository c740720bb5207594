// The Document operations on the word-processor document: bookmarks, form fields, labels, tables
// and protection, each one or two late-bound calls on the dispatch object handed in.
#include "data/Document.h"

#include "data/BudgetItemTable.h"
#include "data/DocumentText.h"
#include "data/ErrorDisplay.h"
#include "data/PendingBookmarks.h"
#include "data/Text.h"
#include "platform/com/Dispatch.h"

#include <exception>

namespace zarva {

namespace {

// Used when the trimmed text is empty, so a label never shows a blank caption.
constexpr std::string_view kEmptyLabelCaption = "[在此录入修改]";
constexpr int kProtectForFormsOnly = 2;

com::Dispatch bookmarkRange(const com::Dispatch& document, std::string_view name)
{
    // A missing bookmark surfaces as an exception from this chain of calls, and every caller
    // catches it.
    return document.get("Bookmarks").call("Item", {name}).get("Range");
}

com::Dispatch formField(const com::Dispatch& document, std::string_view name)
{
    return document.get("FormFields").call("Item", {name});
}

} // namespace

bool Document::WriteBookmarkValues(const com::Dispatch& document, const std::vector<std::string>& list) const
{
    // Lines are written in list order, so a later write to the same bookmark replaces an earlier
    // one.
    for (const BookmarkValue& write : pendingBookmarkValues(list)) SetBookmarkText(document, write.name, write.value);
    return true;
}

std::string Document::GenBudgetXML(const com::Dispatch& document) const
{
    // BudgetRecord calls this for each row n. A missing field reads as empty instead of aborting
    // the whole record.
    return BudgetRecord([&](int n) {
        return BudgetEntry{GetFormFieldResult(document, "budget" + std::to_string(n)),
                           GetFormFieldResult(document, "bgt_desc" + std::to_string(n))};
    });
}

std::string Document::GetBookmarkText(const com::Dispatch& document, std::string_view name) const
{
    try {
        return cleanBookmarkText(bookmarkRange(document, name).get("Text").toText());
    } catch (const std::exception&) {
        return {};
    }
}

void Document::SetBookmarkText(const com::Dispatch& document, std::string_view name, std::string_view text) const
{
    try {
        const com::Dispatch range = bookmarkRange(document, name);
        // Setting the range's text removes the bookmark from the new text. Adding it again over
        // the same range makes it span all of it, so a later GetBookmarkText reads the whole
        // value.
        range.put("Text", text);
        document.get("Bookmarks").call("Add", {name, range});
    } catch (const std::exception&) {
        // A template without this bookmark simply does not show the value.
    }
}

void Document::SetBookmarkTextPadded(const com::Dispatch& document, std::string_view name, int width,
                                     std::string_view text) const
{
    // Length is counted in GBK bytes, so a CJK character counts two. "ab中" is 4, and with width 6
    // it gets 3 blanks. The signed comparison means a negative width appends nothing.
    const auto length = static_cast<long long>(gbkByteLength(text));
    std::string padded(text);
    if (length <= width) padded.append(static_cast<std::size_t>(width - length + 1), ' ');
    SetBookmarkText(document, name, padded);
}

void Document::SelectFormField(const com::Dispatch& document, std::string_view name) const
{
    try {
        formField(document, name).call("Select");
    } catch (const std::exception&) {
        // Only the cursor position is lost.
    }
}

std::string Document::GetFormFieldResult(const com::Dispatch& document, std::string_view name) const
{
    try {
        const com::Dispatch field = formField(document, name);
        // Every form-field accessor selects the field first, so reading a value also moves the
        // cursor.
        field.call("Select");
        return cleanFormFieldText(field.get("Result").toText());
    } catch (const std::exception&) {
        return {};
    }
}

void Document::SetFormFieldResult(const com::Dispatch& document, std::string_view name, std::string_view text) const
{
    try {
        const com::Dispatch field = formField(document, name);
        field.call("Select");
        field.put("Result", text);
    } catch (const std::exception&) {
        // A template without this field simply does not show the value.
    }
}

void Document::ProtectDocument(const com::Dispatch& document, std::string_view password) const
{
    // At most two Protect calls are made; the first one that succeeds returns.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            document.call("Protect", {kProtectForFormsOnly, true, password});
            return;
        } catch (const std::exception&) {
            // Tried once more; after that the document stays as the host left it.
        }
    }
}

void Document::UnprotectDocument(const com::Dispatch& document, std::string_view password) const
{
    try {
        document.call("UnProtect", {password});
    } catch (const std::exception&) {
        // The writes that follow fail on their own and say so where it matters.
    }
}

void Document::SetLabelCaption(const com::Dispatch& label, std::string_view text) const
{
    // The text is trimmed before the empty test, so blanks alone also give the placeholder
    // caption.
    const std::string caption = Trim(text);
    try {
        label.put("Caption", caption.empty() ? kEmptyLabelCaption : std::string_view(caption));
    } catch (const std::exception&) {
        ShowText("运行错误：CDomcument\\SetLabelCaption\\插入标签错误");
    }
}

std::string Document::GetLabelCaption(const com::Dispatch& label) const
{
    try {
        return label.get("Caption").toText();
    } catch (const std::exception&) {
        ShowText("运行错误：CDomcument\\GetLabelCaption\\插入标签错误");
        return {};
    }
}

bool Document::SetMemberTable(const com::Dispatch& document, std::string_view bookmarkName, int mode, int row,
                              const std::vector<std::string>& values) const
{
    try {
        const com::Dispatch table = bookmarkRange(document, bookmarkName).get("Tables").call("Item", {1});
        // Mode 1 starts at values[1], so values[0] is never written. Any other mode, not only 2,
        // starts at values[0]. The column is the index plus 2: mode 1 with three values writes
        // columns 3 and 4.
        for (std::size_t i = mode == 1 ? 1 : 0; i < values.size(); ++i) {
            const int column = static_cast<int>(i) + 2;
            // Each cell is written by its own call, so a failure midway leaves the earlier cells
            // written.
            table.call("Cell", {row, column}).get("Range").put("Text", values[i]);
        }
    } catch (const std::exception&) {
        ShowText("Document.SetMemberTable\\插入表格出错！");
    }
    // true is returned even after a failure; only the message shows it.
    return true;
}

} // namespace zarva
