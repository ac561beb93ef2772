// Multiplication by a floating-point factor, which MulC64f and some forms of DivC share.
#pragma once

#include "arith/basic/scaled.h"

namespace rvx::arith {

/// Clamps floating-point lanes to the range of T. A NaN becomes 0.
template <class T, class F, int N>
RVX_INLINE Vec<F, N> clampedTo(Vec<F, N> v) {
    if constexpr (std::is_signed_v<T>) v = simd::select(simd::isNan(v), 0, v);
    return simd::clamp(v, kLowest<T>, kHighest<T>);
}

/// Multiplies in the factor's precision. Every step rounds in the current direction.
struct TimesFactor {
    template <class T, class F, int N>
    RVX_INLINE Vec<T, N> operator()(Vec<T, N> x, Vec<F, N> factor) const {
        const Vec<F, N> product = simd::convert<F>(x) * factor;
        if constexpr (std::is_integral_v<T>)
            return simd::saturate<T>(simd::toInt32<simd::Rounding::current>(clampedTo<T>(product)));
        else return simd::convert<T>(product);
    }
};

/// The constants with f applied to each.
template <class T, int Period, class F>
auto transformed(const Constants<T, Period>& constants, F f) {
    Constants<decltype(f(T{})), Period> result;
    std::ranges::transform(constants.values, result.values, f);
    return result;
}

}  // namespace rvx::arith
