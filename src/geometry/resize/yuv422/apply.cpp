// The YUV 4:2:2 applies: the checks, the tile's tables in the work buffer, and the two packed passes.
#include <algorithm>

#include "frame/export.h"
#include "geometry/resize/yuv422/packed.h"

namespace rvx::yuv422 {
namespace {

RvxStatus checkTile(RvxiSize dstSize) {
    RVX_CHECK(require(dstSize.width != 0 && dstSize.height != 0, rvxStsNoOperation));
    return require(dstSize.width >= 2 && dstSize.height >= 1, rvxStsBadSize);
}

/// The tile's tables, in source pixels, pairs and rows, carved from the work buffer. With `clamped`, no index passes
/// the last pixel or the last whole pair, whose sample then stands for all taps beyond.
TileTables tablesOf(const Yuv422Spec& spec, const Tile& tile, uint8_t* pBuffer, bool clamped) {
    Carver buffer(pBuffer);
    const int64_t even = tile.width & ~int64_t{1};
    int32_t* rows = buffer.take<int32_t>(tile.height, 4);
    int32_t* luma = buffer.take<int32_t>(even, 4);
    int32_t* chroma = buffer.take<int32_t>(even / 2, 4);
    for (int64_t j = 0; j < tile.height; ++j) rows[j] = spec.rowIndex[tile.y + j];
    const int32_t lastPixel = clamped ? int32_t(spec.columns.srcLen - 1) : INT32_MAX;
    const int32_t lastPair = clamped ? int32_t(spec.columns.srcLen / 2 - 1) : INT32_MAX;
    for (int64_t i = 0; i < even; ++i) luma[i] = std::min(spec.lumaOffset[tile.x + i] / 2, lastPixel);
    for (int64_t k = 0; k < even / 2; ++k) chroma[k] = std::min(spec.chromaOffset[tile.x / 2 + k] / 4, lastPair);
    TileTables tables{rows, luma, chroma};
    if (spec.isLinear) {
        tables.rowWeights = spec.rowWeight + tile.y;
        tables.lumaWeights = spec.lumaWeight + tile.x;
        tables.chromaWeights = spec.chromaWeight + tile.x / 2;
    }
    return tables;
}

template <template <int> class Filter>
RvxStatus resizeTile(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset, RvxiSize dstSize,
                     const Yuv422Spec& spec, Rvx8u* pBuffer, bool clamped) {
    const Tile tile = clippedTile(spec, dstOffset, dstSize);
    const Point origin = srcOrigin(spec, Point(dstOffset));
    const Rows<const uint16_t> image = rowsOf<uint16_t>(pSrc, srcStep).from(-origin.x, -origin.y);
    const Size source(spec.columns.srcLen, spec.rows.srcLen);
    resizePacked<Filter>(image, rowsOf<uint16_t>(pDst, dstStep), tile.pairs(), tile.height,
                         tablesOf(spec, tile, pBuffer, clamped), source, clamped);
    return tileWarning(spec, dstSize);
}

RvxStatus linearResize(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset, RvxiSize dstSize,
                       RvxiBorderType border, const Rvx8u*, const RvxiResizeYuv422Spec* pSpec, Rvx8u* pBuffer) {
    RVX_CHECK(checkTile(dstSize));
    RVX_CHECK(notNull(pSrc, pDst, pSpec, pBuffer));
    RVX_CHECK(checkFamily(pSpec));
    const Yuv422Spec& spec = specIn(pSpec);
    RVX_CHECK(checkTileOffset(spec, dstOffset));
    RVX_CHECK(require(border == rvxBorderReplicate || border == rvxBorderInMem, rvxStsBadBorder));
    // A nearest specification has no weights.
    RVX_CHECK(checkTag(pSpec, tagFor(rvxInterpLinear)));
    return resizeTile<PackedLinear>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, spec, pBuffer,
                                    border == rvxBorderReplicate);
}

RvxStatus nearestResize(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset, RvxiSize dstSize,
                        const RvxiResizeYuv422Spec* pSpec, Rvx8u* pBuffer) {
    RVX_CHECK(checkTile(dstSize));
    RVX_CHECK(notNull(pSrc, pDst, pSpec, pBuffer));
    RVX_CHECK(checkFamily(pSpec));
    const Yuv422Spec& spec = specIn(pSpec);
    RVX_CHECK(checkTileOffset(spec, dstOffset));
    // A linear specification has floor positions, which may lie before the image.
    RVX_CHECK(checkTag(pSpec, tagFor(rvxInterpNearest)));
    return resizeTile<PackedNearest>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, spec, pBuffer, true);
}

}  // namespace

RVX_EXPORT(rvxiResizeYUV422Linear_8u_C2R, linearResize);
RVX_EXPORT(rvxiResizeYUV422Nearest_8u_C2R, nearestResize);

}  // namespace rvx::yuv422
