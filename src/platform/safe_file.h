// Writing files without ever losing the ones they replace, alone or as a set that belongs together
// (a graph and its coordinates file).
//
// Each new content goes to a temporary file beside its file, and the temporary files are renamed
// over the old ones only once all of them are completely written. Some files are written in place
// instead, their old bytes kept until the set is through: a file that has other names (hard links,
// which a rename would part from it), a file beside which no temporary file can be made (a folder
// the user may not write), and a file whose owner and group a new file could not take.
//
// For every file: a symbolic link is written through (the file it points to is replaced, or
// created when missing, and the link stays); a replaced file keeps its permissions, owner and
// group; a new file gets the usual permissions; a file the user may not write, a folder and any
// other file that is not a plain file (a pipe, a device) are refused, without blocking.
#pragma once

#include <string>
#include <vector>

struct FileToWrite {
    std::string Path;
    std::string Content;
};

// Writes every file of the set, or none: on failure every file is as it was before the call and no
// temporary file is left. Then *error holds a short reason ("Permission denied", "Is a directory",
// "File name too long") and *failed_path the Path, as given, of the file that could not be written.
bool write_files_safely(const std::vector<FileToWrite>& files, std::string* error = nullptr,
                        std::string* failed_path = nullptr);

// The same for one file.
bool write_file_safely(const std::string& path, const std::string& content, std::string* error = nullptr);
