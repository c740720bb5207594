// FormFieldObject: a form field's result, enabled state, selection and range.
#include "platform/word/dispatch/FormFieldObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/RangeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

// The document is kept next to the field so that Range can build a RangeObject on it.
FormFieldObject::FormFieldObject(WordDocument document, FormField field)
    : document_(std::move(document)), field_(std::move(field))
{
}

const com::DispatchTable& FormFieldObject::dispatchTable()
{
    // Built once, on the first call, and shared by every FormFieldObject. Result puts text, and
    // Enabled puts a boolean.
    static const auto table = Members<FormFieldObject>()
        .get("Name", [](FormFieldObject& self, DispatchArgs&) { return self.field_.name(); })
        .getPut("Result", [](FormFieldObject& self, DispatchArgs&) { return self.field_.result(); },
                [](FormFieldObject& self, DispatchArgs& args) { self.field_.setResult(args.valueText()); })
        .getPut("Enabled", [](FormFieldObject& self, DispatchArgs&) { return self.field_.enabled(); },
                [](FormFieldObject& self, DispatchArgs& args) { self.field_.setEnabled(args.valueBoolean()); })
        .call("Select", 0, 0, [](FormFieldObject& self, DispatchArgs&) { self.field_.select(); })
        .get("Range", [](FormFieldObject& self, DispatchArgs&) {
            // The field is handed to the range as well, which ties the range object to this form
            // field.
            return newObject<RangeObject>(self.document_, self.field_.range(), self.field_);
        });
    return table;
}

}  // namespace word::dispatch
