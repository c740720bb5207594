// A private folder in which the host works on copies, so that a command never changes its inputs.
#include "host/WorkFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace host {

WorkFolder::WorkFolder()
{
    std::string pattern = (fs::temp_directory_path() / "proposal-host-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a working folder: " + std::string(std::strerror(errno)));
    path_ = pattern;
}

WorkFolder::~WorkFolder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string WorkFolder::copyIn(const fs::path& source, const std::string& name) const
{
    const fs::path target = path_ / name;
    std::error_code error;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        throw std::runtime_error("cannot copy " + source.string() + ": " + error.message());
    return target.string();
}

} // namespace host
