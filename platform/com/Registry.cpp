// The registry file on disk: where it lives, how it is read, and how a change reaches it safely.
#include "platform/com/Registry.h"

#include "platform/com/RegistryError.h"
#include "platform/com/RegistryFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace com {
namespace {

// Reads errno, so it must be called right after the failing call, before anything else can change
// errno. Example output: "Cannot open the registry file /x/registry.txt: No such file or
// directory".
std::string systemError(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A file descriptor closed on scope exit.
class Descriptor {
public:
    // A negative descriptor from a failed open is kept but never closed. This lets callers wrap
    // open's result before checking it.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up ownership, so replaceFile can close the descriptor itself and check what close
    // returns.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Holds the exclusive lock on "<file>.lock" for its lifetime; the lock file itself stays, since
// removing it would let a waiting process lock a file that a newcomer no longer sees.
class FileLock {
public:
    // fd_ is declared after lockPath_, so it is set up after it, and open() can read lockPath_.
    // flock is retried when interrupted. Any other error throws, and the descriptor is closed as
    // the object unwinds.
    explicit FileLock(const std::filesystem::path& file) : lockPath_(file.string() + ".lock"), fd_(open())
    {
        while (::flock(fd_.get(), LOCK_EX) != 0)
            if (errno != EINTR)
                throw RegistryError(systemError("Cannot lock the registry file", lockPath_));
    }

private:
    int open() const
    {
        const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            throw RegistryError(systemError("Cannot open the registry lock file", lockPath_));
        return fd;
    }

    std::filesystem::path lockPath_;
    Descriptor fd_; // closing it releases the lock
};

// Returns nothing only when the file does not exist (ENOENT), which keeps a missing file apart
// from an empty one. It reads in 64 KiB chunks until read returns 0, retrying after EINTR.
std::optional<std::string> fileContent(const std::filesystem::path& file)
{
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw RegistryError(systemError("Cannot open the registry file", file));
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0)
            return content;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw RegistryError(systemError("Cannot read the registry file", file));
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
}

void writeAll(int fd, std::string_view data, const std::filesystem::path& path)
{
    // write may take fewer bytes than asked. The written prefix is dropped and the loop goes on
    // until all the data is out.
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw RegistryError(systemError("Cannot write the registry file", path));
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Flushing the folder makes the rename itself durable. If the folder cannot be opened, that step
// is skipped without an error.
void syncDirectory(const std::filesystem::path& directory)
{
    Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// Writes beside the file and renames over it, so the file is always either old or new.
void replaceFile(const std::filesystem::path& file, const std::string& content)
{
    // The process id in the name keeps two processes from writing the same temporary file. On any
    // failure the temporary file is deleted and the exception is rethrown. The file is flushed and
    // closed before the rename, so the rename only ever installs complete content.
    const std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(::getpid());
    try {
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0)
            throw RegistryError(systemError("Cannot create", temporary));
        writeAll(fd.get(), content, temporary);
        if (::fsync(fd.get()) != 0)
            throw RegistryError(systemError("Cannot flush", temporary));
        if (::close(fd.release()) != 0)
            throw RegistryError(systemError("Cannot close", temporary));
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            throw RegistryError(systemError("Cannot replace the registry file", file));
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // A bare file name has an empty parent path, so the current folder "." is flushed instead.
    syncDirectory(file.parent_path().empty() ? "." : file.parent_path());
}

// A missing file reads as an empty root key, so the first update starts from nothing.
RegistryKey parsedFile(const std::filesystem::path& file)
{
    const std::optional<std::string> content = fileContent(file);
    return content ? parseRegistry(*content, file.string()) : RegistryKey();
}

} // namespace

// Looks in this order: kRegistryVariable if it is non-empty, then XDG_DATA_HOME if it is an
// absolute path, then HOME. For example, HOME=/home/u alone gives
// /home/u/.local/share/proposal/registry.txt.
std::filesystem::path Registry::defaultPath()
{
    if (const char* path = std::getenv(kRegistryVariable); path != nullptr && *path != 0)
        return path;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return std::filesystem::path(data) / "proposal" / "registry.txt";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == 0)
        throw RegistryError(std::string("No registry file: set ") + kRegistryVariable + " or HOME.");
    return std::filesystem::path(home) / ".local" / "share" / "proposal" / "registry.txt";
}

// Reads without taking the lock. replaceFile's rename means the file seen is always either the
// whole old one or the whole new one.
RegistryKey Registry::read() const
{
    return parsedFile(file_);
}

// The folder is created first because the lock file lives beside the registry file. The lock is
// held across read, change and write, so two concurrent updates cannot lose each other's changes.
// If change throws, the file is not written.
void Registry::update(const std::function<void(RegistryKey& root)>& change) const
{
    if (file_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        if (error)
            throw RegistryError("Cannot create the folder of the registry file " + file_.string() + ": "
                                + error.message());
    }
    const FileLock lock(file_);
    RegistryKey root = parsedFile(file_);
    change(root);
    replaceFile(file_, formatRegistry(root));
}

// Parses the whole file again on every call.
std::optional<std::string> Registry::value(std::string_view keyPath, std::string_view name) const
{
    const RegistryKey root = read();
    const RegistryKey* key = root.find(keyPath);
    return key == nullptr ? std::nullopt : key->value(name);
}

void Registry::setValue(std::string_view keyPath, std::string_view name, const std::string& value) const
{
    update([&](RegistryKey& root) { root.create(keyPath).setValue(name, value); });
}

// The file is rewritten even when nothing was erased. The result is what erase reported.
bool Registry::deleteTree(std::string_view keyPath) const
{
    bool erased = false;
    update([&](RegistryKey& root) { erased = root.erase(keyPath); });
    return erased;
}

} // namespace com
