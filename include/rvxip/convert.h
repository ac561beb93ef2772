/** @file
 * Conversion of images between element types.
 *
 * Steps are in bytes, and need neither cover a row nor be a multiple of the element size. The AC4 forms leave the
 * fourth channel of the destination as it was.
 *
 * Every function returns, in this order and before anything is written, #rvxStsNullPointer, #rvxStsBadSize and, where
 * its group says so, #rvxStsBadStep for a step below 1. Steps that are not checked may be zero or negative. The C3R and
 * C4R forms of 8u16u, 8u16s, 8u32s, 8u32f, 16u8u, 16s8u, 16u32f, 32f8u and 32f16u test the width before the pointers.
 *
 * No rounding mode is rejected: every value but #rvxRndZero and #rvxRndNear acts as #rvxRndFinancial. Conversions
 * from floating point deliver no exception, and leave the caller's floating-point control and flags as they were.
 */
#ifndef RVXIP_CONVERT_H
#define RVXIP_CONVERT_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Widening
 * Stores each value unchanged. Only 32u32f and 32s32f can round, which they do in the caller's rounding mode.
 * Steps are checked, except by 8s16s, 16u32u, 16u32s, 16s32s, 32u32f and 32s32f.
 * @{ */
RvxStatus rvxiConvert_8u16u_C1R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u16u_C3R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u16u_C4R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u16u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u16s_C3R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u16s_C4R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u16s_AC4R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u32s_C1R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u32s_C3R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u32s_C4R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u32s_AC4R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u32f_C1R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u32f_C3R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u32f_C4R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8u32f_AC4R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s16s_C1R(const Rvx8s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32s_C1R(const Rvx8s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32s_C3R(const Rvx8s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32s_C4R(const Rvx8s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32s_AC4R(const Rvx8s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32f_C1R(const Rvx8s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32f_C3R(const Rvx8s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32f_C4R(const Rvx8s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32f_AC4R(const Rvx8s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s64f_C1R(const Rvx8s* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32u_C1R(const Rvx16u* pSrc, int srcStep, Rvx32u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32s_C1R(const Rvx16u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32s_C3R(const Rvx16u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32s_C4R(const Rvx16u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32s_AC4R(const Rvx16u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32f_C3R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32f_C4R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u32f_AC4R(const Rvx16u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32s_C1R(const Rvx16s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32s_C3R(const Rvx16s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32s_C4R(const Rvx16s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32f_C3R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32f_C4R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32f_AC4R(const Rvx16s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32u32f_C1R(const Rvx32u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s32f_C1R(const Rvx32s* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Saturation
 * Clamps each value to the range of the destination type. Steps are checked, except by the Rs forms.
 * @{ */
RvxStatus rvxiConvert_8s8u_C1Rs(const Rvx8s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s16u_C1Rs(const Rvx8s* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_8s32u_C1Rs(const Rvx8s* pSrc, int srcStep, Rvx32u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u8u_C1R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u8u_C3R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u8u_C4R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16u8u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s8u_C1R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s8u_C3R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s8u_C4R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s8u_AC4R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s16u_C1Rs(const Rvx16s* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_16s32u_C1Rs(const Rvx16s* pSrc, int srcStep, Rvx32u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s8u_C1R(const Rvx32s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s8u_C3R(const Rvx32s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s8u_C4R(const Rvx32s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s8u_AC4R(const Rvx32s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s8s_C1R(const Rvx32s* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s8s_C3R(const Rvx32s* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s8s_C4R(const Rvx32s* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s8s_AC4R(const Rvx32s* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiConvert_32s32u_C1Rs(const Rvx32s* pSrc, int srcStep, Rvx32u* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Rounding
 * Rounds each value as `roundMode` says and clamps it to the range of the destination type. Steps are checked.
 *
 * A NaN gives 127 as 8s, 32767 as 16s and 0 as 16u. As 8u it gives 255 in AC4R and with #rvxRndFinancial, otherwise 0.
 * @{ */
RvxStatus rvxiConvert_32f8u_C1R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f8u_C3R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f8u_C4R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f8u_AC4R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                 RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f8s_C1R(const Rvx32f* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f8s_C3R(const Rvx32f* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f8s_C4R(const Rvx32f* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f8s_AC4R(const Rvx32f* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                 RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f16u_C1R(const Rvx32f* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                 RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f16u_C3R(const Rvx32f* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                 RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f16u_C4R(const Rvx32f* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                 RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f16u_AC4R(const Rvx32f* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                  RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f16s_C1R(const Rvx32f* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                 RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f16s_C3R(const Rvx32f* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                 RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f16s_C4R(const Rvx32f* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                 RvxRoundMode roundMode);
RvxStatus rvxiConvert_32f16s_AC4R(const Rvx32f* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                  RvxRoundMode roundMode);
/** @} */

/** @name Integers with a scale factor
 * Stores source * 2^-scaleFactor, rounded as `roundMode` says and clamped to the range of the destination type. Any
 * scale factor will do. Steps are not checked.
 *
 * 16u8s writes zeros from a scale factor of 16 on, and 32u16s and 32s16s from 32 on, although at that very factor the
 * largest magnitudes would round to 1.
 * @{ */
RvxStatus rvxiConvert_8u8s_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                  RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_16u8s_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                   RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_16u16s_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_16s8s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                   RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32u8u_C1RSfs(const Rvx32u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32u8s_C1RSfs(const Rvx32u* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                   RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32u16u_C1RSfs(const Rvx32u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32u16s_C1RSfs(const Rvx32u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32u32s_C1RSfs(const Rvx32u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32s16u_C1RSfs(const Rvx32s* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32s16s_C1RSfs(const Rvx32s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
/** @} */

/** @name Floating-point values with a scale factor
 * Stores the exact product source * 2^-scaleFactor, rounded as `roundMode` says and clamped to the range of the
 * destination type. Any scale factor will do. Steps are not checked.
 *
 * A NaN gives the type's minimum, except:
 * - with #rvxRndFinancial, the maximum in 32f8u, 32f8s and from 64f;
 * - in 32f32s, the maximum if its sign bit is clear;
 * - in 32f32u, the maximum, unless the scale factor is below -159, or is at most 128 and not 0 with #rvxRndZero.
 *
 * 32f32u saturates every positive value at scale factors below -159. From 64f, #rvxRndFinancial limits the scale factor
 * to [-1008, 1022] and adds the half in the caller's rounding mode, so that 0.49999999999999994 normally gives 1.
 * @{ */
RvxStatus rvxiConvert_32f8u_C1RSfs(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32f8s_C1RSfs(const Rvx32f* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                   RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32f16u_C1RSfs(const Rvx32f* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32f16s_C1RSfs(const Rvx32f* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32f32u_C1RSfs(const Rvx32f* pSrc, int srcStep, Rvx32u* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_32f32u_C1IRSfs(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxRoundMode roundMode,
                                     int scaleFactor);
RvxStatus rvxiConvert_32f32s_C1RSfs(const Rvx32f* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_64f8u_C1RSfs(const Rvx64f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_64f8s_C1RSfs(const Rvx64f* pSrc, int srcStep, Rvx8s* pDst, int dstStep, RvxiSize roiSize,
                                   RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_64f16u_C1RSfs(const Rvx64f* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
RvxStatus rvxiConvert_64f16s_C1RSfs(const Rvx64f* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    RvxRoundMode roundMode, int scaleFactor);
/** @} */

RVX_END_DECLS

#endif
