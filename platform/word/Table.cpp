// A table of the main text, found again by identity on every use.
#include "platform/word/Table.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/TableLookup.h"
#include "platform/word/Range.h"
#include "platform/word/WordError.h"

namespace word {

// id_ identifies the table's node; each method finds the table again through tableEntry, which
// throws Stale once it is gone.
Table::Table(std::shared_ptr<DocumentCore> core, const void* id) : core_(std::move(core)), id_(id) {}

const TableEntry& Table::entry() const { return tableEntry(*core_, id_); }

long Table::rowCount() const { return static_cast<long>(entry().rows.size()); }

// Rows are 1-based and may differ in length; row 0 or past the last row throws NotFound.
long Table::columnCount(long row) const {
    const TableEntry& table = entry();
    if (row < 1 || row > static_cast<long>(table.rows.size()))
        throw WordError(WordError::Kind::NotFound, "the table has no row " + std::to_string(row));
    return static_cast<long>(table.rows[static_cast<std::size_t>(row - 1)].size());
}

Cell Table::cell(long row, long column) const {
    // Only checks the cell exists; the Cell keeps the table identity and coordinates, not the
    // entry.
    cellEntry(entry(), row, column, WordError::Kind::NotFound);
    return Cell(core_, id_, row, column);
}

// The range takes the table's bounds as indexed at the time of the call.
Range Table::range() const {
    const TableEntry& table = entry();
    return Range(core_, table.start, table.end);
}

}  // namespace word
