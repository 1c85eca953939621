// What the fuzz targets share: a scratch folder in memory, writing an input to a file, and the
// checks every loaded graph must pass.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "graphlib/graph.h"

namespace fuzz_support {

// A folder in memory when there is one: the writer syncs every file it saves.
inline std::string make_scratch_folder() {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
    std::string pattern = (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "orvane-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Never destroyed, so that the exit handler that removes it can still read its name.
inline const std::string& scratch() {
    static const std::string* folder = [] {
        auto* made = new std::string(make_scratch_folder());
        std::atexit([] { std::error_code ignored; std::filesystem::remove_all(scratch(), ignored); });
        return made;
    }();
    return *folder;
}

inline void write_bytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void check(bool condition) {
    if (!condition) __builtin_trap();
}

inline void check_well_formed(const Graph& graph) {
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

// What a saved and reloaded graph must equal, every weight included (0 too, in every format).
inline void check_same(const Graph& saved, const Graph& back) {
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
        check(a.From == b.From && a.To == b.To && a.Weight == b.Weight);
    }
}

}  // namespace fuzz_support
