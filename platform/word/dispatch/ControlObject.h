// ControlObject, an embedded label or command button: Caption, Name, colours and size.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class ControlObject : public WordObject<ControlObject> {
public:
    explicit ControlObject(EmbeddedControl control);
    static const com::DispatchTable& dispatchTable();

private:
    EmbeddedControl control_;
};

}  // namespace word::dispatch
