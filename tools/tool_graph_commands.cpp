// The algorithms on a graph loaded from a file: shortest path, covering tree, closure, Euler test,
// degree and distance.
#include <memory>
#include <string>
#include <vector>

#include "core/number.h"
#include "graphlib/closure.h"
#include "graphlib/floyd.h"
#include "graphlib/graph.h"
#include "graphlib/incidence.h"
#include "graphlib/kruskal.h"
#include "graphlib/matrices.h"
#include "tool_commands.h"

namespace {

// Takes the 64-bit operand, so values such as 0 or 2^40 are refused before any narrowing to
// int32_t.
bool is_used_slot(const Graph& graph, int64_t slot) { return slot >= 1 && slot <= graph.Nb_Vertices; }

}  // namespace

// As the editor's Floyd display: weights count, and the walk runs from TO back to FROM.
int run_floyd(const Operands& operands) {
    if (!check_operands(operands, 3, "floyd FILE FROM TO")) return EXIT_ERROR;
    int64_t from = 0;
    int64_t to = 0;
    // Both ends are parsed before the file is opened, so a bad number is reported first.
    if (!parse_integer_operand(operands[1], from) || !parse_integer_operand(operands[2], to)) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(operands[0], *graph)) return EXIT_ERROR;
    // Forced on after loading, so weights count even when the file marks the graph unweighted.
    graph->Weighted = 1;
    auto distances = std::make_unique<FloydDistances>();
    CALC_FLOYD(*graph, *distances);
    // Ends beyond the vertex slots name no vertex (and must not be narrowed into one).
    const bool slots = is_used_slot(*graph, from) && is_used_slot(*graph, to);
    // FLOYD_PATH is called only for two used slots; otherwise a default FloydPath goes on to the
    // same Kind check.
    const FloydPath path = slots ? FLOYD_PATH(*graph, *distances, static_cast<int32_t>(from), static_cast<int32_t>(to))
                                 : FloydPath{};
    if (path.Kind != PathKind::FOUND) {
        print_json("{\"found\": false, \"message\": " +
                   json_text(FLOYD_PATH_MESSAGE(path, from, to)) +
                   "}");
        return EXIT_DONE;
    }
    std::string vertices = "[";
    // Steps runs from the TO end, so it is read from Count-1 down to 0 and TO is appended
    // afterwards: Count arcs give Count+1 listed vertices, with TO last.
    for (int32_t s = path.Count - 1; s >= 0; --s) vertices += decimal_text(path.Steps[s]) + ", ";
    vertices += decimal_text(to) + "]";
    print_json("{\"found\": true, \"path\": " + vertices + ", \"length\": " + decimal_text(path.Length) +
               ", \"arcs\": " + decimal_text(path.Count) + "}");
    return EXIT_DONE;
}

int run_tree(const Operands& operands) {
    if (!check_operands(operands, 1, "tree FILE")) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(operands[0], *graph)) return EXIT_ERROR;
    auto tree = make_graph();
    // The tree is built into a second graph, leaving the loaded one as read, and the weight and
    // number of trees are taken from that tree.
    BUILD_COVERING_TREE(*graph, *tree);
    const TreeSummary summary = COVERING_TREE_SUMMARY(*tree);
    print_json("{\"graph\": " + graph_json(*tree) + ", \"weight\": " + decimal_text(summary.Weight) +
               ", \"trees\": " + decimal_text(summary.Trees) + "}");
    return EXIT_DONE;
}

int run_closure(const Operands& operands) {
    if (!check_operands(operands, 1, "closure FILE")) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(operands[0], *graph)) return EXIT_ERROR;
    auto closure = make_graph();
    BUILD_CLOSURE(*graph, *closure);
    print_json("{\"graph\": " + graph_json(*closure) + "}");
    return EXIT_DONE;
}

int run_euler(const Operands& operands) {
    if (!check_operands(operands, 1, "euler FILE")) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(operands[0], *graph)) return EXIT_ERROR;
    const int32_t eulerian = ISEULERIAN(*graph);
    // EULER_KIND is asked only when ISEULERIAN returns 1; any other result prints "none".
    const EulerKind kind = eulerian == 1 ? EULER_KIND(*graph) : EulerKind::NONE;
    const char* kind_name = kind == EulerKind::CIRCUIT ? "circuit" : kind == EulerKind::PATH ? "path" : "none";
    print_json("{\"eulerian\": " + decimal_text(eulerian) + ", \"kind\": \"" + kind_name + "\"}");
    return EXIT_DONE;
}

int run_degree(const Operands& operands) {
    if (!check_operands(operands, 2, "degree FILE SLOT")) return EXIT_ERROR;
    int64_t slot = 0;
    if (!parse_integer_operand(operands[1], slot)) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(operands[0], *graph)) return EXIT_ERROR;
    // Beyond the vertex slots there is nothing to count (and nothing to index).
    const int32_t degree = slot >= 1 && slot <= MAX_VERTEX ? VERTEXDEGREE(*graph, static_cast<int32_t>(slot)) : 0;
    print_json("{\"degree\": " + decimal_text(degree) + "}");
    return EXIT_DONE;
}

int run_dist(const Operands& operands) {
    if (!check_operands(operands, 3, "dist FILE A B")) return EXIT_ERROR;
    int64_t a = 0;
    int64_t b = 0;
    if (!parse_integer_operand(operands[1], a) || !parse_integer_operand(operands[2], b)) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(operands[0], *graph)) return EXIT_ERROR;
    // The adjacency matrix is computed, with argument 0, before CALCDIST is called on the two
    // vertices.
    CALCADJACENTMATRIX(*graph, 0);
    int32_t dist = 0;
    // dist stays 0 when either end is not a used slot.
    if (is_used_slot(*graph, a) && is_used_slot(*graph, b))
        dist = CALCDIST(*graph, graph->Vertices[a], graph->Vertices[b]);
    print_json("{\"dist\": " + decimal_text(dist) + "}");
    return EXIT_DONE;
}
