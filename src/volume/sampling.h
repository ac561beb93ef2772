// Sampling a volume at a point, as the volume remap and the volume affine warp do: the cubic weight tables and the
// cubic sampler that both share, and the conversions of a sum to the voxel type.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/rounding.h"
#include "simd/vec.h"
#include "volume/volume.h"

namespace rvx::volume {

/// Calls run(sampler) with the sampler of an interpolation, after the fall-backs of small sources: the cubic kinds
/// need 4 voxels along every axis of the volume and the linear kind 2, judged by the volume and not by the region.
template <class Nearest, class Linear, template <int> class Cubic, class Run>
void withSampler(int interpolation, const int64_t (&size)[3], Run run) {
    const int64_t shortest = std::min({size[0], size[1], size[2]});
    if (shortest < 4 && interpolation >= rvxInterpCubic) interpolation = rvxInterpLinear;
    if (shortest < 2) interpolation = rvxInterpNearest;
    switch (interpolation) {
    case rvxInterpNearest: return run(Nearest{});
    case rvxInterpLinear: return run(Linear{});
    case rvxInterpCubic: return run(Cubic<4>{});
    case rvxInterpCubic2: return run(Cubic<5>{});
    case rvxInterpCubic3: return run(Cubic<6>{});
    default: return run(Cubic<7>{});
    }
}

/// Whether a source of `size` samples an interpolation by the nearest voxel.
inline bool samplesNearest(int interpolation, const int64_t (&size)[3]) {
    return interpolation == rvxInterpNearest || std::min({size[0], size[1], size[2]}) < 2;
}

/// The voxels of a source volume, read one at a time at 64-bit offsets.
template <class T>
struct Voxels {
    Planes<const T> planes;

    T raw(int64_t x, int64_t y, int64_t z) const { return loadValue(planes[z][y] + x); }
};

/// A float sum rounded in `direction`, the mode in force by default, and saturated to T; a NaN gives 0. Floats pass
/// unchanged.
template <class T>
RVX_INLINE T roundedVoxel(float v, simd::Rounding direction = simd::Rounding::current) {
    if constexpr (std::is_floating_point_v<T>) {
        return v;
    } else {
        const float r = wholeIn(v, direction);
        return !(r > 0) ? T(0) : r < float(kHighest<T>) ? T(r) : kHighest<T>;
    }
}

/// A float sum plus 0.5000001 in double precision, truncated and clamped to T; a NaN gives 0.
template <class T>
T biasedVoxel(float v) {
    if constexpr (std::is_floating_point_v<T>) return v;
    else {
        const double biased = double(v) + 0.5000001;
        return !(biased > 0) ? T(0) : biased < double(kHighest<T>) ? T(biased) : kHighest<T>;
    }
}

/// The weight function of a fixed cubic kind (4 to 7) at a distance from 0 to 2, in double precision.
constexpr double cubicKernel(int kind, double d) {
    if (d >= 2) return 0;
    const bool inner = d < 1;
    switch (kind) {
    case 4: return inner ? ((d + 1) * (d - 1) * (d - 2)) / 2 : -((d - 1) * (d - 2) * (d - 3)) / 6;
    case 5: return inner ? d * d * d / 2 - d * d + 2.0 / 3 : (2 - d) * (2 - d) * (2 - d) / 6;
    case 6: return inner ? 1.5 * d * d * d - 2.5 * d * d + 1 : -0.5 * d * d * d + 2.5 * d * d - 4 * d + 2;
    default:
        return inner ? (5.7 * d * d * d - 10.2 * d * d + 5) / 6 : (-2.3 * d * d * d + 12 * d * d - 20.4 * d + 11.2) / 6;
    }
}

/// The kernels of kinds 4, 5, 6 and 7 sampled every 0.01 up to 2, each sample rounded to eight decimals; zeros follow,
/// so that a distance of 2 reads two zeros.
inline constexpr int kTableEntries = 208;
inline constexpr auto kCubicTables = [] {
    std::array<float, 4 * kTableEntries> table{};
    for (int kind = 4; kind <= 7; ++kind)
        for (int i = 0; i <= 200; ++i) {
            const double scaled = cubicKernel(kind, double(float(i / 100.0))) * 1e8;
            const double rounded = double(int64_t(scaled + (scaled < 0 ? -0.5 : 0.5)));
            table[(kind - 4) * kTableEntries + i] = float(rounded / 1e8);
        }
    return table;
}();

/// One axis of a cubic sample: the four voxels that its taps read, held at 0 below and at `last` above, and their
/// weights from the table of the kind.
struct CubicAxis {
    int64_t taps[4];
    float weights[4];
    bool interior;

    /// `base` is the truncated coordinate and `fraction` the distance above it.
    RVX_INLINE CubicAxis(const float* table, int64_t base, float fraction, int64_t last) {
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            float d = std::abs(-fraction + float(k - 1));
            d = d < 2 ? d : 2;  // a NaN too
            const int j = int(d * 100.f);
            const float u = std::fma(d, 100.f, -float(j));
            weights[k] = std::fma(table[j + 1] - table[j], u, table[j]);
        }
        interior = false;
        if (base <= 0) taps[0] = 0, taps[1] = 0, taps[2] = 1, taps[3] = 2;
        else if (base == last - 1) taps[0] = base - 1, taps[1] = base, taps[2] = base + 1, taps[3] = base + 1;
        else if (base >= last) taps[0] = base - 1, taps[1] = base, taps[2] = base, taps[3] = base;
        else taps[0] = base - 1, taps[1] = base, taps[2] = base + 1, taps[3] = base + 2, interior = true;
    }
};

/// The weighted sum of the 4 x 4 x 4 voxels, x first. Inside the volume on every axis the products are added in pairs;
/// at an edge they form chains of fused steps, and 8u and 16u round up from just below a half.
template <class T>
RVX_INLINE T cubicSample(const Voxels<T>& src, const CubicAxis& x, const CubicAxis& y, const CubicAxis& z,
                         simd::Rounding direction = simd::Rounding::current) {
    const bool interior = x.interior && y.interior && z.interior;
    const auto pairs = [](const float(&v)[4], const float(&w)[4]) {
        return (v[0] * w[0] + v[1] * w[1]) + (v[2] * w[2] + v[3] * w[3]);
    };
    const auto chain = [](const float(&v)[4], const float(&w)[4]) {
        return std::fma(v[3], w[3], std::fma(v[2], w[2], std::fma(v[0], w[0], v[1] * w[1])));
    };
    float planes[4];
#pragma GCC unroll 4
    for (int c = 0; c < 4; ++c) {
        const Rows<const T> plane = src.planes[z.taps[c]];
        float rows[4];
#pragma GCC unroll 4
        for (int r = 0; r < 4; ++r) {
            const T* row = plane[y.taps[r]];
            float s[4];
#pragma GCC unroll 4
            for (int k = 0; k < 4; ++k) s[k] = float(loadValue(row + x.taps[k]));
            rows[r] = interior ? pairs(s, x.weights)
                               : std::fma(s[1], x.weights[1], s[2] * x.weights[2]) +
                                     std::fma(s[0], x.weights[0], s[3] * x.weights[3]);
        }
        planes[c] = interior ? pairs(rows, y.weights) : chain(rows, y.weights);
    }
    if (!interior) return biasedVoxel<T>(chain(planes, z.weights));
    const float* w = z.weights;
    return roundedVoxel<T>(std::fma(planes[0], w[0], planes[2] * w[2]) + std::fma(planes[1], w[1], planes[3] * w[3]),
                           direction);
}

}  // namespace rvx::volume
