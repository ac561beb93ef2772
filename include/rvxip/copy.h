/** @file
 * Copies of a region: whole, under a mask, by channel, and between channel layouts.
 *
 * Elements move as bit patterns, so NaN payloads and negative zeros survive. Pointers and steps (in bytes) may have any
 * alignment. Unless a group says otherwise, steps are not checked and may be zero or negative, the regions must not
 * overlap, and the statuses are, in this order:
 * - #rvxStsNullPointer: a pointer is null;
 * - #rvxStsBadSize: the width or the height is below 1.
 *
 * Destination alpha and unselected pixels keep their values but may be written back, so no other thread may change them
 * during a call.
 */
#ifndef RVXIP_COPY_H
#define RVXIP_COPY_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Copy
 * Copies every pixel; AC4 copies the three colours. A source step of 0 repeats one row, and the source may be the
 * destination itself.
 * @{ */
RvxStatus rvxiCopy_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C3R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_AC4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);

RvxStatus rvxiCopy_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiCopy_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiCopy_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiCopy_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiCopy_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiCopy_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiCopy_8u_AC4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiCopy_32f_AC4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep, RvxiSizeL roiSize);
/** @} */

/** Flags of rvxiCopyManaged_8u_C1R. They choose how memory is touched and never change the result. */
enum {
    rvxCopyTemporal = 0, /**< Through the caches. */
    rvxCopyNonTemporalStore = 1, /**< The destination is written past the caches. */
    rvxCopyNonTemporalLoad = 2 /**< The source is read with streaming loads. */
};

/** As rvxiCopy_8u_C1R, but `flags` and not the size decide about the caches. Unknown bits are ignored. */
RvxStatus rvxiCopyManaged_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, int flags);

/** @name Masked copy
 * Copies the pixels whose byte in the mask image is not 0.
 * @{ */
RvxStatus rvxiCopy_8u_C1MR(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                           const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_16u_C1MR(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_16s_C1MR(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_32s_C1MR(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_32f_C1MR(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_8u_C3MR(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                           const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_16u_C3MR(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_16s_C3MR(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_32s_C3MR(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_32f_C3MR(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_8u_C4MR(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                           const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_16u_C4MR(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_16s_C4MR(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_32s_C4MR(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_32f_C4MR(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_8u_AC4MR(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                            const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_16u_AC4MR(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_16s_AC4MR(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_32s_AC4MR(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                             const Rvx8u* pMask, int maskStep);
RvxStatus rvxiCopy_32f_AC4MR(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                             const Rvx8u* pMask, int maskStep);
/** @} */

/** @name Dropping and adding alpha
 * Copies the three colours between four- and three-channel pixels. C3AC4R leaves the destination's alpha as it is.
 * @{ */
RvxStatus rvxiCopy_8u_AC4C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_AC4C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_AC4C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_AC4C3R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_AC4C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C3AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C3AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C3AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C3AC4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C3AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Channel copy
 * Copies one channel: out of interleaved pixels (C3C1R, C4C1R), into them (C1C3R, C1C4R) or between them (C3CR, C4CR).
 * The pointer to an interleaved image chooses the channel: pass that channel's address in the first pixel. The
 * destination's other channels are neither read nor written.
 * @{ */
RvxStatus rvxiCopy_8u_C3C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C3C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C3C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C3C1R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C3C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C4C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C4C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C4C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C4C1R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C4C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C1C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C1C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C1C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C1C3R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C1C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C1C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C1C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C1C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C1C4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C1C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C3CR(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C3CR(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C3CR(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C3CR(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C3CR(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C4CR(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C4CR(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C4CR(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C4CR(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C4CR(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Planes
 * Splits interleaved pixels into one plane for each channel (C3P3R, C4P4R) or merges such planes (P3C3R, P4C4R). All
 * planes share one step, and none of their pointers may be null.
 * @{ */
RvxStatus rvxiCopy_8u_C3P3R(const Rvx8u* pSrc, int srcStep, Rvx8u* const pDst[3], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C3P3R(const Rvx16u* pSrc, int srcStep, Rvx16u* const pDst[3], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C3P3R(const Rvx16s* pSrc, int srcStep, Rvx16s* const pDst[3], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C3P3R(const Rvx32s* pSrc, int srcStep, Rvx32s* const pDst[3], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C3P3R(const Rvx32f* pSrc, int srcStep, Rvx32f* const pDst[3], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_C4P4R(const Rvx8u* pSrc, int srcStep, Rvx8u* const pDst[4], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_C4P4R(const Rvx16u* pSrc, int srcStep, Rvx16u* const pDst[4], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_C4P4R(const Rvx16s* pSrc, int srcStep, Rvx16s* const pDst[4], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_C4P4R(const Rvx32s* pSrc, int srcStep, Rvx32s* const pDst[4], int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_C4P4R(const Rvx32f* pSrc, int srcStep, Rvx32f* const pDst[4], int dstStep, RvxiSize roiSize);

RvxStatus rvxiCopy_8u_P3C3R(const Rvx8u* const pSrc[3], int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_P3C3R(const Rvx16u* const pSrc[3], int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_P3C3R(const Rvx16s* const pSrc[3], int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_P3C3R(const Rvx32s* const pSrc[3], int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_P3C3R(const Rvx32f* const pSrc[3], int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_8u_P4C4R(const Rvx8u* const pSrc[4], int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16u_P4C4R(const Rvx16u* const pSrc[4], int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_16s_P4C4R(const Rvx16s* const pSrc[4], int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32s_P4C4R(const Rvx32s* const pSrc[4], int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiCopy_32f_P4C4R(const Rvx32f* const pSrc[4], int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Gray to colour
 * Writes each source value into every channel of its destination pixel, the fourth included.
 * @{ */
RvxStatus rvxiDup_8u_C1C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiDup_8u_C1C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Channel swap
 * Destination channel i receives source channel dstOrder[i]. Entries may repeat, also in place, and must name a source
 * channel (0 to 2 for AC4). In C3C4R an entry of 3 writes `value`, and a larger one leaves the channel as it is.
 * rvxiSwapChannels_8u_C3R works in place, with dstStep, when pSrc equals pDst.
 *
 * A step is refused (#rvxStsBadStep) only when it is 0. The forms check in different orders:
 * - C3C4R, C4C3R and 8u C3R: all pointers, size, steps;
 * - 8u C4IR: all pointers, step, size;
 * - the others: image pointers, steps, size, dstOrder's pointer.
 *
 * Last comes #rvxStsBadChannelOrder for an entry out of range.
 * @{ */
RvxStatus rvxiSwapChannels_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                  const int dstOrder[3]);
RvxStatus rvxiSwapChannels_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[3]);
RvxStatus rvxiSwapChannels_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[3]);
RvxStatus rvxiSwapChannels_32s_C3R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[3]);
RvxStatus rvxiSwapChannels_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[3]);
RvxStatus rvxiSwapChannels_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                  const int dstOrder[4]);
RvxStatus rvxiSwapChannels_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[4]);
RvxStatus rvxiSwapChannels_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[4]);
RvxStatus rvxiSwapChannels_32s_C4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[4]);
RvxStatus rvxiSwapChannels_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[4]);
RvxStatus rvxiSwapChannels_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   const int dstOrder[3]);
RvxStatus rvxiSwapChannels_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    const int dstOrder[3]);
RvxStatus rvxiSwapChannels_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    const int dstOrder[3]);
RvxStatus rvxiSwapChannels_32s_AC4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                    const int dstOrder[3]);
RvxStatus rvxiSwapChannels_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    const int dstOrder[3]);
RvxStatus rvxiSwapChannels_8u_C4C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                    const int dstOrder[3]);
RvxStatus rvxiSwapChannels_16u_C4C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                     const int dstOrder[3]);
RvxStatus rvxiSwapChannels_16s_C4C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                     const int dstOrder[3]);
RvxStatus rvxiSwapChannels_32s_C4C3R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                     const int dstOrder[3]);
RvxStatus rvxiSwapChannels_32f_C4C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     const int dstOrder[3]);

RvxStatus rvxiSwapChannels_8u_C3C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                    const int dstOrder[4], Rvx8u value);
RvxStatus rvxiSwapChannels_16u_C3C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                     const int dstOrder[4], Rvx16u value);
RvxStatus rvxiSwapChannels_16s_C3C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                     const int dstOrder[4], Rvx16s value);
RvxStatus rvxiSwapChannels_32s_C3C4R(const Rvx32s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                     const int dstOrder[4], Rvx32s value);
RvxStatus rvxiSwapChannels_32f_C3C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     const int dstOrder[4], Rvx32f value);

RvxStatus rvxiSwapChannels_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const int dstOrder[3]);
RvxStatus rvxiSwapChannels_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const int dstOrder[4]);
/** @} */

RVX_END_DECLS

#endif
