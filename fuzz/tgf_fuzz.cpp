// Fuzzes the graph file reader and writer. An input is a TGF text, optionally followed by the
// marker "%%COORD%%" and the text of its coordinates file. Both go to a scratch folder and are
// loaded in both coordinates modes; every loaded graph must be well formed, and saving it and
// loading the saved files must give it back.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/random.h"
#include "fuzz_support.h"
#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"

using namespace fuzz_support;

namespace {

constexpr std::string_view MARKER = "%%COORD%%";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<Graph> empty = make_graph();
    static const std::unique_ptr<Graph> graph = make_graph();
    static const std::unique_ptr<Graph> back = make_graph();
    const std::string tgf_name = scratch() + "/g.tgf";
    const std::string saved_name = scratch() + "/saved.tgf";

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t marker = input.find(MARKER);
    write_bytes(tgf_name, input.substr(0, marker));
    if (marker == std::string_view::npos)
        std::filesystem::remove(tgf_name + ".Coord");
    else
        write_bytes(tgf_name + ".Coord", input.substr(marker + MARKER.size()));

    seed_random(size);
    *graph = *empty;
    const int32_t code = LOADTGFFILE(*graph, tgf_name, 1);
    check(code == TGF_INVALID || code == TGF_LOADED || code == TGF_NO_COORDINATES);
    check_well_formed(*graph);
    if (code == TGF_INVALID) check(graph->Nb_Vertices == 0 && graph->Nb_Arcs == 0);

    if (code != TGF_INVALID) {
        check(SAVETGFFILE(*graph, saved_name));
        *back = *empty;
        check(LOADTGFFILE(*back, saved_name, 1) == TGF_LOADED);
        // A CR inside a value is written as a blank (the text view would end a line there).
        for (int32_t i = 1; i <= used_vertices(*graph); ++i)
            std::replace(graph->Vertices[i].Value.begin(), graph->Vertices[i].Value.end(), '\r', ' ');
        check_same(*graph, *back);
    }

    // The text view's update over what was just loaded.
    const int32_t update = LOADTGFFILE(*graph, tgf_name, 0);
    check(update == TGF_INVALID || update == TGF_LOADED);
    if (code != TGF_INVALID) check(update == TGF_LOADED);  // the same text, without its coordinates
    check_well_formed(*graph);
    return 0;
}
