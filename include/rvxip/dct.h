/** @file
 * Discrete cosine transforms: of 32f images of any size, of 8 x 8 blocks in fixed and in floating point, and the
 * zigzag order of blocks.
 *
 * A block is 64 contiguous elements in row-major order, at any alignment: element 8u + v of a coefficient block holds
 * vertical frequency u and horizontal frequency v. `R` forms read or write the image side of a transform as 8 rows of
 * 8 pixels at a step in bytes, which may be any value from 1 up; the coefficient side is always a block. Every function
 * reads all of its input before it writes, so the `I` forms and a source equal to the destination are safe.
 *
 * The transforms are orthonormal: F(u, v) = 1/4 C(u) C(v) sum over y and x of f(y, x) cos((2y + 1) u pi / 16)
 * cos((2x + 1) v pi / 16), with C(0) = 1 / sqrt(2) and C(k) = 1 otherwise; a constant block c has F(0, 0) = 8c. The
 * algorithms below, not this formula, define the bits.
 */
#ifndef RVXIP_DCT_H
#define RVXIP_DCT_H

#include "types.h"

RVX_BEGIN_DECLS

typedef struct RvxiDctFwdSpec2D RvxiDctFwdSpec2D;
typedef struct RvxiDctInvSpec2D RvxiDctInvSpec2D;

/** @name Specifications of image transforms
 * The orthonormal two-dimensional DCT-II (forward) and DCT-III (inverse) of each channel of an image of the size
 * given to Init, computed along every row and then along every column. A side of 1, 2, 4 or 8 takes a fixed kernel and
 * the other sides below 36 direct sums, each with a fixed order of operations; powers of two from 16 take a real FFT
 * and the other sides a chirp convolution, which agree with the definition within rounding. An 8 x 8 image takes the
 * 8 x 8 transform of 32f blocks.
 *
 * Ask GetSize (the same for both directions) for three sizes, allocate the blocks at any alignment, and call Init; the
 * initialisation buffer is needed only during Init and may be null if its size is 0. The specification must not be
 * moved afterwards. It serves any number of threads, each with a work buffer of its own.
 * @return In this order: rvxStsNullPointer (GetSize: an output; Init: pSpec); rvxStsBadSize for a side below 1, or a
 *         side of 2^28 or more, or one that is no power of two from 2^25 on (GetSize) or 2^26 on (Init); from Init,
 *         rvxStsNullPointer for a missing initialisation buffer; rvxStsSizeOverflow for a size that does not fit an
 *         int. A failed GetSize writes nothing, and a failed Init leaves a specification that every transform refuses.
 * @{ */
RvxStatus rvxiDCTFwdGetSize_32f(RvxiSize roiSize, int* pSpecSize, int* pInitSize, int* pBufSize);
RvxStatus rvxiDCTInvGetSize_32f(RvxiSize roiSize, int* pSpecSize, int* pInitSize, int* pBufSize);
RvxStatus rvxiDCTFwdInit_32f(RvxiDctFwdSpec2D* pSpec, RvxiSize roiSize, Rvx8u* pInitBuf);
RvxStatus rvxiDCTInvInit_32f(RvxiDctInvSpec2D* pSpec, RvxiSize roiSize, Rvx8u* pInitBuf);
/** @} */

/** @name Image transforms
 * Of an image of the specification's size. AC4 alpha is neither read nor written. The source may be the destination;
 * steps are in bytes and are not compared with the width.
 * @return In this order: rvxStsNullPointer for pSpec (and, in the inverse C4R and AC4R, for pBuffer); rvxStsBadSpec
 *         for a block that the Init of this direction did not fill; rvxStsNullPointer for an image;
 *         rvxStsBadStep for a step below 1; rvxStsNullPointer for pBuffer.
 * @{ */
RvxStatus rvxiDCTFwd_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, const RvxiDctFwdSpec2D* pSpec,
                             Rvx8u* pBuffer);
RvxStatus rvxiDCTFwd_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, const RvxiDctFwdSpec2D* pSpec,
                             Rvx8u* pBuffer);
RvxStatus rvxiDCTFwd_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, const RvxiDctFwdSpec2D* pSpec,
                             Rvx8u* pBuffer);
RvxStatus rvxiDCTFwd_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, const RvxiDctFwdSpec2D* pSpec,
                              Rvx8u* pBuffer);
RvxStatus rvxiDCTInv_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, const RvxiDctInvSpec2D* pSpec,
                             Rvx8u* pBuffer);
RvxStatus rvxiDCTInv_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, const RvxiDctInvSpec2D* pSpec,
                             Rvx8u* pBuffer);
RvxStatus rvxiDCTInv_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, const RvxiDctInvSpec2D* pSpec,
                             Rvx8u* pBuffer);
RvxStatus rvxiDCTInv_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, const RvxiDctInvSpec2D* pSpec,
                              Rvx8u* pBuffer);
/** @} */

/** @name 8 x 8 transforms of 16-bit blocks
 * In fixed point with exactly defined rounding, saturation and wrap-around, so that they agree with the formula
 * within one unit for samples from -256 to 255. Forward coefficients always lie in -2048..2047 (a block of 511 gives
 * a DC of -2048, since a 32-bit sum wraps), inverse samples in -512..511.
 *
 * 8u forms widen pixels without a shift. `FwdLS` adds `addVal` to each pixel with 16-bit wrap-around before the
 * transform; `InvLSClip` adds it to each inverse sample likewise, saturates to 0..255, then takes the larger of that
 * and `clipMin` and the smaller of the result and `clipMax`. `Inv_16s8u` saturates to 0..255.
 * @return rvxStsNullPointer (source first); rvxStsBadStep for a step below 1.
 * @{ */
RvxStatus rvxiDCT8x8Fwd_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
RvxStatus rvxiDCT8x8Fwd_16s_C1I(Rvx16s* pSrcDst);
RvxStatus rvxiDCT8x8Fwd_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst);
RvxStatus rvxiDCT8x8Fwd_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst);
RvxStatus rvxiDCT8x8FwdLS_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, Rvx16s addVal);
RvxStatus rvxiDCT8x8Inv_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
RvxStatus rvxiDCT8x8Inv_16s_C1I(Rvx16s* pSrcDst);
RvxStatus rvxiDCT8x8Inv_16s_C1R(const Rvx16s* pSrc, Rvx16s* pDst, int dstStep);
RvxStatus rvxiDCT8x8Inv_16s8u_C1R(const Rvx16s* pSrc, Rvx8u* pDst, int dstStep);
RvxStatus rvxiDCT8x8InvLSClip_16s8u_C1R(const Rvx16s* pSrc, Rvx8u* pDst, int dstStep, Rvx16s addVal, Rvx8u clipMin,
                                        Rvx8u clipMax);
/** @} */

/** @name Reduced 16-bit inverses
 * - `Inv_2x2` and `Inv_4x4`: the inverse of a copy of the block with every coefficient outside its top-left 2 x 2 or
 *   4 x 4 corner set to 0. The others are never read.
 * - `Inv_A10`: the inverse with one bit less of intermediate precision, samples in -1024..1023.
 * - `To2x2Inv` and `To4x4Inv`: the 2 x 2 means of 4 x 4 quarters, or the 4 x 4 means of 2 x 2 cells, of the inverse,
 *   written as 4 or 16 values in row-major order. In place they overwrite the start of the block and keep the rest.
 * @return rvxStsNullPointer, source first.
 * @{ */
RvxStatus rvxiDCT8x8Inv_2x2_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
RvxStatus rvxiDCT8x8Inv_2x2_16s_C1I(Rvx16s* pSrcDst);
RvxStatus rvxiDCT8x8Inv_4x4_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
RvxStatus rvxiDCT8x8Inv_4x4_16s_C1I(Rvx16s* pSrcDst);
RvxStatus rvxiDCT8x8Inv_A10_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
RvxStatus rvxiDCT8x8Inv_A10_16s_C1I(Rvx16s* pSrcDst);
RvxStatus rvxiDCT8x8To2x2Inv_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
RvxStatus rvxiDCT8x8To2x2Inv_16s_C1I(Rvx16s* pSrcDst);
RvxStatus rvxiDCT8x8To4x4Inv_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
RvxStatus rvxiDCT8x8To4x4Inv_16s_C1I(Rvx16s* pSrcDst);
/** @} */

/** @name 8 x 8 transforms of 32f blocks
 * By tangent butterflies in single precision, in the caller's rounding mode, each with a fixed order of operations:
 * the forward scales after both passes, the inverse before its first. The inverse of the forward gives the block back
 * within rounding. Infinities and NaNs propagate.
 * @return rvxStsNullPointer, source first.
 * @{ */
RvxStatus rvxiDCT8x8Fwd_32f_C1(const Rvx32f* pSrc, Rvx32f* pDst);
RvxStatus rvxiDCT8x8Fwd_32f_C1I(Rvx32f* pSrcDst);
RvxStatus rvxiDCT8x8Inv_32f_C1(const Rvx32f* pSrc, Rvx32f* pDst);
RvxStatus rvxiDCT8x8Inv_32f_C1I(Rvx32f* pSrcDst);
/** @} */

/** @name Zigzag order
 * Between row-major order and the zigzag scan, which walks the anti-diagonals u + v = 0 to 14 in turn: one of odd sum
 * from its top right to its bottom left, one of even sum the other way, beginning 0, 1, 8, 16, 9, 2. The source and
 * the destination may be the same block.
 * @return rvxStsNullPointer, source first.
 * @{ */
RvxStatus rvxiZigzagFwd8x8_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
RvxStatus rvxiZigzagInv8x8_16s_C1(const Rvx16s* pSrc, Rvx16s* pDst);
/** @} */

RVX_END_DECLS

#endif
