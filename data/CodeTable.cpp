// Decoding of fixed-width GBK records into trimmed UTF-8 fields.
#include "data/CodeTable.h"

#include "data/Text.h"

#include <algorithm>
#include <stdexcept>

namespace zarva {
namespace {

// Every byte from 0x00 to 0x20 counts as blank, including tab and other control bytes.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// GBK lead and trail bytes are all above 0x3F, so blanks and control bytes can be cut from the
// GBK bytes before they are converted.
std::string_view trimmedBytes(std::string_view bytes)
{
    // Everything from the first NUL on is dropped before trimming, so text after NUL padding is
    // ignored.
    bytes = bytes.substr(0, bytes.find('\0'));
    while (!bytes.empty() && isBlank(bytes.front())) bytes.remove_prefix(1);
    while (!bytes.empty() && isBlank(bytes.back())) bytes.remove_suffix(1);
    return bytes;
}

bool isAscii(std::string_view bytes)
{
    // Pure ASCII bytes are the same in GBK and UTF-8, so they are appended without conversion.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void appendFieldText(std::string& out, std::string_view record, const FieldSpec& field)
{
    // A field that starts past the end of a short record adds nothing; one that runs past the end
    // is cut by substr to what the record holds.
    if (field.offset >= record.size()) return;
    const std::string_view bytes = trimmedBytes(record.substr(field.offset, field.width));
    if (isAscii(bytes))
        out.append(bytes);
    else
        out.append(Trim(fromGbk(bytes)));
}

} // namespace

std::string fieldText(std::string_view record, const FieldSpec& field)
{
    std::string text;
    appendFieldText(text, record, field);
    return text;
}

CodeTable::CodeTable(const TableLayout& layout) : layout_(&layout) {}

// i must be below size(); record i starts at i times the record size in raw_.
std::string_view CodeTable::rawRecord(std::size_t i) const
{
    return std::string_view(raw_).substr(i * layout_->recordSize, layout_->recordSize);
}

// Entry k = i × field count + f of fieldEnds_ ends the field, and it starts where entry k−1 ended,
// or at 0. For example, with 2 fields per record, field 1 of record 3 is entry 7 and spans
// fieldEnds_[6] to fieldEnds_[7].
std::string_view CodeTable::field(std::size_t i, std::size_t f) const
{
    const std::size_t k = i * layout_->fields.size() + f;
    const std::size_t begin = k == 0 ? 0 : fieldEnds_[k - 1];
    return std::string_view(text_).substr(begin, fieldEnds_[k] - begin);
}

// Decodes into local text and ends, and moves them in only at the end, so a throw leaves the table
// unchanged. An empty string gives zero records.
void CodeTable::assign(std::string records)
{
    const std::size_t recordSize = layout_->recordSize;
    if (records.size() % recordSize != 0)
        throw std::invalid_argument("code table " + std::to_string(layout_->number) + ": " +
                                    std::to_string(records.size()) + " bytes are not whole records of " +
                                    std::to_string(recordSize) + " bytes");
    const std::size_t count = records.size() / recordSize;
    std::string text;
    std::vector<std::size_t> ends;
    // One end offset per field per record, so fieldEnds_ ends with count × field count entries.
    ends.reserve(count * layout_->fields.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view record = std::string_view(records).substr(i * recordSize, recordSize);
        for (const FieldSpec& field : layout_->fields) {
            appendFieldText(text, record, field);
            ends.push_back(text.size());
        }
    }
    raw_ = std::move(records);
    text_ = std::move(text);
    fieldEnds_ = std::move(ends);
    count_ = count;
}

// The layout pointer stays; only the records and their decoded text go.
void CodeTable::clear()
{
    raw_.clear();
    text_.clear();
    fieldEnds_.clear();
    count_ = 0;
}

} // namespace zarva
