// Placing a region into the top-left corner of a zero-filled transform image: H rows of c·W floats with no gap
// between them. The transform paths of convolution and of image proximity fill their tiles with it.
#pragma once

#include "base/geometry.h"
#include "core/convert/convert.h"
#include "core/copy/regions.h"

namespace rvx {

/// Writes all c·W·H floats of `pDst`: the region converted exactly, 0.0 elsewhere. Requires 1 <= w <= W and
/// 1 <= h <= H, and that the two areas do not overlap. Interleaved channels move as one row of c·w values.
template <int Channels, class Src>
void ownConvPad(const Src* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize) {
    const int64_t rowValues = Channels * srcSize.width, dstRowValues = Channels * dstSize.width;
    const Rows<float> dst = {pDst, dstRowValues * int64_t{sizeof(float)}};
    const Size values = {rowValues, srcSize.height};
    if constexpr (std::is_same_v<Src, float>) copyRegion({pSrc, srcStep}, dst, values, kFormat<float>);
    else ownConvert(values, Rows<const Src>{pSrc, srcStep}, dst);
    constexpr float kZero = 0;
    if (dstRowValues > rowValues)
        fillRegion(&kZero, dst.from(rowValues, 0), {dstRowValues - rowValues, srcSize.height}, kFormat<float>);
    if (srcSize.height < dstSize.height)
        fillRegion(&kZero, dst.from(0, srcSize.height), {dstRowValues * (dstSize.height - srcSize.height), 1},
                   kFormat<float>);
}

inline void ownConvPadCopy_32f(const float* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize) {
    ownConvPad<1>(pSrc, srcStep, srcSize, pDst, dstSize);
}
inline void ownConvPadConvert_8u32f(const uint8_t* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize) {
    ownConvPad<1>(pSrc, srcStep, srcSize, pDst, dstSize);
}

}  // namespace rvx
