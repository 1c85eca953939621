/*
 * Picks a graph file's format from its name's extension and hands loading or saving to the TGF,
 * DOT or GraphML code. Only the TGF path is adapted here: its codes are passed through and its
 * failures are turned into import reports.
 */
#include "formats/graph_file.h"

#include <unistd.h>

#include "core/file_name.h"
#include "formats/dot_file.h"
#include "formats/graphml_file.h"
#include "formats/import_graph.h"
#include "graphlib/tgf_file.h"
#include "platform/regular_file.h"

// The TGF reader's return codes are handed back as import codes unchanged, so the two sets must
// hold equal values.
static_assert(IMPORT_REFUSED == TGF_INVALID && IMPORT_LOADED == TGF_LOADED && IMPORT_CANNOT_OPEN == TGF_CANNOT_OPEN &&
              IMPORT_RANDOM_POSITIONS == TGF_NO_COORDINATES);

namespace {

constexpr const char* KNOWN_EXTENSIONS = ".tgf, .dot, .gv or .graphml";

int32_t load_tgf(Graph& graph, const std::string& path, ImportReport& report) {
    const int32_t code = LOADTGFFILE(graph, path, 1);
    if (code == TGF_CANNOT_OPEN) {
        // The reader does not say why; opening the file again does, with the words the other
        // formats use.
        std::string reason = "cannot be read";
        // Opened only for its reason: the descriptor is closed at once, and reason keeps its
        // default when the open succeeds.
        const int fd = open_regular_file(path, &reason);
        if (fd >= 0) ::close(fd);
        return refuse_import(report, reason, IMPORT_CANNOT_OPEN);
    }
    if (code == TGF_INVALID) return refuse_import(report, "Not a valid TGF File");
    // A loaded TGF file sets these report fields here, so nothing from an earlier import is left
    // behind; no refused arcs are counted for this format.
    report.Code = code;
    report.Message.clear();
    report.Refused_Arcs = 0;
    report.Random_Positions = code == TGF_NO_COORDINATES;
    return code;
}

}  // namespace

GraphFormat graph_format_of(const std::string& path) {
    // Tried in this order, so a name matching none gives unknown, which both load and save refuse.
    if (has_extension(path, ".tgf")) return GraphFormat::tgf;
    if (has_extension(path, ".dot") || has_extension(path, ".gv")) return GraphFormat::dot;
    if (has_extension(path, ".graphml")) return GraphFormat::graphml;
    return GraphFormat::unknown;
}

int32_t LOADGRAPHFILE(Graph& graph, const std::string& path, ImportReport& report) {
    switch (graph_format_of(path)) {
        case GraphFormat::tgf: return load_tgf(graph, path, report);
        case GraphFormat::dot: return LOADDOTFILE(graph, path, report);
        case GraphFormat::graphml: return LOADGRAPHMLFILE(graph, path, report);
        case GraphFormat::unknown: break;
    }
    return refuse_import(report, "unknown file type: the name must end in " + std::string(KNOWN_EXTENSIONS));
}

bool SAVEGRAPHFILE(const Graph& graph, const std::string& path, std::string* error) {
    switch (graph_format_of(path)) {
        case GraphFormat::tgf: return SAVETGFFILE(graph, path, error);
        case GraphFormat::dot: return SAVEDOTFILE(graph, path, error);
        case GraphFormat::graphml: return SAVEGRAPHMLFILE(graph, path, error);
        case GraphFormat::unknown: break;
    }
    if (error) *error = "unknown file type: the name must end in " + std::string(KNOWN_EXTENSIONS);
    return false;
}
