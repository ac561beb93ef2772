/** @file
 * How alike two images are: the cross-correlation of a one-channel template with every template-sized window of a
 * source image, plain, normalised or as a correlation coefficient, and the squared distance between them, plain or
 * normalised; sums of absolute differences of a template at every place in an image; and the quality index of two
 * images of one size.
 */
#ifndef RVXIP_PROXIMITY_H
#define RVXIP_PROXIMITY_H

#include "convolution.h"

RVX_BEGIN_DECLS

/** The normalisations and output shapes of #RvxAlgType that template matching reads, ORed with an algorithm
 * (#rvxAlgAuto, #rvxAlgDirect or #rvxAlgFFT). */
enum {
    rvxAlgNormNone = 0,
    rvxAlgNorm = 0x100, /**< Divided by the norms of window and template. */
    rvxAlgNormMean = 0x200, /**< The same after removing both means: the correlation coefficient. */
    rvxAlgShapeFull = 0, /**< (W + tw - 1) x (H + th - 1) results, the source being 0 outside its ROI. */
    rvxAlgShapeValid = 0x10000, /**< (W - tw + 1) x (H - th + 1) results, where the template lies inside the source. */
    rvxAlgShapeSame = 0x20000, /**< W x H results, the template centred at (tw / 2, th / 2) rounded down. */
};

/** @name Work buffers of template matching
 * Report the bytes of the work buffer that a matching call of the family needs for these sizes and this word, whatever
 * its element types and algorithm. The buffer holds nothing between calls.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize (a side below 1, then a template wider, then higher, than
 *         the source), #rvxStsBadAlgType (an algorithm above 2, a shape other than the three, a normalisation that the
 *         family lacks: rvxiSqrDistanceNorm has no #rvxAlgNormMean; bits 24 to 31 are ignored), with nothing written.
 *         Then #rvxStsBadFftOrder, with 0 written, for a template side beyond 2^28; #rvxStsSizeOverflow for a size
 *         beyond an `int`, whose low 32 bits are written and are of no use.
 * @{ */
RvxStatus rvxiCrossCorrNormGetBufferSize(RvxiSize srcRoiSize, RvxiSize tplRoiSize, RvxAlgType algType,
                                         int* pBufferSize);
RvxStatus rvxiSqrDistanceNormGetBufferSize(RvxiSize srcRoiSize, RvxiSize tplRoiSize, RvxAlgType algType,
                                           int* pBufferSize);
/** @} */

/** @name Cross-correlation with a template
 * For every destination pixel (x, y), W is the window of template size whose top-left pixel is source pixel
 * (x - ax, y - ay), the anchor being (0, 0) for the valid shape, (tw - 1, th - 1) for the full and (tw / 2, th / 2)
 * for the same shape; source pixels outside the ROI count as 0. With C the sum of T * W over the template T and N its
 * pixel count:
 *
 *     rvxAlgNormNone:  C
 *     rvxAlgNorm:      C / (sqrt(E) * max(2^-23, |T|)),  E the sum of W^2, taken as 0 below 2^-23
 *     rvxAlgNormMean:  sum of (T - mean T) * W / sqrt(V * max(2^-46, |T|^2 - N mean(T)^2)),
 *                      V = sum of W^2 - (sum of W)^2 / N, taken as 0 below 2^-46 times the second factor
 *
 * A zero denominator gives 0 and no error. The sums come from Fourier transforms of power-of-two tiles, and agree with
 * exact sums within rounding. Valid-shape coefficient calls of 32f and 8u sources, unless the algorithm is #rvxAlgFFT,
 * are summed directly where the template has fewer than 32512 pixels and the destination is at most 27 wide, or at
 * most 64 with a template at most 10 or a source at most 44 wide. The 8u forms multiply by 2^-scaleFactor, round to
 * nearest even and saturate, as rvxiConvert_32f8u_C1RSfs does; normalised, scale factors beyond -126 to 127 act as the
 * nearer end, and the direct path rounds as the thread's floating-point control says. The direct path's correlations
 * and coefficients round in the caller's mode; the window sums that it carries down the rows round to nearest in every
 * mode.
 *
 * Steps are in bytes and need only be positive. `pBuffer` holds the size that rvxiCrossCorrNormGetBufferSize()
 * reports for the same sizes and word, at any alignment, and is required even where the direct path leaves it alone.
 *
 * @return In this order: #rvxStsNullPointer (`pSrc`, `pTpl`, `pDst`), #rvxStsBadSize (a side below 1, then a template
 *         wider, then higher, than the source), #rvxStsBadStep, #rvxStsNullPointer (`pBuffer`), #rvxStsBadAlgType (the
 *         algorithm, the shape, the normalisation; bits 24 to 31 are ignored), then as the buffer query.
 * @{ */
RvxStatus rvxiCrossCorrNorm_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx32f* pTpl,
                                    int tplStep, RvxiSize tplRoiSize, Rvx32f* pDst, int dstStep, RvxAlgType algType,
                                    Rvx8u* pBuffer);
RvxStatus rvxiCrossCorrNorm_16u32f_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx16u* pTpl,
                                       int tplStep, RvxiSize tplRoiSize, Rvx32f* pDst, int dstStep, RvxAlgType algType,
                                       Rvx8u* pBuffer);
RvxStatus rvxiCrossCorrNorm_8u32f_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx8u* pTpl,
                                      int tplStep, RvxiSize tplRoiSize, Rvx32f* pDst, int dstStep, RvxAlgType algType,
                                      Rvx8u* pBuffer);
RvxStatus rvxiCrossCorrNorm_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx8u* pTpl,
                                      int tplStep, RvxiSize tplRoiSize, Rvx8u* pDst, int dstStep, int scaleFactor,
                                      RvxAlgType algType, Rvx8u* pBuffer);
/** @} */

/** @name Squared distance to a template
 * With the windows of the cross-correlation above, E the sum of W^2 and D = E - 2C + |T|^2, the sum of (W - T)^2:
 *
 *     rvxAlgNormNone:  D
 *     rvxAlgNorm:      D / (sqrt(E) * max(2^-23, |T|)),  E taken as 0 below 2^-23; a zero denominator gives D * 2^23
 *
 * Always through Fourier tiles; the algorithm changes nothing, and a 32f result near 0 may come out slightly negative.
 * The 8u forms, steps, buffer and statuses are as for the cross-correlation; #rvxAlgNormMean is #rvxStsBadAlgType.
 * @{ */
RvxStatus rvxiSqrDistanceNorm_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx32f* pTpl,
                                      int tplStep, RvxiSize tplRoiSize, Rvx32f* pDst, int dstStep, RvxAlgType algType,
                                      Rvx8u* pBuffer);
RvxStatus rvxiSqrDistanceNorm_16u32f_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx16u* pTpl,
                                         int tplStep, RvxiSize tplRoiSize, Rvx32f* pDst, int dstStep,
                                         RvxAlgType algType, Rvx8u* pBuffer);
RvxStatus rvxiSqrDistanceNorm_8u32f_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx8u* pTpl,
                                        int tplStep, RvxiSize tplRoiSize, Rvx32f* pDst, int dstStep, RvxAlgType algType,
                                        Rvx8u* pBuffer);
RvxStatus rvxiSqrDistanceNorm_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx8u* pTpl,
                                        int tplStep, RvxiSize tplRoiSize, Rvx8u* pDst, int dstStep, int scaleFactor,
                                        RvxAlgType algType, Rvx8u* pBuffer);
/** @} */

/** @name Sums of absolute differences
 * Writes, for every place at which the template lies wholly inside the source, the sum of the absolute differences
 * between the template's pixels and the source pixels under them: dst(x, y) = the sum over j < tplH and i < tplW of
 * |src(x + i, y + j) - tpl(i, j)|, for (srcW - tplW + 1) x (srcH - tplH + 1) places. A template larger than the
 * source in either direction leaves no place: nothing is written and the call succeeds, wherever `pDst` lies.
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
