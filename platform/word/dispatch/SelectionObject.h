// SelectionObject, the selection: Range, GoTo, TypeText, MoveRight and Find.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class SelectionObject : public WordObject<SelectionObject> {
public:
    explicit SelectionObject(WordDocument document);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
};

}  // namespace word::dispatch
