/*
 * Compares the path's last bytes with the extension, lowering only the path's letters, so an
 * upper-case extension never matches a letter.
 */
#include "core/file_name.h"

#include <cctype>

bool has_extension(std::string_view path, std::string_view extension) {
    if (path.size() < extension.size()) return false;
    const size_t start = path.size() - extension.size();
    for (size_t i = 0; i < extension.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[start + i])) != extension[i]) return false;
    return true;
}
