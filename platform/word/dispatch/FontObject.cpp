// FontObject: the font colour of a floating shape's text, as RGB or as a colour index.
#include "platform/word/dispatch/FontObject.h"

#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

FontObject::FontObject(Shape shape) : shape_(std::move(shape)) {}

const com::DispatchTable& FontObject::dispatchTable()
{
    static const auto table = Members<FontObject>()
        .getPut("Color", [](FontObject& self, DispatchArgs&) { return self.shape_.fontColor(); },
                [](FontObject& self, DispatchArgs& args) { self.shape_.setFontColor(args.valueInteger()); })
        .put("ColorIndex", [](FontObject& self, DispatchArgs& args) { self.shape_.setFontColorIndex(args.valueInteger()); });
    return table;
}

}  // namespace word::dispatch
