// Fuzzes the graph file reader and writer. An input is a TGF text, optionally followed by the
// marker "%%COORD%%" and the text of its coordinates file. Both go to a scratch folder and are
// loaded in both coordinates modes; every loaded graph must be well formed, and saving it and
// loading the saved files must give it back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "core/random.h"
#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"

namespace {

constexpr std::string_view MARKER = "%%COORD%%";

// A folder in memory when there is one: the writer syncs every file it saves.
std::string make_scratch_folder() {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
    std::string pattern = (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "orvane-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Never destroyed, so that the exit handler that removes it can still read its name.
const std::string& scratch() {
    static const std::string* folder = [] {
        auto* made = new std::string(make_scratch_folder());
        std::atexit([] { std::error_code ignored; std::filesystem::remove_all(scratch(), ignored); });
        return made;
    }();
    return *folder;
}

void write_bytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void check_well_formed(const Graph& graph) {
    check(graph.Nb_Vertices >= 0 && graph.Nb_Vertices <= MAX_VERTEX);
    check(graph.Nb_Arcs >= 0 && graph.Nb_Arcs <= MAX_ARC);
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) {
        check(graph.Vertices[i].ID == i);
        check(graph.Vertices[i].Value.size() <= 10);
    }
    for (int32_t a = 1; a <= graph.Nb_Arcs; ++a) {
        check(graph.Arcs[a].From >= 1 && graph.Arcs[a].From <= graph.Nb_Vertices);
        check(graph.Arcs[a].To >= 1 && graph.Arcs[a].To <= graph.Nb_Vertices);
    }
}

// What a saved and reloaded graph must equal: everything but a weight of 0, which comes back as 1.
void check_same(const Graph& saved, const Graph& back) {
    check(back.Nb_Vertices == saved.Nb_Vertices && back.Nb_Arcs == saved.Nb_Arcs);
    check(back.Oriented == saved.Oriented && back.Weighted == saved.Weighted);
    for (int32_t i = 1; i <= saved.Nb_Vertices; ++i) {
        const Vertex& a = saved.Vertices[i];
        const Vertex& b = back.Vertices[i];
        check(a.X == b.X && a.Y == b.Y && a.ID == b.ID && a.Value == b.Value);
    }
    for (int32_t i = 1; i <= saved.Nb_Arcs; ++i) {
        const Arc& a = saved.Arcs[i];
        const Arc& b = back.Arcs[i];
        check(a.From == b.From && a.To == b.To && (a.Weight == 0 ? 1 : a.Weight) == b.Weight);
    }
}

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
        check_same(*graph, *back);
    }

    // The text view's update over what was just loaded.
    const int32_t update = LOADTGFFILE(*graph, tgf_name, 0);
    check(update == TGF_INVALID || update == TGF_LOADED);
    if (code != TGF_INVALID) check(update == TGF_LOADED);  // the same text, without its coordinates
    check_well_formed(*graph);
    return 0;
}
