// Saturation, and rounding by a scale factor, for scalars and vectors alike.
#pragma once

#include <algorithm>
#include <limits>

#include "simd/simd.h"

namespace rvx {

template <class T>
inline constexpr T kLowest = std::numeric_limits<T>::lowest();
template <class T>
inline constexpr T kHighest = std::numeric_limits<T>::max();

/// The scalar form of simd::saturate.
template <class To, class From>
requires std::is_integral_v<From>
constexpr To saturate(From value) {
    return std::cmp_less(value, kLowest<To>)       ? kLowest<To>
           : std::cmp_greater(value, kHighest<To>) ? kHighest<To>
                                                   : To(value);
}

/// x / 2^shift with halves going to the even neighbour, for any shift from 1 up. Nothing overflows.
template <class T, int N>
RVX_INLINE simd::Vec<T, N> shiftRightToEven(simd::Vec<T, N> x, int shift) {
    using U = simd::Unsigned<T>;
    constexpr int kWidth = 8 * sizeof(T);
    // A shift beyond the width gives 0: signed lanes do so at the width already, and unsigned ones must not round up.
    const T roundsUp = std::is_signed_v<T> || shift <= kWidth;
    const int halfBit = std::min(shift, kWidth) - 1;
    const simd::Vec<T, N> halves = x >> halfBit, floor = halves >> 1;
    const simd::Vec<T, N> beyondHalf = simd::min(x & T((U{1} << halfBit) - 1), 1);
    return floor + (halves & (floor | beyondHalf) & roundsUp);
}

/// The same in fewer steps, for a shift below the width, where x + 2^(shift - 1) is known to fit the lane.
template <class T, int N>
RVX_INLINE simd::Vec<T, N> shiftSmallRightToEven(simd::Vec<T, N> x, int shift) {
    return (x + ((x >> shift) & 1) + T((T{1} << (shift - 1)) - 1)) >> shift;
}

/// x * 2^shift saturated to To, for any shift from 0 up.
template <class To, class T, int N>
RVX_INLINE simd::Vec<To, N> shiftLeftSaturated(simd::Vec<T, N> x, int shift) {
    const simd::Vec<To, N> narrow = simd::saturate<To>(x);
    const int count = std::min<int>(shift, 8 * sizeof(To) - 1);
    const To largest = count < shift ? 0 : To(kHighest<To> >> count);
    const auto result = simd::select(narrow > largest, kHighest<To>, narrow << count);
    if constexpr (std::is_unsigned_v<To>) return result;
    else return simd::select(narrow < To(kLowest<To> >> count), kLowest<To>, result);
}

}  // namespace rvx
