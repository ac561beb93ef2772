/*
 * Divides the norm of the difference of two images by the norm of the second, for each channel.
 * normRel sets the rounding for float images and calls normRelToNearest, which checks the
 * arguments, gathers both raw results through bothTerms, takes roots where the chosen division
 * wants them first, and leaves the quotients and the status to divide. Throughout, index 0 of the
 * terms is the difference and index 1 the divisor.
 */
#include <rvxip/norm.h>

#include <bit>
#include <limits>

#include "base/float_scope.h"
#include "frame/export.h"
#include "stats/reduce/norm_forms.h"

namespace rvx::stats {
namespace {

/// The orders for one of the two sums of a relative norm.
template <Norm N, int C, Term Kind>
consteval Orders relativeOrders() {
    using namespace order;
    if (C == 3) return ordersOf<C, Kind>();
    if (C == 4) return {kPixelPairs, ordersOf<C, Kind>().accurate};
    if (N == kL1) return {kOneAccumulator, kAccurate<1, Tail::ownLanes, false, 1009>};
    return {kOneAccumulatorReversed, kAccurate<1, Tail::firstEight, false, 1649>};
}

/// The terms of the difference, then of the second image, before any root. One pass serves both wherever it can.
template <Norm N, int C, class T>
Sums<2> bothTerms(const Sources<T>& src, Size size, bool accurate) {
    constexpr Term kAbove = kDifferenceTerm<N>, kBelow = kImageTerm<N>;
    if constexpr (N == kInf) {
        constexpr Scan kScan = std::is_floating_point_v<T> && C == 4 ? Scan::pixels : Scan::vectors;
        return largestTerms<C, kScan, kAbove, kBelow>(src, size);
    } else if constexpr (std::is_integral_v<T>) {
        return exactSums<C, kAbove, kBelow>(src, size);
    } else {
        constexpr Orders kOrdersAbove = relativeOrders<N, C, kAbove>(), kOrdersBelow = relativeOrders<N, C, kBelow>();
        // The fast order depends only on N and C, so both terms share it. It sums in single
        // precision: under L2, a second image of 1e-30 throughout has squares that round to 0 and
        // makes a zero divisor, while the accurate order keeps them as 1e-60.
        if (!accurate) return orderedSums<kOrdersAbove.fast, C, kAbove, kBelow>(src, size);
        // One pass needs one order for both terms. Accurate L1 with 3 or 4 channels has two,
        // because a row's last pixels go to Tail::ownLanes for the distance but to
        // Tail::firstEight for the magnitude.
        if constexpr (N == kL2 || C == 1) return orderedSums<kOrdersAbove.accurate, C, kAbove, kBelow>(src, size);
        else
            return {orderedSums<kOrdersAbove.accurate, C, kAbove>(src, size)[0],
                    orderedSums<kOrdersBelow.accurate, C, kBelow>(src, size)[0]};
    }
}

enum class Division { quotient, reciprocalProduct, rootOfQuotient };

// The forms round differently, so the choice shows in the last bits. One channel takes the root
// last for L2 and the plain quotient otherwise; three channels always take the plain quotient.
// With four, so does L2 of 8u, and fast L2 of 32f takes the root last; the rest multiply by the
// reciprocal.
template <Norm N, int C, class T>
constexpr Division divisionOf(bool accurate) {
    if (N == kL2 && (C == 1 || (C == 4 && std::is_floating_point_v<T> && !accurate))) return Division::rootOfQuotient;
    return C == 4 && !(N == kL2 && sizeof(T) == 1) ? Division::reciprocalProduct : Division::quotient;
}

/// Stores the results, and warns if a divisor was zero.
RvxStatus divide(const Sums<2>& terms, int channels, Division division, bool dividesByNan, double* pNorm) {
    constexpr double kSmallest = std::numeric_limits<double>::min(),
                     kInfinity = std::numeric_limits<double>::infinity();
    constexpr auto kZeroOverZero = std::bit_cast<double>(0xFFF8'0000'0000'0000);
    RvxStatus status = rvxStsNoError;
    for (int c = 0; c < channels; ++c) {
        const double above = terms[0][c], below = terms[1][c];
        double result;
        // A divisor below the smallest normal double counts as zero. A NaN fails that comparison,
        // so it has its own test: it counts as zero too, unless dividesByNan lets it through to a
        // NaN result without a warning.
        if (ownIsNan_64f(below) ? !dividesByNan : below < kSmallest) {
            // 0 over 0 gives NaN, and 5 over 0 infinity. A NaN above fails the comparison and
            // gives infinity as well.
            result = above < kSmallest ? kZeroOverZero : kInfinity;
            status = rvxStsDivByZeroMet;
        } else {
            result = division == Division::reciprocalProduct ? above * (1 / below) : above / below;
            if (division == Division::rootOfQuotient) result = __builtin_sqrt(result);
        }
        storeValue(pNorm + c, result);
    }
    return status;
}

template <Norm N, class Layout, class T, class... Hint>
RvxStatus normRelToNearest(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, RvxiSize roiSize, double* pNorm,
                           Hint... hint) {
    constexpr int C = Layout::kChannels;
    const Sources<T> src{{pSrc1, src1Step}, {pSrc2, src2Step}};
    RVX_CHECK(checkNormArguments(src, roiSize, pNorm));
    const bool accurate = RvxHint{hint...} == rvxHintAccurate;
    const Division division = divisionOf<N, C, T>(accurate);
    Sums<2> terms = bothTerms<N, C>(src, roiSize, accurate);
    // With sums of squares 9 and 4, the roots 3 and 2 are divided to 1.5. For rootOfQuotient the
    // sums stay as they are, and divide takes the root of 2.25.
    if (N == kL2 && division != Division::rootOfQuotient) terms = {roots(terms[0]), roots(terms[1])};
    // Replaces the divisor by the one normOfImage gives: a width of 40000 is put together from
    // strips of 32768 and 7232. That value already has its root, which fits because 8u with
    // several channels never uses rootOfQuotient.
    if constexpr (kTakesStrips<N, T> && C > 1)
        if (roiSize.width > kStripWidth) terms[1] = normOfImage<N, C>(src.b, roiSize, {});
    return divide(terms, C, division, N == kInf && C == 1, pNorm);
}

/// Float sums run to nearest and keep subnormal squares, so that a divisor that is zero, and the warning it gives,
/// follow neither the caller's direction nor its FTZ and DAZ.
template <Norm N, class Layout, class T, class... Hint>
RvxStatus normRel(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, RvxiSize roiSize, double* pNorm,
                  Hint... hint) {
    constexpr auto body = normRelToNearest<N, Layout, T, Hint...>;
    if constexpr (std::is_floating_point_v<T>)
        return roundingToNearest<body>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pNorm, hint...);
    else return body(pSrc1, src1Step, pSrc2, src2Step, roiSize, pNorm, hint...);
}

}  // namespace

RVX_EXPORT(rvxiNormRel_Inf_8u_C1R, normRel<kInf, C1>);
RVX_EXPORT(rvxiNormRel_Inf_8u_C3R, normRel<kInf, C3>);
RVX_EXPORT(rvxiNormRel_Inf_8u_C4R, normRel<kInf, C4>);
RVX_EXPORT(rvxiNormRel_Inf_16u_C1R, normRel<kInf, C1>);
RVX_EXPORT(rvxiNormRel_Inf_16u_C3R, normRel<kInf, C3>);
RVX_EXPORT(rvxiNormRel_Inf_16u_C4R, normRel<kInf, C4>);
RVX_EXPORT(rvxiNormRel_Inf_16s_C1R, normRel<kInf, C1>);
RVX_EXPORT(rvxiNormRel_Inf_16s_C3R, normRel<kInf, C3>);
RVX_EXPORT(rvxiNormRel_Inf_16s_C4R, normRel<kInf, C4>);
RVX_EXPORT(rvxiNormRel_Inf_32f_C1R, normRel<kInf, C1>);
RVX_EXPORT(rvxiNormRel_Inf_32f_C3R, normRel<kInf, C3>);
RVX_EXPORT(rvxiNormRel_Inf_32f_C4R, normRel<kInf, C4>);

RVX_EXPORT(rvxiNormRel_L1_8u_C1R, normRel<kL1, C1>);
RVX_EXPORT(rvxiNormRel_L1_8u_C3R, normRel<kL1, C3>);
RVX_EXPORT(rvxiNormRel_L1_8u_C4R, normRel<kL1, C4>);
RVX_EXPORT(rvxiNormRel_L1_16u_C1R, normRel<kL1, C1>);
RVX_EXPORT(rvxiNormRel_L1_16u_C3R, normRel<kL1, C3>);
RVX_EXPORT(rvxiNormRel_L1_16u_C4R, normRel<kL1, C4>);
RVX_EXPORT(rvxiNormRel_L1_16s_C1R, normRel<kL1, C1>);
RVX_EXPORT(rvxiNormRel_L1_16s_C3R, normRel<kL1, C3>);
RVX_EXPORT(rvxiNormRel_L1_16s_C4R, normRel<kL1, C4>);
RVX_EXPORT(rvxiNormRel_L1_32f_C1R, normRel<kL1, C1>);
RVX_EXPORT(rvxiNormRel_L1_32f_C3R, normRel<kL1, C3>);
RVX_EXPORT(rvxiNormRel_L1_32f_C4R, normRel<kL1, C4>);

RVX_EXPORT(rvxiNormRel_L2_8u_C1R, normRel<kL2, C1>);
RVX_EXPORT(rvxiNormRel_L2_8u_C3R, normRel<kL2, C3>);
RVX_EXPORT(rvxiNormRel_L2_8u_C4R, normRel<kL2, C4>);
RVX_EXPORT(rvxiNormRel_L2_16u_C1R, normRel<kL2, C1>);
RVX_EXPORT(rvxiNormRel_L2_16u_C3R, normRel<kL2, C3>);
RVX_EXPORT(rvxiNormRel_L2_16u_C4R, normRel<kL2, C4>);
RVX_EXPORT(rvxiNormRel_L2_16s_C1R, normRel<kL2, C1>);
RVX_EXPORT(rvxiNormRel_L2_16s_C3R, normRel<kL2, C3>);
RVX_EXPORT(rvxiNormRel_L2_16s_C4R, normRel<kL2, C4>);
RVX_EXPORT(rvxiNormRel_L2_32f_C1R, normRel<kL2, C1>);
RVX_EXPORT(rvxiNormRel_L2_32f_C3R, normRel<kL2, C3>);
RVX_EXPORT(rvxiNormRel_L2_32f_C4R, normRel<kL2, C4>);

}  // namespace rvx::stats
