// FieldsObject: updating the fields of a range.
#include "platform/word/dispatch/FieldsObject.h"

#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

FieldsObject::FieldsObject(Range range) : range_(std::move(range)) {}

const com::DispatchTable& FieldsObject::dispatchTable()
{
    // Like the platform, the update answers 0 for "every field updated".
    static const auto table = Members<FieldsObject>().call("Update", 0, 0, [](FieldsObject& self, DispatchArgs&) {
        self.range_.updateFields();
        return 0;
    });
    return table;
}

}  // namespace word::dispatch
