// What the row filters have in common. A filter is the arithmetic of one interpolation, for the ring body to walk:
//
//   across(tap, weight)  makes one vector of a filtered row; tap(k) picks the bytes of tap k, weight(k) is its weight
//   down(rows, weights, y, length, pDst)  combines kTaps filtered rows into row y of the block
//
// and it hides whichever members of RowFilter do not suit it.
#pragma once

#include "base/rounding.h"
#include "simd/simd.h"

namespace rvx::resize {

/// Filtered rows hold lanes of type L; the tables hold weights of type W.
template <class T, class L, class W, int Taps>
struct RowFilter {
    using Element = T;
    using Lane = L;
    using Weight = W;

    static constexpr int kTaps = Taps, kTapsBefore = (Taps - 1) / 2;
    /// The weight vectors of a step.
    static constexpr int kWeights = Taps > 2 ? Taps : 1;
    /// A pick puts so many neighbouring taps into a lane, from this byte of it on. The top half suits a sign.
    static constexpr int kTapsPerPick = 1, kFirstByte = std::is_same_v<T, int16_t> ? 2 : 0;

    /// What weight(k) holds for a column with these weights.
    static L laneWeight(const W* pWeights, int k) { return pWeights[k]; }

    /// The picked elements as floating-point lanes.
    RVX_INLINE static simd::Vec<L> valuesOf(simd::Vec<uint8_t> picked) {
        if constexpr (std::is_floating_point_v<T>) return simd::bitCast<L>(picked);
        else return simd::convert<L>(simd::bitCast<int32_t>(picked) >> 8 * kFirstByte);
    }
};

/// Writes a destination row from sum(at), where at(pRow) loads the block at hand from a filtered row. The blocks are as
/// short as the destination allows, so that the sums of four and six rows stay in registers. Integers are rounded as R
/// says.
template <simd::Rounding R = simd::Rounding::current, class T, class Sum>
RVX_INLINE void writeRow(T* pDst, int64_t length, Sum sum) {
    constexpr int N = simd::kRegisterLanes<T>;
    simd::forEachBlock<N>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const auto v = sum([&](const auto* pRow) RVX_INLINE_LAMBDA { return simd::load<N>(pRow + x, count); });
        using Lane = typename decltype(v)::Lane;
        if constexpr (std::is_same_v<Lane, T>) {
            simd::store(pDst + x, v, count);
        } else if constexpr (std::is_integral_v<Lane>) {
            simd::store(pDst + x, simd::saturate<T>(v), count);
        } else {
            simd::store(pDst + x, roundSaturated<T, NanGives::lowest, R>(v), count);
        }
    });
}

/// The vertical pass of two taps.
template <class T, class Lane>
RVX_INLINE void blendRows(const Lane* pFirst, const Lane* pSecond, Lane t, int64_t length, T* pDst) {
    writeRow(pDst, length, [=](auto at) RVX_INLINE_LAMBDA { return simd::lerp(at(pFirst), at(pSecond), t); });
}

}  // namespace rvx::resize
