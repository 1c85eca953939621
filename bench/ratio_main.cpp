// Runs the benchmarks, then prints, for every benchmark "NAME/reference" that has a partner
// "NAME/program", how many times faster the program's code is than the literal reference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Leaves the console output as it is and records each run's time by name, so the ratio table can
// be printed once every benchmark has finished.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Only iteration runs that ran at least once are kept, so aggregate rows are skipped; a
        // repeated name keeps its latest time.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-60s %14s\n", "program against literal reference", "times faster");
        for (const auto& [name, reference_time] : seconds_) {
            const auto slash = name.rfind("/reference");
            if (slash == std::string::npos) continue;
            // "/reference" has 10 characters, so any text after it is kept: "floyd 150/reference"
            // pairs with "floyd 150/program".
            const std::string partner = name.substr(0, slash) + "/program" + name.substr(slash + 10);
            const auto found = seconds_.find(partner);
            // A missing partner or a zero time is skipped, so the division below never divides by
            // zero.
            if (found == seconds_.end() || found->second <= 0) continue;
            // Reference time over program time: 12 ms against 3 ms prints 4.0. Rows come out in
            // the map's alphabetical order.
            std::printf("%-60s %14.1f\n", name.substr(0, slash).c_str(), reference_time / found->second);
        }
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Arguments the library did not take end the run with status 1 before any benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
