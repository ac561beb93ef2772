// Rounding that obeys the caller's mode exactly.
#pragma once

#include "base/rounding.h"

namespace rvx::filter {

/// The first three are the values of RvxRoundMode.
enum class RoundRule { towardZero, halfToEven, halfAway, halfUp };

/// Rounds by the rule, whatever the floating-point control says, and adds a whole offset. The result lies in T's range.
template <class T, int N>
RVX_INLINE simd::Vec<int32_t, N> roundExactly(simd::Vec<double, N> v, RoundRule rule, double offset = 0) {
    using enum simd::Rounding;
    switch (rule) {
    case RoundRule::towardZero: v = simd::round<towardZero>(v); break;
    case RoundRule::halfToEven: v = simd::round<nearest>(v); break;
    case RoundRule::halfAway: v = simd::round<towardZero>(v + simd::copySign(0.5, v)); break;
    case RoundRule::halfUp: v = simd::round<down>(v + 0.5); break;
    }
    return simd::toInt32<towardZero>(simd::clamp(v + offset, kLowest<T>, kHighest<T>));
}

}  // namespace rvx::filter
