// Writing DOT: text built here (the format is a few lines), read back through Graphviz's parser.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number.h"
#include "formats/dot_file.h"
#include "formats/exchange_rules.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "platform/safe_file.h"

namespace {

// Room around the vertices inside the bb, for the shapes Graphviz draws around them.
constexpr int64_t MARGIN = 50;

// A DOT string: inside the quotes only a quote needs its backslash. A backslash stays as it is
// (Graphviz's parser keeps \\ as two characters), so labels carry their own escapes (label_text).
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A value as a label Graphviz draws as it is: a backslash doubled, a line break as \n.
std::string label_text(std::string_view value) {
    std::string out;
    for (const char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// The box, in canvas coordinates, that the bb describes: the canvas and every vertex with room
// around it. Graphviz's y is then top + bottom - Y, which maps the box onto itself.
struct Box {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
};

Box picture_box(const Graph& graph) {
    Box box{0, 0, Canvas_Width, Canvas_Height};
    for (int32_t i = 1; i <= used_vertices(graph); ++i) {
        const Vertex& v = graph.Vertices[i];
        box.left = std::min(box.left, v.X - MARGIN);
        box.top = std::min(box.top, v.Y - MARGIN);
        box.right = std::max(box.right, v.X + MARGIN);
        box.bottom = std::max(box.bottom, v.Y + MARGIN);
    }
    return box;
}

std::string node_line(const Graph& graph, int32_t slot, const Box& box) {
    const Vertex& v = graph.Vertices[slot];
    std::string line = "\t" + decimal_text(slot) + " [label=";
    if (is_plain_value(v.Value)) {
        line += quoted(label_text(v.Value));
    } else {
        line += quoted(label_text(readable_value(v.Value)));
        line += std::string(", ") + VALUE_HEX_NAME + "=" + quoted(hex_text(v.Value));
    }
    const int64_t y = box.top + box.bottom - v.Y;
    line += ", pos=" + quoted(decimal_text(v.X) + "," + decimal_text(y) + "!") + "];\n";
    return line;
}

std::string dot_text(const Graph& graph) {
    const bool oriented = graph.Oriented != 0;
    const Box box = picture_box(graph);
    std::string text = oriented ? "digraph {\n" : "graph {\n";
    // inputscale: positions are in points for neato and fdp too, not only for neato -n.
    text += "\tgraph [inputscale=72, bb=" +
            quoted(decimal_text(box.left) + "," + decimal_text(box.top) + "," + decimal_text(box.right) + "," +
                   decimal_text(box.bottom));
    if (weighted_by_arcs(graph) != graph.Weighted)
        text += std::string(", ") + WEIGHTED_NAME + "=" + decimal_text(graph.Weighted);
    text += "];\n";
    for (int32_t i = 1; i <= used_vertices(graph); ++i) text += node_line(graph, i, box);
    const char* link = oriented ? " -> " : " -- ";
    for (int32_t i = 1; i <= used_arcs(graph); ++i) {
        const Arc& arc = graph.Arcs[i];
        if (!has_used_ends(graph, arc)) continue;  // a reader would make up the missing vertex
        text += "\t" + decimal_text(arc.From) + link + decimal_text(arc.To);
        // An unweighted graph's weight-1 arcs need none: 1 is what a missing weight reads as.
        // The label is what Graphviz draws and what readers take first; weight is where NetworkX looks.
        if (graph.Weighted != 0 || arc.Weight != 1) {
            const std::string weight = decimal_text(arc.Weight);
            text += " [label=" + quoted(weight) + ", weight=" + weight + "]";
        }
        text += ";\n";
    }
    return text + "}\n";
}

}  // namespace

bool SAVEDOTFILE(const Graph& graph, const std::string& path, std::string* error) {
    return write_file_safely(path, dot_text(graph), error);
}
