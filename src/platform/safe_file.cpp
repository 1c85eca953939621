#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool fail(std::string* error, int code, const std::string& temporary) {
    if (error) *error = std::strerror(code);
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return false;
}

}  // namespace

bool write_file_safely(const std::string& path, const std::string& content, std::string* error) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail(error, errno, "");
    // mkstemp makes the file private; a saved graph is an ordinary file like any other.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return fail(error, code, temporary);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const int code = errno;
        ::close(fd);
        return fail(error, code, temporary);
    }
    if (::close(fd) != 0) return fail(error, errno, temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail(error, errno, temporary);
    return true;
}
