// Trilinear volume resize. Destination planes beyond the first or last source plane are resized in two dimensions
// straight into the destination; the others blend two resampled source planes, which stay for the planes after.
//
// Where the taps of a voxel leave the source on x or y it lies in a band, which interpolates along the other axis
// only; 8u and 16u bands round, interiors truncate. 8u works in 14-bit weights and keeps six more bits in the interior.
#include <cmath>

#include "geometry/resize/linear.h"
#include "geometry/resize/ring_body.h"
#include "volume/resampled.h"

namespace rvx::volume {
namespace {

using simd::Vec;

template <class T>
using Weight = resize::LinearWeight<T>;
/// A resampled plane: floats, or for 8u finished band values and interior values at 64 times the pixel.
template <class T>
using Slot = std::conditional_t<sizeof(T) == 1, uint16_t, float>;
constexpr int kOne = resize::kQ14One;

template <class T>
struct Axis {
    resize::AxisTable<Weight<T>> table;
    Edges edges;
};

template <class T>
Axis<T> linearAxis(const ResizeJob<T>& job, int axis, Carver& carver) {
    const int64_t count = job.geometry.size[axis], srcLength = job.srcSize[axis];
    int32_t* const index = carver.take<int32_t>(count, 16);
    Weight<T>* const weights = carver.take<Weight<T>>(count);
    Edges edges;
    for (int64_t i = 0; i < count; ++i) {
        const double s = centredPosition(job.geometry, axis, i, srcLength), floor = std::floor(s), fraction = s - floor;
        edges.low += s < 0;
        edges.high += s >= double(srcLength - 1);
        index[i] = int32_t(floor);
        if constexpr (sizeof(T) == 1) weights[i] = uint16_t(std::fma(fraction, kOne, 1e-7));
        else weights[i] = float(fraction);
    }
    return {{index, weights}, edges};
}

/// A value between two taps along one axis, as the bands form it.
template <class T>
Slot<T> between(T first, T second, Weight<T> t) {
    if constexpr (sizeof(T) == 1) return uint16_t(((kOne - t) * first + t * second + kOne / 2) >> 14);
    else return std::fma(float(second) - float(first), t, float(first));
}

/// Band voxels as a plane of the destination holds them, straight from a resampled value.
template <class T>
T stored(Slot<T> v) {
    if constexpr (sizeof(T) == 1) return uint8_t(v);
    else return bandVoxel<T>(v);
}

/// The row filters of the interior. Into the destination, 16u rows blend as fma(t, lower - upper, upper) and are
/// truncated; kept planes and 32f rows blend as fma(1 - t, upper, t * lower).
template <class T, class D>
struct Rows2 : resize::RowFilter<T, float, float, 2> {
    RVX_INLINE static Vec<float> across(auto tap, auto weight) {
        return simd::lerp(Rows2::valuesOf(tap(0)), Rows2::valuesOf(tap(1)), weight(0));
    }
    static void down(const float* const* rows, const float* pWeight, int64_t, int64_t length, D* pDst) {
        const float *pUpper = rows[0], *pLower = rows[1], t = *pWeight, s = 1 - t;
        if constexpr (std::is_same_v<D, uint16_t>)
            writeFloats(
                pDst, length, [](auto v) RVX_INLINE_LAMBDA { return innerVoxels<D>(v); },
                [=](auto at) RVX_INLINE_LAMBDA { return simd::fma(at(pLower) - at(pUpper), t, at(pUpper)); });
        else
            writeFloats(
                pDst, length, [](auto v) RVX_INLINE_LAMBDA { return v; },
                [=](auto at) RVX_INLINE_LAMBDA { return simd::fma(Vec<float>(s), at(pUpper), t * at(pLower)); });
    }
};

/// 8u keeps the two-dimensional filter's rows at 64 times the pixel; a kept plane stays at that scale.
template <class D>
struct ByteRows : resize::Linear<uint8_t> {
    static void down(const int16_t* const* rows, const uint16_t* pWeight, int64_t y, int64_t length, D* pDst) {
        if constexpr (std::is_same_v<D, uint8_t>) {
            resize::Linear<uint8_t>::down(rows, pWeight, y, length, pDst);
        } else {
            const int16_t *pUpper = rows[0], *pLower = rows[1];
            const int32_t w = *pWeight;
            constexpr int N = simd::kLanes<int32_t>;
            simd::forEachBlock<N>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const auto upper = simd::loadAs<int32_t, N>(pUpper + x, count);
                const auto lower = simd::loadAs<int32_t, N>(pLower + x, count);
                simd::storeAs(pDst + x, (upper * (kOne - w) + lower * w + kOne / 2) >> 14, count);
            });
        }
    }
};

template <class T, class D>
using InteriorRows = std::conditional_t<sizeof(T) == 1, ByteRows<D>, Rows2<T, D>>;

/// Resamples one source plane to the region: bands, interior, and for 16u and 32f the last columns of the interior
/// again, where its row passes are not fused (16u) or group otherwise (the blend into kept planes and 32f).
template <class T, class D, class Band>
void resamplePlane(Rows<const T> src, Size srcSize, Rows<D> out, const PlaneSplit& split, const Axis<T>& x,
                   const Axis<T>& y, Band band) {
    const auto [width, height] = split.size;
    const auto value = [&](int64_t r, int64_t c) -> Slot<T> {
        if (split.isBandRow(r)) {
            const T* row = src[r < split.y.low ? 0 : srcSize.height - 1];
            const int64_t k = x.table.index[c];
            const int64_t first = std::clamp<int64_t>(k, 0, srcSize.width - 1);
            const int64_t second = k > srcSize.width - 2 ? srcSize.width - 1 : first + (k >= 0);
            return between(loadValue(row + first), loadValue(row + second), x.table.weights[c]);
        }
        const int64_t column = c < split.x.low ? 0 : srcSize.width - 1, k = y.table.index[r];
        return between(loadValue(src[k] + column), loadValue(src[k + 1] + column), y.table.weights[r]);
    };
    // The interior first: its rows bring into the cache the source voxels that the bands read one by one.
    if (split.hasInner()) {
        const Size inner = split.innerSize();
        const Point corner = {split.x.low, split.y.low};
        const resize::Block<T, Weight<T>, D> block = {src, out.from(corner.x, corner.y), inner,
                                                      1,   x.table.from(corner.x),       y.table.from(corner.y)};
        resample(block, InteriorRows<T, D>{});
        if constexpr (sizeof(T) > 1) {
            for (int64_t c = inner.width - inner.width % 4; c < inner.width; ++c) {
                const int64_t i = block.columns.index[c];
                const float tx = block.columns.weights[c];
                ColumnValues column([&](int64_t row) {
                    const float p0 = loadValue(src[row] + i), p1 = loadValue(src[row] + i + 1);
                    if constexpr (std::is_integral_v<T>) return p0 + (p1 - p0) * tx;
                    else return std::fma(p1 - p0, tx, p0);
                });
                for (int64_t r = 0; r < inner.height; ++r) {
                    const int64_t k = block.rows.index[r];
                    const float t = block.rows.weights[r], s = 1 - t;
                    const float upper = column.at(k), lower = column.at(k + 1);
                    if constexpr (std::is_same_v<D, uint16_t>)
                        storeValue(block.dst[r] + c, innerVoxel<D>(upper + (lower - upper) * t));
                    else storeValue(block.dst[r] + c, upper * s + lower * t);
                }
            }
        }
    }
    for (int64_t r = 0; r < height; ++r) {
        // A band row repeats the one above it, and a side's columns are all alike.
        if (r > 0 && r != split.y.low && r != height - split.y.high && split.isBandRow(r)) {
            std::memmove(out[r], out[r - 1], width * sizeof(D));
            continue;
        }
        split.walkRow(
            r,
            [&](int64_t, int64_t first, int64_t count) {
                if (!split.isBandRow(r)) {
                    const D v = band(value(r, first));
                    for (int64_t c = first; c < first + count; ++c) storeValue(out[r] + c, v);
                } else {
                    for (int64_t c = first; c < first + count; ++c) storeValue(out[r] + c, band(value(r, c)));
                }
            },
            [](auto...) {});
    }
}

/// A plane between two resampled source planes, `lower` weighing 1 - w and `upper` w.
template <class T>
void blendPlanes(Rows<const Slot<T>> lower, Rows<const Slot<T>> upper, Weight<T> w, const PlaneSplit& split,
                 Rows<T> dst) {
    for (int64_t r = 0; r < split.size.height; ++r) {
        const Slot<T>*pLower = lower[r], *pUpper = upper[r];
        T* const pDst = dst[r];
        const auto band = [&](int64_t, int64_t first, int64_t count) {
            if constexpr (sizeof(T) == 1) {
                for (int64_t c = first; c < first + count; ++c)
                    storeValue(pDst + c, uint8_t((pLower[c] * (kOne - w) + pUpper[c] * w + kOne / 2) >> 14));
            } else {
                const float v = 1 - w;
                if (count < kFewVoxels) {
                    // Side bands are a few voxels wide: one by one, they cost less than partial vectors.
                    for (int64_t c = first; c < first + count; ++c)
                        storeValue(pDst + c, bandVoxel<T>(std::fma(w, pUpper[c], v * pLower[c])));
                    return;
                }
                writeFloats(
                    pDst + first, count, [](auto x) RVX_INLINE_LAMBDA { return bandVoxels<T>(x); },
                    [&](auto at) RVX_INLINE_LAMBDA {
                        return simd::fma(Vec<float>(w), at(pUpper + first), v * at(pLower + first));
                    });
            }
        };
        const auto inner = [&](int64_t, int64_t first, int64_t count) {
            if constexpr (sizeof(T) == 1) {
                constexpr int N = simd::kLanes<int32_t>;
                simd::forEachBlock<N>(count, [&](int64_t x, auto lanes) RVX_INLINE_LAMBDA {
                    const auto a = simd::loadAs<int32_t, N>(pLower + first + x, lanes);
                    const auto b = simd::loadAs<int32_t, N>(pUpper + first + x, lanes);
                    simd::storeAs(pDst + first + x, (a * (kOne - w) + b * w + (1 << 19)) >> 20, lanes);
                });
            } else {
                const float v = 1 - w;
                const int64_t body = count - count % 4;
                writeFloats(
                    pDst + first, body, [](auto x) RVX_INLINE_LAMBDA { return innerVoxels<T>(x); },
                    [&](auto at) RVX_INLINE_LAMBDA {
                        return simd::fma(Vec<float>(v), at(pLower + first), w * at(pUpper + first));
                    });
                for (int64_t c = first + body; c < first + count; ++c)
                    storeValue(pDst + c, innerVoxel<T>(pLower[c] * v + pUpper[c] * w));
            }
        };
        split.walkRow(r, band, inner);
    }
}

}  // namespace

template <class T>
void resizeLinear(const ResizeJob<T>& job) {
    Carver carver(alignedUp(job.pBuffer, 16));
    const Axis<T> x = linearAxis(job, 0, carver), y = linearAxis(job, 1, carver), z = linearAxis(job, 2, carver);
    const PlaneSplit split = {job.planeSize(), x.edges, y.edges};
    const Size srcSize = {job.srcSize[0], job.srcSize[1]};
    const int64_t depth = job.geometry.size[2], srcDepth = job.srcSize[2];

    for (int64_t k = 0; k < depth; ++k) {
        if (k >= z.edges.low && k < depth - z.edges.high) continue;
        resamplePlane(job.src[k < z.edges.low ? 0 : srcDepth - 1], srcSize, job.region(k), split, x, y,
                      [](Slot<T> v) { return stored<T>(v); });
    }
    PlaneCache<Slot<T>, 2> cache(carver, split.size);
    for (int64_t k = z.edges.low; k < depth - z.edges.high; ++k) {
        const int64_t plane = z.table.index[k];
        const auto slots = cache.template hold<2>({plane, plane + 1}, [&](int64_t p, Rows<Slot<T>> out) {
            resamplePlane(job.src[p], srcSize, out, split, x, y, [](Slot<T> v) { return v; });
        });
        blendPlanes<T>(cache.rows(slots[0]), cache.rows(slots[1]), z.table.weights[k], split, job.region(k));
    }
}

template void resizeLinear(const ResizeJob<uint8_t>&);
template void resizeLinear(const ResizeJob<uint16_t>&);
template void resizeLinear(const ResizeJob<float>&);

}  // namespace rvx::volume
