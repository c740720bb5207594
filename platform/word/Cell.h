// A cell of a table, by the table's identity and its row and column.
#pragma once

#include <memory>

namespace word {

class DocumentCore;
class Range;

class Cell {
public:
    Cell(std::shared_ptr<DocumentCore> core, const void* table, long row, long column);
    // Throws WordError(Stale) when the table or the cell is gone.
    Range range() const;

private:
    std::shared_ptr<DocumentCore> core_;
    const void* table_;
    long row_, column_;
};

}  // namespace word
