// The cubic sampling that the volume remap and warp share, written out: tabled weights, taps held at 0 and at the
// upper bound, and the two groupings of the sums.
#pragma once

#include <cmath>
#include <limits>

#include "volume_support.h"

namespace rvx::test {

/// The weight function of a fixed cubic kind (4 to 7).
inline double cubicKernel(int kind, double d) {
    if (d >= 2) return 0;
    switch (kind) {
    case rvxInterpCubic: return d < 1 ? (d * d * d - 2 * d * d - d + 2) / 2 : -(d - 1) * (d - 2) * (d - 3) / 6;
    case rvxInterpCubic2: return d < 1 ? d * d * d / 2 - d * d + 2.0 / 3 : (2 - d) * (2 - d) * (2 - d) / 6;
    case rvxInterpCubic3: return d < 1 ? 1.5 * d * d * d - 2.5 * d * d + 1 : -0.5 * d * d * d + 2.5 * d * d - 4 * d + 2;
    default:
        return d < 1 ? (5.7 * d * d * d - 10.2 * d * d + 5) / 6 : (-2.3 * d * d * d + 12 * d * d - 20.4 * d + 11.2) / 6;
    }
}

/// The tabled weight of a distance: samples every 0.01, rounded to eight decimals, and interpolated between.
inline float tabledWeight(int kind, float d) {
    const auto entry = [&](int i) {
        return i > 200 ? 0.f : float(std::round(cubicKernel(kind, float(i / 100.0)) * 1e8) / 1e8);
    };
    d = d < 2 ? d : 2;
    const int j = int(d * 100.f);
    return std::fma(entry(j + 1) - entry(j), std::fma(d, 100.f, -float(j)), entry(j));
}

/// A sum in the current rounding mode, or as trunc(v + 0.5000001), saturated; floats as they are.
template <class T>
T storedSum(float v, bool biased) {
    if constexpr (std::is_floating_point_v<T>) return v;
    const double max = std::numeric_limits<T>::max();
    const double r = biased ? std::trunc(double(v) + 0.5000001) : std::nearbyint(double(v));
    return T(std::isnan(v) ? 0 : std::clamp(r, 0.0, max));
}

/// The sample with bases b and fractions t on the three axes, in a region whose upper bounds are hi.
template <class T>
T cubicModel(const TestVolume<T>& src, const int64_t (&hi)[3], int kind, const int64_t (&b)[3], const float (&t)[3]) {
    int64_t taps[3][4];
    float w[3][4];
    bool interior = true;
    for (int a = 0; a < 3; ++a) {
        for (int k = 0; k < 4; ++k) w[a][k] = tabledWeight(kind, std::abs(float(k - 1) - t[a]));
        const int64_t m = hi[a], n = b[a];
        const bool low = n <= 0, nearTop = !low && n == m - 1, top = !low && !nearTop && n >= m;
        const int64_t highest = top ? n : nearTop ? n + 1 : n + 2;
        for (int k = 0; k < 4; ++k) taps[a][k] = low ? std::max<int64_t>(k - 1, 0) : std::min(n - 1 + k, highest);
        interior = interior && !low && !nearTop && !top;
    }
    const auto pairs = [](const float(&v)[4], const float(&u)[4]) {
        return (v[0] * u[0] + v[1] * u[1]) + (v[2] * u[2] + v[3] * u[3]);
    };
    const auto chain = [](const float(&v)[4], const float(&u)[4]) {
        return std::fma(v[3], u[3], std::fma(v[2], u[2], std::fma(v[0], u[0], v[1] * u[1])));
    };
    float p[4];
    for (int z = 0; z < 4; ++z) {
        float r[4];
        for (int y = 0; y < 4; ++y) {
            float s[4];
            for (int x = 0; x < 4; ++x) s[x] = float(src.at(taps[0][x], taps[1][y], taps[2][z]));
            r[y] = interior ? pairs(s, w[0])
                            : std::fma(s[1], w[0][1], s[2] * w[0][2]) + std::fma(s[0], w[0][0], s[3] * w[0][3]);
        }
        p[z] = interior ? pairs(r, w[1]) : chain(r, w[1]);
    }
    const float v =
        interior ? std::fma(p[0], w[2][0], p[2] * w[2][2]) + std::fma(p[1], w[2][1], p[3] * w[2][3]) : chain(p, w[2]);
    return storedSum<T>(v, !interior);
}

}  // namespace rvx::test
