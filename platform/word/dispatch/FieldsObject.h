// FieldsObject, the fields of a range: Update.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class FieldsObject : public WordObject<FieldsObject> {
public:
    explicit FieldsObject(Range range);
    static const com::DispatchTable& dispatchTable();

private:
    Range range_;
};

}  // namespace word::dispatch
