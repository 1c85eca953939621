#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool fail_with(std::string* error, int code) {
    if (error) *error = std::strerror(code);
    return false;
}

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A symbolic link is saved through, as writing over it in place would.
std::string real_target(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// The permissions a plain overwrite would have given the file: those of the file replaced, or the
// default for new files.
mode_t mode_for(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace

bool write_file_safely(const std::string& name, const std::string& text, std::string* error) {
    const std::string path = real_target(name);
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return fail_with(error, EISDIR);
        // A file we may not write stays as it is, as an overwrite would have left it.
        if (::access(path.c_str(), W_OK) != 0) return fail_with(error, errno);
    }
    std::string temporary = folder_of(path) + "/.orvane-save-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail_with(error, errno);
    bool written = ::fchmod(fd, mode_for(path)) == 0 && write_all(fd, text);
    if (written && ::fsync(fd) != 0 && errno != EINVAL) written = false;
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fail_with(error, failure);
    }
    return true;
}

