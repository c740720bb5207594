// CellObject: the range of one table cell.
#include "platform/word/dispatch/CellObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/RangeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

CellObject::CellObject(WordDocument document, Cell cell) : document_(std::move(document)), cell_(std::move(cell)) {}

const com::DispatchTable& CellObject::dispatchTable()
{
    // Only Range is exposed. Each read wraps `cell_.range()` in a new RangeObject over the same
    // document.
    static const auto table = Members<CellObject>().get(
        "Range", [](CellObject& self, DispatchArgs&) { return newObject<RangeObject>(self.document_, self.cell_.range()); });
    return table;
}

}  // namespace word::dispatch
