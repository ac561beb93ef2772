/** @file
 * Median filters: each element becomes the median of the same channel under a mask.
 *
 * The median of n values (n odd) is the one of rank n / 2, counted from 0 in ascending order with equal
 * values counted apart: 8u and 16u as unsigned, 16s as signed. Every result is one of the source values.
 * Floats are ranked in the order -NaN, -inf, ..., -0, +0, ..., +inf, +NaN, except by the networks of
 * the fixed masks (see rvxiFilterMedianBorder_32f_C1R()).
 */
#ifndef RVXIP_MEDIAN_H
#define RVXIP_MEDIAN_H

#include "types.h"

RVX_BEGIN_DECLS

/** Reports the bytes of the work buffer of a bordered median.
 *
 * A buffer serves only its own ROI and mask: a mask at least as wide or as high as the ROI makes the
 * whole bordered image.
 *
 * @param dataType    8u, 16u or 16s with 1, 3 or 4 channels; 32f with 1.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadMaskSize (a side below 1 or
 *         even), #rvxStsBadChannelCount, #rvxStsBadDataType; #rvxStsSizeOverflow for a size above
 *         2^31 - 1, with `*pBufferSize` set to 0. Other failures leave `*pBufferSize` alone.
 */
RvxStatus rvxiFilterMedianBorderGetBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType,
                                              int numChannels, int* pBufferSize);

/** @name Bordered medians of one channel
 * Each pixel becomes the median of the maskSize.width x maskSize.height source pixels centred on it
 * (the centre is at maskSize.width / 2, maskSize.height / 2). A 1 x 1 mask copies, and does nothing in
 * place.
 *
 * These work in place, with `pSrc` equal to `pDst` and equal steps. The steps are checked only for being whole numbers
 * of elements, and 8u steps not at all: zero and negative steps, and steps shorter than a row, are accepted.
 *
 * On 32f the masks 1 x 3, 1 x 5, 3 x 1, 5 x 1, 3 x 3 and 5 x 5 go through networks of comparisons in
 * which a NaN or a pair of equal values (+0 and -0) lets the second operand through, so that windows
 * holding them give one of their values, not necessarily the ranked one. A 1 x 5 mask makes its rows in
 * pairs when the rows of the area that it fills are a multiple of 64 bytes apart, which changes what
 * comes out of a NaN. Every other mask ranks the values in the order of the file's comment.
 *
 * @param borderType  #rvxBorderReplicate or #rvxBorderConst, with the flags of any sides whose pixels
 *                    lie in memory, or #rvxBorderInMem alone. Missing pixels are built around the ROI
 *                    together with its in-memory sides. A mask one pixel wide needs no left or right
 *                    side, one pixel high no top or bottom.
 * @param borderValue For #rvxBorderConst.
 * @param pBuffer     Scratch of the size that rvxiFilterMedianBorderGetBufferSize() reports.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsStepNotMultiple (16u, 16s and 32f:
 *         a step that is no whole number of elements), #rvxStsBadMaskSize, #rvxStsBadBorder (a type
 *         above 255 as unsigned, a mirror or any other kind).
 * @{ */
RvxStatus rvxiFilterMedianBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiSize maskSize, RvxiBorderType borderType, Rvx8u borderValue,
                                        Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                         Rvx16u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                         Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                         Rvx32f borderValue, Rvx8u* pBuffer);
/** @} */

/** @name Bordered medians of several channels
 * As the one-channel forms, each channel on its own. AC4 filters three channels and leaves the alpha of
 * the destination as it is. A 1 x 1 mask always copies.
 *
 * Source and destination must not overlap. The steps are not checked.
 *
 * @param borderValue One value a colour channel, for #rvxBorderConst only.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadMaskSize, #rvxStsBadBorder;
 *         #rvxStsNullPointer for a null `borderValue` with #rvxBorderConst, whatever the flags.
 * @{ */
RvxStatus rvxiFilterMedianBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u borderValue[3],
                                        Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                         RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u borderValue[3],
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u borderValue[4],
                                        Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                         const Rvx16u borderValue[3], Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                          RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                          const Rvx16u borderValue[3], Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                         const Rvx16u borderValue[4], Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                         const Rvx16s borderValue[3], Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                          RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                          const Rvx16s borderValue[3], Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiSize maskSize, RvxiBorderType borderType,
                                         const Rvx16s borderValue[4], Rvx8u* pBuffer);
/** @} */

/** @name Cross medians
 * Each element becomes the median of the same channel on the centre row and the centre column of a
 * 3 x 3 (five values) or 5 x 5 (nine values) square centred on it. No border is built: the source
 * holds one or two pixels beyond each side of the ROI, and nothing else is read. AC4 leaves the alpha
 * of the destination as it is.
 *
 * @param mask #rvxMaskSize3x3 or #rvxMaskSize5x5.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep (a step below 1),
 *         #rvxStsBadMaskSize.
 * @{ */
RvxStatus rvxiFilterMedianCross_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                       RvxiMaskSize mask);
RvxStatus rvxiFilterMedianCross_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                       RvxiMaskSize mask);
RvxStatus rvxiFilterMedianCross_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiMaskSize mask);
RvxStatus rvxiFilterMedianCross_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiMaskSize mask);
RvxStatus rvxiFilterMedianCross_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiMaskSize mask);
RvxStatus rvxiFilterMedianCross_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiMaskSize mask);
RvxStatus rvxiFilterMedianCross_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiMaskSize mask);
RvxStatus rvxiFilterMedianCross_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiMaskSize mask);
RvxStatus rvxiFilterMedianCross_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiMaskSize mask);
/** @} */

/** Each pixel becomes the median of its 3 x 3 square in which the centre counts `weight` times.
 *
 * A weight of 1 is the plain 3 x 3 median; an even weight acts as the odd one below it; from 9 on the
 * result is the centre, and the ROI is copied without reading around it. Otherwise the source holds one
 * pixel beyond each side of the ROI.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep (a step below 1),
 *         #rvxStsBadWeight (below 1). After filtering, #rvxStsEvenWeight for an even weight.
 */
RvxStatus rvxiFilterMedianWeightedCenter3x3_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                                   RvxiSize dstRoiSize, int weight);

/** Each pixel becomes the median of the pixels at its place in three planes, which share `srcStep`.
 *
 * The steps are not checked.
 *
 * @return In this order: #rvxStsNullPointer (the array or `pDst`), #rvxStsBadSize, #rvxStsNullPointer
 *         (a plane).
 */
RvxStatus rvxiMedian_8u_P3C1R(const Rvx8u* const pSrc[3], int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);

/** @name Colour medians
 * Each pixel becomes the pixel of its 3 x 3 or 5 x 5 window whose summed distance to the other pixels
 * of the window is least; among equal sums the first in row-major order wins. The distance of two
 * pixels p and q is (|q0 - p0| + |q1 - p1|) + |q2 - p2|. The three colours of a result always come from
 * one source pixel, and AC4 leaves the alpha of the destination as it is.
 *
 * 8u and 16s sums are exact. 32f sums are single-precision, rounded to nearest whatever the caller's
 * mode, so that every mode chooses the same pixel. They are formed as the window slides along a row:
 * a distance is added when the later of its pixels enters and the distances to a leaving column are
 * subtracted, so that equal sums can differ in their last bits. A
 * NaN sum is never the least: one NaN in a window gives its top-left pixel.
 *
 * No border is built: the source holds one or two pixels beyond each side of the ROI.
 *
 * @param mask #rvxMaskSize3x3 or #rvxMaskSize5x5.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep (a step below 1),
 *         #rvxStsBadMaskSize.
 * @{ */
RvxStatus rvxiFilterMedianColor_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                       RvxiMaskSize mask);
RvxStatus rvxiFilterMedianColor_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiMaskSize mask);
RvxStatus rvxiFilterMedianColor_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiMaskSize mask);
RvxStatus rvxiFilterMedianColor_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiMaskSize mask);
RvxStatus rvxiFilterMedianColor_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                        RvxiMaskSize mask);
RvxStatus rvxiFilterMedianColor_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                         RvxiSize dstRoiSize, RvxiMaskSize mask);
/** @} */

/** @name Medians placed by an anchor
 * Each element becomes the median of the same channel under the mask whose pixel `anchor` lies on it:
 * the window of pixel (x, y) spans columns x - anchor.x to x - anchor.x + maskSize.width - 1 and the
 * rows likewise. No border is built: the source holds every pixel that the windows reach, and nothing
 * else is read. C4 filters all four channels.
 *
 * The masks 1 x 3, 1 x 5, 3 x 1, 5 x 1, 3 x 3 and 5 x 5 go through networks of comparisons, which give
 * one of the window's values for NaNs and zeros of both signs. Every other mask ranks the values in
 * the order of the file's comment; rvxiFilterMedian_64f_C1R() does so for 1 x 1 too, and the 32f forms
 * copy.
 *
 * The query reports 4 n bytes for 32f and 136 n + 200 for 64f, for a mask of n values, whatever the
 * ROI and the channels. It returns, in this order: #rvxStsNullPointer, #rvxStsBadSize,
 * #rvxStsBadMaskSize, #rvxStsBadChannelCount (other than 1, 3 and 4), then #rvxStsSizeOverflow with
 * `*pBufferSize` set to 0.
 *
 * The filters return, in this order: #rvxStsNullPointer (for 64f also a null `pBuffer`),
 * #rvxStsBadSize, #rvxStsBadStep (a step below 1), #rvxStsBadMaskSize, #rvxStsBadAnchor; for 32f then
 * #rvxStsBadStep for a `srcStep` below the bytes of (dstRoiSize.width + maskSize.width - 1) pixels,
 * and #rvxStsNullPointer for a null `pBuffer` with a mask that has no network.
 * @{ */
RvxStatus rvxiFilterMedianGetBufferSize_32f(RvxiSize dstRoiSize, RvxiSize maskSize, Rvx32u nChannels, int* pBufferSize);
RvxStatus rvxiFilterMedian_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx8u* pBuffer);
RvxStatus rvxiFilterMedian_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx8u* pBuffer);
RvxStatus rvxiFilterMedianGetBufferSize_64f(RvxiSize dstRoiSize, RvxiSize maskSize, Rvx32u nChannels, int* pBufferSize);
RvxStatus rvxiFilterMedian_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
