// A legacy form field of the main text, found again by identity on every use.
#pragma once

#include <memory>
#include <string>

namespace word {

class DocumentCore;
class Range;
struct FieldEntry;

class FormField {
public:
    FormField(std::shared_ptr<DocumentCore> core, const void* id);

    // Every call throws WordError(Stale) when the field is gone.
    std::string name() const;
    std::string result() const;
    // Replaces the result, keeping its formatting; an empty text becomes five en spaces (U+2002),
    // as an empty field is written. Throws WordError(Protected) for a disabled field in a
    // protected section of a document protected for forms.
    void setResult(const std::string& text);

    bool enabled() const;
    void setEnabled(bool enabled);

    // Highlight of the result as a colour index (0 none … 8 white … 16 light grey); changing
    // it is formatting, refused where the document is protected for forms.
    int highlightColorIndex() const;
    void setHighlightColorIndex(int index);

    Range range() const;
    void select() const;

    const void* id() const { return id_; }

private:
    const FieldEntry& entry() const;
    void requireChangeable(bool resultOnly) const;
    std::shared_ptr<DocumentCore> core_;
    const void* id_;
};

}  // namespace word
