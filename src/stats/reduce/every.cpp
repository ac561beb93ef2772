// The element-wise extrema of two images.
#include <rvxip/statistics.h>

#include "base/checks.h"
#include "base/map_rows.h"
#include "frame/export.h"

namespace rvx::stats {
namespace {

// Picks the lower element in each lane, so 7 and 12 give 7. The operands keep the order of the
// sources. `Extreme::pick` uses the order of the arguments to min and max to settle NaNs and equal
// zeros, so exchanging them here is not a neutral change for 32f.
struct Smaller {
    template <class T>
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> a, simd::Vec<T> b) const {
        return min(a, b);
    }
};

// The counterpart for the higher element, with the same operand order: 7 and 12 give 12.
struct Larger {
    template <class T>
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> a, simd::Vec<T> b) const {
        return max(a, b);
    }
};

// Checks everything before any row is touched, then lets mapRows apply the operation to both
// sources row by row. The layout goes along as a template argument, so the operation itself knows
// nothing of channels or alpha.
template <class Op, class Layout, class T>
RvxStatus every(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst));
    RVX_CHECK(notEmpty(roiSize));
    // All three steps have to pass this check, the destination's included.
    RVX_CHECK(positiveSteps(src1Step, src2Step, dstStep));
    mapRows<Layout, kMergeRows>(roiSize, Rows{pDst, dstStep}, Op{}, Rows{pSrc1, src1Step}, Rows{pSrc2, src2Step});
    return rvxStsNoError;
}

// The second source is also the destination, so each result replaces the element it was computed
// from. The separate source stays the first operand. All checks happen in `every`, which gets
// pSrcDst and its step twice.
template <class Op, class Layout, class T>
RvxStatus everyInPlace(const T* pSrc, int srcStep, T* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    return every<Op, Layout>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}

}  // namespace

// Each line names the operation and the layout only. The element type is left to deduction, so one
// template serves 8u, 16u, 16s and 32f.
RVX_EXPORT(rvxiMinEvery_8u_C1R, every<Smaller, C1>);
RVX_EXPORT(rvxiMinEvery_16u_C1R, every<Smaller, C1>);
RVX_EXPORT(rvxiMinEvery_32f_C1R, every<Smaller, C1>);
RVX_EXPORT(rvxiMinEvery_8u_C1IR, everyInPlace<Smaller, C1>);
RVX_EXPORT(rvxiMinEvery_8u_C3IR, everyInPlace<Smaller, C3>);
RVX_EXPORT(rvxiMinEvery_8u_C4IR, everyInPlace<Smaller, C4>);
RVX_EXPORT(rvxiMinEvery_8u_AC4IR, everyInPlace<Smaller, AC4>);
RVX_EXPORT(rvxiMinEvery_16u_C1IR, everyInPlace<Smaller, C1>);
RVX_EXPORT(rvxiMinEvery_16u_C3IR, everyInPlace<Smaller, C3>);
RVX_EXPORT(rvxiMinEvery_16u_C4IR, everyInPlace<Smaller, C4>);
RVX_EXPORT(rvxiMinEvery_16u_AC4IR, everyInPlace<Smaller, AC4>);
RVX_EXPORT(rvxiMinEvery_16s_C1IR, everyInPlace<Smaller, C1>);
RVX_EXPORT(rvxiMinEvery_16s_C3IR, everyInPlace<Smaller, C3>);
RVX_EXPORT(rvxiMinEvery_16s_C4IR, everyInPlace<Smaller, C4>);
RVX_EXPORT(rvxiMinEvery_16s_AC4IR, everyInPlace<Smaller, AC4>);
RVX_EXPORT(rvxiMinEvery_32f_C1IR, everyInPlace<Smaller, C1>);
RVX_EXPORT(rvxiMinEvery_32f_C3IR, everyInPlace<Smaller, C3>);
RVX_EXPORT(rvxiMinEvery_32f_C4IR, everyInPlace<Smaller, C4>);
RVX_EXPORT(rvxiMinEvery_32f_AC4IR, everyInPlace<Smaller, AC4>);

// These mirror the minimum exports above and differ only in the operation.
RVX_EXPORT(rvxiMaxEvery_8u_C1R, every<Larger, C1>);
RVX_EXPORT(rvxiMaxEvery_16u_C1R, every<Larger, C1>);
RVX_EXPORT(rvxiMaxEvery_32f_C1R, every<Larger, C1>);
RVX_EXPORT(rvxiMaxEvery_8u_C1IR, everyInPlace<Larger, C1>);
RVX_EXPORT(rvxiMaxEvery_8u_C3IR, everyInPlace<Larger, C3>);
RVX_EXPORT(rvxiMaxEvery_8u_C4IR, everyInPlace<Larger, C4>);
RVX_EXPORT(rvxiMaxEvery_8u_AC4IR, everyInPlace<Larger, AC4>);
RVX_EXPORT(rvxiMaxEvery_16u_C1IR, everyInPlace<Larger, C1>);
RVX_EXPORT(rvxiMaxEvery_16u_C3IR, everyInPlace<Larger, C3>);
RVX_EXPORT(rvxiMaxEvery_16u_C4IR, everyInPlace<Larger, C4>);
RVX_EXPORT(rvxiMaxEvery_16u_AC4IR, everyInPlace<Larger, AC4>);
RVX_EXPORT(rvxiMaxEvery_16s_C1IR, everyInPlace<Larger, C1>);
RVX_EXPORT(rvxiMaxEvery_16s_C3IR, everyInPlace<Larger, C3>);
RVX_EXPORT(rvxiMaxEvery_16s_C4IR, everyInPlace<Larger, C4>);
RVX_EXPORT(rvxiMaxEvery_16s_AC4IR, everyInPlace<Larger, AC4>);
RVX_EXPORT(rvxiMaxEvery_32f_C1IR, everyInPlace<Larger, C1>);
RVX_EXPORT(rvxiMaxEvery_32f_C3IR, everyInPlace<Larger, C3>);
RVX_EXPORT(rvxiMaxEvery_32f_C4IR, everyInPlace<Larger, C4>);
RVX_EXPORT(rvxiMaxEvery_32f_AC4IR, everyInPlace<Larger, AC4>);

}  // namespace rvx::stats
