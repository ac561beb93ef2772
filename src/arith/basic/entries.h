// The argument lists and checks of the arithmetic functions.
//
// An operation is a type with a table row `kChecks<T, Layout>`, unless it takes one image alone, and a function
//     run<Layout>(size, dst, left [, right], parameters...)
// that checks no image and that other families may call. `left` is an image: the second source, where there are two.
// `right` is the first source or a constant for each channel. The destination may be either of them.
#pragma once

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/map_rows.h"

namespace rvx::arith {

/// Every function tests its pointers and then its size. This says what else it tests, and when.
struct Checks {
    enum { nothing, width, size } beforePointers = nothing;  ///< Only in the two-image forms.
    enum { unchecked, beforeSize, afterSize } steps = unchecked;
};

/// Some two-image functions take C3 and C4 as wider C1 images, and look at the size as they do so.
template <class Layout>
constexpr auto whenWidened(decltype(Checks::beforePointers) test) {
    return Layout::kChannels > 1 && !Layout::kKeepsAlpha ? test : Checks::nothing;
}

/// Whether an _L call is beyond the reach of its 32-bit twin.
template <class... Steps>
bool isLarge(Size size, int pixelBytes, Steps... steps) {
    constexpr int64_t kLimit = INT32_MAX;
    // A negative size is the 32-bit twin's to refuse, as long as its magnitude is within its reach.
    const auto magnitude = [](int64_t n) { return n < 0 ? ByteCount(-(n + 1)) + 1 : ByteCount(n); };
    const ByteCount bytes = magnitude(size.width) * magnitude(size.height) * pixelBytes;
    return ((steps <= -kLimit || steps >= kLimit) || ...) || !bytes.fits<int32_t>() || bytes.as() == kLimit;
}

/// Checks a call and then does `work`, if there is any.
template <Checks Order, int PixelBytes, class RoiSize, class Work, class... Steps>
RVX_INLINE RvxStatus checked(RvxStatus pointers, RoiSize roiSize, Work work, Steps... steps) {
    if (std::is_same_v<RoiSize, RvxiSizeL> && isLarge(roiSize, PixelBytes, steps...)) {
        RVX_CHECK(require(roiSize.width >= 0 && roiSize.height >= 0, rvxStsBadSize));
        if (isEmpty(roiSize)) return rvxStsNoError;
        RVX_CHECK(pointers);
    } else {
        if (Order.beforePointers == Checks::width) RVX_CHECK(notEmpty({roiSize.width, 1}));
        if (Order.beforePointers == Checks::size) RVX_CHECK(notEmpty(roiSize));
        RVX_CHECK(pointers);
        if (Order.steps == Checks::beforeSize) RVX_CHECK(positiveSteps(steps...));
        RVX_CHECK(notEmpty(roiSize));
        if (Order.steps == Checks::afterSize) RVX_CHECK(positiveSteps(steps...));
    }
    return work();
}

template <class Op, class Layout, class T, class Step, class RoiSize, class... Parameters>
RvxStatus twoImages(const T* pSrc1, Step src1Step, const T* pSrc2, Step src2Step, T* pDst, Step dstStep,
                    RoiSize roiSize, Parameters... parameters) {
    const auto work = [&] {
        return Op::template run<Layout>(roiSize, Rows{pDst, dstStep}, Rows{pSrc2, src2Step}, Rows{pSrc1, src1Step},
                                        parameters...);
    };
    return checked<Op::template kChecks<T, Layout>, kPixelBytes<T, Layout>>(notNull(pSrc1, pSrc2, pDst), roiSize, work,
                                                                            src1Step, src2Step, dstStep);
}

template <class Op, class Layout, class T, class Step, class RoiSize, class... Parameters>
RvxStatus twoImagesInPlace(const T* pSrc, Step srcStep, T* pSrcDst, Step srcDstStep, RoiSize roiSize,
                           Parameters... parameters) {
    return twoImages<Op, Layout>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, parameters...);
}

/// `value` is the constant itself, or points to one for each colour channel.
template <class Op, class Layout, class T, class Value, class Step, class RoiSize, class... Parameters>
RvxStatus withConstant(const T* pSrc, Step srcStep, Value value, T* pDst, Step dstStep, RoiSize roiSize,
                       Parameters... parameters) {
    const std::remove_pointer_t<Value>* pValues;
    if constexpr (std::is_pointer_v<Value>) pValues = value;
    else pValues = &value;

    constexpr Checks kOrder = {.steps = Op::template kChecks<T, Layout>.steps};
    const auto work = [&] {
        return Op::template run<Layout>(roiSize, Rows{pDst, dstStep}, Rows{pSrc, srcStep}, perChannel<Layout>(pValues),
                                        parameters...);
    };
    return checked<kOrder, kPixelBytes<T, Layout>>(notNull(pSrc, pValues, pDst), roiSize, work, srcStep, dstStep);
}

template <class Op, class Layout, class T, class Value, class Step, class RoiSize, class... Parameters>
RvxStatus withConstantInPlace(Value value, T* pSrcDst, Step srcDstStep, RoiSize roiSize, Parameters... parameters) {
    return withConstant<Op, Layout>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize, parameters...);
}

template <class Op, class Layout, class T, class... Parameters>
RvxStatus oneImage(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, Parameters... parameters) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    return Op::template run<Layout>(roiSize, Rows{pDst, dstStep}, Rows{pSrc, srcStep}, parameters...);
}

template <class Op, class Layout, class T, class... Parameters>
RvxStatus oneImageInPlace(T* pSrcDst, int srcDstStep, RvxiSize roiSize, Parameters... parameters) {
    return oneImage<Op, Layout>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, parameters...);
}

}  // namespace rvx::arith
