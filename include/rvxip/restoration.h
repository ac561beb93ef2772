/** @file
 * Image restoration: decimation by fixed rational factors and deinterlacing.
 */
#ifndef RVXIP_RESTORATION_H
#define RVXIP_RESTORATION_H

#include "types.h"

RVX_BEGIN_DECLS

/** A decimation factor m/d: m destination pixels for every d source pixels. */
typedef int32_t RvxiFraction;
enum {
    rvxFraction1_2 = 0,
    rvxFraction3_5 = 1,
    rvxFraction2_3 = 2,
    rvxFraction7_10 = 3,
    rvxFraction3_4 = 4,
};

/** @name Decimation
 * Shrinks a one-channel image by a factor m/d along its rows (`Row`: (W / d) · m by H) or its columns (`Column`: W by
 * (H / d) · m), with a fixed low-pass filter of 7 to 10 integer taps for each of the m phases. The taps of a phase sum
 * to 256; a result is (sum + 128) >> 8, rounded down, and saturated. Only whole groups of d source pixels give
 * results; a shorter axis writes nothing.
 *
 * No border is built: the filters read up to 4 pixels before the ROI and 4 after its last whole group along the
 * decimated axis (1/2 and 3/5 reach 4 before, the others 3; 1/2 reaches 4 after, the others 3), which must be the
 * caller's memory. `pDst` must hold the computed size. Steps are only required to be positive.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadStep, #rvxStsBadSize, #rvxStsBadFraction.
 * @{ */
RvxStatus rvxiDecimateFilterRow_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, Rvx8u* pDst, int dstStep,
                                       RvxiFraction fraction);
RvxStatus rvxiDecimateFilterColumn_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, Rvx8u* pDst, int dstStep,
                                          RvxiFraction fraction);
/** @} */

/** Rebuilds the odd rows of an interlaced frame of an even height of at least 8; even rows are copied.
 *
 * Odd row r becomes, at each column, v = (E(r-3) + 7·E(r-1) + 7·E(r+1) + E(r+3) + t + 8) >> 4 with
 * t = 8·O(r) - 4·O(r-2) - 4·O(r+2), where E and O are even and odd rows and a row outside the frame is the nearest
 * one of the same parity. Where |t| < `threshold`, v is confined between E(r-1) and E(r+1). The result saturates.
 * Steps are not checked, and may be negative.
 *
 * @return #rvxStsNullPointer; #rvxStsBadSize for a width below 1 or a height that is odd or below 8.
 */
RvxStatus rvxiDeinterlaceFilterCAVT_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, Rvx16u threshold,
                                           RvxiSize roiSize);

/** Reports the bytes of the work buffer of the Wiener filter, which serves every element type.
 *
 * @param nChannels 1, 3 or 4 (4 also serves AC4).
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadChannelCount, #rvxStsBadMaskSize (a side
 *         below 2); #rvxStsSizeOverflow if the size exceeds an `int`. Nothing is written on failure.
 */
RvxStatus rvxiFilterWienerGetBufferSize(RvxiSize dstRoiSize, RvxiSize maskSize, int nChannels, int* pBufferSize);

/** @name Wiener filter
 * Pulls every pixel toward the mean of its window by the share of the window's variance that the noise explains:
 *
 *     dst = mean + (src - mean) * max(var - noise, 0) / max(var, noise)
 *
 * each channel with its own statistics and noise. The window of maskSize pixels has the pixel at `anchor` counted
 * from its bottom-right corner: anchor (0, 0) puts the pixel at the corner, so the window reaches maskSize - 1 - anchor
 * pixels above and left of the ROI and `anchor` pixels below and right of it, and all of that must be readable.
 * The destination must not overlap that region.
 *
 * `noise` holds one level for each colour (three for C3 and AC4, four for C4), each in [0, 1): the noise variance over
 * the squared range of values, 255² for 8u, 65535² for 16s and (max - min)² over the region read for 32f. Where any
 * level lies below 2^-23 all are estimated, as the mean local variance of the ROI, and written back (0 where a 32f
 * region is constant). Where a noise power comes out below 2^-23, the ROI is copied. 8u and 16s results are rounded as
 * the thread's floating-point control says and saturate; AC4 keeps the destination's alpha.
 *
 * Local sums run down the image; 8u sums are exact for every mask, 16s and 32f sums are single precision.
 *
 * @param pBuffer A work buffer of the size that rvxiFilterWienerGetBufferSize() reports, at any alignment.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadMaskSize (a side below 2),
 *         #rvxStsBadAnchor, #rvxStsBadStep (a step below 1), #rvxStsBadNoiseLevel (a level outside [0, 1) or NaN).
 * @{ */
RvxStatus rvxiFilterWiener_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                    RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                    RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
