// The bilinear warps: checks and geometry that the drivers and the size query share, and the bodies of the exports,
// which the volume warp also calls.
#pragma once

#include <rvxip/types.h>

#include "base/checks.h"
#include "base/layout.h"
#include "geometry/remap/pixels.h"
#include "geometry/warp/bilinear/map.h"

namespace rvx::warp {

/// Nearest, linear and the Lagrange cubic; the forward affine warp also takes the Catmull-Rom cubic.
inline RvxStatus checkKind(int kind, bool takesCatmullRom) {
    return require(kind == rvxInterpNearest || kind == rvxInterpLinear || kind == rvxInterpCubic ||
                       (takesCatmullRom && kind == rvxInterpCubic3),
                   rvxStsBadInterpolation);
}

/// The pixels of a region with a non-negative origin and sides of at least 1.
inline Box boxOf(RvxiRect r) { return {{r.x, int64_t{r.x} + r.width - 1}, {r.y, int64_t{r.y} + r.height - 1}}; }

/// The region cut to an image that its origin lies in.
inline RvxiRect clipped(RvxiSize size, RvxiRect r) {
    return {r.x, r.y, std::min(r.width, size.width - r.x), std::min(r.height, size.height - r.y)};
}

/// The quadrangle that a backward affine map's inverse makes of a source region: the warp covers it, and its size
/// query sizes it.
inline Quad backwardAffineQuad(const AffineMap& a, const Bounds& corners) {
    const double r = 1 / (a.c00 * a.c11 - a.c01 * a.c10);
    const AffineMap m{a.c11 * r,    -(a.c01 * r), (a.c01 * a.c12 - a.c11 * a.c02) * r,
                      -(a.c10 * r), a.c00 * r,    (a.c10 * a.c02 - a.c00 * a.c12) * r};
    const auto at = [&](double u, double v) {
        return Position{m.c00 * u + m.c01 * v + m.c02, m.c10 * u + m.c11 * v + m.c12};
    };
    return {at(corners.low.x, corners.low.y), at(corners.high.x, corners.low.y), at(corners.high.x, corners.high.y),
            at(corners.low.x, corners.high.y)};
}

namespace quad {

/// Whether a quadrangle is an axis-aligned rectangle, its sides compared up to rounding.
inline bool isAxisAligned(const Quad& q) {
    const auto near = [](double a, double b) { return nearlyEqual(a, b, a - b); };
    return (near(q[0].x, q[3].x) && near(q[1].x, q[2].x) && near(q[0].y, q[1].y) && near(q[2].y, q[3].y)) ||
           (near(q[0].y, q[3].y) && near(q[1].y, q[2].y) && near(q[0].x, q[1].x) && near(q[2].x, q[3].x));
}

/// An axis-aligned rectangle listed from its top left corner, clockwise on the screen.
inline bool isUprightRectangle(const Quad& q) {
    const double turn = (q[0].x - q[3].x) * (q[2].y - q[3].y) - (q[0].y - q[3].y) * (q[2].x - q[3].x);
    return isAxisAligned(q) && turn > 0 && q[1].x > q[0].x && q[3].y > q[0].y;
}

/// The pixels of `destination` within an upright rectangle, which the quadrangle warp fills straight from the source.
/// Its sides count as upright up to rounding, so these may differ from the rows that its polygon covers.
inline Box uprightRegion(const Quad& to, const Box& destination) {
    const double left = std::max(to[0].x, double(destination.columns.first)),
                 right = std::min(to[2].x, double(destination.columns.last)),
                 top = std::max(to[0].y, double(destination.rows.first)),
                 bottom = std::min(to[2].y, double(destination.rows.last));
    if (right < left || bottom < top) return {};
    return {wholeNumbersIn(left, right), wholeNumbersIn(top, bottom)};
}

}  // namespace quad

/// The work buffer of a warp of covered rows: their spans, then coordinate rows from the next 64 bytes on.
struct Work {
    Span* spans;
    float* coordinates;

    static Work of(Rvx8u* buffer, int64_t rows) {
        const auto at = [](void* p, uintptr_t alignment) {
            return reinterpret_cast<std::byte*>((reinterpret_cast<uintptr_t>(p) + alignment - 1) / alignment *
                                                alignment);
        };
        std::byte* spans = at(buffer, alignof(Span));
        return {reinterpret_cast<Span*>(spans), reinterpret_cast<float*>(at(spans + rows * sizeof(Span), 64))};
    }
};

/// The sizes and regions that every bilinear warp and its size query check.
inline RvxStatus checkRegions(RvxiSize srcSize, RvxiRect srcRoi, RvxiRect dstRoi) {
    const auto good = [](RvxiRect r) { return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0; };
    return require(srcSize.width > 0 && srcSize.height > 0 && good(srcRoi) && good(dstRoi), rvxStsBadSize);
}

/// Blends the pixel beside each crossing of a slanted side of the quadrangle, within the box, with its inner
/// neighbour.
template <class T, int C>
void smoothQuadEdges(const rvx::Rows<T>& dst, const Quad& quad, const Box& box, bool clockwise);

/// The inverse of a bilinear map along rows: three affine forms of the destination point, p, h and m, from which a
/// root (kind 0), a quotient (kinds 1 and 2) or the forms themselves (kind 3) give the source point.
struct BilinearInverse {
    double t[11];
    int kind;
    bool rootSign, clockwise;
};

/// The inverse of the map that takes the corners of `rect` to the vertices of a convex quadrangle.
BilinearInverse ownBilinearInverseSetup_64f(const Bounds& rect, const Quad& quad);

/// The source points of the pixels x0 to x0 + n - 1 of row y, with the row's parts of h and m.
void ownBilinearInverseRow_64f(const BilinearInverse& inverse, int64_t y, int64_t x0, int n, double hRow, double mRow,
                               float* xs, float* ys);

/// The warps of maps that are not affine.
template <class T, int C>
RvxStatus warpBilinearForwardGeneral(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst,
                                     int dstStep, RvxiRect dstRoi, const BilinearMap& map, int interpolation,
                                     Rvx8u* pBuffer);
template <class T, int C>
RvxStatus warpBilinearBackGeneral(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst, int dstStep,
                                  RvxiRect dstRoi, const BilinearMap& map, int interpolation, Rvx8u* pBuffer);

/// The body of rvxiWarpBilinear_<type>_C<channels>R (forward) and rvxiWarpBilinearBack_<type>_C<channels>R.
template <class T, int C, RvxiWarpDirection kDirection>
RvxStatus warpBilinear(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst, int dstStep,
                       RvxiRect dstRoi, const double coeffs[2][4], int interpolation, Rvx8u* pBuffer);

/// The body of rvxiWarpBilinearGetBufferSize, which the volume warp's query also calls.
RvxStatus bufferSize(RvxiSize srcSize, RvxiRect srcRoi, RvxiRect dstRoi, RvxiWarpDirection direction,
                     const double coeffs[2][4], int interpolation, int* pBufSize);

/// The affine case of the bilinear warps, with the map of the caller.
template <class T, int C, RvxiWarpDirection kDirection>
RvxStatus warpBilinearAffine(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst, int dstStep,
                             RvxiRect dstRoi, const AffineMap& map, int interpolation, Rvx8u* pBuffer);

}  // namespace rvx::warp
