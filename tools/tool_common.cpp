/*
 * Gives each command a one-line way to fail: every check writes a single "orvane-tool: ..." line
 * to standard error and returns false or EXIT_ERROR, which the caller returns as its exit status.
 * Option parsers take the index of an option's name and move it onto the value they consume. The
 * output checks compare the names and then the files' device and inode numbers before any file is
 * read or written. graph_json turns a loaded Graph into the JSON object the commands print, and
 * print_json writes and flushes it.
 */
#include "tool_common.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "core/file_name.h"
#include "core/number.h"
#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"

int report_error(const std::string& message) {
    std::fprintf(stderr, "orvane-tool: %s\n", message.c_str());
    return EXIT_ERROR;
}

bool check_operands(const Operands& operands, size_t count, const char* usage) {
    if (operands.size() == count) return true;
    report_error(std::string("usage: orvane-tool ") + usage + " (see --help)");
    return false;
}

// std::from_chars rejects a leading '+', so one '+' is skipped first unless it is the whole text
// or comes before '-'. "+7" gives 7, while "+", "+-7" and "++7" fail. The whole text must be
// consumed and fit in int64_t, so "12abc", " 12", an empty text and 9223372036854775808 are all
// reported.
bool parse_integer_operand(const std::string& text, int64_t& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first != last && error == std::errc() && end == last) return true;
    report_error("not an integer: \"" + text + "\"");
    return false;
}

bool parse_text_option(const Operands& operands, size_t& i, std::string& text) {
    if (i + 1 >= operands.size()) {
        report_error(operands[i] + " needs a value (see --help)");
        return false;
    }
    // Whatever word follows is taken as the value, even one beginning with --.
    text = operands[++i];
    return true;
}

bool add_positional(const std::string& word, Operands& positional) {
    if (word.size() > 2 && word.compare(0, 2, "--") == 0) {
        report_error("unknown option " + word + " (see --help)");
        return false;
    }
    positional.push_back(word);
    return true;
}

bool parse_side_option(const Operands& operands, size_t& i, int64_t max_side, int64_t& side) {
    // Copied before parse_text_option moves i, so the range message names the option rather than
    // its value.
    const std::string option = operands[i];
    std::string text;
    if (!parse_text_option(operands, i, text) || !parse_integer_operand(text, side)) return false;
    // With max_side 8192, "--width 0" is reported as "--width out of range 1..8192: 0".
    if (side < 1 || side > max_side) {
        report_error(option + " out of range 1.." + decimal_text(max_side) + ": " + text);
        return false;
    }
    return true;
}

namespace {

// The same name, or two names of one file (links followed).
bool same_file(const std::string& a, const std::string& b) {
    // Equal names count as one file even when that file does not exist yet. Otherwise both names
    // must exist, since stat fails on a missing file, and stat follows links to compare what they
    // point at.
    if (a == b) return true;
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

bool check_not_input(const std::string& in, const std::string& out) {
    // A .tgf output also writes OUT.Coord beside it, so that name is checked too: reading
    // g.tgf.Coord while writing g.tgf is refused.
    const bool coordinates = has_extension(out, ".tgf") && same_file(in, out + ".Coord");
    if (!same_file(in, out) && !coordinates) return true;
    report_error("will not write " + (coordinates ? out + ".Coord" : out) + " over its own input " + in);
    return false;
}

// Every extension is tried and joined into the message, so {".png", ".svg"} gives "must end in
// .png or .svg". The name test runs before the input test.
bool check_output_name(const std::string& in, const std::string& out, std::initializer_list<std::string_view> extensions) {
    bool known = false;
    std::string names;
    for (const std::string_view extension : extensions) {
        known = known || has_extension(out, extension);
        names += (names.empty() ? "" : " or ") + std::string(extension);
    }
    if (!known) {
        report_error(out + ": the name of the file to write must end in " + names);
        return false;
    }
    return check_not_input(in, out);
}

int report_cannot_open(const std::string& file) {
    std::string reason = "not a regular file";
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the open is made only
    // to find the reason.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Read straight after the failed open, before another call can change errno.
        reason = std::strerror(errno);
    } else {
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) reason = std::strerror(EISDIR);
        ::close(fd);
    }
    return report_error("cannot open " + file + ": " + reason);
}

bool load_graph_or_report(const std::string& file, Graph& graph) {
    // Any code other than the two clean ones and TGF_CANNOT_OPEN is reported as an invalid TGF
    // file.
    const int32_t code = LOADTGFFILE(graph, file, 1);
    if (code == TGF_LOADED || code == TGF_NO_COORDINATES) return true;
    if (code == TGF_CANNOT_OPEN)
        report_cannot_open(file);
    else
        report_error(file + ": Not a valid TGF File");
    return false;
}

std::string graph_json(const Graph& graph) {
    std::string out = "{\"oriented\": " + decimal_text(graph.Oriented) +
                      ", \"weighted\": " + decimal_text(graph.Weighted) + ", \"vertices\": [";
    // Counts are clamped, so a negative count lists nothing and a larger one lists at most
    // MAX_VERTEX slots (MAX_ARC for arcs); slots start at 1.
    const int32_t vertices = std::clamp(graph.Nb_Vertices, 0, MAX_VERTEX);
    for (int32_t i = 1; i <= vertices; ++i) {
        const Vertex& v = graph.Vertices[i];
        if (i > 1) out += ", ";
        out += "{\"slot\": " + decimal_text(i) + ", \"id\": " + decimal_text(v.ID) + ", \"x\": " +
               decimal_text(v.X) + ", \"y\": " + decimal_text(v.Y) + ", \"value\": " + json_text(v.Value) + "}";
    }
    out += "], \"arcs\": [";
    const int32_t arcs = std::clamp(graph.Nb_Arcs, 0, MAX_ARC);
    for (int32_t i = 1; i <= arcs; ++i) {
        const Arc& a = graph.Arcs[i];
        if (i > 1) out += ", ";
        out += "{\"from\": " + decimal_text(a.From) + ", \"to\": " + decimal_text(a.To) +
               ", \"weight\": " + decimal_text(a.Weight) + "}";
    }
    return out + "]}";
}

void print_json(const std::string& object) {
    std::fwrite(object.data(), 1, object.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed at once, so the object reaches standard output before any later message on standard
    // error or the process's exit.
    std::fflush(stdout);
}
