// TablesObject, the tables of the document or of a range: Count and Item.
#pragma once

#include <optional>

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class TablesObject : public WordObject<TablesObject> {
public:
    explicit TablesObject(WordDocument document, std::optional<Range> within = {});
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    std::optional<Range> within_;
};

}  // namespace word::dispatch
