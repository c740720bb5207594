// Temporary file, fsync, rename, fsync of the folder.
#include "samples/codetable/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zarva {
namespace {

// Builds its message from errno, so it must be called straight after the failing system call,
// before anything else can change errno. syncFolderOf restores errno for that reason.
[[noreturn]] void fail(const std::string& what, const std::string& path)
{
    throw std::runtime_error("cannot " + what + " " + path + ": " + std::strerror(errno));
}

// A new file beside the target; closed and removed again unless it was renamed into place.
class TemporaryFile {
public:
    // mkstemp replaces the six X characters of name_ in place, so "table.dat" becomes a unique
    // name such as "table.dat." plus six characters. This relies on name_ being declared, and so
    // initialized, before fd_.
    explicit TemporaryFile(const std::string& target) : name_(target + ".XXXXXX"), fd_(::mkstemp(name_.data()))
    {
        if (fd_ < 0) fail("create a temporary file beside", target);
    }
    // Whichever step throws, this closes a still-open descriptor and removes the temporary file.
    // After a successful rename the name belongs to the target and is left alone.
    ~TemporaryFile()
    {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            // A write interrupted by a signal is retried. A short write drops the bytes already
            // written and loops for the rest.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail("write", name_);
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    void makeReadable()
    {
        // mkstemp creates the file readable only by its owner. 0644 lets others read it once it
        // replaces the target.
        if (::fchmod(fd_, 0644) != 0) fail("set the permissions of", name_);
    }

    void syncAndClose()
    {
        if (::fsync(fd_) != 0) fail("flush", name_);
        // fd_ is cleared before close so the destructor cannot close the same descriptor again,
        // even when close itself reports an error.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail("close", name_);
    }

    void renameTo(const std::string& target)
    {
        if (::rename(name_.c_str(), target.c_str()) != 0) fail("rename " + name_ + " to", target);
        renamed_ = true;
    }

private:
    std::string name_;
    int fd_;
    bool renamed_ = false;
};

void syncFolderOf(const std::string& path)
{
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // For a bare name such as "table.dat" the parent path is empty, so the current folder "." is
    // synced.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) fail("open the folder", folder);
    const int rc = ::fsync(fd);
    // close may change errno, so the fsync error is saved first and restored for fail to report.
    const int reason = errno;
    ::close(fd);
    errno = reason;
    if (rc != 0) fail("flush the folder", folder);
}

} // namespace

// The data is flushed before the rename so the target never names an incomplete file. The folder
// is flushed after so that the rename itself is on disk. Empty bytes produce an empty file.
void writeFileAtomically(const std::string& path, std::string_view bytes)
{
    TemporaryFile file(path);
    file.write(bytes);
    file.makeReadable();
    file.syncAndClose();
    file.renameTo(path);
    syncFolderOf(path);
}

} // namespace zarva
