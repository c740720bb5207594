// Test helpers for data files: writing an image, patching a directory entry,
// and emptying the process-wide tables around each test.
#pragma once

#include "data/CodeTables.h"
#include "samples/codetable/CodeTableWriter.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace zarva::test {

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Overwrites table t's directory entry in a file image.
inline std::string withEntry(std::string image, int t, std::int32_t start, std::int32_t stride, std::int32_t count)
{
    const std::size_t at = CodeTableWriter::directoryEntryOffset(t) + 1;
    const std::int32_t values[] = {start, stride, count};
    for (int v = 0; v < 3; ++v)
        for (int b = 0; b < 4; ++b)
            image[at + 4 * v + b] = static_cast<char>((static_cast<std::uint32_t>(values[v]) >> (8 * b)) & 0xFF);
    return image;
}

// Empties every code table when the test starts and again when it ends.
class EmptyCodeTables {
public:
    EmptyCodeTables() { resetCodeTables(); }
    ~EmptyCodeTables() { resetCodeTables(); }
    EmptyCodeTables(const EmptyCodeTables&) = delete;
    EmptyCodeTables& operator=(const EmptyCodeTables&) = delete;
};

} // namespace zarva::test
