// Composition of AC4 pixels, which carry their opacity.
#include <rvxip/alpha.h>

#include "arith/alpha/arguments.h"
#include "arith/alpha/compose_rows.h"
#include "frame/export.h"

namespace rvx::alpha {
namespace {

template <class T>
RvxStatus composePixelsInPlace(const T* pSrc, int srcStep, T* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               RvxAlphaType alphaType) {
    // The destination doubles as the second source. Unlike separate planes, the channels need no
    // order among themselves: one call of compose yields a pixel's colours and its opacity from
    // the same operands.
    return composePixels<Form::pixel>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}

}  // namespace

// The 8u and 16u types get the alpha channel from the colour formula itself; the wider types and
// 16s compute it with an opacity formula and merge it in by lane.
RVX_EXPORT(rvxiAlphaComp_8u_AC4R, composePixels<Form::pixel>);
RVX_EXPORT(rvxiAlphaComp_16u_AC4R, composePixels<Form::pixel>);
RVX_EXPORT(rvxiAlphaComp_16s_AC4R, composePixels<Form::pixel>);
RVX_EXPORT(rvxiAlphaComp_32s_AC4R, composePixels<Form::pixel>);
RVX_EXPORT(rvxiAlphaComp_32u_AC4R, composePixels<Form::pixel>);
RVX_EXPORT(rvxiAlphaComp_32f_AC4R, composePixels<Form::pixel>);
RVX_EXPORT(rvxiAlphaComp_8u_AC4IR, composePixelsInPlace);
RVX_EXPORT(rvxiAlphaComp_16u_AC4IR, composePixelsInPlace);
RVX_EXPORT(rvxiAlphaComp_16s_AC4IR, composePixelsInPlace);
RVX_EXPORT(rvxiAlphaComp_32s_AC4IR, composePixelsInPlace);
RVX_EXPORT(rvxiAlphaComp_32u_AC4IR, composePixelsInPlace);
RVX_EXPORT(rvxiAlphaComp_32f_AC4IR, composePixelsInPlace);

}  // namespace rvx::alpha
