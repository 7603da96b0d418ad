/*
 * Saves through a chain of POSIX calls: once the temporary file is open, the first failure sets
 * `error` and leads to that file being removed.
 */
#include "engine/data/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {

namespace {

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

bool WriteAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // write may take only part: of 10 bytes, 4 taken leaves data 4 further on and left at 6.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The temporary file stays in the same folder, so the rename stays on one file system.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + ErrnoText();
        return false;
    }
    // The flush must come before the rename, or a crash could leave the final name on data that
    // never reached the disk.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) error = "cannot write " + temp.string() + ": " + ErrnoText();
    // Runs after a failed write too, so the descriptor is released; testing `written` keeps the
    // earlier message.
    if (::close(fd) != 0 && written) {
        written = false;
        error = "cannot close " + temp.string() + ": " + ErrnoText();
    }
    if (written && std::rename(temp.c_str(), path.c_str()) != 0) {
        written = false;
        error = "cannot replace " + path.string() + ": " + ErrnoText();
    }
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    // Best effort: the new file is already in place, so a failure here doesn't change the result.
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
