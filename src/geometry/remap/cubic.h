// The four-point Lagrange cubic of one point, in the three arithmetic forms that remap and the warps use.
#pragma once

#include <array>

#include "geometry/remap/pixels.h"

namespace rvx::remap {

enum class CubicForm {
    table,  ///< 8u: 14-bit weights from a table of 1537 offsets.
    powers,  ///< 32f: each weight a3 t^3 + a2 t^2 + a1 t + a0 in two pairs, and the taps in pairs.
    factored,  ///< Each weight a product of factors, and the taps in order.
};

/// The first of the four taps of an axis: one before the whole part of v, but within the image.
inline int32_t firstCubicTap(int32_t whole, int32_t last) { return std::max(std::min(whole - 1, last - 3), 0); }

namespace detail {

/// 16384 times the Lagrange weights of taps 0 and 1 at offset q / 512 from tap 0; taps 3 and 2 take those of 1536 - q.
inline constexpr auto kCubicTable = [] {
    std::array<std::array<int16_t, 2>, 1537> table{};
    // 16384 / 512^3 / 6 = 1 / 49152: the weights are rational in q, and their nearest integers are exact.
    const auto nearest = [](int64_t numerator, int64_t denominator) {
        const int64_t twice = 2 * numerator + (numerator < 0 ? -denominator : denominator);
        return int16_t(twice / (2 * denominator));
    };
    for (int64_t q = 0; q <= 1536; ++q) {
        table[q][0] = nearest(-(q - 512) * (q - 1024) * (q - 1536), 6 * 512 * 512 * 512 / 16384);
        table[q][1] = nearest(q * (q - 1024) * (q - 1536), 2 * 512 * 512 * 512 / 16384);
    }
    return table;
}();

template <class R>
inline std::array<R, 4> factoredWeights(R t) {
    constexpr R kSixth = R(1) / 6, kThird = R(1) / 3, kHalf = R(0.5);
    return {((kHalf - t * kSixth) * t - kThird) * t, (t * t - 1) * (t * kHalf - 1), (t * kHalf) * (t - t * t) + t,
            (t * t - 1) * (t * kSixth)};
}

inline std::array<float, 4> powerWeights(float t) {
    constexpr float a[4][4] = {
        {0, -1.0f / 3, 0.5f, -1.0f / 6}, {1, -0.5f, -1, 0.5f}, {0, 1, 0.5f, -0.5f}, {0, -1.0f / 6, 0, 1.0f / 6}};
    const float t2 = t * t, t3 = t * t2;
    std::array<float, 4> w;
    for (int k = 0; k < 4; ++k) w[k] = (a[k][3] * t3 + a[k][2] * t2) + (a[k][1] * t + a[k][0]);
    return w;
}

inline std::array<int32_t, 4> tableWeights(float offset) {
    const int32_t q = std::clamp(truncated(std::nearbyint(offset * 512.0f)), 0, 1536);
    return {kCubicTable[q][0], kCubicTable[q][1], kCubicTable[1536 - q][1], kCubicTable[1536 - q][0]};
}

}  // namespace detail

/// Interpolates the pixel at (x, y) from the 4 x 4 taps whose first column and row firstCubicTap gives. A point may lie
/// up to a pixel outside the image: the taps stay within it.
template <CubicForm kForm, class T, class Layout>
inline void cubicPixel(const Source<T, Layout>& src, Real<T> x, Real<T> y, const Bounds& b, T* dst) {
    using R = Real<T>;
    const int32_t c0 = firstCubicTap(truncated(x), b.xLast), r0 = firstCubicTap(truncated(y), b.yLast);
    const R dx = x - R(c0), dy = y - R(r0);
    const T* rows[4];
    for (int j = 0; j < 4; ++j) rows[j] = src.pixel(c0, r0 + j);
    constexpr int kStride = Layout::kChannels;
    if constexpr (kForm == CubicForm::table) {
        const auto wx = detail::tableWeights(dx), wy = detail::tableWeights(dy);
        for (int c = 0; c < Layout::kColors; ++c) {
            int32_t r = 1 << 19;
            for (int j = 0; j < 4; ++j) {
                int32_t h = 0;
                for (int k = 0; k < 4; ++k) h += wx[k] * rows[j][k * kStride + c];
                r += wy[j] * (h >> 8);
            }
            storeValue(dst + c, T(std::clamp(r >> 20, 0, 255)));
        }
    } else if constexpr (kForm == CubicForm::powers) {
        const auto wx = detail::powerWeights(dx - 1), wy = detail::powerWeights(dy - 1);
        for (int c = 0; c < Layout::kColors; ++c) {
            R h[4];
            for (int j = 0; j < 4; ++j) {
                const auto p = [&](int k) { return R(loadValue(rows[j] + k * kStride + c)); };
                h[j] = (wx[0] * p(0) + wx[1] * p(1)) + (wx[2] * p(2) + wx[3] * p(3));
            }
            storeValue(dst + c, T((wy[1] * h[1] + wy[3] * h[3]) + (wy[0] * h[0] + wy[2] * h[2])));
        }
    } else {
        const auto wx = detail::factoredWeights(dx - 1), wy = detail::factoredWeights(dy - 1);
        for (int c = 0; c < Layout::kColors; ++c) {
            R v = 0;
            for (int j = 0; j < 4; ++j) {
                R h = 0;
                for (int k = 0; k < 4; ++k) h += wx[k] * R(loadValue(rows[j] + k * kStride + c));
                v += wy[j] * h;
            }
            storeValue(dst + c, rounded<T>(v));
        }
    }
}

/// The Lagrange cubic of a plain remap: 8u by table, 32f by powers, the other types factored.
template <class T>
inline constexpr CubicForm kPlainCubicForm = std::is_same_v<T, Rvx8u>    ? CubicForm::table
                                             : std::is_same_v<T, Rvx32f> ? CubicForm::powers
                                                                         : CubicForm::factored;

}  // namespace rvx::remap
