// The work buffers of the bilinear and quadrangle warps: row spans, and rows of source coordinates at 64 bytes.
#include <rvxip/bilinear.h>

#include "base/checks.h"
#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/warp/bilinear/warp.h"

namespace rvx::warp {
namespace {

/// Sizes are formed in 64 bits; one that no int holds is an error.
RvxStatus report(int64_t bytes, int* pBufSize) {
    RVX_CHECK(require(bytes <= INT32_MAX, rvxStsSizeOverflow));
    *pBufSize = int(bytes);
    return rvxStsNoError;
}

int64_t roundUp(int64_t v, int64_t to) { return (v + to - 1) / to * to; }

RvxStatus bufferSizeSteps(RvxiSize srcSize, RvxiRect srcRoi, RvxiRect dstRoi, RvxiWarpDirection direction,
                          const double (*coeffs)[4], int interpolation, int* pBufSize) {
    RVX_CHECK(checkRegions(srcSize, srcRoi, dstRoi));
    RVX_CHECK(require(direction == rvxWarpForward || direction == rvxWarpBackward, rvxStsBadDirection));
    const BilinearMap map = BilinearMap::of(coeffs);
    const int kind = interpolation & ~rvxSmoothEdge;
    const int64_t width = dstRoi.width;
    const Box destination = boxOf(dstRoi);
    if (direction == rvxWarpBackward) {
        RVX_CHECK(checkKind(kind, false));
        // A map that is not affine is tested where its warp tests it: its coefficients first, then its quadrangle.
        if (!map.isAffine()) RVX_CHECK(require(isSoundBackward(map), rvxStsBadCoefficients));
        if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return rvxStsNoIntersection;
        if (!map.isAffine()) {
            RVX_CHECK(require(ownCheckQuad(backwardQuad(map, destination)), rvxStsBadCoefficients));
            return report(8 * width + 128, pBufSize);
        }
        RVX_CHECK(require(!isSingular(map.affine()), rvxStsBadCoefficients));
        const Quad quad = backwardAffineQuad(map.affine(), cornersOfRegion(clipped(srcSize, srcRoi)));
        RVX_CHECK(require(ownCheckQuad(quad), rvxStsBadCoefficients));
        const std::optional<Covered> covered = coveredBy(quad, destination);
        if (!covered) return rvxStsNothingCovered;
        return report(8 * covered->rows.length() + 80 + (kind == rvxInterpCubic ? 8 * width + 64 : 0), pBufSize);
    }
    if (map.isAffine()) {
        RVX_CHECK(checkKind(kind, true));
        RVX_CHECK(require(!isSingular(map.affine()), rvxStsBadCoefficients));
    } else {
        RVX_CHECK(checkKind(kind, false));
    }
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return rvxStsNoIntersection;
    const RvxiRect roi = clipped(srcSize, srcRoi);
    RVX_CHECK(require(roi.width > 1 && roi.height > 1, rvxStsBadSrcRoi));
    const Quad quad = map.isAffine() ? ownGetAffineQuad(map.affine(), cornersOfRegion(roi))
                                     : ownGetBilinearQuad(map, cornersOfRegion(roi));
    RVX_CHECK(require(ownCheckQuad(quad), rvxStsBadCoefficients));
    const std::optional<Covered> covered = coveredBy(quad, destination);
    if (!covered) return rvxStsNothingCovered;
    return report(8 * width + 128 + roundUp(8 * covered->rows.length() + 16, 32), pBufSize);
}

/// Whether the bound of a quadrangle meets a rectangle; touching counts.
bool meets(const Quad& quad, const Bounds& rect) {
    const Bounds b = ownGetQuadBound(quad);
    return !(b.low.x > rect.high.x || b.low.y > rect.high.y || b.high.x < rect.low.x || b.high.y < rect.low.y);
}

RvxStatus quadBufferSizeSteps(RvxiSize srcSize, RvxiRect srcRoi, const double (*srcQuad)[2], RvxiRect dstRoi,
                              const double (*dstQuad)[2], int interpolation, int* pBufSize) {
    RVX_CHECK(checkRegions(srcSize, srcRoi, dstRoi));
    RVX_CHECK(checkKind(interpolation & ~rvxSmoothEdge, false));
    const Quad from = loadValue(reinterpret_cast<const Quad*>(srcQuad)),
               to = loadValue(reinterpret_cast<const Quad*>(dstQuad));
    RVX_CHECK(require(ownCheckQuad(from) && ownCheckQuad(to), rvxStsBadQuad));
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return rvxStsNoIntersection;
    const Box destination = boxOf(dstRoi);
    if (!meets(from, cornersOfRegion(clipped(srcSize, srcRoi))) || !meets(to, destination.bounds()))
        return rvxStsNothingCovered;
    // The rows that the warp fills: a rectangle's straight from the source, any other quadrangle's through its polygon.
    int64_t rows = 0;
    if (quad::isUprightRectangle(to)) {
        const Box region = quad::uprightRegion(to, destination);
        if (region.empty()) return rvxStsNothingCovered;
        rows = region.rows.length();
    } else {
        const std::optional<Covered> covered = coveredBy(to, destination);
        if (!covered) return rvxStsNothingCovered;
        rows = covered->rows.length();
    }
    return report(64 + 8 * roundUp(dstRoi.width, 32) + 8 * rows, pBufSize);
}

// The covered rows behind a size are those of the default rounding, whatever the caller's mode.
RvxStatus quadBufferSize(RvxiSize srcSize, RvxiRect srcRoi, const double srcQuad[4][2], RvxiRect dstRoi,
                         const double dstQuad[4][2], int interpolation, int* pBufSize) {
    RVX_CHECK(notNull(pBufSize, srcQuad, dstQuad));
    return roundingToNearest<quadBufferSizeSteps>(srcSize, srcRoi, srcQuad, dstRoi, dstQuad, interpolation, pBufSize);
}

}  // namespace

// The warp's covered rows, too, are those of the default rounding.
RvxStatus bufferSize(RvxiSize srcSize, RvxiRect srcRoi, RvxiRect dstRoi, RvxiWarpDirection direction,
                     const double coeffs[2][4], int interpolation, int* pBufSize) {
    RVX_CHECK(notNull(pBufSize, coeffs));
    return roundingToNearest<bufferSizeSteps>(srcSize, srcRoi, dstRoi, direction, coeffs, interpolation, pBufSize);
}

RVX_EXPORT(rvxiWarpBilinearGetBufferSize, bufferSize);
RVX_EXPORT(rvxiWarpBilinearQuadGetBufferSize, quadBufferSize);

}  // namespace rvx::warp
