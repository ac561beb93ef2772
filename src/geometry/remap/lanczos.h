// The three-lobe Lanczos window over 6 x 6 taps, one point at a time. Within the image the window comes from a table
// and the sums are floats; at its edge, and for every 64f image, the window is evaluated with sines and the sums are
// doubles.
#pragma once

#include <numbers>

#include "core/math/scalar.h"
#include "geometry/remap/pixels.h"
#include "geometry/resize/lanczos.h"

namespace rvx::remap {

namespace detail {

inline double sinc(double u) {
    const double angle = std::numbers::pi * u;
    return angle == 0 ? 1 : ownSin_64f(angle) / angle;
}

}  // namespace detail

/// The six weights of an axis from the signed distance of its first tap, stepped by one in the type P and normalised.
template <class P>
void lanczosExactWeights(P first, double* w) {
    P t = first;
    double sum = 0;
    for (int k = 0; k < 6; ++k, t += 1) {
        w[k] = -3 < t && t < 3 ? detail::sinc(double(t)) * detail::sinc(double(t / 3)) : 0;
        sum += w[k];
    }
    for (int k = 0; k < 6; ++k) w[k] /= sum;
}

/// The pixel from the taps n - 2 to n + 3 of each axis, the image's edge pixels repeated beyond it.
template <class T, class Layout, class P>
void lanczosExactPixel(const Source<T, Layout>& src, int32_t n, int32_t m, P firstX, P firstY, const Bounds& b,
                       T* dst) {
    int32_t columns[6], rows[6];
    clampedTaps<6, -2>(n, b.xLast, columns);
    clampedTaps<6, -2>(m, b.yLast, rows);
    double wx[6], wy[6];
    lanczosExactWeights(firstX, wx);
    lanczosExactWeights(firstY, wy);
    edgeSums<6>(src, columns, rows, wx, wy, dst);
}

/// The six normalised table weights of an axis at the fraction f.
inline void lanczosTableWeights(float f, float* w) {
    float sum = 0;
    for (int k = 0; k < 6; ++k) {
        w[k] = resize::lanczos<3, 100>(std::min(std::abs((-f - 2) + float(k)), 3.0f));
        sum += w[k];
    }
    for (int k = 0; k < 6; ++k) w[k] /= sum;
}

/// The pixel at (x, y). Whole parts are taken of x + 1e-7; a NaN point takes the edge routine, which writes 0 or NaN.
template <class T, class Layout>
void lanczosPixel(const Source<T, Layout>& src, Real<T> x, Real<T> y, const Bounds& b, T* dst) {
    using R = Real<T>;
    constexpr R kBias = R(1e-7);
    const int32_t n = truncated(x + kBias), m = truncated(y + kBias);
    if constexpr (std::is_same_v<T, double>) {
        // Within the image the clamping changes no tap: both regions compute the same.
        lanczosExactPixel(src, n, m, (n - 2.0) - x, (m - 2.0) - y, b, dst);
    } else {
        const float fx = x - float(n), fy = y - float(m);
        if (!(n >= 2 && m >= 2 && n < b.xLast - 2 && m < b.yLast - 2))
            return lanczosExactPixel(src, n, m, -2 - fx, -2 - fy, b, dst);
        float wx[6], wy[6];
        lanczosTableWeights(fx, wx);
        lanczosTableWeights(fy, wy);
        for (int c = 0; c < Layout::kColors; ++c) {
            float v = 0;
            for (int j = 0; j < 6; ++j) {
                float h = 0;
                for (int k = 0; k < 6; ++k) h = std::fma(wx[k], src.at(n - 2 + k, m - 2 + j, c), h);
                v = std::fma(wy[j], h, v);
            }
            storeValue(dst + c, rounded<T>(v));
        }
    }
}

/// The band of a 64f smooth edge writes β d + α s, where α is the share of the pixel that the region covers.
template <class Layout>
void blendBandWeighted(const Source<double, Layout>& src, double x, double y, const Bounds& b, double* dst) {
    const BandAxis<double> u(x, b.xMin, b.xMax), v(y, b.yMin, b.yMax);
    const double alpha = (1 - u.distance) * (1 - v.distance), beta = 1 - alpha;
    const double* s = src.pixel(u.index, v.index);
    for (int c = 0; c < Layout::kColors; ++c) storeValue(dst + c, beta * loadValue(dst + c) + alpha * loadValue(s + c));
}

}  // namespace rvx::remap
