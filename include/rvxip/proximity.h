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

RVX_END_DECLS

#endif
