// A fresh registry file for one test: PROPOSAL_REGISTRY points at it while the object lives.
#pragma once

#include "platform/com/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace com::test {

// Points kRegistryVariable at registry.txt in a folder of its own while the object lives, and
// deletes that folder on destruction; copying is deleted so that no two objects share one folder.
class TempRegistry {
public:
    // The folder name joins the process id with a per-process counter, so forked processes and
    // successive objects get separate folders; a leftover folder of the same name is removed
    // first.
    TempRegistry()
        : folder_(std::filesystem::temp_directory_path()
                  / ("com-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++)))
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ::setenv(kRegistryVariable, file().c_str(), 1);
    }
    // Unsets the variable and deletes the folder together with the registry file.
    ~TempRegistry()
    {
        ::unsetenv(kRegistryVariable);
        std::filesystem::remove_all(folder_);
    }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    std::filesystem::path file() const { return folder_ / "registry.txt"; }
    const std::filesystem::path& folder() const { return folder_; }

    // write replaces the whole file; content returns an empty string when the file does not exist.
    void write(const std::string& content) const { std::ofstream(file(), std::ios::binary) << content; }
    std::string content() const
    {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    // A function-local static, shared by every object in the process.
    static int& counter()
    {
        static int n = 0;
        return n;
    }

    std::filesystem::path folder_;
};

} // namespace com::test
