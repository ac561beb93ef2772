// The forward bilinear warp of a map that is not affine: each covered destination pixel takes the source value at
// the point that the map carries onto it, found by inverting the map in closed form.
#pragma once

#include "geometry/warp/bilinear/gather.h"
#include "geometry/warp/bilinear/warp.h"

namespace rvx::warp {

namespace forward {

// Inverts and samples one span at a time. `spans` is indexed from rows.first, and `points` must
// hold twice the longest span, the n x values followed directly by the n y values.
template <class T, int C>
void forwardRows(const T* src, int64_t srcStep, const rvx::Rows<T>& dst, Range rows, const Span* spans,
                 const BilinearInverse& inv, float* points, const Sampler<T, C>& sampler) {
    double hRow = std::fma(inv.t[6], double(rows.first), inv.t[8]),
           mRow = std::fma(inv.t[7], double(rows.first), inv.t[9]);
    // The row terms advance in the loop header, so a row skipped for its empty span still moves
    // them on.
    for (int64_t y = rows.first; y <= rows.last; ++y, hRow += inv.t[6], mRow += inv.t[7]) {
        const Span s = spans[y - rows.first];
        // Widened before subtracting, so that the length of a span cannot overflow on the way.
        const int n = int(int64_t{s.last} - s.first + 1);
        if (n < 1) continue;
        ownBilinearInverseRow_64f(inv, y, s.first, n, hRow, mRow, points, points + n);
        sampler.gather(src, srcStep, dst[y] + int64_t{s.first} * C, points, points + n, n, sampler.bounds);
    }
}

}  // namespace forward

// Checks arguments, inverts the map over the clipped source region, then fills the covered rows.
// `pDst` is written only after the last early return.
template <class T, int C>
RvxStatus warpBilinearForwardGeneral(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst,
                                     int dstStep, RvxiRect dstRoi, const BilinearMap& map, int interpolation,
                                     Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(checkRegions(srcSize, srcRoi, dstRoi));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    int kind = interpolation & ~rvxSmoothEdge;
    RVX_CHECK(checkKind(kind, false));
    if (kind == rvxInterpCubic && (srcSize.width < 4 || srcSize.height < 4)) kind = rvxInterpLinear;
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return rvxStsNoIntersection;
    const RvxiRect roi = clipped(srcSize, srcRoi);
    // Tested after clipping, because the inverse divides by the distance between the first and
    // last pixel, which is zero for a single column or row.
    RVX_CHECK(require(roi.width > 1 && roi.height > 1, rvxStsBadSrcRoi));
    const Bounds corners = cornersOfRegion(roi);
    const Quad quad = ownGetBilinearQuad(map, corners);
    RVX_CHECK(require(map.isFinite() && ownCheckQuad(quad), rvxStsBadCoefficients));
    const BilinearInverse inverse = ownBilinearInverseSetup_64f(corners, quad);
    const Box destination = boxOf(dstRoi);
    const std::optional<Covered> covered = coveredBy(quad, destination);
    if (!covered) return rvxStsNothingCovered;

    const Work work = Work::of(pBuffer, covered->rows.length());
    ownPolygonRowSpans(covered->polygon, covered->clockwise, covered->rows, work.spans);
    const int32_t lastX = srcSize.width - 1, lastY = srcSize.height - 1;
    const rvx::Rows<T> dst{pDst, dstStep};
    // The points come from inside the source region by construction, so the untested sampler
    // serves, with the whole image as its bounds instead of the region.
    forward::forwardRows<T, C>(pSrc, srcStep, dst, covered->rows, work.spans, inverse, work.coordinates,
                               samplerOf<T, C>(kind, false, {0, 0, lastX, lastY, lastX, lastY}));
    // Asks `interpolation`, as `kind` has lost the flag, and follows the rows because it works on
    // the pixels they wrote.
    if (interpolation & rvxSmoothEdge) smoothQuadEdges<T, C>(dst, quad, destination, inverse.clockwise);
    return rvxStsNoError;
}

}  // namespace rvx::warp
