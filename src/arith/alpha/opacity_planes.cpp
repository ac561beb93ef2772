// Composition of images of opacities, alone or beside three colour planes.
#include <rvxip/alpha.h>

#include "arith/alpha/arguments.h"
#include "arith/alpha/compose_rows.h"
#include "frame/export.h"

namespace rvx::alpha {
namespace {

template <class T>
RvxStatus composePlanes(const T* const* pSrc1, int src1Step, const T* const* pSrc2, int src2Step, T* const* pDst,
                        int dstStep, RvxiSize roiSize, RvxAlphaType alphaType) {
    RVX_CHECK(planesNotNull(pSrc1, pSrc2, pDst));
    RVX_CHECK(checkSizeAndType(roiSize, alphaType));
    // The opacities come last, because the colours need the old ones.
    const bool directed = roundsAway<T>();
    for (int plane = 0; plane < 4; ++plane) {
        // Planes 0 to 2 hold colours and plane 3 the opacities, so only the last pass uses the
        // plan for opacities alone.
        const Plan<T>& plan = plane < 3 ? plansFor<Form::planar, T>(alphaType, directed)
                                        : plansFor<Form::opacity, T>(alphaType, directed);
        // The operands go in as A, a, B and b. In the last pass A is a and B is b, which the
        // opacity formulas rely on.
        composeRows<T>(plan, roiSize.width, roiSize.height,
                       {planeOf(pSrc1, plane, src1Step), planeOf(pSrc1, 3, src1Step), planeOf(pSrc2, plane, src2Step),
                        planeOf(pSrc2, 3, src2Step)},
                       planeOf(pDst, plane, dstStep));
    }
    return rvxStsNoError;
}

template <class T>
RvxStatus composePlanesInPlace(const T* const* pSrc, int srcStep, T* const* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               RvxAlphaType alphaType) {
    // The destination is also the second source, so its plane 3 must keep the old b until the
    // three colour planes are done. For Over in 8u with a = 100 and b = 200 it then becomes 222,
    // which would give B a wrong weight if it were written first.
    return composePlanes<T>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}

}  // namespace

RVX_EXPORT(rvxiAlphaComp_8u_AC1R, composePixels<Form::opacity>);
RVX_EXPORT(rvxiAlphaComp_16u_AC1R, composePixels<Form::opacity>);
RVX_EXPORT(rvxiAlphaComp_16s_AC1R, composePixels<Form::opacity>);
RVX_EXPORT(rvxiAlphaComp_32s_AC1R, composePixels<Form::opacity>);
RVX_EXPORT(rvxiAlphaComp_32u_AC1R, composePixels<Form::opacity>);
RVX_EXPORT(rvxiAlphaComp_32f_AC1R, composePixels<Form::opacity>);

RVX_EXPORT(rvxiAlphaComp_8u_AP4R, composePlanes);
RVX_EXPORT(rvxiAlphaComp_16u_AP4R, composePlanes);
RVX_EXPORT(rvxiAlphaComp_8u_AP4IR, composePlanesInPlace);
RVX_EXPORT(rvxiAlphaComp_16u_AP4IR, composePlanesInPlace);

}  // namespace rvx::alpha
