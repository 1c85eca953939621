#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool fail_with(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

int open_regular_file(const std::string& path, std::string* error) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer. It changes nothing
    // for a plain file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail_with(error, std::strerror(errno));
        return -1;
    }
    // The descriptor is checked, not the name: the name may have changed since it was opened.
    struct stat info {};
    const bool stated = ::fstat(fd, &info) == 0;
    const int stat_error = errno;
    if (stated && S_ISREG(info.st_mode)) return fd;
    ::close(fd);
    if (!stated)
        fail_with(error, std::strerror(stat_error));
    else
        fail_with(error, S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : NOT_A_REGULAR_FILE);
    return -1;
}

bool read_open_file(int fd, std::string& content, size_t limit, std::string* error) {
    // A file that is too large already is refused before any of it is read.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0 && static_cast<uint64_t>(info.st_size) > limit)
        return fail_with(error, FILE_TOO_LARGE);
    std::string read;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail_with(error, std::strerror(errno));
        if (got == 0) break;
        if (static_cast<size_t>(got) > limit - read.size()) return fail_with(error, FILE_TOO_LARGE);
        read.append(buffer, static_cast<size_t>(got));
    }
    content = std::move(read);
    return true;
}

bool read_regular_file(const std::string& path, std::string& content, size_t limit, std::string* error) {
    const int fd = open_regular_file(path, error);
    if (fd < 0) return false;
    const bool read = read_open_file(fd, content, limit, error);
    ::close(fd);
    return read;
}
