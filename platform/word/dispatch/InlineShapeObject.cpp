// InlineShapeObject: an inline shape's range, its size (that of its control) and its OLE format.
#include "platform/word/dispatch/InlineShapeObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/OleFormatObject.h"
#include "platform/word/dispatch/RangeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

InlineShapeObject::InlineShapeObject(WordDocument document, InlineShape shape)
    : document_(std::move(document)), shape_(std::move(shape))
{
}

const com::DispatchTable& InlineShapeObject::dispatchTable()
{
    // Width and Height read and write the shape's control rather than the shape. A put accepts any
    // number through numberOf. For a shape that is no control, control() raises WordError, so both
    // the get and the put fail.
    static const auto table = Members<InlineShapeObject>()
        .get("Range", [](InlineShapeObject& self, DispatchArgs&) { return newObject<RangeObject>(self.document_, self.shape_.range()); })
        .get("OLEFormat", [](InlineShapeObject& self, DispatchArgs&) { return newObject<OleFormatObject>(self.shape_); })
        .getPut("Width", [](InlineShapeObject& self, DispatchArgs&) { return self.shape_.control().width(); },
                [](InlineShapeObject& self, DispatchArgs& args) { self.shape_.control().setWidth(com::numberOf(args.value())); })
        .getPut("Height", [](InlineShapeObject& self, DispatchArgs&) { return self.shape_.control().height(); },
                [](InlineShapeObject& self, DispatchArgs& args) { self.shape_.control().setHeight(com::numberOf(args.value())); });
    return table;
}

}  // namespace word::dispatch
