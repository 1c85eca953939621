#include "graphlib/tgf_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/number.h"
#include "graphlib/graph.h"
#include "graphlib/random_position.h"
#include "platform/regular_file.h"
#include "platform/safe_file.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Reading bytes

constexpr int END_OF_FILE = -1;
// Of a number field only this much is kept: further digits can only saturate the value or sit far
// below the rounding point.
constexpr size_t NUMBER_FIELD_LIMIT = 4096;
constexpr size_t READ_BUFFER_SIZE = 32 * 1024;

struct ByteReader {
    int fd = -1;
    size_t pos = 0;
    size_t size = 0;
    bool at_end = false;
    bool failed = false;  // a read error: what was read is not the whole file
    int32_t lines = 0;    // TGF line ends read so far
    std::unique_ptr<unsigned char[]> buffer = std::make_unique<unsigned char[]>(READ_BUFFER_SIZE);
};

// Opens a regular file only: a folder, a pipe or a device is refused before it can block or never end.
bool open_reader(ByteReader& reader, const std::string& path) {
    reader.fd = open_regular_file(path);
    return reader.fd >= 0;
}

void close_reader(ByteReader& reader) {
    if (reader.fd >= 0) ::close(reader.fd);
    reader.fd = -1;
}

bool refill(ByteReader& reader) {
    if (reader.at_end) return false;
    for (;;) {
        const ssize_t got = ::read(reader.fd, reader.buffer.get(), READ_BUFFER_SIZE);
        if (got > 0) {
            reader.pos = 0;
            reader.size = static_cast<size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) reader.failed = true;
        reader.at_end = true;
        return false;
    }
}

int next_byte(ByteReader& reader) {
    if (reader.pos == reader.size && !refill(reader)) return END_OF_FILE;
    return reader.buffer[reader.pos++];
}

int peek_byte(ByteReader& reader) {
    if (reader.pos == reader.size && !refill(reader)) return END_OF_FILE;
    return reader.buffer[reader.pos];
}

// TGF text: LF ends a line, and a CR directly before an LF is dropped.
int next_tgf_char(ByteReader& reader) {
    int c = next_byte(reader);
    if (c == '\r' && peek_byte(reader) == '\n') c = next_byte(reader);
    if (c == '\n') ++reader.lines;
    return c;
}

// Coordinates text: LF, CR LF and a lone CR all end a line (each read as LF).
int next_coordinates_char(ByteReader& reader) {
    const int c = next_byte(reader);
    if (c != '\r') return c;
    if (peek_byte(reader) == '\n') next_byte(reader);
    return '\n';
}

void keep_char(std::string& field, int c, size_t limit) {
    if (field.size() < limit) field.push_back(static_cast<char>(c));
}

// Keeps a bounded prefix of a field that will be read as a number. Leading blanks and leading
// zeros before another digit change nothing in the value, so they are not kept and cannot push the
// digits that matter out of the prefix.
void keep_number_char(std::string& field, int c) {
    const size_t sign = !field.empty() && (field[0] == '+' || field[0] == '-') ? 1 : 0;
    if (field.empty() && (c == ' ' || c == '\t')) return;
    if (c >= '0' && c <= '9' && field.size() == sign + 1 && field[sign] == '0') {
        field[sign] = static_cast<char>(c);
        return;
    }
    keep_char(field, c, NUMBER_FIELD_LIMIT);
}

// ---------------------------------------------------------------------------------------------
// The TGF text

enum class TgfOutcome { no_separator, complete, fault };

struct ArcLoader {
    Graph& graph;
    // True while Adjacent describes the current arc list, that is, after a call of ADDARCTOGRAPH
    // that added nothing (or before the first call). Then a refusal can be decided here, which
    // spares a whole matrix rebuild per line for files with many repeated or surplus arc lines.
    bool adjacency_current = true;
};

// ADDARCTOGRAPH's refusals, decided from an Adjacent that is current (while loading, the graph is
// never oriented, so Adjacent is symmetric and either cell tells whether the pair is joined).
bool arc_refused(const Graph& graph, int32_t from, int32_t to) {
    if (graph.Nb_Arcs >= MAX_ARC) return true;
    if (from > graph.Nb_Vertices || to > graph.Nb_Vertices) return true;
    return graph.Adjacent[from][to] >= 1 || graph.Adjacent[to][from] >= 1;
}

void add_arc(ArcLoader& loader, int32_t from, int32_t to, int32_t weight) {
    Graph& graph = loader.graph;
    if (loader.adjacency_current && arc_refused(graph, from, to)) return;
    const int32_t before = graph.Nb_Arcs;
    ADDARCTOGRAPH(graph, from, to, weight);
    loader.adjacency_current = graph.Nb_Arcs == before;
}

// One vertex line, whose first character has been read. False on a fault.
bool read_vertex_line(ByteReader& reader, Graph& graph) {
    if (graph.Nb_Vertices >= MAX_VERTEX) return false;
    graph.Nb_Vertices += 1;
    Vertex& vertex = graph.Vertices[graph.Nb_Vertices];
    vertex.ID = graph.Nb_Vertices;
    // The identifier written in the file plays no part: vertices take slots in line order.
    int c = next_tgf_char(reader);
    while (c != ' ' && c != '\n') {
        if (c == END_OF_FILE) return false;
        c = next_tgf_char(reader);
    }
    if (c == '\n') return true;
    std::string value;
    for (c = next_tgf_char(reader); c != '\n'; c = next_tgf_char(reader)) {
        if (c == END_OF_FILE) return false;
        keep_char(value, c, VALUE_LIMIT);
    }
    vertex.Value = value;
    return true;
}

enum class ArcLine { done, fault };

// One arc line, starting with the character c already read. Reading after a weight's ";" goes on
// with the rest of that line as the next arc line.
ArcLine read_arc_line(ByteReader& reader, ArcLoader& loader, int c) {
    std::string first;
    for (; c != ' '; c = next_tgf_char(reader)) {
        if (c == '\n') return ArcLine::done;  // no blank: not an arc, not a fault
        if (c == END_OF_FILE) return ArcLine::fault;
        keep_number_char(first, c);
    }
    std::string second;
    bool weighted = false;
    for (;;) {
        c = next_tgf_char(reader);
        if (c == END_OF_FILE || c == '\n') return ArcLine::fault;
        if (c == ';') break;
        if (c == ' ') {
            weighted = true;
            break;
        }
        keep_number_char(second, c);
    }
    std::string weight_text;
    if (weighted) {
        loader.graph.Weighted = 1;
        for (c = next_tgf_char(reader); c != ';'; c = next_tgf_char(reader)) {
            if (c == END_OF_FILE || c == '\n') return ArcLine::fault;
            keep_number_char(weight_text, c);
        }
    } else {
        // The rest of an unweighted arc's line is a comment.
        do c = next_tgf_char(reader);
        while (c != '\n' && c != END_OF_FILE);
    }
    const int32_t from = read_integer(first);
    const int32_t to = read_integer(second);
    if (!is_vertex_slot(from) || !is_vertex_slot(to)) return ArcLine::fault;
    add_arc(loader, from, to, weighted ? read_integer(weight_text) : 1);
    return ArcLine::done;
}

// fault_line: the line (from 1) where a fault was found; the line after the last for a text without
// a separator.
TgfOutcome read_tgf_text(ByteReader& reader, Graph& graph, int32_t& fault_line) {
    for (int c = next_tgf_char(reader); c != '#'; c = next_tgf_char(reader)) {
        if (c == END_OF_FILE) {
            fault_line = reader.lines + 1;
            return TgfOutcome::no_separator;
        }
        if (c == '\n') continue;
        fault_line = reader.lines + 1;  // the line that c begins
        if (!read_vertex_line(reader, graph)) return TgfOutcome::fault;
    }
    // The arc section begins with the character right after the "#".
    ArcLoader loader{graph};
    for (int c = next_tgf_char(reader); c != END_OF_FILE; c = next_tgf_char(reader)) {
        // A line end just read belongs to the line before.
        fault_line = c == '\n' ? reader.lines : reader.lines + 1;
        if (read_arc_line(reader, loader, c) == ArcLine::fault) return TgfOutcome::fault;
    }
    fault_line = 0;
    return TgfOutcome::complete;
}

// ---------------------------------------------------------------------------------------------
// The coordinates file

struct Coordinates {
    bool opened = false;
    bool fault = false;
    int32_t oriented = 0;
    int32_t weighted = 0;
    int32_t lines = 0;  // coordinate lines read, at most MAX_VERTEX
    int32_t x[MAX_VERTEX + 1] = {};
    int32_t y[MAX_VERTEX + 1] = {};
};

// The two texts a line splits into; a line without a blank leaves them as the last line set them.
struct SplitTexts {
    std::string before;
    std::string after;  // from the blank to the end of the line
};

// Reads one line; false when no character remained.
bool read_split_line(ByteReader& reader, SplitTexts& texts) {
    int c = next_coordinates_char(reader);
    if (c == END_OF_FILE) return false;
    std::string before;
    for (; c != ' '; c = next_coordinates_char(reader)) {
        if (c == '\n' || c == END_OF_FILE) return true;
        keep_number_char(before, c);
    }
    std::string after;
    for (; c != '\n' && c != END_OF_FILE; c = next_coordinates_char(reader))
        keep_number_char(after, c);
    texts.before = std::move(before);
    texts.after = std::move(after);
    return true;
}

void skip_line(ByteReader& reader) {
    int c;
    do c = next_coordinates_char(reader);
    while (c != '\n' && c != END_OF_FILE);
}

// A read error counts as a file that could not be opened: its contents are not known.
void read_coordinates(const std::string& path, Coordinates& coordinates) {
    ByteReader reader;
    if (!open_reader(reader, path)) return;
    skip_line(reader);
    SplitTexts texts;
    read_split_line(reader, texts);
    coordinates.oriented = read_integer(texts.before);
    coordinates.weighted = read_integer(texts.after);
    while (read_split_line(reader, texts)) {
        if (coordinates.lines == MAX_VERTEX) {
            coordinates.fault = true;
            break;
        }
        coordinates.lines += 1;
        coordinates.x[coordinates.lines] = read_integer(texts.before);
        coordinates.y[coordinates.lines] = read_integer(texts.after);
    }
    coordinates.opened = !reader.failed;
    close_reader(reader);
}

// ---------------------------------------------------------------------------------------------
// Placement

// Mode 1. Returns false when positions had to be drawn at random; sets fault for a line beyond 150.
bool place_from_file(Graph& graph, const std::string& file_name, bool& fault) {
    auto coordinates = std::make_unique<Coordinates>();
    read_coordinates(file_name + ".Coord", *coordinates);
    if (!coordinates->opened) {
        for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) place_at_random(graph.Vertices[i]);
        return false;
    }
    fault = coordinates->fault;
    graph.Oriented = coordinates->oriented;
    graph.Weighted = coordinates->weighted;
    // Lines beyond Nb_Vertices still set the positions of unused slots.
    for (int32_t k = 1; k <= coordinates->lines; ++k) {
        graph.Vertices[k].X = coordinates->x[k];
        graph.Vertices[k].Y = coordinates->y[k];
    }
    return true;
}

// Any other mode: the text view's update keeps what the graph being replaced knew.
void place_from_previous(Graph& graph, const Graph& previous) {
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) {
        const Vertex& old = previous.Vertices[i];
        if (old.X != 0 && old.Y != 0) {
            graph.Vertices[i].X = old.X;
            graph.Vertices[i].Y = old.Y;
        } else {
            place_at_random(graph.Vertices[i]);
        }
    }
    graph.Oriented = previous.Oriented;
    graph.Weighted = previous.Weighted;
}

// ---------------------------------------------------------------------------------------------
// Writing

constexpr const char* LINE_END = "\r\n";

}  // namespace

std::string tgf_coordinates_text(const Graph& graph) {
    std::string text = ";/Coords";
    text += LINE_END;
    text += decimal_text(graph.Oriented) + ' ' + decimal_text(graph.Weighted) + LINE_END;
    const int32_t vertices = std::clamp(graph.Nb_Vertices, 0, MAX_VERTEX);
    for (int32_t i = 1; i <= vertices; ++i)
        text += decimal_text(graph.Vertices[i].X) + ' ' + decimal_text(graph.Vertices[i].Y) + LINE_END;
    return text;
}

namespace {

bool is_text_view_file(const std::string& file_name) {
    static const std::string scratch = "TempText.tgf";
    return file_name.size() >= scratch.size() &&
           file_name.compare(file_name.size() - scratch.size(), scratch.size(), scratch) == 0;
}

}  // namespace

std::string tgf_text(const Graph& graph) {
    std::string text;
    const int32_t vertices = std::clamp(graph.Nb_Vertices, 0, MAX_VERTEX);
    const int32_t arcs = std::clamp(graph.Nb_Arcs, 0, MAX_ARC);
    for (int32_t i = 1; i <= vertices; ++i) {
        text += decimal_text(i);
        const std::string& value = graph.Vertices[i].Value;
        if (!value.empty()) {
            // A line break inside a value would end the vertex line and let the rest of the value
            // be read as further vertices, the separator or arcs; it is written as a blank. So is a
            // CR: the text view ends a line at a lone CR too.
            std::string line_value = value;
            std::replace(line_value.begin(), line_value.end(), '\n', ' ');
            std::replace(line_value.begin(), line_value.end(), '\r', ' ');
            text += ' ';
            text += line_value;
        }
        text += LINE_END;
    }
    text += '#';
    text += LINE_END;
    for (int32_t i = 1; i <= arcs; ++i) {
        const Arc& arc = graph.Arcs[i];
        // Slot i - 1 is compared whether or not it was written itself.
        if (i > 1 && arc.From == graph.Arcs[i - 1].From && arc.To == graph.Arcs[i - 1].To) continue;
        if (arc.From == 0 || arc.To == 0) continue;
        text += decimal_text(arc.From) + ' ' + decimal_text(arc.To);
        // Every weight is written, 0 included: an arc without one reads back as 1.
        text += ' ' + decimal_text(arc.Weight);
        text += ';';
        text += LINE_END;
    }
    return text;
}

int32_t LOADTGFFILE(Graph& graph, const std::string& file_name, int32_t coordinates_mode, TgfFault* fault_found) {
    auto loaded = make_graph();
    ByteReader reader;
    if (!open_reader(reader, file_name)) return TGF_CANNOT_OPEN;
    int32_t fault_line = 0;
    const TgfOutcome outcome = read_tgf_text(reader, *loaded, fault_line);
    const bool read_failed = reader.failed;
    close_reader(reader);
    if (read_failed) return TGF_CANNOT_OPEN;
    // Nothing after a fault can change the result, so a faulty text stops here.
    if (outcome != TgfOutcome::complete) {
        if (fault_found) *fault_found = {fault_line, outcome == TgfOutcome::no_separator};
        return TGF_INVALID;
    }

    bool fault = false;
    bool positions_read = true;
    if (coordinates_mode == 1) {
        positions_read = place_from_file(*loaded, file_name, fault);
    } else {
        place_from_previous(*loaded, graph);
    }
    if (fault) return TGF_INVALID;
    graph = *loaded;
    return positions_read ? TGF_LOADED : TGF_NO_COORDINATES;
}

bool SAVETGFFILE(const Graph& graph, const std::string& file_name, std::string* error, std::string* failed_file) {
    std::vector<FileToWrite> files = {{file_name, tgf_text(graph)}};
    // The text view's scratch file has no coordinates file.
    if (!is_text_view_file(file_name)) files.push_back({file_name + ".Coord", tgf_coordinates_text(graph)});
    return write_files_safely(files, error, failed_file);
}
