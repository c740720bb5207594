// A table of the main text, found again by identity on every use.
#pragma once

#include "platform/word/Cell.h"

#include <memory>

namespace word {

class DocumentCore;
class Range;
struct TableEntry;

class Table {
public:
    Table(std::shared_ptr<DocumentCore> core, const void* id);

    long rowCount() const;
    long columnCount(long row) const;
    // 1-based; throws WordError(NotFound) for a cell the table does not have.
    Cell cell(long row, long column) const;
    Range range() const;

private:
    const TableEntry& entry() const;
    std::shared_ptr<DocumentCore> core_;
    const void* id_;
};

}  // namespace word
