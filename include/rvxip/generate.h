/** @file
 * Noise and test images. Steps are in bytes and may have any alignment; they are not compared with the length of a row.
 * AC4 keeps its alpha.
 */
#ifndef RVXIP_GENERATE_H
#define RVXIP_GENERATE_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Noise
 * Adds a pseudo-random value to each element, row by row, with saturation for the integer types. *pSeed chooses the
 * sequence and is replaced by a seed for the next call.
 *
 * Uniform noise lies between `low` and `high`. For the integer types it is rounded in the current rounding mode, except
 * that C1 with a width of 1 truncates. Gaussian noise is always truncated toward zero. Neither the bounds nor stdDev
 * are checked.
 *
 * The statuses are, in this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep (below 1). C3 and C4 check the
 * width before the pointers.
 * @{ */
RvxStatus rvxiAddRandUniform_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u low, Rvx8u high,
                                     uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u low, Rvx16u high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s low, Rvx16s high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f low, Rvx32f high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u low, Rvx8u high,
                                     uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u low, Rvx16u high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s low, Rvx16s high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f low, Rvx32f high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u low, Rvx8u high,
                                     uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u low, Rvx16u high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s low, Rvx16s high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f low, Rvx32f high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u low, Rvx8u high,
                                      uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u low, Rvx16u high,
                                       uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s low, Rvx16s high,
                                       uint32_t* pSeed);
RvxStatus rvxiAddRandUniform_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f low, Rvx32f high,
                                       uint32_t* pSeed);

RvxStatus rvxiAddRandGauss_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u mean, Rvx8u stdDev,
                                   uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u mean, Rvx16u stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s mean, Rvx16s stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f mean, Rvx32f stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u mean, Rvx8u stdDev,
                                   uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u mean, Rvx16u stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s mean, Rvx16s stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f mean, Rvx32f stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u mean, Rvx8u stdDev,
                                   uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u mean, Rvx16u stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s mean, Rvx16s stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f mean, Rvx32f stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u mean, Rvx8u stdDev,
                                    uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u mean, Rvx16u stdDev,
                                     uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s mean, Rvx16s stdDev,
                                     uint32_t* pSeed);
RvxStatus rvxiAddRandGauss_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f mean, Rvx32f stdDev,
                                     uint32_t* pSeed);
/** @} */

/** @name Jaehne pattern
 * Fills every channel with the radial chirp sin(pi * r^2 / (2 * height)), where r is the distance from the centre of
 * the region, scaled to the range of the type (0 to 1 for 32f). The statuses are, in this order: #rvxStsNullPointer,
 * #rvxStsBadStep (below 1), #rvxStsBadSize.
 * @{ */
RvxStatus rvxiImageJaehne_8u_C1R(Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_16u_C1R(Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_16s_C1R(Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_32f_C1R(Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_8u_C3R(Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_16u_C3R(Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_16s_C3R(Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_32f_C3R(Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_8u_C4R(Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_16u_C4R(Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_16s_C4R(Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_32f_C4R(Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_8u_AC4R(Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_16u_AC4R(Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_16s_AC4R(Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiImageJaehne_32f_AC4R(Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/** @} */

/** @name Ramp
 * Fills every channel with offset + slope * t, saturated, where t is x (#rvxAxisHorizontal), y (#rvxAxisVertical) or x
 * * y
 * (#rvxAxisBoth).
 *
 * A horizontal ramp is a running single-precision sum: its last bits depend on pDst modulo 16 (except for AC4), and it
 * rounds to integers in the current rounding mode. The other two, and a slope of 0, round halves away from zero and
 * give the same values in every rounding mode.
 *
 * The statuses are, in this order: #rvxStsNullPointer, #rvxStsBadStep (below 1), #rvxStsBadSize, #rvxStsBadAxis.
 * @{ */
RvxStatus rvxiImageRamp_8u_C1R(Rvx8u* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_16u_C1R(Rvx16u* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_16s_C1R(Rvx16s* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_32f_C1R(Rvx32f* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_8u_C3R(Rvx8u* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_16u_C3R(Rvx16u* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_16s_C3R(Rvx16s* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_32f_C3R(Rvx32f* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_8u_C4R(Rvx8u* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_16u_C4R(Rvx16u* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_16s_C4R(Rvx16s* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_32f_C4R(Rvx32f* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_8u_AC4R(Rvx8u* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_16u_AC4R(Rvx16u* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_16s_AC4R(Rvx16s* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
RvxStatus rvxiImageRamp_32f_AC4R(Rvx32f* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis);
/** @} */

RVX_END_DECLS

#endif
