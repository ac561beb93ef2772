// Rows of complex values: their parts, magnitudes and phases.
#pragma once

#include <rvxip/types.h>

#include "simd/simd.h"

namespace rvx {

/// The sum of squares is fused, and flushed to zero if subnormal, only for the values before dst reaches a multiple of
/// 32 bytes and for those after the last block of 16.
void ownsMagnitude_32fc(const Rvx32fc* src, float* dst, int64_t len);
/// The sum of squares is never fused.
void ownsMagnitudeOneStep_32fc(const Rvx32fc* src, float* dst, int64_t len);
/// Of (re, im) pairs, times 2^-scaleFactor, rounded to even and saturated.
void ownsMagnitude_16sc_Sfs(const int16_t* src, int16_t* dst, int64_t len, int scaleFactor);
/// The same of the pairs (x[i], y[i]).
void ownsMagnitude_16s_Sfs(const int16_t* x, const int16_t* y, int16_t* dst, int64_t len, int scaleFactor);

/// The root of a sum of two squares (at most 2 x 32767^2 + 32767) rounded to the nearest integer, exactly: the
/// nearest integer m is the one with m^2 - m < s <= m^2 + m, as there are no ties, and a float root is at most one off
/// it. Below 2^22 the float root is already that integer (checked for every such sum), so small sums skip the test.
template <int N>
RVX_INLINE simd::Vec<int32_t, N> roundedRoot(simd::Vec<int32_t, N> sum) {
    const auto m = simd::toInt32<simd::Rounding::towardZero>(simd::sqrt(simd::convert<float>(sum)) + 0.5f);
    if (simd::all(sum < (1 << 22))) return m;
    const auto square = m * m;  // at most one of the two holds
    const auto up = simd::select(sum > square + m, m + 1, m);
    return simd::select((m > 0) & (sum <= square - m), m - 1, up);
}

/// The root of x^2 + y^2 of 16-bit values rounded to the nearest integer and saturated, exactly. Callers whose values
/// never reach a length of 32767 may skip the saturation.
template <bool Saturates = true, int N>
RVX_INLINE simd::Vec<int32_t, N> roundedLength(simd::Vec<int32_t, N> x, simd::Vec<int32_t, N> y) {
    constexpr int32_t kSaturates = 32767 * 32767 + 32767;
    const auto xx = x * x, yy = y * y;  // each below 2^31
    const auto big = xx > kSaturates - yy;
    const auto length = roundedRoot(Saturates ? simd::select(big, 0, xx + yy) : xx + yy);
    return Saturates ? simd::select(big, 32767, length) : length;
}

/// Phases and polar conversion of rows of at least one element, under a math::MathRowScope that the caller holds.
void ownsPhase_32fc(const Rvx32fc* src, float* dst, int64_t len);
void ownsPolarToCart_32fc(const float* magnitude, const float* phase, Rvx32fc* dst, int64_t len);

void ownsMul_32f_I(const float* src, float* srcDst, int64_t len);

/// Splits and joins (re, im) pairs of float or int16_t. A null part is dropped, or taken as zeros.
template <class T>
void ownsCplxToReal(const T* pairs, T* re, T* im, int64_t len);
template <class T>
void ownsRealToCplx(const T* re, const T* im, T* pairs, int64_t len);

}  // namespace rvx
