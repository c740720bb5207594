// CellObject, one table cell: its Range.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class CellObject : public WordObject<CellObject> {
public:
    CellObject(WordDocument document, Cell cell);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    Cell cell_;
};

}  // namespace word::dispatch
