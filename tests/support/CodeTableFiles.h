// Test helpers for data files: a temporary folder, writing an image, patching a directory entry,
// and emptying the process-wide tables around each test.
#pragma once

#include "data/CodeTables.h"
#include "samples/codetable/CodeTableWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zarva::test {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("codetables-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter()++)))
    {
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    static int& counter()
    {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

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
