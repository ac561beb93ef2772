// Cubic volume resize of the four fixed kinds. Every destination plane combines four resampled source planes along z;
// each source plane is resampled once while the planes that need it follow one another.
//
// A voxel whose taps leave the source on x or y lies in a band, whose taps are clamped into the source one by one; 8u
// and 16u bands round, interiors truncate. Weights and plane loop run with subnormal results flushed to zero.
#include <cmath>

#include "base/float_scope.h"
#include "geometry/resize/ring_body.h"
#include "geometry/resize/weighted_sum.h"
#include "volume/resampled.h"

namespace rvx::volume {
namespace {

using simd::Vec;

struct Axis {
    int32_t* index;  ///< The floor of each position's source coordinate.
    float* fractions;
    float* weights;  ///< Four for each position.
    int64_t count;
    Edges edges;
    int64_t srcLength;

    resize::AxisTable<float> table() const { return {index, weights, 4}; }
    const float* weightsOf(int64_t i) const { return weights + 4 * i; }
    /// Tap j of position i, clamped into the source.
    int64_t tap(int64_t i, int j) const {
        const int64_t floor = std::clamp<int64_t>(index[i], -1, srcLength - 1);
        return std::clamp<int64_t>(floor - 1 + j, 0, srcLength - 1);
    }
};

/// Floors and fractions. A source of fewer than 3 voxels has no interior.
template <class T>
Axis cubicAxis(const ResizeJob<T>& job, int axis, Carver& carver) {
    const int64_t count = job.geometry.size[axis], srcLength = job.srcSize[axis];
    Axis a = {carver.take<int32_t>(count, 16), carver.take<float>(count), nullptr, count, {}, srcLength};
    for (int64_t i = 0; i < count; ++i) {
        const double s = centredPosition(job.geometry, axis, i, srcLength), floor = std::floor(s);
        a.index[i] = int32_t(floor);
        a.fractions[i] = float(s - floor);
        a.edges.low += s < 1;
        a.edges.high += s >= double(srcLength - 2);
    }
    if (srcLength < 3) a.edges = {count, 0};
    return a;
}

template <class T>
struct CubicRows : resize::RowFilter<T, float, float, 4> {
    RVX_INLINE static Vec<float> across(auto tap, auto weight) {
        const auto product = [&](int k) RVX_INLINE_LAMBDA { return CubicRows::valuesOf(tap(k)) * weight(k); };
        return (product(0) + product(1)) + (product(2) + product(3));
    }
    static void down(const float* const* rows, const float* pWeights, int64_t, int64_t length, float* pDst) {
        resize::combineRows<4>(rows, pWeights, length, pDst);
    }
};

/// The in-plane value from four rows of four taps, as the interior forms it: each row's products added in pairs, and
/// the rows combined by two fused chains.
float combined(const float (&rows)[4], const float* w) {
    return std::fma(rows[0], w[0], rows[1] * w[1]) + std::fma(rows[2], w[2], rows[3] * w[3]);
}

template <class T>
void resamplePlane(Rows<const T> src, Rows<float> out, const PlaneSplit& split, const Axis& x, const Axis& y) {
    const auto [width, height] = split.size;
    // Voxels one by one, a column at a time, taps clamped into the source, in the sums of the ring body.
    const auto columnsOneByOne = [&](int64_t first, int64_t end) {
        for (int64_t c = first; c < end; ++c) {
            const float* wx = x.weightsOf(c);
            const int64_t taps[4] = {x.tap(c, 0), x.tap(c, 1), x.tap(c, 2), x.tap(c, 3)};
            ColumnValues column([&](int64_t row) {
                const T* pRow = src[row];
                float p[4];
                for (int k = 0; k < 4; ++k) p[k] = wx[k] * float(loadValue(pRow + taps[k]));
                return (p[0] + p[1]) + (p[2] + p[3]);
            });
            for (int64_t r = 0; r < height; ++r) {
                const float rows[4] = {column.at(y.tap(r, 0)), column.at(y.tap(r, 1)), column.at(y.tap(r, 2)),
                                       column.at(y.tap(r, 3))};
                storeValue(out[r] + c, combined(rows, y.weightsOf(r)));
            }
        }
    };
    if (!split.hasInner()) return columnsOneByOne(0, width);

    // The left columns, the middle ones and the right ones are three blocks of the ring body, whose taps are
    // clamped to the rows of the source and to at most one side of its columns. The middle goes first, so that the
    // sides find their source rows in the cache; a side of one column costs less one voxel at a time.
    const resize::Block<T, float, float> whole = {src, out, split.size, 1, x.table(), y.table()};
    const int64_t columns[4] = {0, split.x.low, width - split.x.high, width};
    resize::Limits rowLimits;
    rowLimits.first = 0, rowLimits.last = y.srcLength - 1;
    for (const int j : {1, 0, 2}) {
        const Size size = {columns[j + 1] - columns[j], height};
        if (isEmpty(size)) continue;
        if (j != 1 && size.width < 2) {
            columnsOneByOne(columns[j], columns[j + 1]);
            continue;
        }
        resize::Limits columnLimits;
        if (j == 0) columnLimits.first = 0;
        if (j == 2) columnLimits.last = x.srcLength - 1;
        resample(whole.part({columns[j], 0}, size), CubicRows<T>{}, columnLimits, rowLimits);
    }

    const Size inner = split.innerSize();
    const resize::Block<T, float, float> block = {src, out.from(split.x.low, split.y.low), inner,
                                                  1,   x.table().from(split.x.low),        y.table().from(split.y.low)};
    // The last columns of each row take other forms: fma(e0, w0, w2 e2) + fma(e1, w1, w3 e3) along x, and products
    // added in pairs down the rows.
    for (int64_t c = inner.width - inner.width % 4; c < inner.width; ++c) {
        const float* wx = block.columns.weightsOf(c);
        const int64_t left = block.columns.index[c] - 1;
        ColumnValues column([&](int64_t row) {
            const T* pRow = src[row] + left;
            float e[4];
            for (int k = 0; k < 4; ++k) e[k] = float(loadValue(pRow + k));
            return std::fma(e[0], wx[0], e[2] * wx[2]) + std::fma(e[1], wx[1], e[3] * wx[3]);
        });
        for (int64_t r = 0; r < inner.height; ++r) {
            const float* wy = block.rows.weightsOf(r);
            const int64_t top = block.rows.index[r] - 1;
            float h[4];
            for (int j = 0; j < 4; ++j) h[j] = column.at(top + j);
            storeValue(block.dst[r] + c, (h[0] * wy[0] + h[1] * wy[1]) + (h[2] * wy[2] + h[3] * wy[3]));
        }
    }
}

/// Destination plane rows from four resampled planes, with the plane's four z weights.
template <class T>
void combinePlanes(const Rows<const float> (&planes)[4], const float* w, const PlaneSplit& split, Rows<T> dst) {
    for (int64_t r = 0; r < split.size.height; ++r) {
        const float* b[4] = {planes[0][r], planes[1][r], planes[2][r], planes[3][r]};
        T* const pDst = dst[r];
        const auto band = [&](int64_t, int64_t first, int64_t count) {
            if (count < kFewVoxels) {
                // Side bands are a few voxels wide: one by one, they cost less than partial vectors.
                for (int64_t c = first; c < first + count; ++c)
                    storeValue(pDst + c, bandVoxel<T>(std::fma(b[1][c], w[1], w[2] * b[2][c]) +
                                                      std::fma(b[0][c], w[0], w[3] * b[3][c])));
                return;
            }
            writeFloats(
                pDst + first, count, [](auto v) RVX_INLINE_LAMBDA { return bandVoxels<T>(v); },
                [&](auto at) RVX_INLINE_LAMBDA {
                    const auto B = [&](int j) RVX_INLINE_LAMBDA { return at(b[j] + first); };
                    return simd::fma(B(1), w[1], w[2] * B(2)) + simd::fma(B(0), w[0], w[3] * B(3));
                });
        };
        const auto inner = [&](int64_t, int64_t first, int64_t count) {
            const int64_t body = count - count % 4;
            writeFloats(
                pDst + first, body, [](auto v) RVX_INLINE_LAMBDA { return innerVoxels<T>(v); },
                [&](auto at) RVX_INLINE_LAMBDA {
                    const auto B = [&](int j) RVX_INLINE_LAMBDA { return at(b[j] + first); };
                    return simd::fma(Vec<float>(w[0]), B(0), w[1] * B(1)) +
                           simd::fma(Vec<float>(w[2]), B(2), w[3] * B(3));
                });
            for (int64_t c = first + body; c < first + count; ++c)
                storeValue(pDst + c,
                           innerVoxel<T>((b[0][c] * w[0] + b[1][c] * w[1]) + (b[2][c] * w[2] + b[3][c] * w[3])));
        };
        split.walkRow(r, band, inner);
    }
}

template <class T>
RVX_OUT_OF_LINE void weighAndResize(const ResizeJob<T>& job, resize::FixedCubic kind, const Axis (&axes)[3],
                                    Carver& carver) {
    for (const Axis& a : axes) resize::ownCubicWeights(a.fractions, a.count, kind, a.weights);
    const auto& [x, y, z] = axes;
    const PlaneSplit split = {job.planeSize(), x.edges, y.edges};
    PlaneCache<float, 4> cache(carver, split.size);
    for (int64_t k = 0; k < z.count; ++k) {
        const std::array<int64_t, 4> taps = {z.tap(k, 0), z.tap(k, 1), z.tap(k, 2), z.tap(k, 3)};
        const auto slots =
            cache.hold<4>(taps, [&](int64_t p, Rows<float> out) { resamplePlane(job.src[p], out, split, x, y); });
        const Rows<const float> planes[4] = {cache.rows(slots[0]), cache.rows(slots[1]), cache.rows(slots[2]),
                                             cache.rows(slots[3])};
        combinePlanes<T>(planes, z.weightsOf(k), split, job.region(k));
    }
}

}  // namespace

template <class T>
void resizeCubic(const ResizeJob<T>& job, resize::FixedCubic kind) {
    Carver carver(alignedUp(job.pBuffer, 16));
    Axis axes[3] = {cubicAxis(job, 0, carver), cubicAxis(job, 1, carver), cubicAxis(job, 2, carver)};
    for (Axis& a : axes) a.weights = carver.take<float>(4 * a.count);
    const FloatScope flushing = FloatScope::flushingToZero();
    weighAndResize(job, kind, axes, carver);
}

template void resizeCubic(const ResizeJob<uint8_t>&, resize::FixedCubic);
template void resizeCubic(const ResizeJob<uint16_t>&, resize::FixedCubic);
template void resizeCubic(const ResizeJob<float>&, resize::FixedCubic);

}  // namespace rvx::volume
