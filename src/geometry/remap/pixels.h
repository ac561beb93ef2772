// What every remap kernel shares: the call, the source, the tests of a map point, the band and the stores.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/layout.h"
#include "base/rounding.h"
#include "base/rows.h"
#include "geometry/remap/remap.h"
#include "simd/control.h"

namespace rvx::remap {

/// The type in which a kernel computes: that of its map.
template <class T>
using Real = Map<T>;

/// Whole-image arguments, as every entry of the kernel tables takes them.
struct Call {
    const void* src;
    int64_t srcStep;
    void* dst;
    int64_t dstStep;
    const void* xMap;
    int64_t xMapStep;
    const void* yMap;
    int64_t yMapStep;
    int width, height;
    Bounds bounds;
};

using Entry = void (*)(const Call&);

/// The pixels of a source image, addressed from its pixel (0, 0).
template <class T, class Layout>
struct Source {
    Rows<const T> rows;

    const T* pixel(int64_t column, int64_t row) const { return rows[row] + column * Layout::kChannels; }
    Real<T> at(int64_t column, int64_t row, int channel) const {
        return Real<T>(loadValue(pixel(column, row) + channel));
    }
};

/// Truncates toward zero, and gives 0 for NaN and a bound for values beyond it, so that every index stays defined.
template <class R>
inline int32_t truncated(R v) {
    constexpr R kLimit = R(1 << 30);
    return v == v ? int32_t(std::clamp(v, -kLimit, kLimit)) : 0;
}

/// The tap indices n + First to n + First + Count - 1 of an axis, kept within the image.
template <int Count, int First>
inline void clampedTaps(int32_t n, int32_t last, int32_t* taps) {
    for (int k = 0; k < Count; ++k) taps[k] = std::clamp(n + First + k, 0, last);
}

/// Whether the point lies in the region, NaN never.
template <class R>
inline bool inside(R x, R y, const Bounds& b) {
    return x >= R(b.xMin) && x <= R(b.xMax) && y >= R(b.yMin) && y <= R(b.yMax);
}

/// Whether the point lies beyond the region grown by one pixel; NaN never does.
template <class R>
inline bool beyondBand(R x, R y, const Bounds& b) {
    return x < R(b.xMin) - 1 || x > R(b.xMax) + 1 || y < R(b.yMin) - 1 || y > R(b.yMax) + 1;
}

/// Whether the point lies outside the region; NaN never does.
template <class R>
inline bool outside(R x, R y, const Bounds& b) {
    return x < R(b.xMin) || x > R(b.xMax) || y < R(b.yMin) || y > R(b.yMax);
}

/// Rounds in the current mode, and saturates what a cubic or a window can overshoot.
template <class T, class R>
inline T rounded(R v) {
    if constexpr (std::is_floating_point_v<T>) {
        return T(v);
    } else {
        const R r = std::nearbyint(v);
        return r >= R(kHighest<T>) ? kHighest<T> : r > R(kLowest<T>) ? T(r) : kLowest<T>;  // NaN gives the lowest
    }
}

/// As rounded, but an integer result in `direction`, as wholeIn takes it.
template <class T, class R>
inline T roundedIn(R v, simd::Rounding direction) {
    if constexpr (std::is_integral_v<T>) v = wholeIn(v, direction);
    return rounded<T>(v);
}

/// The store of the double-precision edge routines: halves upward after saturation, NaN as 0, and 32f values too
/// small for a normal float as +0.
template <class T>
inline T edgeStored(double v) {
    if constexpr (std::is_same_v<T, double>) {
        return v;
    } else if constexpr (std::is_same_v<T, float>) {
        return std::abs(v) < 0x1p-126 ? 0.0f : float(v);
    } else {
        if (v != v) return 0;
        if (v > double(kHighest<T>)) return kHighest<T>;
        if (v < double(kLowest<T>)) return kLowest<T>;
        return T(std::floor(v + 0.5));
    }
}

/// One axis of a point in the band: the edge pixel that it takes and how far beyond the region it lies.
template <class R>
struct BandAxis {
    int32_t index;
    R distance;  ///< 0 on an axis within the region.

    BandAxis(R v, int32_t first, int32_t last) {
        if (v < R(first)) index = first, distance = R(first) - v;
        else if (v > R(last)) index = last, distance = v - R(last);
        else index = std::clamp(truncated(v), first, last), distance = 0;
    }
};

/// Blends the edge pixel nearest to a point in the band into the destination pixel: R = S + (D - S) w, where 1 - w is
/// the share of the pixel that the region covers.
template <class T, class Layout>
inline void blendBand(const Source<T, Layout>& src, Real<T> x, Real<T> y, const Bounds& b, T* dst) {
    using R = Real<T>;
    const BandAxis<R> u(x, b.xMin, b.xMax), v(y, b.yMin, b.yMax);
    const R w = u.distance == 0   ? v.distance
                : v.distance == 0 ? u.distance
                                  : std::fma(-(1 - v.distance), 1 - u.distance, R(1));
    const T* s = src.pixel(u.index, v.index);
    for (int c = 0; c < Layout::kColors; ++c) {
        const R sc = R(loadValue(s + c)), d = R(loadValue(dst + c));
        storeValue(dst + c, roundedIn<T>(sc + (d - sc) * w, b.blendRounding));
    }
}

/// A point of a smooth-edge row: blended in the band, given to `inner` within the region. A point with a NaN
/// coordinate goes to `inner` where the kind computes it, and is left alone elsewhere.
template <bool kNanToInner, class T, class Layout, class Inner>
inline void smoothPixel(const Source<T, Layout>& src, Real<T> x, Real<T> y, const Bounds& b, T* dst, Inner inner) {
    if (beyondBand(x, y, b) || (!kNanToInner && (x != x || y != y))) return;
    if (outside(x, y, b)) blendBand(src, x, y, b, dst);
    else inner(x, y, dst);
}

/// Writes the pixel of taps that the edge routines have clamped into the image: the sums are doubles, and edgeStored
/// converts them.
template <int Taps, class T, class Layout>
inline void edgeSums(const Source<T, Layout>& src, const int32_t* columns, const int32_t* rows, const double* wx,
                     const double* wy, T* dst) {
    for (int c = 0; c < Layout::kColors; ++c) {
        double v = 0;
        for (int j = 0; j < Taps; ++j) {
            double h = 0;
            for (int k = 0; k < Taps; ++k) h = std::fma(wx[k], double(src.at(columns[k], rows[j], c)), h);
            v = std::fma(wy[j], h, v);
        }
        storeValue(dst + c, edgeStored<T>(v));
    }
}

/// Calls `pixel(x, y, dst)` for each map point of a row.
template <class T, class Layout, class F>
inline void eachPoint(T* dst, const Map<T>* xs, const Map<T>* ys, int width, F pixel) {
    for (int i = 0; i < width; ++i, dst += Layout::kChannels) pixel(loadValue(xs + i), loadValue(ys + i), dst);
}

/// A row of a kind that writes the points of the region with `pixel`, and with a smooth edge blends those of the
/// band. NaN points are left alone.
template <bool kSmooth, class T, class Layout, class Pixel>
inline void regionRow(const Source<T, Layout>& src, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                      const Bounds& b, Pixel pixel) {
    const auto within = [&](Real<T> x, Real<T> y, T* d) {
        if (inside(x, y, b)) pixel(x, y, d);
    };
    eachPoint<T, Layout>(dst, xs, ys, width, [&](Real<T> x, Real<T> y, T* d) {
        if constexpr (kSmooth) smoothPixel<false>(src, x, y, b, d, within);
        else within(x, y, d);
    });
}

/// The table entry that calls a row kernel for each destination row.
template <class T, RowKernel<T> kRow>
void eachRow(const Call& call) {
    const Rows<T> dst{static_cast<T*>(call.dst), call.dstStep};
    const Rows<const Map<T>> xs{static_cast<const Map<T>*>(call.xMap), call.xMapStep},
        ys{static_cast<const Map<T>*>(call.yMap), call.yMapStep};
    for (int64_t r = 0; r < call.height; ++r)
        kRow(static_cast<const T*>(call.src), call.srcStep, dst[r], xs[r], ys[r], call.width, call.bounds);
}

}  // namespace rvx::remap
