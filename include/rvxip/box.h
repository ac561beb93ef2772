/** @file
 * Box filters: each pixel becomes the mean of the pixels under a rectangle around it, channel by channel.
 *
 * A mask of mW x mH pixels covers, for the pixel (x, y), the columns x - (mW - 1) / 2 to x + mW / 2 and the
 * rows y - (mH - 1) / 2 to y + mH / 2: an even mask reaches one further right and down.
 */
#ifndef RVXIP_BOX_H
#define RVXIP_BOX_H

#include "types.h"

RVX_BEGIN_DECLS

/** Reports the bytes of the work buffer of a bordered box filter, or of a window sum.
 *
 * The size serves every path of the ROI, the mask, the data type and the channel count (4 for AC4).
 * rvxiSumWindowGetBufferSize() is the same function.
 *
 * @param dataType    #rvxDataType8u, #rvxDataType16u, #rvxDataType16s or #rvxDataType32f.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize for a width, then a height, below 1;
 *         #rvxStsBadMaskSize for a side below 1; #rvxStsBadDataType; #rvxStsBadChannelCount (1, 3 and 4
 *         are accepted); #rvxStsSizeOverflow for a size above 2^31 - 1. `*pBufferSize` is written only on
 *         success.
 */
RvxStatus rvxiFilterBoxBorderGetBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels,
                                           int* pBufferSize);
RvxStatus rvxiSumWindowGetBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels,
                                     int* pBufferSize);

/** @name Bordered box filters of 8u
 * Each destination pixel becomes the mean of its window over the bordered source: the source ROI, with
 * every side whose flag is in `borderType` read from the memory around the ROI, and every other side built
 * by the kind (#rvxBorderReplicate, #rvxBorderMirror or #rvxBorderConst with one value per channel in
 * `pBorderValue`, read only for the constant kind). #rvxBorderInMem alone, or with a kind, reads all four
 * sides; with #rvxBorderConst it still needs `pBorderValue`.
 *
 * One-channel means of the 3x3, 5x5 and 7x7 masks are rounded to nearest. Every other mean is the window
 * sum times the single-precision value nearest to 1 / (mW mH), converted to an integer in the caller's
 * rounding mode (to nearest even by default: a 2x2 mask makes 0, 2 and 2 of the sums 2, 6 and 10) and
 * saturated. Sums of masks above 65793 pixels are not exact: they run along the rows of each part of the
 * ROI in single precision. AC4 leaves the destination's alpha as it is.
 *
 * The filter works in place, with `pSrc` equal to `pDst`; `dstStep` then serves both. Otherwise the two
 * images must not overlap. `pBuffer` holds the bytes that rvxiFilterBoxBorderGetBufferSize() reports for
 * the ROI, the mask, #rvxDataType8u and the channel count (4 for AC4). Steps are not compared with the
 * length of a row.
 *
 * @return #rvxStsNullPointer for a null image or buffer; #rvxStsBadStep for a source step, then a
 *         destination step, below 1; #rvxStsBadSize for a width, then a height, below 1;
 *         #rvxStsBadMaskSize for a side below 1; #rvxStsBadBorder for a type above 255 (as unsigned), or
 *         other than #rvxBorderInMem alone without a kind of replicate, mirror or constant;
 *         #rvxStsNullPointer for the constant kind without `pBorderValue`. The C1 and AC4 forms check in
 *         that order; the C3 and C4 forms check the border type first.
 * @{ */
RvxStatus rvxiFilterBoxBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                     Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                     Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                     Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                      Rvx8u* pBuffer);
/** @} */

/** @name Bordered box filters of 16s and 16u
 * The windows, borders, buffer and in-place use of the 8u filters above, with `pBuffer` of the size reported for
 * #rvxDataType16s or #rvxDataType16u.
 *
 * One and three channels: each mean is the window sum times the single-precision value r nearest to 1 / (mW mH),
 * converted to an integer in the caller's rounding mode and saturated (a 7x2 window of sum 91 gives 7, since 91 r is
 * just above 6.5). Four channels and AC4 round half up: trunc(fma(S, r, 0.5)), the 16s sums taken of the values plus
 * 32768, which is subtracted again, with their sums and means the same in every rounding mode. In place, the part of
 * the ROI that is filtered where it lies (all of it when every side is in memory, else the inner pixels when the ROI is
 * at least twice the mask each way) truncates trunc(S r) instead, for three channels (with fl(S r) to nearest in every
 * rounding mode), for 16s four channels and AC4, and for 16u AC4; 16u four channels still round half up there. Every
 * mean is saturated to the type. Masks above 256 pixels make inexact sums: they follow single-precision running sums
 * along the rows of each part of the ROI.
 *
 * @return #rvxStsBadBorder for a bad border type, first; then #rvxStsNullPointer, #rvxStsBadStep, #rvxStsBadSize,
 *         #rvxStsBadMaskSize and #rvxStsNullPointer for a missing constant, as the 8u filters have them. The 16u AC4
 *         form checks the border type after the mask, as the 8u C1 form does.
 * @{ */
RvxStatus rvxiFilterBoxBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s* pBorderValue,
                                       Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u* pBorderValue,
                                       Rvx8u* pBuffer);
/** @} */

/** @name Bordered box filters of 32f
 * The windows, borders, buffer and in-place use of the 8u filters above, with `pBuffer` of the size reported for
 * #rvxDataType32f. The order of the single-precision additions is part of the result.
 *
 * C1, C3 and C4 cut the ROI into a top, bottom, left and right band and an interior (or take one bordered copy when
 * the mask is not smaller than the ROI both ways), and run each part on its own: every row of a part is the sum of
 * scaled row sums, t = S / (mW mH) rounded once for each row, taken afresh on the part's rows 0, 35, 70 and so on,
 * and in between the row above plus the entering t less the leaving one, fused. A 1x1 mask copies the ROI.
 *
 * AC4 runs column sums down each part of the ROI and a sum along each row, and multiplies each by 1 / (mW mH); a 3x3
 * mask adds the three rows and then the three columns of each window directly. Alpha is left as it is.
 *
 * @return #rvxStsBadBorder first for AC4, after the mask for the other layouts; otherwise as the 8u filters.
 * @{ */
RvxStatus rvxiFilterBoxBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterBoxBorder_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                       Rvx8u* pBuffer);
/** @} */

/** Box filter of 64f images whose borders lie in memory.
 *
 * Destination pixel (x, y) becomes the mean of the source pixels in columns x - anchor.x to x - anchor.x +
 * maskSize.width - 1 and rows y - anchor.y to y - anchor.y + maskSize.height - 1, counted from `pSrc`: any anchor is
 * taken, and every pixel that a window covers must be readable. The destination rows hold the row sums and a running
 * column sum while the call works, so the images must not overlap. The sums are double precision, in an order that is
 * part of the result: the running column sum is never taken afresh, so an infinity or NaN spreads down its columns.
 * The mean is the sum times the double nearest to 1 / (maskSize.width maskSize.height). For even mask widths of 4 or
 * more, the last pixel of an odd ROI width in the last row may differ in the last bit between images, steps and
 * windows that lie on 16-byte boundaries and those that do not.
 *
 * @return #rvxStsNullPointer; #rvxStsBadSize for an ROI or a mask side below 1; #rvxStsBadStep for a source step
 *         below 8 (roiSize.width + maskSize.width - 1) or a destination step below 8 roiSize.width.
 */
RvxStatus rvxiFilterBox_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize roiSize,
                                RvxiSize maskSize, RvxiPoint anchor);

/** @name Window sums
 * Each destination pixel becomes, channel by channel, the sum of its window over the bordered source, with the windows,
 * borders and buffer of the box filters above; `pBuffer` holds the bytes that rvxiSumWindowGetBufferSize() reports
 * for the ROI, the mask, the source's data type and the channel count (4 for AC4). AC4 leaves the destination's alpha
 * as it is. The destination must not overlap the source, except for 32f C1, C3 and C4, which also work in place.
 *
 * Sums of 8u pixels are exact up to masks of 65793 pixels, and those of 16-bit pixels up to 256 pixels. Larger masks,
 * and every 32f sum, follow single-precision orders of addition that are part of the result: column sums that run down
 * each part of the ROI and a sum that runs along each row, or for 32f C1, C3 and C4 the ring of the 32f box filters
 * without its scaling, each running row being the row above less the leaving row sum, plus the entering one. 8u sums
 * that round to 2^31 or more are stored as 2^31 - 1.
 *
 * @return As the box filters of the same type; the 8u C1, 8u AC4 and 16u AC4 forms check the border type after the
 *         mask, the 32f C1, C3 and C4 forms after the mask too, the others first.
 * @{ */
RvxStatus rvxiSumWindow_8u32s_C1R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                  RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                  Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_8u32s_C3R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                  RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                  Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_8u32s_C4R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                  RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                  Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_8u32s_AC4R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                   RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                   Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s* pBorderValue,
                                   Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_16s32f_C3R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s* pBorderValue,
                                   Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_16s32f_C4R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s* pBorderValue,
                                   Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_16s32f_AC4R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s* pBorderValue,
                                    Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u* pBorderValue,
                                   Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_16u32f_C3R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u* pBorderValue,
                                   Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_16u32f_C4R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u* pBorderValue,
                                   Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_16u32f_AC4R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u* pBorderValue,
                                    Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                Rvx8u* pBuffer);
RvxStatus rvxiSumWindow_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                 RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                 Rvx8u* pBuffer);
/** @} */

/** @name Window sums of rows and of columns
 * Each destination element becomes the sum of maskSize source elements of its channel: along its row, from
 * anchor pixels left of it (the row forms), or down its column, from anchor rows above it (the column forms). No
 * border is built: every pixel that a window covers must be readable, and neither step is checked.
 *
 * Row sums of 8u up to 65793 pixels, of 16s up to 512, and of 16u of any width are exact integers, converted to
 * single precision once; wider 8u and 16s rows run a single-precision sum along the row. A column's first sum is added
 * from its top row down in single precision, and each row below it is the row above plus the entering less the
 * leaving sample: roundings carry down the column.
 *
 * @return #rvxStsNullPointer; #rvxStsBadMaskSize for a mask below 1; #rvxStsBadAnchor for an anchor outside the
 *         mask. The 16u row forms first return #rvxStsBadSize for an empty ROI, after the pointers, and the 16-bit C3
 *         column forms before them; the other forms write nothing for an empty ROI and return #rvxStsNoError.
 * @{ */
RvxStatus rvxiSumWindowRow_8u32f_C1R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     int maskSize, int anchor);
RvxStatus rvxiSumWindowRow_8u32f_C3R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     int maskSize, int anchor);
RvxStatus rvxiSumWindowRow_8u32f_C4R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     int maskSize, int anchor);
RvxStatus rvxiSumWindowRow_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      int maskSize, int anchor);
RvxStatus rvxiSumWindowRow_16s32f_C3R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      int maskSize, int anchor);
RvxStatus rvxiSumWindowRow_16s32f_C4R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      int maskSize, int anchor);
RvxStatus rvxiSumWindowRow_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      int maskSize, int anchor);
RvxStatus rvxiSumWindowRow_16u32f_C3R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      int maskSize, int anchor);
RvxStatus rvxiSumWindowRow_16u32f_C4R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_8u32f_C1R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                        int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_8u32f_C3R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                        int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_8u32f_C4R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                        int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_16s32f_C3R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_16s32f_C4R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_16u32f_C3R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         int maskSize, int anchor);
RvxStatus rvxiSumWindowColumn_16u32f_C4R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         int maskSize, int anchor);
/** @} */

RVX_END_DECLS

#endif
