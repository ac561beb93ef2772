/** @file
 * Addition and subtraction of images.
 */
#ifndef RVXIP_ADD_SUB_H
#define RVXIP_ADD_SUB_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Add
 * Each destination element is the sum of the two source elements. The destination may be either source.
 *
 * Steps are not checked, and may be zero or negative. Statuses, in this order: #rvxStsBadSize for a C3 or C4 width
 * below 1, #rvxStsNullPointer, #rvxStsBadSize. An `_L` call with a step or an image of 2^31 - 1 bytes or more accepts a
 * width or height of zero and does nothing.
 * @{ */
RvxStatus rvxiAdd_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                           int dstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_C1R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C1IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C3R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C3IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_AC4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                             int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_AC4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                              RvxiSizeL roiSize);
/** @} */

RVX_END_DECLS

#endif
