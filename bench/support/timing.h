// Best times on a busy machine.
#pragma once

#include <functional>

namespace rvx::bench {

/// Rounds in which the calls to be compared take turns, so that a busy moment of the machine cannot spoil all runs
/// of one of them.
inline constexpr int kRounds = 12;

/// The best time of `work` in seconds, over runs that fill one turn.
double bestSeconds(const std::function<void()>& work);

}  // namespace rvx::bench
