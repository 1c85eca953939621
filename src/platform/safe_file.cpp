#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/regular_file.h"

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int LINKS_FOLLOWED = 40;
// Not an errno value: the file is there but is not a plain file.
constexpr int NOT_REGULAR = -1;

// One file of the set on its way: prepared (nothing visible changed yet), then committed.
struct Pending {
    const FileToWrite* File = nullptr;
    std::string Target;  // the file itself, symbolic links followed
    bool Existed = false;
    struct stat Original {};
    bool In_Place = false;
    std::string Temporary;  // replaced: the complete new content, beside Target
    std::string Kept;       // replaced: a second name of the original, to put it back
    int Fd = -1;            // in place: the file, open for reading and writing
    std::string Old_Content;
    bool Committed = false;
    int Error = 0;  // an errno value, or NOT_REGULAR
};

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a path names once its symbolic links are followed, even when the last one points to
// nothing yet. Existed tells whether that file is there; errno is set on failure.
bool follow_links(Pending& pending) {
    std::string path = pending.File->Path;
    for (int hop = 0; hop <= LINKS_FOLLOWED; ++hop) {
        if (::lstat(path.c_str(), &pending.Original) != 0) {
            if (errno != ENOENT) return false;
            pending.Target = path;
            pending.Existed = false;
            return true;
        }
        if (!S_ISLNK(pending.Original.st_mode)) {
            pending.Target = path;
            pending.Existed = true;
            return true;
        }
        std::string link(static_cast<size_t>(pending.Original.st_size) + 256, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0) return false;
        link.resize(static_cast<size_t>(length));
        path = !link.empty() && link[0] == '/' ? link : folder_of(path) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

bool write_all_at(int fd, const std::string& text, off_t offset) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::pwrite(fd, text.data() + done, text.size() - done, offset + static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// The file holds exactly text, on the disk.
bool write_whole(int fd, const std::string& text) {
    return write_all_at(fd, text, 0) && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 &&
           (::fsync(fd) == 0 || errno == EINVAL);
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A fresh empty file beside target; -1 when none can be made there.
int create_beside(const std::string& target, std::string& name) {
    name = folder_of(target) + "/.orvane-save-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) name.clear();
    return fd;
}

// A second name for the original, so that it can be put back after it has been replaced.
bool keep_original(Pending& pending) {
    // mkostemp finds a free name; the link then takes it.
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string name;
        const int fd = create_beside(pending.Target, name);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(name.c_str());
        if (::link(pending.Target.c_str(), name.c_str()) == 0) {
            pending.Kept = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Gives a temporary file the original's owner, group and permissions, or a new file's permissions.
bool take_attributes(int fd, const Pending& pending) {
    if (!pending.Existed) return ::fchmod(fd, new_file_mode()) == 0;
    const struct stat& original = pending.Original;
    if ((original.st_uid != ::geteuid() || original.st_gid != ::getegid()) &&
        ::fchown(fd, original.st_uid, original.st_gid) != 0)
        return false;
    // After fchown, which clears the set-id bits.
    return ::fchmod(fd, original.st_mode & 07777) == 0;
}

enum class Temporary { written, in_place, failed };

// The new content as a temporary file beside the target. An existing file that cannot have one
// with its owner and permissions is to be written in place instead.
Temporary write_temporary(Pending& pending) {
    const int fd = create_beside(pending.Target, pending.Temporary);
    if (fd < 0) {
        pending.Error = errno;
        return pending.Existed ? Temporary::in_place : Temporary::failed;
    }
    Temporary outcome = Temporary::written;
    if (!take_attributes(fd, pending)) {
        pending.Error = errno;
        outcome = pending.Existed ? Temporary::in_place : Temporary::failed;
    } else if (!write_whole(fd, pending.File->Content)) {
        pending.Error = errno;
        outcome = Temporary::failed;
    }
    if (::close(fd) != 0 && outcome == Temporary::written) {
        pending.Error = errno;
        outcome = Temporary::failed;
    }
    if (outcome != Temporary::written) {
        ::unlink(pending.Temporary.c_str());
        pending.Temporary.clear();
    }
    return outcome;
}

bool fail_with(Pending& pending, int error) {
    pending.Error = error;
    return false;
}

// The file itself, open for writing, its present bytes kept to put them back if need be.
bool open_in_place(Pending& pending) {
    pending.Fd = ::open(pending.Target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pending.Fd < 0) return fail_with(pending, errno);
    struct stat info {};
    if (::fstat(pending.Fd, &info) != 0) return fail_with(pending, errno);
    if (!S_ISREG(info.st_mode)) return fail_with(pending, S_ISDIR(info.st_mode) ? EISDIR : NOT_REGULAR);
    std::string reason;
    if (!read_open_file(pending.Fd, pending.Old_Content, SIZE_MAX, &reason)) return fail_with(pending, EIO);
    return true;
}

// Everything that can fail before any file is touched.
bool prepare(Pending& pending, bool needs_keeping) {
    if (pending.File->Path.empty()) return fail_with(pending, ENOENT);
    if (!follow_links(pending)) return fail_with(pending, errno);
    if (pending.Existed) {
        if (S_ISDIR(pending.Original.st_mode)) return fail_with(pending, EISDIR);
        if (!S_ISREG(pending.Original.st_mode)) return fail_with(pending, NOT_REGULAR);
        // A file we may not write stays as it is, as an overwrite would have left it.
        if (::access(pending.Target.c_str(), W_OK) != 0) return fail_with(pending, errno);
        pending.In_Place = pending.Original.st_nlink > 1;
    }
    if (!pending.In_Place) {
        const Temporary temporary = write_temporary(pending);
        if (temporary == Temporary::failed) return false;
        if (temporary == Temporary::written) {
            if (!needs_keeping || !pending.Existed || keep_original(pending)) return true;
            // No second name to be had (a file system without hard links): in place then.
            ::unlink(pending.Temporary.c_str());
            pending.Temporary.clear();
        }
        pending.In_Place = true;
    }
    return open_in_place(pending);
}

bool commit(Pending& pending) {
    if (pending.In_Place) {
        if (!write_whole(pending.Fd, pending.File->Content)) {
            pending.Error = errno;
            write_whole(pending.Fd, pending.Old_Content);
            return false;
        }
    } else {
        if (::rename(pending.Temporary.c_str(), pending.Target.c_str()) != 0) return fail_with(pending, errno);
        pending.Temporary.clear();
    }
    pending.Committed = true;
    return true;
}

// Puts a committed file back as it was. False when that failed; a second name of the original
// then stays, so that the original is not lost.
bool roll_back(Pending& pending) {
    if (pending.In_Place) return write_whole(pending.Fd, pending.Old_Content);
    if (!pending.Existed) return ::unlink(pending.Target.c_str()) == 0;
    if (pending.Kept.empty() || ::rename(pending.Kept.c_str(), pending.Target.c_str()) != 0) return false;
    pending.Kept.clear();
    return true;
}

void clean_up(Pending& pending) {
    if (!pending.Temporary.empty()) ::unlink(pending.Temporary.c_str());
    if (!pending.Kept.empty()) ::unlink(pending.Kept.c_str());
    if (pending.Fd >= 0) ::close(pending.Fd);
}

std::string reason_of(int error) { return error == NOT_REGULAR ? NOT_A_REGULAR_FILE : std::strerror(error); }

}  // namespace

bool write_files_safely(const std::vector<FileToWrite>& files, std::string* error, std::string* failed_path) {
    std::vector<Pending> pending(files.size());
    for (size_t i = 0; i < files.size(); ++i) pending[i].File = &files[i];
    size_t failed = files.size();
    // The last file never needs putting back: once it is in, the whole set is.
    for (size_t i = 0; i < files.size() && failed == files.size(); ++i)
        if (!prepare(pending[i], i + 1 < files.size())) failed = i;
    for (size_t i = 0; i < files.size() && failed == files.size(); ++i)
        if (!commit(pending[i])) failed = i;
    if (failed < files.size()) {
        std::string reason = reason_of(pending[failed].Error);
        for (size_t i = failed; i-- > 0;) {
            if (!pending[i].Committed || roll_back(pending[i]) || pending[i].Kept.empty()) continue;
            reason += "; the previous " + files[i].Path + " is kept as " + pending[i].Kept;
            pending[i].Kept.clear();
        }
        if (error) *error = reason;
        if (failed_path) *failed_path = files[failed].Path;
    }
    for (Pending& p : pending) clean_up(p);
    return failed == files.size();
}

bool write_file_safely(const std::string& path, const std::string& content, std::string* error) {
    return write_files_safely({FileToWrite{path, content}}, error);
}
