// Where the code tables are read from: the data file beside the proposal document.
#include "data/DataFilePath.h"

#include <utility>

namespace zarva {

namespace {

std::string& dataFilePath()
{
    static std::string path;
    return path;
}

} // namespace

const std::string& DataFilePath() { return dataFilePath(); }

void SetDataFilePath(std::string path) { dataFilePath() = std::move(path); }

std::string FolderOf(std::string_view fullName)
{
    const std::size_t separator = fullName.find_last_of('/');
    return separator == std::string_view::npos ? std::string() : std::string(fullName.substr(0, separator + 1));
}

} // namespace zarva
