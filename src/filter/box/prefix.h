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

/// Lane i plus the lanes before it, wrapping. Of 32-bit lanes, the first pairs are summed by a shift of 64-bit lanes, which
/// costs less than a shuffle.
template <class T, int N>
RVX_INLINE Vec<T, N> prefixSumsOf(Vec<T, N> v) {
    if constexpr (simd::detail::kSplit<T, N>) {
        const auto lo = prefixSumsOf(v.lo);
        return {lo, prefixSumsOf(v.hi) + simd::spreadLast(lo)};
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == 4) {
        return simd::prefixSums<2>(v + simd::bitCast<T>(simd::bitCast<uint64_t>(v) << 32));
    } else {
        return simd::prefixSums(v);
    }
}

/// Lane i plus the lanes i - Stride, i - 2 Stride, and so on.
template <int Stride, int Distance = Stride, class T, int N>
RVX_INLINE Vec<T, N> stridedPrefixSums(Vec<T, N> v) {
    if constexpr (Stride == 1) {
        return prefixSumsOf(v);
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
