/** @file
 * Comparison masks, counts of values in a range, and bit-packed binary images.
 *
 * A comparison mask is a one-channel 8u image that holds 255 where a pixel passes the test and 0 elsewhere. A pixel of
 * several channels passes only if all of them do; the alpha of an AC4 pixel takes no part. Steps need only be positive:
 * they are not compared with the length of a row.
 */
#ifndef RVXIP_COMPARE_H
#define RVXIP_COMPARE_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Comparison of two images
 * Writes the mask of `src1 cmpOp src2`. A NaN fails every operator, and -0 equals +0.
 * @return In this order: rvxStsNullPointer; rvxStsBadStep; rvxStsBadSize; rvxStsNotSupported for an unknown operator.
 * @{ */
RvxStatus rvxiCompare_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                             int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                             int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                             int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_8u_AC4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_16u_AC4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx8u* pDst,
                               int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_16s_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_16s_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_16s_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_16s_AC4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx8u* pDst,
                               int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompare_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx8u* pDst,
                               int dstStep, RvxiSize roiSize, RvxCmpOp cmpOp);
/** @} */

/** @name Comparison with a constant
 * Writes the mask of `src cmpOp value`, with one value for each compared channel. rvxCmpGreater and rvxCmpGreaterEq are
 * the negations of rvxCmpLessEq and rvxCmpLess in each channel, so here a NaN passes them and fails the other three.
 * @return In this order: rvxStsNullPointer; rvxStsBadStep; rvxStsBadSize; rvxStsNotSupported for an unknown operator.
 * @{ */
RvxStatus rvxiCompareC_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_8u_C3R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_8u_C4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_8u_AC4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_16u_C3R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_16u_C4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_16u_AC4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx8u* pDst, int dstStep,
                                RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s value, Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_16s_C3R(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_16s_C4R(const Rvx16s* pSrc, int srcStep, const Rvx16s value[4], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_16s_AC4R(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx8u* pDst, int dstStep,
                                RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f value, Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_32f_C3R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_32f_C4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[4], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxCmpOp cmpOp);
RvxStatus rvxiCompareC_32f_AC4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx8u* pDst, int dstStep,
                                RvxiSize roiSize, RvxCmpOp cmpOp);
/** @} */

/** @name Equality within a tolerance
 * Writes the mask of `|src1 - src2| <= eps` or of `|src - value| <= eps`, in single precision. A NaN anywhere fails,
 * and so do two equal infinities.
 * @return In this order: rvxStsNullPointer; rvxStsBadStep; rvxStsBadSize; rvxStsNegativeEpsilon.
 * @{ */
RvxStatus rvxiCompareEqualEps_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx8u* pDst,
                                      int dstStep, RvxiSize roiSize, Rvx32f eps);
RvxStatus rvxiCompareEqualEps_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx8u* pDst,
                                      int dstStep, RvxiSize roiSize, Rvx32f eps);
RvxStatus rvxiCompareEqualEps_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx8u* pDst,
                                      int dstStep, RvxiSize roiSize, Rvx32f eps);
RvxStatus rvxiCompareEqualEps_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                       Rvx8u* pDst, int dstStep, RvxiSize roiSize, Rvx32f eps);
RvxStatus rvxiCompareEqualEpsC_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f value, Rvx8u* pDst, int dstStep,
                                       RvxiSize roiSize, Rvx32f eps);
RvxStatus rvxiCompareEqualEpsC_32f_C3R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx8u* pDst, int dstStep,
                                       RvxiSize roiSize, Rvx32f eps);
RvxStatus rvxiCompareEqualEpsC_32f_C4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[4], Rvx8u* pDst, int dstStep,
                                       RvxiSize roiSize, Rvx32f eps);
RvxStatus rvxiCompareEqualEpsC_32f_AC4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx8u* pDst,
                                        int dstStep, RvxiSize roiSize, Rvx32f eps);
/** @} */

/** @name Counting values in a range
 * Counts, for each colour channel, the values from `lowerBound` to `upperBound`, both included. A count stops at
 * 2^31 - 1. A NaN value is never counted, a NaN lower bound sets no limit, and a NaN upper bound counts nothing.
 * @return In this order: rvxStsNullPointer; rvxStsBadStep; rvxStsBadSize; rvxStsRangeOrder if a lower bound is above
 *         its upper bound.
 * @{ */
RvxStatus rvxiCountInRange_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, int* pCount, Rvx8u lowerBound,
                                  Rvx8u upperBound);
RvxStatus rvxiCountInRange_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, int counts[3],
                                  const Rvx8u lowerBound[3], const Rvx8u upperBound[3]);
RvxStatus rvxiCountInRange_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, int counts[3],
                                   const Rvx8u lowerBound[3], const Rvx8u upperBound[3]);
RvxStatus rvxiCountInRange_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, int* pCount, Rvx32f lowerBound,
                                   Rvx32f upperBound);
RvxStatus rvxiCountInRange_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, int counts[3],
                                   const Rvx32f lowerBound[3], const Rvx32f upperBound[3]);
RvxStatus rvxiCountInRange_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, int counts[3],
                                    const Rvx32f lowerBound[3], const Rvx32f upperBound[3]);
/** @} */

/** @name Bit-packed binary images
 * A 1u image has one bit for each pixel. Every row starts at bit `bitOffset mod 8` of its first byte, and the bits of a
 * byte are used from the least significant up. Bits outside the row are ignored when read and keep their values when
 * written; a byte that a row shares with them is read and written back.
 *
 * rvxiGrayToBin sets a bit where the value is above `threshold`, which a NaN never is. rvxiBinToGray writes `oneValue`
 * for a set bit and `zeroValue` for a clear one.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize; rvxStsBadStep; rvxStsBadSize for a negative bit offset.
 * @{ */
RvxStatus rvxiGrayToBin_8u1u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, int dstBitOffset,
                                 RvxiSize roiSize, Rvx8u threshold);
RvxStatus rvxiGrayToBin_16u1u_C1R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, int dstBitOffset,
                                  RvxiSize roiSize, Rvx16u threshold);
RvxStatus rvxiGrayToBin_16s1u_C1R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, int dstBitOffset,
                                  RvxiSize roiSize, Rvx16s threshold);
RvxStatus rvxiGrayToBin_32f1u_C1R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, int dstBitOffset,
                                  RvxiSize roiSize, Rvx32f threshold);
RvxStatus rvxiBinToGray_1u8u_C1R(const Rvx8u* pSrc, int srcStep, int srcBitOffset, Rvx8u* pDst, int dstStep,
                                 RvxiSize roiSize, Rvx8u zeroValue, Rvx8u oneValue);
RvxStatus rvxiBinToGray_1u16u_C1R(const Rvx8u* pSrc, int srcStep, int srcBitOffset, Rvx16u* pDst, int dstStep,
                                  RvxiSize roiSize, Rvx16u zeroValue, Rvx16u oneValue);
RvxStatus rvxiBinToGray_1u16s_C1R(const Rvx8u* pSrc, int srcStep, int srcBitOffset, Rvx16s* pDst, int dstStep,
                                  RvxiSize roiSize, Rvx16s zeroValue, Rvx16s oneValue);
RvxStatus rvxiBinToGray_1u32f_C1R(const Rvx8u* pSrc, int srcStep, int srcBitOffset, Rvx32f* pDst, int dstStep,
                                  RvxiSize roiSize, Rvx32f zeroValue, Rvx32f oneValue);
/** @} */

RVX_END_DECLS

#endif
