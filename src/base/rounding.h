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

/// x / 2^shift with halves going to the even neighbour, for a shift from 1 to the width less one. Nothing overflows.
template <class T, int N>
RVX_INLINE simd::Vec<T, N> shiftRightToEven(simd::Vec<T, N> x, int shift) {
    using U = simd::Unsigned<T>;
    const U half = U(U{1} << (shift - 1));
    const simd::Vec<T, N> floor = x >> shift;
    const auto rest = simd::bitCast<U>(x) & U(2 * half - 1);
    return floor + simd::bitCast<T>((rest + simd::bitCast<U>(floor & 1) + U(half - 1)) >> shift);
}

/// The same in fewer steps, where x + 2^(shift - 1) is known to fit the lane.
template <class T, int N>
RVX_INLINE simd::Vec<T, N> shiftSmallRightToEven(simd::Vec<T, N> x, int shift) {
    return (x + ((x >> shift) & 1) + T((T{1} << (shift - 1)) - 1)) >> shift;
}

/// x * 2^shift saturated to To, for any shift from 0 up. To must be narrower than the lanes.
template <class To, class T, int N>
RVX_INLINE simd::Vec<To, N> shiftLeftSaturated(simd::Vec<T, N> x, int shift) {
    static_assert(sizeof(To) < sizeof(T));
    // Every value but zero saturates at this shift, and so does every value one step beyond the bounds.
    shift = std::min<int>(shift, 8 * sizeof(To));
    x = simd::min(x, T((kHighest<To> >> (shift / 2) >> (shift - shift / 2)) + 1));
    if constexpr (std::is_signed_v<T>) x = simd::max(x, T(int64_t{kLowest<To>} >> shift));
    return simd::saturate<To>(x << shift);
}

}  // namespace rvx
