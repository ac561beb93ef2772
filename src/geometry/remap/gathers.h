// The rows that the bilinear and quadrangle warps sample with: rows of float points, which the warps' own geometry
// keeps within the image, so that the untested kinds only clamp their taps, and leave NaN points alone.
#pragma once

#include "geometry/remap/cubic.h"
#include "geometry/remap/vector_rows.h"

namespace rvx::remap {

/// Nearest, with coordinates rounded in the current mode (halves to even). Clipped rows write only the points of the
/// region.
template <class T, class Layout, bool kClipped>
void nearestGatherRow(const T* pSrc, int64_t srcStep, T* dst, const float* xs, const float* ys, int width,
                      const Bounds& b) {
    if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels))
        return vector::nearestRow < T, Layout,
               kClipped ? vector::NearestRule::clipped
                        : vector::NearestRule::untested > (pSrc, srcStep, dst, xs, ys, width, b);
    const Source<T, Layout> src{{pSrc, srcStep}};
    for (int i = 0; i < width; ++i, dst += Layout::kChannels) {
        const float x = loadValue(xs + i), y = loadValue(ys + i);
        if (kClipped ? !inside(x, y, b) : (x != x || y != y)) continue;
        const int32_t column = std::clamp(truncated(std::nearbyint(x)), 0, b.xLast),
                      row = std::clamp(truncated(std::nearbyint(y)), 0, b.yLast);
        std::memcpy(static_cast<void*>(dst), src.pixel(column, row), sizeof(T) * Layout::kChannels);
    }
}

/// Linear without a test: the taps step back from the image's last column and row. The weight form takes the last
/// point of a row columns first; 8u holds its fractions to 1.
template <class T, class Layout, LinearForm kForm = kLinearForm<T, Layout>>
void linearGatherRow(const T* pSrc, int64_t srcStep, T* dst, const float* xs, const float* ys, int width,
                     const Bounds& b) {
    constexpr bool kWeights = kForm == LinearForm::weights;
    if constexpr (Layout::kChannels == 1) {
        if (vector::gathersFit(srcStep, b, sizeof(T)))
            return vector::linearRow<T, kForm, false, sizeof(T) == 1, kWeights>(pSrc, srcStep, dst, xs, ys, width, b,
                                                                                b.xLast, b.yLast);
    } else {
        if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels))
            return vector::linearPixelRow<T, Layout, false, true>(pSrc, srcStep, dst, xs, ys, width, b, b.xLast,
                                                                  b.yLast);
    }
    const Source<T, Layout> src{{pSrc, srcStep}};
    for (int i = 0; i < width; ++i, dst += Layout::kChannels) {
        const float x = loadValue(xs + i), y = loadValue(ys + i);
        if (x != x || y != y) continue;
        if (kWeights && i == width - 1) linearPixel<kForm, true, true>(src, x, y, b.xLast, b.yLast, dst);
        else linearPixel<kForm, true, false, true>(src, x, y, b.xLast, b.yLast, dst);
    }
}

}  // namespace rvx::remap
