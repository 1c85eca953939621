// orvane-tool render: draws a graph file as the editor's canvas shows it, with the same drawing code
// as the editor: the shapes of one pass, drawn into a PNG picture through an offscreen OpenGL
// context the size of the canvas, as the editor draws its pictures in its canvas, or written as an
// SVG picture.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/file_name.h"
#include "core/number.h"
#include "graphlib/closure.h"
#include "graphlib/editor_state.h"
#include "graphlib/floyd.h"
#include "graphlib/graph.h"
#include "graphlib/kruskal.h"
#include "platform/bmp.h"
#include "platform/png.h"
#include "platform/safe_file.h"
#include "render/capture.h"
#include "render/crop.h"
#include "render/createtex.h"
#include "render/font.h"
#include "render/frame.h"
#include "render/offscreen.h"
#include "render/path_overlay.h"
#include "render/picture_gl.h"
#include "render/render_graph.h"
#include "render/run_marks.h"
#include "algorithms/catalog.h"
#include "render/svg_document.h"
#include "tool_commands.h"

namespace {

constexpr const char* USAGE =
    "render FILE OUT.png|OUT.svg [--width W --height H] [--scale 1|2] [--view SCALE,OFFSET_X,OFFSET_Y] [--tree] "
    "[--closure] [--path FROM TO] [--run ALGORITHM [--from A] [--to B] [--step K]] [--crop] [--values] [--font FILE]";

// Farthest a view may move the graph, in canvas pixels: far beyond any canvas, and small enough that
// every position stays an ordinary number.
constexpr double VIEW_MAX_OFFSET = 1000000.0;

struct RenderRequest {
    std::string file;
    std::string out;
    std::string font;
    int64_t width = 622;
    int64_t height = 484;
    int64_t scale = 1;
    View view;
    bool tree = false;
    bool closure = false;
    bool path = false;
    int64_t from = 0;
    int64_t to = 0;
    std::string run;  // an algorithm of the player, whose step's marks are drawn
    int64_t run_from = 0;
    int64_t run_to = 0;
    int64_t step = 0;  // from 1; 0: the last
    bool crop = false;    // the picture cropped to the drawing with a margin
    bool values = false;  // the vertices' values drawn under them
    // The picture's size before scaling: the canvas's, or the cropped drawing's.
    int64_t picture_width = 0;
    int64_t picture_height = 0;
};

// The glyph image: the editor's own Data/Font.bmp when run from its working directory, else ours.
std::string default_font() {
    std::error_code ignored;
    if (std::filesystem::is_regular_file("Data/Font.bmp", ignored)) return "Data/Font.bmp";
    return std::string(ORVANE_RUNTIME_DIR) + "/Data/Font.bmp";
}

// A whole decimal number, finite.
bool parse_real(std::string_view text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return first != last && error == std::errc() && end == last && std::isfinite(value);
}

// --view SCALE,OFFSET_X,OFFSET_Y: the canvas's view, canvas = graph * SCALE + OFFSET.
bool parse_view_option(const Operands& operands, size_t& i, View& view) {
    std::string text;
    if (!parse_text_option(operands, i, text)) return false;
    double values[3] = {};
    size_t start = 0;
    size_t count = 0;
    for (; count < 3 && start <= text.size(); ++count) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (!parse_real(std::string_view(text).substr(start, comma - start), values[count])) break;
        start = comma + 1;
    }
    const bool in_range = values[0] >= VIEW_MIN_SCALE && values[0] <= VIEW_MAX_SCALE &&
                          std::abs(values[1]) <= VIEW_MAX_OFFSET && std::abs(values[2]) <= VIEW_MAX_OFFSET;
    if (count != 3 || start != text.size() + 1 || !in_range) {
        report_error("--view needs SCALE,OFFSET_X,OFFSET_Y (scale 0.1 to 10, offsets within 1000000 pixels), not \"" +
                     text + "\"");
        return false;
    }
    view = View{values[0], values[1], values[2]};
    return true;
}

bool parse_request(const Operands& operands, RenderRequest& request) {
    Operands positional;
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string& word = operands[i];
        if (word == "--width") {
            if (!parse_side_option(operands, i, OFFSCREEN_MAX_SIDE, request.width)) return false;
        } else if (word == "--height") {
            if (!parse_side_option(operands, i, OFFSCREEN_MAX_SIDE, request.height)) return false;
        } else if (word == "--scale") {
            if (!parse_side_option(operands, i, 2, request.scale)) return false;
        } else if (word == "--view") {
            if (!parse_view_option(operands, i, request.view)) return false;
        } else if (word == "--tree") {
            request.tree = true;
        } else if (word == "--closure") {
            request.closure = true;
        } else if (word == "--crop") {
            request.crop = true;
        } else if (word == "--values") {
            request.values = true;
        } else if (word == "--path") {
            if (i + 2 >= operands.size()) {
                report_error("--path needs FROM and TO (see --help)");
                return false;
            }
            request.path = true;
            if (!parse_integer_operand(operands[++i], request.from)) return false;
            if (!parse_integer_operand(operands[++i], request.to)) return false;
        } else if (word == "--run") {
            if (!parse_text_option(operands, i, request.run)) return false;
        } else if (word == "--from" || word == "--to" || word == "--step") {
            std::string text;
            int64_t& value = word == "--from" ? request.run_from : word == "--to" ? request.run_to : request.step;
            if (!parse_text_option(operands, i, text) || !parse_integer_operand(text, value)) return false;
        } else if (word == "--font") {
            if (!parse_text_option(operands, i, request.font)) return false;
        } else if (!add_positional(word, positional)) {
            return false;
        }
    }
    if (!check_operands(positional, 2, USAGE)) return false;
    if (request.run.empty() && (request.run_from != 0 || request.run_to != 0 || request.step != 0)) {
        report_error("--from, --to and --step belong to --run (see --help)");
        return false;
    }
    if (request.width * request.scale > OFFSCREEN_MAX_SIDE || request.height * request.scale > OFFSCREEN_MAX_SIDE) {
        report_error("a picture of " + decimal_text(request.width * request.scale) + "x" +
                     decimal_text(request.height * request.scale) + " pixels: more than " +
                     decimal_text(OFFSCREEN_MAX_SIDE) + " a side");
        return false;
    }
    request.file = positional[0];
    request.out = positional[1];
    if (!check_output_name(request.file, request.out, {".png", ".svg"})) return false;
    if (request.font.empty()) request.font = default_font();
    return true;
}

bool is_used_slot(const Graph& graph, int64_t slot) { return slot >= 1 && slot <= graph.Nb_Vertices; }

// A vertex option as the player reads its fields: a number beyond the slots names no vertex.
int32_t run_vertex(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, -1, MAX_VERTEX + 1)); }

// The run asked for with --run, on the graph as loaded; false once an error has been reported.
bool run_asked(const Graph& graph, const RenderRequest& request, AlgorithmRun& run) {
    if (request.run.empty()) return true;
    run = RUN_ALGORITHM(graph, request.run, RunParameters{run_vertex(request.run_from), run_vertex(request.run_to)});
    if (!run.Error.empty()) {
        report_error(run.Error);
        return false;
    }
    const auto steps = static_cast<int64_t>(run.Steps.size());
    if (request.step < 0 || request.step > steps) {
        report_error("the run has " + decimal_text(steps) + " steps, not a step " + decimal_text(request.step));
        return false;
    }
    return true;
}

// The editor's pass: the graph, then the overlays in the order the main loop draws them, then the
// marks of the run's step and its legend. Returns the small JSON summary of what was drawn.
std::string draw_pass(Graph& graph, const RenderRequest& request, const AlgorithmRun& run) {
    std::string summary;
    BEGIN_FRAME_GL(static_cast<int32_t>(request.width), static_cast<int32_t>(request.height));
    RENDER_GL(graph, 1, 0, ARC_STYLE_GRAPH);
    if (request.tree) {
        auto tree = make_graph();
        BUILD_COVERING_TREE(graph, *tree);
        RENDER_GL(*tree, 1, 0, ARC_STYLE_TREE);
        summary += ", \"tree_arcs\": " + decimal_text(tree->Nb_Arcs);
    }
    if (request.closure) {
        auto closure = make_graph();
        BUILD_CLOSURE(graph, *closure);
        RENDER_GL(*closure, 1, 0, ARC_STYLE_CLOSURE);
        summary += ", \"closure_arcs\": " + decimal_text(closure->Nb_Arcs);
    }
    if (request.path) {
        // As the Floyd display is switched on: weights count.
        graph.Weighted = 1;
        auto distances = std::make_unique<FloydDistances>();
        CALC_FLOYD(graph, *distances);
        const FloydPath path = is_used_slot(graph, request.from) && is_used_slot(graph, request.to)
                                   ? FLOYD_PATH(graph, *distances, static_cast<int32_t>(request.from), static_cast<int32_t>(request.to))
                                   : FloydPath{};
        // Drawn only where there is a shortest path, as on the canvas.
        if (path.Kind == PathKind::FOUND)
            SHORTESTPATH_FLOYD_GL(graph, graph.Vertices[request.from], graph.Vertices[request.to], 0);
        summary += std::string(", \"path_found\": ") + (path.Kind == PathKind::FOUND ? "true" : "false");
    }
    if (!run.Steps.empty()) {
        const size_t step = request.step == 0 ? run.Steps.size() : static_cast<size_t>(request.step);
        RENDER_RUN_MARKS_GL(graph, run.Steps[step - 1].State);
        RENDER_LEGEND_GL(graph, legend_entries(run), static_cast<int32_t>(request.width), static_cast<int32_t>(request.height));
        summary += ", \"run_step\": " + decimal_text(static_cast<int64_t>(step)) +
                   ", \"run_steps\": " + decimal_text(static_cast<int64_t>(run.Steps.size()));
    }
    return summary;
}

// The pass as shapes, as the editor captures it for a picture; the summary of what was drawn in
// summary.
ShapeList capture_pass(Graph& graph, const RenderRequest& request, const AlgorithmRun& run, std::string& summary) {
    begin_capture();
    summary = draw_pass(graph, request, run);
    ShapeList shapes;
    end_capture(shapes);
    return shapes;
}

// The shapes drawn as a PNG picture in an offscreen context the size of the canvas, tile by tile
// as the editor draws its pictures in its own canvas. False once an error has been reported.
bool render_png(const ShapeList& shapes, const RenderRequest& request) {
    Image glyphs;
    std::string error;
    if (!read_bmp(request.font, glyphs, &error)) {
        report_error("glyph image " + request.font + ": " + error);
        return false;
    }
    const auto width = static_cast<int32_t>(request.width);
    const auto height = static_cast<int32_t>(request.height);
    Offscreen offscreen;
    if (!open_offscreen(offscreen, width, height)) {
        report_error("cannot open an offscreen OpenGL context");
        return false;
    }
    Font_Texture = CREATETEXTURE(glyphs, 0);
    BUILDFONT();
    Image picture;
    const bool drawn = DRAW_PICTURE_GL(shapes, static_cast<int32_t>(request.picture_width),
                                       static_cast<int32_t>(request.picture_height), static_cast<int32_t>(request.scale),
                                       width, height, picture);
    release_font();
    close_offscreen(offscreen);
    if (!drawn) {
        report_error("OpenGL cannot draw a picture of " + decimal_text(request.picture_width * request.scale) + "x" +
                     decimal_text(request.picture_height * request.scale));
        return false;
    }
    if (!write_png(request.out, picture, &error)) {
        report_error("cannot write " + request.out + ": " + error);
        return false;
    }
    return true;
}

// The shapes written as an SVG document: no OpenGL and no glyph image.
bool render_svg(const ShapeList& shapes, const RenderRequest& request) {
    std::string error;
    const std::string document = SVG_DOCUMENT(shapes, static_cast<int32_t>(request.picture_width),
                                              static_cast<int32_t>(request.picture_height), static_cast<int32_t>(request.scale));
    if (!write_file_safely(request.out, document, &error)) {
        report_error("cannot write " + request.out + ": " + error);
        return false;
    }
    return true;
}

}  // namespace

char** Tool_Arguments = nullptr;

int run_render(const Operands& operands) {
    RenderRequest request;
    if (!parse_request(operands, request)) return EXIT_ERROR;

    // Random positions (a graph without coordinates) fall within the canvas, as in the editor.
    Canvas_Width = static_cast<int32_t>(request.width);
    Canvas_Height = static_cast<int32_t>(request.height);
    auto graph = make_graph();
    if (!load_graph_or_report(request.file, *graph)) return EXIT_ERROR;

    AlgorithmRun run;
    if (!run_asked(*graph, request, run)) return EXIT_ERROR;
    Canvas_View = request.view;
    Show_Vertices_Value = request.values ? 1.0f : 0.0f;
    std::string summary;
    ShapeList shapes = capture_pass(*graph, request, run, summary);
    int32_t width = static_cast<int32_t>(request.width), height = static_cast<int32_t>(request.height);
    if (request.crop) CROP_SHAPES(shapes, PICTURE_MARGIN, width, height);
    request.picture_width = width;
    request.picture_height = height;
    const bool svg = has_extension(request.out, ".svg");
    if (!(svg ? render_svg(shapes, request) : render_png(shapes, request))) return EXIT_ERROR;
    print_json(std::string("{\"") + (svg ? "svg" : "png") + "\": " + json_text(request.out) +
               ", \"width\": " + decimal_text(request.picture_width * request.scale) +
               ", \"height\": " + decimal_text(request.picture_height * request.scale) +
               ", \"vertices\": " + decimal_text(graph->Nb_Vertices) + ", \"arcs\": " +
               decimal_text(graph->Nb_Arcs) + summary + "}");
    return EXIT_DONE;
}
