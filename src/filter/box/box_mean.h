// The box means of one-channel float images whose borders lie in memory, as kernels that check nothing: the caller
// meets their contract (sizes of at least 1, a readable window, a destination apart from the source, a large enough
// buffer). Steps are in bytes.
#pragma once

#include <array>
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

using BoxMeanKernel = void (*)(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RvxiSize roi,
                               RvxiSize mask);
using BoxMeanInPlaceKernel = void (*)(float* srcDst, int32_t step, RvxiSize roi, RvxiSize mask, float* buffer);

/// The box means by mask width, out of place and in place: entry 0 is boxMean, entry n (1 to 23) a kernel for masks
/// n wide and at least 2 high, which gives the means of boxMean but for the order of its additions:
/// - widths 1, 2, 4 and 6 carry each row sum over groups of four columns, taking the width's remainder afresh (in the
///   last window row of widths 4n, four values); they serve every width of their remainder mod 4;
/// - widths 3, 5, 7, 9, 11, 13 and 15 sum each window row afresh, with the width built in; 3 scales by the float
///   nearest the double nearest 1 / (3 * mask.height), 5 by the float nearest 0.2f / float(mask.height);
/// - widths 8, 10, 12, 14 and 16 to 23 carry each row sum over groups of eight columns, taking eight values afresh;
///   they serve every width from 8 on.
/// Every kernel takes any ROI. In place, a buffer of (m - 1) * R + roi.width floats serves, m being
/// min(mask.height, roi.height) and R roi.width rounded up to a multiple of 4 (widths 1, 2, 4 and 6) or 8 (the other
/// specialised widths); max(mask.width, mask.height * R8) floats serve every entry. A mask one row high goes to the
/// general kernels.
extern const std::array<BoxMeanKernel, 24> boxMeanTab;
extern const std::array<BoxMeanInPlaceKernel, 24> boxMeanInPlaceTab;

}  // namespace rvx::filter::box
