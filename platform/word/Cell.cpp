// A cell of a table, by the table's identity and its row and column.
#include "platform/word/Cell.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/Range.h"
#include "platform/word/TableLookup.h"

namespace word {

Cell::Cell(std::shared_ptr<DocumentCore> core, const void* table, long row, long column)
    : core_(std::move(core)), table_(table), row_(row), column_(column) {}

Range Cell::range() const {
    const CellEntry& cell = cellEntry(tableEntry(*core_, table_), row_, column_, WordError::Kind::Stale);
    return Range(core_, cell.start, cell.end);
}

}  // namespace word
