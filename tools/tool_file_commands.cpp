// load, update and save: the graph file procedures as the editor calls them.
#include <string>

#include "core/number.h"
#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"
#include "tool_commands.h"

namespace {

// {"code": C, "graph": G}; a refused file still shows the graph, which it left unchanged.
int print_load_result(int32_t code, const Graph& graph) {
    print_json("{\"code\": " + decimal_text(code) + ", \"graph\": " + graph_json(graph) + "}");
    return code == TGF_INVALID ? EXIT_REFUSED : EXIT_DONE;
}

}  // namespace

int run_load(const Operands& operands) {
    if (!check_operands(operands, 1, "load FILE")) return EXIT_ERROR;
    auto graph = make_graph();
    const int32_t code = LOADTGFFILE(*graph, operands[0], 1);
    if (code == TGF_CANNOT_OPEN) return report_cannot_open(operands[0]);
    return print_load_result(code, *graph);
}

// The text view's update: the text replaces the graph, which keeps its positions and flags.
int run_update(const Operands& operands) {
    if (!check_operands(operands, 2, "update TEXTFILE BASEFILE")) return EXIT_ERROR;
    auto graph = make_graph();
    if (!load_graph_or_report(operands[1], *graph)) return EXIT_ERROR;
    const int32_t code = LOADTGFFILE(*graph, operands[0], 0);
    if (code == TGF_CANNOT_OPEN) return report_cannot_open(operands[0]);
    return print_load_result(code, *graph);
}

int run_save(const Operands& operands) {
    if (!check_operands(operands, 2, "save IN OUT.tgf")) return EXIT_ERROR;
    if (!check_output_name(operands[0], operands[1], {".tgf"})) return EXIT_ERROR;
    auto graph = make_graph();
    const int32_t code = LOADTGFFILE(*graph, operands[0], 1);
    if (code == TGF_CANNOT_OPEN) return report_cannot_open(operands[0]);
    // A refused file is not saved: an empty graph would replace whatever OUT held.
    if (code != TGF_INVALID) {
        std::string error;
        std::string failed_file;
        if (!SAVETGFFILE(*graph, operands[1], &error, &failed_file))
            return report_error("cannot save " + failed_file + ": " + error);
    }
    print_json("{\"code\": " + decimal_text(code) + "}");
    return code == TGF_INVALID ? EXIT_REFUSED : EXIT_DONE;
}
