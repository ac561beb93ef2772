// Lanes from a vector and the one after it, for elements that lie a few lanes apart in memory.
#pragma once

#include "simd/permute.h"
#include "simd/vec.h"

namespace rvx::simd {

/// Lane i of each 16-byte block is lane i + K of that block of `a` followed by the same block of `b`. With `b` loaded
/// a block further on than `a`, this is the vector K lanes further on, without a load of its own: one instruction on
/// either back end, since a vector of several registers slides each of them apart.
template <int K, class T, int N>
RVX_INLINE Vec<T, N> slideInBlocks(Vec<T, N> a, Vec<T, N> b) {
    constexpr int kBlock = 16 / int(sizeof(T));
    static_assert(K > 0 && K < kBlock);
    if constexpr (detail::kSplit<T, N>) {
        return {slideInBlocks<K>(a.lo, b.lo), slideInBlocks<K>(a.hi, b.hi)};
    } else {
        return shuffle<N>(join(a, b), [](int i) { return i % kBlock + K < kBlock ? i + K : N + i + K - kBlock; });
    }
}

}  // namespace rvx::simd
