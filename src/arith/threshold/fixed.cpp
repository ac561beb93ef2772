// Thresholds that are the same for every pixel.
#include <rvxip/threshold.h>

#include "base/checks.h"
#include "base/map_rows.h"
#include "frame/export.h"

namespace rvx::threshold {
namespace {

/// What a one-sided threshold does with the values beyond it: a threshold alone clamps them, and with a second constant
/// it replaces them. `SparesUnordered` leaves NaN, and a zero of the other sign, as they are.
template <RvxCmpOp Side, bool SparesUnordered>
struct OneSided {
    // Clamps with one min or max and no select. For the greater side with threshold 100, a pixel
    // of 130 becomes 100 and a pixel of 70 stays 70; for the less side, 70 becomes 100 and 130
    // stays.
    template <class V>
    RVX_INLINE V operator()(V x, V threshold) const {
        // The operand order settles the cases in which neither value is smaller. The second
        // operand survives there, so passing x second keeps a NaN pixel, or a -0 against a
        // threshold of +0, while passing the threshold second overwrites both. For integers the
        // order makes no difference to the result, as equal values are identical.
        const V first = SparesUnordered ? threshold : x, onTie = SparesUnordered ? x : threshold;
        return Side == rvxCmpGreater ? min(first, onTie) : max(first, onTie);
    }

    // The comparison is strict on both sides, so a pixel equal to the threshold is kept. With
    // threshold 100 and value 0 on the greater side, 100 stays 100 and 101 becomes 0; on the less
    // side, 99 becomes 0.
    template <class V>
    RVX_INLINE V operator()(V x, V threshold, V value) const {
        // Comparisons with NaN are false, so the form of each test decides where NaN goes. `x >
        // threshold` and `x < threshold` fail and keep x, while `x >= threshold` fails and gives
        // the value. Rewriting the last branch as `x < threshold` would leave integer results
        // alone but change floats. The greater side keeps NaN whatever `SparesUnordered` says.
        if constexpr (Side == rvxCmpGreater) return select(x > threshold, value, x);
        else if constexpr (SparesUnordered) return select(x < threshold, value, x);
        else return select(x >= threshold, x, value);
    }
};

// Replaces values on both sides of a closed band: anything from thresholdLT to thresholdGT, both
// ends included, passes through unchanged.
struct TwoSided {
    template <class V>
    RVX_INLINE V operator()(V x, V thresholdLT, V valueLT, V thresholdGT, V valueGT) const {
        // Both tests look at the original x, so a value put in for a low pixel is not compared
        // again. With thresholdLT 50, valueLT 255, thresholdGT 200 and valueGT 0, a pixel of 10
        // becomes 255; two separate passes, low side first, would turn that 255 into 0. NaN fails
        // both comparisons and becomes valueLT.
        return select(x > thresholdGT, valueGT, select(x >= thresholdLT, x, valueLT));
    }
};

// Validates what the one-sided and two-sided filters have in common. The images come in as `const
// void*`, so the pixel type plays no part in the checks, and the pack takes one, two or four
// constants.
template <class... Constant>
RvxStatus checkArguments(const void* pSrc, int srcStep, const void* pDst, int dstStep, Size size,
                         Constant... constants) {
    // The order of the checks is the order in which errors are reported: a call with both a null
    // image and an empty size gets the status for the null pointer.
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(size));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    // Constants come last, so an empty size or a bad step is reported ahead of a null array of
    // constants.
    return notNull(valuesOf(constants)...);
}

/// The constants are a threshold, or a threshold and a value.
template <RvxCmpOp Side, class Layout, class T, class... Constant>
RvxStatus oneSided(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, Constant... constants) {
    // This has to come before `perChannel`, which is handed the constants only once their pointers
    // have passed the null check. `Op` below spares NaN just for floating-point pixels in a layout
    // of one channel; floats in the other layouts take the overwriting variants of `OneSided`.
    RVX_CHECK(checkArguments(pSrc, srcStep, pDst, dstStep, roiSize, constants...));
    using Op = OneSided<Side, std::is_floating_point_v<T> && Layout::kChannels == 1>;
    // The number of constants picks the overload of `OneSided`: one expands to a call with a
    // threshold, which clamps, and two to a call with a threshold and a value, which replaces.
    mapRows<Layout, kMergeAndStream>(roiSize, Rows{pDst, dstStep}, Op{}, Rows{pSrc, srcStep},
                                     perChannel<Layout>(valuesOf(constants))...);
    return rvxStsNoError;
}

// Passes the same image and step as source and destination. The operation allows this because a
// result depends on no pixel value but the one it overwrites.
template <RvxCmpOp Side, class Layout, class T, class... Constant>
RvxStatus oneSidedInPlace(T* pSrcDst, int srcDstStep, RvxiSize roiSize, Constant... constants) {
    return oneSided<Side, Layout>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, constants...);
}

// Turns the side given at run time into a template argument, so that the comparison is chosen once
// a call and not once a pixel. The side stands ahead of the constants because a parameter pack can
// be deduced only at the end of the list.
template <class Layout, class T, class... Constant>
RvxStatus onSide(RvxCmpOp side, const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize,
                 Constant... constants) {
    // The two supported sides are not checked here, as `oneSided` validates the arguments itself.
    if (side == rvxCmpLess) return oneSided<rvxCmpLess, Layout>(pSrc, srcStep, pDst, dstStep, roiSize, constants...);
    if (side == rvxCmpGreater)
        return oneSided<rvxCmpGreater, Layout>(pSrc, srcStep, pDst, dstStep, roiSize, constants...);
    // True for replacement in layouts of more than one channel. There an unsupported side outranks
    // the argument errors; for clamping, and for replacement in one channel, the argument errors
    // outrank the side.
    constexpr bool kSideComesFirst = sizeof...(Constant) == 2 && Layout::kChannels > 1;
    // With a null source and a comparison that is neither less nor greater, the one-channel
    // replacement therefore returns the null pointer's status, whereas the three-channel one
    // returns rvxStsNotSupported without looking at the pointers.
    if (!kSideComesFirst) RVX_CHECK(checkArguments(pSrc, srcStep, pDst, dstStep, roiSize, constants...));
    return rvxStsNotSupported;
}

// Adapts the exported parameter order, with the comparison last, to `onSide`, which needs its
// constants last.
template <class Layout, class T, class Constant>
RvxStatus clampAt(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, Constant threshold,
                  RvxCmpOp cmpOp) {
    return onSide<Layout>(cmpOp, pSrc, srcStep, pDst, dstStep, roiSize, threshold);
}

template <class Layout, class T, class Constant>
RvxStatus clampAtInPlace(T* pSrcDst, int srcDstStep, RvxiSize roiSize, Constant threshold, RvxCmpOp cmpOp) {
    return onSide<Layout>(cmpOp, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold);
}

// Both constants share one deduced type, and they reach `onSide` as threshold and then value.
// Swapping them would still compile and would change the result.
template <class Layout, class T, class Constant>
RvxStatus replace(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, Constant threshold,
                  Constant value, RvxCmpOp cmpOp) {
    return onSide<Layout>(cmpOp, pSrc, srcStep, pDst, dstStep, roiSize, threshold, value);
}

template <class Layout, class T, class Constant>
RvxStatus replaceInPlace(T* pSrcDst, int srcDstStep, RvxiSize roiSize, Constant threshold, Constant value,
                         RvxCmpOp cmpOp) {
    return onSide<Layout>(cmpOp, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value);
}

// Unlike the one-sided filters, this one also relates its constants to each other, and it does so
// before a pixel is written.
template <class Layout, class T, class Constant>
RvxStatus twoSided(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, Constant thresholdLT,
                   Constant valueLT, Constant thresholdGT, Constant valueGT) {
    // The null check on the four constants must precede the next line, which loads the thresholds.
    RVX_CHECK(checkArguments(pSrc, srcStep, pDst, dstStep, roiSize, thresholdLT, valueLT, thresholdGT, valueGT));
    const auto lower = perChannel<Layout>(valuesOf(thresholdLT)), upper = perChannel<Layout>(valuesOf(thresholdGT));
    // Equal thresholds pass, and then just the pixels of exactly that value are kept. One channel
    // out of order is enough to fail: lower thresholds 10, 20, 30 with upper ones 50, 20, 25 are
    // rejected for the third channel.
    RVX_CHECK(require(!anyAbove(lower, upper), rvxStsThresholdOrder));
    // The constants must follow the parameter order of `TwoSided`: lower threshold, its value,
    // upper threshold, its value. Mixing them up would not be caught by the types.
    mapRows<Layout, kMergeAndStream>(roiSize, Rows{pDst, dstStep}, TwoSided{}, Rows{pSrc, srcStep}, lower,
                                     perChannel<Layout>(valuesOf(valueLT)), upper,
                                     perChannel<Layout>(valuesOf(valueGT)));
    return rvxStsNoError;
}

// The pack has to hold four constants of one type, in the order that `twoSided` takes them; any
// other number does not compile.
template <class Layout, class T, class... Constant>
RvxStatus twoSidedInPlace(T* pSrcDst, int srcDstStep, RvxiSize roiSize, Constant... constants) {
    return twoSided<Layout>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, constants...);
}

}  // namespace

// Just the layout is spelled out here. The pixel and constant types are left to deduction, so the
// entries for 8u, 16u, 16s and 32f name the same template.
RVX_EXPORT(rvxiThreshold_8u_C1R, clampAt<C1>);
RVX_EXPORT(rvxiThreshold_8u_C3R, clampAt<C3>);
RVX_EXPORT(rvxiThreshold_8u_AC4R, clampAt<AC4>);
RVX_EXPORT(rvxiThreshold_16u_C1R, clampAt<C1>);
RVX_EXPORT(rvxiThreshold_16u_C3R, clampAt<C3>);
RVX_EXPORT(rvxiThreshold_16u_AC4R, clampAt<AC4>);
RVX_EXPORT(rvxiThreshold_16s_C1R, clampAt<C1>);
RVX_EXPORT(rvxiThreshold_16s_C3R, clampAt<C3>);
RVX_EXPORT(rvxiThreshold_16s_AC4R, clampAt<AC4>);
RVX_EXPORT(rvxiThreshold_32f_C1R, clampAt<C1>);
RVX_EXPORT(rvxiThreshold_32f_C3R, clampAt<C3>);
RVX_EXPORT(rvxiThreshold_32f_AC4R, clampAt<AC4>);
RVX_EXPORT(rvxiThreshold_8u_C1IR, clampAtInPlace<C1>);
RVX_EXPORT(rvxiThreshold_8u_C3IR, clampAtInPlace<C3>);
RVX_EXPORT(rvxiThreshold_8u_AC4IR, clampAtInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_16u_C1IR, clampAtInPlace<C1>);
RVX_EXPORT(rvxiThreshold_16u_C3IR, clampAtInPlace<C3>);
RVX_EXPORT(rvxiThreshold_16u_AC4IR, clampAtInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_16s_C1IR, clampAtInPlace<C1>);
RVX_EXPORT(rvxiThreshold_16s_C3IR, clampAtInPlace<C3>);
RVX_EXPORT(rvxiThreshold_16s_AC4IR, clampAtInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_32f_C1IR, clampAtInPlace<C1>);
RVX_EXPORT(rvxiThreshold_32f_C3IR, clampAtInPlace<C3>);
RVX_EXPORT(rvxiThreshold_32f_AC4IR, clampAtInPlace<AC4>);

// The side is fixed at compile time here, so these entries bypass `onSide` and cannot return its
// rvxStsNotSupported.
RVX_EXPORT(rvxiThreshold_GT_8u_C1R, oneSided<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GT_8u_C3R, oneSided<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GT_8u_AC4R, oneSided<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GT_16u_C1R, oneSided<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GT_16u_C3R, oneSided<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GT_16u_AC4R, oneSided<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GT_16s_C1R, oneSided<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GT_16s_C3R, oneSided<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GT_16s_AC4R, oneSided<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GT_32f_C1R, oneSided<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GT_32f_C3R, oneSided<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GT_32f_AC4R, oneSided<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GT_8u_C1IR, oneSidedInPlace<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GT_8u_C3IR, oneSidedInPlace<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GT_8u_AC4IR, oneSidedInPlace<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GT_16u_C1IR, oneSidedInPlace<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GT_16u_C3IR, oneSidedInPlace<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GT_16u_AC4IR, oneSidedInPlace<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GT_16s_C1IR, oneSidedInPlace<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GT_16s_C3IR, oneSidedInPlace<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GT_16s_AC4IR, oneSidedInPlace<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GT_32f_C1IR, oneSidedInPlace<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GT_32f_C3IR, oneSidedInPlace<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GT_32f_AC4IR, oneSidedInPlace<rvxCmpGreater, AC4>);

RVX_EXPORT(rvxiThreshold_LT_8u_C1R, oneSided<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LT_8u_C3R, oneSided<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LT_8u_AC4R, oneSided<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LT_16u_C1R, oneSided<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LT_16u_C3R, oneSided<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LT_16u_AC4R, oneSided<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LT_16s_C1R, oneSided<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LT_16s_C3R, oneSided<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LT_16s_AC4R, oneSided<rvxCmpLess, AC4>);
// A NaN pixel stays NaN in this one-channel entry, while the three-channel and AC4 entries below
// turn it into the threshold.
RVX_EXPORT(rvxiThreshold_LT_32f_C1R, oneSided<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LT_32f_C3R, oneSided<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LT_32f_AC4R, oneSided<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LT_8u_C1IR, oneSidedInPlace<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LT_8u_C3IR, oneSidedInPlace<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LT_8u_AC4IR, oneSidedInPlace<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LT_16u_C1IR, oneSidedInPlace<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LT_16u_C3IR, oneSidedInPlace<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LT_16u_AC4IR, oneSidedInPlace<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LT_16s_C1IR, oneSidedInPlace<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LT_16s_C3IR, oneSidedInPlace<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LT_16s_AC4IR, oneSidedInPlace<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LT_32f_C1IR, oneSidedInPlace<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LT_32f_C3IR, oneSidedInPlace<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LT_32f_AC4IR, oneSidedInPlace<rvxCmpLess, AC4>);

// These reach `onSide` with two constants, so the order of its error checks differs between C1 and
// the other layouts.
RVX_EXPORT(rvxiThreshold_Val_8u_C1R, replace<C1>);
RVX_EXPORT(rvxiThreshold_Val_8u_C3R, replace<C3>);
RVX_EXPORT(rvxiThreshold_Val_8u_AC4R, replace<AC4>);
RVX_EXPORT(rvxiThreshold_Val_16u_C1R, replace<C1>);
RVX_EXPORT(rvxiThreshold_Val_16u_C3R, replace<C3>);
RVX_EXPORT(rvxiThreshold_Val_16u_AC4R, replace<AC4>);
RVX_EXPORT(rvxiThreshold_Val_16s_C1R, replace<C1>);
RVX_EXPORT(rvxiThreshold_Val_16s_C3R, replace<C3>);
RVX_EXPORT(rvxiThreshold_Val_16s_AC4R, replace<AC4>);
RVX_EXPORT(rvxiThreshold_Val_32f_C1R, replace<C1>);
RVX_EXPORT(rvxiThreshold_Val_32f_C3R, replace<C3>);
RVX_EXPORT(rvxiThreshold_Val_32f_AC4R, replace<AC4>);
RVX_EXPORT(rvxiThreshold_Val_8u_C1IR, replaceInPlace<C1>);
RVX_EXPORT(rvxiThreshold_Val_8u_C3IR, replaceInPlace<C3>);
RVX_EXPORT(rvxiThreshold_Val_8u_AC4IR, replaceInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_Val_16u_C1IR, replaceInPlace<C1>);
RVX_EXPORT(rvxiThreshold_Val_16u_C3IR, replaceInPlace<C3>);
RVX_EXPORT(rvxiThreshold_Val_16u_AC4IR, replaceInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_Val_16s_C1IR, replaceInPlace<C1>);
RVX_EXPORT(rvxiThreshold_Val_16s_C3IR, replaceInPlace<C3>);
RVX_EXPORT(rvxiThreshold_Val_16s_AC4IR, replaceInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_Val_32f_C1IR, replaceInPlace<C1>);
RVX_EXPORT(rvxiThreshold_Val_32f_C3IR, replaceInPlace<C3>);
RVX_EXPORT(rvxiThreshold_Val_32f_AC4IR, replaceInPlace<AC4>);

// The same templates as for the GT entries; the additional value in the argument list is what
// makes them replace and not clamp.
RVX_EXPORT(rvxiThreshold_GTVal_8u_C1R, oneSided<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GTVal_8u_C3R, oneSided<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GTVal_8u_C4R, oneSided<rvxCmpGreater, C4>);
RVX_EXPORT(rvxiThreshold_GTVal_8u_AC4R, oneSided<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GTVal_16u_C1R, oneSided<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GTVal_16u_C3R, oneSided<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GTVal_16u_C4R, oneSided<rvxCmpGreater, C4>);
RVX_EXPORT(rvxiThreshold_GTVal_16u_AC4R, oneSided<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GTVal_16s_C1R, oneSided<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GTVal_16s_C3R, oneSided<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GTVal_16s_C4R, oneSided<rvxCmpGreater, C4>);
RVX_EXPORT(rvxiThreshold_GTVal_16s_AC4R, oneSided<rvxCmpGreater, AC4>);
// On the greater side NaN is kept in the multi-channel float entries too, since it fails `x >
// threshold`.
RVX_EXPORT(rvxiThreshold_GTVal_32f_C1R, oneSided<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GTVal_32f_C3R, oneSided<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GTVal_32f_C4R, oneSided<rvxCmpGreater, C4>);
RVX_EXPORT(rvxiThreshold_GTVal_32f_AC4R, oneSided<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GTVal_8u_C1IR, oneSidedInPlace<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GTVal_8u_C3IR, oneSidedInPlace<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GTVal_8u_C4IR, oneSidedInPlace<rvxCmpGreater, C4>);
RVX_EXPORT(rvxiThreshold_GTVal_8u_AC4IR, oneSidedInPlace<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GTVal_16u_C1IR, oneSidedInPlace<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GTVal_16u_C3IR, oneSidedInPlace<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GTVal_16u_C4IR, oneSidedInPlace<rvxCmpGreater, C4>);
RVX_EXPORT(rvxiThreshold_GTVal_16u_AC4IR, oneSidedInPlace<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GTVal_16s_C1IR, oneSidedInPlace<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GTVal_16s_C3IR, oneSidedInPlace<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GTVal_16s_C4IR, oneSidedInPlace<rvxCmpGreater, C4>);
RVX_EXPORT(rvxiThreshold_GTVal_16s_AC4IR, oneSidedInPlace<rvxCmpGreater, AC4>);
RVX_EXPORT(rvxiThreshold_GTVal_32f_C1IR, oneSidedInPlace<rvxCmpGreater, C1>);
RVX_EXPORT(rvxiThreshold_GTVal_32f_C3IR, oneSidedInPlace<rvxCmpGreater, C3>);
RVX_EXPORT(rvxiThreshold_GTVal_32f_C4IR, oneSidedInPlace<rvxCmpGreater, C4>);
RVX_EXPORT(rvxiThreshold_GTVal_32f_AC4IR, oneSidedInPlace<rvxCmpGreater, AC4>);

RVX_EXPORT(rvxiThreshold_LTVal_8u_C1R, oneSided<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LTVal_8u_C3R, oneSided<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LTVal_8u_C4R, oneSided<rvxCmpLess, C4>);
RVX_EXPORT(rvxiThreshold_LTVal_8u_AC4R, oneSided<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LTVal_16u_C1R, oneSided<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LTVal_16u_C3R, oneSided<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LTVal_16u_C4R, oneSided<rvxCmpLess, C4>);
RVX_EXPORT(rvxiThreshold_LTVal_16u_AC4R, oneSided<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LTVal_16s_C1R, oneSided<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LTVal_16s_C3R, oneSided<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LTVal_16s_C4R, oneSided<rvxCmpLess, C4>);
RVX_EXPORT(rvxiThreshold_LTVal_16s_AC4R, oneSided<rvxCmpLess, AC4>);
// Here the layouts differ again: NaN stays in one channel, but becomes the value in C3, C4 and
// AC4.
RVX_EXPORT(rvxiThreshold_LTVal_32f_C1R, oneSided<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LTVal_32f_C3R, oneSided<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LTVal_32f_C4R, oneSided<rvxCmpLess, C4>);
RVX_EXPORT(rvxiThreshold_LTVal_32f_AC4R, oneSided<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LTVal_8u_C1IR, oneSidedInPlace<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LTVal_8u_C3IR, oneSidedInPlace<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LTVal_8u_C4IR, oneSidedInPlace<rvxCmpLess, C4>);
RVX_EXPORT(rvxiThreshold_LTVal_8u_AC4IR, oneSidedInPlace<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LTVal_16u_C1IR, oneSidedInPlace<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LTVal_16u_C3IR, oneSidedInPlace<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LTVal_16u_C4IR, oneSidedInPlace<rvxCmpLess, C4>);
RVX_EXPORT(rvxiThreshold_LTVal_16u_AC4IR, oneSidedInPlace<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LTVal_16s_C1IR, oneSidedInPlace<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LTVal_16s_C3IR, oneSidedInPlace<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LTVal_16s_C4IR, oneSidedInPlace<rvxCmpLess, C4>);
RVX_EXPORT(rvxiThreshold_LTVal_16s_AC4IR, oneSidedInPlace<rvxCmpLess, AC4>);
RVX_EXPORT(rvxiThreshold_LTVal_32f_C1IR, oneSidedInPlace<rvxCmpLess, C1>);
RVX_EXPORT(rvxiThreshold_LTVal_32f_C3IR, oneSidedInPlace<rvxCmpLess, C3>);
RVX_EXPORT(rvxiThreshold_LTVal_32f_C4IR, oneSidedInPlace<rvxCmpLess, C4>);
RVX_EXPORT(rvxiThreshold_LTVal_32f_AC4IR, oneSidedInPlace<rvxCmpLess, AC4>);

RVX_EXPORT(rvxiThreshold_LTValGTVal_8u_C1R, twoSided<C1>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_8u_C3R, twoSided<C3>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_8u_AC4R, twoSided<AC4>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16u_C1R, twoSided<C1>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16u_C3R, twoSided<C3>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16u_AC4R, twoSided<AC4>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16s_C1R, twoSided<C1>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16s_C3R, twoSided<C3>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16s_AC4R, twoSided<AC4>);
// NaN becomes valueLT in the float entries of every layout here, C1 included, because `TwoSided`
// has no variant that spares it.
RVX_EXPORT(rvxiThreshold_LTValGTVal_32f_C1R, twoSided<C1>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_32f_C3R, twoSided<C3>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_32f_AC4R, twoSided<AC4>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_8u_C1IR, twoSidedInPlace<C1>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_8u_C3IR, twoSidedInPlace<C3>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_8u_AC4IR, twoSidedInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16u_C1IR, twoSidedInPlace<C1>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16u_C3IR, twoSidedInPlace<C3>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16u_AC4IR, twoSidedInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16s_C1IR, twoSidedInPlace<C1>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16s_C3IR, twoSidedInPlace<C3>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_16s_AC4IR, twoSidedInPlace<AC4>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_32f_C1IR, twoSidedInPlace<C1>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_32f_C3IR, twoSidedInPlace<C3>);
RVX_EXPORT(rvxiThreshold_LTValGTVal_32f_AC4IR, twoSidedInPlace<AC4>);

}  // namespace rvx::threshold
