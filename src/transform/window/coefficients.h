// The coefficient rows that every window function builds in its work buffer, and the weighting of pixels.
#pragma once

#include <rvxip/window.h>

#include "base/checks.h"
#include "base/geometry.h"
#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::window {

enum class Kind { bartlett, hamming };

/// Scales `len` floats by the window of that length. A length below 3 is rvxStsBadSize. The Hamming window's caller
/// holds a math::MathRowScope.
RvxStatus ownWinBartlett_32f(float* pSrcDst, int64_t len);
RvxStatus ownWinHamming_32f(float* pSrcDst, int64_t len);

/// wx and wy, as every window function leaves them in its buffer.
struct CoefficientRows {
    float* x;
    float* y;
};

/// Fills the rows of a ROI of at least 3 x 3 in a buffer of the queried size.
CoefficientRows buildRows(Kind kind, Rvx8u* pBuffer, Size size);

/// Pixels times a weight, as the destination type takes them: integers are rounded in the caller's mode, saturated.
template <class T, int N, class Count>
RVX_INLINE void storeWeighted(T* pDst, simd::Vec<float, N> weighted, Count count) {
    if constexpr (std::is_same_v<T, float>) simd::store(pDst, weighted, count);
    else simd::storeAs<T>(pDst, simd::toInt32<simd::Rounding::current>(weighted), count);
}

/// The body of every window function: the checks in their order, the rows, then Apply::run<K, T> over the image.
template <Kind K, class Apply, class T>
RvxStatus windowed(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(require(roiSize.width >= 3 && roiSize.height >= 3, rvxStsBadSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    Apply::template run<K, T>({pSrc, srcStep}, {pDst, dstStep}, roiSize, buildRows(K, pBuffer, roiSize));
    return rvxStsNoError;
}

template <Kind K, class Apply, class T>
RvxStatus windowedInPlace(T* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer) {
    return windowed<K, Apply, T>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer);
}

}  // namespace rvx::window
