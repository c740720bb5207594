// TableObject, one table: Cell(row, column) and its Range.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class TableObject : public WordObject<TableObject> {
public:
    TableObject(WordDocument document, Table table);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    Table table_;
};

}  // namespace word::dispatch
