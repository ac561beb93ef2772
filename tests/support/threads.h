#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "support/image.h"

namespace rvx::test {

inline constexpr int kThreads = 8;

/// Calls work(i) on each of kThreads threads, all starting together. Make the images and buffers beforehand: the
/// random sequence that fills them belongs to one thread.
///
/// The gate is a mutex and a condition variable, which every target's thread library provides itself. std::latch is
/// not used: the Windows build's C++ library waits on it through a table of its own that can miss the last arrival's
/// wake-up, leaving a thread waiting for ever.
inline void runTogether(const std::function<void(int thread)>& work) {
    std::mutex mutex;
    std::condition_variable opened;
    int arrived = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            {
                std::unique_lock lock(mutex);
                ++arrived;
                opened.notify_all();
                opened.wait(lock, [&] { return arrived == kThreads; });
            }
            work(i);
        });
    }
}

/// Calls run(kThreads) alone, and then run(i) `repeats` times on each thread i, all together, so that what each thread
/// made can be compared with what was made alone.
inline void runAloneThenTogether(const std::function<void(int slot)>& run, int repeats = 10) {
    run(kThreads);
    runTogether([&](int thread) {
        for (int repeat = 0; repeat < repeats; ++repeat) run(thread);
    });
}

/// Expects the image of each thread to hold the bits of the last one, made alone.
template <class T>
void expectAsAlone(std::string_view what, const std::deque<Image<T>>& results) {
    for (int i = 0; i < kThreads; ++i)
        expectPixels(what, results[i], [&](int x, int y, int c) { return results[kThreads](x, y, c); });
}

}  // namespace rvx::test
