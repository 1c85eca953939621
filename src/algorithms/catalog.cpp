/*
 * Keeps one fixed table that pairs each algorithm's description with the function that runs it,
 * built on first use and listed in a fixed order. ALGORITHMS copies the descriptions out in that
 * order, while find_algorithm and RUN_ALGORITHM look a name up in the table. RUN_ALGORITHM checks
 * a request in this order: the name, the start vertex, the end vertex, then the second graph. The
 * first failure ends the run with only Algorithm and Error set. A long search given no control of
 * its own runs under a local control with a deadline.
 */
#include "algorithms/catalog.h"

#include "algorithms/algorithms.h"
#include "algorithms/search_control.h"
#include "core/number.h"
#include "platform/system.h"

namespace {

using RunFn = void (*)(const Graph&, const RunParameters&, AlgorithmRun&);

// One table row: the description the player sees and the function that fills the run.
struct Entry {
    AlgorithmInfo Info;
    RunFn Function;
};

// Built once, on the first call; the order here is the order ALGORITHMS lists.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> ENTRIES = {
        {{"bfs", "Breadth-first search", VertexUse::REQUIRED, VertexUse::NONE}, RUN_BFS},
        {{"dfs", "Depth-first search", VertexUse::REQUIRED, VertexUse::NONE}, RUN_DFS},
        {{"dijkstra", "Dijkstra", VertexUse::REQUIRED, VertexUse::OPTIONAL}, RUN_DIJKSTRA},
        {{"bellman-ford", "Bellman-Ford", VertexUse::REQUIRED, VertexUse::OPTIONAL}, RUN_BELLMAN_FORD},
        {{"prim", "Prim", VertexUse::REQUIRED, VertexUse::NONE}, RUN_PRIM},
        {{"kruskal", "Kruskal", VertexUse::NONE, VertexUse::NONE}, RUN_KRUSKAL},
        {{"components", "Connected components", VertexUse::NONE, VertexUse::NONE}, RUN_COMPONENTS},
        {{"strong-components", "Strongly connected components", VertexUse::NONE, VertexUse::NONE}, RUN_STRONG_COMPONENTS},
        {{"topological", "Topological order", VertexUse::NONE, VertexUse::NONE}, RUN_TOPOLOGICAL},
        {{"bipartite", "Bipartite test", VertexUse::NONE, VertexUse::NONE}, RUN_BIPARTITE},
        {{"euler-trail", "Euler trail", VertexUse::NONE, VertexUse::NONE}, RUN_EULER_TRAIL},
        {{"cut-vertices", "Cut vertices and bridges", VertexUse::NONE, VertexUse::NONE}, RUN_CUT_VERTICES},
        {{"eccentricity", "Eccentricity, radius and centre", VertexUse::NONE, VertexUse::NONE}, RUN_ECCENTRICITY},
        {{"max-flow", "Maximum flow and minimum cut", VertexUse::REQUIRED, VertexUse::REQUIRED}, RUN_MAX_FLOW},
        {{"matching", "Maximum matching", VertexUse::NONE, VertexUse::NONE}, RUN_MATCHING},
        {{"coloring", "Vertex colouring", VertexUse::NONE, VertexUse::NONE, true}, RUN_COLORING},
        {{"hamiltonian", "Hamiltonian cycle or path", VertexUse::NONE, VertexUse::NONE, true}, RUN_HAMILTONIAN},
        {{"tsp", "Shortest tour", VertexUse::NONE, VertexUse::NONE, true}, RUN_TSP},
        {{"clique", "Maximum clique", VertexUse::NONE, VertexUse::NONE, true}, RUN_CLIQUE},
        {{"independent-set", "Maximum independent set", VertexUse::NONE, VertexUse::NONE, true}, RUN_INDEPENDENT_SET},
        {{"isomorphism", "Isomorphism", VertexUse::NONE, VertexUse::NONE, false, true}, RUN_ISOMORPHISM},
        {{"planarity", "Planarity", VertexUse::NONE, VertexUse::NONE}, RUN_PLANARITY},
    };
    return ENTRIES;
}

// Linear scan by exact name; the first match wins, and nullptr when nothing matches.
const Entry* find_entry(std::string_view name) {
    for (const Entry& entry : entries())
        if (name == entry.Info.Name) return &entry;
    return nullptr;
}

// Empty when the vertex is as the algorithm needs it, else why not. role: "start" or "end".
std::string check_vertex(const Graph& graph, const AlgorithmInfo& info, VertexUse use, int32_t slot, const std::string& role) {
    // A slot of 0 means no vertex was given. It is refused only when the use is REQUIRED, so
    // OPTIONAL and NONE accept it. A nonzero slot is refused under NONE, and otherwise must be a
    // used vertex of the graph.
    const std::string title = info.Title;
    // The article follows the role: "end" gives "an end vertex", "start" gives "a start vertex".
    if (slot == 0) return use == VertexUse::REQUIRED ? title + " needs " + (role == "end" ? "an " : "a ") + role + " vertex" : "";
    if (use == VertexUse::NONE) return title + " takes no " + role + " vertex";
    if (!is_used_vertex(graph, slot)) return "The graph has no vertex " + decimal_text(slot);
    return "";
}

}  // namespace

// The copy is made once, so the returned reference stays valid and unchanged.
const std::vector<AlgorithmInfo>& ALGORITHMS() {
    static const std::vector<AlgorithmInfo> INFOS = [] {
        std::vector<AlgorithmInfo> infos;
        for (const Entry& entry : entries()) infos.push_back(entry.Info);
        return infos;
    }();
    return INFOS;
}

// Points into the static table, so the pointer outlives any run.
const AlgorithmInfo* find_algorithm(std::string_view name) {
    const Entry* entry = find_entry(name);
    return entry ? &entry->Info : nullptr;
}

AlgorithmRun RUN_ALGORITHM(const Graph& graph, std::string_view name, const RunParameters& parameters) {
    AlgorithmRun run;
    run.Algorithm = std::string(name);
    const Entry* entry = find_entry(name);
    if (!entry) {
        run.Error = "No algorithm is called " + std::string(name);
        return run;
    }
    // The end vertex is checked only when the start passed, so Error names the first problem.
    run.Error = check_vertex(graph, entry->Info, entry->Info.From, parameters.From, "start");
    if (run.Error.empty()) run.Error = check_vertex(graph, entry->Info, entry->Info.To, parameters.To, "end");
    if (!run.Error.empty()) return run;
    if (entry->Info.Second_Graph && parameters.Second == nullptr) {
        run.Error = std::string(entry->Info.Title) + " needs a second graph";
        return run;
    }
    // The control is local and lives only for this call. With the clock at 100 and a limit of 5,
    // the deadline is 105.
    if (entry->Info.Long_Search && parameters.Control == nullptr) {
        SearchControl control;
        control.Deadline = clock_seconds() + parameters.Time_Limit;
        RunParameters bounded = parameters;
        bounded.Control = &control;
        entry->Function(graph, bounded, run);
        return run;
    }
    // Otherwise the parameters go through as given, including any control the caller supplied.
    entry->Function(graph, parameters, run);
    return run;
}
