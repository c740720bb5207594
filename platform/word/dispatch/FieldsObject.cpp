// FieldsObject: updating the fields of a range.
#include "platform/word/dispatch/FieldsObject.h"

#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

FieldsObject::FieldsObject(Range range) : range_(std::move(range)) {}

const com::DispatchTable& FieldsObject::dispatchTable()
{
    // The document holds no computed fields (form-field results are kept as typed), so an update
    // has nothing to recompute; like the platform it answers 0 for "every field updated", and
    // fails for a range that is gone.
    static const auto table = Members<FieldsObject>().call("Update", 0, 0, [](FieldsObject& self, DispatchArgs&) {
        self.range_.start();
        return 0;
    });
    return table;
}

}  // namespace word::dispatch
