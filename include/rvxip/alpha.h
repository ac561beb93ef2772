/** @file
 * Alpha composition, premultiplication and colour keys.
 *
 * With colours A and B and their opacities a and b as fractions of the type's maximum (of 1 for 32f):
 *
 * | operation | colour                    | colour from premultiplied sources | opacity               |
 * |-----------|---------------------------|-----------------------------------|-----------------------|
 * | Over      | A a + B b (1 - a)         | A + B (1 - a)                     | a + b (1 - a)         |
 * | In        | A a b                     | A b                               | a b                   |
 * | Out       | A a (1 - b)               | A (1 - b)                         | a (1 - b)             |
 * | ATop      | A a b + B b (1 - a)       | A b + B (1 - a)                   | b                     |
 * | Xor       | A a (1 - b) + B b (1 - a) | A (1 - b) + B (1 - a)             | a (1 - b) + b (1 - a) |
 * | Plus      | A a + B b                 | A + B                             | a + b                 |
 *
 * The resulting colour is always premultiplied. Integer results are rounded, and sums that can exceed the type
 * saturate; 32f is never clamped. Opacities are used as they are: a negative one can make an integer result wrap. Where
 * a formula is evaluated in floating point it follows the caller's rounding mode, but a result that rounds to nearest
 * within the type's range stays within it, so that an opaque maximum does not wrap.
 *
 * A result can differ by one unit between layouts, and between the last few elements of a row and the rest.
 *
 * An AP4 image is four planes with one step, the last of them the alpha; all four pointers must be set, used or not.
 * Except in rvxiCompColorKey, steps may be zero or negative.
 */
#ifndef RVXIP_ALPHA_H
#define RVXIP_ALPHA_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Composition with the opacity of each pixel
 * AC4 and AP4 forms write the resulting opacity as the destination's alpha. An AC1 image holds opacities only, so the
 * premultiplied operations give the same as the others. In place, `pSrcDst` is the second source.
 *
 * AC1 rows of 16s, 32s, 32u and 32f may overlap: the result is that of working from left to right.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize; rvxStsBadAlphaType.
 * @{ */
RvxStatus rvxiAlphaComp_8u_AC1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_8u_AC4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_8u_AP4R(const Rvx8u* const pSrc1[4], int src1Step, const Rvx8u* const pSrc2[4], int src2Step,
                                Rvx8u* const pDst[4], int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_16u_AC1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_16u_AC4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_16u_AP4R(const Rvx16u* const pSrc1[4], int src1Step, const Rvx16u* const pSrc2[4], int src2Step,
                                 Rvx16u* const pDst[4], int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_16s_AC1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_16s_AC4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32s_AC1R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32s_AC4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32u_AC1R(const Rvx32u* pSrc1, int src1Step, const Rvx32u* pSrc2, int src2Step, Rvx32u* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32u_AC4R(const Rvx32u* pSrc1, int src1Step, const Rvx32u* pSrc2, int src2Step, Rvx32u* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32f_AC1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                                 int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_8u_AC4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                 RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_8u_AP4IR(const Rvx8u* const pSrc[4], int srcStep, Rvx8u* const pSrcDst[4], int srcDstStep,
                                 RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_16u_AC4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                  RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_16u_AP4IR(const Rvx16u* const pSrc[4], int srcStep, Rvx16u* const pSrcDst[4], int srcDstStep,
                                  RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_16s_AC4IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                  RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32s_AC4IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                  RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32u_AC4IR(const Rvx32u* pSrc, int srcStep, Rvx32u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                  RvxAlphaType alphaType);
RvxStatus rvxiAlphaComp_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                  RvxAlphaType alphaType);
/** @} */

/** @name Composition with constant opacities
 * `alpha1` and `alpha2` are the opacities of the two sources. C4 forms compose all four channels; AC4 and AP4 forms
 * keep the destination's alpha. In and Out never read the second source. In place, `pSrcDst` is the second source.
 *
 * Rows of 16s, 32s, 32u and 32f may overlap: the result is that of working from left to right.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize; rvxStsBadAlphaType.
 * @{ */
RvxStatus rvxiAlphaCompC_8u_C1R(const Rvx8u* pSrc1, int src1Step, Rvx8u alpha1, const Rvx8u* pSrc2, int src2Step,
                                Rvx8u alpha2, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_C3R(const Rvx8u* pSrc1, int src1Step, Rvx8u alpha1, const Rvx8u* pSrc2, int src2Step,
                                Rvx8u alpha2, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_C4R(const Rvx8u* pSrc1, int src1Step, Rvx8u alpha1, const Rvx8u* pSrc2, int src2Step,
                                Rvx8u alpha2, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_AC4R(const Rvx8u* pSrc1, int src1Step, Rvx8u alpha1, const Rvx8u* pSrc2, int src2Step,
                                 Rvx8u alpha2, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_AP4R(const Rvx8u* const pSrc1[4], int src1Step, Rvx8u alpha1, const Rvx8u* const pSrc2[4],
                                 int src2Step, Rvx8u alpha2, Rvx8u* const pDst[4], int dstStep, RvxiSize roiSize,
                                 RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_C1R(const Rvx16u* pSrc1, int src1Step, Rvx16u alpha1, const Rvx16u* pSrc2, int src2Step,
                                 Rvx16u alpha2, Rvx16u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_C3R(const Rvx16u* pSrc1, int src1Step, Rvx16u alpha1, const Rvx16u* pSrc2, int src2Step,
                                 Rvx16u alpha2, Rvx16u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_C4R(const Rvx16u* pSrc1, int src1Step, Rvx16u alpha1, const Rvx16u* pSrc2, int src2Step,
                                 Rvx16u alpha2, Rvx16u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_AC4R(const Rvx16u* pSrc1, int src1Step, Rvx16u alpha1, const Rvx16u* pSrc2, int src2Step,
                                  Rvx16u alpha2, Rvx16u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_AP4R(const Rvx16u* const pSrc1[4], int src1Step, Rvx16u alpha1,
                                  const Rvx16u* const pSrc2[4], int src2Step, Rvx16u alpha2, Rvx16u* const pDst[4],
                                  int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16s_C1R(const Rvx16s* pSrc1, int src1Step, Rvx16s alpha1, const Rvx16s* pSrc2, int src2Step,
                                 Rvx16s alpha2, Rvx16s* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_32s_C1R(const Rvx32s* pSrc1, int src1Step, Rvx32s alpha1, const Rvx32s* pSrc2, int src2Step,
                                 Rvx32s alpha2, Rvx32s* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_32u_C1R(const Rvx32u* pSrc1, int src1Step, Rvx32u alpha1, const Rvx32u* pSrc2, int src2Step,
                                 Rvx32u alpha2, Rvx32u* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_32f_C1R(const Rvx32f* pSrc1, int src1Step, Rvx32f alpha1, const Rvx32f* pSrc2, int src2Step,
                                 Rvx32f alpha2, Rvx32f* pDst, int dstStep, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_C1IR(const Rvx8u* pSrc, int srcStep, Rvx8u alpha1, Rvx8u* pSrcDst, int srcDstStep,
                                 Rvx8u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_C3IR(const Rvx8u* pSrc, int srcStep, Rvx8u alpha1, Rvx8u* pSrcDst, int srcDstStep,
                                 Rvx8u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_C4IR(const Rvx8u* pSrc, int srcStep, Rvx8u alpha1, Rvx8u* pSrcDst, int srcDstStep,
                                 Rvx8u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_AC4IR(const Rvx8u* pSrc, int srcStep, Rvx8u alpha1, Rvx8u* pSrcDst, int srcDstStep,
                                  Rvx8u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_8u_AP4IR(const Rvx8u* const pSrc[4], int srcStep, Rvx8u alpha1, Rvx8u* const pSrcDst[4],
                                  int srcDstStep, Rvx8u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_C1IR(const Rvx16u* pSrc, int srcStep, Rvx16u alpha1, Rvx16u* pSrcDst, int srcDstStep,
                                  Rvx16u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_C3IR(const Rvx16u* pSrc, int srcStep, Rvx16u alpha1, Rvx16u* pSrcDst, int srcDstStep,
                                  Rvx16u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_C4IR(const Rvx16u* pSrc, int srcStep, Rvx16u alpha1, Rvx16u* pSrcDst, int srcDstStep,
                                  Rvx16u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_AC4IR(const Rvx16u* pSrc, int srcStep, Rvx16u alpha1, Rvx16u* pSrcDst, int srcDstStep,
                                   Rvx16u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16u_AP4IR(const Rvx16u* const pSrc[4], int srcStep, Rvx16u alpha1, Rvx16u* const pSrcDst[4],
                                   int srcDstStep, Rvx16u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_16s_C1IR(const Rvx16s* pSrc, int srcStep, Rvx16s alpha1, Rvx16s* pSrcDst, int srcDstStep,
                                  Rvx16s alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_32s_C1IR(const Rvx32s* pSrc, int srcStep, Rvx32s alpha1, Rvx32s* pSrcDst, int srcDstStep,
                                  Rvx32s alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_32u_C1IR(const Rvx32u* pSrc, int srcStep, Rvx32u alpha1, Rvx32u* pSrcDst, int srcDstStep,
                                  Rvx32u alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
RvxStatus rvxiAlphaCompC_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f alpha1, Rvx32f* pSrcDst, int srcDstStep,
                                  Rvx32f alpha2, RvxiSize roiSize, RvxAlphaType alphaType);
/** @} */

/** @name Premultiplication
 * Multiplies each colour by the pixel's own alpha, or by the constant `alpha`, and rounds to nearest. AC4 and AP4 forms
 * write that alpha as the destination's; C4 forms multiply all four channels.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize.
 * @{ */
RvxStatus rvxiAlphaPremul_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremul_8u_AP4R(const Rvx8u* const pSrc[4], int srcStep, Rvx8u* const pDst[4], int dstStep,
                                  RvxiSize roiSize);
RvxStatus rvxiAlphaPremul_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremul_16u_AP4R(const Rvx16u* const pSrc[4], int srcStep, Rvx16u* const pDst[4], int dstStep,
                                   RvxiSize roiSize);
RvxStatus rvxiAlphaPremul_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremul_8u_AP4IR(Rvx8u* const pSrcDst[4], int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremul_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremul_16u_AP4IR(Rvx16u* const pSrcDst[4], int srcDstStep, RvxiSize roiSize);

RvxStatus rvxiAlphaPremulC_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u alpha, Rvx8u* pDst, int dstStep,
                                  RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u alpha, Rvx8u* pDst, int dstStep,
                                  RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u alpha, Rvx8u* pDst, int dstStep,
                                  RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u alpha, Rvx8u* pDst, int dstStep,
                                   RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_AP4R(const Rvx8u* const pSrc[4], int srcStep, Rvx8u alpha, Rvx8u* const pDst[4],
                                   int dstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u alpha, Rvx16u* pDst, int dstStep,
                                   RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u alpha, Rvx16u* pDst, int dstStep,
                                   RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u alpha, Rvx16u* pDst, int dstStep,
                                   RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u alpha, Rvx16u* pDst, int dstStep,
                                    RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_AP4R(const Rvx16u* const pSrc[4], int srcStep, Rvx16u alpha, Rvx16u* const pDst[4],
                                    int dstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_C1IR(Rvx8u alpha, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_C3IR(Rvx8u alpha, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_C4IR(Rvx8u alpha, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_AC4IR(Rvx8u alpha, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_8u_AP4IR(Rvx8u alpha, Rvx8u* const pSrcDst[4], int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_C1IR(Rvx16u alpha, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_C3IR(Rvx16u alpha, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_C4IR(Rvx16u alpha, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_AC4IR(Rvx16u alpha, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAlphaPremulC_16u_AP4IR(Rvx16u alpha, Rvx16u* const pSrcDst[4], int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name Colour keys
 * Takes the second source's pixel where the first source's equals `colorKey` in every channel, and the first source's
 * elsewhere. Steps are not compared with the length of a row.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize; rvxStsBadStep for a step below 1.
 * @{ */
RvxStatus rvxiCompColorKey_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                  int dstStep, RvxiSize roiSize, Rvx8u colorKey);
RvxStatus rvxiCompColorKey_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                  int dstStep, RvxiSize roiSize, const Rvx8u colorKey[3]);
RvxStatus rvxiCompColorKey_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                  int dstStep, RvxiSize roiSize, const Rvx8u colorKey[4]);
RvxStatus rvxiCompColorKey_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                   int dstStep, RvxiSize roiSize, Rvx16u colorKey);
RvxStatus rvxiCompColorKey_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                   int dstStep, RvxiSize roiSize, const Rvx16u colorKey[3]);
RvxStatus rvxiCompColorKey_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                   int dstStep, RvxiSize roiSize, const Rvx16u colorKey[4]);
RvxStatus rvxiCompColorKey_16s_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                   int dstStep, RvxiSize roiSize, Rvx16s colorKey);
RvxStatus rvxiCompColorKey_16s_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                   int dstStep, RvxiSize roiSize, const Rvx16s colorKey[3]);
RvxStatus rvxiCompColorKey_16s_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                   int dstStep, RvxiSize roiSize, const Rvx16s colorKey[4]);
/** @} */

/** Takes the second source's colour where the first source's pixel equals `colorKey` in all four channels, and
 * elsewhere composes the two colours with the opacities `alpha1` and `alpha2`. The destination keeps its alpha.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize; rvxStsBadAlphaType, also for the premultiplied types. */
RvxStatus rvxiAlphaCompColorKey_8u_AC4R(const Rvx8u* pSrc1, int src1Step, Rvx8u alpha1, const Rvx8u* pSrc2,
                                        int src2Step, Rvx8u alpha2, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                        const Rvx8u colorKey[4], RvxAlphaType alphaType);

RVX_END_DECLS

#endif
