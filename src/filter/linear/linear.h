// What the general linear filter offers other families: the bodies of its exports. For 8u sums under an integer kernel
// without a specification, see division.h.
#pragma once

#include <rvxip/filter.h>

#include "filter/linear/sums.h"  // the chains of fused terms, for convolutions
#include "simd/simd.h"

namespace rvx::filter {

RvxStatus getSize(RvxiSize kernelSize, RvxiSize dstRoiSize, RvxDataType dataType, RvxDataType kernelType,
                  int numChannels, int* pSpecSize, int* pBufferSize);

RvxStatus initWithFloats(const Rvx32f* pKernel, RvxiSize kernelSize, RvxDataType dataType, int numChannels,
                         RvxRoundMode roundMode, RvxiFilterBorderSpec* pSpec);

/// For C1 images of 32f.
template <class Layout, class T>
RvxStatus filterWithBorder(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize,
                           RvxiBorderType borderType, const T* borderValue, const RvxiFilterBorderSpec* pSpec,
                           Rvx8u* pBuffer);
/// The same for C1 images of 16s and 32f, with integer results of single-precision sums rounded in `rounding` where
/// the caller's control would round them: for a caller that rounds its own steps to nearest.
template <class Layout, class T>
RvxStatus filterRounded(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize,
                        RvxiBorderType borderType, const T* borderValue, const RvxiFilterBorderSpec* pSpec,
                        Rvx8u* pBuffer, simd::Rounding rounding);

}  // namespace rvx::filter
