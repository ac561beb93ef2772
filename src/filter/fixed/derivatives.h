// The derivative operators of the fixed filters, and the step rule that their exports share.
#pragma once

#include <type_traits>

#include "base/checks.h"
#include "filter/border/regions.h"
#include "filter/fixed/taps.h"

namespace rvx::filter::fixed {

/// A separable derivative: its operator along the rows and its operator down the columns, for a mask of radius R.
template <template <int> class RowOp, template <int> class ColOp, bool FiveByFive = true>
struct Derivative {
    template <int R>
    using Row = RowOp<R>;
    template <int R>
    using Col = ColOp<R>;
    static constexpr bool kFiveByFive = FiveByFive;
};

template <int>
using Box3 = Taps<1, 1, 1>;
template <int>
using Scharr3 = Taps<3, 10, 3>;
template <int>
using Difference3 = Difference<1>;
template <int>
using NegDifference3 = NegDifference<1>;

// Horiz is lower rows minus upper rows; Sobel and Prewitt Vert are left minus right, Scharr Vert right minus left.
using SobelHoriz = Derivative<Smooth, NegDifference>;
using SobelVert = Derivative<Difference, Smooth>;
using SobelNegVert = Derivative<NegDifference, Smooth>;
using SobelHorizSecond = Derivative<Smooth, Second>;
using SobelVertSecond = Derivative<Second, Smooth>;
using PrewittHoriz = Derivative<Box3, NegDifference3, false>;
using PrewittVert = Derivative<Difference3, Box3, false>;
using ScharrHoriz = Derivative<Scharr3, NegDifference3, false>;
using ScharrVert = Derivative<NegDifference3, Scharr3, false>;

/// The checks of the one-channel fixed filters, in their order. Steps must be whole elements; an 8-bit source may
/// have any step.
template <class Src, class Dst>
RvxStatus checkFixedFilter(const Src* pSrc, int64_t srcStep, const Dst* pDst, int64_t dstStep, RvxiSize roiSize,
                           RvxiMaskSize maskSize, bool fiveByFive, RvxiBorderType borderType, const void* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(notEmpty(roiSize));
    if constexpr (std::is_same_v<Src, uint8_t>) RVX_CHECK(require(wholeElements<Dst>(dstStep), rvxStsStepNotMultiple));
    else RVX_CHECK(require(wholeElements<Src>(srcStep, dstStep), rvxStsStepNotMultiple));
    RVX_CHECK(require(maskSize == rvxMaskSize3x3 || (fiveByFive && maskSize == rvxMaskSize5x5), rvxStsBadMaskSize));
    return Border{borderType, nullptr}.checkType();
}

}  // namespace rvx::filter::fixed
