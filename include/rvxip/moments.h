/** @file
 * Image moments up to order three, and the Hu invariants.
 *
 * Allocate a state and initialise it once. Each rvxiMoments64f call then replaces the moments in it, and the queries
 * read them.
 */
#ifndef RVXIP_MOMENTS_H
#define RVXIP_MOMENTS_H

#include "types.h"

RVX_BEGIN_DECLS

/** The raw moments of up to three channels. It may lie at any address, and may be copied. */
typedef struct RvxiMomentState_64f RvxiMomentState_64f;

/** @name Moment state
 * Reports the size of a state in bytes, and prepares one. `hint` changes no result.
 * @return #rvxStsNullPointer.
 * @{ */
RvxStatus rvxiMomentGetStateSize_64f(RvxHint hint, int* pSize);
RvxStatus rvxiMomentInit_64f(RvxiMomentState_64f* pState, RvxHint hint);
/** @} */

/** @name Raw moments
 * Stores M(m, n), the sum of x^m * y^n * I(x, y), for m + n <= 3 and each channel. x and y count from the region's
 * first pixel. The arithmetic is double precision, and exact for integer images below 2^53.
 * @return #rvxStsNullPointer, #rvxStsBadSpec for a state that was not initialised, #rvxStsBadStep for a step below 1,
 * #rvxStsBadSize, then #rvxStsStepBelowRow.
 * @{ */
RvxStatus rvxiMoments64f_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
RvxStatus rvxiMoments64f_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
RvxStatus rvxiMoments64f_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
RvxStatus rvxiMoments64f_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
RvxStatus rvxiMoments64f_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
RvxStatus rvxiMoments64f_16u_AC4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
RvxStatus rvxiMoments64f_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
RvxStatus rvxiMoments64f_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
RvxStatus rvxiMoments64f_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState);
/** @} */

/** @name Moment queries
 * Derive a moment of order `mOrd` in x and `nOrd` in y, or the seven Hu invariants, for channel `nChannel`.
 *
 * A spatial moment is taken about the origin of an image in which the region lies at `roiOffset`, a central moment
 * about the centroid. Normalising multiplies by M(0, 0) to the power of -(mOrd + nOrd + 2) / 2, so a negative M(0, 0)
 * gives NaN for odd orders.
 * @return #rvxStsNullPointer, #rvxStsBadSpec, #rvxStsBadSize for a negative order or a total above 3,
 * #rvxStsBadChannel for a channel that the state does not hold, then, from all but rvxiGetSpatialMoment_64f,
 * #rvxStsMomentZero unless |M(0, 0)| > 2^-52. With that status rvxiGetNormalizedSpatialMoment_64f leaves the moment in
 * `pValue` as it was before normalising.
 * @{ */
RvxStatus rvxiGetSpatialMoment_64f(const RvxiMomentState_64f* pState, int mOrd, int nOrd, int nChannel,
                                   RvxiPoint roiOffset, Rvx64f* pValue);
RvxStatus rvxiGetNormalizedSpatialMoment_64f(const RvxiMomentState_64f* pState, int mOrd, int nOrd, int nChannel,
                                             RvxiPoint roiOffset, Rvx64f* pValue);
RvxStatus rvxiGetCentralMoment_64f(const RvxiMomentState_64f* pState, int mOrd, int nOrd, int nChannel, Rvx64f* pValue);
RvxStatus rvxiGetNormalizedCentralMoment_64f(const RvxiMomentState_64f* pState, int mOrd, int nOrd, int nChannel,
                                             Rvx64f* pValue);
RvxStatus rvxiGetHuMoments_64f(const RvxiMomentState_64f* pState, int nChannel, Rvx64f pHm[7]);
/** @} */

RVX_END_DECLS

#endif
