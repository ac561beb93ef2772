// Source times a constant plus a constant, between any two of seven element types. The exports of each group of source
// types are compiled in a unit of their own.
#pragma once

#include <rvxip/scale.h>

#include <cfloat>
#include <cmath>

#include "core/convert/entries.h"

namespace rvx::conversion {

template <class Dst, class Work>
struct MultiplyAdd {
    Work factor, addend;

    template <class Src, int N>
    RVX_INLINE simd::Vec<Dst, N> operator()(simd::Vec<Src, N> x) const {
        const simd::Vec<Work, N> result = fma(simd::convert<Work>(x), factor, addend);
        if constexpr (std::is_integral_v<Dst>) return roundSaturated<Dst>(result);
        else return simd::convert<Dst>(result);
    }
};

constexpr int64_t kWorthTabulating = 512;

/// The results of an operation from bytes to bytes, computed once for all 256 of them.
template <class Src, class Dst>
struct Tabulated {
    simd::Vec<Dst, 256> results;

    RVX_INLINE simd::Vec<Dst> operator()(simd::Vec<Src> x) const { return permute(results, x); }
};

template <class Work, class Src, class Dst>
void ownScaleC(Size size, Rows<const Src> src, Rows<Dst> dst, double factor, double addend) {
    const MultiplyAdd<Dst, Work> op{Work(factor), Work(addend)};
    // Where bytes permute only in parts, a look-up costs more than arithmetic in single precision.
    if constexpr (sizeof(Src) == 1 && sizeof(Dst) == 1 && (simd::kPickParts == 1 || std::is_same_v<Work, double>)) {
        if (size.width * size.height >= kWorthTabulating) {
            mapRows<C1, kMergeRows>(size, dst, Tabulated<Src, Dst>{op(simd::iota<Src, 256>())}, src);
            return;
        }
    }
    mapRows<C1, kMergeRows>(size, dst, op, src);
}

/// Has the checks and the NaN results of the pair's own conversion, or of a copy.
template <class Src, class Dst>
RvxStatus changeTypeOnly(const Src* pSrc, int srcStep, Dst* pDst, int dstStep, RvxiSize roiSize) {
    if constexpr (std::is_same_v<Src, Dst>) {
        RVX_CHECK(notNull(pSrc, pDst));
        RVX_CHECK(notEmpty(roiSize));
        copyRegion({pSrc, srcStep}, {pDst, dstStep}, roiSize, kFormat<Src>);
        return rvxStsNoError;
    } else if constexpr (std::is_integral_v<Src>) {
        return convert<C1>(pSrc, srcStep, pDst, dstStep, roiSize);
    } else if constexpr (std::is_same_v<Dst, Rvx32s>) {
        return convertScaled(pSrc, srcStep, pDst, dstStep, roiSize, rvxRndNear, 0);
    } else {
        return convert<C1>(pSrc, srcStep, pDst, dstStep, roiSize, rvxRndNear);
    }
}

template <class Src, class Dst>
RvxStatus scaleC(const Src* pSrc, int srcStep, double mVal, double aVal, Dst* pDst, int dstStep, RvxiSize roiSize,
                 RvxHint hint) {
    constexpr bool kFromDouble = std::is_same_v<Src, Rvx64f>, kToDouble = std::is_same_v<Dst, Rvx64f>;
    if constexpr (!kFromDouble && !kToDouble) {
        if (std::abs(mVal - 1) < DBL_EPSILON && std::abs(aVal) < DBL_EPSILON)
            return changeTypeOnly(pSrc, srcStep, pDst, dstStep, roiSize);
    }
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    using Fast = std::conditional_t<kFromDouble && kToDouble, double, float>;
    if (hint == rvxHintAccurate) ownScaleC<double>(roiSize, Rows{pSrc, srcStep}, Rows{pDst, dstStep}, mVal, aVal);
    else ownScaleC<Fast>(roiSize, Rows{pSrc, srcStep}, Rows{pDst, dstStep}, mVal, aVal);
    return rvxStsNoError;
}

template <class T>
RvxStatus scaleCInPlace(T* pSrcDst, int srcDstStep, double mVal, double aVal, RvxiSize roiSize, RvxHint hint) {
    return scaleC(pSrcDst, srcDstStep, mVal, aVal, pSrcDst, srcDstStep, roiSize, hint);
}

}  // namespace rvx::conversion
