// Remap: resampling a source image at the points of two coordinate maps. The volume remap calls the body; the bilinear
// warps call the row kernels with coordinate rows of their own.
#pragma once

#include <rvxip/types.h>

#include <cstdint>
#include <type_traits>

#include "base/layout.h"
#include "simd/convert.h"

namespace rvx::remap {

/// The element type of the maps of an image of type T.
template <class T>
using Map = std::conditional_t<std::is_same_v<T, double>, double, float>;

/// Inclusive bounds: of the region whose points are written, and of the image whose pixels may be read.
struct Bounds {
    int32_t xMin, yMin, xMax, yMax;
    int32_t xLast, yLast;
    /// The direction in which a smooth edge rounds integer blends: the caller's, which the kernels may run without.
    /// The warps, which blend no band, leave it at the mode in force.
    simd::Rounding blendRounding = simd::Rounding::current;
};

/// Writes the pixels of one destination row from the points (x[i], y[i]).
template <class T>
using RowKernel = void (*)(const T* src, int64_t srcStep, T* dst, const Map<T>* x, const Map<T>* y, int width,
                           const Bounds& bounds);

/// The body of rvxiRemap_<type>_<layout>R.
template <class T, class Layout>
RvxStatus remap(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Map<T>* pxMap, int xMapStep,
                const Map<T>* pyMap, int yMapStep, T* pDst, int dstStep, RvxiSize dstRoiSize, int interpolation);

extern template RvxStatus remap<Rvx8u, C1>(const Rvx8u*, RvxiSize, int, RvxiRect, const float*, int, const float*, int,
                                           Rvx8u*, int, RvxiSize, int);
extern template RvxStatus remap<Rvx16u, C1>(const Rvx16u*, RvxiSize, int, RvxiRect, const float*, int, const float*,
                                            int, Rvx16u*, int, RvxiSize, int);
extern template RvxStatus remap<Rvx32f, C1>(const Rvx32f*, RvxiSize, int, RvxiRect, const float*, int, const float*,
                                            int, Rvx32f*, int, RvxiSize, int);

}  // namespace rvx::remap
