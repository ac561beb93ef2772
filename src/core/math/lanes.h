// Vector idioms that the math rows share.
#pragma once

#include "core/math/float_bits.h"
#include "simd/simd.h"

namespace rvx::math {

using Floats = simd::Vec<float>;
using Doubles = simd::Vec<double>;
using Words = simd::Vec<uint32_t>;

template <class T, int N>
RVX_INLINE simd::Vec<BitsOf<T>, N> bitsOf(simd::Vec<T, N> v) {
    return simd::bitCast<BitsOf<T>>(v);
}

template <class T, int N>
RVX_INLINE simd::Vec<T, N> signOf(simd::Vec<T, N> v) {
    return v & T(-0.0);
}

/// The sign bit where a sum with a shifter holds an odd integer.
template <class T>
RVX_INLINE simd::Vec<T> signIfOdd(simd::Vec<T> shifted) {
    return simd::bitCast<T>(bitsOf(shifted) << (8 * sizeof(T) - 1));
}

/// x * factor + shifter, rounded down once, whatever the rounding mode.
template <class T>
RVX_INLINE simd::Vec<T> shiftedFloor(simd::Vec<T> x, T factor, T shifter) {
    const auto shifted = fma(x, factor, shifter);
    return select(fma(x, factor, shifter - shifted) < 0, simd::bitCast<T>(bitsOf(shifted) - 1), shifted);
}

/// A scalar function of the chosen lanes; the others are zero.
template <class T, class Function, class... More>
RVX_INLINE simd::Vec<T> laneByLane(simd::Mask<T> chosen, Function function, simd::Vec<T> x, More... more) {
    T results[simd::kLanes<T>] = {};
    for (uint64_t left = toBits(chosen); left; left &= left - 1) {
        const int i = std::countr_zero(left);
        results[i] = function(lane(x, i), lane(more, i)...);
    }
    return simd::load(results);
}

}  // namespace rvx::math
