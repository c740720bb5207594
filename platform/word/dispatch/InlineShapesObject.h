// InlineShapesObject, the inline shapes of the document or of a range: Count and Item.
#pragma once

#include <optional>

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class InlineShapesObject : public WordObject<InlineShapesObject> {
public:
    explicit InlineShapesObject(WordDocument document, std::optional<Range> within = {});
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    std::optional<Range> within_;
};

}  // namespace word::dispatch
