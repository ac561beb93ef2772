/*
 * Registers the speed cases, runs them and prints one table row for each. Constructors of the case
 * tables register closures with the benchmark library; main then runs them, and each closure
 * builds a Timer around the library's state. The Timer leaves its results in the state's counters,
 * which is the only path by which they reach the reporter. A failure travels the same way, as a
 * missing counter, and ends up in the exit code.
 */
#include "support/bench.h"

#include "support/timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace rvx::bench {
namespace {

class TableReporter : public benchmark::BenchmarkReporter {
public:
    // Set by any failed case and returned from main, where true becomes exit code 1. A case over
    // its target does not set it.
    bool failed = false;

    bool ReportContext(const Context&) override {
        std::puts(
            "microseconds: the best time of a call, on one thread.\n"
            "copies: that time over the best time of a memcpy of the call's source (of its destination where it\n"
            "  has none) in the same run; fewer is faster.\n"
            "target: the most copies that the case should take on the avx2 back end, where one is set; \"over\"\n"
            "  marks a case that takes more. On another back end it compares with a target set for avx2.");
        std::printf("back end: %s\n", RVX_BACK_END);
        std::printf("\n%-64s %12s %8s %8s\n", "case", "microseconds", "copies", "target");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::printf("%-64s ", run.run_name.function_name.c_str());
            // Timer::measure sets this counter last, after a successful first call, so its absence
            // marks a failed case. The target counter cannot serve as the sign, since it is set
            // before the call.
            if (!run.counters.contains("copies")) {
                failed = true;
                std::puts("the call failed");
                continue;
            }
            const double copies = run.counters.at("copies"), target = run.counters.at("target");
            // Calls on small images take well under a microsecond: they show nanoseconds too.
            const double microseconds = run.counters.at("seconds") * 1e6;
            // Three decimals below 10 microseconds, one from there on: 0.0421 prints as 0.042 and
            // 153.27 as 153.3.
            std::printf("%12.*f %8.2f", microseconds < 10 ? 3 : 1, microseconds, copies);
            if (target > 0) std::printf(" %8.2f%s", target, copies > target ? "  over" : "");
            std::puts("");
        }
    }
};

}  // namespace

void Timer::measure(const Buffer& image, const std::function<RvxStatus()>& call) {
    // An untimed trial run, and the only one whose status is looked at: bestSeconds discards what
    // the call returns. Positive statuses pass as success.
    if (call() < 0) return state_.SkipWithError("the call failed");

    const Buffer copy(image.bytes());
    double callSeconds = std::numeric_limits<double>::infinity(), copySeconds = callSeconds;
    // One pass per round, kRounds in all, with a turn of copies followed by a turn of calls. Both
    // minima run across all rounds.
    for ([[maybe_unused]] auto round : state_) {
        copySeconds =
            std::min(copySeconds, bestSeconds([&] { std::memcpy(copy.data(), image.data(), image.bytes()); }));
        callSeconds = std::min(callSeconds, bestSeconds(call));
    }
    state_.counters["seconds"] = callSeconds;
    state_.counters["copies"] = callSeconds / copySeconds;
}

Cases::Cases(std::initializer_list<Case> cases) {
    for (const Case& speedCase : cases) {
        // The case is captured by value because the initializer list is gone by the time the
        // closure runs.
        const auto run = [speedCase](benchmark::State& state) {
            state.counters["target"] = speedCase.target;
            Timer timer(state);
            speedCase.run(timer);
        };
        // A fixed count keeps the library from choosing its own: one iteration is already a whole
        // turn of repeated runs.
        benchmark::RegisterBenchmark(speedCase.name, run)->Iterations(kRounds);
    }
}

}  // namespace rvx::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    rvx::bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed;
}
