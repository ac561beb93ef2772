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

RVX_END_DECLS

#endif
