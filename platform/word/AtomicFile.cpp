// Replacing a file so that a crash at any moment leaves either the old or the new content.
#include "platform/word/AtomicFile.h"

#include "platform/word/WordError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace word {

namespace {

// Reads errno, so it must be called straight after the failed system call, before anything else
// can change errno.
[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw WordError(WordError::Kind::Io, what + " \"" + path + "\": " + std::strerror(errno));
}

// Closes the descriptor when the scope ends, also when fail throws; a negative value is held but
// never closed. Copying is deleted, so one descriptor is never closed twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Builds a hidden name in the target's folder: "." + file name + ".~save" + a number below 10^9.
// Staying in the same folder keeps the later rename on one filesystem. The generator is seeded
// once per process.
std::string temporaryName(const std::filesystem::path& target) {
    static std::mt19937_64 generator{std::random_device{}()};
    return (target.parent_path() / ("." + target.filename().string() + ".~save" +
                                    std::to_string(generator() % 1000000000)))
        .string();
}

// write may store fewer bytes than asked; the loop goes on from the rest, and a call interrupted
// by a signal is retried.
void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Gives an unnamed file a fresh temporary name; false when the system cannot (no /proc).
bool linkUnderTemporaryName(int fd, const std::filesystem::path& target, std::string& name) {
    // Linking the descriptor's /proc entry with AT_SYMLINK_FOLLOW gives the file a name. EEXIST
    // draws a new random name, for up to 100 tries; any other error gives up.
    std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(target);
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    // Cleared, so the caller has no name to remove.
    name.clear();
    return false;
}

struct OpenedTemporary {
    int fd;
    std::string name;  // empty while the file has no name yet
};

OpenedTemporary openTemporary(const std::filesystem::path& target, mode_t mode, bool unnamed) {
    std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
    // O_TMPFILE makes a file with no directory entry. When it is refused, or unnamed is false, fd
    // stays -1 and a named file is created instead.
    int fd = unnamed ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    if (fd >= 0) return {fd, {}};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(target);
        // O_EXCL refuses any existing file, so a name collision never opens one; only EEXIST leads
        // to another try.
        fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0) return {fd, name};
        if (errno != EEXIST) break;
    }
    // The message carries the errno of the last open.
    fail("cannot create a file beside", target.string());
}

// An unnamed file leaves nothing behind if the process dies while writing; false when it
// could not be named at the end, so that the caller writes again through a named one.
bool writeThroughTemporary(const std::filesystem::path& target, std::string_view bytes, bool unnamed) {
    struct stat existing {};
    bool replacing = ::stat(target.c_str(), &existing) == 0;
    // Only the permission bits of an existing target are kept; a new file asks for 0666, which
    // open reduces by the umask.
    mode_t mode = replacing ? (existing.st_mode & 07777) : 0666;
    OpenedTemporary temporary = openTemporary(target, mode, unnamed);
    FileDescriptor file(temporary.fd);
    try {
        writeAll(file.get(), bytes, target.string());
        // open reduced the mode by the umask, so a replaced file gets its exact old bits back
        // here.
        if (replacing && ::fchmod(file.get(), mode) != 0) fail("cannot set the mode of", target.string());
        // The data reaches the disk before the rename, so the target name never points at content
        // not yet written.
        if (::fsync(file.get()) != 0) fail("cannot flush", target.string());
        // Returning false closes the unnamed file, which then disappears with nothing left to
        // clean up.
        if (temporary.name.empty() && !linkUnderTemporaryName(file.get(), target, temporary.name)) return false;
        if (::rename(temporary.name.c_str(), target.c_str()) != 0) fail("cannot replace", target.string());
        // After the rename the temporary name no longer exists; clearing it keeps the handler from
        // unlinking anything.
        temporary.name.clear();
    } catch (...) {
        // A named temporary is removed before the error goes on, so the folder is left as it was.
        if (!temporary.name.empty()) ::unlink(temporary.name.c_str());
        throw;
    }
    return true;
}

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::filesystem::path target = std::filesystem::absolute(path);
    // The second call uses a named temporary, so it either returns true or throws.
    if (!writeThroughTemporary(target, bytes, true)) writeThroughTemporary(target, bytes, false);
    // Flushing the folder makes the rename itself durable; a folder that cannot be opened fails
    // the same way.
    FileDescriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 || ::fsync(folder.get()) != 0) fail("cannot flush the folder of", path);
}

}  // namespace word
