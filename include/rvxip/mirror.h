/** @file
 * Reflections of a region: about its middle row or column, and about its diagonals.
 *
 * Pixels move as bit patterns. Pointers and steps (in bytes) may have any alignment. Unless a group says otherwise,
 * steps are not checked and may be negative, and the regions must not overlap.
 */
#ifndef RVXIP_MIRROR_H
#define RVXIP_MIRROR_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Mirror
 * `flip` reverses the order of the rows (#rvxAxisHorizontal), of the pixels in each row (#rvxAxisVertical) or of both
 * (#rvxAxisBoth). AC4 alpha stays where it is, also in place. Equal pointers with equal steps mean in place.
 * The statuses are, in this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadAxis.
 *
 * The C1R forms also take #rvxAxisDiagonal and #rvxAxisAntiDiagonal. roiSize is then the size of the destination, whose
 * transpose is the size of the source, and the statuses are, in this order:
 * - #rvxStsNullPointer;
 * - #rvxStsBadStep: a step is below 1 or no multiple of the element size;
 * - #rvxStsBadSize;
 * - #rvxStsNotSupported: the two regions share a byte.
 * @{ */
RvxStatus rvxiMirror_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_32s_C3R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_32s_C4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                             RvxiAxis flip);
RvxStatus rvxiMirror_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                              RvxiAxis flip);
RvxStatus rvxiMirror_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                              RvxiAxis flip);
RvxStatus rvxiMirror_32s_AC4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                              RvxiAxis flip);
RvxStatus rvxiMirror_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                              RvxiAxis flip);

RvxStatus rvxiMirror_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_32s_C1IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_32s_C3IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_32s_C4IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_32s_AC4IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
RvxStatus rvxiMirror_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip);
/** @} */

/** @name Transpose
 * The pixel in row y and column x goes to row x and column y; roiSize is the size of the source. In place the region
 * must be square. Equal pointers mean in place, with dstStep: always for C1R and 8u C4R, and for the other forms when
 * the steps are equal too. The statuses are, in this order: #rvxStsNullPointer, #rvxStsBadSize.
 * @{ */
RvxStatus rvxiTranspose_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32s_C3R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32s_C4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);

RvxStatus rvxiTranspose_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32s_C1IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32s_C3IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32s_C4IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiTranspose_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

RVX_END_DECLS

#endif
