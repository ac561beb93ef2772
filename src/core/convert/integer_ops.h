// What becomes of one vector of integers in a conversion.
#pragma once

#include <rvxip/types.h>

#include "base/rounding.h"

namespace rvx::conversion {

/// Keeps the value where the destination type can hold it, and otherwise comes as close as it can.
template <class Dst>
struct Cast {
    template <class Src, int N>
    RVX_INLINE simd::Vec<Dst, N> operator()(simd::Vec<Src, N> x) const {
        if constexpr (std::is_integral_v<Dst>) return simd::saturate<Dst>(x);
        else return simd::convert<Dst>(x);
    }
};

template <class Dst>
struct ShiftLeft {
    int shift;

    template <class Src, int N>
    RVX_INLINE simd::Vec<Dst, N> operator()(simd::Vec<Src, N> x) const {
        return shiftLeftSaturated<Dst>(x, shift);
    }
};

/// x / 2^shift rounded and saturated, for a shift from 1 to the width of Src. The floor goes up by one where the bits
/// shifted out exceed a threshold, so that no sum can overflow and the modes differ only in data.
template <class Src, class Dst>
class ShiftRight {
public:
    ShiftRight(int shift, RvxRoundMode mode)
        : shift_(shift), restMask_(Bits(~(~uint64_t{0} << shift))), tieBit_(mode == rvxRndNear) {
        const Bits half = restMask_ / 2 + 1;
        positiveThreshold_ = mode == rvxRndZero ? restMask_ : mode == rvxRndNear ? half : half - 1;
        negativeThreshold_ = mode == rvxRndZero ? 0 : half;
    }

    template <int N>
    RVX_INLINE simd::Vec<Dst, N> operator()(simd::Vec<Src, N> x) const {
        const simd::Vec<Src, N> floor = x >> (shift_ - 1) >> 1;
        simd::Vec<Bits, N> threshold = positiveThreshold_;
        if constexpr (std::is_signed_v<Src> && std::is_signed_v<Dst>)
            threshold = select(x < 0, negativeThreshold_, threshold);
        threshold -= simd::bitCast<Bits>(floor) & tieBit_;
        return simd::saturate<Dst>(select((simd::bitCast<Bits>(x) & restMask_) > threshold, floor + 1, floor));
    }

private:
    using Bits = simd::Unsigned<Src>;
    int shift_;
    Bits restMask_, tieBit_, positiveThreshold_, negativeThreshold_;
};

}  // namespace rvx::conversion
