// ShapesObject, the floating shapes of the document (Count, Item) or of a range (Count).
#pragma once

#include <optional>

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class ShapesObject : public WordObject<ShapesObject> {
public:
    explicit ShapesObject(WordDocument document, std::optional<Range> within = {});
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    std::optional<Range> within_;
};

}  // namespace word::dispatch
