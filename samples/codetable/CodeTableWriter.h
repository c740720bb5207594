// Writes the data file's binary layout: a directory of 24 entries, then each table's records.
#pragma once

#include "data/CodeTable.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarva {

// A field that does not fit its record (too wide in GBK bytes, no GBK form, a NUL byte), or a
// record with the wrong number of fields.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record of `layout` holding the given UTF-8 field texts in layout order, in GBK, padded
// with blanks. Throws FieldError naming the field that does not fit.
std::string encodeRecord(const TableLayout& layout, const std::vector<std::string>& fields);

// Collects records per table and lays out the whole file. Every table gets a directory entry,
// an empty table one with count 0.
class CodeTableWriter {
public:
    // Adds a record of table t (1 to 24) from its field texts; throws FieldError.
    void addRecord(int t, const std::vector<std::string>& fields);

    // Distance between record starts of table t (at least its record size); the bytes between
    // records are filled with 0xFF, a byte that no GBK text holds.
    void setStride(int t, std::uint32_t stride);

    std::size_t recordCount(int t) const;

    // The file's bytes.
    std::string image() const;

    // Byte offset of table t's 13-byte directory entry in the file.
    static std::size_t directoryEntryOffset(int t);

private:
    struct Table {
        std::string records;
        std::size_t count = 0;
        std::uint32_t stride = 0; // 0: the record size
    };
    Table& table(int t);
    const Table& table(int t) const;

    std::array<Table, 24> tables_;
};

} // namespace zarva
