// ShapeObject, one floating shape: Type (17 for a text box), Name, Visible and its TextFrame.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class ShapeObject : public WordObject<ShapeObject> {
public:
    explicit ShapeObject(Shape shape);
    static const com::DispatchTable& dispatchTable();

private:
    Shape shape_;
};

}  // namespace word::dispatch
