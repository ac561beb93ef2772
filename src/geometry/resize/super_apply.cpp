// The super-sampling resize functions: their checks, and the choice of the one body that computes a tile.
#include "base/carver.h"
#include "core/copy/regions.h"
#include "frame/export.h"
#include "geometry/resize/spec.h"
#include "geometry/resize/super.h"

namespace rvx::resize {
namespace {

// Borrows the specification's tables, so the result is valid only as long as that block. The tap
// count is derived again from the ratio: 5:2 gives 5 / 2 + min(1, 2) = 3, and an unscaled 1:1
// gives 1.
SuperAxis superAxisOf(const RvxiResizeAxis& axis) {
    return {axis.srcReduced, axis.dstReduced, superTaps(axis.srcReduced, axis.dstReduced), axis.pIndex, axis.pWeight};
}

/// Each quotient is rounded before the product, which can differ in the last bit from the rounded quotient of the
/// products.
float quotientOf(const SuperAxis& axis) { return float(axis.dst) / float(axis.src); }

/// Floats enough for `count` columns, in whole 128-byte lines.
constexpr int64_t paddedColumns(int64_t count) { return (count + 31) / 32 * 32; }

}  // namespace

// Finds the source area under the tile, lays out the buffer and picks a body by which axes are
// scaled. The size must be at least 1 each way, because the last pixel is looked up at offset +
// size - 1.
template <class T, int C>
void ownResizeSuperTile(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, Point offset, Size size,
                        const RvxiResizeSpec& spec, uint8_t* pBuffer, SuperFactor rule) {
    const SuperAxis x = superAxisOf(spec.axisX), y = superAxisOf(spec.axisY);
    const int64_t x0 = x.firstOf(offset.x), y0 = y.firstOf(offset.y);
    // For 5:2, a tile of width 2 at offset 1 reads from column 2 to column 5 + 2 = 7, so 6
    // columns.
    const int64_t columns = x.lastOf(offset.x + size.width - 1) - x0 + 1;
    const int64_t sourceRows = y.lastOf(offset.y + size.height - 1) - y0 + 1;
    // A scaled axis shrinks, so n destination pixels span more than n source pixels and touch at
    // least n + 1. Equal counts therefore mean an unscaled axis, whatever the tile's size.
    const bool scalesColumns = columns != size.width, scalesRows = sourceRows != size.height;
    if (!scalesColumns && !scalesRows) {
        copyRegion({pSrc, srcStep}, {pDst, dstStep}, size, kFormat<T, Interleaved<C>>);
        return;
    }

    // The row pointers, and after them the rows, each on a 32-byte boundary.
    Carver buffer(pBuffer);
    // One row for each phase of a vertical period, or fewer for a shorter tile. Unscaled rows have
    // y.dst = 1 and get the single row that the horizontal body needs.
    const int64_t rowCount = std::min(y.dst, size.height), rowLength = C * paddedColumns(columns);
    float** rows = buffer.take<float*>(rowCount, 32);
    // The row length is a multiple of 32 floats, so aligning the first row aligns the others too.
    float* first = buffer.take<float>(rowCount * rowLength, 32);
    for (int64_t i = 0; i < rowCount; ++i) rows[i] = first + i * rowLength;

    SuperTile<T> tile = {.src = pSrc,
                         .srcStep = srcStep,
                         .dst = pDst,
                         .dstStep = dstStep,
                         .offX = offset.x,
                         .offY = offset.y,
                         .width = size.width,
                         .height = size.height,
                         .x0 = x0,
                         .y0 = y0,
                         .columns = columns,
                         .x = x,
                         .y = y,
                         .factor = 0,
                         .rows = rows};
    if (!scalesColumns) {
        tile.factor = quotientOf(tile.y);
        ownResizeSuperVert<T, C>(tile);
    } else if (!scalesRows) {
        tile.factor = quotientOf(tile.x);
        ownResizeSuperHorz<T, C>(tile);
    } else {
        // Both forms approximate the same value but may differ in the last bit. For 3:1 by 5:2
        // they are (1/3) * (2/5) and (2/5) / 3.
        tile.factor = rule == SuperFactor::perAxis || tile.x.dst != 1 ? quotientOf(tile.x) * quotientOf(tile.y)
                                                                      : quotientOf(tile.y) / float(tile.x.src);
        if (!ownResizeSuperRatio<T, C>(tile)) ownResizeSuperGeneric<T, C>(tile);
    }
}

// The 8-bit forms for callers in other source files; superResize instantiates those it needs
// through its own calls.
template void ownResizeSuperTile<uint8_t, 1>(const uint8_t*, int64_t, uint8_t*, int64_t, Point, Size,
                                             const RvxiResizeSpec&, uint8_t*, SuperFactor);
template void ownResizeSuperTile<uint8_t, 2>(const uint8_t*, int64_t, uint8_t*, int64_t, Point, Size,
                                             const RvxiResizeSpec&, uint8_t*, SuperFactor);

namespace {

/// Only the `_L` forms see specifications of 64f images, which they refuse.
template <class T, int C, class Step, class PointType, class SizeType>
RvxStatus superResize(const T* pSrc, Step srcStep, T* pDst, Step dstStep, PointType dstOffset, SizeType dstSize,
                      const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
    // The order of the checks decides which status a call with several errors gets. The pointers
    // come first because the tag is read through pSpec.
    RVX_CHECK(notNull(pSrc, pDst, pSpec, pBuffer));
    // Zero is tested before the specification and negative sizes after it, so a width of 0 means
    // no operation even with a wrong tag.
    RVX_CHECK(notZero(dstSize));
    const SpecTag tag = tagOf(pSpec);
    const SpecKind kind = SpecKind::of(tag);
    constexpr uint32_t kFamily = kTagOf<SizeType>;
    // The structure is not read until its tag has shown the family that matches the caller's size
    // type.
    RVX_CHECK(require(tag.family == kFamily && !refusesWeights(kind.weights, kFamily, false), rvxStsBadSpec));
    RVX_CHECK(notEmpty(dstSize));
    RVX_CHECK(require(wholeElements<T>(srcStep, dstStep), rvxStsBadStep));
    const RvxiResizeSpec& spec = specIn(pSpec);
    // With an offset inside the destination and a positive size, the clipped tile keeps at least
    // one pixel each way.
    RVX_CHECK(checkOffset(spec, dstOffset));
    // This precedes the interpolation check, so an antialiasing specification is reported as not
    // supported whatever its interpolation.
    RVX_CHECK(require(!kind.antialiasing, rvxStsNotSupported));
    RVX_CHECK(require(kind.interpolation == rvxInterpSuper, rvxStsBadSpec));
    ownResizeSuperTile<T, C>(pSrc, srcStep, pDst, dstStep, dstOffset, clipTile(spec, dstOffset, dstSize), spec, pBuffer,
                             SuperFactor::perAxis);
    // Compares the size as requested, after the clipped tile is written: a width of 120 at offset
    // 0 in a destination of 100 writes 100 columns and returns the warning.
    return warnIfOversized(spec, dstSize);
}

}  // namespace

RVX_EXPORT(rvxiResizeSuper_8u_C1R, superResize<Rvx8u, 1>);
RVX_EXPORT(rvxiResizeSuper_8u_C3R, superResize<Rvx8u, 3>);
RVX_EXPORT(rvxiResizeSuper_8u_C4R, superResize<Rvx8u, 4>);
RVX_EXPORT(rvxiResizeSuper_16u_C1R, superResize<Rvx16u, 1>);
RVX_EXPORT(rvxiResizeSuper_16u_C3R, superResize<Rvx16u, 3>);
RVX_EXPORT(rvxiResizeSuper_16u_C4R, superResize<Rvx16u, 4>);
RVX_EXPORT(rvxiResizeSuper_16s_C1R, superResize<Rvx16s, 1>);
RVX_EXPORT(rvxiResizeSuper_16s_C3R, superResize<Rvx16s, 3>);
RVX_EXPORT(rvxiResizeSuper_16s_C4R, superResize<Rvx16s, 4>);
RVX_EXPORT(rvxiResizeSuper_32f_C1R, superResize<Rvx32f, 1>);
RVX_EXPORT(rvxiResizeSuper_32f_C3R, superResize<Rvx32f, 3>);
RVX_EXPORT(rvxiResizeSuper_32f_C4R, superResize<Rvx32f, 4>);
// The template arguments match those of the forms above; the size type alone makes these expect
// the rvxTagResizeL family.
RVX_EXPORT(rvxiResizeSuper_8u_C1R_L, superResize<Rvx8u, 1>);
RVX_EXPORT(rvxiResizeSuper_8u_C3R_L, superResize<Rvx8u, 3>);
RVX_EXPORT(rvxiResizeSuper_8u_C4R_L, superResize<Rvx8u, 4>);
RVX_EXPORT(rvxiResizeSuper_16u_C1R_L, superResize<Rvx16u, 1>);
RVX_EXPORT(rvxiResizeSuper_16u_C3R_L, superResize<Rvx16u, 3>);
RVX_EXPORT(rvxiResizeSuper_16u_C4R_L, superResize<Rvx16u, 4>);
RVX_EXPORT(rvxiResizeSuper_16s_C1R_L, superResize<Rvx16s, 1>);
RVX_EXPORT(rvxiResizeSuper_16s_C3R_L, superResize<Rvx16s, 3>);
RVX_EXPORT(rvxiResizeSuper_16s_C4R_L, superResize<Rvx16s, 4>);
RVX_EXPORT(rvxiResizeSuper_32f_C1R_L, superResize<Rvx32f, 1>);
RVX_EXPORT(rvxiResizeSuper_32f_C3R_L, superResize<Rvx32f, 3>);
RVX_EXPORT(rvxiResizeSuper_32f_C4R_L, superResize<Rvx32f, 4>);

}  // namespace rvx::resize
