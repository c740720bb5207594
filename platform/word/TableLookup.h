// Finding a table and its cells in the index again, shared by the table and cell handles.
#pragma once

#include "platform/word/BodyIndex.h"
#include "platform/word/WordError.h"

namespace word {

class DocumentCore;

// Throws WordError(Stale) when the table is gone.
const TableEntry& tableEntry(DocumentCore& core, const void* id);
// Throws WordError(kind) when the table has no such cell.
const CellEntry& cellEntry(const TableEntry& table, long row, long column, WordError::Kind kind);

}  // namespace word
