/** @file
 * Filling a region with a constant.
 *
 * The value is written bit for bit. Pointers and steps (in bytes) may have any alignment; steps are not checked and may
 * be zero or negative. The statuses are, in this order:
 * - #rvxStsNullPointer: a pointer is null;
 * - #rvxStsBadSize: the width or the height is below 1.
 */
#ifndef RVXIP_FILL_H
#define RVXIP_FILL_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Fill
 * Sets every pixel; value[c] goes to channel c. AC4 keeps its alpha.
 * @{ */
RvxStatus rvxiSet_8u_C1R(Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16u_C1R(Rvx16u value, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16s_C1R(Rvx16s value, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32s_C1R(Rvx32s value, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32f_C1R(Rvx32f value, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_8u_C3R(const Rvx8u value[3], Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16u_C3R(const Rvx16u value[3], Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16s_C3R(const Rvx16s value[3], Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32s_C3R(const Rvx32s value[3], Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32f_C3R(const Rvx32f value[3], Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_8u_C4R(const Rvx8u value[4], Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16u_C4R(const Rvx16u value[4], Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16s_C4R(const Rvx16s value[4], Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32s_C4R(const Rvx32s value[4], Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32f_C4R(const Rvx32f value[4], Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_8u_AC4R(const Rvx8u value[3], Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16u_AC4R(const Rvx16u value[3], Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16s_AC4R(const Rvx16s value[3], Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32s_AC4R(const Rvx32s value[3], Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32f_AC4R(const Rvx32f value[3], Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Masked fill
 * Sets the pixels whose byte in the mask image is not 0. The others may be written back unchanged, so no other thread
 * may change them during a call.
 * @{ */
RvxStatus rvxiSet_8u_C1MR(Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask, int maskStep);
RvxStatus rvxiSet_16u_C1MR(Rvx16u value, Rvx16u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask, int maskStep);
RvxStatus rvxiSet_16s_C1MR(Rvx16s value, Rvx16s* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask, int maskStep);
RvxStatus rvxiSet_32s_C1MR(Rvx32s value, Rvx32s* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask, int maskStep);
RvxStatus rvxiSet_32f_C1MR(Rvx32f value, Rvx32f* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask, int maskStep);
RvxStatus rvxiSet_8u_C3MR(const Rvx8u value[3], Rvx8u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                          int maskStep);
RvxStatus rvxiSet_16u_C3MR(const Rvx16u value[3], Rvx16u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_16s_C3MR(const Rvx16s value[3], Rvx16s* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_32s_C3MR(const Rvx32s value[3], Rvx32s* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_32f_C3MR(const Rvx32f value[3], Rvx32f* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_8u_C4MR(const Rvx8u value[4], Rvx8u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                          int maskStep);
RvxStatus rvxiSet_16u_C4MR(const Rvx16u value[4], Rvx16u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_16s_C4MR(const Rvx16s value[4], Rvx16s* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_32s_C4MR(const Rvx32s value[4], Rvx32s* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_32f_C4MR(const Rvx32f value[4], Rvx32f* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_8u_AC4MR(const Rvx8u value[3], Rvx8u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                           int maskStep);
RvxStatus rvxiSet_16u_AC4MR(const Rvx16u value[3], Rvx16u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                            int maskStep);
RvxStatus rvxiSet_16s_AC4MR(const Rvx16s value[3], Rvx16s* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                            int maskStep);
RvxStatus rvxiSet_32s_AC4MR(const Rvx32s value[3], Rvx32s* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                            int maskStep);
RvxStatus rvxiSet_32f_AC4MR(const Rvx32f value[3], Rvx32f* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                            int maskStep);
/** @} */

/** @name Channel fill
 * Sets one channel: pDst is that channel's address in the first pixel. The other channels are neither read nor written,
 * so another thread may work on them meanwhile.
 * @{ */
RvxStatus rvxiSet_8u_C3CR(Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16u_C3CR(Rvx16u value, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16s_C3CR(Rvx16s value, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32s_C3CR(Rvx32s value, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32f_C3CR(Rvx32f value, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_8u_C4CR(Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16u_C4CR(Rvx16u value, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_16s_C4CR(Rvx16s value, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32s_C4CR(Rvx32s value, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSet_32f_C4CR(Rvx32f value, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

RVX_END_DECLS

#endif
