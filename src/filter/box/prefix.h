// Window sums that slide along a row a vector at a time: each is the one before it plus the entering less the leaving
// entry, and a vector of them is a prefix sum of those changes in each channel.
#pragma once

#include "simd/simd.h"

namespace rvx::filter::box {

using simd::Vec;

/// Below this mask width, a window sum adds its entries directly.
inline constexpr int64_t kNarrowestSlide = 16;

/// Lane i takes the last of the lanes that lie a multiple of Stride before the lanes of the next vector.
template <int Stride, class T, int N>
RVX_INLINE Vec<T, N> lastOfEachChannel(Vec<T, N> v) {
    if constexpr (Stride == 1) return simd::spreadLast(v);
    else return simd::shuffle(v, [](int i) { return N - Stride + i % Stride; });
}

/// Lane i plus the lanes i - Stride, i - 2 Stride, and so on.
template <int Stride, int Distance = Stride, class T, int N>
RVX_INLINE Vec<T, N> stridedPrefixSums(Vec<T, N> v) {
    if constexpr (Stride == 1) {
        return simd::prefixSums(v);
    } else if constexpr (simd::detail::kSplit<T, N>) {
        const auto lo = stridedPrefixSums<Stride>(v.lo);
        return {lo, stridedPrefixSums<Stride>(v.hi) + lastOfEachChannel<Stride>(lo)};
    } else if constexpr (Distance >= N) {
        return v;
    } else {
        const auto below = simd::shuffle(v, [](int i) { return i >= Distance ? i - Distance : 0; });
        const auto kept = simd::generate<T, N>([](int i) { return i >= Distance ? -1 : 0; });
        return stridedPrefixSums<Stride, 2 * Distance>(v + (below & kept));
    }
}

}  // namespace rvx::filter::box
