// The quotient of integers: dividend * 2^-scaleFactor / divisor, rounded once and saturated.
#pragma once

#include "arith/basic/float_factor.h"
#include "core/math/float_bits.h"

namespace rvx::arith {

/// 2^-scaleFactor. Above `largest` every quotient is 0, in any rounding direction; below -2 * largest every other one
/// saturates.
constexpr float quotientScale(int scaleFactor, int largest) {
    return scaleFactor > largest ? 0 : math::powerOfTwo<float>(-std::max(scaleFactor, -2 * largest));
}

/// The largest scale factor at which rounding to nearest can give a quotient other than 0.
template <class T>
inline constexpr int kLargestScaleFactor = std::numeric_limits<T>::digits;

/// Rounds in the current direction, after moving the quotient by Bias away from zero.
template <float Bias = 0.0f>
struct RoundCurrent {
    template <class T, class F, int N>
    RVX_INLINE Vec<int32_t, N> divide(Vec<F, N> dividend, Vec<F, N> divisor) const {
        Vec<F, N> quotient = dividend / divisor;
        if constexpr (Bias != 0)
            quotient = quotient + (std::is_signed_v<T> ? Vec<F, N>(Bias) | (quotient & F(-0.0)) : Vec<F, N>(Bias));
        if constexpr (std::is_signed_v<T>) quotient = simd::max(quotient, kLowest<T>);
        // Bytes saturate as they are narrowed, and their scale keeps them below 2^31.
        if constexpr (sizeof(T) > 1) quotient = simd::min(quotient, kHighest<T>);
        return simd::toInt32<simd::Rounding::current>(quotient);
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

/// 32-bit lanes of 16-bit ones, in an order that only `narrowed` undoes.
template <class T>
RVX_INLINE Vec<int32_t, simd::kLanes<T>> widened(Vec<T> v) {
    return simd::bitCast<int32_t>(simd::widenInBlocks(v));
}

template <class T>
RVX_INLINE Vec<T> narrowed(Vec<int32_t, simd::kLanes<T>> v) {
    return simd::saturateInBlocks<T>(v);
}

/// Quotients of bytes, one register at a time. The 32-bit lanes come in four quarters, each from the same place in every
/// 16-byte block, and packing the quarters puts the bytes back in order.
template <class Round, int N>
RVX_INLINE Vec<uint8_t, N> byteQuotients(Vec<uint8_t, N> dividend, Vec<uint8_t, N> divisor, float scale, Round round) {
    if constexpr (N > simd::kRegisterLanes<uint8_t>) {
        return {byteQuotients(dividend.lo, divisor.lo, scale, round),
                byteQuotients(dividend.hi, divisor.hi, scale, round)};
    } else {
        // The dividend times the scale is the float with the bits of 2^23 times the scale and the byte below them, less
        // 2^23 times the scale: a scale of 0 needs dividends of 0.
        const float offset = 0x1p23f * scale;
        const auto quarter = [&](auto k) RVX_INLINE_LAMBDA {
            constexpr int kFirst = 4 * decltype(k)::value;
            const auto index = simd::generate<uint8_t, N>([](int i) { return i % 4 ? 0x80 : kFirst + i % 16 / 4; });
            const auto wide = [&](Vec<uint8_t, N> v)
                                  RVX_INLINE_LAMBDA { return simd::bitCast<int32_t>(simd::permuteInBlocks(v, index)); };
            return round.template divide<uint8_t>(
                simd::bitCast<float>(wide(dividend) | std::bit_cast<int32_t>(offset)) - offset,
                simd::convert<float>(wide(divisor)));
        };
        const auto half = [&](auto first, auto second) RVX_INLINE_LAMBDA {
            return simd::packInBlocks<int16_t>(quarter(first), quarter(second));
        };
        return simd::packInBlocks<uint8_t>(half(std::integral_constant<int, 0>{}, std::integral_constant<int, 1>{}),
                                           half(std::integral_constant<int, 2>{}, std::integral_constant<int, 3>{}));
    }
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
        if constexpr (sizeof(T) == 1) {
            // A zero divisor divides a zero dividend here, and its result is filled in afterwards.
            const Vec<T> kept = simd::select(zero, 0, scale == 0 ? Vec<T>(0) : dividend);
            const Vec<T> quotient = byteQuotients(kept, simd::max(divisor, 1), scale, round);
            return simd::select(zero & (dividend != 0), T(255), quotient);
        } else {
            const auto quotient = round.template divide<T>(simd::convert<F>(widened(dividend)) * scale,
                                                           simd::convert<F>(widened(simd::select(zero, 1, divisor))));
            return simd::select(zero, shiftLeftSaturated<T>(dividend, 16), narrowed<T>(quotient));
        }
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
