/** @file
 * The status codes of all functions.
 */
#ifndef RVXIP_STATUS_H
#define RVXIP_STATUS_H

#include <stdint.h>

/** 0 is success. A negative value is an error: the call wrote no pixel. A positive value is a warning: the call
 * succeeded, with the remark that the warning makes. Test for a value below 0. */
typedef int32_t RvxStatus;

enum {
    rvxStsNoError = 0, /**< Success. */

    rvxStsBadArgument = -5, /**< A value that the function does not allow, where no other code fits. */
    rvxStsBadSize = -6, /**< A width or height below 1, or sizes that do not fit together. */
    rvxStsRangeOrder = -7, /**< Bounds or levels are not in increasing order. */
    rvxStsNullPointer = -8, /**< A required pointer is null. */
    rvxStsNoMemory = -9, /**< No memory could be had, or a work buffer is missing. */
    rvxStsDivByZero = -10, /**< Division by a constant of zero. */
    rvxStsOutOfRange = -11, /**< An argument lies outside its range. */
    rvxStsEmptyRange = -12, /**< A range whose maximum is not above its minimum. */
    rvxStsBadSpec = -13, /**< A specification or state of the wrong kind, or not made for this call. */
    rvxStsNotSupported = -14, /**< An option, or a combination of options, that is not supported. */
    rvxStsBadStep = -16, /**< A row step that the function does not accept. */
    rvxStsBadFftOrder = -17, /**< An FFT order out of range. */
    rvxStsBadFftFlag = -18, /**< Not one of the RvxFftFlag values. */
    rvxStsThresholdOrder = -19, /**< The upper threshold is below the lower one. */
    rvxStsMomentZero = -21, /**< The moment of order zero is zero. */
    rvxStsBadAxis = -22, /**< An axis that the function does not accept. */
    rvxStsBadInterpolation = -23, /**< An interpolation that the function does not accept. */
    rvxStsBadResizeFactor = -24, /**< A resize factor not above 0. */
    rvxStsBadMaskSize = -33, /**< A mask size that the function does not accept. */
    rvxStsBadAnchor = -34, /**< An anchor outside the mask or kernel. */
    rvxStsNegativeEpsilon = -36, /**< A negative tolerance. */
    rvxStsStepBelowRow = -37, /**< A step shorter than its row. */
    rvxStsBadChannel = -47, /**< A channel index out of range. */
    rvxStsBadAlphaType = -50, /**< Not one of the alpha composition types. */
    rvxStsZeroKernelDivisor = -51, /**< A kernel divisor of 0. */
    rvxStsBadChannelCount = -53, /**< A number of channels that is not supported. */
    rvxStsBadCoefficients = -56, /**< Coefficients of a singular or degenerate map. */
    rvxStsBadSrcRoi = -57, /**< A source region that is empty or outside its image. */
    rvxStsBadQuad = -58, /**< A quadrangle that is degenerate or not convex. */
    rvxStsBadDataType = -59, /**< A data type that the function does not accept. */
    rvxStsBadChannelOrder = -60, /**< An entry of a channel order is out of range. */
    rvxStsLutTooFewLevels = -106, /**< A look-up table channel with fewer than 2 levels. */
    rvxStsHistTooFewLevels = -107, /**< A histogram channel with fewer than 2 levels. */
    rvxStsStepNotMultiple = -108, /**< A step that is no multiple of the element size. */
    rvxStsBadNoiseLevel = -125, /**< A noise level outside [0, 1). */
    rvxStsQualityUndefined = -210, /**< The quality index has a zero denominator. */
    rvxStsBadWeight = -211, /**< A centre weight below 1. */
    rvxStsBadFraction = -212, /**< A decimation fraction outside 0 to 4. */
    rvxStsBadRoundMode = -213, /**< A rounding mode that the function does not accept. */
    rvxStsBadBorder = -225, /**< A border type that the function does not accept. */
    rvxStsOddSize = -227, /**< An odd offset or size where chroma subsampling needs even ones. */
    rvxStsBadAlgType = -228, /**< An invalid algorithm word. */
    rvxStsBadDirection = -231, /**< A warp direction other than forward or backward. */
    rvxStsSizeOverflow = -232, /**< A size too large to be represented. */
    rvxStsBadTransform = -233, /**< A transform kind other than affine or perspective. */

    rvxStsNoOperation = 1, /**< A size was zero, so nothing was done. */
    rvxStsDivByZeroMet = 2, /**< Some divisor was zero. */
    rvxStsSqrtNegativeMet = 3, /**< Some square root had a negative argument. */
    rvxStsLnZeroMet = 7, /**< Some logarithm had an argument of zero. */
    rvxStsLnNegativeMet = 8, /**< Some logarithm had a negative argument. */
    rvxStsOverflow = 12, /**< Some result overflowed to infinity. */
    rvxStsOverflowMet = 12, /**< Another name for rvxStsOverflow. */
    rvxStsUnderflow = 17, /**< Some result is subnormal or zero. */
    rvxStsUnderflowMet = 17, /**< Another name for rvxStsUnderflow. */
    rvxStsSingularity = 18, /**< Some argument is a pole of the function. */
    rvxStsDomain = 19, /**< Some argument lies outside the function's domain. */
    rvxStsNotParallelogram = 28, /**< The quadrangle is no parallelogram; three of its vertices were used. */
    rvxStsNoIntersection = 29, /**< The source region misses the source image, so nothing was done. */
    rvxStsNothingCovered = 30, /**< The warp covers no destination row. */
    rvxStsOddSizeMet = 35, /**< An odd offset or width met chroma subsampling. */
    rvxStsEvenWeight = 39, /**< An even centre weight was lowered by one. */
    rvxStsVoiNoIntersection = 40, /**< The volume of interest misses the source, so nothing was done. */
    rvxStsAntialiasingIgnored = 46, /**< This interpolation has no antialiasing. */
    rvxStsSizeReduced = 48, /**< A size was reduced to fit. */
    rvxStsRoundFlagIgnored = 52, /**< The accurate rounding flag has no effect for this type. */
};

#endif
