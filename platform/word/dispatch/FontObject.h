// FontObject, the font of a floating shape's text: Color (RGB) and ColorIndex.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class FontObject : public WordObject<FontObject> {
public:
    explicit FontObject(Shape shape);
    static const com::DispatchTable& dispatchTable();

private:
    Shape shape_;
};

}  // namespace word::dispatch
