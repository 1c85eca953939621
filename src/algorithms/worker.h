// One run at a time on a thread of its own, so that the window stays responsive while a long search
// works. The worker runs on its own copy of the graph (and of a second graph), never on the
// program's; the main loop polls it. Cancel, and the end of the program, stop the search at once and
// join the thread: none is ever left behind.
#pragma once

#include <string>

#include "algorithms/run.h"

// Starts the named algorithm on a copy of graph (and of second, when not null); a run still going
// is cancelled first. The time limit and the vertices come from parameters (its Control and Second
// are the worker's own).
void worker_start(const Graph& graph, const std::string& name, const RunParameters& parameters,
                  const Graph* second = nullptr);

// True while a run is going.
bool worker_busy();

// The finished run, once: true when one was waiting (then run holds it).
bool worker_take(AlgorithmRun& run);

// While a run is going: seconds since it started, and the best found so far in words.
double worker_elapsed();
std::string worker_best();

// Stops a run still going and waits for its thread; its result is dropped.
void worker_cancel();
