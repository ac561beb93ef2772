// The derivative operators of the fixed filters, and the step rule that their exports share.
#pragma once

#include <type_traits>
#include <utility>

#include "base/checks.h"
#include "base/rows.h"
#include "filter/border/regions.h"
#include "filter/fixed/border_rule.h"
#include "filter/fixed/taps.h"
#include "simd/simd.h"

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

/// The sums of three along a row of the 32f Prewitt filters, with each doubled end pixel fused: 2 s0 + s1.
struct PrewittFloatRow : Taps<1, 1, 1> {
    static bool end(const float* row, int64_t x, int64_t width, const BorderRule& rule, float, float& out) {
        const bool left = x == 0;
        if (left ? rule.left : rule.right) return false;
        const float edge = loadValue(row + x), inner = loadValue(row + (left ? 1 : width - 2));
        if (rule.kind == rvxBorderReplicate) out = __builtin_fmaf(2, edge, inner);
        else if (rule.kind == rvxBorderMirror) out = __builtin_fmaf(2, inner, edge);
        else return false;
        return true;
    }
};

/// Sums of three down the per-pixel rows; a last row under a mirror is 2 D(h - 2) + D(h - 1), fused.
struct PrewittFloatSmallColumn : Taps<1, 1, 1> {
    static void mirroredLast(float* const* ring, float* out, int64_t width) {
        simd::forEachBlock<simd::kLanes<float>>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto above = simd::load(ring[0] + x, count), last = simd::load(ring[1] + x, count);
            simd::store(out + x, simd::fma(above, 2.0f, last), count);
        });
    }
};

/// 3 (a + c) + 10 b along a row of the 32f Scharr filters: at a built end, or one beyond a single side in memory,
/// the product of the centre rounded and the rest fused onto it.
struct ScharrFloatRow : Taps<3, 10, 3> {
    static float ofConstant(float value) { return value * 16.0f; }
    static bool end(const float* row, int64_t x, int64_t width, const BorderRule& rule, float value, float& out) {
        const bool left = x == 0;
        const float edge = loadValue(row + x), inner = loadValue(row + (left ? 1 : width - 2));
        if (left ? rule.left : rule.right) {
            out = __builtin_fmaf(loadValue(row + (left ? -1 : width)) + inner, 3, edge * 10.0f);
        } else if (rule.kind == rvxBorderConst) {
            out = __builtin_fmaf(left ? value + inner : inner + value, 3, edge * 10.0f);
        } else if (rule.kind == rvxBorderReplicate) {
            out =
                __builtin_fmaf(left ? edge : inner, left ? 13.0f : 3.0f, (left ? inner : edge) * (left ? 3.0f : 13.0f));
        } else {
            out =
                __builtin_fmaf(left ? edge : inner, left ? 10.0f : 6.0f, (left ? inner : edge) * (left ? 6.0f : 10.0f));
        }
        return true;
    }
};

/// -(3 (r0 + r2) + 10 r1) down the ring of the 32f Scharr Vert filter, whose rows hold the negated differences.
struct ScharrFloatNegColumn {
    static constexpr int kRadius = 1;
    static constexpr bool kAntisymmetric = false;
    template <class V, class At>
    RVX_INLINE static V apply(At&& at) {
        return fused(at(0), -10.0f, (at(-1) + at(1)) * V(-3.0f));
    }
};

/// The 32f Prewitt and Scharr filters, whose orders callers see: the operators of the ring, of the per-pixel path
/// and of the whole ROI in memory (which takes the columns first).
template <class RingRow, class RingColumn, class SmallRow, class SmallColumn, class WholeRow, class WholeColumn>
struct FloatPaths {
    using Ring = std::pair<RingRow, RingColumn>;
    using Small = std::pair<SmallRow, SmallColumn>;
    using Whole = std::pair<WholeRow, WholeColumn>;
    static constexpr bool kFiveByFive = false;
};

using PrewittHorizFloat =
    FloatPaths<PrewittFloatRow, NegDifference<1>, Taps<1, 1, 1>, NegDifference<1>, Taps<1, 1, 1>, NegDifference<1>>;
using PrewittVertFloat =
    FloatPaths<Difference<1>, Taps<1, 1, 1>, Difference<1>, PrewittFloatSmallColumn, Difference<1>, Taps<1, 1, 1>>;
using ScharrHorizFloat = FloatPaths<ScharrFloatRow, NegDifference<1>, Scharr3CentreFirst, NegDifference<1>,
                                    Taps<3, 10, 3>, NegDifference<1>>;
using ScharrVertFloat = FloatPaths<Difference<1>, ScharrFloatNegColumn, NegDifference<1>, Scharr3CentreFirst,
                                   NegDifference<1>, Taps<3, 10, 3>>;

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
