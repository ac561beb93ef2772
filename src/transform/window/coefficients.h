// The coefficient rows that every window function builds in its work buffer, and the weighting of pixels.
#pragma once

#include <rvxip/window.h>

#include "base/geometry.h"
#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::window {

enum class Kind { bartlett, hamming };

/// Scales `len` floats by the window of that length. A length below 3 is rvxStsBadSize.
RvxStatus ownWinBartlett_32f(float* pSrcDst, int64_t len);
RvxStatus ownWinHamming_32f(float* pSrcDst, int64_t len);

/// wx and wy, as every window function leaves them in its buffer.
struct CoefficientRows {
    float* x;
    float* y;
};

/// Fills the rows of a ROI of at least 3 x 3 in a buffer of the queried size.
CoefficientRows buildRows(Kind kind, Rvx8u* pBuffer, Size size);

/// The argument checks that all window functions share, in their order. The in-place forms pass their image twice.
template <class T>
RvxStatus checkArguments(const T* pSrc, int srcStep, const T* pDst, int dstStep, RvxiSize roiSize,
                         const Rvx8u* pBuffer);

/// Pixels times a weight, as the destination type takes them: integers are rounded in the caller's mode, saturated.
template <class T, class Count>
RVX_INLINE void storeWeighted(T* pDst, simd::Vec<float> weighted, Count count) {
    if constexpr (std::is_same_v<T, float>) simd::store(pDst, weighted, count);
    else simd::storeAs<T>(pDst, simd::toInt32<simd::Rounding::current>(weighted), count);
}

}  // namespace rvx::window
