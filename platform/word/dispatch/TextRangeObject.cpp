// TextRangeObject: the text of a floating shape and its font.
#include "platform/word/dispatch/TextRangeObject.h"

#include "platform/word/dispatch/FontObject.h"
#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

TextRangeObject::TextRangeObject(Shape shape) : shape_(std::move(shape)) {}

const com::DispatchTable& TextRangeObject::dispatchTable()
{
    // Text reads and writes the shape's text directly. Font creates a new FontObject over the
    // shape itself on each read, not over a text range.
    static const auto table = Members<TextRangeObject>()
        .getPut("Text", [](TextRangeObject& self, DispatchArgs&) { return self.shape_.text(); },
                [](TextRangeObject& self, DispatchArgs& args) { self.shape_.setText(args.valueText()); })
        .get("Font", [](TextRangeObject& self, DispatchArgs&) { return newObject<FontObject>(self.shape_); });
    return table;
}

}  // namespace word::dispatch
