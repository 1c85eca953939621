// The body of the exchange-format fuzz targets: an input is a whole file of the format. Whatever
// it holds, the reader loads a well-formed graph or refuses with a message and leaves the graph
// alone; a loaded graph, saved in the same format and read back, comes back unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/random.h"
#include "formats/graph_file.h"
#include "fuzz_support.h"
#include "graphlib/graph.h"

namespace fuzz_support {

inline int fuzz_exchange_reader(const uint8_t* data, size_t size, const std::string& extension) {
    static const std::unique_ptr<Graph> empty = make_graph();
    static const std::unique_ptr<Graph> graph = make_graph();
    static const std::unique_ptr<Graph> back = make_graph();
    const std::string name = scratch() + "/g" + extension;
    const std::string saved = scratch() + "/saved" + extension;
    write_bytes(name, std::string_view(reinterpret_cast<const char*>(data), size));

    seed_random(size);
    *graph = *empty;
    ImportReport report;
    const int32_t code = LOADGRAPHFILE(*graph, name, report);
    check(code == report.Code);
    check(code == IMPORT_REFUSED || code == IMPORT_LOADED || code == IMPORT_RANDOM_POSITIONS);
    check_well_formed(*graph);
    if (code == IMPORT_REFUSED) {
        check(!report.Message.empty());
        check(graph->Nb_Vertices == 0 && graph->Nb_Arcs == 0);
        return 0;
    }
    check(report.Message.empty() && report.Random_Positions == (code == IMPORT_RANDOM_POSITIONS));

    check(SAVEGRAPHFILE(*graph, saved));
    *back = *empty;
    ImportReport again;
    check(LOADGRAPHFILE(*back, saved, again) == IMPORT_LOADED && again.Refused_Arcs == 0);
    check_same(*graph, *back);
    return 0;
}

}  // namespace fuzz_support
