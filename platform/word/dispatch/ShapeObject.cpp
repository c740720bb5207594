// ShapeObject: a floating shape's type, name, visibility and text frame.
#include "platform/word/dispatch/ShapeObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/TextFrameObject.h"

namespace word::dispatch {

using com::DispatchArgs;

ShapeObject::ShapeObject(Shape shape) : shape_(std::move(shape)) {}

const com::DispatchTable& ShapeObject::dispatchTable()
{
    // Type and Name are read-only and are read from shape_ on every call. Visible takes any value
    // valueBoolean accepts. TextFrame creates a new TextFrameObject over the same shape on each
    // read, and that frame's TextRange and Font reach the shape through it.
    static const auto table = Members<ShapeObject>()
        .get("Type", [](ShapeObject& self, DispatchArgs&) { return self.shape_.type(); })
        .get("Name", [](ShapeObject& self, DispatchArgs&) { return self.shape_.name(); })
        .getPut("Visible", [](ShapeObject& self, DispatchArgs&) { return self.shape_.visible(); },
                [](ShapeObject& self, DispatchArgs& args) { self.shape_.setVisible(args.valueBoolean()); })
        .get("TextFrame", [](ShapeObject& self, DispatchArgs&) { return newObject<TextFrameObject>(self.shape_); });
    return table;
}

}  // namespace word::dispatch
