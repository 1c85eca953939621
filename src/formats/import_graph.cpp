/*
 * Turns an exchange-format file into the editor's Graph. read_import_file reads a regular file
 * whole within IMPORT_FILE_LIMIT, turns UTF-16 with a byte-order mark into UTF-8 and refuses NUL
 * bytes; a reader then parses the text into an ImportedGraph and hands it to FINISHIMPORT.
 * FINISHIMPORT checks the limits, fits positions given in other units to the canvas, cuts values,
 * places vertices that have no position at random, and counts arcs ADDARCTOGRAPH would refuse
 * before adding the rest. Only then does it replace the caller's graph and report. Every refusal
 * goes through refuse_import, and IMPORT_NOTES turns a report's counts into sentences.
 */
#include "formats/import_graph.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/number.h"
#include "core/utf8_text.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "graphlib/random_position.h"
#include "graphlib/tgf_file.h"
#include "platform/regular_file.h"

namespace {

// Text that starts with a UTF-16 byte-order mark becomes UTF-8 (its mark dropped); other text stays
// as it is. False with the reason for UTF-16 that is not well formed.
bool utf16_as_utf8(std::string& bytes, std::string& reason) {
    // Fewer than two bytes cannot hold a mark, so the text stays as it is.
    if (bytes.size() < 2) return true;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // FF FE marks little-endian units, FE FF big-endian ones.
    const bool little = byte(0) == 0xff && byte(1) == 0xfe;
    const bool big = byte(0) == 0xfe && byte(1) == 0xff;
    if (!little && !big) return true;
    const auto unit = [&](size_t i) -> uint32_t {
        return little ? byte(i) | (byte(i + 1) << 8) : (byte(i) << 8) | byte(i + 1);
    };
    std::string out;
    int32_t line = 1;
    // Starts past the mark; an odd byte count leaves a final half unit, caught below.
    for (size_t i = 2; i < bytes.size(); i += 2) {
        if (i + 1 >= bytes.size()) {
            reason = "UTF-16 text ends in half a character";
            return false;
        }
        uint32_t code = unit(i);
        // A high surrogate followed by a low one makes one code point, e.g. D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; i + 3 < size checks that both bytes of the
        // second unit exist.
        if (code >= 0xd800 && code <= 0xdbff && i + 3 < bytes.size() && unit(i + 2) >= 0xdc00 && unit(i + 2) <= 0xdfff) {
            code = 0x10000 + ((code - 0xd800) << 10) + (unit(i + 2) - 0xdc00);
            i += 2;
        } else if (code >= 0xd800 && code <= 0xdfff) {
            reason = "UTF-16 text not well formed in line " + decimal_text(line);
            return false;
        }
        if (code == '\n') ++line;
        append_code_point(out, code);
    }
    // bytes is replaced only on success, so a failure leaves the original text in it.
    bytes = std::move(out);
    return true;
}

// The value cut to VALUE_LIMIT bytes; UTF-8 text is cut before the character that would not fit.
std::string cut_value(const std::string& value) {
    if (value.size() <= VALUE_LIMIT) return value;
    bool text = true;
    size_t end = 0;
    // Walks whole characters, keeping in end the end of the last one that fits; a length of 0
    // stops the walk, and the value is then cut at exactly VALUE_LIMIT bytes.
    for (size_t i = 0; i < value.size() && text;) {
        const size_t length = utf8_length(value, i);
        if (length == 0) text = false;
        if (text && i + length <= VALUE_LIMIT) end = i + length;
        i += std::max<size_t>(length, 1);
    }
    return value.substr(0, text ? end : VALUE_LIMIT);
}

// The room left around fitted positions: the slot's number above a vertex and, when values are
// shown, the value beside it, as the canvas draws them.
double label_room(const ImportedGraph& imported) {
    // With a vertex radius of 10 this is 3 x 10 + 16 = 46 pixels.
    double margin = 3.0 * Vertex_Radius + 16;
    if (Show_Vertices_Value == 1.0f) {
        size_t longest = 0;
        // Roughly 6 pixels per byte of the longest value as it will be stored, plus 8.
        for (const ImportedVertex& v : imported.Vertices) longest = std::max(longest, cut_value(v.Value).size());
        margin = std::max(margin, 6.0 * static_cast<double>(longest) + 8);
    }
    // A small canvas keeps at least half of each side for the graph.
    return std::clamp(std::min({margin, Canvas_Width / 4.0, Canvas_Height / 4.0}), 0.0, 1000.0);
}

// Starts inverted, so the first placed vertex sets all four sides; left still INFINITY afterwards
// means no vertex was placed.
struct Box {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
};

// fractional: some placed coordinate is not whole; distinct: at least two placed vertices lie at
// different points.
Box placed_box(const ImportedGraph& imported, bool& fractional, bool& distinct) {
    Box box;
    fractional = distinct = false;
    for (const ImportedVertex& v : imported.Vertices) {
        if (!v.Placed) continue;
        // After the first vertex, a vertex off the box's running corner can exist only if two
        // placed positions differ.
        if (box.left != INFINITY && (v.X != box.left || v.Y != box.top)) distinct = true;
        box.left = std::min(box.left, v.X);
        box.top = std::min(box.top, v.Y);
        box.right = std::max(box.right, v.X);
        box.bottom = std::max(box.bottom, v.Y);
        fractional = fractional || v.X != std::floor(v.X) || v.Y != std::floor(v.Y);
    }
    return box;
}

// Positions in other units fitted to the canvas inside the label room: one scale for both axes,
// centred, y turned down when the file's points up. False when the positions are canvas pixels.
bool fit_own_units(ImportedGraph& imported) {
    bool fractional = false;
    bool distinct = false;
    const Box box = placed_box(imported, fractional, distinct);
    if (box.left == INFINITY) return false;
    const double span_x = box.right - box.left;
    const double span_y = box.bottom - box.top;
    // NetworkX positions between -0.83 and 0.91, for example, span under 20 with fractions and are
    // taken as layout units; whole coordinates, or all vertices at one point, stay canvas pixels.
    const bool layout_units = distinct && fractional && std::max(span_x, span_y) <= LAYOUT_UNITS_SPAN;
    if (!imported.Own_Units && !layout_units) return false;
    const double margin = label_room(imported);
    const double room_x = Canvas_Width - 2 * margin;
    const double room_y = Canvas_Height - 2 * margin;
    // The smaller ratio keeps both axes inside the room. A zero span leaves the other axis's
    // ratio; with both spans zero, scale becomes 0 and every vertex lands at the centre.
    double scale = INFINITY;
    if (span_x > 0) scale = room_x / span_x;
    if (span_y > 0) scale = std::min(scale, room_y / span_y);
    if (!std::isfinite(scale)) scale = 0;
    // Example: canvas 800 x 600, margin 46, spans 2 x 1: room 708 x 508, scale min(354, 508) =
    // 354, left 46, top 46 + (508 - 354) / 2 = 123.
    const double left = margin + (room_x - span_x * scale) / 2;
    const double top = margin + (room_y - span_y * scale) / 2;
    for (ImportedVertex& v : imported.Vertices) {
        if (!v.Placed) continue;
        v.X = left + (v.X - box.left) * scale;
        // With Y_Up, distances are measured down from the box's bottom, so the highest point ends
        // up at the top.
        v.Y = top + (imported.Y_Up ? box.bottom - v.Y : v.Y - box.top) * scale;
    }
    return true;
}

// Why ADDARCTOGRAPH would refuse the arc, counted in report; false when it takes it.
bool count_refusal(const Graph& graph, const ImportedArc& arc, ImportReport& report) {
    // Includes the 0 a reader gives to an end that names no vertex.
    if (arc.From < 1 || arc.To < 1 || arc.From > graph.Nb_Vertices || arc.To > graph.Nb_Vertices) {
        ++report.Unknown_End_Arcs;
        return true;
    }
    // Compared with the arcs built so far, so within a file only the second and later copies are
    // refused.
    for (int32_t i = 1; i <= used_arcs(graph); ++i) {
        const Arc& old = graph.Arcs[i];
        if (old.From == arc.From && old.To == arc.To) {
            ++report.Repeated_Arcs;
            return true;
        }
        // Oriented, this is a reverse arc; unoriented, it is the same edge again, so it counts as
        // repeated.
        if (old.From == arc.To && old.To == arc.From) {
            if (graph.Oriented == 1)
                ++report.Reverse_Arcs;
            else
                ++report.Repeated_Arcs;
            return true;
        }
    }
    return false;
}

// counted(1, "arc", "arcs") gives "1 arc"; counted(3, ...) gives "3 arcs".
std::string counted(int32_t count, const char* one, const char* many) {
    return decimal_text(count) + " " + (count == 1 ? one : many);
}

}  // namespace

bool weight_of_text(std::string_view text, int32_t& weight, int32_t& rounded) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Only the characters of a decimal number: no "inf", "nan" or hexadecimal that strtod takes too.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
    // strtod needs a NUL-terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The text must be consumed whole: "1.5.2" passes the character filter but stops at its second
    // dot, and "1e999" overflows to infinity; both are refused.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
    // "2.5" is rounded and counted; "3.0" equals its floor and is not counted.
    weight = round_nearest(value);
    if (value != std::floor(value)) ++rounded;
    return true;
}

int32_t number_of_name(std::string_view name) {
    // At most 9 digits keeps the number below 10^9, within int32; "12" gives 12, while "012", "-1"
    // and "" give 0.
    if (name.empty() || name.size() > 9 || name[0] == '0') return 0;
    int32_t number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::vector<int32_t> slots_of_numbers(const std::vector<int32_t>& numbers) {
    const size_t n = numbers.size();
    // Indexed 1..n, so entry 0 is never used.
    std::vector<bool> seen(n + 1, false);
    bool own = true;
    for (const int32_t number : numbers) {
        // The first number out of range or seen twice drops the file's numbering: {2, 1, 3} keeps
        // {2, 1, 3}, but {2, 2, 3} or {0, 1, 2} gives {1, 2, 3}.
        if (number < 1 || static_cast<size_t>(number) > n || seen[static_cast<size_t>(number)]) {
            own = false;
            break;
        }
        seen[static_cast<size_t>(number)] = true;
    }
    std::vector<int32_t> slots(n);
    for (size_t i = 0; i < n; ++i) slots[i] = own ? numbers[i] : static_cast<int32_t>(i + 1);
    return slots;
}

std::string IMPORT_NOTES(const ImportReport& report) {
    std::vector<std::string> notes;
    if (report.Refused_Arcs > 0) {
        std::vector<std::string> kinds;
        if (report.Repeated_Arcs > 0) kinds.push_back(decimal_text(report.Repeated_Arcs) + " repeated");
        if (report.Reverse_Arcs > 0)
            kinds.push_back(counted(report.Reverse_Arcs, "reverse of an arc already there", "reverses of arcs already there"));
        if (report.Unknown_End_Arcs > 0)
            kinds.push_back(decimal_text(report.Unknown_End_Arcs) + " with an end that names no vertex");
        // E.g. "3 arcs refused: 2 repeated, 1 with an end that names no vertex."
        std::string line = counted(report.Refused_Arcs, "arc", "arcs") + " refused: ";
        for (size_t i = 0; i < kinds.size(); ++i) line += (i == 0 ? "" : ", ") + kinds[i];
        notes.push_back(line + ".");
    }
    if (report.Values_Cut > 0)
        notes.push_back(counted(report.Values_Cut, "value", "values") + " cut to " + decimal_text(VALUE_LIMIT) +
                        " bytes (whole characters).");
    if (report.Weights_Rounded > 0)
        notes.push_back(counted(report.Weights_Rounded, "weight rounded to a whole number.", "weights rounded to whole numbers."));
    if (report.Labels_Ignored > 0)
        notes.push_back(counted(report.Labels_Ignored, "edge label is not a number: not taken as a weight.",
                                "edge labels are not numbers: not taken as weights."));
    if (report.Hyperedges_Dropped > 0)
        notes.push_back(counted(report.Hyperedges_Dropped, "hyperedge", "hyperedges") + " left out: an arc joins two vertices.");
    if (report.Nested_Nodes_Dropped > 0 || report.Nested_Edges_Dropped > 0) {
        // E.g. "2 nodes and 1 edge of nested graphs left out."
        std::string parts = report.Nested_Nodes_Dropped > 0 ? counted(report.Nested_Nodes_Dropped, "node", "nodes") : "";
        if (report.Nested_Edges_Dropped > 0)
            parts += (parts.empty() ? "" : " and ") + counted(report.Nested_Edges_Dropped, "edge", "edges");
        notes.push_back(parts + " of nested graphs left out.");
    }
    if (report.Positions_Mapped) notes.push_back("Positions in the file's own units were fitted to the canvas.");
    if (report.Random_Positions) notes.push_back("Vertices without a position were placed at random.");
    std::string text;
    // Sentences joined by single spaces; empty when no count is set.
    for (const std::string& note : notes) text += (text.empty() ? "" : " ") + note;
    return text;
}

int32_t line_of(const std::string& text, size_t offset) {
    int32_t line = 1;
    // An offset past the end counts every newline in the text.
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

int32_t refuse_import(ImportReport& report, const std::string& message, int32_t code) {
    const std::string text = message;  // message may be report's own
    // Clearing drops counts from earlier steps, so a refusal carries only its code and message.
    report = ImportReport{};
    report.Code = code;
    report.Message = text;
    return code;
}

bool read_import_file(const std::string& path, std::string& bytes, ImportReport& report) {
    std::string reason;
    const int fd = open_regular_file(path, &reason);
    if (fd < 0) {
        // A path that cannot be opened as a regular file is reported with the opener's reason.
        refuse_import(report, reason, IMPORT_CANNOT_OPEN);
        return false;
    }
    const bool read = read_open_file(fd, bytes, IMPORT_FILE_LIMIT, &reason);
    ::close(fd);
    if (!read && reason == FILE_TOO_LARGE) {
        // Refused with the default IMPORT_REFUSED rather than IMPORT_CANNOT_OPEN; 1 << 20 bytes
        // shows as 1024 KiB.
        refuse_import(report, "file larger than " + decimal_text(IMPORT_FILE_LIMIT >> 10) + " KiB");
        return false;
    }
    if (!read) {
        refuse_import(report, reason, IMPORT_CANNOT_OPEN);
        return false;
    }
    // Converted before the NUL search, so UTF-16 with its mark, whose ASCII units carry NUL bytes,
    // is not refused.
    if (!utf16_as_utf8(bytes, reason)) {
        refuse_import(report, reason);
        return false;
    }
    const size_t nul = bytes.find('\0');
    if (nul != std::string::npos) {
        // UTF-16 without its mark: every other byte of its ASCII is NUL.
        refuse_import(report, "NUL byte in line " + decimal_text(line_of(bytes, nul)) +
                                  (nul <= 1 ? " (UTF-16 text needs its byte-order mark)" : ""));
        return false;
    }
    return true;
}

bool within_graph_limits(size_t vertices, size_t arcs, ImportReport& report) {
    if (vertices > static_cast<size_t>(MAX_VERTEX)) {
        refuse_import(report, decimal_text(static_cast<int64_t>(vertices)) + " vertices: at most " +
                                  decimal_text(MAX_VERTEX) + " (MAX_VERTEX)");
        return false;
    }
    if (arcs > static_cast<size_t>(MAX_ARC)) {
        refuse_import(report, decimal_text(static_cast<int64_t>(arcs)) + " arcs: at most " + decimal_text(MAX_ARC) +
                                  " (MAX_ARC)");
        return false;
    }
    return true;
}

int32_t FINISHIMPORT(Graph& graph, const ImportedGraph& file_graph, ImportReport& report) {
    // Checked before anything is built or copied.
    if (!within_graph_limits(file_graph.Vertices.size(), file_graph.Arcs.size(), report)) return report.Code;
    // A copy, so fitting positions leaves the caller's ImportedGraph as it was.
    ImportedGraph imported = file_graph;
    ImportReport counts;
    counts.Positions_Mapped = fit_own_units(imported);
    // Built apart; the caller's graph is touched only by the copy below.
    auto built = make_graph();
    built->Nb_Vertices = static_cast<int32_t>(imported.Vertices.size());
    built->Oriented = imported.Oriented;
    bool random = false;
    // Slots run from 1 to n, taking Vertices entries 0 to n - 1 in order.
    for (int32_t i = 1; i <= built->Nb_Vertices; ++i) {
        const ImportedVertex& from = imported.Vertices[static_cast<size_t>(i - 1)];
        Vertex& vertex = built->Vertices[i];
        vertex.ID = i;
        vertex.Value = cut_value(from.Value);
        // A value counts as cut when its stored form is shorter than the file's.
        if (vertex.Value.size() < from.Value.size()) ++counts.Values_Cut;
        // A non-finite position is treated like a missing one; finite ones are rounded to whole
        // pixels.
        if (from.Placed && std::isfinite(from.X) && std::isfinite(from.Y)) {
            vertex.X = round_nearest(from.X);
            vertex.Y = round_nearest(from.Y);
        } else {
            // Slot after slot, as the TGF reader draws them.
            place_at_random(vertex);
            random = true;
        }
    }
    for (const ImportedArc& arc : imported.Arcs)
        if (!count_refusal(*built, arc, counts)) ADDARCTOGRAPH(*built, arc.From, arc.To, arc.Weight);
    // Without a stated flag, Weighted stays as make_graph left it.
    if (imported.Has_Weighted) built->Weighted = imported.Weighted;
    graph = *built;
    // IMPORT_RANDOM_POSITIONS (5) as soon as one vertex was placed at random.
    counts.Code = random ? IMPORT_RANDOM_POSITIONS : IMPORT_LOADED;
    counts.Refused_Arcs = counts.Repeated_Arcs + counts.Reverse_Arcs + counts.Unknown_End_Arcs;
    counts.Random_Positions = random;
    // Counts the reader made itself pass through unchanged.
    counts.Weights_Rounded = imported.Weights_Rounded;
    counts.Labels_Ignored = imported.Labels_Ignored;
    counts.Hyperedges_Dropped = imported.Hyperedges_Dropped;
    counts.Nested_Nodes_Dropped = imported.Nested_Nodes_Dropped;
    counts.Nested_Edges_Dropped = imported.Nested_Edges_Dropped;
    report = counts;
    return report.Code;
}
