// The plane forms of the nearest, linear and cubic kernels, which no function of the library calls yet: each plane
// is remapped as a one-channel image by the kernel of its kind, from the same maps.
#pragma once

#include "geometry/remap/pixels.h"

namespace rvx::remap {

/// Planes of 8u, 16u and 32f images. Sources are `planes` pointers to the pixels (0, 0) of planes that share one step;
/// destinations likewise, or pointers to the first element of a row for the row kernels.
template <class T>
struct Planar {
    /// Nearest over the whole destination, as the nearest table entry of one channel.
    static void nearest(const T* const* src, int64_t srcStep, T* const* dst, int64_t dstStep, const float* xMap,
                        int64_t xMapStep, const float* yMap, int64_t yMapStep, int width, int height, const Bounds& b,
                        int planes);
    /// One row of linear, writing the points of the region: 8u in fixed point, 16u and 32f by differences.
    static void linear(const T* const* src, int64_t srcStep, T* const* dst, const float* xs, const float* ys, int width,
                       const Bounds& b, int planes);
    /// One row of linear without a test, as the warps' inside rows: the taps step back from the image's last column.
    static void linearInside(const T* const* src, int64_t srcStep, T* const* dst, const float* xs, const float* ys,
                             int width, const Bounds& b, int planes);
    /// One row of the Lagrange cubic, 8u by table and 32f by powers.
    static void cubic(const T* const* src, int64_t srcStep, T* const* dst, const float* xs, const float* ys, int width,
                      const Bounds& b, int planes) requires(!std::is_same_v<T, Rvx16u>);
};

extern template struct Planar<Rvx8u>;
extern template struct Planar<Rvx16u>;
extern template struct Planar<Rvx32f>;

}  // namespace rvx::remap
