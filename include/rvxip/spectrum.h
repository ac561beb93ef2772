/**
 * @file
 * Operations on spectra: full ones, which are complex images, and those of real images in the @ref pack "Pack layout".
 *
 * Each channel is a spectrum of its own. Steps are in bytes and are not compared with the width. Unless a group says
 * otherwise, the statuses are, in this order: rvxStsNullPointer, rvxStsBadSize, rvxStsBadStep (below 1).
 */
#ifndef RVXIP_SPECTRUM_H
#define RVXIP_SPECTRUM_H

#include "types.h"

RVX_BEGIN_DECLS

/**
 * @name Products of packed spectra
 * MulPack gives src1 x src2, and MulPackConj src1 x conj(src2). In place they give src x srcDst and src x conj(srcDst).
 * The destination may also be either source, with the same step. AC4 alpha is neither read nor written.
 *
 * Each part of a product is one fused multiply-add, except in the column pairs of the rows between the first and (for
 * an even height) the last: there C4, AC4, and MulPackConj C3R unless it writes onto src2, round both terms.
 * The statuses are, in this order: rvxStsNullPointer, rvxStsBadStep, rvxStsBadSize.
 * @{
 */
RvxStatus rvxiMulPack_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                              int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulPack_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulPack_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                              int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulPack_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulPack_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                              int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulPack_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulPack_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                               int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulPack_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulPackConj_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                                  int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulPackConj_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulPackConj_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                                  int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulPackConj_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulPackConj_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                                  int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulPackConj_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulPackConj_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                                   int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulPackConj_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/**
 * @name Between packed and full spectra
 * Both images have the given size. Values are copied as bits. A position that the Pack layout leaves out is the
 * conjugate of its mirror image, so an imaginary +0 becomes -0; the real-only positions get +0. CplxExtendToPack reads
 * only the positions that it stores, and does not check their symmetry.
 * @{
 */
RvxStatus rvxiPackToCplxExtend_32f32fc_C1R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, Rvx32fc* pDst,
                                           int dstStep);
RvxStatus rvxiCplxExtendToPack_32fc32f_C1R(const Rvx32fc* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst,
                                           int dstStep);
RvxStatus rvxiCplxExtendToPack_32fc32f_C3R(const Rvx32fc* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst,
                                           int dstStep);
/** @} */

/**
 * @name Magnitude and phase
 * The magnitude is the root of re^2 + im^2 in single precision, so it is infinite from about 1.84e19 on. Its last bit
 * follows the value's place in its destination row and the row's address, wherever `pDst` and `dstStep` put it. With k
 * the address mod 32 divided by 4, the first (8 - k) mod 8 values (on a multiple of 4 bytes, those before the row's
 * first 32-byte boundary) form the sum with one rounding and give 0 for a subnormal sum. On a multiple of 4 bytes the
 * n values after them go in blocks of 16, which round each square, but for the last (n mod 16), taken as the first
 * are; elsewhere those n values form the sum with one rounding and keep a subnormal one.
 * The phase is atan2(im, re), from -pi to pi, with the sign of im even where that is zero.
 * @{
 */
RvxStatus rvxiMagnitude_32fc32f_C1R(const Rvx32fc* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiMagnitude_32fc32f_C3R(const Rvx32fc* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiPhase_32fc32f_C1R(const Rvx32fc* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiPhase_32fc32f_C3R(const Rvx32fc* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/**
 * @name Magnitude and phase of packed spectra
 * The same for every position of the full spectrum, as rvxiPackToCplxExtend_32f32fc_C1R would give it, the magnitudes
 * following the destination's boundaries as above. pBuffer has the size that either query reports, at any alignment,
 * which changes no result. The queries ignore the height; their statuses are, in this order: rvxStsNullPointer,
 * rvxStsBadSize, rvxStsBadChannelCount (not 1 or 3), rvxStsSizeOverflow.
 * @{
 */
RvxStatus rvxiMagnitudePackGetBufferSize_32f(int numChannels, RvxiSize roiSize, int* pSize);
RvxStatus rvxiMagnitudePack_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    Rvx8u* pBuffer);
RvxStatus rvxiMagnitudePack_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    Rvx8u* pBuffer);
RvxStatus rvxiPhasePackGetBufferSize_32f(int numChannels, RvxiSize roiSize, int* pSize);
RvxStatus rvxiPhasePack_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                Rvx8u* pBuffer);
RvxStatus rvxiPhasePack_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                Rvx8u* pBuffer);
/** @} */

/**
 * @name From polar form
 * Gives (m cos p, m sin p) for magnitudes m and phases p in radians. Both source images have the step srcStep.
 * @{
 */
RvxStatus rvxiPolarToCart_32fc_C1R(const Rvx32f* pSrcMagnitude, const Rvx32f* pSrcPhase, int srcStep, RvxiSize roiSize,
                                   Rvx32fc* pDst, int dstStep);
RvxStatus rvxiPolarToCart_32fc_C3R(const Rvx32f* pSrcMagnitude, const Rvx32f* pSrcPhase, int srcStep, RvxiSize roiSize,
                                   Rvx32fc* pDst, int dstStep);
/** @} */

RVX_END_DECLS

#endif
