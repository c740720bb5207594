// An inline shape of the main text (a character of its own), by identity.
#include "platform/word/InlineShape.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/EmbeddedControl.h"
#include "platform/word/Range.h"
#include "platform/word/TextBox.h"
#include "platform/word/WordError.h"

namespace word {

InlineShape::InlineShape(std::shared_ptr<DocumentCore> core, const void* frame) : core_(std::move(core)), frame_(frame) {}

Range InlineShape::range() const {
    long position = core_->drawing(frame_).position;
    return Range(core_, position, position + 1);
}

EmbeddedControl InlineShape::control() const {
    if (!textbox::isTextBox(core_->drawing(frame_).frame))
        throw WordError(WordError::Kind::NotFound, "the inline shape holds no embedded control");
    return EmbeddedControl(core_, frame_);
}

}  // namespace word
