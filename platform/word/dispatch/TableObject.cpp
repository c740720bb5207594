// TableObject: a table's cells by row and column, and its range.
#include "platform/word/dispatch/TableObject.h"

#include "platform/word/dispatch/CellObject.h"
#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/RangeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

TableObject::TableObject(WordDocument document, Table table) : document_(std::move(document)), table_(std::move(table)) {}

const com::DispatchTable& TableObject::dispatchTable()
{
    // Range returns a new RangeObject over the table's range without a form field.
    static const auto table = Members<TableObject>()
        .call("Cell", 2, 2, [](TableObject& self, DispatchArgs& args) {
            // Both arguments are required, so Cell(2, 3) asks table_ for row 2, column 3. The
            // numbers are passed on as given, and the CellObject also receives the document.
            return newObject<CellObject>(self.document_, self.table_.cell(args.integer(0), args.integer(1)));
        })
        .get("Range", [](TableObject& self, DispatchArgs&) { return newObject<RangeObject>(self.document_, self.table_.range()); });
    return table;
}

}  // namespace word::dispatch
