/** @file
 * Bilateral filter: each pixel becomes the weighted mean of the pixels of a disc of radius r around it,
 * the weight of a pixel the product of a spatial weight, e^(-n / (2 spatialVariance)) for its squared
 * distance n from the centre, and a range weight, e^(-d^2 / (2 rangeVariance)) for the distance d of its
 * value from the centre's (for three channels the sum of the absolute channel differences, one weight
 * for all three). A weight whose exponent is -25 or below, or not a number, is 0.
 *
 * A caller asks for the sizes of the specification and of the work buffer, builds the specification
 * once with rvxiFilterBilateralBorderInit(), and then filters any number of images of that type and
 * channel count. The `_L` forms take 64-bit sizes and steps and have a specification of their own.
 */
#ifndef RVXIP_BILATERAL_H
#define RVXIP_BILATERAL_H

#include "types.h"

RVX_BEGIN_DECLS

/** The kind of bilateral filter. */
typedef int32_t RvxiBilateralType;
enum { rvxBilateralGaussian = 100 /**< Gaussian spatial and range weights. */ };

/** How the distance of two pixel values is measured. */
typedef int32_t RvxiDistanceMethod;
enum { rvxDistanceL1 = 2 /**< The sum of the absolute channel differences. */ };

/** Reports the bytes of the specification and of the work buffer of a bilateral filter.
 *
 * The work buffer serves apply calls on ROIs of this size, radius, type and channel count.
 *
 * @param dataType    #rvxDataType8u or #rvxDataType32f.
 * @param numChannels 1 or 3.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadMaskSize (a radius below 1),
 *         #rvxStsNotSupported (a filter type or distance method other than those above),
 *         #rvxStsBadDataType, #rvxStsBadChannelCount, with nothing written. A specification or a work
 *         buffer above 2^31 - 1 bytes gives #rvxStsSizeOverflow; then the size that does not fit, and the
 *         work buffer's when the specification's does not fit, are written as 0.
 * @{ */
RvxStatus rvxiFilterBilateralBorderGetBufferSize(RvxiBilateralType filterType, RvxiSize roiSize, int radius,
                                                 RvxDataType dataType, int numChannels,
                                                 RvxiDistanceMethod distanceMethod, int* pSpecSize, int* pBufferSize);
RvxStatus rvxiFilterBilateralBorderGetBufferSize_L(RvxiBilateralType filterType, RvxiSizeL roiSize, int radius,
                                                   RvxDataType dataType, int numChannels,
                                                   RvxiDistanceMethod distanceMethod, int64_t* pSpecSize,
                                                   int64_t* pBufferSize);
/** @} */

/** Builds a bilateral specification in the caller's block, which may have any alignment.
 *
 * The ROI size is checked and not kept. The variances are not checked: a variance of 0, below 0 or
 * not finite builds weights by the same rule. A specification may be shared by calls on several
 * threads, but must not be moved or copied once built.
 *
 * @return As rvxiFilterBilateralBorderGetBufferSize(), in the same order, with nothing written.
 * @{ */
RvxStatus rvxiFilterBilateralBorderInit(RvxiBilateralType filterType, RvxiSize roiSize, int radius,
                                        RvxDataType dataType, int numChannels, RvxiDistanceMethod distanceMethod,
                                        Rvx32f rangeVariance, Rvx32f spatialVariance, Rvx8u* pSpec);
RvxStatus rvxiFilterBilateralBorderInit_L(RvxiBilateralType filterType, RvxiSizeL roiSize, int radius,
                                          RvxDataType dataType, int numChannels, RvxiDistanceMethod distanceMethod,
                                          Rvx32f rangeVariance, Rvx32f spatialVariance, Rvx8u* pSpec);
/** @} */

/** @name Bilateral filters
 * Filters the ROI with the pixels within the radius beyond each side: the caller's where that side's
 * in-memory flag is set, otherwise built by the border kind. The mean is formed in single precision,
 * in an order of operations that depends on the radius (1, 2, or any other), on where the pixel lies
 * (in a border strip, a ROI narrower than 16 pixels or smaller than the window, the first or the
 * last pixels of a row), for 8u one channel of radius 3 and above in a narrow region on the
 * address of each source row, and for 8u one channel of radius 2 in rows of 2400 pixels or more
 * on the address of each destination row, whose pixels before its first 64-byte boundary are not
 * taken in groups. Where a border is built, those rows lie in `pBuffer`, from its first byte: the
 * bordered copy, the side strips and the top and bottom bands. So results at a half-way mean, or in
 * the last bits for 32f, may differ with all of these.
 * 8u means are rounded to an integer and saturated to 0..255: in the caller's rounding mode in the
 * ROI and in the top and bottom bands of a ROI at least 16 wide, half up elsewhere (in its left and
 * right strips too); a NaN mean gives 0. On 32f a NaN or an infinity in a window makes the results
 * around it NaN, though its weight is 0, and of three channels only the channel that holds it. An
 * infinite centre itself stays infinite with three channels, and with one at radius 1 and 2; with
 * one channel at radius 3 and above it gives NaN.
 *
 * The steps are not checked, nor is the size of the work buffer. Source and destination must not
 * overlap.
 *
 * @param borderType   #rvxBorderReplicate, #rvxBorderMirror or #rvxBorderConst, with the flags of any
 *                     sides whose pixels lie in memory, or #rvxBorderInMem (with or without a kind).
 * @param pBorderValue The constant of #rvxBorderConst, a value for each channel; null means 0.
 * @param pSpec        Built for this type and channel count, by the Init of the same form.
 * @param pBuffer      Of the size that the query of the same form reports for this ROI.
 * @return In this order: #rvxStsNullPointer (`pSrc`, `pDst`, `pSpec`, `pBuffer`), #rvxStsBadSize,
 *         #rvxStsBadBorder (a type above 255 as unsigned, or a kind other than those above),
 *         #rvxStsBadSpec (a specification of another kind, type, channel count or form).
 * @{ */
RvxStatus rvxiFilterBilateralBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                           RvxiBorderType borderType, const Rvx8u* pBorderValue, const Rvx8u* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiFilterBilateralBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                           RvxiBorderType borderType, const Rvx8u* pBorderValue, const Rvx8u* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiFilterBilateralBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                            RvxiSize roiSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                            const Rvx8u* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBilateralBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                            RvxiSize roiSize, RvxiBorderType borderType, const Rvx32f* pBorderValue,
                                            const Rvx8u* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBilateralBorder_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                             RvxiSizeL roiSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                             const Rvx8u* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFilterBilateralBorder_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                             RvxiSizeL roiSize, RvxiBorderType borderType, const Rvx8u* pBorderValue,
                                             const Rvx8u* pSpec, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
