// orvane-tool layout: lays a graph file out with one of Graphviz's engines, or the planar drawing,
// inside the canvas and saves it, as the editor's Arrange command will.
#include <string>

#include "core/number.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"
#include "layout/layout.h"
#include "tool_commands.h"

namespace {

// Shown by check_operands when the operand count is wrong, and again when no engine was given, so
// both errors print the same synopsis.
constexpr const char* USAGE = "layout FILE OUT.tgf --engine neato|dot|circo|fdp|twopi|planar [--width W --height H]";

// Large enough for any screen, small enough that the layout's arithmetic stays exact.
constexpr int64_t MAX_SIDE = 100000;

// Width and height default to 622 by 484 when --width and --height are absent. engine_text stays
// empty unless --engine is given, and parse_request turns an empty one into a usage error.
struct LayoutRequest {
    std::string file;
    std::string out;
    std::string engine_text;
    int64_t width = 622;
    int64_t height = 484;
};

// Options and positional words may come in any order. The first two positional words become the
// input graph and the output file.
bool parse_request(const Operands& operands, LayoutRequest& request) {
    Operands positional;
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string& word = operands[i];
        if (word == "--width") {
            if (!parse_side_option(operands, i, MAX_SIDE, request.width)) return false;
        } else if (word == "--height") {
            if (!parse_side_option(operands, i, MAX_SIDE, request.height)) return false;
        } else if (word == "--engine") {
            if (!parse_text_option(operands, i, request.engine_text)) return false;
        } else if (!add_positional(word, positional)) {
            return false;
        }
    }
    if (!check_operands(positional, 2, USAGE)) return false;
    // The engine is required. This is checked only after the operand count has passed.
    if (request.engine_text.empty()) {
        report_error(std::string("usage: orvane-tool ") + USAGE + " (see --help)");
        return false;
    }
    request.file = positional[0];
    request.out = positional[1];
    // The output name is checked together with the input name and must end in .tgf.
    return check_output_name(request.file, request.out, {".tgf"});
}

}  // namespace

int run_layout(const Operands& operands) {
    LayoutRequest request;
    if (!parse_request(operands, request)) return EXIT_ERROR;
    // Filled only when layout_engine_from_text recognises the text. Any other text is reported
    // with the list of engine names.
    LayoutEngine engine{};
    if (!layout_engine_from_text(request.engine_text, engine))
        return report_error("unknown engine \"" + request.engine_text + "\": neato, dot, circo, fdp, twopi or planar");

    // Vertices without coordinates start inside the same canvas, as in the editor.
    Canvas_Width = static_cast<int32_t>(request.width);
    // Both sides were capped at MAX_SIDE (100000), so the narrowing casts to int32_t keep their
    // values.
    Canvas_Height = static_cast<int32_t>(request.height);
    auto graph = make_graph();
    if (!load_graph_or_report(request.file, *graph)) return EXIT_ERROR;

    // The vertex radius plus the room allowed for labels. It is passed to LAYOUT_GRAPH and echoed
    // in the JSON.
    const int32_t margin = Vertex_Radius + LAYOUT_LABEL_ALLOWANCE;
    std::string error;
    // On failure the layout's own message in error is what gets reported.
    if (!LAYOUT_GRAPH(*graph, engine, Canvas_Width, Canvas_Height, margin, &error)) return report_error(error);
    if (!SAVETGFFILE(*graph, request.out, &error)) return report_error("cannot save " + request.out + ": " + error);
    // The engine is echoed by layout_engine_name, not as typed, and the graph is echoed after
    // layout.
    print_json("{\"engine\": " + json_text(layout_engine_name(engine)) + ", \"width\": " + decimal_text(Canvas_Width) +
               ", \"height\": " + decimal_text(Canvas_Height) + ", \"margin\": " + decimal_text(margin) +
               ", \"graph\": " + graph_json(*graph) + "}");
    return EXIT_DONE;
}
