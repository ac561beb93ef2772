// Saturation, rounding to integers, and rounding by a scale factor.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>

#include "base/float_scope.h"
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

enum class NanGives { lowest, highest, bySign };

/// Rounds floating-point lanes to 8, 16 or signed 32 bits, and clamps every value, infinities included, to that range.
/// Relies on a NaN or a value beyond 32 bits converting to -2^31, which saturates to the type's minimum.
template <class To, NanGives Nan = NanGives::lowest, simd::Rounding R = simd::Rounding::current, class T, int N>
RVX_INLINE simd::Vec<To, N> roundSaturated(simd::Vec<T, N> v) {
    if constexpr (std::is_same_v<T, float> && std::is_same_v<To, int32_t>) {
        // No float holds the maximum. As integers, the NaNs without a sign lie above all numbers.
        static_assert(Nan != NanGives::highest);
        const auto tooLarge =
            Nan == NanGives::bySign ? simd::bitCast<int32_t>(v) >= std::bit_cast<int32_t>(0x1p31F) : v >= 0x1p31F;
        return select(tooLarge, kHighest<To>, simd::toInt32<R>(v));
    } else {
        static_assert(Nan != NanGives::bySign && std::in_range<int32_t>(kHighest<To>));
        const simd::Vec<T, N> highest = T(kHighest<To>);
        return simd::saturate<To>(simd::toInt32<R>(Nan == NanGives::highest ? min(v, highest) : min(highest, v)));
    }
}

/// The rounding direction of a register as read, as the vector layer names it.
constexpr simd::Rounding roundingOf(uint32_t control) {
    static_assert(mxcsr::kRounding >> 13 == int(simd::Rounding::towardZero) &&
                  mxcsr::kUp >> 13 == int(simd::Rounding::up));
    return simd::Rounding((control & mxcsr::kRounding) >> 13);
}

/// The caller's rounding direction.
inline simd::Rounding callersRounding() { return roundingOf(ownGetMxcsr()); }

/// kBody(arguments..., direction) as roundingToNearest calls kBody(arguments...), `direction` being the caller's: for
/// results that follow the caller while the call's own steps do not. The register is read once.
template <auto kBody, class... Arguments>
RVX_INLINE auto roundingToNearestFrom(Arguments... arguments) {
    const uint32_t caller = ownGetMxcsr();
    const simd::Rounding direction = roundingOf(caller);
    if (detail::isDefaultArithmetic(caller)) return detail::NearestCall::call<kBody>(arguments..., direction);
    return detail::inDefaultArithmetic<kBody>(arguments..., direction);
}

/// Calls body(R), R a std::integral_constant of the simd::Rounding that rounds in `direction`, which a call has taken
/// from its caller's control while its own steps round to nearest: at nearest, the control rounds.
template <class Body>
RVX_INLINE auto inDirection(simd::Rounding direction, Body body) {
    using enum simd::Rounding;
    switch (direction) {
    case down: return body(std::integral_constant<simd::Rounding, down>{});
    case up: return body(std::integral_constant<simd::Rounding, up>{});
    case towardZero: return body(std::integral_constant<simd::Rounding, towardZero>{});
    default: return body(std::integral_constant<simd::Rounding, current>{});
    }
}

/// v made a whole number in such a `direction`: the scalar form of toInt32In, in the type of v.
template <class R>
RVX_INLINE R wholeIn(R v, simd::Rounding direction) {
    using enum simd::Rounding;
    switch (direction) {
    case down: return std::floor(v);
    case up: return std::ceil(v);
    case towardZero: return std::trunc(v);
    default: return std::nearbyint(v);
    }
}

/// simd::toInt32 in such a `direction`.
template <class T, int N>
RVX_INLINE simd::Vec<int32_t, N> toInt32In(simd::Vec<T, N> v, simd::Rounding direction) {
    return inDirection(direction, [v](auto r) RVX_INLINE_LAMBDA { return simd::toInt32<decltype(r)::value>(v); });
}

/// roundSaturated in such a `direction`.
template <class To, NanGives Nan = NanGives::lowest, class T, int N>
RVX_INLINE simd::Vec<To, N> roundSaturatedIn(simd::Vec<T, N> v, simd::Rounding direction) {
    return inDirection(direction,
                       [v](auto r) RVX_INLINE_LAMBDA { return roundSaturated<To, Nan, decltype(r)::value>(v); });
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
