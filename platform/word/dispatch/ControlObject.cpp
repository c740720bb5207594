// ControlObject: caption, name, colours and size of an embedded label or command button.
#include "platform/word/dispatch/ControlObject.h"

#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

// The control is held by value, and every instance shares one dispatch table.
ControlObject::ControlObject(EmbeddedControl control) : control_(std::move(control)) {}

const com::DispatchTable& ControlObject::dispatchTable()
{
    // Name is read-only, and the other five members have both get and put. A put takes the
    // assigned value: Caption as text, the two colours as integers, and Width and Height through
    // `com::numberOf`, so they accept any value numberOf can turn into a number. No range checks
    // happen here; what values are allowed is up to EmbeddedControl.
    static const auto table = Members<ControlObject>()
        .get("Name", [](ControlObject& self, DispatchArgs&) { return self.control_.name(); })
        .getPut("Caption", [](ControlObject& self, DispatchArgs&) { return self.control_.caption(); },
                [](ControlObject& self, DispatchArgs& args) { self.control_.setCaption(args.valueText()); })
        .getPut("BackColor", [](ControlObject& self, DispatchArgs&) { return self.control_.backColor(); },
                [](ControlObject& self, DispatchArgs& args) { self.control_.setBackColor(args.valueInteger()); })
        .getPut("ForeColor", [](ControlObject& self, DispatchArgs&) { return self.control_.foreColor(); },
                [](ControlObject& self, DispatchArgs& args) { self.control_.setForeColor(args.valueInteger()); })
        .getPut("Width", [](ControlObject& self, DispatchArgs&) { return self.control_.width(); },
                [](ControlObject& self, DispatchArgs& args) { self.control_.setWidth(com::numberOf(args.value())); })
        .getPut("Height", [](ControlObject& self, DispatchArgs&) { return self.control_.height(); },
                [](ControlObject& self, DispatchArgs& args) { self.control_.setHeight(com::numberOf(args.value())); });
    return table;
}

}  // namespace word::dispatch
