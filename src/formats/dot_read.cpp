// Reading DOT: Graphviz parses, we only walk the graph it built.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/number.h"
#include "formats/dot_file.h"
#include "formats/dot_parse.h"
#include "formats/dot_prescan.h"
#include "formats/exchange_rules.h"
#include "formats/import_graph.h"

namespace {

// An attribute's text; empty when the object has none (or it was declared without a value).
std::string_view attribute(void* object, const char* name) {
    const char* text = agget(object, const_cast<char*>(name));
    return text ? std::string_view(text) : std::string_view();
}

// Graphviz's own names for anonymous graphs start with "%"; they are not meant to be shown.
std::string_view shown_name(void* object) {
    const char* name = agnameof(object);
    if (!name || name[0] == '%') return {};
    return name;
}

// A label as Graphviz draws it: \N the node's name, \G the graph's, \n \l \r line breaks, and a
// backslash before any other character stands for that character.
std::string drawn_label(std::string_view label, std::string_view node_name, std::string_view graph_name) {
    std::string out;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] != '\\' || i + 1 == label.size()) {
            out += label[i];
            continue;
        }
        const char next = label[++i];
        if (next == 'N')
            out += node_name;
        else if (next == 'G')
            out += graph_name;
        else if (next == 'n' || next == 'l' || next == 'r')
            out += '\n';
        else
            out += next;
    }
    return out;
}

// The node's label as Graphviz draws it; without one (or with an empty one, which Graphviz draws
// alike) its name, unless the name is just the number of the node's slot.
std::string node_value(Agraph_t* graph, Agnode_t* node, int32_t slot) {
    std::string bytes;
    if (bytes_from_hex(attribute(node, VALUE_HEX_NAME), bytes) && !bytes.empty()) return bytes;
    const std::string_view name = shown_name(node);
    char* label = agget(node, const_cast<char*>("label"));
    const std::string_view text = label ? std::string_view(label) : std::string_view();
    if (text.empty() || text == "\\N") return number_of_name(name) == slot ? std::string() : std::string(name);
    if (aghtmlstr(label)) return std::string(text);
    return drawn_label(text, name, shown_name(graph));
}

// The numbers of a comma-separated list such as a pos or a bb ("27,18!" reads as 27 and 18).
std::vector<double> numbers_of(std::string_view text) {
    std::vector<double> numbers;
    while (!text.empty() && numbers.size() < 4) {
        const size_t comma = text.find(',');
        numbers.push_back(read_number(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

bool all_finite(const std::vector<double>& numbers) {
    return std::all_of(numbers.begin(), numbers.end(), [](double v) { return std::isfinite(v); });
}

void read_position(Agnode_t* node, ImportedVertex& vertex) {
    const std::vector<double> numbers = numbers_of(attribute(node, "pos"));
    if (numbers.size() < 2 || !std::isfinite(numbers[0]) || !std::isfinite(numbers[1])) return;
    vertex.Placed = true;
    vertex.X = numbers[0];
    vertex.Y = numbers[1];  // Graphviz's axis until mirrored
}

// Graphviz's y points up, the canvas's down: y becomes lly + ury - y, which maps the bb onto
// itself; without a usable bb, the placed vertices' own box stands in for it.
void mirror_vertically(Agraph_t* graph, std::vector<ImportedVertex>& vertices) {
    const std::vector<double> bb = numbers_of(attribute(graph, "bb"));
    double mirror = 0;
    if (bb.size() == 4 && all_finite(bb)) {
        mirror = bb[1] + bb[3];
    } else {
        double low = INFINITY;
        double high = -INFINITY;
        for (const ImportedVertex& v : vertices) {
            if (!v.Placed) continue;
            low = std::min(low, v.Y);
            high = std::max(high, v.Y);
        }
        mirror = low + high;
    }
    for (ImportedVertex& v : vertices)
        if (v.Placed) v.Y = mirror - v.Y;
}

// A numeric label is the weight (Graphviz draws it); without one, a numeric weight attribute (where
// NetworkX writes weights); else 1. A label that is no number is never a weight.
int32_t edge_weight(Agedge_t* edge, ImportedGraph& imported) {
    int32_t weight = 1;
    const std::string_view label = attribute(edge, "label");
    if (!label.empty()) {
        if (!aghtmlstr(agget(edge, const_cast<char*>("label"))) && weight_of_text(label, weight, imported.Weights_Rounded))
            return weight;
        ++imported.Labels_Ignored;
    }
    if (weight_of_text(attribute(edge, "weight"), weight, imported.Weights_Rounded)) return weight;
    return 1;
}

void read_graph(Agraph_t* graph, ImportedGraph& imported) {
    imported.Oriented = agisdirected(graph) ? 1 : 0;
    const std::string_view weighted = attribute(graph, WEIGHTED_NAME);
    if (!weighted.empty()) {
        imported.Has_Weighted = true;
        imported.Weighted = read_integer(weighted);
    }
    // Nodes named 1..n (as we write them) keep those numbers; others take them in order.
    std::vector<Agnode_t*> nodes;
    std::vector<int32_t> numbers;
    for (Agnode_t* node = agfstnode(graph); node; node = agnxtnode(graph, node)) {
        nodes.push_back(node);
        numbers.push_back(number_of_name(shown_name(node)));
    }
    const std::vector<int32_t> slots = slots_of_numbers(numbers);
    std::unordered_map<Agnode_t*, int32_t> slot_of;
    imported.Vertices.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        ImportedVertex& vertex = imported.Vertices[static_cast<size_t>(slots[i] - 1)];
        vertex.Value = node_value(graph, nodes[i], slots[i]);
        read_position(nodes[i], vertex);
        slot_of[nodes[i]] = slots[i];
    }
    mirror_vertically(graph, imported.Vertices);
    // Edges in the order the file gives them: Graphviz numbers them as it creates them.
    std::vector<Agedge_t*> edges;
    for (Agnode_t* node : nodes)
        for (Agedge_t* edge = agfstout(graph, node); edge; edge = agnxtout(graph, edge)) edges.push_back(edge);
    std::sort(edges.begin(), edges.end(), [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
    for (Agedge_t* edge : edges)
        imported.Arcs.push_back({slot_of[agtail(edge)], slot_of[aghead(edge)], edge_weight(edge, imported)});
}

}  // namespace

int32_t LOADDOTFILE(Graph& graph, const std::string& path, ImportReport& report) {
    std::string text;
    if (!read_import_file(path, text, report)) return report.Code;
    // Graphviz's parser would build every edge of a group before anything could count them.
    const DotEstimate estimate = ESTIMATEDOTGRAPH(text);
    if (!within_graph_limits(static_cast<size_t>(estimate.Vertices), static_cast<size_t>(estimate.Arcs), report))
        return report.Code;
    std::string error;
    Agraph_t* parsed = parse_dot_text(text, error);
    if (!parsed) return refuse_import(report, error);
    const bool within = within_graph_limits(static_cast<size_t>(agnnodes(parsed)), static_cast<size_t>(agnedges(parsed)), report);
    ImportedGraph imported;
    if (within) read_graph(parsed, imported);
    agclose(parsed);
    if (!within) return report.Code;
    return FINISHIMPORT(graph, imported, report);
}
