// TextFrameObject: the text frame of a floating shape.
#include "platform/word/dispatch/TextFrameObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/TextRangeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

TextFrameObject::TextFrameObject(Shape shape) : shape_(std::move(shape)) {}

const com::DispatchTable& TextFrameObject::dispatchTable()
{
    static const auto table = Members<TextFrameObject>()
        .get("TextRange", [](TextFrameObject& self, DispatchArgs&) { return newObject<TextRangeObject>(self.shape_); })
        .get("HasText", [](TextFrameObject& self, DispatchArgs&) { return !self.shape_.text().empty(); });
    return table;
}

}  // namespace word::dispatch
