// Composition with two constant opacities.
#include <rvxip/alpha.h>

#include "arith/alpha/arguments.h"
#include "arith/alpha/compose_rows.h"
#include "frame/export.h"

namespace rvx::alpha {
namespace {

template <class Layout, class T>
RvxStatus composeColors(const T* pSrc1, int src1Step, T alpha1, const T* pSrc2, int src2Step, T alpha2, T* pDst,
                        int dstStep, RvxiSize roiSize, RvxAlphaType alphaType) {
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst));
    // Must precede plansFor, which uses alphaType as an array index.
    RVX_CHECK(checkSizeAndType(roiSize, alphaType));
    // AC4 needs a form of its own because its kernel stores only the colour lanes and leaves the
    // destination's fourth channel; C4 composes that channel like the others.
    constexpr Form kForm = Layout::kKeepsAlpha ? Form::constantAC4 : Form::constant;
    // Each opacity poses as a row of step 0, so every y yields the address of the same by-value
    // parameter, valid until composeRows returns. The length counts elements: ten C3 pixels make
    // 30, of which a plan with groups of 4 gives 28 to the body and 2 to the end kernel.
    composeRows<T>(plansFor<kForm, T>(alphaType, roundsAway<T>()), Size(roiSize).width * Layout::kChannels,
                   roiSize.height, {{pSrc1, src1Step}, {&alpha1, 0}, {pSrc2, src2Step}, {&alpha2, 0}}, {pDst, dstStep});
    return rvxStsNoError;
}

// The destination doubles as the second source, so alpha2 weighs its old contents. As both start
// at the same address, this pair does not make composeRows fall back to strides of one element.
template <class Layout, class T>
RvxStatus composeColorsInPlace(const T* pSrc, int srcStep, T alpha1, T* pSrcDst, int srcDstStep, T alpha2,
                               RvxiSize roiSize, RvxAlphaType alphaType) {
    return composeColors<Layout>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize,
                                 alphaType);
}

template <class T>
RvxStatus composeColorPlanes(const T* const* pSrc1, int src1Step, T alpha1, const T* const* pSrc2, int src2Step,
                             T alpha2, T* const* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType) {
    // Requires all four planes of each image, although the loop composes three; the pixels of the
    // fourth are neither read nor written.
    RVX_CHECK(planesNotNull(pSrc1, pSrc2, pDst));
    // Size and type are the same for each plane, so an error in them returns at plane 0, before
    // anything is written.
    for (int plane = 0; plane < 3; ++plane)
        RVX_CHECK(composeColors<C1>(loadValue(pSrc1 + plane), src1Step, alpha1, loadValue(pSrc2 + plane), src2Step,
                                    alpha2, loadValue(pDst + plane), dstStep, roiSize, alphaType));
    return rvxStsNoError;
}

template <class T>
RvxStatus composeColorPlanesInPlace(const T* const* pSrc, int srcStep, T alpha1, T* const* pSrcDst, int srcDstStep,
                                    T alpha2, RvxiSize roiSize, RvxAlphaType alphaType) {
    return composeColorPlanes<T>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize,
                                 alphaType);
}

}  // namespace

RVX_EXPORT(rvxiAlphaCompC_8u_C1R, composeColors<C1>);
RVX_EXPORT(rvxiAlphaCompC_8u_C3R, composeColors<C3>);
RVX_EXPORT(rvxiAlphaCompC_8u_C4R, composeColors<C4>);
RVX_EXPORT(rvxiAlphaCompC_8u_AC4R, composeColors<AC4>);
RVX_EXPORT(rvxiAlphaCompC_8u_AP4R, composeColorPlanes);
RVX_EXPORT(rvxiAlphaCompC_16u_C1R, composeColors<C1>);
RVX_EXPORT(rvxiAlphaCompC_16u_C3R, composeColors<C3>);
RVX_EXPORT(rvxiAlphaCompC_16u_C4R, composeColors<C4>);
RVX_EXPORT(rvxiAlphaCompC_16u_AC4R, composeColors<AC4>);
RVX_EXPORT(rvxiAlphaCompC_16u_AP4R, composeColorPlanes);
// For 16s, 32s and 32u the plan also depends on the caller's rounding mode; the other types use
// one set of plans for all modes.
RVX_EXPORT(rvxiAlphaCompC_16s_C1R, composeColors<C1>);
RVX_EXPORT(rvxiAlphaCompC_32s_C1R, composeColors<C1>);
RVX_EXPORT(rvxiAlphaCompC_32u_C1R, composeColors<C1>);
RVX_EXPORT(rvxiAlphaCompC_32f_C1R, composeColors<C1>);
RVX_EXPORT(rvxiAlphaCompC_8u_C1IR, composeColorsInPlace<C1>);
RVX_EXPORT(rvxiAlphaCompC_8u_C3IR, composeColorsInPlace<C3>);
RVX_EXPORT(rvxiAlphaCompC_8u_C4IR, composeColorsInPlace<C4>);
RVX_EXPORT(rvxiAlphaCompC_8u_AC4IR, composeColorsInPlace<AC4>);
RVX_EXPORT(rvxiAlphaCompC_8u_AP4IR, composeColorPlanesInPlace);
RVX_EXPORT(rvxiAlphaCompC_16u_C1IR, composeColorsInPlace<C1>);
RVX_EXPORT(rvxiAlphaCompC_16u_C3IR, composeColorsInPlace<C3>);
RVX_EXPORT(rvxiAlphaCompC_16u_C4IR, composeColorsInPlace<C4>);
RVX_EXPORT(rvxiAlphaCompC_16u_AC4IR, composeColorsInPlace<AC4>);
RVX_EXPORT(rvxiAlphaCompC_16u_AP4IR, composeColorPlanesInPlace);
RVX_EXPORT(rvxiAlphaCompC_16s_C1IR, composeColorsInPlace<C1>);
RVX_EXPORT(rvxiAlphaCompC_32s_C1IR, composeColorsInPlace<C1>);
RVX_EXPORT(rvxiAlphaCompC_32u_C1IR, composeColorsInPlace<C1>);
RVX_EXPORT(rvxiAlphaCompC_32f_C1IR, composeColorsInPlace<C1>);

}  // namespace rvx::alpha
