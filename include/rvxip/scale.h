/** @file
 * Linear maps of pixel values, from one element type to another.
 *
 * Steps are in bytes, and need neither cover a row nor be a multiple of the element size. The AC4 forms leave the
 * fourth channel of the destination as it was.
 *
 * Unless its group says otherwise, a function returns, in this order and before anything is written,
 * #rvxStsNullPointer, #rvxStsBadSize and #rvxStsBadStep (a step below 1). No hint is rejected.
 */
#ifndef RVXIP_SCALE_H
#define RVXIP_SCALE_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Scaling by constants
 * Stores source * mVal + aVal, one fused operation; for an integer type it is rounded and clamped, and a NaN gives the
 * type's minimum. Every rounding is in the caller's mode.
 *
 * With #rvxHintAccurate, and always from 64f to 64f, the arithmetic is in double precision. Otherwise the source and
 * both constants are first rounded to single precision, even for a 64f destination. A 32s result of that arithmetic
 * moves with the caller's mode by a unit in the last place of each float that it passes through: above 2^24, several
 * integers.
 *
 * If neither type is 64f and both |mVal - 1| and |aVal| are below 2^-52, the call is that of rvxiCopy or of the pair's
 * rvxiConvert (with #rvxRndNear and scale factor 0), and has that function's statuses and results for NaN.
 * @{ */
RvxStatus rvxiScaleC_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8u* pDst, int dstStep,
                            RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, Rvx64f mVal, Rvx64f aVal, RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8u8s_C1R(const Rvx8u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8s* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8u16u_C1R(const Rvx8u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16u* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8u32s_C1R(const Rvx8u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8u32f_C1R(const Rvx8u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32f* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8u64f_C1R(const Rvx8u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx64f* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8s8u_C1R(const Rvx8s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8s_C1R(const Rvx8s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8s* pDst, int dstStep,
                            RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8s_C1IR(Rvx8s* pSrcDst, int srcDstStep, Rvx64f mVal, Rvx64f aVal, RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8s16u_C1R(const Rvx8s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16u* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8s16s_C1R(const Rvx8s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8s32s_C1R(const Rvx8s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8s32f_C1R(const Rvx8s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32f* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_8s64f_C1R(const Rvx8s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx64f* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16u8u_C1R(const Rvx16u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16u8s_C1R(const Rvx16u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16u* pDst, int dstStep,
                             RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, Rvx64f mVal, Rvx64f aVal, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScaleC_16u16s_C1R(const Rvx16u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16s* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16u32s_C1R(const Rvx16u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32s* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32f* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16u64f_C1R(const Rvx16u* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx64f* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16s8u_C1R(const Rvx16s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16s8s_C1R(const Rvx16s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16s16u_C1R(const Rvx16s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16u* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16s* pDst, int dstStep,
                             RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, Rvx64f mVal, Rvx64f aVal, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScaleC_16s32s_C1R(const Rvx16s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32s* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32f* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_16s64f_C1R(const Rvx16s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx64f* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32s8u_C1R(const Rvx32s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32s8s_C1R(const Rvx32s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32s16u_C1R(const Rvx32s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16u* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32s16s_C1R(const Rvx32s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16s* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32s* pDst, int dstStep,
                             RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32s_C1IR(Rvx32s* pSrcDst, int srcDstStep, Rvx64f mVal, Rvx64f aVal, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScaleC_32s32f_C1R(const Rvx32s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32f* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32s64f_C1R(const Rvx32s* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx64f* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32f8u_C1R(const Rvx32f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32f8s_C1R(const Rvx32f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32f16u_C1R(const Rvx32f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16u* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32f16s_C1R(const Rvx32f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16s* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32f32s_C1R(const Rvx32f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32s* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32f* pDst, int dstStep,
                             RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, Rvx64f mVal, Rvx64f aVal, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScaleC_32f64f_C1R(const Rvx32f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx64f* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_64f8u_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_64f8s_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx8s* pDst, int dstStep,
                               RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_64f16u_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16u* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_64f16s_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx16s* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_64f32s_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32s* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_64f32f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx32f* pDst, int dstStep,
                                RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f mVal, Rvx64f aVal, Rvx64f* pDst, int dstStep,
                             RvxiSize roiSize, RvxHint hint);
RvxStatus rvxiScaleC_64f_C1IR(Rvx64f* pSrcDst, int srcDstStep, Rvx64f mVal, Rvx64f aVal, RvxiSize roiSize,
                              RvxHint hint);
/** @} */

/** @name From 8u onto a whole integer range
 * Maps 0 to the minimum and 255 to the maximum of the destination type, exactly.
 * @{ */
RvxStatus rvxiScale_8u16u_C1R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u16u_C3R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u16u_C4R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u16u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u16s_C3R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u16s_C4R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u16s_AC4R(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u32s_C1R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u32s_C3R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u32s_C4R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiScale_8u32s_AC4R(const Rvx8u* pSrc, int srcStep, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name From a whole integer range onto 8u
 * Maps the minimum of the source type to 0 and its maximum to 255. With #rvxHintAccurate the result is the nearest
 * integer. With any other hint it is one more for 128 source values, which lie just below a midpoint.
 * @{ */
RvxStatus rvxiScale_16u8u_C1R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_16u8u_C3R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_16u8u_C4R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_16u8u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                               RvxHint hint);
RvxStatus rvxiScale_16s8u_C1R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_16s8u_C3R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_16s8u_C4R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_16s8u_AC4R(const Rvx16s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                               RvxHint hint);
RvxStatus rvxiScale_32s8u_C1R(const Rvx32s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_32s8u_C3R(const Rvx32s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_32s8u_C4R(const Rvx32s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              RvxHint hint);
RvxStatus rvxiScale_32s8u_AC4R(const Rvx32s* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                               RvxHint hint);
/** @} */

/** @name Between 8u and a range of floats
 * Maps [vMin, vMax] onto [0, 255], rounded and clamped, or the other way. If vMax - vMin <= 0 the status is
 * #rvxStsEmptyRange, before any other check; bounds that are NaN or infinite are taken as they are.
 *
 * 32f8u is one fused operation, and a NaN gives 0; but its AC4R form first clamps the source to the range, a NaN to
 * vMax, and rounds the product and the sum. 8u32f rounds twice, and is fused only in AC4R. Every rounding is in the
 * caller's mode, except that rvxiScale_32f8u_AC4R always rounds to nearest.
 * @{ */
RvxStatus rvxiScale_8u32f_C1R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, Rvx32f vMin,
                              Rvx32f vMax);
RvxStatus rvxiScale_8u32f_C3R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, Rvx32f vMin,
                              Rvx32f vMax);
RvxStatus rvxiScale_8u32f_C4R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, Rvx32f vMin,
                              Rvx32f vMax);
RvxStatus rvxiScale_8u32f_AC4R(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, Rvx32f vMin,
                               Rvx32f vMax);
RvxStatus rvxiScale_32f8u_C1R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, Rvx32f vMin,
                              Rvx32f vMax);
RvxStatus rvxiScale_32f8u_C3R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, Rvx32f vMin,
                              Rvx32f vMax);
RvxStatus rvxiScale_32f8u_C4R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, Rvx32f vMin,
                              Rvx32f vMax);
RvxStatus rvxiScale_32f8u_AC4R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, Rvx32f vMin,
                               Rvx32f vMax);
/** @} */

RVX_END_DECLS

#endif
