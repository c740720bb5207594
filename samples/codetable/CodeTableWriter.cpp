// Encoding of records and the file image of the data file.
#include "samples/codetable/CodeTableWriter.h"

#include "data/CodeTables.h"
#include "data/Text.h"

namespace zarva {
namespace {

// Each directory entry holds the table number in 1 byte, then the data offset, the stride and the
// record count in 4 little-endian bytes each. Byte 0 of the directory is never written and stays
// zero.
constexpr std::size_t kEntrySize = 13;
constexpr std::size_t kDirectorySize = 1 + kEntrySize * kCodeTableCount;

void putLittleEndian32(std::string& out, std::size_t at, std::uint64_t value)
{
    // Values above 0x7FFFFFFF are rejected, although four bytes could hold more. Accepted values
    // are stored low byte first, so 0x12345678 becomes 78 56 34 12.
    if (value > 0x7FFFFFFF) throw std::length_error("the data file cannot hold more than 2 GiB");
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string encodeField(const FieldSpec& field, const std::string& text)
{
    // A NUL is rejected before conversion, with the field's name in the message.
    if (text.find('\0') != std::string::npos)
        throw FieldError(std::string("field \"") + field.name + "\" holds a NUL character");
    // The text must come back unchanged from throughGbk; otherwise it is rejected with the whole
    // text in the message rather than written altered.
    if (throughGbk(text) != text)
        throw FieldError(std::string("field \"") + field.name + "\" holds characters without a GBK form: " + text);
    std::string bytes = toGbk(text);
    // The width limit counts GBK bytes, not characters, so a field of width 4 holds two two-byte
    // characters.
    if (bytes.size() > field.width)
        throw FieldError(std::string("field \"") + field.name + "\" is " + std::to_string(bytes.size()) +
                         " bytes in GBK, at most " + std::to_string(field.width) + " fit: " + text);
    return bytes;
}

} // namespace

std::string encodeRecord(const TableLayout& layout, const std::vector<std::string>& fields)
{
    if (fields.size() != layout.fields.size())
        throw FieldError("table " + std::to_string(layout.number) + " records have " +
                         std::to_string(layout.fields.size()) + " fields, found " + std::to_string(fields.size()));
    // The record starts as spaces and each field overwrites bytes from its offset. A field shorter
    // than its width is therefore padded with trailing spaces.
    std::string record(layout.recordSize, ' ');
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const std::string bytes = encodeField(layout.fields[f], fields[f]);
        record.replace(layout.fields[f].offset, bytes.size(), bytes);
    }
    return record;
}

void CodeTableWriter::addRecord(int t, const std::vector<std::string>& fields)
{
    // table(t) throws std::out_of_range for a table number outside the list. If encoding throws,
    // nothing is appended and the count is unchanged.
    Table& target = table(t);
    target.records += encodeRecord(tableLayout(t), fields);
    ++target.count;
}

void CodeTableWriter::setStride(int t, std::uint32_t stride)
{
    // A stride below the record size is rejected. The bytes between the record size and the stride
    // are filled with 0xFF in image().
    if (stride < tableLayout(t).recordSize) throw std::invalid_argument("a stride below the record size");
    table(t).stride = stride;
}

std::size_t CodeTableWriter::recordCount(int t) const { return table(t).count; }

std::string CodeTableWriter::image() const
{
    std::string out(kDirectorySize, '\0');
    for (int t = 1; t <= kCodeTableCount; ++t) {
        const Table& source = table(t);
        const std::size_t recordSize = tableLayout(t).recordSize;
        // A stride of 0 means none was set, so records are packed at their own size.
        const std::size_t stride = source.stride == 0 ? recordSize : source.stride;
        const std::size_t entry = directoryEntryOffset(t);
        out[entry] = static_cast<char>(t);
        // At this moment out.size() is where table t's records will begin, so the stored offset is
        // that position plus one. Directory entries are filled in table order while each table's
        // records are appended after them. A file past 2 GiB throws here.
        putLittleEndian32(out, entry + 1, out.size() + 1);
        putLittleEndian32(out, entry + 5, stride);
        putLittleEndian32(out, entry + 9, source.count);
        for (std::size_t i = 0; i < source.count; ++i) {
            // Records are copied from the packed buffer at i*recordSize and padded to the stride.
            // For example, recordSize 10 and stride 16 give six 0xFF bytes after each record.
            out.append(source.records, i * recordSize, recordSize);
            out.append(stride - recordSize, '\xFF');
        }
    }
    return out;
}

std::size_t CodeTableWriter::directoryEntryOffset(int t)
{
    // Table 1's entry starts at byte 1 and table 2's at byte 14, after the single leading byte.
    return 1 + kEntrySize * static_cast<std::size_t>(t - 1);
}

// t is 1-based. For t = 0, t - 1 wraps to a huge size_t, so at() throws std::out_of_range like any
// other table number outside the list.
CodeTableWriter::Table& CodeTableWriter::table(int t) { return tables_.at(static_cast<std::size_t>(t - 1)); }

const CodeTableWriter::Table& CodeTableWriter::table(int t) const
{
    return tables_.at(static_cast<std::size_t>(t - 1));
}

} // namespace zarva
