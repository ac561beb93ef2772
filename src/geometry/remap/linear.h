// The linear interpolation of one point, in the three arithmetic forms that remap and the warps use.
#pragma once

#include "geometry/remap/pixels.h"

namespace rvx::remap {

enum class LinearForm {
    fixedPoint,  ///< 8u: 14-bit weights, rows first, +33 and a shift by 20, which rounds 127.5 down.
    weights,  ///< (1 - f) p + f q, rows first unless the caller asks for columns first.
    differences,  ///< p + (q - p) f, rows first.
};

/// The form of a plain linear kernel: 8u in fixed point, one channel of the other types by weights, several channels
/// and the planes by differences.
template <class T, class Layout>
inline constexpr LinearForm kLinearForm = sizeof(T) == 1           ? LinearForm::fixedPoint
                                          : Layout::kChannels == 1 ? LinearForm::weights
                                                                   : LinearForm::differences;

namespace detail {
template <class T>
inline constexpr bool kIsGatherType =
    std::is_same_v<T, Rvx8u> || std::is_same_v<T, Rvx16u> || std::is_same_v<T, Rvx32f>;
}  // namespace detail

/// Interpolates the pixel at (x, y) from columns ix, ix + 1 and rows iy, iy + 1, where ix is the whole part of x but
/// one less at the last column `lastX`; rows alike. A last column of 0 takes both taps from column 0.
///
/// `kWraps` stores the low bits of an integer result, as the kernels of 8u and 16u one-channel rows that the warps
/// share do, and saturates otherwise. `kColumnsFirst` combines the columns first in the weight form.
template <LinearForm kForm, bool kWraps, bool kColumnsFirst = false, bool kClampFraction = false, class T, class Layout>
inline void linearPixel(const Source<T, Layout>& src, Real<T> x, Real<T> y, int32_t lastX, int32_t lastY, T* dst) {
    using R = Real<T>;
    // Clamped, so that no point strays from the image: points of a region or of the warps' maps keep their taps.
    const int32_t tx = std::clamp(truncated(x), 0, lastX), ty = std::clamp(truncated(y), 0, lastY);
    const int32_t ix = tx == lastX && lastX > 0 ? tx - 1 : tx, iy = ty == lastY && lastY > 0 ? ty - 1 : ty;
    const int32_t nextX = ix + (lastX > 0), nextY = iy + (lastY > 0);
    const R fx = x - R(ix), fy = y - R(iy);
    const T *p00 = src.pixel(ix, iy), *p01 = src.pixel(nextX, iy), *p10 = src.pixel(ix, nextY),
            *p11 = src.pixel(nextX, nextY);
    const auto store = [&](int c, auto v) {
        if constexpr (std::is_floating_point_v<T>) storeValue(dst + c, T(v));
        else if constexpr (kWraps) storeValue(dst + c, T(truncated(std::nearbyint(v))));
        else storeValue(dst + c, rounded<T>(v));
    };
    if constexpr (kForm == LinearForm::fixedPoint) {
        constexpr int32_t kOne = 1 << 14;
        R sx = fx * R(kOne), sy = fy * R(kOne);
        if constexpr (kClampFraction) sx = std::min(sx, R(kOne)), sy = std::min(sy, R(kOne));
        const int32_t qx = truncated(std::nearbyint(sx)), qy = truncated(std::nearbyint(sy));
        for (int c = 0; c < Layout::kColors; ++c) {
            const int32_t h0 = (p00[c] * (kOne - qx) + p01[c] * qx) >> 8,
                          h1 = (p10[c] * (kOne - qx) + p11[c] * qx) >> 8;
            const int32_t r = (h0 * (kOne - qy) + h1 * qy + 33) >> 20;
            storeValue(dst + c, Layout::kChannels == 1 ? T(r) : T(std::clamp(r, 0, 255)));
        }
    } else {
        const R gx = 1 - fx, gy = 1 - fy;
        for (int c = 0; c < Layout::kColors; ++c) {
            const R a = R(loadValue(p00 + c)), b = R(loadValue(p01 + c)), d = R(loadValue(p10 + c)),
                    e = R(loadValue(p11 + c));
            if constexpr (kForm == LinearForm::differences) {
                const R top = a + (b - a) * fx, bottom = d + (e - d) * fx;
                store(c, top + (bottom - top) * fy);
            } else if constexpr (kColumnsFirst) {
                const R left = a * gy + d * fy, right = b * gy + e * fy;
                store(c, left * gx + right * fx);
            } else {
                const R top = a * gx + b * fx, bottom = d * gx + e * fx;
                store(c, top * gy + bottom * fy);
            }
        }
    }
}

}  // namespace rvx::remap
