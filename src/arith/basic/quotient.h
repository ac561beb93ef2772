// The quotient of integers: dividend * 2^-scaleFactor / divisor, rounded once and saturated.
#pragma once

#include "arith/basic/float_factor.h"
#include "core/math/float_bits.h"

namespace rvx::arith {

/// 2^-scaleFactor. Above `largest` every quotient is 0, in any rounding direction; below -32 all others saturate.
constexpr float quotientScale(int scaleFactor, int largest) {
    return scaleFactor > largest ? 0 : math::powerOfTwo<float>(-std::max(scaleFactor, -32));
}

/// The largest scale factor at which rounding to nearest can give a quotient other than 0.
template <class T>
inline constexpr int kLargestScaleFactor = std::numeric_limits<T>::digits;

/// Rounds in the current direction, after moving the quotient by `bias` away from zero.
struct RoundCurrent {
    float bias = 0;

    template <class T, class F, int N>
    RVX_INLINE Vec<int32_t, N> divide(Vec<F, N> dividend, Vec<F, N> divisor) const {
        const Vec<F, N> quotient = dividend / divisor;
        Vec<F, N> biased = quotient + bias;
        if constexpr (std::is_signed_v<T>)
            biased = simd::max(quotient + (Vec<F, N>(bias) | (quotient & F(-0.0))), kLowest<T>);
        return simd::toInt32<simd::Rounding::current>(simd::min(biased, kHighest<T>));
    }
};

/// Cuts an unsigned quotient to 16 fraction bits and rounds that to nearest, halves to even, in any direction.
struct RoundFixed16 {
    template <class T, class F, int N>
    RVX_INLINE Vec<int32_t, N> divide(Vec<F, N> dividend, Vec<F, N> divisor) const {
        const Vec<int32_t, N> whole =
            simd::toInt32<simd::Rounding::towardZero>(simd::min(dividend / divisor, kHighest<T>));
        const Vec<F, N> remainder = simd::fnma(simd::convert<F>(whole), divisor, dividend);
        // An odd quotient goes up from one half on, an even one only from the next fraction that 16 bits can tell.
        const Vec<F, N> margin = simd::select(simd::maskFor<F>((whole & 1) == 0), divisor * F(0x1p-15), 0);
        return simd::select(simd::maskFor<int32_t>(simd::fms(remainder, 2, divisor) >= margin), whole + 1, whole);
    }
};

/// 32-bit lanes, in an order that only `narrowed` undoes.
template <class T>
RVX_INLINE Vec<int32_t, simd::kLanes<T>> widened(Vec<T> v) {
    const auto wide = simd::widenInBlocks(v);
    if constexpr (sizeof(T) == 1) return {widened(wide.lo), widened(wide.hi)};
    else return simd::bitCast<int32_t>(wide);
}

template <class T>
RVX_INLINE Vec<T> narrowed(Vec<int32_t, simd::kLanes<T>> v) {
    if constexpr (sizeof(T) == 1)
        return simd::saturateInBlocks<T>(join(narrowed<int16_t>(v.lo), narrowed<int16_t>(v.hi)));
    else return simd::saturateInBlocks<T>(v);
}

/// Divides in the floating-point type F, and notes zero divisors.
template <class T, class F, class Round>
struct Quotient {
    static constexpr int kIdle = 1;
    float scale;
    Round round;
    simd::Mask<T> metZero = {};

    RVX_INLINE Vec<T> operator()(Vec<T> dividend, Vec<T> divisor) {
        const simd::Mask<T> zero = divisor == 0;
        metZero |= zero;
        const auto quotient = round.template divide<T>(simd::convert<F>(widened(dividend)) * scale,
                                                       simd::convert<F>(widened(simd::select(zero, 1, divisor))));
        return simd::select(zero, shiftLeftSaturated<T>(dividend, 16), narrowed<T>(quotient));
    }
};

/// An inexact quotient of a dividend below 2^20 is further from every half than single precision can err. A larger one
/// needs double precision, except for bytes, where it matters only while it is below 256.
template <class Layout, class T, class Right, class Round>
RvxStatus divideIntegers(Size size, Rows<T> dst, Rows<const T> dividend, Right divisor, float scale, Round round) {
    const auto divideIn = [&]<class F>(F) {
        return any(mapRows<Layout, kMergeRows>(size, dst, Quotient<T, F, Round>{scale, round}, dividend, divisor)
                       .metZero)
                   ? rvxStsDivByZeroMet
                   : rvxStsNoError;
    };
    if constexpr (sizeof(T) == 1) return divideIn(float{});
    else return scale <= 16 ? divideIn(float{}) : divideIn(double{});
}

}  // namespace rvx::arith
