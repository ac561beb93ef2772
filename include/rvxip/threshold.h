/** @file
 * Fixed thresholds, Otsu's threshold and adaptive thresholds.
 *
 * The fixed thresholds take their constants by value for C1, and otherwise as one for each processed channel. Their
 * comparisons are strict: a value equal to a threshold stays. AC4 forms keep the destination's alpha. Source and
 * destination are the same image or do not overlap, and steps need only be positive.
 */
#ifndef RVXIP_THRESHOLD_H
#define RVXIP_THRESHOLD_H

#include "types.h"

/* Each family declared here compares pixels with limits and writes either the pixel or a constant.
   The fixed families take their limits from the caller; cmpOp picks the side at run time, while
   the GT, LT, GTVal and LTVal names fix it in the call. Otsu's search only reads an image and
   returns a level t whose lower class includes t, which agrees with the strict "above t" test of
   the GT forms. The adaptive functions compute a limit for each pixel and need setting up first:
   query the sizes, allocate, initialise the specification if the mean is Gaussian, then threshold. */
RVX_BEGIN_DECLS

/** @name Clamping at a threshold
 * Values above (rvxCmpGreater, GT) or below (rvxCmpLess, LT) the threshold become the threshold.
 *
 * In 32f C1 a NaN or a zero of the other sign stays as it is, and a NaN threshold changes nothing. In 32f C3 and AC4
 * they become the threshold, and a NaN threshold fills its channel.
 * @return In this order: rvxStsNullPointer for an image; rvxStsBadSize; rvxStsBadStep; rvxStsNullPointer for the
 *         thresholds; rvxStsNotSupported for any other operator.
 * @{ */
RvxStatus rvxiThreshold_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                               Rvx8u threshold, RvxCmpOp cmpOp);
/* The array bound in the parameter list is only documentation, since C and C++ pass a plain
   pointer here. A null pointer is reported, but an array with fewer than three elements goes
   unnoticed by the compiler and cannot be detected by the function. Each channel is tested against
   its own entry: with rvxCmpGreater and thresholds {200, 100, 50}, the pixel (210, 90, 60) becomes
   (200, 90, 50). */
RvxStatus rvxiThreshold_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                               const Rvx8u threshold[3], RvxCmpOp cmpOp);
/* Three thresholds serve a four-channel pixel because alpha takes no part. Source alpha is not
   carried over either, so a freshly allocated destination must have its alpha filled by the
   caller, or it keeps whatever the memory held. */
RvxStatus rvxiThreshold_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                const Rvx8u threshold[3], RvxCmpOp cmpOp);
/* An empty ROI is an error here, rvxStsBadSize, and not the warning rvxStsNoOperation. Callers
   that may compute a ROI of zero width have to skip the call or accept the negative status. */
RvxStatus rvxiThreshold_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                Rvx16u threshold, RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                const Rvx16u threshold[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                 const Rvx16u threshold[3], RvxCmpOp cmpOp);
/* The comparison is signed. With rvxCmpLess and a threshold of -100, a value of -300 becomes -100
   while -100 and 20 stay as they are. */
RvxStatus rvxiThreshold_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                Rvx16s threshold, RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                const Rvx16s threshold[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                 const Rvx16s threshold[3], RvxCmpOp cmpOp);
/* Example for rvxCmpLess with a threshold of 0.0: -3.5 becomes 0.0, but -0.0 compares equal and
   keeps its sign, and a NaN passes through to the destination. Code that relies on clamping to
   remove NaNs does not get that from the single-channel form. */
RvxStatus rvxiThreshold_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                Rvx32f threshold, RvxCmpOp cmpOp);
/* The same data can give other results here than in the single-channel form. With a threshold of
   0.0, a -0.0 comes out as 0.0 and a NaN comes out as 0.0, whichever operator is used. The effect
   is confined to the channel concerned, so a NaN in one channel leaves its two neighbours to their
   own comparisons. */
RvxStatus rvxiThreshold_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                const Rvx32f threshold[3], RvxCmpOp cmpOp);
/* The NaN rule covers the three processed channels. A NaN in the destination's alpha survives,
   because that channel is not written. */
RvxStatus rvxiThreshold_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                 const Rvx32f threshold[3], RvxCmpOp cmpOp);
/* This has the effect of the two-image form with the same image as source and destination. The
   original values above or below the threshold are lost, so keep a copy if they are needed again. */
RvxStatus rvxiThreshold_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u threshold, RvxCmpOp cmpOp);
/* The size and the step are checked before the threshold pointer. A call with a null `threshold`
   and a width of 0 therefore reports rvxStsBadSize, and the null pointer shows up only once the
   size is right. */
RvxStatus rvxiThreshold_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3],
                                RvxCmpOp cmpOp);
/* In place, keeping the destination's alpha means that the image's own alpha is unchanged, so
   nothing has to be prepared as it must be for a separate destination. */
RvxStatus rvxiThreshold_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3],
                                 RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u threshold, RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3],
                                 RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3],
                                  RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s threshold, RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3],
                                 RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3],
                                  RvxCmpOp cmpOp);
/* A NaN threshold turns this call into one that leaves the image untouched and still succeeds. A
   threshold computed from data, for example as 0.0 / 0.0, thus fails silently here. */
RvxStatus rvxiThreshold_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f threshold, RvxCmpOp cmpOp);
/* A NaN threshold overwrites its whole channel with NaN, where the single-channel form would leave
   the data alone. Since this is in place, the channel cannot be recovered afterwards. */
RvxStatus rvxiThreshold_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3],
                                 RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3],
                                  RvxCmpOp cmpOp);

/* With the operator fixed by the name, rvxStsNotSupported cannot arise from it. A threshold of 255
   lies at the top of the type, so no value is above it and the call amounts to a copy. */
RvxStatus rvxiThreshold_GT_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                  Rvx8u threshold);
/* A channel can be exempted through its threshold: {255, 100, 255} limits the middle channel to
   100 and passes the other two through unchanged, since no 8-bit value exceeds 255. */
RvxStatus rvxiThreshold_GT_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                  const Rvx8u threshold[3]);
RvxStatus rvxiThreshold_GT_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx8u threshold[3]);
RvxStatus rvxiThreshold_GT_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                   Rvx16u threshold);
RvxStatus rvxiThreshold_GT_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx16u threshold[3]);
RvxStatus rvxiThreshold_GT_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx16u threshold[3]);
/* Only the upper side is limited. With a threshold of 100, the value 300 becomes 100 but -300
   stays -300; limiting the magnitude takes a second call of the LT form with -100. */
RvxStatus rvxiThreshold_GT_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                   Rvx16s threshold);
RvxStatus rvxiThreshold_GT_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx16s threshold[3]);
RvxStatus rvxiThreshold_GT_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx16s threshold[3]);
/* Positive infinity is above every finite threshold and becomes the threshold, while negative
   infinity stays. A NaN is neither above nor below, which is why it remains in this layout. */
RvxStatus rvxiThreshold_GT_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   Rvx32f threshold);
RvxStatus rvxiThreshold_GT_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx32f threshold[3]);
RvxStatus rvxiThreshold_GT_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx32f threshold[3]);
/* Following this with the LT form on the same image limits values to a range. With 200 here and 50
   there, 250 becomes 200, 13 becomes 50 and 120 stays. The order of the calls does not matter
   while the lower limit is not above the upper one; otherwise the later call decides, and every
   pixel ends at its threshold. */
RvxStatus rvxiThreshold_GT_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u threshold);
RvxStatus rvxiThreshold_GT_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3]);
RvxStatus rvxiThreshold_GT_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3]);
RvxStatus rvxiThreshold_GT_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u threshold);
RvxStatus rvxiThreshold_GT_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3]);
RvxStatus rvxiThreshold_GT_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3]);
RvxStatus rvxiThreshold_GT_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s threshold);
RvxStatus rvxiThreshold_GT_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3]);
RvxStatus rvxiThreshold_GT_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3]);
RvxStatus rvxiThreshold_GT_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f threshold);
/* Because a NaN becomes the threshold here, this form also replaces NaNs in all three channels,
   provided that the thresholds themselves are not NaN. */
RvxStatus rvxiThreshold_GT_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3]);
RvxStatus rvxiThreshold_GT_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3]);

/* For unsigned types a threshold of 0 changes nothing, as no value lies below it. With a threshold
   of 50, 49 becomes 50, and 50 and 51 are kept. */
RvxStatus rvxiThreshold_LT_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                  Rvx8u threshold);
RvxStatus rvxiThreshold_LT_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                  const Rvx8u threshold[3]);
RvxStatus rvxiThreshold_LT_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx8u threshold[3]);
RvxStatus rvxiThreshold_LT_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                   Rvx16u threshold);
RvxStatus rvxiThreshold_LT_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx16u threshold[3]);
RvxStatus rvxiThreshold_LT_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx16u threshold[3]);
/* The value for which this amounts to a copy is -32768, the lowest of the type, and not 0. A
   threshold of 0 replaces all negative values by 0. */
RvxStatus rvxiThreshold_LT_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                   Rvx16s threshold);
RvxStatus rvxiThreshold_LT_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx16s threshold[3]);
RvxStatus rvxiThreshold_LT_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx16s threshold[3]);
RvxStatus rvxiThreshold_LT_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   Rvx32f threshold);
/* A NaN threshold entry fills its channel in this form as well as in the GT form, so the direction
   of the test gives no protection. The channels with ordinary thresholds are still clamped
   normally. */
RvxStatus rvxiThreshold_LT_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx32f threshold[3]);
RvxStatus rvxiThreshold_LT_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx32f threshold[3]);
RvxStatus rvxiThreshold_LT_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u threshold);
RvxStatus rvxiThreshold_LT_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3]);
RvxStatus rvxiThreshold_LT_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3]);
RvxStatus rvxiThreshold_LT_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u threshold);
RvxStatus rvxiThreshold_LT_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3]);
RvxStatus rvxiThreshold_LT_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3]);
RvxStatus rvxiThreshold_LT_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s threshold);
RvxStatus rvxiThreshold_LT_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3]);
RvxStatus rvxiThreshold_LT_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3]);
/* Replacing negative values by a threshold of 0.0 leaves any -0.0 in the image. This matters if
   later code divides by the values or looks at the sign bit, because 1 / -0.0 is negative
   infinity. */
RvxStatus rvxiThreshold_LT_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f threshold);
RvxStatus rvxiThreshold_LT_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3]);
RvxStatus rvxiThreshold_LT_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3]);
/** @} */

/** @name Replacing beyond a threshold
 * Values above (rvxCmpGreater, GTVal) or below (rvxCmpLess, LTVal) the threshold become `value`.
 *
 * A NaN value or threshold replaces nothing, except that it counts as below in C3, C4 and AC4.
 * @return In this order: rvxStsNullPointer for an image; rvxStsBadSize; rvxStsBadStep; rvxStsNullPointer for the
 *         constants. Any other operator gives rvxStsNotSupported: after these checks in C1, before them in C3 and AC4.
 * @{ */
RvxStatus rvxiThreshold_Val_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   Rvx8u threshold, Rvx8u value, RvxCmpOp cmpOp);
/* The operator is tested first in this layout. A call with both a null image and an unsupported
   operator gives rvxStsNotSupported here, but rvxStsNullPointer in the single-channel form. In the
   clamping functions above the image comes first in all layouts, so tests on the exact code do not
   carry over from one family to the other. */
RvxStatus rvxiThreshold_Val_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx8u threshold[3], const Rvx8u value[3], RvxCmpOp cmpOp);
/* Both arrays hold three entries, and a null pointer for either is rvxStsNullPointer. There is no
   place for an alpha constant, so a call that should also change alpha needs the C4 form of GTVal
   or LTVal. */
RvxStatus rvxiThreshold_Val_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx8u threshold[3], const Rvx8u value[3], RvxCmpOp cmpOp);
/* Threshold and value have the same type and stand side by side, so swapping them compiles without
   complaint. With rvxCmpGreater, (100, 0) turns 150 into 0, whereas (0, 100) turns every value but
   0 into 100. */
RvxStatus rvxiThreshold_Val_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    Rvx16u threshold, Rvx16u value, RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx16u threshold[3], const Rvx16u value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                     const Rvx16u threshold[3], const Rvx16u value[3], RvxCmpOp cmpOp);
/* To replace values at or above an integer limit, lower the threshold by one: above 99 is the same
   as at or above 100. That is impossible at the end of the range, since nothing lies below -32768. */
RvxStatus rvxiThreshold_Val_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    Rvx16s threshold, Rvx16s value, RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx16s threshold[3], const Rvx16s value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                     const Rvx16s threshold[3], const Rvx16s value[3], RvxCmpOp cmpOp);
/* NaN pixels stay NaN with either operator, and a NaN threshold makes the call a copy. `value`
   itself takes no part in the comparison. */
RvxStatus rvxiThreshold_Val_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    Rvx32f threshold, Rvx32f value, RvxCmpOp cmpOp);
/* A NaN counts as below, so the operator decides its fate: rvxCmpLess replaces it by the channel's
   `value`, and rvxCmpGreater leaves it. A NaN threshold acts likewise and with rvxCmpLess fills
   its channel with `value`. */
RvxStatus rvxiThreshold_Val_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx32f threshold[3], const Rvx32f value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     const Rvx32f threshold[3], const Rvx32f value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u threshold, Rvx8u value,
                                    RvxCmpOp cmpOp);
/* The replacement applies to single channels and not to whole pixels. With rvxCmpGreater,
   thresholds {100, 100, 100} and values {0, 0, 0}, the pixel (150, 80, 120) becomes (0, 80, 0), so
   colours can shift. */
RvxStatus rvxiThreshold_Val_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3],
                                    const Rvx8u value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3],
                                     const Rvx8u value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u threshold, Rvx16u value,
                                     RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3],
                                     const Rvx16u value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3],
                                      const Rvx16u value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s threshold, Rvx16s value,
                                     RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3],
                                     const Rvx16s value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3],
                                      const Rvx16s value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f threshold, Rvx32f value,
                                     RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3],
                                     const Rvx32f value[3], RvxCmpOp cmpOp);
RvxStatus rvxiThreshold_Val_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3],
                                      const Rvx32f value[3], RvxCmpOp cmpOp);

/* Unlike clamping, this need not keep the order of the values: with threshold 100 and value 0, 100
   stays 100 but 101 becomes 0. For integer types, a `value` equal to the threshold gives the same
   result as the GT form. */
RvxStatus rvxiThreshold_GTVal_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     Rvx8u threshold, Rvx8u value);
RvxStatus rvxiThreshold_GTVal_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     const Rvx8u threshold[3], const Rvx8u value[3]);
/* This layout treats the fourth channel like the others and therefore reads four entries from both
   arrays. Passing the three-entry arrays meant for AC4 would read past their ends, and the
   compiler does not object, because both layouts take plain pointers. */
RvxStatus rvxiThreshold_GTVal_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     const Rvx8u threshold[4], const Rvx8u value[4]);
/* Here the destination's fourth channel stays as it was, in contrast to the C4 form, which writes
   it. Choosing between the two thus decides whether source alpha reaches a separate destination at
   all. */
RvxStatus rvxiThreshold_GTVal_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx8u threshold[3], const Rvx8u value[3]);
RvxStatus rvxiThreshold_GTVal_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      Rvx16u threshold, Rvx16u value);
RvxStatus rvxiThreshold_GTVal_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx16u threshold[3], const Rvx16u value[3]);
RvxStatus rvxiThreshold_GTVal_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx16u threshold[4], const Rvx16u value[4]);
RvxStatus rvxiThreshold_GTVal_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                       const Rvx16u threshold[3], const Rvx16u value[3]);
RvxStatus rvxiThreshold_GTVal_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      Rvx16s threshold, Rvx16s value);
RvxStatus rvxiThreshold_GTVal_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx16s threshold[3], const Rvx16s value[3]);
RvxStatus rvxiThreshold_GTVal_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx16s threshold[4], const Rvx16s value[4]);
RvxStatus rvxiThreshold_GTVal_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                       const Rvx16s threshold[3], const Rvx16s value[3]);
RvxStatus rvxiThreshold_GTVal_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      Rvx32f threshold, Rvx32f value);
/* NaNs count as below, so this form leaves them in the image, and a NaN threshold replaces
   nothing. In the GT direction the result for NaNs is therefore the same as in C1; the layouts
   differ in the LT direction. */
RvxStatus rvxiThreshold_GTVal_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx32f threshold[3], const Rvx32f value[3]);
RvxStatus rvxiThreshold_GTVal_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx32f threshold[4], const Rvx32f value[4]);
RvxStatus rvxiThreshold_GTVal_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                       const Rvx32f threshold[3], const Rvx32f value[3]);
RvxStatus rvxiThreshold_GTVal_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u threshold, Rvx8u value);
RvxStatus rvxiThreshold_GTVal_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3],
                                      const Rvx8u value[3]);
/* To leave alpha alone in an 8-bit image with this form, give its threshold as 255, which no value
   exceeds. The fourth value must still be present in the array although it then has no effect. */
RvxStatus rvxiThreshold_GTVal_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[4],
                                      const Rvx8u value[4]);
RvxStatus rvxiThreshold_GTVal_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3],
                                       const Rvx8u value[3]);
RvxStatus rvxiThreshold_GTVal_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u threshold,
                                       Rvx16u value);
RvxStatus rvxiThreshold_GTVal_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3],
                                       const Rvx16u value[3]);
RvxStatus rvxiThreshold_GTVal_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[4],
                                       const Rvx16u value[4]);
RvxStatus rvxiThreshold_GTVal_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3],
                                        const Rvx16u value[3]);
RvxStatus rvxiThreshold_GTVal_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s threshold,
                                       Rvx16s value);
RvxStatus rvxiThreshold_GTVal_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3],
                                       const Rvx16s value[3]);
RvxStatus rvxiThreshold_GTVal_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[4],
                                       const Rvx16s value[4]);
RvxStatus rvxiThreshold_GTVal_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3],
                                        const Rvx16s value[3]);
/* Repeated calls with other thresholds see the results of the earlier ones. Replacing above 1.0 by
   0.5 and then above 0.4 by 0.0 sends 2.0 to 0.5 and on to 0.0. */
RvxStatus rvxiThreshold_GTVal_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f threshold,
                                       Rvx32f value);
RvxStatus rvxiThreshold_GTVal_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3],
                                       const Rvx32f value[3]);
RvxStatus rvxiThreshold_GTVal_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[4],
                                       const Rvx32f value[4]);
RvxStatus rvxiThreshold_GTVal_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3],
                                        const Rvx32f value[3]);

/* With threshold 50 and value 0, this clears 0 to 49 and keeps 50 and above. To clear everything
   up to and including a level t, as for the lower class of Otsu's result, pass t + 1, which needs
   t to be below 255 in this type. */
RvxStatus rvxiThreshold_LTVal_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     Rvx8u threshold, Rvx8u value);
RvxStatus rvxiThreshold_LTVal_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     const Rvx8u threshold[3], const Rvx8u value[3]);
/* Alpha is compared with `threshold[3]` and may be replaced by `value[3]`. With a fourth threshold
   of 0, no unsigned alpha is below it, and source alpha is copied unchanged. */
RvxStatus rvxiThreshold_LTVal_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                     const Rvx8u threshold[4], const Rvx8u value[4]);
RvxStatus rvxiThreshold_LTVal_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx8u threshold[3], const Rvx8u value[3]);
RvxStatus rvxiThreshold_LTVal_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      Rvx16u threshold, Rvx16u value);
RvxStatus rvxiThreshold_LTVal_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx16u threshold[3], const Rvx16u value[3]);
RvxStatus rvxiThreshold_LTVal_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx16u threshold[4], const Rvx16u value[4]);
RvxStatus rvxiThreshold_LTVal_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                       const Rvx16u threshold[3], const Rvx16u value[3]);
RvxStatus rvxiThreshold_LTVal_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      Rvx16s threshold, Rvx16s value);
RvxStatus rvxiThreshold_LTVal_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx16s threshold[3], const Rvx16s value[3]);
RvxStatus rvxiThreshold_LTVal_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx16s threshold[4], const Rvx16s value[4]);
RvxStatus rvxiThreshold_LTVal_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                       const Rvx16s threshold[3], const Rvx16s value[3]);
/* A NaN survives in this layout, although it would be replaced in the C3, C4 and AC4 forms of this
   same function. Splitting an image into planes and calling this for each one can therefore change
   the result. */
RvxStatus rvxiThreshold_LTVal_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      Rvx32f threshold, Rvx32f value);
/* This replaces NaNs along with small values: with threshold 0.0 and value 0.0 in a channel, both
   -2.0 and NaN become 0.0. If NaNs must be preserved as markers, the C1 form keeps them and this
   one does not. */
RvxStatus rvxiThreshold_LTVal_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx32f threshold[3], const Rvx32f value[3]);
/* The rule that NaN counts as below holds for the fourth channel too, so a NaN alpha is replaced
   by `value[3]`. In the AC4 form the source alpha would have no influence. */
RvxStatus rvxiThreshold_LTVal_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                      const Rvx32f threshold[4], const Rvx32f value[4]);
RvxStatus rvxiThreshold_LTVal_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                       const Rvx32f threshold[3], const Rvx32f value[3]);
RvxStatus rvxiThreshold_LTVal_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u threshold, Rvx8u value);
RvxStatus rvxiThreshold_LTVal_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3],
                                      const Rvx8u value[3]);
RvxStatus rvxiThreshold_LTVal_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[4],
                                      const Rvx8u value[4]);
RvxStatus rvxiThreshold_LTVal_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u threshold[3],
                                       const Rvx8u value[3]);
RvxStatus rvxiThreshold_LTVal_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u threshold,
                                       Rvx16u value);
RvxStatus rvxiThreshold_LTVal_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3],
                                       const Rvx16u value[3]);
RvxStatus rvxiThreshold_LTVal_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[4],
                                       const Rvx16u value[4]);
RvxStatus rvxiThreshold_LTVal_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16u threshold[3],
                                        const Rvx16u value[3]);
RvxStatus rvxiThreshold_LTVal_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s threshold,
                                       Rvx16s value);
RvxStatus rvxiThreshold_LTVal_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3],
                                       const Rvx16s value[3]);
RvxStatus rvxiThreshold_LTVal_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[4],
                                       const Rvx16s value[4]);
RvxStatus rvxiThreshold_LTVal_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx16s threshold[3],
                                        const Rvx16s value[3]);
RvxStatus rvxiThreshold_LTVal_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f threshold,
                                       Rvx32f value);
/* A NaN threshold overwrites its whole channel with `value`, for the same reason that a NaN pixel
   is replaced. Because the call still succeeds, thresholds that come from a computation are worth
   testing beforehand. */
RvxStatus rvxiThreshold_LTVal_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3],
                                       const Rvx32f value[3]);
RvxStatus rvxiThreshold_LTVal_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[4],
                                       const Rvx32f value[4]);
RvxStatus rvxiThreshold_LTVal_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx32f threshold[3],
                                        const Rvx32f value[3]);
/** @} */

/** @name Replacing on both sides
 * Values above `thresholdGT` become `valueGT`; other values below `thresholdLT` become `valueLT`. In every layout a NaN
 * value or threshold counts as below and never as above.
 * @return In this order: rvxStsNullPointer for an image; rvxStsBadSize; rvxStsBadStep; rvxStsNullPointer for the
 *         constants; rvxStsThresholdOrder if a lower threshold is above its upper one.
 * @{ */
RvxStatus rvxiThreshold_LTValGTVal_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                          Rvx8u thresholdLT, Rvx8u valueLT, Rvx8u thresholdGT, Rvx8u valueGT);
/* Each value is judged once, by what it was in the source. With thresholds 50 and 200, valueLT 255
   and valueGT 0, a 250 becomes 0 and stays so. Calling GTVal and then LTVal instead would turn it
   into 0 and, as 0 is below 50, into 255. */
RvxStatus rvxiThreshold_LTValGTVal_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                          const Rvx8u thresholdLT[3], const Rvx8u valueLT[3],
                                          const Rvx8u thresholdGT[3], const Rvx8u valueGT[3]);
/* The order of the thresholds has to hold in each of the three processed channels: {50, 50, 210}
   with {200, 200, 200} gives rvxStsThresholdOrder because of the last pair, and by the rule for
   negative codes no pixel is written. */
RvxStatus rvxiThreshold_LTValGTVal_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                           const Rvx8u thresholdLT[3], const Rvx8u valueLT[3],
                                           const Rvx8u thresholdGT[3], const Rvx8u valueGT[3]);
/* Equal thresholds are allowed and leave exactly one level alone. With both at 1000, 999 becomes
   valueLT, 1001 becomes valueGT and 1000 stays. A strict two-level result therefore needs one of
   the values to be 1000, or a different function. */
RvxStatus rvxiThreshold_LTValGTVal_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                           Rvx16u thresholdLT, Rvx16u valueLT, Rvx16u thresholdGT, Rvx16u valueGT);
RvxStatus rvxiThreshold_LTValGTVal_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                           const Rvx16u thresholdLT[3], const Rvx16u valueLT[3],
                                           const Rvx16u thresholdGT[3], const Rvx16u valueGT[3]);
RvxStatus rvxiThreshold_LTValGTVal_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                            RvxiSize roiSize, const Rvx16u thresholdLT[3], const Rvx16u valueLT[3],
                                            const Rvx16u thresholdGT[3], const Rvx16u valueGT[3]);
/* The arguments run as pairs, each threshold followed by its own value, and not as both thresholds
   and then both values. All four have the same type, so a wrong order compiles; it is reported
   only if it happens to put the lower threshold above the upper one. */
RvxStatus rvxiThreshold_LTValGTVal_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                           Rvx16s thresholdLT, Rvx16s valueLT, Rvx16s thresholdGT, Rvx16s valueGT);
RvxStatus rvxiThreshold_LTValGTVal_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                                           const Rvx16s thresholdLT[3], const Rvx16s valueLT[3],
                                           const Rvx16s thresholdGT[3], const Rvx16s valueGT[3]);
RvxStatus rvxiThreshold_LTValGTVal_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                            RvxiSize roiSize, const Rvx16s thresholdLT[3], const Rvx16s valueLT[3],
                                            const Rvx16s thresholdGT[3], const Rvx16s valueGT[3]);
/* A NaN pixel becomes valueLT here, although the C1 form of LTVal would keep it. Negative infinity
   becomes valueLT as well and positive infinity becomes valueGT, given finite thresholds. */
RvxStatus rvxiThreshold_LTValGTVal_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                           Rvx32f thresholdLT, Rvx32f valueLT, Rvx32f thresholdGT, Rvx32f valueGT);
/* A NaN in `thresholdGT` means that nothing in that channel becomes valueGT. A NaN in
   `thresholdLT` means that everything not above the upper threshold becomes valueLT, so the band
   of kept values vanishes. */
RvxStatus rvxiThreshold_LTValGTVal_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                           const Rvx32f thresholdLT[3], const Rvx32f valueLT[3],
                                           const Rvx32f thresholdGT[3], const Rvx32f valueGT[3]);
RvxStatus rvxiThreshold_LTValGTVal_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                            RvxiSize roiSize, const Rvx32f thresholdLT[3], const Rvx32f valueLT[3],
                                            const Rvx32f thresholdGT[3], const Rvx32f valueGT[3]);
/* Setting the replacements equal to their thresholds limits the image to a range in one pass: with
   (50, 50, 200, 200), 13 becomes 50, 250 becomes 200 and 120 stays. */
RvxStatus rvxiThreshold_LTValGTVal_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u thresholdLT,
                                           Rvx8u valueLT, Rvx8u thresholdGT, Rvx8u valueGT);
RvxStatus rvxiThreshold_LTValGTVal_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const Rvx8u thresholdLT[3],
                                           const Rvx8u valueLT[3], const Rvx8u thresholdGT[3], const Rvx8u valueGT[3]);
/* Four arrays of three entries are read, and a null pointer for any of them gives
   rvxStsNullPointer before the order of the thresholds is looked at. Alpha has no entry in them
   and stays as it is in the image. */
RvxStatus rvxiThreshold_LTValGTVal_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                            const Rvx8u thresholdLT[3], const Rvx8u valueLT[3],
                                            const Rvx8u thresholdGT[3], const Rvx8u valueGT[3]);
RvxStatus rvxiThreshold_LTValGTVal_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16u thresholdLT,
                                            Rvx16u valueLT, Rvx16u thresholdGT, Rvx16u valueGT);
RvxStatus rvxiThreshold_LTValGTVal_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                            const Rvx16u thresholdLT[3], const Rvx16u valueLT[3],
                                            const Rvx16u thresholdGT[3], const Rvx16u valueGT[3]);
RvxStatus rvxiThreshold_LTValGTVal_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                             const Rvx16u thresholdLT[3], const Rvx16u valueLT[3],
                                             const Rvx16u thresholdGT[3], const Rvx16u valueGT[3]);
RvxStatus rvxiThreshold_LTValGTVal_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx16s thresholdLT,
                                            Rvx16s valueLT, Rvx16s thresholdGT, Rvx16s valueGT);
RvxStatus rvxiThreshold_LTValGTVal_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                            const Rvx16s thresholdLT[3], const Rvx16s valueLT[3],
                                            const Rvx16s thresholdGT[3], const Rvx16s valueGT[3]);
RvxStatus rvxiThreshold_LTValGTVal_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                             const Rvx16s thresholdLT[3], const Rvx16s valueLT[3],
                                             const Rvx16s thresholdGT[3], const Rvx16s valueGT[3]);
/* Unlike two separate in-place calls, this loses no information between the tests: the result of
   the upper test is not compared with the lower threshold afterwards. */
RvxStatus rvxiThreshold_LTValGTVal_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f thresholdLT,
                                            Rvx32f valueLT, Rvx32f thresholdGT, Rvx32f valueGT);
RvxStatus rvxiThreshold_LTValGTVal_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                            const Rvx32f thresholdLT[3], const Rvx32f valueLT[3],
                                            const Rvx32f thresholdGT[3], const Rvx32f valueGT[3]);
RvxStatus rvxiThreshold_LTValGTVal_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                             const Rvx32f thresholdLT[3], const Rvx32f valueLT[3],
                                             const Rvx32f thresholdGT[3], const Rvx32f valueGT[3]);
/** @} */

/** Finds Otsu's threshold: the lowest level t for which the classes 0..t and t + 1..255 have the largest variance
 * between them. Levels that leave less than 2^-23 of the pixels in a class are passed over; if all are, the result is
 * 0.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize; rvxStsBadStep for a step below the width. */
RvxStatus rvxiComputeThreshold_Otsu_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u* pThreshold);

/** The weights of a Gaussian adaptive threshold. It points into its own block, so it must not be moved or copied. */
typedef struct RvxiThresholdAdaptiveSpec RvxiThresholdAdaptiveSpec;

/** @name Setting up an adaptive threshold
 * The mask is square with an odd side m. The work buffer serves every ROI up to `roiSize`, and the specification every
 * ROI; both may have any alignment. A `sigma` of 0 or less stands for 0.3 * ((m - 1) / 2 - 1) + 0.8.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize; rvxStsBadMaskSize; rvxStsBadDataType unless 8u;
 *         rvxStsBadChannelCount unless 1; from the queries, rvxStsSizeOverflow for a size above 2^31 - 1.
 * @{ */
RvxStatus rvxiThresholdAdaptiveBoxGetBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType,
                                                int numChannels, int* pBufferSize);
/* Call this before rvxiThresholdAdaptiveGaussInit. The specification's type is incomplete in this
   header, so callers cannot take its sizeof and must allocate the number of bytes returned in
   `pSpecSize`. The two sizes belong to separate blocks: the specification has to persist across
   calls, while the buffer is scratch space. Size the buffer for the largest ROI to be processed
   and it will serve the smaller ones too. */
RvxStatus rvxiThresholdAdaptiveGaussGetBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType,
                                                  int numChannels, int* pSpecSize, int* pBufferSize);
/* Pass the mask size used in the size query, since the block was measured for it. The default
   sigma grows with the mask: a side of 3 gives 0.3 * (1 - 1) + 0.8 = 0.8, a side of 5 gives 1.1
   and a side of 11 gives 2.0. If the weights are needed at another address, initialise a second
   block there; a byte copy would still point into the first one. */
RvxStatus rvxiThresholdAdaptiveGaussInit(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels,
                                         Rvx32f sigma, RvxiThresholdAdaptiveSpec* pSpec);
/** @} */

/** @name Adaptive thresholds
 * A pixel becomes `valGT` if it is greater than the mean of its m x m neighbourhood less `delta`, and `valLE`
 * otherwise; a NaN `delta` gives `valLE`. In place the result is the same. Steps may be zero or negative.
 *
 * The Gaussian mean is formed in single precision. The box mean is exact up to 11 x 11, and in ROIs narrower than 32
 * pixels. Otherwise its column sums are carried down the image in single precision, and gather rounding errors unless
 * m * m * `delta` is a whole number and the sums stay below 2^24.
 *
 * The border is rvxBorderReplicate or rvxBorderConst, with any of the in-memory flags, or rvxBorderInMem alone.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize; rvxStsBadMaskSize (box); rvxStsBadBorder; rvxStsBadSpec
 *         (Gaussian).
 * @{ */
RvxStatus rvxiThresholdAdaptiveBox_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                          RvxiSize maskSize, Rvx32f delta, Rvx8u valGT, Rvx8u valLE,
                                          RvxiBorderType borderType, Rvx8u borderValue, Rvx8u* pBuffer);
/* The means must come from the original pixels even though the results go into the same image, so
   a simple loop that overwrote pixels as it went would give different means further on. A change
   to the order of reading and writing has to preserve this. As an example of the rounding
   condition, a 13 x 13 mask with a delta of 2 gives the whole number 338, but a delta of 0.5 gives
   84.5. */
RvxStatus rvxiThresholdAdaptiveBox_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiSize maskSize,
                                           Rvx32f delta, Rvx8u valGT, Rvx8u valLE, RvxiBorderType borderType,
                                           Rvx8u borderValue, Rvx8u* pBuffer);
/* There is no mask size among the arguments: it comes from the specification, which must have been
   initialised first. The sign of `delta` settles flat areas. Where the mean is 100, a delta of 5
   puts the limit at 95, so 96 and the flat value 100 become valGT and 95 becomes valLE; with a
   delta of 0, 100 is not greater than the mean and becomes valLE. */
RvxStatus rvxiThresholdAdaptiveGauss_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                            Rvx32f delta, Rvx8u valGT, Rvx8u valLE, RvxiBorderType borderType,
                                            Rvx8u borderValue, const RvxiThresholdAdaptiveSpec* pSpec, Rvx8u* pBuffer);
/* Near an edge the neighbourhood reaches (m - 1) / 2 pixels beyond the ROI, two for a 5 x 5 mask,
   and the border type decides what stands there. The specification is only read and can be kept
   for further ROIs, but `pBuffer` is working memory, so calls that run at the same time each need
   their own. */
RvxStatus rvxiThresholdAdaptiveGauss_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx32f delta,
                                             Rvx8u valGT, Rvx8u valLE, RvxiBorderType borderType, Rvx8u borderValue,
                                             const RvxiThresholdAdaptiveSpec* pSpec, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
