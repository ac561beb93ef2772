/** @file
 * Minimum and maximum filters: each element becomes the least or the greatest value of the same channel
 * under a rectangle of mask pixels.
 *
 * 8u and 16u compare as unsigned, 16s as signed. On 32f a step of maximum takes a when a > b and
 * otherwise b, one of minimum a when a < b and otherwise b, so that a NaN or a pair of equal zeros
 * lets the later value through: within a row the later column, within a column the later row, with
 * rows counted from the first window row of each band of the ROI that is filtered apart (the bands
 * along built sides, and the rest). Each result is one of the window's values.
 */
#ifndef RVXIP_EXTREMA_H
#define RVXIP_EXTREMA_H

#include "types.h"

RVX_BEGIN_DECLS

/** Reports the bytes of the work buffer of a minimum or maximum filter.
 *
 * The two queries are one: a buffer serves the minimum and the maximum filter of the same ROI, mask,
 * type and channels. It need not be aligned.
 *
 * @param dataType    #rvxDataType8u, #rvxDataType16u, #rvxDataType16s or #rvxDataType32f.
 * @param numChannels 1, 3 or 4; AC4 asks with 4.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadMaskSize (a side below 1),
 *         #rvxStsBadChannelCount, #rvxStsBadDataType; #rvxStsSizeOverflow for a size above 2^31 - 1.
 *         `*pBufferSize` is written only on success.
 * @{ */
RvxStatus rvxiFilterMaxBorderGetBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels,
                                           int* pBufferSize);
RvxStatus rvxiFilterMinBorderGetBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels,
                                           int* pBufferSize);
/** @} */

/** @name Minimum and maximum filters
 * Each element of the ROI becomes the greatest (Max) or least (Min) element of the same channel in the
 * maskSize.width x maskSize.height source pixels from column x - (width - 1) / 2 and row
 * y - (height - 1) / 2 on: an even mask reaches one pixel further right and down than left and up.
 * Masks of any size from 1 x 1 are accepted, also larger than the ROI; a 1 x 1 mask copies. AC4 filters
 * three channels and never writes the destination's fourth.
 *
 * The steps are not checked. Source and destination must not overlap.
 *
 * @param borderType  #rvxBorderReplicate, #rvxBorderMirror or #rvxBorderConst, with the flags of any
 *                    sides whose pixels lie in memory, or #rvxBorderInMem alone. The other sides are
 *                    built around the ROI with its in-memory sides.
 * @param borderValue The constant of #rvxBorderConst, one value a colour channel; read for no other kind.
 * @param pBuffer     Scratch of the size that rvxiFilterMaxBorderGetBufferSize() reports.
 * @return In this order: #rvxStsNullPointer (`pSrc`, `pDst`, `pBuffer`), #rvxStsBadSize,
 *         #rvxStsBadMaskSize (a side below 1), #rvxStsBadBorder (a type above 255 as unsigned, or a kind
 *         other than those above); #rvxStsNullPointer for a null `pBorderValue` under #rvxBorderConst.
 * @{ */
RvxStatus rvxiFilterMaxBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u pBorderValue[3],
                                     Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u pBorderValue[4],
                                     Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u pBorderValue[3],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, Rvx16u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u pBorderValue[3],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u pBorderValue[4],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u pBorderValue[3],
                                       Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s pBorderValue[3],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s pBorderValue[4],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s pBorderValue[3],
                                       Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f pBorderValue[3],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f pBorderValue[4],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMaxBorder_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f pBorderValue[3],
                                       Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u pBorderValue[3],
                                     Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u pBorderValue[4],
                                     Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx8u pBorderValue[3],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, Rvx16u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u pBorderValue[3],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u pBorderValue[4],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx16u pBorderValue[3],
                                       Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s pBorderValue[3],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s pBorderValue[4],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx16s pBorderValue[3],
                                       Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f pBorderValue[3],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f pBorderValue[4],
                                      Rvx8u* pBuffer);
RvxStatus rvxiFilterMinBorder_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                       RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f pBorderValue[3],
                                       Rvx8u* pBuffer);
/** @} */

/** @name 3 x 3 dilation and erosion of doubles
 * Each pixel becomes the greatest (Dilate) or least (Erode) of the 3 x 3 source pixels centred on it.
 * The source must hold a frame of one valid pixel around the ROI, which is read like the ROI; up to 16
 * bytes past the right frame column of each row but the last may be read as well, without effect.
 *
 * Where the window holds NaN or zeros of both signs, the result is the one that the order of the
 * steps gives, each step a > b ? a : b (Dilate) or a < b ? a : b (Erode). With h the fold of a row's
 * left, centre and right pixels L, C and R, and T, M, B the h of the rows above, at and below: a ROI at
 * least 3 wide and 2 high takes h = f(C, f(L, R)), except f(C, f(R, L)) in the last column of an odd
 * width and f(f(L, R), C) in the bottom frame row from column max(4 (W / 4) - 4, 0) on; row 0 is
 * f(B, f(T, M)), rows 1 to H - 3 f(B, f(M, T)), row H - 2 f(f(M, T), B), and row H - 1 (and row 0 when
 * H is 2) f(f(T, M), B). Any other ROI takes f(B, f(M, T)) with h = f(f(L, C), R).
 *
 * The steps are bytes, of any multiple. Source and destination must not overlap.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadStep (a step below 1), #rvxStsBadSize,
 *         #rvxStsStepBelowRow (`srcStep` below 8 width + 16 or `dstStep` below 8 width).
 * @{ */
RvxStatus rvxiDilate3x3_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiErode3x3_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Block extrema
 * Cuts the W x H source into blocks of blockSize.width x blockSize.height elements from its top left,
 * the last column and row of blocks narrower where the size does not divide, and writes the least
 * element of block (i, j) to element (i, j) of `pDstMin` and the greatest to `pDstMax`; either image
 * may be null. The least and greatest elements of the whole image go to `*pDstGlobalMin` and
 * `*pDstGlobalMax`, each only when not null. Without a minimum image the global minimum written is
 * the first source element, and without a maximum image the global maximum.
 *
 * 8u and 16u compare as unsigned, 16s as signed. On 32f each step is a < b ? a : b (minimum) or
 * a > b ? a : b (maximum), so a NaN or a pair of equal zeros lets the later value through. For blocks
 * of 16 x 16, lane k of a block folds columns k and k + 8 of each row in turn, from rows 0 on, and the
 * eight lanes L0 to L7 fold as ((L4 L5)(L6 L7))((L0 L1)(L2 L3)) in the left block of each pair of full
 * blocks, as ((L5 L4)(L7 L6))((L1 L0)(L3 L2)) in the right, and as ((L2 L6)(L3 L7))((L0 L4)(L1 L5))
 * in a block alone or at the right edge, whose lanes past its width take its first element; the
 * globals are two running values g0 (left and lone blocks) and g1 (right blocks, and lone ones by
 * ((L3 L7)(L2 L6))((L1 L5)(L0 L4))), written as g1 folded with g0. Other sizes fold each block down
 * its columns, then across them.
 *
 * With 16 x 16 blocks the global maximum is written first, otherwise the global minimum.
 *
 * @return In this order: #rvxStsNullPointer (`pSrc`, then both block images null), #rvxStsBadSize
 *         (the image or the block size), #rvxStsBadStep (`srcStep` below W elements, then the step of
 *         each block image given below its width in elements).
 * @{ */
RvxStatus rvxiBlockMinMax_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDstMin, int dstMinStep,
                                 Rvx8u* pDstMax, int dstMaxStep, RvxiSize blockSize, Rvx8u* pDstGlobalMin,
                                 Rvx8u* pDstGlobalMax);
RvxStatus rvxiBlockMinMax_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDstMin, int dstMinStep,
                                  Rvx16u* pDstMax, int dstMaxStep, RvxiSize blockSize, Rvx16u* pDstGlobalMin,
                                  Rvx16u* pDstGlobalMax);
RvxStatus rvxiBlockMinMax_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDstMin, int dstMinStep,
                                  Rvx16s* pDstMax, int dstMaxStep, RvxiSize blockSize, Rvx16s* pDstGlobalMin,
                                  Rvx16s* pDstGlobalMax);
RvxStatus rvxiBlockMinMax_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDstMin, int dstMinStep,
                                  Rvx32f* pDstMax, int dstMaxStep, RvxiSize blockSize, Rvx32f* pDstGlobalMin,
                                  Rvx32f* pDstGlobalMax);
/** @} */

RVX_END_DECLS

#endif
