// The text view's side of the TGF file: reading a TGF file back as the lines the view shows, and
// writing the view's text out as a file the TGF reader takes.
#pragma once

#include <string>
#include <vector>

struct TGF_TEXT_LINES {
    std::vector<std::string> Vertex_Lines;  // before the separator, at most MAX_VERTEX
    std::vector<std::string> Arc_Lines;     // after it, at most MAX_ARC
};

enum class TGF_TEXT_RESULT { READ, TOO_MANY_LINES, CANNOT_OPEN };

// Reads file_name line by line (CR LF, LF or a lone CR end a line). Vertex lines count only once
// their separator (a line starting with "#") has been read: a file without one has no lines. A
// file that is not a plain file (a pipe) cannot be opened.
TGF_TEXT_RESULT READ_TGF_TEXT_LINES(const std::string& file_name, TGF_TEXT_LINES& lines);

// The whole text the view shows: the vertex lines, "#", the arc lines, one per line, their bytes
// shown as VIEW_TEXT_OF_BYTES shows them.
std::string TGF_TEXT_VIEW_VALUE(const TGF_TEXT_LINES& lines);

// Writes the view's text, back in bytes (BYTES_OF_VIEW_TEXT), followed by one CR LF, replacing the
// file safely.
bool WRITE_TEXT_VIEW_FILE(const std::string& file_name, const std::string& text, std::string* error = nullptr);
