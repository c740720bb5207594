// OleFormatObject, the OLE format of an inline shape, whose Object is the embedded control.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class OleFormatObject : public WordObject<OleFormatObject> {
public:
    explicit OleFormatObject(InlineShape shape);
    static const com::DispatchTable& dispatchTable();

private:
    InlineShape shape_;
};

}  // namespace word::dispatch
