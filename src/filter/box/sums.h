// Orders of addition that several box kernels share.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "simd/simd.h"

namespace rvx::filter::box {

/// The pairwise sum of N terms from `first`: two halves, the first of the largest power of two below N.
template <int N, class Tap>
RVX_INLINE auto pairwise(Tap&& tap, int64_t first = 0) {
    if constexpr (N == 1) {
        return tap(first);
    } else {
        constexpr int half = int(std::bit_floor(unsigned(N - 1)));
        return pairwise<half>(tap, first) + pairwise<N - half>(tap, first + half);
    }
}

/// Calls f with the count n, 1 to 16, as a constant.
template <int N = 1, class F>
RVX_INLINE void withCount(int n, F&& f) {
    if constexpr (N <= 16) {
        if (n == N) return f(std::integral_constant<int, N>{});
        withCount<N + 1>(n, f);
    }
}

}  // namespace rvx::filter::box
