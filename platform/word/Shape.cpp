// A floating shape anchored in the main text, by identity.
#include "platform/word/Shape.h"

#include "platform/word/Colors.h"
#include "platform/word/DocumentCore.h"
#include "platform/word/TextBox.h"

namespace word {

// frame_ only identifies the drawing; every method resolves it again through core_->drawing, so
// nothing of the XML is held between calls.
Shape::Shape(std::shared_ptr<DocumentCore> core, const void* frame) : core_(std::move(core)), frame_(frame) {}

// A frame counts as a text box when it holds text box content or is marked txBox="1"; any other
// frame reports kAutoShape.
int Shape::type() const { return textbox::isTextBox(core_->drawing(frame_).frame) ? kTextBox : kAutoShape; }

std::string Shape::name() const { return core_->drawing(frame_).docPr.attribute("name").value(); }

bool Shape::visible() const {
    pugi::xml_attribute hidden = core_->drawing(frame_).docPr.attribute("hidden");
    // Only "1" and "true" hide the shape; an absent attribute or any other value leaves it
    // visible.
    return !(hidden && (std::string(hidden.value()) == "1" || std::string(hidden.value()) == "true"));
}

void Shape::setVisible(bool visible) {
    core_->requireEditableDrawing(frame_);
    pugi::xml_node docPr = core_->drawing(frame_).docPr;
    // Removing first leaves at most one hidden attribute; making the shape visible leaves none.
    docPr.remove_attribute("hidden");
    if (!visible) docPr.append_attribute("hidden") = "1";
    core_->contentChanged();
}

std::string Shape::text() const { return textbox::text(core_->drawing(frame_).frame); }

void Shape::setText(const std::string& text) {
    core_->requireEditableDrawing(frame_);
    // true makes "\r" and "\n" start new paragraphs in the frame's text.
    textbox::setText(core_->drawing(frame_).frame, text, true);
    core_->contentChanged();
}

long Shape::fontColor() const { return colorOfHex(textbox::fontColorHex(core_->drawing(frame_).frame)); }

void Shape::setFontColor(long color) {
    std::string hex = hexOfColor(color);
    core_->requireEditableDrawing(frame_);
    textbox::setFontColorHex(core_->drawing(frame_).frame, hex);
    core_->contentChanged();
}

// The index is turned into a hex string, then into a colour value, and setFontColor turns that
// back into hex before writing.
void Shape::setFontColorIndex(int index) { setFontColor(colorOfHex(hexOfColorIndex(index))); }

}  // namespace word
