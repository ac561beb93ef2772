// The sums and means of the three colours of a 32f AC4 region. Pointers are checked, then the size.
#pragma once

#include "base/geometry.h"

namespace rvx {

/// rvxHintAccurate adds in double precision. Otherwise each row is added in single precision, its even and its odd
/// pixels apart.
RvxStatus ownSum_32f_AC4(const float* pSrc, int64_t srcStep, Size roiSize, double sum[3], RvxHint hint);

/// The sums times the rounded reciprocal of the pixel count.
RvxStatus ownMean_32f_AC4(const float* pSrc, int64_t srcStep, Size roiSize, double mean[3], RvxHint hint);

}  // namespace rvx
