// InlineShapeObject, one inline shape: its Range, size and OLEFormat.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class InlineShapeObject : public WordObject<InlineShapeObject> {
public:
    InlineShapeObject(WordDocument document, InlineShape shape);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    InlineShape shape_;
};

}  // namespace word::dispatch
