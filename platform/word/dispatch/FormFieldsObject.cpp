// FormFieldsObject: form fields by 1-based number in document order or by name.
#include "platform/word/dispatch/FormFieldsObject.h"

#include "platform/word/dispatch/FormFieldObject.h"
#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

FormFieldsObject::FormFieldsObject(WordDocument document) : document_(std::move(document)) {}

const com::DispatchTable& FormFieldsObject::dispatchTable()
{
    static const auto table = Members<FormFieldsObject>()
        .get("Count", [](FormFieldsObject& self, DispatchArgs&) { return self.document_.formFieldCount(); })
        .call("Item", 1, 1, [](FormFieldsObject& self, DispatchArgs& args) {
            // isName decides whether argument 0 is a name or a 1-based number in document order.
            // Either lookup fails for a field that does not exist.
            FormField field = isName(args, 0) ? self.document_.formField(args.text(0))
                                              : self.document_.formField(args.integer(0));
            // Each call builds a new object; the document handle goes along so that the field's
            // Range can reach it.
            return newObject<FormFieldObject>(self.document_, std::move(field));
        });
    return table;
}

}  // namespace word::dispatch
