/** @file
 * Gradient vectors: the horizontal and vertical derivatives Gx and Gy of an image, their magnitude and their angle.
 */
#ifndef RVXIP_GRADIENT_H
#define RVXIP_GRADIENT_H

#include "types.h"

RVX_BEGIN_DECLS

/** Bytes of the work buffer for a ROI, a mask, the source type (8u, 16s, 16u or 32f) and 1 or 3 channels; the size
 * does not depend on the operator. A ROI with a short side needs its whole bordered copy, so a narrower ROI can need
 * more: 7 x 100 pixels of 8u in three channels with the 5 x 5 mask need 3460 bytes, 8 x 100 only 1904.
 *
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize; #rvxStsBadMaskSize; #rvxStsBadDataType;
 *         #rvxStsBadChannelCount; #rvxStsSizeOverflow for a size above `INT_MAX`. Nothing is written on failure.
 */
RvxStatus rvxiGradientVectorGetBufferSize(RvxiSize roiSize, RvxiMaskSize mask, RvxDataType dataType, int numChannels,
                                          int* pBufferSize);

/** @name Gradient vectors
 * Gx and Gy are correlations with these masks, rows top first and columns left first:
 *
 * - Prewitt (3 x 3): Gx every row 1 0 -1; Gy rows -1 -1 -1 / 0 0 0 / 1 1 1.
 * - Scharr (3 x 3): Gx rows -3 0 3 / -10 0 10 / -3 0 3; Gy rows -3 -10 -3 / 0 0 0 / 3 10 3.
 * - Sobel: 3 x 3, Gx rows 1 0 -1 / 2 0 -2 / 1 0 -1 and Gy rows -1 -2 -1 / 0 0 0 / 1 2 1; 5 x 5, Gx the column
 *   1 4 6 4 1 times the row 1 2 0 -2 -1, Gy the column -1 -2 0 2 1 times the row 1 4 6 4 1.
 *
 * So Gx is left minus right for Prewitt and Sobel and right minus left for Scharr, and Gy lower minus upper: a ramp
 * that brightens to the right has the angle pi for Prewitt and Sobel and 0 for Scharr.
 *
 * Each of `pGx`, `pGy`, `pMag` and `pAngle` may be null, and its step is then not looked at. The magnitude is
 * |Gx| + |Gy| for #rvxNormL1 and the Euclidean length for #rvxNormL2, which 8u16s rounds to the nearest integer.
 * The angle is atan2(Gy, Gx), from -pi to pi. 8u16s results are exact; 16s and 16u gradients are exact in 32f; 32f
 * sums are single precision in a fixed order for Prewitt and Scharr, in one that may depend on the ROI for Sobel.
 * C3C1 keeps at each pixel the gradient of the channel with the largest Gx^2 + Gy^2 (a 32f measure for 32f
 * gradients), the first of equals, whatever the norm; a NaN measure never replaces another.
 *
 * Borders: #rvxBorderReplicate, #rvxBorderMirror or #rvxBorderConst with any flags, or #rvxBorderInMem. C3C1 takes
 * a pointer to three values, needed whatever the kind. The images must not overlap, and steps are not compared with
 * the length of a row.
 *
 * @return In this order: #rvxStsBadBorder; #rvxStsNullPointer for `pSrc`; #rvxStsBadStep (below 1) and
 *         #rvxStsStepNotMultiple for the source; #rvxStsNullPointer for `pBuffer`; #rvxStsBadStep and
 *         #rvxStsStepNotMultiple for each given output in turn, with #rvxStsBadArgument after the magnitude's for a
 *         norm other than 2 and 4; #rvxStsBadSize; #rvxStsNullPointer for the C3C1 values; #rvxStsBadMaskSize.
 * @{ */
RvxStatus rvxiGradientVectorPrewitt_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pGx, int gxStep, Rvx16s* pGy,
                                              int gyStep, Rvx16s* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                              RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                              RvxiBorderType borderType, Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorPrewitt_8u16s_C3C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pGx, int gxStep, Rvx16s* pGy,
                                                int gyStep, Rvx16s* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                                RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                                RvxiBorderType borderType, const Rvx8u* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorPrewitt_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                               int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                               RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                               RvxiBorderType borderType, Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorPrewitt_16s32f_C3C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                                 int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                                 RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                                 RvxiBorderType borderType, const Rvx16s* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorPrewitt_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                               int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                               RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                               RvxiBorderType borderType, Rvx16u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorPrewitt_16u32f_C3C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                                 int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                                 RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                                 RvxiBorderType borderType, const Rvx16u* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorPrewitt_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                            int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                            RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                            RvxiBorderType borderType, Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorPrewitt_32f_C3C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                              int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                              RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                              RvxiBorderType borderType, const Rvx32f* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorScharr_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pGx, int gxStep, Rvx16s* pGy,
                                             int gyStep, Rvx16s* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                             RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                             RvxiBorderType borderType, Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorScharr_8u16s_C3C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pGx, int gxStep, Rvx16s* pGy,
                                               int gyStep, Rvx16s* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                               RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                               RvxiBorderType borderType, const Rvx8u* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorScharr_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                              int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                              RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                              RvxiBorderType borderType, Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorScharr_16s32f_C3C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                                int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                                RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                                RvxiBorderType borderType, const Rvx16s* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorScharr_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                              int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                              RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                              RvxiBorderType borderType, Rvx16u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorScharr_16u32f_C3C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                                int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                                RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                                RvxiBorderType borderType, const Rvx16u* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorScharr_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                           int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                           RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                           RvxiBorderType borderType, Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorScharr_32f_C3C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                             int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                             RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                             RvxiBorderType borderType, const Rvx32f* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorSobel_8u16s_C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pGx, int gxStep, Rvx16s* pGy,
                                            int gyStep, Rvx16s* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                            RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                            RvxiBorderType borderType, Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorSobel_8u16s_C3C1R(const Rvx8u* pSrc, int srcStep, Rvx16s* pGx, int gxStep, Rvx16s* pGy,
                                              int gyStep, Rvx16s* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                              RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                              RvxiBorderType borderType, const Rvx8u* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorSobel_16s32f_C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                             int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                             RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                             RvxiBorderType borderType, Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorSobel_16s32f_C3C1R(const Rvx16s* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                               int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                               RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                               RvxiBorderType borderType, const Rvx16s* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorSobel_16u32f_C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                             int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                             RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                             RvxiBorderType borderType, Rvx16u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorSobel_16u32f_C3C1R(const Rvx16u* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                               int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                               RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                               RvxiBorderType borderType, const Rvx16u* borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorSobel_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                          int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                          RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                          RvxiBorderType borderType, Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiGradientVectorSobel_32f_C3C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pGx, int gxStep, Rvx32f* pGy,
                                            int gyStep, Rvx32f* pMag, int magStep, Rvx32f* pAngle, int angleStep,
                                            RvxiSize dstRoiSize, RvxiMaskSize maskSize, RvxNormType normType,
                                            RvxiBorderType borderType, const Rvx32f* borderValue, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
