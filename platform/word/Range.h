// A stretch [Start, End) of the main text: a cheap value that checks itself on every use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace word {

class DocumentCore;
class FormField;
class Table;
struct Fragment;

class Range {
public:
    Range(std::shared_ptr<DocumentCore> core, long start, long end);

    // Each call throws WordError(Stale) when the document is closed or the range no longer lies
    // within the text (it shrank since the range was taken).
    long start() const;
    long end() const;
    void setStart(long start);
    void setEnd(long end);

    // Text as the word processor gives it: paragraph marks "\r", cell and row ends "\r\a",
    // section breaks "\f", inline objects "\x01"; field codes are left out.
    std::string text() const;
    // Replaces the content, keeping the formatting of the first run; the range then spans the
    // new text. A range that is exactly one form field sets that field's result. Throws
    // WordError(Protected) outside enabled form fields of a document protected for forms.
    void setText(std::string_view text);

    void select() const;

    // Puts the range's fragment, with its formatting, on the in-process clipboard.
    void copy() const;
    // Replaces the range by the clipboard's fragment; the range then spans what was pasted.
    // Paragraphs and tables wholly inside the range go as blocks; the paragraph ending a section
    // and bookmarks around the range stay (see replaceByFragment). Text pasted over exactly one
    // form field becomes its result. Throws WordError(BadArgument) when the clipboard is empty.
    void paste();
    // Replaces the range, as paste() does, by the body of another .docx package (its final
    // section properties left out), bringing the styles, lists and parts it needs. Throws
    // WordError like opening.
    void insertFile(const std::string& path);
    // Fields show results that need no recalculation here (form fields hold their own), so an
    // update only checks that the range is still valid.
    void updateFields() const;

    long inlineShapeCount() const;
    long tableCount() const;   // top-level tables that overlap the range
    long shapeCount() const;   // floating shapes anchored in the range
    Table table(long number) const;  // 1-based among tableCount()

    // The highlight of the range's text as a colour index; kMixed when it differs within it. For
    // a range that is exactly one form field, the highlight of the field's result.
    static constexpr int kMixed = 9999999;
    int highlightColorIndex() const;

    // Line spacing rule of the range's paragraphs (0 single, 1 one and a half, 2 double).
    void setLineSpacingRule(int rule);

    const std::shared_ptr<DocumentCore>& core() const { return core_; }

private:
    void check() const;
    std::optional<FormField> formFieldSpanned() const;  // the form field the range is exactly
    void replaceWith(const Fragment& fragment);
    std::shared_ptr<DocumentCore> core_;
    long start_, end_;
};

}  // namespace word
