// The entries that bitwise logic and shifts by a constant share.
#pragma once

#include "base/checks.h"
#include "base/map_rows.h"

namespace rvx::logic {

/// An Op says in `apply<Layout>` what it makes of the constant's values.
template <class Op, class Layout, class T, class Constant>
RvxStatus withConstant(const T* pSrc, int srcStep, Constant value, T* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(notNull(pSrc, valuesOf(value), pDst));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(notEmpty(roiSize));
    Op::template apply<Layout>(roiSize, Rows{pDst, dstStep}, Rows{pSrc, srcStep}, valuesOf(value));
    return rvxStsNoError;
}

template <class Op, class Layout, class T, class Constant>
RvxStatus withConstantInPlace(Constant value, T* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    return withConstant<Op, Layout>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}

}  // namespace rvx::logic
