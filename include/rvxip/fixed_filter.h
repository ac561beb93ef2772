/** @file
 * Filters with built-in kernels: the Sobel, Prewitt and Scharr derivatives.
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

/** @name Prewitt and Scharr derivatives
 * 3 x 3 masks only (#rvxMaskSize3x3):
 *
 * - PrewittHoriz: rows -1 -1 -1 / 0 0 0 / 1 1 1; PrewittVert: every row 1 0 -1.
 * - ScharrHorizMask: rows -3 -10 -3 / 0 0 0 / 3 10 3; ScharrVertMask: rows -3 0 3 / -10 0 10 / -3 0 3.
 *
 * So a ramp that brightens to the right gives PrewittVert a negative result and ScharrVertMask a positive one.
 * Types, in-place use, steps and statuses as for the Sobel derivatives.
 * @{ */
RvxStatus rvxiFilterPrewittHorizBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                 RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                 Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterPrewittHorizBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                               RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                               Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterPrewittVertBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterPrewittVertBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                              RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                              Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrHorizMaskBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                    RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                    Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrHorizMaskBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                  RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                  Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrVertMaskBorder_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                   RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                   Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterScharrVertMaskBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                                 RvxiSize roiSize, RvxiMaskSize maskSize, RvxiBorderType borderType,
                                                 Rvx16s borderValue, Rvx8u* pBuffer);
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
 *         size above `INT_MAX`.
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

RVX_END_DECLS

#endif
