// Not written yet: the run says so.
#include "algorithms/algorithms.h"

void RUN_MAX_FLOW(const Graph&, const RunParameters&, AlgorithmRun& run) { run.Error = "This algorithm is not available yet"; }
