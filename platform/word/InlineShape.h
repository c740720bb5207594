// An inline shape of the main text (a character of its own), by identity.
#pragma once

#include <memory>

namespace word {

class DocumentCore;
class EmbeddedControl;
class Range;

class InlineShape {
public:
    InlineShape(std::shared_ptr<DocumentCore> core, const void* frame);

    // Throw WordError(Stale) when the shape is gone.
    Range range() const;
    // The embedded control the shape stands for (its OLE object); throws WordError(NotFound)
    // for a shape that is not a text-box control.
    EmbeddedControl control() const;

private:
    std::shared_ptr<DocumentCore> core_;
    const void* frame_;
};

}  // namespace word
