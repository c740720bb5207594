// The data file's reader: directory entry, checks against the file size, one read of the records.
#include "data/TFileOperation.h"

#include "data/CodeTables.h"
#include "data/EValidException.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

namespace zarva {
namespace {

constexpr std::uint64_t kEntrySize = 13;

struct DirectoryEntry {
    std::int64_t start;  // 1-based position of the first record
    std::int64_t stride; // distance from one record's start to the next
    std::int64_t count;
};

// Where the records of a table lie in the file: from `offset`, `length` bytes.
struct RecordArea {
    std::uint64_t offset;
    std::uint64_t length;
};

[[noreturn]] void throwReadError(const std::string& path)
{
    throw EValidException("读取文件记录信息错误,请检查文件是否已被破坏!" + path, kValidationFailed);
}

std::int64_t littleEndian32(const unsigned char* p)
{
    const std::uint32_t value = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                std::uint32_t{p[3]} << 24;
    return static_cast<std::int32_t>(value);
}

std::uint64_t fileSize(std::ifstream& file, const std::string& path)
{
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (!file || size < 0) throwReadError(path);
    return static_cast<std::uint64_t>(size);
}

void readAt(std::ifstream& file, std::uint64_t offset, char* into, std::uint64_t length, const std::string& path)
{
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(into, static_cast<std::streamsize>(length));
    if (!file || static_cast<std::uint64_t>(file.gcount()) != length) throwReadError(path);
}

DirectoryEntry readEntry(std::ifstream& file, std::uint64_t size, int t, const std::string& path)
{
    const std::uint64_t offset = 1 + kEntrySize * static_cast<std::uint64_t>(t - 1);
    if (offset + kEntrySize > size) throwReadError(path);
    unsigned char entry[kEntrySize];
    readAt(file, offset, reinterpret_cast<char*>(entry), kEntrySize, path);
    return {littleEndian32(entry + 1), littleEndian32(entry + 5), littleEndian32(entry + 9)};
}

// The records must lie inside the file. Records closer than their own size would overlap, and
// (with a small stride and a huge count) would let a few bytes claim any amount of memory, so a
// table of more than one record needs a stride of at least the record size.
RecordArea recordArea(const DirectoryEntry& entry, std::uint64_t recordSize, std::uint64_t size,
                      const std::string& path)
{
    if (entry.start < 1 || entry.stride < 0 || entry.count < 0) throwReadError(path);
    const auto start = static_cast<std::uint64_t>(entry.start - 1);
    const auto stride = static_cast<std::uint64_t>(entry.stride);
    const auto count = static_cast<std::uint64_t>(entry.count);
    if (count > 1 && stride < recordSize) throwReadError(path);
    // Every term is below 2^31, so the sum stays far below 2^64.
    const std::uint64_t length = (count - 1) * stride + recordSize;
    if (start + length > size) throwReadError(path);
    return {start, length};
}

// Reads the whole area in one go, then moves record i from i * stride to i * recordSize,
// dropping the bytes between records.
std::string readRecords(std::ifstream& file, const RecordArea& area, std::uint64_t stride,
                        std::uint64_t recordSize, std::uint64_t count, const std::string& path)
{
    std::string bytes(area.length, '\0');
    readAt(file, area.offset, bytes.data(), area.length, path);
    if (stride != recordSize)
        for (std::uint64_t i = 1; i < count; ++i)
            std::memmove(bytes.data() + i * recordSize, bytes.data() + i * stride, recordSize);
    bytes.resize(count * recordSize);
    return bytes;
}

} // namespace

bool TFileOperation::LoadTable(const std::string& path, int t)
{
    if (!isCodeTableNumber(t)) return false;
    std::ifstream file(path, std::ios::binary);
    std::error_code unknownKind; // a path whose kind cannot be told is tried as a file
    if (!file.is_open() || std::filesystem::is_directory(path, unknownKind))
        throw EValidException("打开文件失败！请检查文件是否存在" + path, kDataFileMissing);
    const std::uint64_t size = fileSize(file, path);
    const DirectoryEntry entry = readEntry(file, size, t, path);
    CodeTable table(tableLayout(t));
    if (entry.count != 0) {
        const std::uint64_t recordSize = table.layout().recordSize;
        const RecordArea area = recordArea(entry, recordSize, size, path);
        table.assign(readRecords(file, area, static_cast<std::uint64_t>(entry.stride), recordSize,
                                 static_cast<std::uint64_t>(entry.count), path));
    }
    codeTable(t) = std::move(table);
    return true;
}

void ensureTableLoaded(const std::string& path, int t)
{
    if (codeTable(t).empty()) TFileOperation().LoadTable(path, t);
}

void LoadCodeTables(const std::string& path)
{
    static constexpr int order[] = {ctNationality, ctTitle,      ctDegree,      ctCountry,      ctDiscipline,
                                    ctScienceDept, ctGrantType,  ctSubGrantType, ctGrantNote,   ctProjectNature,
                                    ctOrganization, ctProvince,  ctOrgNature,   ctOrgAffiliation, ctLab,
                                    ctGrantLimits};
    try {
        for (const int t : order) ensureTableLoaded(path, t);
    } catch (const std::exception&) {
        // The preload only saves time; whoever needs a missing table loads it and reports why not.
    }
}

} // namespace zarva
