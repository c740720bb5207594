// A section of the main text, by its 1-based number.
#pragma once

#include <memory>

namespace word {

class DocumentCore;
class Range;

class Section {
public:
    Section(std::shared_ptr<DocumentCore> core, long number);

    // Throw WordError(Stale) when the document has fewer sections than the number.
    // True when only form fields may be edited here once form protection is on (w:formProt;
    // a section without the element counts as protected, as most readers take it).
    bool protectedForForms() const;
    // Writes w:formProt explicitly. Throws WordError(Protected) while the document is protected.
    void setProtectedForForms(bool value);
    Range range() const;

private:
    std::shared_ptr<DocumentCore> core_;
    long number_;
};

}  // namespace word
