/*
 * Reads one character at a time; a CR followed by an LF ends a single line, so CR LF never yields
 * an extra empty line.
 */
#include "core/text_lines.h"

#include <cstdio>

bool read_text_line(std::istream& in, std::string& line, size_t keep) {
    line.clear();
    int c = in.get();
    if (c == EOF) return false;
    while (c != EOF && c != '\n' && c != '\r') {
        if (line.size() < keep) line += static_cast<char>(c);
        c = in.get();
    }
    if (c == '\r' && in.peek() == '\n') in.get();
    return true;
}
