// Lanes from a vector and the one after it, for elements that lie a few lanes apart in memory.
#pragma once

#include <utility>

#include "simd/vec.h"

namespace rvx::simd {

/// Lane i of each 16-byte block is lane i + K of that block of `a` followed by the same block of `b`. With `b` loaded
/// a block further on than `a`, this is the vector K lanes further on, without a load of its own: one instruction on
/// either back end.
template <int K, class T, int N>
RVX_INLINE Vec<T, N> slideInBlocks(Vec<T, N> a, Vec<T, N> b) {
    constexpr int kBlock = 16 / int(sizeof(T));
    static_assert(K > 0 && K < kBlock);
    if constexpr (detail::kSplit<T, N>) {
        return {slideInBlocks<K>(a.lo, b.lo), slideInBlocks<K>(a.hi, b.hi)};
    } else {
        return [&]<int... I>(std::integer_sequence<int, I...>) RVX_INLINE_LAMBDA {
            using Index = Signed<T>;
            constexpr detail::Register<Index> from = {Index(I % kBlock + K < kBlock ? I + K : N + I + K - kBlock)...};
            return Vec<T, N>::of(__builtin_shuffle(a.reg, b.reg, from));
        }
        (std::make_integer_sequence<int, N>{});
    }
}

}  // namespace rvx::simd
