// OleFormatObject: the embedded control behind an inline shape.
#include "platform/word/dispatch/OleFormatObject.h"

#include "platform/word/dispatch/ControlObject.h"
#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

OleFormatObject::OleFormatObject(InlineShape shape) : shape_(std::move(shape)) {}

const com::DispatchTable& OleFormatObject::dispatchTable()
{
    // The static table is built on the first call and shared by every OleFormatObject. Object
    // wraps the shape's control in a new ControlObject on each read, so two reads give two
    // distinct dispatch objects.
    static const auto table = Members<OleFormatObject>().get(
        "Object", [](OleFormatObject& self, DispatchArgs&) { return newObject<ControlObject>(self.shape_.control()); });
    return table;
}

}  // namespace word::dispatch
