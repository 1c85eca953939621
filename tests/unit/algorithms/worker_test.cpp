// The worker thread of the long searches: Cancel ends a hopeless search at once and leaves no thread,
// the time limit ends it with an answer marked not proven, a new run replaces the one going, and the
// run works on its own copy of the graph.
#include "algorithms/worker.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include "algorithms_fixture.h"
#include "platform/system.h"

using namespace algorithms_test;

namespace {

// Two sides of 10 and 12 vertices, every pair across joined, one arc within the larger side: no tour,
// and only the whole search shows it (minutes).
std::unique_ptr<Graph> hopeless_for_a_tour() {
    auto graph = build_graph(22, {{11, 12, 5}}, 0, 1);
    for (int32_t a = 1; a <= 10; ++a)
        for (int32_t b = 11; b <= 22; ++b) ADDARCTOGRAPH(*graph, a, b, a + b);
    return graph;
}

// The threads of this process, as the system counts them.
int threads() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.') ++count;
        closedir(tasks);
    }
    return count;
}

// Polls the worker as the main loop does, until it hands over its run or the time is up.
bool wait_for_run(AlgorithmRun& run, double seconds) {
    const double until = clock_seconds() + seconds;
    while (clock_seconds() < until) {
        if (worker_take(run)) return true;
        sleep_milliseconds(5);
    }
    return false;
}

}  // namespace

TEST(Worker, CancelStopsAHopelessSearchAtOnceAndLeavesNoThread) {
    auto graph = hopeless_for_a_tour();
    worker_start(*graph, "tsp", RunParameters{0, 0, 600.0});
    sleep_milliseconds(200);
    EXPECT_TRUE(worker_busy());
    EXPECT_GT(worker_elapsed(), 0.1);
    // Counted while the search goes (a sanitizer may have started a thread of its own by then).
    const int running = threads();

    const double began = clock_seconds();
    worker_cancel();
    EXPECT_LT(clock_seconds() - began, 1.0);
    EXPECT_FALSE(worker_busy());
    EXPECT_EQ(threads(), running - 1);
    AlgorithmRun run;
    EXPECT_FALSE(worker_take(run)) << "a cancelled run's result is dropped";
    worker_cancel();  // nothing going: harmless
}

TEST(Worker, TheTimeLimitEndsTheSearchWithItsBestMarkedNotProven) {
    auto graph = hopeless_for_a_tour();
    worker_start(*graph, "hamiltonian", RunParameters{0, 0, 0.3});
    AlgorithmRun run;
    ASSERT_TRUE(wait_for_run(run, 5.0));
    EXPECT_FALSE(run.Exact);
    EXPECT_EQ(result_of(run).at("exact"), "false");
    EXPECT_EQ(result_of(run).at("kind"), "\"path\"") << "found with the half of the time the cycle left";
    EXPECT_FALSE(worker_busy());
}

TEST(Worker, ANewRunReplacesTheOneGoingAndRunsOnItsOwnCopy) {
    auto hopeless = hopeless_for_a_tour();
    worker_start(*hopeless, "tsp", RunParameters{0, 0, 600.0});
    auto square = build_graph(4, {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}, {1, 3, 1}, {2, 4, 1}}, 0, 1);
    const double began = clock_seconds();
    worker_start(*square, "tsp", RunParameters{0, 0, 600.0});
    *square = Graph();  // the user goes on editing: the run has its own copy
    AlgorithmRun run;
    ASSERT_TRUE(wait_for_run(run, 5.0));
    EXPECT_LT(clock_seconds() - began, 1.0);
    EXPECT_TRUE(run.Exact);
    EXPECT_EQ(result_of(run).at("length"), "12");  // 1-3-2-4-1: 1 + 5 + 1 + 5
    EXPECT_FALSE(worker_take(run)) << "a run is handed over once";
}
