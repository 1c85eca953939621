// raster and rearrange: the raster side of the graph library. raster draws a graph (and, on request,
// its covering tree over it) on a raster screen of the canvas size and writes the picture as PNG;
// rearrange runs passes of the vertex rearrangement and saves the graph.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/number.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "graphlib/kruskal.h"
#include "graphlib/raster_render.h"
#include "graphlib/rearrange.h"
#include "graphlib/tgf_file.h"
#include "platform/raster_screen.h"
#include "tool_commands.h"

namespace {

// The graph in the canvas's own colours: blue vertices, black arcs.
constexpr uint32_t GRAPH_VERTEX_COLOUR = 0xFF4D4DE6u;
constexpr uint32_t GRAPH_ARC_COLOUR = 0xFF000000u;

// Each pass compares every pair of vertices: this many passes on 150 vertices take about a second.
constexpr int64_t MAX_PASSES = 10000;

// A command's operands with its options taken out: whether --tree was given, and the texts of the
// values of --spacing and --passes (empty when absent).
struct RasterOperands {
    Operands words;
    bool tree = false;
    std::string spacing_text;
    std::string passes_text;
};

bool split_operands(const Operands& operands, RasterOperands& split) {
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string& word = operands[i];
        if (word == "--tree") {
            split.tree = true;
        } else if (word == "--spacing" || word == "--passes") {
            if (i + 1 == operands.size()) {
                report_error(word + " needs a value (see --help)");
                return false;
            }
            (word == "--spacing" ? split.spacing_text : split.passes_text) = operands[++i];
        } else {
            split.words.push_back(word);
        }
    }
    return true;
}

// A finite decimal real, written whole (no trailing text).
bool parse_real_operand(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(value) && std::fabs(value) < 1e30)
        return true;
    report_error("not a number: \"" + text + "\"");
    return false;
}

bool same_positions(const Graph& a, const Graph& b) {
    for (int32_t i = 1; i <= a.Nb_Vertices; ++i)
        if (a.Vertices[i].X != b.Vertices[i].X || a.Vertices[i].Y != b.Vertices[i].Y) return false;
    return true;
}

}  // namespace

int run_raster(const Operands& operands) {
    RasterOperands split;
    if (!split_operands(operands, split)) return EXIT_ERROR;
    if (!split.spacing_text.empty() || !split.passes_text.empty())
        return report_error("usage: orvane-tool raster FILE OUT.png [--tree] (see --help)");
    if (!check_operands(split.words, 2, "raster FILE OUT.png [--tree]")) return EXIT_ERROR;
    const std::string& out = split.words[1];
    if (!check_output_name(split.words[0], out, {".png"})) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(split.words[0], *graph)) return EXIT_ERROR;

    RasterScreen* screen = open_raster_screen(Canvas_Width, Canvas_Height, 0xFFFFFFFFu);
    if (!screen)
        return report_error("the raster screen is at most " + decimal_text(RASTER_SCREEN_MAX_SIDE) + " pixels a side");
    RENDERGRAPH(*graph, GRAPH_VERTEX_COLOUR, GRAPH_ARC_COLOUR, 1, 0);
    int32_t tree_arcs = 0;
    if (split.tree) {
        // Over the graph, as the editor shows its covering tree.
        auto tree = make_graph();
        COVERINGTREE_KRUSKAL(*graph, *tree);
        tree_arcs = tree->Nb_Arcs;
    }
    std::string error;
    const bool written = save_raster_screen_png(*screen, out, &error);
    close_raster_screen();
    if (!written) return report_error("cannot write " + out + ": " + error);

    std::string json = "{\"png\": " + json_text(out) + ", \"width\": " + decimal_text(Canvas_Width) +
                       ", \"height\": " + decimal_text(Canvas_Height) + ", \"vertices\": " +
                       decimal_text(graph->Nb_Vertices) + ", \"arcs\": " + decimal_text(graph->Nb_Arcs);
    if (split.tree) json += ", \"tree_arcs\": " + decimal_text(tree_arcs);
    print_json(json + "}");
    return EXIT_DONE;
}

int run_rearrange(const Operands& operands) {
    RasterOperands split;
    if (!split_operands(operands, split)) return EXIT_ERROR;
    if (split.tree) return report_error("usage: orvane-tool rearrange FILE OUT.tgf [--spacing S] [--passes N] (see --help)");
    if (!check_operands(split.words, 2, "rearrange FILE OUT.tgf [--spacing S] [--passes N]")) return EXIT_ERROR;
    if (!check_output_name(split.words[0], split.words[1], {".tgf"})) return EXIT_ERROR;
    double spacing = Vertex_Radius;
    int64_t passes = 1;
    if (!split.spacing_text.empty() && !parse_real_operand(split.spacing_text, spacing)) return EXIT_ERROR;
    if (!split.passes_text.empty() && !parse_integer_operand(split.passes_text, passes)) return EXIT_ERROR;
    if (passes < 0 || passes > MAX_PASSES)
        return report_error("passes must lie between 0 and " + decimal_text(MAX_PASSES));
    auto graph = make_graph();
    if (!load_graph_or_report(split.words[0], *graph)) return EXIT_ERROR;

    for (int64_t p = 0; p < passes; ++p) REARRANGEVERTICES(*graph, static_cast<float>(spacing));
    // Settled: one more pass would move nothing.
    auto next = make_graph();
    *next = *graph;
    REARRANGEVERTICES(*next, static_cast<float>(spacing));
    const bool settled = same_positions(*graph, *next);

    std::string error;
    if (!SAVETGFFILE(*graph, split.words[1], &error)) return report_error("cannot save " + split.words[1] + ": " + error);
    print_json("{\"passes\": " + decimal_text(passes) + ", \"settled\": " + (settled ? "true" : "false") +
               ", \"graph\": " + graph_json(*graph) + "}");
    return EXIT_DONE;
}
