/** @file
 * Convolution of two images: the full result, or its valid part, by direct sums, the general filter or transforms.
 */
#ifndef RVXIP_CONVOLUTION_H
#define RVXIP_CONVOLUTION_H

#include "types.h"

RVX_BEGIN_DECLS

/** The words of #RvxAlgType that convolution reads: an algorithm, ORed with a shape of the output. */
enum {
    rvxAlgAuto = 0, /**< Chosen by the sizes of the operands. */
    rvxAlgDirect = 1,
    rvxAlgFFT = 2,
    rvxConvFull = 0, /**< (W + kw - 1) x (H + kh - 1) pixels. */
    rvxConvValid = 0x10000, /**< (W - kw + 1) x (H - kh + 1) pixels, where the kernel lies inside the image. */
};

/** Reports the bytes of the work buffer of a convolution of operands of these sizes.
 *
 * The plan is the one that the `rvxiConv` function of `dataType` (8u, 16s or 32f) makes; the buffer serves only calls
 * with the same sizes, type, channel count and word. Bits 8 to 15 and 24 to 31 of `algType` are ignored.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadAlgType (an algorithm above 2),
 *         #rvxStsBadChannelCount (not 1, 3 or 4); then, with `*pBufferSize` set to 0, #rvxStsBadAlgType for a shape
 *         other than full and valid, #rvxStsBadDataType, #rvxStsBadSize for an empty valid output. Last
 *         #rvxStsSizeOverflow, with nothing written, if a side of the full output or the size exceeds an `int`.
 */
RvxStatus rvxiConvGetBufferSize(RvxiSize src1Size, RvxiSize src2Size, RvxDataType dataType, int numChannels,
                                RvxAlgType algType, int* pBufferSize);

/** @name Convolution
 * Convolves an image A of W x H pixels with a kernel K of kw x kh pixels, each channel on its own:
 *
 *     full:  dst(x, y) = sum over i < kw, j < kh of K(i, j) * A(x - i, y - j), A being 0 outside the image
 *     valid: dst(x, y) = full(x + kw - 1, y + kh - 1)
 *
 * The kernel is the narrower operand for the full output, the narrower or lower one for the valid output; with
 * `algType` rvxAlgAuto the sizes choose direct sums, the general filter or transforms, whose results agree within
 * rounding. The destination holds the output size, which is not passed. Steps need only be positive; `pBuffer` has
 * the size that rvxiConvGetBufferSize() reports, at any alignment.
 *
 * Direct sums round as the thread's floating-point control says; sums through transforms and the filter round on
 * their own terms.
 *
 * @return In this order: #rvxStsNullPointer (an image), #rvxStsBadSize, #rvxStsBadStep, #rvxStsNullPointer
 *         (`pBuffer`), #rvxStsBadAlgType (the algorithm, then the shape); #rvxStsSizeOverflow for a full output side
 *         beyond an `int`; #rvxStsBadSize for an empty valid output. The valid output of one-channel floats through
 *         the general filter returns #rvxStsBadStep for a destination step below its row.
 * @{ */
RvxStatus rvxiConv_32f_C1R(const Rvx32f* pSrc1, int src1Step, RvxiSize src1Size, const Rvx32f* pSrc2, int src2Step,
                           RvxiSize src2Size, Rvx32f* pDst, int dstStep, RvxAlgType algType, Rvx8u* pBuffer);
RvxStatus rvxiConv_32f_C3R(const Rvx32f* pSrc1, int src1Step, RvxiSize src1Size, const Rvx32f* pSrc2, int src2Step,
                           RvxiSize src2Size, Rvx32f* pDst, int dstStep, RvxAlgType algType, Rvx8u* pBuffer);
RvxStatus rvxiConv_32f_C4R(const Rvx32f* pSrc1, int src1Step, RvxiSize src1Size, const Rvx32f* pSrc2, int src2Step,
                           RvxiSize src2Size, Rvx32f* pDst, int dstStep, RvxAlgType algType, Rvx8u* pBuffer);
/** @} */

/** @name Convolution of integers
 * As the float forms, and then each sum s becomes s * (1.0f / divisor), rounded to the nearest integer (ties to even)
 * and saturated. Sums of 8u are exact; sums of 16s are single-precision, each pair of products added exactly first.
 * A negative divisor is accepted: 8u results are then 0 wherever the sum is not. Where the plan differs:
 *
 * - One channel, full output of a one-pixel kernel: A * (K * (1.0f / divisor)), truncated toward zero.
 * - 8u, one channel, valid output: a kernel at least 3 wide and an output at least 16 wide divide the exact sum by
 *   the integer nearest the reciprocal of 1.0f / divisor, a power of two by a shift with ties to even; other valid
 *   outputs add the sums of the kernel rows in single precision, as do three and four channels when the output and
 *   kernel widths add up to less than 12.
 * - 16s, one channel, valid output by direct sums, or by the sizes' choice for a kernel below 400 pixels: the general
 *   filter, with the divisor folded into the taps, which returns #rvxStsBadStep for a destination step below its row.
 *
 * Direct sums round to integers as the thread's floating-point control says, except the full output of an image
 * narrower than 4 pixels with three or four channels: there 16s rounds to nearest whatever the control, and 8u rounds
 * ties up. The single-precision sums of 16s are themselves formed in round to nearest whatever the control.
 *
 * @return As the float forms, with #rvxStsZeroKernelDivisor for a divisor of 0 after the check of `pBuffer`.
 * @{ */
RvxStatus rvxiConv_8u_C1R(const Rvx8u* pSrc1, int src1Step, RvxiSize src1Size, const Rvx8u* pSrc2, int src2Step,
                          RvxiSize src2Size, Rvx8u* pDst, int dstStep, int divisor, RvxAlgType algType, Rvx8u* pBuffer);
RvxStatus rvxiConv_8u_C3R(const Rvx8u* pSrc1, int src1Step, RvxiSize src1Size, const Rvx8u* pSrc2, int src2Step,
                          RvxiSize src2Size, Rvx8u* pDst, int dstStep, int divisor, RvxAlgType algType, Rvx8u* pBuffer);
RvxStatus rvxiConv_8u_C4R(const Rvx8u* pSrc1, int src1Step, RvxiSize src1Size, const Rvx8u* pSrc2, int src2Step,
                          RvxiSize src2Size, Rvx8u* pDst, int dstStep, int divisor, RvxAlgType algType, Rvx8u* pBuffer);
RvxStatus rvxiConv_16s_C1R(const Rvx16s* pSrc1, int src1Step, RvxiSize src1Size, const Rvx16s* pSrc2, int src2Step,
                           RvxiSize src2Size, Rvx16s* pDst, int dstStep, int divisor, RvxAlgType algType,
                           Rvx8u* pBuffer);
RvxStatus rvxiConv_16s_C3R(const Rvx16s* pSrc1, int src1Step, RvxiSize src1Size, const Rvx16s* pSrc2, int src2Step,
                           RvxiSize src2Size, Rvx16s* pDst, int dstStep, int divisor, RvxAlgType algType,
                           Rvx8u* pBuffer);
RvxStatus rvxiConv_16s_C4R(const Rvx16s* pSrc1, int src1Step, RvxiSize src1Size, const Rvx16s* pSrc2, int src2Step,
                           RvxiSize src2Size, Rvx16s* pDst, int dstStep, int divisor, RvxAlgType algType,
                           Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
