// Opening and reading files that must be plain files. A folder, a pipe, a device or a socket in a
// file's place is refused at once: reading a pipe may wait forever for a writer, and none of them
// holds a graph, settings or a picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The reason given for a path that exists but is neither a plain file nor a folder.
inline constexpr const char* NOT_A_REGULAR_FILE = "Not a regular file";
// The reason given by read_open_file for a file longer than its limit.
inline constexpr const char* FILE_TOO_LARGE = "file too large";

// Opens path for reading without ever blocking. Returns the descriptor, or -1 with *error (when
// given) holding the reason: the system's ("No such file or directory", "Is a directory") or
// NOT_A_REGULAR_FILE.
int open_regular_file(const std::string& path, std::string* error = nullptr);

// Reads what is left of an open file into content. A file longer than limit is refused with
// FILE_TOO_LARGE. On failure content is untouched.
bool read_open_file(int fd, std::string& content, size_t limit = SIZE_MAX, std::string* error = nullptr);

// open_regular_file, then read_open_file.
bool read_regular_file(const std::string& path, std::string& content, size_t limit = SIZE_MAX,
                       std::string* error = nullptr);
