/** @file
 * Filters with built-in kernels: the Sobel, Prewitt and Scharr derivatives, and the Laplace, high-pass and
 * sharpen filters.
 *
 * Each takes a work buffer whose size its query reports for the ROI width, mask and types; one buffer serves any
 * ROI that is no wider. Its start needs no alignment.
 *
 * Pixels beyond the ROI follow the border type: #rvxBorderReplicate, #rvxBorderMirror or #rvxBorderConst
 * (`borderValue`), each with any of the flags #rvxBorderInMemTop, #rvxBorderInMemBottom, #rvxBorderInMemLeft and
 * #rvxBorderInMemRight, which read the pixels beyond that side from memory; or #rvxBorderInMem alone. With all four
 * flags set the kind is ignored. The row of a pixel beyond the ROI is found first, then its column in that row: a row
 * beyond a side that is not in memory is, for the constant kind, the constant over its whole length. A mirror reflects
 * about the edge pixel, which is not repeated, again and again on a ROI smaller than the mask, except that it reads
 * its first reflection from memory when the opposite side is flagged.
 *
 * Kernels are written with their top row first and the left column first, and are not mirrored: the result is
 * the sum of each weight times the pixel under it.
 */
#ifndef RVXIP_FIXED_FILTER_H
#define RVXIP_FIXED_FILTER_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Sobel derivatives
 * Separable masks of 3 x 3 (#rvxMaskSize3x3) or 5 x 5 (#rvxMaskSize5x5), the product of a column vector (weights of
 * the rows, top first) and a row vector (weights of the columns, left first):
 *
 * | filter      | column 3x3 | row 3x3    | column 5x5      | row 5x5         |
 * |-------------|------------|------------|-----------------|-----------------|
 * | Horiz       | -1 0 1     | 1 2 1      | -1 -2 0 2 1     | 1 4 6 4 1       |
 * | Vert        | 1 2 1      | 1 0 -1     | 1 4 6 4 1       | 1 2 0 -2 -1     |
 * | NegVert     | 1 2 1      | -1 0 1     | 1 4 6 4 1       | -1 -2 0 2 1     |
 * | HorizSecond | 1 -2 1     | 1 2 1      | 1 0 -2 0 1      | 1 4 6 4 1       |
 * | VertSecond  | 1 2 1      | 1 -2 1     | 1 4 6 4 1       | 1 0 -2 0 1      |
 *
 * So Horiz is the lower rows minus the upper ones and Vert the left columns minus the right ones. 8u16s results are
 * exact; 16s results are exact and saturate; 32f sums are single precision in an order that may depend on the ROI
 * and the border. The 16s and 32f forms work in place (`pDst` equal to `pSrc`, with equal steps); the 8u16s forms
 * must not overlap. 8u16s needs a non-null `pBuffer` but does not touch it.
 *
 * @param srcStep, dstStep Any value, negative too, that is a whole number of elements; the 8u16s source step is free.
 * @return In this order: #rvxStsNullPointer for `pSrc`, `pDst` or `pBuffer`; #rvxStsBadSize;
 *         #rvxStsStepNotMultiple; #rvxStsBadMaskSize; #rvxStsBadBorder for a type above 255 or another kind.
 * @{ */
RvxStatus rvxiFilterSobelHorizBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                               RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                               Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelHorizBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                             RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                             Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelHorizBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                             RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                             Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelVertBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                              RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                              Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelVertBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                            RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                            Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelVertBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                            RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                            Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelNegVertBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                 RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                 Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelNegVertBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                               RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                               Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelHorizSecondBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                     RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                     Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelHorizSecondBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                                   RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                   Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelVertSecondBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                    RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                    Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobelVertSecondBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                                  RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                  Rvx32f borderValue, Rvx8u* pBuffer);
/** @} */

/** @name Sobel gradient magnitudes
 * The magnitude of the Sobel gradient (Gx the Vert mask, Gy the Horiz mask), as rvxiGradientVectorSobel() gives it
 * with only `pMag`; its work buffer comes from rvxiFilterSobelGetBufferSize(). No mirror.
 *
 * @return In this order: #rvxStsNullPointer for `pSrc`, `pDst` or `pBuffer`; #rvxStsBadSize;
 *         #rvxStsStepNotMultiple (8u16s: the destination only); #rvxStsBadMaskSize; #rvxStsBadArgument for a norm
 *         other than 2 and 4; #rvxStsBadBorder; then #rvxStsBadStep for a step below 1. Steps are not compared
 *         with the length of a row.
 * @{ */
RvxStatus rvxiFilterSobel_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    RvxiMaskSize maskSize, RvxNormType normType, RvxiBorderType borderType,
                                    Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobel_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiMaskSize maskSize, RvxNormType normType, RvxiBorderType borderType,
                                     Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobel_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiMaskSize maskSize, RvxNormType normType, RvxiBorderType borderType,
                                     Rvx16u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterSobel_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                  RvxiMaskSize maskSize, RvxNormType normType, RvxiBorderType borderType,
                                  Rvx32f borderValue, Rvx8u* pBuffer);
/** For the type pairs (8u, 16s), (16s, 32f), (16u, 32f) and (32f, 32f), one channel.
 * @return In this order: #rvxStsBadMaskSize; #rvxStsBadArgument for the norm; #rvxStsBadDataType;
 *         #rvxStsBadChannelCount; then as rvxiGradientVectorGetBufferSize(). */
RvxStatus rvxiFilterSobelGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                       RvxDataType srcDataType, RvxDataType dstDataType, int numChannels,
                                       int* pBufferSize);
/** @} */

/** @name Prewitt and Scharr derivatives
 * 3 x 3 masks only (#rvxMaskSize3x3):
 *
 * - PrewittHoriz: rows -1 -1 -1 / 0 0 0 / 1 1 1; PrewittVert: every row 1 0 -1.
 * - ScharrHorizMask: rows -3 -10 -3 / 0 0 0 / 3 10 3; ScharrVertMask: rows -3 0 3 / -10 0 10 / -3 0 3.
 *
 * So a ramp that brightens to the right gives PrewittVert a negative result and ScharrVertMask a positive one.
 * Types, in-place use, steps and statuses as for the Sobel derivatives. 32f sums take a fixed order on each of three
 * paths: a ROI of at most 16 columns or of one row goes pixel by pixel; one whose four sides are in memory, out of
 * place, down the columns first; any other along the rows first, with a doubled end pixel (replicate and mirror
 * borders) weighed in one rounding. So the same pixel can differ in its last bit from one path to another.
 * @{ */
RvxStatus rvxiFilterPrewittHorizBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                 RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                 Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterPrewittHorizBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                               RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                               Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterPrewittHorizBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                               RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                               Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterPrewittVertBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterPrewittVertBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                              RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                              Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterPrewittVertBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                              RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                              Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrHorizMaskBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                    RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                    Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrHorizMaskBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                  RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                  Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrHorizMaskBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                                  RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                  Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrVertMaskBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                   RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                   Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrVertMaskBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                 RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                 Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrVertMaskBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                                 RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                 Rvx32f borderValue, Rvx8u* pBuffer);
/** @} */

/** @name Roberts cross differences
 * RobertsDown is each pixel less the one up and to its left (mask -1 0 / 0 1), RobertsUp each pixel less the one up
 * and to its right (mask 0 -1 / 1 0). Only #rvxMaskSize3x3 is accepted. 16s saturates; 8u16s is exact. Under a mirror
 * 8u16s always reflects inside the ROI, where 16s and 32f take a reflection that falls beyond a side in memory from
 * there. The 16s and 32f forms work in place and then keep two rows in the buffer; 8u16s does not touch it. Steps and
 * statuses as for the Sobel derivatives.
 * @{ */
RvxStatus rvxiFilterRobertsDownBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                              RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                              Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterRobertsDownBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                              RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                              Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterRobertsDownBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterRobertsUpBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                            RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                            Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterRobertsUpBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                            RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                            Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterRobertsUpBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                              RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                              Rvx8u borderValue, Rvx8u* pBuffer);
/** Bytes of the work buffer: 64 for 8u to 16s; two rows of the width rounded up to 16 elements and 64 more for
 * 16s and for 32f. The Up query gives what the Down query gives.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize; #rvxStsBadMaskSize; #rvxStsBadDataType;
 *         #rvxStsBadChannelCount; #rvxStsSizeOverflow. Nothing is written on failure. */
RvxStatus rvxiFilterRobertsDownBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                   RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterRobertsUpBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                 RvxDataType dstDataType, int numChannels, int* pBufferSize);
/** @} */

/** @name Work buffers of the derivatives
 * Bytes of the work buffer for a ROI width: for a source and destination of 16s or of 32f, 12 x A + 32 (3 x 3) or
 * 20 x A + 32 (5 x 5), A being the width rounded up to a multiple of 16; for 8u to 16s, 32.
 *
 * The Prewitt and Scharr queries take only #rvxMaskSize3x3 and test the mask first. The queries of
 * SobelHorizSecond, SobelNegVert and SobelVertSecond first refuse a 16s source with #rvxStsBadDataType.
 *
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize; #rvxStsBadMaskSize; #rvxStsBadDataType, decided on
 *         the destination type first; #rvxStsBadChannelCount for other than one channel; #rvxStsSizeOverflow for a
 *         size above `INT_MAX`. Nothing is written on failure.
 * @{ */
RvxStatus rvxiFilterSobelVertBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                 RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterSobelHorizBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                  RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterSobelNegVertBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                    RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterSobelHorizSecondBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize,
                                                        RvxDataType srcDataType, RvxDataType dstDataType,
                                                        int numChannels, int* pBufferSize);
RvxStatus rvxiFilterSobelVertSecondBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                       RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterPrewittHorizBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                    RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterPrewittVertBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                   RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterScharrHorizMaskBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                       RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterScharrVertMaskBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                                      RvxDataType dstDataType, int numChannels, int* pBufferSize);
/** @} */

/** @name Laplace, high-pass and sharpen filters
 * Each channel on its own, with c the centre pixel and S the sum of the whole window, centre included:
 *
 * - Laplace and Hipass 3 x 3 (one kernel): -1 around 8, so 9c - S.
 * - Laplace 5 x 5: rows -1 -3 -4 -3 -1 / -3 0 6 0 -3 / -4 6 20 6 -4 / -3 0 6 0 -3 / -1 -3 -4 -3 -1.
 * - Hipass 5 x 5: -1 around 24, so 25c - S.
 * - Sharpen, 3 x 3 only: (17c - S) / 8. Integers round to nearest with ties to even; 8u takes a negative
 *   difference as 0 before dividing.
 *
 * Integer results are exact and saturate as they are stored; 32f sums are single precision in an order that depends
 * on the layout, on a value's position in its row and on the blocks below. The ROI is filtered as up to five blocks:
 * the rows at the top and at the bottom, then the columns at the left and at the right, from small bordered copies,
 * and the interior where it lies; it is one block when it is no wider or no higher than the mask or needs no border.
 * The 32f 5 x 5 Hipass moves its sums down from row to row inside a block, so their rounding grows with the row.
 *
 * Borders: #rvxBorderReplicate or #rvxBorderConst with any flags, or #rvxBorderInMem; no mirror. `borderValue` is
 * one value for C1, and points at one for each channel otherwise (three for AC4), read only for the constant kind
 * without all four flags. AC4 never writes the destination's alpha. The images must not overlap; steps are not
 * examined, but must reach the next row.
 *
 * A ROI no wider or no higher than the mask needs its whole bordered copy in the buffer: a narrower ROI can need a
 * larger buffer. Ask the query for each size.
 *
 * @return In this order: #rvxStsNullPointer for `pSrc`, `pDst` or `pBuffer`; #rvxStsBadSize; #rvxStsBadMaskSize;
 *         #rvxStsBadBorder; #rvxStsNullPointer for a value that the constant kind needs.
 * @{ */
RvxStatus rvxiFilterLaplaceBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx8u borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx16s borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                           RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                           Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx32f borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterLaplaceBorder_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                           RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                           Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                        RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx8u borderValue,
                                        Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                        RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                        Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                        RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                        Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx16s borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx32f borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterHipassBorder_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx8u borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                         RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                         Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx8u* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx16s borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                           RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx16s* borderValue,
                                           Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, Rvx32f borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                          Rvx8u* pBuffer);
RvxStatus rvxiFilterSharpenBorder_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                           RvxiMaskSize maskSize, RvxiBorderType borderType, const Rvx32f* borderValue,
                                           Rvx8u* pBuffer);
/** @} */

/** @name Work buffers of the Laplace, high-pass and sharpen filters
 * For `numChannels` of 1, 3 or 4 (4 for AC4) and a source and destination of one type. The 5 x 5 Hipass query
 * examines only `pBufferSize`, taking any type but 16s and 32f as 8u.
 *
 * @return In this order: #rvxStsBadMaskSize first for Hipass and Sharpen; #rvxStsNullPointer; #rvxStsBadSize;
 *         #rvxStsBadMaskSize; #rvxStsBadDataType; #rvxStsBadChannelCount; #rvxStsSizeOverflow for a size above
 *         `INT_MAX` or below 0. Nothing is written on failure.
 * @{ */
RvxStatus rvxiFilterLaplaceBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                               RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterHipassBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                              RvxDataType dstDataType, int numChannels, int* pBufferSize);
RvxStatus rvxiFilterSharpenBorderGetBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                               RvxDataType dstDataType, int numChannels, int* pBufferSize);
/** @} */

RVX_END_DECLS

#endif
