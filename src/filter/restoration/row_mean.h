// The sum and the mean of a row of floats, as the one-channel Wiener filters average their variances.
#pragma once

#include <rvxip/types.h>

#include <cstdint>

namespace rvx {

/// A hint of 1 adds in single precision, from a head that depends on the address mod 32; any other hint, or an address
/// that is no multiple of 4, adds in double precision. The sum is rounded to a float before anyone sees it.
double ownsSum_32f(const float* pSrc, int64_t len, RvxHint hint);
/// The same for a row that lies elsewhere than at `address`, whose bits choose the order of the additions.
double ownsSum_32f(const float* pSrc, int64_t len, RvxHint hint, uintptr_t address);

/// float(S) divided by the length in double precision, rounded to a float.
inline float meanOfSum(double sum, int64_t len) { return float(sum / double(len)); }

/// Checks the pointers, then the length.
RvxStatus ownsMean_32f(const float* pSrc, int64_t len, float* pMean, RvxHint hint);

}  // namespace rvx
