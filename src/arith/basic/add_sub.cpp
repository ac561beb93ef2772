#include <rvxip/add_sub.h>

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/map_rows.h"
#include "frame/export.h"

namespace rvx {
namespace {

struct Add {
    template <class T>
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> a, simd::Vec<T> b) const {
        return a + b;
    }
};

/// Whether an _L call is beyond the reach of its 32-bit twin.
template <class... Steps>
bool isLarge(Size size, int pixelBytes, Steps... steps) {
    constexpr int64_t kLimit = INT32_MAX;
    return ((steps <= -kLimit || steps >= kLimit) || ...) ||
           !(ByteCount(size.width) * size.height * pixelBytes + 1).fits<int32_t>();
}

template <class Op, class Layout, class T, class Step, class RoiSize>
RvxStatus combine(const T* pSrc1, Step src1Step, const T* pSrc2, Step src2Step, T* pDst, Step dstStep,
                  RoiSize roiSize) {
    if (sizeof(Step) == 8 && isLarge(roiSize, kPixelBytes<T, Layout>, src1Step, src2Step, dstStep)) {
        RVX_CHECK(require(roiSize.width >= 0 && roiSize.height >= 0, rvxStsBadSize));
        if (isEmpty(roiSize)) return rvxStsNoError;
    }
    if (Layout::kChannels > 1 && !Layout::kKeepsAlpha) RVX_CHECK(require(roiSize.width >= 1, rvxStsBadSize));
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst));
    RVX_CHECK(notEmpty(roiSize));
    mapRows<Layout>(roiSize, Rows{pDst, dstStep}, Op{}, Rows{pSrc1, src1Step}, Rows{pSrc2, src2Step});
    return rvxStsNoError;
}

template <class Op, class Layout, class T, class Step, class RoiSize>
RvxStatus combineInPlace(const T* pSrc, Step srcStep, T* pSrcDst, Step srcDstStep, RoiSize roiSize) {
    return combine<Op, Layout>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}

}  // namespace

RVX_EXPORT(rvxiAdd_32f_C1R, combine<Add, C1>);
RVX_EXPORT(rvxiAdd_32f_C1IR, combineInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_32f_C3R, combine<Add, C3>);
RVX_EXPORT(rvxiAdd_32f_C3IR, combineInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_32f_C4R, combine<Add, C4>);
RVX_EXPORT(rvxiAdd_32f_C4IR, combineInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_32f_AC4R, combine<Add, AC4>);
RVX_EXPORT(rvxiAdd_32f_AC4IR, combineInPlace<Add, AC4>);
RVX_EXPORT(rvxiAdd_32f_C1R_L, combine<Add, C1>);
RVX_EXPORT(rvxiAdd_32f_C1IR_L, combineInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_32f_C3R_L, combine<Add, C3>);
RVX_EXPORT(rvxiAdd_32f_C3IR_L, combineInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_32f_C4R_L, combine<Add, C4>);
RVX_EXPORT(rvxiAdd_32f_C4IR_L, combineInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_32f_AC4R_L, combine<Add, AC4>);
RVX_EXPORT(rvxiAdd_32f_AC4IR_L, combineInPlace<Add, AC4>);

}  // namespace rvx
