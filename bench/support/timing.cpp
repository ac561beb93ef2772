/*
 * Repeats a piece of work for one turn and keeps the shortest run.
 */
#include "support/timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace rvx::bench {
namespace {

constexpr double kSecondsPerTurn = 0.01;
constexpr int kLeastRunsPerTurn = 3;

}  // namespace

double bestSeconds(const std::function<void()>& work) {
    double best = std::numeric_limits<double>::infinity(), total = 0;
    // Both conditions must be met to stop: work of 20 ms still runs three times, while work of 1
    // ms runs about ten times to fill 0.01 s.
    for (int run = 0; run < kLeastRunsPerTurn || total < kSecondsPerTurn; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        // Makes the compiler treat memory as read here, so it cannot drop a copy whose result is
        // otherwise unused.
        benchmark::ClobberMemory();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
        total += seconds;
    }
    return best;
}

}  // namespace rvx::bench
