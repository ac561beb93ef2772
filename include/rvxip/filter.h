/** @file
 * The general linear filter: any rectangular kernel over 8u, 16u, 16s, 32f and 64f images.
 *
 * Ask rvxiFilterBorderGetSize() for two sizes, allocate both blocks, build the specification with
 * one of the `rvxiFilterBorderInit` functions and pass it to `rvxiFilterBorder` as often as needed.
 */
#ifndef RVXIP_FILTER_H
#define RVXIP_FILTER_H

#include "types.h"

RVX_BEGIN_DECLS

/** A prepared kernel in a block of the caller's, at any alignment. It must not be moved or copied.
 * Calls that run at the same time may share it; each needs a work buffer of its own. */
typedef struct RvxiFilterBorderSpec RvxiFilterBorderSpec;

/** Reports the bytes of the specification and of the work buffer for one kernel and ROI size.
 *
 * A buffer does not serve every smaller ROI: one that is no wider or no higher than the kernel is
 * copied whole and can need more. Ask for each size that will be filtered.
 *
 * @param dataType    8u, 16u, 16s or 32f with a `kernelType` of 16s or 32f; 64f with 64f.
 * @param numChannels 1 to 4; for 64f only 1.
 * @return In this order: #rvxStsBadSize, #rvxStsBadDataType, #rvxStsBadChannel, #rvxStsNullPointer;
 *         #rvxStsSizeOverflow if either size exceeds an `int`, with `*pBufferSize` set to 0.
 */
RvxStatus rvxiFilterBorderGetSize(RvxiSize kernelSize, RvxiSize dstRoiSize, RvxDataType dataType,
                                  RvxDataType kernelType, int numChannels, int* pSpecSize, int* pBufferSize);

/** @name Building a specification
 * Copies a kernel, given row after row, into `pSpec` and sets the offset to 0.
 *
 * - `_16s` serves 8u, 16u and 16s images and divides every sum by `divisor`. The sums are exact
 *   integers for 8u images, and for one-channel 16s images under a kernel of at least 3 columns and
 *   2 rows. Otherwise the divisor is folded into single-precision coefficients and the call acts
 *   as `_32f`.
 * - `_32f` serves 8u, 16u, 16s and 32f images and sums in single precision.
 * - `_64f` serves one-channel 64f images and takes only #rvxRndNear.
 *
 * `roundMode` may carry #rvxRndAccurateFlag, which asks for the exact division of integer sums.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadDataType, #rvxStsBadChannel,
 *         #rvxStsBadRoundMode, #rvxStsZeroKernelDivisor. `_16s` and `_32f` warn with
 *         #rvxStsRoundFlagIgnored where the flag has no effect.
 * @{ */
RvxStatus rvxiFilterBorderInit_16s(const Rvx16s* pKernel, RvxiSize kernelSize, int divisor, RvxDataType dataType,
                                   int numChannels, RvxRoundMode roundMode, RvxiFilterBorderSpec* pSpec);
RvxStatus rvxiFilterBorderInit_32f(const Rvx32f* pKernel, RvxiSize kernelSize, RvxDataType dataType, int numChannels,
                                   RvxRoundMode roundMode, RvxiFilterBorderSpec* pSpec);
RvxStatus rvxiFilterBorderInit_64f(const Rvx64f* pKernel, RvxiSize kernelSize, RvxDataType dataType, int numChannels,
                                   RvxRoundMode roundMode, RvxiFilterBorderSpec* pSpec);
/** @} */

/** Sets the accuracy of a built specification and the offset that is added to every result.
 *
 * #rvxHintAccurate sets #rvxRndAccurateFlag where the sums are integers. Every other hint clears the
 * flag, also one that was given to the Init function.
 *
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSpec for a block that no Init function built;
 *         #rvxStsNotSupported for an offset other than 0 on 16s, 32f or 64f images.
 */
RvxStatus rvxiFilterBorderSetMode(RvxHint hint, int offset, RvxiFilterBorderSpec* pSpec);

/** @name Filtering with a border
 * Correlates every channel with the kernel K of kw x kh coefficients, which is not mirrored:
 *
 *     dst(x, y) = sum of K[r][c] * src(x + c - (kw - 1) / 2, y + r - (kh - 1) / 2)
 *
 * Integer results get the offset, are rounded and saturate. The images must not overlap.
 *
 * The ROI is filtered as up to five regions: the rows at the top and at the bottom and the columns
 * at the left and at the right that need a built border, and the interior. It is one region if it
 * needs no border or is no wider or no higher than the kernel. Rounding depends on a region's width:
 *
 * - Single-precision sums obey the rounding mode only in regions narrower than 8 pixels (8u C4: 9),
 *   where a NaN stores 0. Wider regions round as the thread's floating-point control says, and a
 *   NaN stores 255 (8u), 32767 (16s) or 0 (16u). The sums themselves are formed in round to
 *   nearest whatever the control.
 * - Integer sums obey the rounding mode with #rvxRndAccurateFlag, and under #rvxRndFinancial with a
 *   kernel of several rows and columns. An 8u result can still be one off for a sum below 0 or above
 *   2^22, a negative divisor, or a floating-point control other than the default.
 * - Other integer sums may be multiplied by a single-precision reciprocal, so that 255 / 3 can give
 *   84 under #rvxRndZero, and may round half to even whatever the mode if the divisor is a power of
 *   two. For an 8u kernel of one row or column the thread's control may take the place of the mode.
 *
 * In regions narrower than 8 pixels, one-channel 8u, 16u and 16s images under single-precision
 * coefficients sum a kernel row of 2193 columns or more (8u: 4800) in lanes from the first 64-byte
 * boundary of its source row, so the last bits of the sum, and a result near a half, follow that
 * address: in the caller's image, or where the border is built in `pBuffer`, whose area for it
 * starts at the first 32-byte boundary.
 *
 * @param borderType  #rvxBorderReplicate, #rvxBorderMirror or #rvxBorderConst, with the flags of any
 *                    sides whose pixels lie in memory, or #rvxBorderInMem alone. In-memory pixels
 *                    count as part of the image that is reflected or replicated.
 * @param borderValue One value a channel, for #rvxBorderConst only.
 * @param pBuffer     Scratch of the reported size, at any alignment. It is not touched if all four
 *                    sides lie in memory.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep (`srcStep` below 1 or
 *         `dstStep` below a row), #rvxStsBadBorder, #rvxStsBadSpec (not built by an Init function,
 *         built for another data type, or for integer sums of 16s images and used with several
 *         channels).
 * @{ */
RvxStatus rvxiFilterBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiBorderType borderType, const Rvx8u borderValue[1],
                                  const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiBorderType borderType, const Rvx8u borderValue[3],
                                  const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiBorderType borderType, const Rvx8u borderValue[4],
                                  const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx16s borderValue[1],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx16s borderValue[3],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx16s borderValue[4],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx16u borderValue[1],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx16u borderValue[3],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx16u borderValue[4],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx32f borderValue[1],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx32f borderValue[3],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx32f borderValue[4],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBorder_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiBorderType borderType, const Rvx64f borderValue[1],
                                   const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer);
/** @} */

/** Reports the bytes of the work buffer of rvxiFilter_64f_C1R().
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize; #rvxStsSizeOverflow, with `*pSize` set to 0.
 */
RvxStatus rvxiFilterGetBufSize_64f_C1R(RvxiSize kernelSize, int dstWidth, int* pSize);

/** Convolves an image whose border lies in memory with a kernel K, which is mirrored:
 *
 *     dst(x, y) = sum of K[j][i] * src(x + anchor.x - i, y + anchor.y - j)
 *
 * The products are fused into the sum in the order of the source pixels, row by row.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep (`srcStep` below a row with
 *         its border or `dstStep` below a row), #rvxStsBadAnchor (outside the kernel).
 */
RvxStatus rvxiFilter_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize dstRoiSize,
                             const Rvx64f* pKernel, RvxiSize kernelSize, RvxiPoint anchor, Rvx8u* pBuffer);

RVX_END_DECLS

#endif
