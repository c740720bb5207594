// A private folder in which the host works on copies, so that a command never changes its inputs.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// Made fresh under the system's temporary folder; removed with everything in it when the object goes.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Copies `source` (a file, or a folder with its content) into the folder as `name`; returns the copy's path.
    std::string copyIn(const std::filesystem::path& source, const std::string& name) const;

private:
    std::filesystem::path path_;
};

} // namespace host
