// orvane-tool render: draws a graph file as the editor's canvas shows it, with the same drawing code
// as the editor: into a PNG through an offscreen OpenGL context, or into an SVG picture from the
// shapes that drawing makes.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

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
#include "render/createtex.h"
#include "render/font.h"
#include "render/frame.h"
#include "render/offscreen.h"
#include "render/path_overlay.h"
#include "render/render_graph.h"
#include "render/svg_document.h"
#include "tool_commands.h"

namespace {

constexpr const char* USAGE =
    "render FILE OUT.png|OUT.svg [--width W --height H] [--tree] [--closure] [--path FROM TO] [--font FILE]";

struct RenderRequest {
    std::string file;
    std::string out;
    std::string font;
    int64_t width = 622;
    int64_t height = 484;
    bool tree = false;
    bool closure = false;
    bool path = false;
    int64_t from = 0;
    int64_t to = 0;
};

// The glyph image: the editor's own Data/Font.bmp when run from its working directory, else ours.
std::string default_font() {
    std::error_code ignored;
    if (std::filesystem::is_regular_file("Data/Font.bmp", ignored)) return "Data/Font.bmp";
    return std::string(ORVANE_RUNTIME_DIR) + "/Data/Font.bmp";
}

bool parse_request(const Operands& operands, RenderRequest& request) {
    Operands positional;
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string& word = operands[i];
        if (word == "--width") {
            if (!parse_side_option(operands, i, OFFSCREEN_MAX_SIDE, request.width)) return false;
        } else if (word == "--height") {
            if (!parse_side_option(operands, i, OFFSCREEN_MAX_SIDE, request.height)) return false;
        } else if (word == "--tree") {
            request.tree = true;
        } else if (word == "--closure") {
            request.closure = true;
        } else if (word == "--path") {
            if (i + 2 >= operands.size()) {
                report_error("--path needs FROM and TO (see --help)");
                return false;
            }
            request.path = true;
            if (!parse_integer_operand(operands[++i], request.from)) return false;
            if (!parse_integer_operand(operands[++i], request.to)) return false;
        } else if (word == "--font") {
            if (!parse_text_option(operands, i, request.font)) return false;
        } else if (!add_positional(word, positional)) {
            return false;
        }
    }
    if (!check_operands(positional, 2, USAGE)) return false;
    request.file = positional[0];
    request.out = positional[1];
    if (request.font.empty()) request.font = default_font();
    return true;
}

bool is_used_slot(const Graph& graph, int64_t slot) { return slot >= 1 && slot <= graph.Nb_Vertices; }

// The editor's pass: the graph, then the overlays in the order the main loop draws them.
// Returns the small JSON summary of what was drawn.
std::string draw_pass(Graph& graph, const RenderRequest& request) {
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
        CALC_FLOYD(graph);
        int32_t drawn = 0;
        if (is_used_slot(graph, request.from) && is_used_slot(graph, request.to)) {
            drawn = SHORTESTPATH_FLOYD_GL(graph, graph.Vertices[request.from], graph.Vertices[request.to], 0);
        }
        summary += std::string(", \"path_found\": ") + (drawn != 0 ? "true" : "false");
    }
    return summary;
}

bool is_svg_name(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

// The pass drawn offscreen and read back as a PNG picture, its summary in summary. False once an
// error has been reported.
bool render_png(Graph& graph, const RenderRequest& request, std::string& summary) {
    Image glyphs;
    std::string error;
    if (!read_bmp(request.font, glyphs, &error)) {
        report_error("glyph image " + request.font + ": " + error);
        return false;
    }
    Offscreen offscreen;
    if (!open_offscreen(offscreen, static_cast<int32_t>(request.width), static_cast<int32_t>(request.height))) {
        report_error("cannot open an offscreen OpenGL context");
        return false;
    }
    Font_Texture = CREATETEXTURE(glyphs, 0);
    BUILDFONT();
    summary = draw_pass(graph, request);
    const Image picture = read_offscreen(offscreen);
    release_font();
    close_offscreen(offscreen);
    if (!write_png(request.out, picture, &error)) {
        report_error("cannot write " + request.out + ": " + error);
        return false;
    }
    return true;
}

// The pass captured as shapes and written as an SVG document: no OpenGL and no glyph image.
bool render_svg(Graph& graph, const RenderRequest& request, std::string& summary) {
    begin_capture();
    summary = draw_pass(graph, request);
    ShapeList shapes;
    end_capture(shapes);
    std::string error;
    const std::string document =
        SVG_DOCUMENT(shapes, static_cast<int32_t>(request.width), static_cast<int32_t>(request.height));
    if (!write_file_safely(request.out, document, &error)) {
        report_error("cannot write " + request.out + ": " + error);
        return false;
    }
    return true;
}

}  // namespace

int run_render(const Operands& operands) {
    RenderRequest request;
    if (!parse_request(operands, request)) return EXIT_ERROR;

    // Random positions (a graph without coordinates) fall within the picture, as in the editor.
    Canvas_Width = static_cast<int32_t>(request.width);
    Canvas_Height = static_cast<int32_t>(request.height);
    auto graph = make_graph();
    if (!load_graph_or_report(request.file, *graph)) return EXIT_ERROR;

    const bool svg = is_svg_name(request.out);
    std::string summary;
    if (!(svg ? render_svg(*graph, request, summary) : render_png(*graph, request, summary))) return EXIT_ERROR;
    print_json(std::string("{\"") + (svg ? "svg" : "png") + "\": " + json_text(request.out) +
               ", \"width\": " + decimal_text(request.width) + ", \"height\": " + decimal_text(request.height) +
               ", \"vertices\": " + decimal_text(graph->Nb_Vertices) + ", \"arcs\": " +
               decimal_text(graph->Nb_Arcs) + summary + "}");
    return EXIT_DONE;
}
