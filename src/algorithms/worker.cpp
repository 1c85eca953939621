/*
 * Runs one algorithm at a time on a background thread over its own copy of the graphs.
 * worker_start cancels any earlier run, fills a heap Job, then launches a thread that writes
 * Result and sets Done with release ordering. The polling calls read Done with acquire ordering,
 * so Result is complete once Done reads true. The thread holds a raw pointer to the Job, so every
 * reset of Current comes after a join.
 */
#include "algorithms/worker.h"

#include <atomic>
#include <memory>
#include <thread>

#include "algorithms/catalog.h"
#include "algorithms/search_control.h"
#include "platform/system.h"

namespace {

struct Job {
    std::unique_ptr<Graph> Graph_Copy = make_graph();
    std::unique_ptr<Graph> Second_Copy;
    std::string Name;
    RunParameters Parameters;
    SearchControl Control;
    AlgorithmRun Result;
    std::atomic<bool> Done{false};
    double Started = 0.0;
};

std::unique_ptr<Job> Current;
std::thread Thread;

void join() {
    if (Thread.joinable()) Thread.join();
}

}  // namespace

void worker_start(const Graph& graph, const std::string& name, const RunParameters& parameters, const Graph* second) {
    // Assigning a new std::thread to Thread while it is still joinable would call std::terminate;
    // cancelling first joins it.
    worker_cancel();
    auto job = std::make_unique<Job>();
    *job->Graph_Copy = graph;
    if (second) {
        job->Second_Copy = make_graph();
        *job->Second_Copy = *second;
    }
    job->Name = name;
    job->Parameters = parameters;
    job->Started = clock_seconds();
    job->Control.Deadline = job->Started + parameters.Time_Limit;
    // These point into the Job itself, so they stay valid for the thread's whole life.
    job->Parameters.Control = &job->Control;
    job->Parameters.Second = job->Second_Copy.get();
    Current = std::move(job);
    Job* running = Current.get();
    Thread = std::thread([running] {
        running->Result = RUN_ALGORITHM(*running->Graph_Copy, running->Name, running->Parameters);
        running->Done.store(true, std::memory_order_release);
    });
}

bool worker_busy() { return Current && !Current->Done.load(std::memory_order_acquire); }

bool worker_take(AlgorithmRun& run) {
    if (!Current || !Current->Done.load(std::memory_order_acquire)) return false;
    join();
    run = std::move(Current->Result);
    Current.reset();
    return true;
}

double worker_elapsed() { return Current ? clock_seconds() - Current->Started : 0.0; }

std::string worker_best() { return Current ? search_best(Current->Control) : std::string(); }

void worker_cancel() {
    if (Current) Current->Control.Stop.store(true, std::memory_order_relaxed);
    join();
    Current.reset();
}
