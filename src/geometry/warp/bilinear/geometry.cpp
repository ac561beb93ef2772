// What a caller can ask about a bilinear map: where a region lands, and the map of a region onto a quadrangle.
#include <rvxip/bilinear.h>

#include "base/checks.h"
#include "frame/export.h"
#include "geometry/warp/bilinear/map.h"

namespace rvx::warp {
namespace {

RvxStatus checkRegion(RvxiRect roi) {
    return require(roi.x >= 0 && roi.y >= 0 && roi.width > 0 && roi.height > 0, rvxStsBadSize);
}

// The quadrangle is stored before it is judged, so a caller gets the vertices even with
// rvxStsBadCoefficients.
RvxStatus getQuad(RvxiRect srcRoi, double quad[4][2], const double coeffs[2][4]) {
    RVX_CHECK(notNull(quad, coeffs));
    RVX_CHECK(checkRegion(srcRoi));
    const Quad mapped = ownGetBilinearQuad(BilinearMap::of(coeffs), cornersOfRegion(srcRoi));
    storeValue(reinterpret_cast<Quad*>(quad), mapped);
    return require(ownCheckQuad(mapped), rvxStsBadCoefficients);
}

RvxStatus getBound(RvxiRect srcRoi, double bound[2][2], const double coeffs[2][4]) {
    RVX_CHECK(notNull(bound, coeffs));
    Quad quad;
    const RvxStatus status = getQuad(srcRoi, reinterpret_cast<double(*)[2]>(&quad), coeffs);
    // These are the two results after which getQuad has filled `quad`; after a bad region it is
    // still unset, and `bound` stays untouched.
    if (status == rvxStsNoError || status == rvxStsBadCoefficients)
        storeValue(reinterpret_cast<Bounds*>(bound), ownGetQuadBound(quad));
    return status;
}

// Writes `coeffs` only once every check has passed.
RvxStatus getTransform(RvxiRect srcRoi, const double quad[4][2], double coeffs[2][4]) {
    RVX_CHECK(notNull(quad, coeffs));
    RVX_CHECK(checkRegion(srcRoi));
    const Quad q = loadValue(reinterpret_cast<const Quad*>(quad));
    RVX_CHECK(require(ownCheckQuad(q), rvxStsBadQuad));
    // The transform divides by the product of the corner distances: a region at x = 5 of width 1
    // has both corners at 5, which would make that product zero. A bad quadrangle is reported
    // ahead of such a region.
    RVX_CHECK(require(srcRoi.width > 1 && srcRoi.height > 1, rvxStsBadSrcRoi));
    ownGetBilinearTransform_64f(cornersOfRegion(srcRoi), q).writeTo(coeffs);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiGetBilinearQuad, getQuad);
RVX_EXPORT(rvxiGetBilinearBound, getBound);
RVX_EXPORT(rvxiGetBilinearTransform, getTransform);

}  // namespace rvx::warp
