// Placing a region into the top-left corner of a zero-filled transform image: H rows of c·W floats with no gap
// between them. The transform paths of convolution and of image proximity fill their tiles with it.
#pragma once

#include "base/geometry.h"
#include "core/convert/convert.h"
#include "core/copy/regions.h"
#include "simd/simd.h"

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

/// The same for one channel, the region placed at `offset` and cut off at the right and bottom edges. Requires
/// 0 <= offset.x < W and 0 <= offset.y < H. Each row is written once, in one pass.
template <class Src>
void ownConvPadAt(const Src* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize, Point offset) {
    constexpr int kLanes = simd::kLanes<float>;
    const int64_t width = dstSize.width;
    const int64_t pieceWidth = std::max<int64_t>(std::min(width - offset.x, srcSize.width), 0);
    const int64_t end = offset.y + std::max<int64_t>(std::min(dstSize.height - offset.y, srcSize.height), 0);
    const Rows<float> dst = {pDst, width * int64_t{sizeof(float)}};
    const Rows<const Src> src = {pSrc, srcStep};
    const auto zeros = [](float* p, int64_t count) {
        simd::forEachBlock<kLanes>(
            count, [&](int64_t x, auto n) RVX_INLINE_LAMBDA { simd::store(p + x, simd::Vec<float>(0.0F), n); });
    };
    for (int64_t y = 0; y < dstSize.height; ++y) {
        float* const row = dst[y];
        if (y < offset.y || y >= end) {
            zeros(row, width);
            continue;
        }
        const Src* const from = src[y - offset.y];
        zeros(row, offset.x);
        simd::forEachBlock<kLanes>(pieceWidth, [&](int64_t x, auto n) RVX_INLINE_LAMBDA {
            simd::store(row + offset.x + x, simd::loadAs<float, kLanes>(from + x, n), n);
        });
        zeros(row + offset.x + pieceWidth, width - offset.x - pieceWidth);
    }
}

inline void ownConvPadCopy_32f(const float* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize) {
    ownConvPad<1>(pSrc, srcStep, srcSize, pDst, dstSize);
}
inline void ownConvPadConvert_8u32f(const uint8_t* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize) {
    ownConvPad<1>(pSrc, srcStep, srcSize, pDst, dstSize);
}

}  // namespace rvx
