// The kernel of the double sine and cosine, written once for a single value and for lanes: the same operations in the
// same order, so that lanes give the bits of ownSin_64f and ownCos_64f.
#pragma once

#include <cmath>

#include "core/math/float_bits.h"
#include "core/math/polynomial.h"
#include "core/math/tables.h"
#include "simd/simd.h"

namespace rvx::math {

/// Below this the kernel serves; beyond it the argument is reduced in extended precision.
inline constexpr double kSinKernelLimit = 90112;
/// Below this sin x is x less a part in 2^64, and cos x is 1 - x^2.
inline constexpr double kSinTinyLimit = 0x1p-32;

namespace detail {

/// x / pi + a shifter, rounded to the nearest 64th. Single values are also called in other rounding modes, unless their
/// caller says that it rounds to nearest; kernels that take lanes work in round to nearest.
template <bool kAtNearest>
inline double shiftedToSixtyFourths(double x, double inversePi, double shifter) {
    if constexpr (kAtNearest) return std::fma(x, inversePi, shifter);
    return shiftedNearest(x, inversePi, shifter);
}
template <bool = true, int N>
RVX_INLINE simd::Vec<double, N> shiftedToSixtyFourths(simd::Vec<double, N> x, double inversePi, double shifter) {
    return simd::fma(x, inversePi, shifter);
}

/// 64 q, where q is the whole number of 64ths of pi held in `shifted`.
inline int sixtyFourthsOf(double shifted, double) { return shiftedInteger(shifted); }
template <int N>
RVX_INLINE simd::Vec<int32_t, N> sixtyFourthsOf(simd::Vec<double, N>, simd::Vec<double, N> q) {
    return simd::toInt32<simd::Rounding::towardZero>(q * 64.0);  // exact: q is a small multiple of 1/64
}

inline Split<double> sineAt(int j) { return kSplitSines<128>[j & 127]; }
template <int N>
RVX_INLINE Split<simd::Vec<double, N>> sineAt(simd::Vec<int32_t, N> j) {
    const simd::Vec<int32_t, N> offsets = (j & 127) * int32_t{sizeof(Split<double>)};
    const double* table = &kSplitSines<128>[0].hi;
    return {simd::gather<double>(table, offsets), simd::gather<double>(table, offsets + int32_t{sizeof(double)})};
}

}  // namespace detail

/// sin(x + quarterTurns pi/2) for |x| below kSinKernelLimit, in a double or in lanes of doubles. kAtNearest says that
/// the caller rounds to nearest, which spares a single value the steps that give its bits in the other modes too.
template <bool kAtNearest = false, class V>
RVX_INLINE V sinCosKernel(V x, int quarterTurns) {
    using std::fma;
    constexpr double kPiHigh = 3.141592653589793, kPiMiddle = 1.224646798818428e-16, kPiLow = 3.2892513872648515e-26;
    constexpr double kShifter64ths = kShifter<double> / 64;

    const V shifted = detail::shiftedToSixtyFourths<kAtNearest>(x, 0.3183098861837907, kShifter64ths);
    const V q = shifted - kShifter64ths;
    const V a = fma(-q, V(kPiHigh), x), b = fma(-q, V(kPiMiddle), a), r = fma(-q, V(kPiLow), b);
    const V rLost = fma(-q, V(kPiMiddle), a - b) + fma(-q, V(kPiLow), b - r);

    const auto j = detail::sixtyFourthsOf(shifted, q) + 32 * quarterTurns;
    const Split<V> value = detail::sineAt(j), slope = detail::sineAt(j + 32);
    const V r2 = r * r;
    const V cosSeries = horner(r2, -0.001388859008578828, 0.0416666666554169, -0.49999999999999867);
    const V sinSeries = horner(r2, -0.00019840937837243923, 0.008333333332083356, -0.16666666666666652);

    const V head = fma(slope.hi, r, value.hi);
    const V headLost = fma(slope.hi, r, value.hi - head);
    const V small = fma(fma(-value.hi, r, slope.hi), rLost, fma(r, slope.lo, value.lo)) + headLost;
    return fma(r2, fma(r * slope.hi, sinSeries, value.hi * cosSeries), small) + head;
}

/// sin x for |x| below kSinKernelLimit, as ownSin_64f gives it.
template <bool kAtNearest = false>
inline double sinInKernel(double x) {
    return std::abs(x) < kSinTinyLimit ? std::copysign(std::fma(x, -0x1p-64, x), x) : sinCosKernel<kAtNearest>(x, 0);
}
template <bool = true, int N>
RVX_INLINE simd::Vec<double, N> sinInKernel(simd::Vec<double, N> x) {
    const simd::Vec<double, N> tiny = simd::abs(simd::fma(x, -0x1p-64, x)) | (x & -0.0);
    return simd::select(simd::abs(x) < kSinTinyLimit, tiny, sinCosKernel(x, 0));
}

}  // namespace rvx::math
