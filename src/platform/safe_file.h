// Replacing a file without ever destroying it: the new content goes to a temporary file in the same
// folder, which is renamed over the old one only once it is completely written.
#pragma once

#include <string>

// Writes content to path. On failure the old file (if any) is untouched, no temporary file is left,
// and error holds a short reason ("Permission denied", "No space left on device", "Is a directory").
// The replaced file keeps its permissions (a new one gets the usual ones), a symbolic link is
// written through, and a file that may not be written is refused as an overwrite would be.
bool write_file_safely(const std::string& path, const std::string& content, std::string* error = nullptr);
