// The plane forms: the one-channel kernels, once a plane.
#include "geometry/remap/planar.h"

#include "geometry/remap/gathers.h"
#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

/// Planes take differences where one channel of 16u and 32f takes weights.
template <class T>
inline constexpr LinearForm kPlaneForm = sizeof(T) == 1 ? LinearForm::fixedPoint : LinearForm::differences;

// The kernel is a template argument, so each instantiation is bound to one row function; the
// planes share the coordinates, steps and bounds, and only the pointers differ.
template <class T, RowKernel<T> kRow>
void eachPlane(const T* const* src, int64_t srcStep, T* const* dst, const float* xs, const float* ys, int width,
               const Bounds& b, int planes) {
    // Zero planes write nothing.
    for (int n = 0; n < planes; ++n) kRow(src[n], srcStep, dst[n], xs, ys, width, b);
}

}  // namespace

template <class T>
void Planar<T>::nearest(const T* const* src, int64_t srcStep, T* const* dst, int64_t dstStep, const float* xMap,
                        int64_t xMapStep, const float* yMap, int64_t yMapStep, int width, int height, const Bounds& b,
                        int planes) {
    // The table entry is called directly, without the argument checks of `remap` or its switch to
    // rounding to nearest.
    for (int n = 0; n < planes; ++n)
        kNearestEntries.plain[pixelKindOf<T, C1>()](
            {src[n], srcStep, dst[n], dstStep, xMap, xMapStep, yMap, yMapStep, width, height, b});
}

template <class T>
void Planar<T>::linear(const T* const* src, int64_t srcStep, T* const* dst, const float* xs, const float* ys, int width,
                       const Bounds& b, int planes) {
    // Taps step back from the region's last column, not the image's: with xMax = 9, x = 9 blends
    // columns 8 and 9 with fraction 1. NaN points stay unwritten.
    eachPlane<T, linearBoundedRow<T, C1, kPlaneForm<T>>>(src, srcStep, dst, xs, ys, width, b, planes);
}

template <class T>
void Planar<T>::linearInside(const T* const* src, int64_t srcStep, T* const* dst, const float* xs, const float* ys,
                             int width, const Bounds& b, int planes) {
    eachPlane<T, linearGatherRow<T, C1, kPlaneForm<T>>>(src, srcStep, dst, xs, ys, width, b, planes);
}

template <class T>
void Planar<T>::cubic(const T* const* src, int64_t srcStep, T* const* dst, const float* xs, const float* ys, int width,
                      const Bounds& b, int planes) requires(!std::is_same_v<T, Rvx16u>) {
    // Needs at least four columns and rows, since nothing here lowers the kind: with xLast = 9, x
    // = 9 takes columns 6 to 9.
    eachPlane<T, cubicRow<T, C1>>(src, srcStep, dst, xs, ys, width, b, planes);
}

template struct Planar<Rvx8u>;
// Instantiates no `cubic`, whose constraint excludes this type.
template struct Planar<Rvx16u>;
template struct Planar<Rvx32f>;

}  // namespace rvx::remap
