// Finding a table and its cells in the index again, shared by the table and cell handles.
#include "platform/word/TableLookup.h"

#include "platform/word/DocumentCore.h"

namespace word {

const TableEntry& tableEntry(DocumentCore& core, const void* id) {
    const BodyIndex& x = core.index();
    auto found = x.tableByNode.find(id);
    if (found == x.tableByNode.end()) throw WordError(WordError::Kind::Stale, "the table no longer exists");
    return x.tables[found->second];
}

const CellEntry& cellEntry(const TableEntry& table, long row, long column, WordError::Kind kind) {
    if (row < 1 || row > static_cast<long>(table.rows.size()) || column < 1 ||
        column > static_cast<long>(table.rows[static_cast<std::size_t>(row - 1)].size()))
        throw WordError(kind, "the table has no cell (" + std::to_string(row) + ", " + std::to_string(column) + ")");
    return table.rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

}  // namespace word
