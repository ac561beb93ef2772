// What a caller can ask about a perspective map before warping with it.
#include "base/checks.h"
#include "frame/export.h"
#include "geometry/warp/spec.h"

namespace rvx::warp {
namespace {

RvxStatus checkRegion(const RvxiRect& roi) {
    return require(roi.x >= 0 && roi.y >= 0 && roi.width > 0 && roi.height > 0, rvxStsBadSize);
}

/// The first and last pixel of a region that passed the check.
Bounds cornersOf(const RvxiRect& roi) {
    // The sum is widened to 64 bits because an origin and a width that each fit an int may not fit
    // one together. With x 10 and width 5 the columns run from 10 to 14, the last one included.
    return Box{{roi.x, int64_t{roi.x} + roi.width - 1}, {roi.y, int64_t{roi.y} + roi.height - 1}}.bounds();
}

RvxStatus getQuad(RvxiRect srcRoi, double quad[4][2], const double coeffs[3][3]) {
    RVX_CHECK(require(quad && coeffs, rvxStsNullPointer));
    RVX_CHECK(checkRegion(srcRoi));
    const Quad mapped = ownGetPerspectiveQuad(ProjectiveMap::of(coeffs), cornersOf(srcRoi));
    // The corners are stored before they are judged, so the caller receives them with
    // rvxStsBadCoefficients too, and getBound relies on that.
    storeValue(reinterpret_cast<Quad*>(quad), mapped);
    return require(ownCheckQuad(mapped), rvxStsBadCoefficients);
}

RvxStatus getBound(RvxiRect srcRoi, double bound[2][2], const double coeffs[3][3]) {
    RVX_CHECK(require(bound && coeffs, rvxStsNullPointer));
    Quad quad;
    const RvxStatus status = getQuad(srcRoi, reinterpret_cast<double(*)[2]>(&quad), coeffs);
    // Only these two results mean that getQuad got as far as filling the local quad. After a bad
    // region it is still uninitialised and must not be read.
    if (status == rvxStsNoError || status == rvxStsBadCoefficients)
        storeValue(reinterpret_cast<Bounds*>(bound), ownGetQuadBound(quad));
    return status;
}

RvxStatus getTransform(RvxiRect srcRoi, const double quad[4][2], double coeffs[3][3]) {
    RVX_CHECK(require(quad && coeffs, rvxStsNullPointer));
    RVX_CHECK(checkRegion(srcRoi));
    const Quad to = loadValue(reinterpret_cast<const Quad*>(quad));
    RVX_CHECK(require(ownCheckQuad(to), rvxStsBadQuad));
    // A width or height of 1 makes the first and last corner share a coordinate, which leaves no
    // rectangle to map from.
    RVX_CHECK(require(srcRoi.width > 1 && srcRoi.height > 1, rvxStsBadSrcRoi));
    ownGetPerspectiveTransform(cornersOf(srcRoi), to).writeTo(coeffs);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiGetPerspectiveQuad, getQuad);
RVX_EXPORT(rvxiGetPerspectiveBound, getBound);
RVX_EXPORT(rvxiGetPerspectiveTransform, getTransform);

}  // namespace rvx::warp
