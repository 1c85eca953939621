// The algorithms the player runs, by name, with what each is asked, and the one entry that runs them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "algorithms/run.h"

// How an algorithm takes its vertices.
enum class VertexUse { NONE, OPTIONAL, REQUIRED };

struct AlgorithmInfo {
    const char* Name;   // as the tool takes it: "bfs", "bellman-ford", ...
    const char* Title;  // as the player lists it: "Breadth-first search", ...
    VertexUse From;
    VertexUse To;
    bool Long_Search = false;   // an exact search that may take long: a time limit, a worker thread
    bool Second_Graph = false;  // compares the graph with a second one
};

const std::vector<AlgorithmInfo>& ALGORITHMS();
const AlgorithmInfo* find_algorithm(std::string_view name);

// Runs the named algorithm on graph. A run that cannot be made says why in Error: an unknown name,
// a vertex it needs that is missing or names no vertex of the graph, a second graph it needs, or
// what the algorithm itself refuses (a negative weight for Dijkstra, the topological order of an
// unoriented graph). A long search without a control of its own gets one that ends it at its time
// limit.
AlgorithmRun RUN_ALGORITHM(const Graph& graph, std::string_view name, const RunParameters& parameters);
