// The box means of one-channel float images whose borders lie in memory, as kernels that check nothing: the caller
// meets their contract (sizes of at least 1, a readable window, a destination apart from the source, a large enough
// buffer). Steps are in bytes.
#pragma once

#include <cstdint>

#include <rvxip/types.h>

namespace rvx::filter::box {

/// dst(x, y) = recip * (sum of src(x + j, y + i), 0 <= j < mask.width, 0 <= i < mask.height), recip the float nearest
/// 1 / (float(mask.width) * float(mask.height)). src is the window origin of pixel (0, 0). The destination rows keep
/// the row sums and the running column sum before their means, so no buffer is needed. A 1 x 1 mask writes nothing.
void boxMean(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RvxiSize roi, RvxiSize mask);

/// The same means in place, the window of pixel (x, y) reaching (mask - 1) / 2 up and left of it and mask / 2 down
/// and right, over the values from before the call. buffer holds min(mask.height, roi.height) * roi.width floats
/// (mask.width floats for a mask one row high).
void boxMeanInPlace(float* srcDst, int32_t step, RvxiSize roi, RvxiSize mask, float* buffer);

}  // namespace rvx::filter::box
