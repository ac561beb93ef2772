/** @file
 * How alike two images are: sums of absolute differences of a template at every place in an image, and the quality
 * index of two images of one size.
 */
#ifndef RVXIP_PROXIMITY_H
#define RVXIP_PROXIMITY_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Sums of absolute differences
 * Writes, for every place at which the template lies wholly inside the source, the sum of the absolute differences
 * between the template's pixels and the source pixels under them: dst(x, y) = the sum over j < tplH and i < tplW of
 * |src(x + i, y + j) - tpl(i, j)|, for (srcW - tplW + 1) x (srcH - tplH + 1) places. A template larger than the
 * source in either direction leaves no place: nothing is written and the call succeeds.
 *
 * `algType` must be 0x10000 (the valid shape, the algorithm and normalisation chosen by the library). The integer
 * forms sum exactly, divide by 2^(scaleFactor mod 32) rounding halves to even, and store at most 0x7FFFFFFF. The 32f
 * form adds the differences of each place in single precision: from the template's top-left pixel on, row by row,
 * except in the last (dstW mod 4) columns, where each template row is summed in 16 lanes (from its first 64-byte
 * boundary on, for rows of 1137 elements or more) and the row sums are added in turn.
 *
 * The buffer is not used and may be null.
 *
 * @return In this order: #rvxStsNullPointer (`pSrc`, `pTpl`, `pDst`); #rvxStsBadStep for a step below 1, a 16-bit
 *         source or template step that is odd, a 32f source or template step or any destination step that is no
 *         multiple of 4; #rvxStsBadSize; #rvxStsNotSupported for another `algType`, and for a destination that
 *         starts or ends inside a row of the source or the template, or a template that starts or ends inside a row
 *         of the destination (only the corners of regions are compared); #rvxStsBadArgument for a negative
 *         `scaleFactor`.
 * @{ */
RvxStatus rvxiSAD_8u32s_C1RSfs(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx8u* pTpl, int tplStep,
                               RvxiSize tplRoiSize, Rvx32s* pDst, int dstStep, RvxAlgType algType, int scaleFactor,
                               Rvx8u* pBuffer);
RvxStatus rvxiSAD_16u32s_C1RSfs(const Rvx16u* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx16u* pTpl, int tplStep,
                                RvxiSize tplRoiSize, Rvx32s* pDst, int dstStep, RvxAlgType algType, int scaleFactor,
                                Rvx8u* pBuffer);
RvxStatus rvxiSAD_16s32s_C1RSfs(const Rvx16s* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx16s* pTpl, int tplStep,
                                RvxiSize tplRoiSize, Rvx32s* pDst, int dstStep, RvxAlgType algType, int scaleFactor,
                                Rvx8u* pBuffer);
RvxStatus rvxiSAD_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx32f* pTpl, int tplStep,
                          RvxiSize tplRoiSize, Rvx32f* pDst, int dstStep, RvxAlgType algType, Rvx8u* pBuffer);
/** @} */

/** Reports the bytes of work buffer that the SAD functions need: always 0.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize (either size), #rvxStsBadDataType (not 8u, 16u, 16s or
 *         32f), #rvxStsNotSupported for a channel count other than 1, then for an `algType` other than 0x10000. */
RvxStatus rvxiSADGetBufferSize(RvxiSize srcRoiSize, RvxiSize tplRoiSize, RvxDataType dataType, int numChannels,
                               RvxAlgType algType, int* pBufferSize);

/** @name Quality index
 * Writes, for each colour channel (one for C1, three for C3 and AC4, whose alpha is never read), the universal
 * quality index Q = 4 Sxy mx my / ((Sxx + Syy)(mx^2 + my^2)) of the two images, where mx and my are the channel's
 * means and Sxy, Sxx and Syy the plain sums of the products and squares of the differences from them.
 *
 * The means are those of rvxiMean (32f with #rvxHintFast). Each row is centred in single precision, its products
 * summed in 32 lanes from the second row's first 64-byte boundary on (for rows of 1121 pixels or more) and added to
 * Sxy; the squares of each centred row are summed in 8 lanes, and the square of their root is added to Sxx or Syy
 * with one rounding. The denominator is formed in double precision; where it is below 2^-23 or NaN, the channel's
 * result is the NaN 0xFFC00000 and the status #rvxStsQualityUndefined, after every result is written.
 *
 * `pBuffer` must hold the bytes that rvxiQualityIndexGetBufferSize reports; its size is not checked. Steps are in
 * bytes and need not be whole elements.
 *
 * @return In this order: #rvxStsNullPointer (`pSrc1`, `pSrc2`, `pQualityIndex`, `pBuffer`), #rvxStsBadSize,
 *         #rvxStsBadStep for a step below 1; after the work, #rvxStsQualityUndefined.
 * @{ */
RvxStatus rvxiQualityIndex_8u32f_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step,
                                     RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
RvxStatus rvxiQualityIndex_8u32f_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step,
                                     RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
RvxStatus rvxiQualityIndex_8u32f_AC4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step,
                                      RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
RvxStatus rvxiQualityIndex_16u32f_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                      RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
RvxStatus rvxiQualityIndex_16u32f_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                      RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
RvxStatus rvxiQualityIndex_16u32f_AC4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                       RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
RvxStatus rvxiQualityIndex_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
RvxStatus rvxiQualityIndex_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
RvxStatus rvxiQualityIndex_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                    RvxiSize roiSize, Rvx32f* pQualityIndex, Rvx8u* pBuffer);
/** @} */

/** Reports the bytes of work buffer that the quality index of `srcType` (8u, 16u or 32f) needs for rows of
 * `roiSize.width` pixels of `channels` (1, 3, or 9 for AC4): with W16 the width rounded up to 16, 8 W16 + 64 for one
 * channel, and 27 W16 + 64 (8u), 30 W16 + 64 (16u) or 24 W16 + 64 (32f) for three or four.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadDataType, #rvxStsBadChannel, then
 *         #rvxStsSizeOverflow, with nothing written, for a size beyond an `int`. */
RvxStatus rvxiQualityIndexGetBufferSize(RvxDataType srcType, int channels, RvxiSize roiSize, int* pBufferSize);

RVX_END_DECLS

#endif
