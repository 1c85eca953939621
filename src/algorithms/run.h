// A run of an algorithm on a graph: its result and the ordered steps that lead there. A step is one
// sentence in plain words and the marks it leaves on the graph: a state and a short label for each
// vertex and each arc. The last step shows the result. A run is a pure function of the graph and its
// parameters: the same input gives the same steps.
//
// Conventions every algorithm keeps: an unoriented arc goes both ways, an oriented one from From to
// To; an arc costs its weight, or 1 in an unweighted graph; neighbours are taken in increasing vertex
// number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json_text.h"
#include "graphlib/graph.h"

// What a step says of a vertex. The names are the ones written in JSON and shown in the legend.
enum class VertexState : uint8_t { UNSEEN, WAITING, CURRENT, DONE, ANSWER };
// What a step says of an arc (by its slot in the graph).
enum class ArcState : uint8_t { NONE, EXAMINED, TREE, BACK, REJECTED, ANSWER };

constexpr int32_t VERTEX_STATES = 5;
constexpr int32_t ARC_STATES = 6;
const char* state_name(VertexState state);
const char* state_name(ArcState state);

// The marks on the whole graph at one step; index 0 is unused, vertices 1..n and arcs 1..m follow
// the graph's slots.
struct Marks {
    std::vector<VertexState> Vertex;
    std::vector<std::string> Vertex_Label;
    std::vector<ArcState> Arc;
    std::vector<std::string> Arc_Label;
};

struct Step {
    std::string Text;
    Marks State;
};

struct SearchControl;

// What the algorithm can be asked: the vertices it starts from and goes to (0: not given); for the
// exact searches that can take long, a time limit and the control that can stop them; for the
// isomorphism test, the second graph.
struct RunParameters {
    int32_t From = 0;
    int32_t To = 0;
    double Time_Limit = 10.0;                 // seconds
    SearchControl* Control = nullptr;         // null: the run makes its own, with the time limit
    const Graph* Second = nullptr;
};

struct AlgorithmRun {
    std::string Algorithm;
    // Why there is no run (an end that names no vertex, a negative weight for Dijkstra, ...), in one
    // sentence; empty for a run.
    std::string Error;
    std::vector<Step> Steps;
    // The result as JSON members, in order: a key and its value's JSON text.
    std::vector<std::pair<std::string, std::string>> Result;
    // The result in one sentence, as the player shows it.
    std::string Sentence;
    // False when a search ended at its time limit or was stopped: the answer is the best found, not
    // proven optimal (the result says "exact": false).
    bool Exact = true;
};

// The marks as they stand while an algorithm works, and the steps taken so far.
struct Recorder {
    Marks Now;
    std::vector<Step>& Steps;

    Recorder(const Graph& graph, std::vector<Step>& steps);
    void step(std::string text) { Steps.push_back({std::move(text), Now}); }
    void vertex(int32_t slot, VertexState state) { Now.Vertex[static_cast<size_t>(slot)] = state; }
    void vertex_label(int32_t slot, std::string label) { Now.Vertex_Label[static_cast<size_t>(slot)] = std::move(label); }
    void arc(int32_t slot, ArcState state) { Now.Arc[static_cast<size_t>(slot)] = state; }
    void arc_label(int32_t slot, std::string label) { Now.Arc_Label[static_cast<size_t>(slot)] = std::move(label); }
};

// What an arc costs in the algorithms: its weight, or 1 in an unweighted graph.
int64_t arc_cost(const Graph& graph, const Arc& arc);

// An arc as a sentence names it: "4-6" when unoriented, "4->6" when oriented.
std::string arc_text(const Graph& graph, const Arc& arc);
std::string arc_text(const Graph& graph, int32_t from, int32_t to);

// JSON values for results.
using Entries = std::vector<std::optional<int64_t>>;  // one per vertex, null where none
std::string json_entries(const Entries& entries);      // entries 1..n, written from vertex 1
std::string json_numbers(const std::vector<int64_t>& numbers);
std::string json_pairs(const std::vector<std::pair<int64_t, int64_t>>& pairs);

// A list of numbers as a sentence writes it: "2, 5 and 7".
std::string listed(const std::vector<int32_t>& numbers);
