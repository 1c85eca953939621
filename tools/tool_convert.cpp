// convert: a graph file of one format written in another, each chosen by its extension.
#include <string>

#include "core/number.h"
#include "formats/graph_file.h"
#include "graphlib/graph.h"
#include "tool_commands.h"

// The checks run in a fixed order: both extensions, then that OUT is not IN, then the import, then
// the save. Nothing is written unless IN was read and accepted, and every failure, a refused file
// included, exits with status 2.
int run_convert(const Operands& operands) {
    if (!check_operands(operands, 2, "convert IN OUT")) return EXIT_ERROR;
    const std::string& in = operands[0];
    const std::string& out = operands[1];
    // Both names are checked before anything is read or written.
    for (const std::string& name : {in, out})
        if (graph_format_of(name) == GraphFormat::unknown)
            return report_error(name + ": unknown file type (.tgf, .dot, .gv or .graphml)");
    // Runs after both extensions pass, so a name of unknown type is reported before any file
    // comparison.
    if (!check_not_input(in, out)) return EXIT_ERROR;
    auto graph = make_graph();
    ImportReport report;
    const int32_t code = LOADGRAPHFILE(*graph, in, report);
    // report.Message carries the reason for both failing import codes.
    if (code == IMPORT_CANNOT_OPEN) return report_error("cannot open " + in + ": " + report.Message);
    if (code == IMPORT_REFUSED) return report_error(in + ": " + report.Message);
    std::string error;
    if (!SAVEGRAPHFILE(*graph, out, &error)) return report_error("cannot save " + out + ": " + error);
    // Every change the import made, counted, and the sentence Import shows of them.
    const auto field = [](const char* name, int32_t count) { return ", \"" + std::string(name) + "\": " + decimal_text(count); };
    // The counters describe what the import changed or dropped, "vertices" and "arcs" are the
    // counts it kept, and "notes" is the sentence IMPORT_NOTES builds from the same report.
    print_json("{\"vertices\": " + decimal_text(graph->Nb_Vertices) + ", \"arcs\": " + decimal_text(graph->Nb_Arcs) +
               field("refused_arcs", report.Refused_Arcs) + field("repeated_arcs", report.Repeated_Arcs) +
               field("reverse_arcs", report.Reverse_Arcs) + field("arcs_without_vertex", report.Unknown_End_Arcs) +
               field("values_cut", report.Values_Cut) + field("weights_rounded", report.Weights_Rounded) +
               field("labels_ignored", report.Labels_Ignored) + field("hyperedges_dropped", report.Hyperedges_Dropped) +
               field("nested_nodes_dropped", report.Nested_Nodes_Dropped) +
               field("nested_edges_dropped", report.Nested_Edges_Dropped) +
               ", \"positions_fitted\": " + (report.Positions_Mapped ? "true" : "false") +
               ", \"random_positions\": " + (report.Random_Positions ? "true" : "false") +
               ", \"notes\": " + json_text(IMPORT_NOTES(report)) + "}");
    return EXIT_DONE;
}
