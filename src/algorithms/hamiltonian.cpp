// Hamiltonian cycle, else Hamiltonian path, else none: a cycle (or a path) through every vertex exactly
// once, along the arcs as they go (an unoriented arc either way; loops never help). The library has
// no such search, so it is written here: a depth-first search that extends a path from vertex 1 (every
// cycle passes through it), trying first the neighbour with the fewest ways on, and gives up a path as
// soon as no cycle can extend it any more (tour_search.h: the arcs each vertex must take, and the free
// vertices the path must still reach). When no cycle exists, the same search looks for a cycle through
// a helper vertex joined to every vertex: without the helper, that cycle is a Hamiltonian path. A
// glance first spares the search where one vertex, or two sides of unequal size, show that there is
// none. Steps: the start, a path through every vertex met while looking for a cycle, the proof or the
// time limit, and the result. With a time limit, the search for a cycle has half the time left, so a
// path it could not reach is still found with the rest (then not proven: a cycle may exist). By
// convention a single vertex is a Hamiltonian cycle by itself.
#include <algorithm>
#include <functional>

#include "algorithms/algorithms.h"
#include "algorithms/exact_search.h"
#include "algorithms/tour_search.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"
#include "platform/system.h"

namespace {

struct CycleSearch {
    const WalkGraph& Walk;
    SearchControl& Control;
    int32_t Helper;  // the helper vertex, left out of the paths shown; 0 when none
    std::function<void(const std::vector<int32_t>&)> Longer{};  // a path longer than all before
    size_t Longest = 0;
    OpenPath Open{};
    std::vector<int32_t> Cycle{};      // once found
    std::vector<int32_t> Full_Path{};  // a Hamiltonian path met on the way
    std::vector<CycleState> States{};
    bool Stopped = false;

    // A path can go no further: the longest yet is shown.
    void path_ends() {
        std::vector<int32_t> path = Open.Path;
        if (Helper != 0) path.erase(path.begin());
        if (path.size() > Longest) {
            Longest = path.size();
            const int32_t vertices = Walk.Size - (Helper != 0 ? 1 : 0);
            if (static_cast<int32_t>(path.size()) == vertices && Full_Path.empty()) Full_Path = path;
            Longer(path);
        }
    }

    // True once the path closes into a Hamiltonian cycle (then in Cycle). States[d] holds what is
    // known while the path has d + 1 vertices.
    bool extend() {
        if (search_should_stop(Control)) {
            Stopped = true;
            return false;
        }
        const int32_t end = Open.Path.back();
        if (Open.Free.empty()) {
            if (Walk.Out[static_cast<size_t>(end)].has(Open.Path.front())) {
                Cycle = Open.Path;
                return true;
            }
            path_ends();
            return false;
        }
        const size_t depth = Open.Path.size() - 1;
        const CycleState& state = States[depth];
        if (!free_vertices_reached(Walk, state, Open)) {
            path_ends();
            return false;
        }
        std::vector<std::pair<int32_t, int32_t>> choices;  // (ways on, vertex)
        const VertexSet next = next_vertices(Walk, state, Open);
        for (int32_t w = next.next(0); w != 0; w = next.next(w))
            choices.emplace_back((state.Out[static_cast<size_t>(w)] & Open.Free).count(), w);
        std::sort(choices.begin(), choices.end());
        bool went_on = false;
        for (const auto& [ways, w] : choices) {
            States[depth + 1] = state;
            if (!take_arc(Walk, States[depth + 1], end, w)) continue;
            went_on = true;
            Open.Path.push_back(w);
            Open.Free.remove(w);
            if (extend()) return true;
            Open.Free.add(w);
            Open.Path.pop_back();
            if (Stopped) return false;
        }
        if (!went_on) path_ends();
        return false;
    }

    // Searches from the path's first vertex; true once a cycle is found.
    bool run() {
        States.assign(static_cast<size_t>(Walk.Size) + 1, CycleState{});
        if (!start_cycles(Walk, States[0])) return false;
        return extend();
    }
};

std::string vertices_of(size_t count, int32_t n) {
    return decimal_text(static_cast<int64_t>(count)) + " of " + decimal_text(n) + " vertices";
}

struct Answer {
    const Graph& Source;
    Recorder& Record;
    const ArcSlots& Arcs;

    std::string link() const { return Source.Oriented == 1 ? "->" : "-"; }
    std::string cycle_text(std::vector<int32_t> cycle) const {
        cycle.push_back(cycle.front());
        return sequence_text(cycle, link());
    }
    std::string path_text(const std::vector<int32_t>& path) const { return sequence_text(path, link()); }

    // The path (closed when `closed`) drawn: its vertices numbered in order, its arcs.
    void show(const std::vector<int32_t>& path, bool closed, VertexState state) {
        clear();
        for (size_t i = 0; i < path.size(); ++i) {
            Record.vertex(path[i], state);
            Record.vertex_label(path[i], decimal_text(static_cast<int64_t>(i) + 1));
            if (i + 1 < path.size() || (closed && path.size() > 1))
                Record.arc(Arcs(path[i], path[(i + 1) % path.size()]), ArcState::ANSWER);
        }
    }
    void clear() {
        Record.Now.Vertex.assign(Record.Now.Vertex.size(), VertexState::UNSEEN);
        Record.Now.Vertex_Label.assign(Record.Now.Vertex_Label.size(), std::string());
        Record.Now.Arc.assign(Record.Now.Arc.size(), ArcState::NONE);
    }
};

// Why no path can exist, seen at a glance from the vertices it would need as its ends; empty when none is.
std::string no_path_at_a_glance(const WalkGraph& walk, Recorder& record) {
    std::vector<int32_t> single, no_in, no_out;
    for (int32_t v = 1; v <= walk.Size; ++v) {
        const size_t i = static_cast<size_t>(v);
        if (!walk.Directed && walk.Out[i].count() == 1) single.push_back(v);
        if (walk.Directed && walk.In[i].empty()) no_in.push_back(v);
        if (walk.Directed && walk.Out[i].empty()) no_out.push_back(v);
    }
    const auto mark = [&record](const std::vector<int32_t>& vertices) {
        for (const int32_t v : vertices) record.vertex(v, VertexState::CURRENT);
    };
    if (single.size() > 2) {
        mark(single);
        return decimal_text(static_cast<int64_t>(single.size())) + " vertices have a single neighbour (" + listed_cut(single) +
               "), and a path holds at most two of them, at its ends";
    }
    if (no_in.size() > 1) {
        mark(no_in);
        return listed_cut(no_in) + " have no arc in, and a path can start at only one of them";
    }
    if (no_out.size() > 1) {
        mark(no_out);
        return listed_cut(no_out) + " have no arc out, and a path can end at only one of them";
    }
    VertexSet side;
    if (!two_sides(walk, side)) return "";
    if (side.count() * 2 > walk.Size) side = first_vertices(walk.Size) - side;
    if (walk.Size - 2 * side.count() < 2) return "";
    mark(members(side));
    return "every arc joins two sides, of " + decimal_text(side.count()) + " and " + decimal_text(walk.Size - side.count()) +
           " vertices, and a path through every vertex would alternate between them";
}

void set_result(AlgorithmRun& run, const char* kind, const std::vector<int32_t>& order) {
    run.Result = {{"kind", json_text(kind)},
                  {"order", json_numbers(std::vector<int64_t>(order.begin(), order.end()))},
                  {"exact", run.Exact ? "true" : "false"}};
}

}  // namespace

void RUN_HAMILTONIAN(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const int32_t n = used_vertices(graph);
    Recorder record(graph, run.Steps);
    const ArcSlots arcs(graph);
    Answer answer{graph, record, arcs};
    if (n <= 1) {
        run.Sentence = n == 0 ? "The graph has no vertices: no Hamiltonian cycle or path"
                              : "A single vertex is a Hamiltonian cycle by itself, by convention: 1";
        if (n == 1) answer.show({1}, true, VertexState::ANSWER);
        record.step(run.Sentence);
        set_result(run, n == 0 ? "none" : "cycle", n == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{1});
        return;
    }
    SearchControl& control = *parameters.Control;
    const WalkGraph walk = walk_graph(graph, false);
    const int32_t count = walk_pieces(walk);
    if (count > 1) {
        run.Sentence = "No Hamiltonian cycle or path: the graph is in " + decimal_text(count) + " pieces, and no path joins them";
        record.step(run.Sentence);
        set_result(run, "none", {});
        return;
    }

    size_t longest = 0;
    // The longest path the search has reached is its progress; one through every vertex that does
    // not close is the answer should no cycle exist.
    const auto longer = [&](const std::vector<int32_t>& path) {
        search_report(control, "a path through " + vertices_of(path.size(), n));
        if (static_cast<int32_t>(path.size()) < n) return;
        answer.show(path, false, VertexState::DONE);
        record.step("The path " + answer.path_text(path) + " passes every vertex, but " + decimal_text(path.back()) +
                    " has no arc back to " + decimal_text(path.front()) + ": look on for a cycle");
    };

    // The cycle, from 1.
    std::vector<int32_t> full_path;
    const double deadline = control.Deadline;
    bool cycle_open = false;  // the search for a cycle ran out of its share of the time
    const std::string no_cycle = no_cycle_at_a_glance(walk, record);
    if (no_cycle.empty()) {
        record.vertex(1, VertexState::CURRENT);
        record.step("Look for a Hamiltonian cycle from 1, trying first at each vertex the neighbour with the fewest ways on");
        CycleSearch search{walk, control, 0, longer, 0, OpenPath{{1}, first_vertices(n)}};
        search.Open.Free.remove(1);
        // Half the time for the cycle, so that a path can still be found with the rest.
        if (deadline > 0.0) control.Deadline = clock_seconds() + (deadline - clock_seconds()) / 2;
        search.run();
        longest = search.Longest;
        if (!search.Cycle.empty()) {
            run.Sentence = "Hamiltonian cycle: " + answer.cycle_text(search.Cycle);
            answer.show(search.Cycle, true, VertexState::ANSWER);
            record.step(run.Sentence);
            set_result(run, "cycle", search.Cycle);
            return;
        }
        full_path = search.Full_Path;
        if (search.Stopped && !control.Stop.load()) {
            cycle_open = true;
            search_restart(control, deadline);
            record.step("Half the time is gone before the search for a cycle ended (the longest path it reached passes " +
                        vertices_of(search.Longest, n) + "): look for a path with the rest");
        } else if (search.Stopped) {
            run.Exact = false;
            record.step(stop_text(control) + " before the search for a cycle ended; the longest path it reached passes " +
                        vertices_of(search.Longest, n));
        } else {
            answer.clear();
            record.step("No Hamiltonian cycle: the search tried every way from 1");
        }
    } else {
        record.step("No Hamiltonian cycle: " + no_cycle);
    }

    // Else the path.
    if (cycle_open && !full_path.empty()) run.Exact = false;
    if (full_path.empty() && run.Exact) {
        answer.clear();
        const std::string no_path = no_path_at_a_glance(walk, record);
        if (!no_path.empty()) {
            // Without a path there is no cycle either, whether or not its search ended.
            run.Sentence = "No Hamiltonian cycle or path: " + no_path;
            answer.clear();
            record.step(run.Sentence);
            set_result(run, "none", {});
            return;
        }
        record.step("Look for a Hamiltonian path, from each vertex in turn: a cycle through a helper vertex joined to all");
        const WalkGraph helped = walk_graph(graph, true);
        CycleSearch search{helped, control, helped.Size, longer, longest, OpenPath{{helped.Size}, first_vertices(n)}};
        search.run();
        if (!search.Cycle.empty()) full_path.assign(search.Cycle.begin() + 1, search.Cycle.end());
        longest = search.Longest;
        // A path found leaves open whether a cycle exists; none found after the whole search proves
        // that neither exists.
        if (!full_path.empty() && cycle_open) run.Exact = false;
        if (search.Stopped) {
            run.Exact = false;
            record.step(stop_text(control) + " before the search for a path ended; the longest path it reached passes " +
                        vertices_of(search.Longest, n));
        }
    }
    if (!full_path.empty()) {
        run.Sentence = (run.Exact ? "No Hamiltonian cycle; a Hamiltonian path: " : "A Hamiltonian path: ") + answer.path_text(full_path);
        answer.show(full_path, false, VertexState::ANSWER);
        record.step(run.Sentence);
        set_result(run, "path", full_path);
        return;
    }
    run.Sentence = run.Exact ? "No Hamiltonian cycle or path: the search tried every way" : "No Hamiltonian cycle or path found";
    answer.clear();
    record.step(run.Sentence);
    set_result(run, "none", {});
}
