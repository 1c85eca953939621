// The algorithms of the player, one file each. Each is called with vertices already checked (From
// and To are vertices of the graph where the catalog requires them, 0 where not given) and fills
// the run: steps, result, sentence, or Error when it refuses.
#pragma once

#include "algorithms/run.h"

void RUN_BFS(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_DFS(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_DIJKSTRA(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_BELLMAN_FORD(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_PRIM(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_KRUSKAL(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_COMPONENTS(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_STRONG_COMPONENTS(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_TOPOLOGICAL(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_BIPARTITE(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_EULER_TRAIL(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_CUT_VERTICES(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_ECCENTRICITY(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);

// The hard questions. The long searches (colouring, Hamiltonian, tour, clique, independent set) get
// a Control that is never null and poll it (search_control.h).
void RUN_MAX_FLOW(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_MATCHING(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_COLORING(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_HAMILTONIAN(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_TSP(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_CLIQUE(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_INDEPENDENT_SET(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_ISOMORPHISM(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
void RUN_PLANARITY(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run);
