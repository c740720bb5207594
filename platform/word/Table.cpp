// A table of the main text and its cells, found again by identity on every use.
#include "platform/word/Table.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/Range.h"
#include "platform/word/WordError.h"

namespace word {

namespace {

const TableEntry& tableOf(DocumentCore& core, const void* id) {
    const BodyIndex& x = core.index();
    auto found = x.tableByNode.find(id);
    if (found == x.tableByNode.end()) throw WordError(WordError::Kind::Stale, "the table no longer exists");
    return x.tables[found->second];
}

const CellEntry& cellOf(const TableEntry& table, long row, long column, WordError::Kind kind) {
    if (row < 1 || row > static_cast<long>(table.rows.size()) || column < 1 ||
        column > static_cast<long>(table.rows[static_cast<std::size_t>(row - 1)].size()))
        throw WordError(kind, "the table has no cell (" + std::to_string(row) + ", " + std::to_string(column) + ")");
    return table.rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

}  // namespace

Cell::Cell(std::shared_ptr<DocumentCore> core, const void* table, long row, long column)
    : core_(std::move(core)), table_(table), row_(row), column_(column) {}

Range Cell::range() const {
    const CellEntry& cell = cellOf(tableOf(*core_, table_), row_, column_, WordError::Kind::Stale);
    return Range(core_, cell.start, cell.end);
}

Table::Table(std::shared_ptr<DocumentCore> core, const void* id) : core_(std::move(core)), id_(id) {}

const TableEntry& Table::entry() const { return tableOf(*core_, id_); }

long Table::rowCount() const { return static_cast<long>(entry().rows.size()); }

long Table::columnCount(long row) const {
    const TableEntry& table = entry();
    if (row < 1 || row > static_cast<long>(table.rows.size()))
        throw WordError(WordError::Kind::NotFound, "the table has no row " + std::to_string(row));
    return static_cast<long>(table.rows[static_cast<std::size_t>(row - 1)].size());
}

Cell Table::cell(long row, long column) const {
    cellOf(entry(), row, column, WordError::Kind::NotFound);
    return Cell(core_, id_, row, column);
}

Range Table::range() const {
    const TableEntry& table = entry();
    return Range(core_, table.start, table.end);
}

}  // namespace word
