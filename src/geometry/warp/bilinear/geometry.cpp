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
    if (status == rvxStsNoError || status == rvxStsBadCoefficients)
        storeValue(reinterpret_cast<Bounds*>(bound), ownGetQuadBound(quad));
    return status;
}

/// The map that takes the corners of `rect` to the vertices; one reciprocal of the area serves every coefficient.
BilinearMap ownGetBilinearTransform_64f(const Bounds& rect, const Quad& q) {
    const double x0 = rect.low.x, y0 = rect.low.y, x1 = rect.high.x, y1 = rect.high.y;
    const Position e01 = q[1] - q[0], e12 = q[2] - q[1], e23 = q[3] - q[2], e30 = q[0] - q[3];
    const double r = 1 / ((x1 - x0) * (y1 - y0));
    BilinearMap m;
    m.c00 = -(e23.x + e01.x) * r;
    m.c01 = std::fma(e01.x, y1, e23.x * y0) * r;
    m.c02 = std::fma(-e30.x, x1, -(e12.x * x0)) * r;
    m.c03 = std::fma(-y0, std::fma(m.c00, x0, m.c02), -std::fma(m.c01, x0, -q[0].x));
    m.c10 = -(e23.y + e01.y) * r;
    m.c11 = std::fma(e01.y, y1, e23.y * y0) * r;
    m.c12 = std::fma(-e30.y, x1, -(e12.y * x0)) * r;
    m.c13 = std::fma(x0, std::fma(-m.c10, y0, -m.c11), std::fma(-y0, m.c12, q[0].y));
    return m;
}

RvxStatus getTransform(RvxiRect srcRoi, const double quad[4][2], double coeffs[2][4]) {
    RVX_CHECK(notNull(quad, coeffs));
    RVX_CHECK(checkRegion(srcRoi));
    const Quad q = loadValue(reinterpret_cast<const Quad*>(quad));
    RVX_CHECK(require(ownCheckQuad(q), rvxStsBadQuad));
    RVX_CHECK(require(srcRoi.width > 1 && srcRoi.height > 1, rvxStsBadSrcRoi));
    ownGetBilinearTransform_64f(cornersOfRegion(srcRoi), q).writeTo(coeffs);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiGetBilinearQuad, getQuad);
RVX_EXPORT(rvxiGetBilinearBound, getBound);
RVX_EXPORT(rvxiGetBilinearTransform, getTransform);

}  // namespace rvx::warp
