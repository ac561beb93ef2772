// The forward bilinear warp of a map that is not affine: each covered destination pixel takes the source value at
// the point that the map carries onto it, found by inverting the map in closed form.
#include "core/math/scalar.h"
#include "geometry/remap/gathers.h"
#include "geometry/warp/bilinear/warp.h"

namespace rvx::warp {

BilinearInverse ownBilinearInverseSetup_64f(const Bounds& rect, const Quad& q) {
    const double x0 = rect.low.x, y0 = rect.low.y, X0 = q[0].x, Y0 = q[0].y;
    const double w = rect.high.x - x0, h = rect.high.y - y0;
    const Position e01 = q[1] - q[0], e12 = q[2] - q[1], e32 = q[3] - q[2], e03 = q[0] - q[3];
    const double sx = e32.x + e01.x, sy = e32.y + e01.y;
    const double k = std::fma(e01.y, e03.x, -(e03.y * e01.x));
    // Opposite sides that are parallel up to rounding count as parallel.
    const auto difference = [](double p, double q) { return nearlyEqual(p, q, p - q) ? 0.0 : q - p; };
    const double e1 = difference(e32.y * e01.x, e32.x * e01.y), e2 = difference(e03.x * e12.y, e03.y * e12.x);
    const double alpha = e1 / w, beta = e2 / h;

    BilinearInverse inv{};
    inv.clockwise = isClockwise(q);
    inv.rootSign = inv.clockwise ? e1 > 0 : e1 < 0;
    double(&t)[11] = inv.t;
    if (e1 != 0 && e2 != 0) {
        inv.kind = 0;
        const double twice = alpha + alpha;
        t[0] = -sy / twice, t[1] = sx / twice;
        t[2] = std::fma(-t[1], Y0, std::fma(-t[0], X0, -k / twice));
        t[3] = -alpha / beta, t[4] = (e03.y * w) / alpha, t[5] = -sy / beta, t[6] = (-e03.x * w) / alpha;
        t[7] = sx / beta;
        t[8] = -std::fma(t[4], X0, t[6] * Y0), t[9] = y0 - std::fma(t[5], X0, t[7] * Y0), t[10] = x0;
    } else if (e1 == 0 && e2 != 0) {
        inv.kind = 1;
        t[0] = sy, t[1] = -sx, t[2] = std::fma(sx, Y0, std::fma(-sy, X0, k)), t[3] = 0;
        t[4] = -e03.y * w, t[5] = -sy / beta, t[6] = e03.x * w, t[7] = sx / beta;
        t[8] = -std::fma(t[4], X0, t[6] * Y0), t[9] = y0 - std::fma(t[5], X0, t[7] * Y0), t[10] = x0;
    } else if (e1 != 0) {
        inv.kind = 2;
        t[0] = sy, t[1] = -sx, t[2] = std::fma(-sy, X0, -std::fma(-sx, Y0, k)), t[3] = 0;
        t[4] = -sy / alpha, t[5] = e01.y * h, t[6] = sx / alpha, t[7] = -(e01.x * h);
        t[8] = x0 - std::fma(t[4], X0, t[6] * Y0), t[9] = -std::fma(t[5], X0, t[7] * Y0), t[10] = y0;
    } else {
        inv.kind = 3;
        t[4] = (-e03.y * w) / k, t[5] = -(e01.y * h) / k, t[6] = (e03.x * w) / k, t[7] = (e01.x * h) / k;
        t[8] = x0 - std::fma(t[4], X0, t[6] * Y0), t[9] = y0 - std::fma(t[5], X0, t[7] * Y0), t[10] = 0;
    }
    return inv;
}

namespace {

/// a / b through a refined reciprocal, and by division where the reciprocal is zero or NaN.
double quotient(double a, double b) {
    const double r0 = 1 / b, e = std::fma(-r0, b, 1.0), r1 = std::fma(e, r0, r0);
    return r1 == 0 || r1 != r1 ? a / b : a * r1;
}

}  // namespace

void ownBilinearInverseRow_64f(const BilinearInverse& inv, int64_t y, int64_t x0, int n, double hRow, double mRow,
                               float* xs, float* ys) {
    const double(&q)[11] = inv.t;
    double p = std::fma(q[1], double(y), q[2]) + q[0] * double(x0), h = std::fma(q[4], double(x0), hRow),
           m = std::fma(q[5], double(x0), mRow);
    for (int i = 0; i < n; ++i, p += q[0], h += q[4], m += q[5]) {
        double x = h, v = m;
        if (inv.kind == 0) {
            const double s = ownSqrt(std::fma(p, p, -h)), root = inv.rootSign ? p + s : p - s;
            x = q[10] + root, v = std::fma(root, q[3], m);
        } else if (inv.kind == 1) {
            x = q[10] + quotient(h, p);
        } else if (inv.kind == 2) {
            v = q[10] + quotient(m, p);
        }
        xs[i] = float(x), ys[i] = float(v);
    }
}

namespace {

template <class T, int C>
using Gather = void (*)(const T*, int64_t, T*, const float*, const float*, int, const remap::Bounds&);

template <class T, int C>
void forwardRows(const T* src, int64_t srcStep, const rvx::Rows<T>& dst, Range rows, const Span* spans,
                 const BilinearInverse& inv, float* points, Gather<T, C> gather, const remap::Bounds& bounds) {
    double hRow = std::fma(inv.t[6], double(rows.first), inv.t[8]),
           mRow = std::fma(inv.t[7], double(rows.first), inv.t[9]);
    for (int64_t y = rows.first; y <= rows.last; ++y, hRow += inv.t[6], mRow += inv.t[7]) {
        const Span s = spans[y - rows.first];
        const int n = int(int64_t{s.last} - s.first + 1);
        if (n < 1) continue;
        ownBilinearInverseRow_64f(inv, y, s.first, n, hRow, mRow, points, points + n);
        gather(src, srcStep, dst[y] + int64_t{s.first} * C, points, points + n, n, bounds);
    }
}

}  // namespace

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
    using Layout = Interleaved<C>;
    const int32_t lastX = srcSize.width - 1, lastY = srcSize.height - 1;
    Gather<T, C> gather = remap::nearestGatherRow<T, Layout, false>;
    remap::Bounds bounds{0, 0, lastX, lastY, lastX, lastY};
    if (kind == rvxInterpLinear) gather = remap::linearGatherRow<T, Layout>;
    if (kind == rvxInterpCubic)
        gather = remap::cubicRow<T, Layout>, bounds = {-1, -1, lastX + 1, lastY + 1, lastX, lastY};
    const rvx::Rows<T> dst{pDst, dstStep};
    forwardRows<T, C>(pSrc, srcStep, dst, covered->rows, work.spans, inverse, work.coordinates, gather, bounds);
    if (interpolation & rvxSmoothEdge) smoothQuadEdges<T, C>(dst, quad, destination, inverse.clockwise);
    return rvxStsNoError;
}

#define RVX_INSTANCE(T, C)                                                                                    \
    template RvxStatus warpBilinearForwardGeneral<T, C>(const T*, RvxiSize, int, RvxiRect, T*, int, RvxiRect, \
                                                        const BilinearMap&, int, Rvx8u*)
RVX_INSTANCE(Rvx8u, 1);
RVX_INSTANCE(Rvx8u, 3);
RVX_INSTANCE(Rvx8u, 4);
RVX_INSTANCE(Rvx16u, 1);
RVX_INSTANCE(Rvx16u, 3);
RVX_INSTANCE(Rvx16u, 4);
RVX_INSTANCE(Rvx32f, 1);
RVX_INSTANCE(Rvx32f, 3);
RVX_INSTANCE(Rvx32f, 4);
#undef RVX_INSTANCE

}  // namespace rvx::warp
