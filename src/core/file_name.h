// Telling files apart by their names.
#pragma once

#include <string_view>

// True when path ends in extension (given in lower case, with its dot), whatever the case of the
// path's letters: "Roads.DOT" has the extension ".dot".
bool has_extension(std::string_view path, std::string_view extension);
