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

/// The same for one channel, the region placed at `offset` and cut off at the right and bottom edges. Requires
/// 0 <= offset.x < W and 0 <= offset.y < H.
template <class Src>
void ownConvPadAt(const Src* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize, Point offset) {
    const int64_t width = dstSize.width, height = dstSize.height;
    const Size piece = {std::min(width - offset.x, srcSize.width), std::min(height - offset.y, srcSize.height)};
    const Rows<float> dst = {pDst, width * int64_t{sizeof(float)}};
    constexpr float kZero = 0;
    const auto zeros = [&](int64_t x, int64_t y, Size size) {
        if (size.width > 0 && size.height > 0) fillRegion(&kZero, dst.from(x, y), size, kFormat<float>);
    };
    zeros(0, 0, {width * offset.y, 1});
    if (piece.width > 0 && piece.height > 0) {
        const Rows<float> into = dst.from(offset.x, offset.y);
        if constexpr (std::is_same_v<Src, float>) copyRegion({pSrc, srcStep}, into, piece, kFormat<float>);
        else ownConvert(piece, Rows<const Src>{pSrc, srcStep}, into);
    }
    const int64_t rows = std::max<int64_t>(piece.height, 0);
    zeros(0, offset.y, {offset.x, rows});
    zeros(offset.x + std::max<int64_t>(piece.width, 0), offset.y,
          {width - offset.x - std::max<int64_t>(piece.width, 0), rows});
    zeros(0, offset.y + rows, {width * (height - offset.y - rows), 1});
}

inline void ownConvPadCopy_32f(const float* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize) {
    ownConvPad<1>(pSrc, srcStep, srcSize, pDst, dstSize);
}
inline void ownConvPadConvert_8u32f(const uint8_t* pSrc, int64_t srcStep, Size srcSize, float* pDst, Size dstSize) {
    ownConvPad<1>(pSrc, srcStep, srcSize, pDst, dstSize);
}

}  // namespace rvx
