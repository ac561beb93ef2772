// The Catmull-Rom cubic (kind 6): taps within the image in the map's precision, and the image's edge in doubles.
#pragma once

#include <array>

#include "geometry/remap/pixels.h"

namespace rvx::remap {

namespace detail {

/// k(t + 1), k(t), k(1 - t), k(2 - t) of the kernel 1.5|s|^3 - 2.5|s|^2 + 1, -0.5|s|^3 + 2.5|s|^2 - 4|s| + 2.
template <class R>
inline std::array<R, 4> catmullRomWeights(R t) {
    const R t2 = t * t;
    return {((R(-0.5) * t + 1) * t - R(0.5)) * t, (R(1.5) * t - R(2.5)) * t2 + 1, ((R(-1.5) * t + 2) * t + R(0.5)) * t,
            (R(0.5) * t - R(0.5)) * t2};
}

/// The same in doubles, where a float fraction enters w0 as its square in single precision.
template <class F>
inline std::array<double, 4> catmullRomEdgeWeights(F fraction) {
    const double f = fraction, square = double(F(fraction * fraction)), f2 = f * f, f3 = f2 * f;
    return {-0.5 * f3 + square - 0.5 * f, 1.5 * f3 - 2.5 * f2 + 1, -1.5 * f3 + 2 * f2 + 0.5 * f, 0.5 * f3 - 0.5 * f2};
}

}  // namespace detail

/// The pixel at a point whose 4 x 4 taps, the whole parts n and m less 1 to plus 2, reach past the image: the edge
/// pixels stand for those beyond it, the sums are doubles, and edgeStored converts them.
template <class T, class Layout, class F>
inline void catmullRomEdgePixel(const Source<T, Layout>& src, int32_t n, int32_t m, F fx, F fy, const Bounds& b,
                                T* dst) {
    int32_t columns[4], rows[4];
    clampedTaps<4, -1>(n, b.xLast, columns);
    clampedTaps<4, -1>(m, b.yLast, rows);
    const auto wx = detail::catmullRomEdgeWeights(fx), wy = detail::catmullRomEdgeWeights(fy);
    edgeSums<4>(src, columns, rows, wx.data(), wy.data(), dst);
}

/// The pixel at (x, y). Whole parts are taken of x + 1e-7, so that a point just below a whole number counts as it;
/// a NaN point takes the edge routine, which writes 0 or NaN.
template <class T, class Layout>
inline void catmullRomPixel(const Source<T, Layout>& src, Real<T> x, Real<T> y, const Bounds& b, T* dst) {
    using R = Real<T>;
    constexpr R kBias = R(1e-7);
    const int32_t n = truncated(x + kBias), m = truncated(y + kBias);
    const R t = x - R(n), u = y - R(m);
    // Tested in integers: beyond 2^24 a float bound would let taps past the image.
    if (!(n >= 1 && n <= b.xLast - 2 && m >= 1 && m <= b.yLast - 2)) {
        catmullRomEdgePixel(src, n, m, t, u, b, dst);
        return;
    }
    const auto wx = detail::catmullRomWeights(t), wy = detail::catmullRomWeights(u);
    for (int c = 0; c < Layout::kColors; ++c) {
        R v = 0;
        for (int j = 0; j < 4; ++j) {
            R h = 0;
            for (int k = 0; k < 4; ++k) h += wx[k] * src.at(n - 1 + k, m - 1 + j, c);
            v += wy[j] * h;
        }
        storeValue(dst + c, rounded<T>(v));
    }
}

}  // namespace rvx::remap
