/*
 * Replaces the C library's rename: a rename onto Failing_Rename_Target fails with EIO, and every
 * other rename goes through renameat.
 */
#include "failing_rename.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>

std::string Failing_Rename_Target;

extern "C" int rename(const char* from, const char* to) noexcept {
    if (!Failing_Rename_Target.empty() && Failing_Rename_Target == to) {
        errno = EIO;
        return -1;
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}
