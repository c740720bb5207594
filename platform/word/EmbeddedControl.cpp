// An embedded label or command button: a named inline text box whose text is its caption.
#include "platform/word/EmbeddedControl.h"

#include "platform/word/Colors.h"
#include "platform/word/DocumentCore.h"
#include "platform/word/TextBox.h"

namespace word {

// Only the frame's identity is kept. Every call resolves it again through core_->drawing, so a
// control whose drawing was removed throws Stale.
EmbeddedControl::EmbeddedControl(std::shared_ptr<DocumentCore> core, const void* frame)
    : frame_(frame), core_(std::move(core)) {}

// The name is the name attribute of the drawing's docPr.
std::string EmbeddedControl::name() const { return core_->drawing(frame_).docPr.attribute("name").value(); }

std::string EmbeddedControl::caption() const { return textbox::text(core_->drawing(frame_).frame); }

void EmbeddedControl::setCaption(const std::string& caption) {
    // Protection is checked before writing, and contentChanged after writing, so the next lookup
    // sees a fresh index.
    core_->requireEditableDrawing(frame_);
    textbox::setText(core_->drawing(frame_).frame, caption, false);
    core_->contentChanged();
}

long EmbeddedControl::backColor() const {
    std::string hex = textbox::fillHex(core_->drawing(frame_).frame);
    // A text box without a fill reads as white, 0xFFFFFF, the same as the ControlOptions default.
    return hex.empty() ? 0xFFFFFF : colorOfHex(hex);
}

void EmbeddedControl::setBackColor(long color) {
    std::string hex = hexOfColor(color);
    core_->requireEditableDrawing(frame_);
    // An "auto" colour from hexOfColor is stored as a white fill.
    textbox::setFillHex(core_->drawing(frame_).frame, hex == "auto" ? "FFFFFF" : hex);
    core_->contentChanged();
}

long EmbeddedControl::foreColor() const {
    long color = colorOfHex(textbox::fontColorHex(core_->drawing(frame_).frame));
    // The automatic font colour reads as 0.
    return color == kAutomaticColor ? 0 : color;
}

void EmbeddedControl::setForeColor(long color) {
    std::string hex = hexOfColor(color);
    core_->requireEditableDrawing(frame_);
    textbox::setFontColorHex(core_->drawing(frame_).frame, hex);
    core_->contentChanged();
}

double EmbeddedControl::width() const { return textbox::width(core_->drawing(frame_).frame); }

double EmbeddedControl::height() const { return textbox::height(core_->drawing(frame_).frame); }

void EmbeddedControl::setWidth(double points) {
    core_->requireEditableDrawing(frame_);
    // setSize takes both dimensions, so the current height is read back and kept; setHeight does
    // the same with the width.
    textbox::setSize(core_->drawing(frame_).frame, points, height());
    core_->contentChanged();
}

void EmbeddedControl::setHeight(double points) {
    core_->requireEditableDrawing(frame_);
    textbox::setSize(core_->drawing(frame_).frame, width(), points);
    core_->contentChanged();
}

}  // namespace word
