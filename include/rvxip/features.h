/** @file
 * Local binary patterns: images of codes that compare each pixel with some of its neighbours, and the bit distance
 * between two such code images.
 *
 * Border types: only the four flags #rvxBorderInMemTop, #rvxBorderInMemBottom, #rvxBorderInMemLeft and
 * #rvxBorderInMemRight are read. A side whose flag is set is read from the caller's memory beyond the ROI (where two
 * such sides meet, the corner too); every other side repeats the ROI's edge pixel, whatever the kind, and nothing
 * beyond it is read. No border type is rejected.
 */
#ifndef RVXIP_FEATURES_H
#define RVXIP_FEATURES_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Local-binary-pattern images
 * Writes for every ROI pixel a code with one bit per neighbour, set where the neighbour is at least the centre (a NaN
 * on either side sets none). Mode3x3 compares the eight pixels around the centre, clockwise from the top-left one;
 * Mode5x5 with 8-bit codes the four diagonal neighbours and the four pixels two steps away along the axes, clockwise
 * from the top-left one; Mode5x5 with 16-bit codes the sixteen pixels of the outer ring of the 5x5 window that are no
 * corner, clockwise from (-2, -1), that is one row up and two columns left. The window reaches 1 (3x3) or 2 (5x5)
 * pixels beyond the ROI on in-memory sides.
 *
 * Only the two low bits of `mode` are read, and no value is rejected. With N neighbours numbered k = 0 to N - 1 in
 * the order above, neighbour k sets bit (N - k) mod N in mode 0, bit k in mode 1, bit N - 1 - k in mode 2 and bit
 * (k + 1) mod N in mode 3.
 *
 * Steps are in bytes and may be negative; source and destination must not overlap.
 * @return #rvxStsNullPointer (`pSrc`, then `pDst`), then #rvxStsBadSize for a width, then a height, below 1.
 * @{ */
RvxStatus rvxiLBPImageMode3x3_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                     int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode3x3_32f8u_C1R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode5x5_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                     int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode5x5_32f8u_C1R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode5x5_8u16u_C1R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode5x5_32f16u_C1R(const Rvx32f* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiSize dstRoiSize, int mode, RvxiBorderType borderType);
/** @} */

/** @name Bit distance of two code images at a horizontal shift
 * Writes for every ROI pixel (x, y) the sum, over the 5x5 window around it, of the number of bits in which the first
 * source at (x + j, y + i) differs from the second at (x + shift + j, y + i), for i and j from -2 to 2: at most 200
 * (8u) or 400 (16u). `shift` is first clamped to [-W, W], W being the ROI width. A row beyond a built side is
 * replaced once for both sources; the two columns are replaced each on its own, the second after the shift.
 *
 * On in-memory sides the sources are read 2 rows above and below, 2 columns left and right in the first source, and
 * in the second up to 2 + max(-shift, 0) columns left and 2 + max(shift, 0) right.
 * @return #rvxStsNullPointer (`pSrc1`, `pSrc2`, then `pDst`), then #rvxStsBadSize for a width, then a height, below 1.
 * @{ */
RvxStatus rvxiLBPImageHorizCorr_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                       int dstStep, RvxiSize dstRoiSize, int shift, RvxiBorderType borderType);
RvxStatus rvxiLBPImageHorizCorr_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                        Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize, int shift,
                                        RvxiBorderType borderType);
/** @} */

RVX_END_DECLS

#endif
