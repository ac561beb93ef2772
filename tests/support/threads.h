#pragma once

#include <functional>
#include <latch>
#include <thread>
#include <vector>

namespace rvx::test {

inline constexpr int kThreads = 8;

/// Calls work(i) on each of kThreads threads, all starting together. Make the images and buffers beforehand: the
/// random sequence that fills them belongs to one thread.
inline void runTogether(const std::function<void(int thread)>& work) {
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            work(i);
        });
    }
}

}  // namespace rvx::test
