// Rows of complex values: their parts, magnitudes and phases.
#pragma once

#include <rvxip/types.h>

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

void ownsPhase_32fc(const Rvx32fc* src, float* dst, int64_t len);
void ownsPolarToCart_32fc(const float* magnitude, const float* phase, Rvx32fc* dst, int64_t len);

void ownsMul_32f_I(const float* src, float* srcDst, int64_t len);

/// Splits and joins (re, im) pairs of float or int16_t. A null part is dropped, or taken as zeros.
template <class T>
void ownsCplxToReal(const T* pairs, T* re, T* im, int64_t len);
template <class T>
void ownsRealToCplx(const T* re, const T* im, T* pairs, int64_t len);

}  // namespace rvx
