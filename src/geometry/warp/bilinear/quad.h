// The quadrangle warp: a source quadrangle onto a destination quadrangle, vertex by vertex, through the unit square.
// A destination rectangle is mapped straight onto the source quadrangle, a source rectangle inverted once, and any
// other pair inverted onto the unit square and mapped on from there.
#pragma once

#include "geometry/warp/bilinear/back.h"
#include "geometry/warp/bilinear/forward.h"
#include "geometry/warp/stepped_sums.h"

namespace rvx::warp {

namespace quad {

/// Composed rows: the point of the unit square by the inverse of the destination's map, then the source's map.
template <class T, int C>
void composedRows(const T* src, int64_t srcStep, const rvx::Rows<T>& dst, Range rows, const Span* spans,
                  const BilinearInverse& inverse, const BilinearMap& map, float* points, const Sampler<T, C>& sampler) {
    // Held in locals: the stores of the points could otherwise alias them.
    const BilinearInverse inv = inverse;
    const BilinearMap m = map;
    const double(&q)[11] = inv.t;
    double uRow = std::fma(q[6], double(rows.first), q[8]), vRow = std::fma(q[7], double(rows.first), q[9]);
    for (int64_t y = rows.first; y <= rows.last; ++y, uRow += q[6], vRow += q[7]) {
        const Span s = spans[y - rows.first];
        const int n = int(int64_t{s.last} - s.first + 1);
        if (n < 1) continue;
        const double x0 = s.first;
        SteppedSums h(std::fma(q[0], x0, std::fma(q[1], double(y), q[2])), q[0], n),
            u(std::fma(q[4], x0, uRow), q[4], n), v(std::fma(q[5], x0, vRow), q[5], n);
        float *xs = points, *ys = points + n;
        // The forms step one addition a pixel, a stretch of the row at a time; the rest runs on eight pixels at a
        // time, which keeps their values in registers.
        using Doubles = simd::Vec<double, 8>;
        constexpr int kStretch = 256;
        alignas(64) double hs[kStretch + 16], us[kStretch + 16], vs[kStretch + 16];
        for (int first = 0; first < n; first += kStretch) {
            const int length = std::min(kStretch, n - first);
            h.write(length, hs), u.write(length, us), v.write(length, vs);
            // The lanes after the row repeat its last pixel, whose arithmetic raises no flag that the row does not.
            for (int k = length; k % 8; ++k) hs[k] = hs[k - 1], us[k] = us[k - 1], vs[k] = vs[k - 1];
            for (int k = 0; k < length; k += 8) {
                const int count = std::min(8, length - k), i = first + k;
                const Doubles vh = simd::load<8>(hs + k), vu = simd::load<8>(us + k), vv = simd::load<8>(vs + k);
                Doubles a = vu, b = vv;
                if (inv.kind == 0) {
                    const Doubles root = simd::sqrt(simd::fma(vh, vh, -vu)), t = inv.rootSign ? vh + root : vh - root;
                    a = q[10] + t, b = simd::fma(t, q[3], vv);
                } else if (inv.kind == 1) {
                    a = q[10] + vu / vh;
                } else if (inv.kind == 2) {
                    b = q[10] + vv / vh;
                }
                const Doubles sx = simd::fma(simd::fma(b, m.c00, m.c01), a, simd::fma(b, m.c02, m.c03)),
                              sy = simd::fma(simd::fma(b, m.c10, m.c11), a, simd::fma(b, m.c12, m.c13));
                simd::storeAs(xs + i, sx, count);
                simd::storeAs(ys + i, sy, count);
            }
        }
        sampler.gather(src, srcStep, dst[y] + int64_t{s.first} * C, xs, ys, n, sampler.bounds);
    }
}

}  // namespace quad

/// The quadrangle warp, in the rounding to nearest that its caller sets.
template <class T, int C>
RvxStatus warpBilinearQuadSteps(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                const double (*srcQuad)[2], T* pDst, int dstStep, RvxiRect dstRoi,
                                const double (*dstQuad)[2], int interpolation, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(srcQuad, dstQuad));
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(checkRegions(srcSize, srcRoi, dstRoi));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    int kind = interpolation & ~rvxSmoothEdge;
    RVX_CHECK(checkKind(kind, false));
    const Quad from = loadValue(reinterpret_cast<const Quad*>(srcQuad)),
               to = loadValue(reinterpret_cast<const Quad*>(dstQuad));
    RVX_CHECK(require(ownCheckQuad(from) && ownCheckQuad(to), rvxStsBadQuad));
    if (srcSize.width == 1 || srcSize.height == 1) kind = rvxInterpNearest;
    else if (kind == rvxInterpCubic && (srcSize.width < 4 || srcSize.height < 4)) kind = rvxInterpLinear;
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return rvxStsNoIntersection;

    const RvxiRect roi = clipped(srcSize, srcRoi);
    const remap::Bounds bounds{
        roi.x, roi.y, roi.x + roi.width - 1, roi.y + roi.height - 1, srcSize.width - 1, srcSize.height - 1};
    const Bounds source = cornersOfRegion(roi);
    const Box destination = boxOf(dstRoi);
    const auto within = [](Position p, const Bounds& r) {
        return !(p.x < r.low.x || p.y < r.low.y || p.x > r.high.x || p.y > r.high.y);
    };
    const bool outside = !std::ranges::all_of(from, [&](Position p) { return within(p, source); });
    const auto misses = [](const Quad& q, const Bounds& r) {
        const Bounds b = ownGetQuadBound(q);
        return b.low.x > r.high.x || b.low.y > r.high.y || r.low.x > b.high.x || r.low.y > b.high.y;
    };
    if (misses(from, source) || misses(to, destination.bounds())) return rvxStsNothingCovered;

    const rvx::Rows<T> dst{pDst, dstStep};
    if (quad::isUprightRectangle(to)) {
        // The destination rectangle maps straight onto the source quadrangle.
        const Box region = quad::uprightRegion(to, destination);
        if (region.empty()) return rvxStsNothingCovered;
        const BilinearMap map = ownGetBilinearTransform_64f({to[0], to[2]}, from);
        Rvx8u* const aligned = reinterpret_cast<Rvx8u*>(Work::of(pBuffer, 0).coordinates);
        backwardRows<T, C>(pSrc, srcStep, dst, region, map, kind, outside, bounds, reinterpret_cast<float*>(aligned));
        return rvxStsNoError;
    }

    const bool rectangleSource = quad::isUprightRectangle(from) && !outside;
    constexpr Bounds kUnitSquare{{0, 0}, {1, 1}};
    const BilinearInverse inverse =
        ownBilinearInverseSetup_64f(rectangleSource ? Bounds{from[0], from[2]} : kUnitSquare, to);
    const std::optional<Covered> covered = coveredBy(to, destination);
    if (!covered) return rvxStsNothingCovered;
    float* const points = Work::of(pBuffer, 0).coordinates;
    Span* const spans = reinterpret_cast<Span*>(points + 2 * ((int64_t{dstRoi.width} + 31) / 32 * 32));
    ownPolygonRowSpans(covered->polygon, covered->clockwise, covered->rows, spans);
    if (rectangleSource) {
        forward::forwardRows<T, C>(pSrc, srcStep, dst, covered->rows, spans, inverse, points,
                                   samplerOf<T, C>(kind, false, bounds));
    } else {
        const BilinearMap map = ownGetBilinearTransform_64f(kUnitSquare, from);
        quad::composedRows<T, C>(pSrc, srcStep, dst, covered->rows, spans, inverse, map, points,
                                 samplerOf<T, C>(kind, outside, bounds));
    }
    if ((interpolation & rvxSmoothEdge) && !outside && !quad::isAxisAligned(to))
        smoothQuadEdges<T, C>(dst, to, destination, inverse.clockwise);
    return rvxStsNoError;
}

}  // namespace rvx::warp
