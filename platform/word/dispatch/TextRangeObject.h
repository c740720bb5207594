// TextRangeObject, the text of a floating shape's frame: Text and Font.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class TextRangeObject : public WordObject<TextRangeObject> {
public:
    explicit TextRangeObject(Shape shape);
    static const com::DispatchTable& dispatchTable();

private:
    Shape shape_;
};

}  // namespace word::dispatch
