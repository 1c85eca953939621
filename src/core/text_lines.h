// Reading text files line by line whatever their line ends: CR LF, LF or a lone CR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

// Reads one line into line, without its line end; false at the end of the input. At most keep
// characters of the line are kept, but the line is always read to its end, so an overlong line
// never spills into the next one. A line end at the very end of the input gives no empty line after it.
bool read_text_line(std::istream& in, std::string& line, size_t keep = SIZE_MAX);
