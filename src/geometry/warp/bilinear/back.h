// The backward bilinear warp of a map that is not affine: every pixel of the destination region takes the source
// value at the point that the map gives it; with a corner of the mapped region outside the source region, only the
// pixels whose points lie in it.
#pragma once

#include "geometry/warp/bilinear/gather.h"
#include "geometry/warp/bilinear/warp.h"

namespace rvx::warp {
namespace back {

using Limits = remap::Bounds;

/// The source points of a row, in blocks of 16 whose lanes each keep their own sum. Long rows start with a short
/// block, so that the blocks of the second row of points end on 64 bytes.
inline void backwardPoints(double slopeX, double slopeY, double startX, double startY, int width, float* xs,
                           float* ys) {
    using Doubles = simd::Vec<double, 16>;
    const int head = width < 345 ? 0 : (16 - width % 16) % 16;
    const int end = width < 345 ? width / 16 * 16 : width - (width - head) % 16;
    const Doubles lane = simd::generate<double, 16>([](int l) { return l % 8; }),
                  half = simd::generate<double, 16>([](int l) { return l < 8 ? 0 : 8; });
    const auto segment = [&](int first, int last) {
        if (first >= last) return;
        const Doubles base = half + double(first);
        // The first lanes of a row start from the row's first point itself.
        const auto start = [&](double slope, double at) {
            return simd::fma(lane, slope, simd::select(base == 0.0, at, simd::fma(base, slope, at)));
        };
        Doubles x = start(slopeX, startX), y = start(slopeY, startY);
        const double blockX = slopeX * 16, blockY = slopeY * 16;
        for (int i = first; i < last; i += 16, x += blockX, y += blockY) {
            const int count = std::min(16, last - i);
            simd::store(xs + i, simd::convert<float>(x), count);
            simd::store(ys + i, simd::convert<float>(y), count);
        }
    };
    segment(0, head);
    segment(head, end);
    segment(end, width);
}

/// The rows of a region, each through its points and one gather.
template <class T, int C>
void gatheredRows(const T* src, int64_t srcStep, const rvx::Rows<T>& dst, const Box& region, const BilinearMap& m,
                  float* points, const Sampler<T, C>& sampler) {
    const int width = int(region.columns.length());
    const double y0 = double(region.rows.first), x0 = double(region.columns.first);
    double a = std::fma(y0, m.c00, m.c01), b = std::fma(y0, m.c02, m.c03), c = std::fma(y0, m.c10, m.c11),
           d = std::fma(y0, m.c12, m.c13);
    for (int64_t y = region.rows.first; y <= region.rows.last; ++y, a += m.c00, c += m.c10, b += m.c02, d += m.c12) {
        backwardPoints(a, c, std::fma(x0, a, b), std::fma(x0, c, d), width, points, points + width);
        sampler.gather(src, srcStep, dst[y] + region.columns.first * C, points, points + width, width, sampler.bounds);
    }
}

/// Nearest within the source region: the map in plain products and sums, each point rounded straight to a pixel.
template <class T, int C>
void nearestRows(const T* src, int64_t srcStep, const rvx::Rows<T>& dst, const Box& region, const BilinearMap& m,
                 const Limits& bounds) {
    const remap::Source<T, Interleaved<C>> source{{src, srcStep}};
    const bool inBlocks = remap::vector::gathersFit(srcStep, bounds, C * sizeof(T));
    const double y0 = double(region.rows.first), x0 = double(region.columns.first);
    double a = m.c01 + m.c00 * y0, b = m.c03 + m.c02 * y0, c = m.c11 + m.c10 * y0, d = m.c13 + m.c12 * y0;
    for (int64_t y = region.rows.first; y <= region.rows.last; ++y, a += m.c00, c += m.c10, b += m.c02, d += m.c12) {
        double x = a * x0 + b, v = c * x0 + d;
        T* out = dst[y] + region.columns.first * C;
        if (inBlocks) {
            // The sums stay in order, sixteen into a block; the pixels of the block are rounded and copied in lanes.
            constexpr int kLanes = remap::vector::kLanes;
            alignas(64) double xs[kLanes], vs[kLanes];
            for (int64_t i = 0; i < region.columns.length(); i += kLanes) {
                const int count = int(std::min<int64_t>(kLanes, region.columns.length() - i));
                for (int k = 0; k < count; ++k, x += a, v += c) xs[k] = x, vs[k] = v;
                remap::vector::nearestRow<T, Interleaved<C>, remap::vector::NearestRule::untested>(
                    src, srcStep, out + i * C, xs, vs, count, bounds);
            }
            continue;
        }
        for (int64_t i = 0; i < region.columns.length(); ++i, x += a, v += c, out += C) {
            if (x != x || v != v) continue;
            const int32_t column = std::clamp(remap::truncated(std::nearbyint(x)), 0, bounds.xLast),
                          row = std::clamp(remap::truncated(std::nearbyint(v)), 0, bounds.yLast);
            std::memcpy(static_cast<void*>(out), source.pixel(column, row), sizeof(T) * C);
        }
    }
}

}  // namespace back

/// The pixels of a destination region from the points that a backward map gives them: all of them, or with `tested`
/// those whose points lie in the source region.
template <class T, int C>
void backwardRows(const T* src, int64_t srcStep, const rvx::Rows<T>& dst, const Box& region, const BilinearMap& map,
                  int kind, bool tested, const remap::Bounds& bounds, float* points) {
    if (kind == rvxInterpNearest && !tested) back::nearestRows<T, C>(src, srcStep, dst, region, map, bounds);
    else back::gatheredRows<T, C>(src, srcStep, dst, region, map, points, samplerOf<T, C>(kind, tested, bounds));
}

template <class T, int C>
RvxStatus warpBilinearBackGeneral(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst, int dstStep,
                                  RvxiRect dstRoi, const BilinearMap& map, int interpolation, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(checkRegions(srcSize, srcRoi, dstRoi));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    int kind = interpolation & ~rvxSmoothEdge;
    RVX_CHECK(checkKind(kind, false));
    RVX_CHECK(require(isSoundBackward(map), rvxStsBadCoefficients));
    if (srcSize.width == 1 || srcSize.height == 1) kind = rvxInterpNearest;
    else if (kind == rvxInterpCubic && (srcSize.width < 4 || srcSize.height < 4)) kind = rvxInterpLinear;
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return rvxStsNoIntersection;
    const RvxiRect roi = clipped(srcSize, srcRoi);
    const back::Limits bounds{
        roi.x, roi.y, roi.x + roi.width - 1, roi.y + roi.height - 1, srcSize.width - 1, srcSize.height - 1};

    const Box region = boxOf(dstRoi);
    const Quad quad = backwardQuad(map, region);
    RVX_CHECK(require(ownCheckQuad(quad), rvxStsBadCoefficients));
    const Bounds reach = ownGetQuadBound(quad);
    if (reach.low.x > bounds.xMax || reach.low.y > bounds.yMax || bounds.xMin > reach.high.x ||
        bounds.yMin > reach.high.y)
        return rvxStsNothingCovered;

    const auto isInside = [&](Position p) {
        return !(bounds.xMin > p.x || bounds.yMin > p.y || p.x > bounds.xMax || p.y > bounds.yMax);
    };
    backwardRows<T, C>(pSrc, srcStep, {pDst, dstStep}, region, map, kind, !std::ranges::all_of(quad, isInside), bounds,
                       Work::of(pBuffer, 0).coordinates);
    return rvxStsNoError;
}

}  // namespace rvx::warp
