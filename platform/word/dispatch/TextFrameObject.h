// TextFrameObject, the text frame of a floating shape, giving its TextRange.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class TextFrameObject : public WordObject<TextFrameObject> {
public:
    explicit TextFrameObject(Shape shape);
    static const com::DispatchTable& dispatchTable();

private:
    Shape shape_;
};

}  // namespace word::dispatch
