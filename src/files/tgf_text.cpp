/*
 * Splits a TGF file's lines at the first line starting with "#" into vertex and arc lines, and
 * builds the view's text from them. Edited view text is written back through BYTES_OF_VIEW_TEXT,
 * the inverse of VIEW_TEXT_OF_BYTES.
 */
#include "files/tgf_text.h"

#include <sstream>

#include "core/text_lines.h"
#include "files/view_text.h"
#include "graphlib/graph.h"
#include "platform/regular_file.h"
#include "platform/safe_file.h"

TGF_TEXT_RESULT READ_TGF_TEXT_LINES(const std::string& file_name, TGF_TEXT_LINES& lines) {
    std::string text;
    if (!read_regular_file(file_name, text)) return TGF_TEXT_RESULT::CANNOT_OPEN;
    std::istringstream in(text);
    TGF_TEXT_LINES read;
    bool separator_seen = false;
    std::string line;
    while (read_text_line(in, line)) {
        if (!separator_seen) {
            if (!line.empty() && line[0] == '#') {
                // The separator line is kept in neither list, and any later "#" line counts as an
                // arc line.
                separator_seen = true;
            } else {
                // Checked before pushing, so exactly MAX_VERTEX vertex lines are accepted.
                if (static_cast<int32_t>(read.Vertex_Lines.size()) >= MAX_VERTEX)
                    return TGF_TEXT_RESULT::TOO_MANY_LINES;
                read.Vertex_Lines.push_back(line);
            }
        } else {
            if (static_cast<int32_t>(read.Arc_Lines.size()) >= MAX_ARC) return TGF_TEXT_RESULT::TOO_MANY_LINES;
            read.Arc_Lines.push_back(line);
        }
    }
    if (!separator_seen) read.Vertex_Lines.clear();
    // Built in a local first, so lines stays untouched on TOO_MANY_LINES.
    lines = std::move(read);
    return TGF_TEXT_RESULT::READ;
}

std::string TGF_TEXT_VIEW_VALUE(const TGF_TEXT_LINES& lines) {
    std::string text;
    for (const std::string& line : lines.Vertex_Lines) text += line + "\n";
    // Arc lines get a leading "\n", so the text has no final line feed: {"a"} and {"1 1"} give
    // "a\n#\n1 1".
    text += "#";
    for (const std::string& line : lines.Arc_Lines) text += "\n" + line;
    return VIEW_TEXT_OF_BYTES(text);
}

bool WRITE_TEXT_VIEW_FILE(const std::string& file_name, const std::string& text, std::string* error) {
    return write_file_safely(file_name, BYTES_OF_VIEW_TEXT(text) + "\r\n", error);
}
