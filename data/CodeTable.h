// One code table of the data file: its record layout, its raw records and their decoded fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarva {

// A fixed-width text field of a record: GBK bytes padded with blanks or NUL bytes.
struct FieldSpec {
    const char* name;
    std::size_t offset;
    std::size_t width;
};

// The shape of every record of one table; tables nobody reads have no fields.
struct TableLayout {
    int number;
    const char* name;
    std::size_t recordSize;
    std::vector<FieldSpec> fields;
};

// Text of a field of a raw record: the bytes up to the first NUL, trimmed of blanks and control
// characters, as UTF-8. A record shorter than the field's end yields what it holds of it.
std::string fieldText(std::string_view record, const FieldSpec& field);

// Records are kept as read (for callers that want the whole record) and as decoded field texts,
// so that lookups and searches compare UTF-8 text without converting again.
class CodeTable {
public:
    explicit CodeTable(const TableLayout& layout);

    const TableLayout& layout() const { return *layout_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // The record's bytes, exactly its layout's record size.
    std::string_view rawRecord(std::size_t i) const;
    // Field f (index into the layout's fields) of record i, trimmed UTF-8 text.
    std::string_view field(std::size_t i, std::size_t f) const;

    // Replaces the contents by `records`, whose length must be a whole number of records
    // (std::invalid_argument otherwise, and the table is left as it was).
    void assign(std::string records);
    void clear();

private:
    const TableLayout* layout_;
    std::size_t count_ = 0;
    std::string raw_;
    std::string text_;
    std::vector<std::size_t> fieldEnds_; // end of each decoded field in text_, record by record
};

} // namespace zarva
