/** @file
 * One level of a two-dimensional wavelet transform of 32f images with one or three interleaved channels, with the
 * caller's two-band filter bank: a low-pass and a high-pass filter, each `len` taps (2 or more) and an anchor from 0
 * to len - 1.
 *
 * Along either axis a filter with taps t takes out(i) = sum over k of t[k] in(2i + anchor - k): the forward transform
 * filters and keeps every second value, so that a 2W x 2H source gives four W x H sub-bands. The inverse places input
 * i at 2i, zeros between, and filters with y(n) = sum over k of g[k] u(n + anchor - k), adding the two bands.
 *
 * In the sub-band names the first letter is the filter along rows and the second the filter along columns: LL is the
 * approximation, LH low-pass along rows and high-pass along columns. Each channel is transformed by itself.
 *
 * No border is built: the images must be readable wherever the filters reach around them. The forward transform
 * reads the columns and rows from -leftExt to 2W - 2 + A, where A is the larger anchor and leftExt the larger of
 * len - 1 - anchor; each filter's own rows from -(len - 1 - anchor) to 2H - 2 + anchor. The inverse reads each input
 * from -floor((len - 1 - anchor) / 2) to W - 1 + floor((anchor + 1) / 2) (and likewise for rows) of the filter that it
 * meets along that axis: LL by the low filter both ways, LH by the low along rows and the high along columns, and so
 * on.
 *
 * The forward column pass sums from the top row down, a product and then an addition; the inverse sums LL with LH
 * along columns and filters that along rows, then adds the same of HL with HH. Other sums within a filter have no
 * fixed order. A specification keeps copies of the taps and serves any number of threads, each with a work buffer of
 * its own; it must not be moved once built.
 */
#ifndef RVXIP_WAVELET_H
#define RVXIP_WAVELET_H

#include "types.h"

RVX_BEGIN_DECLS

typedef struct RvxiWTFwdSpec RvxiWTFwdSpec;
typedef struct RvxiWTInvSpec RvxiWTInvSpec;

/** @name Specifications
 * GetSize reports the bytes of the specification and of the work buffer for 1 or 3 channels; Init builds one for its
 * channel count in the caller's block, at any alignment.
 * @return In this order: rvxStsNullPointer; rvxStsBadChannelCount (GetSize); rvxStsBadSize for a length below 2;
 *         rvxStsBadAnchor for an anchor outside its filter; rvxStsSizeOverflow for sizes that do not fit an int. A
 *         failed call writes nothing.
 * @{ */
RvxStatus rvxiWTFwdGetSize_32f(int numChannels, int lowLen, int lowAnchor, int highLen, int highAnchor, int* pSpecSize,
                               int* pBufSize);
RvxStatus rvxiWTFwdInit_32f_C1R(RvxiWTFwdSpec* pSpec, const Rvx32f* pLowTaps, int lowLen, int lowAnchor,
                                const Rvx32f* pHighTaps, int highLen, int highAnchor);
RvxStatus rvxiWTFwdInit_32f_C3R(RvxiWTFwdSpec* pSpec, const Rvx32f* pLowTaps, int lowLen, int lowAnchor,
                                const Rvx32f* pHighTaps, int highLen, int highAnchor);
RvxStatus rvxiWTInvGetSize_32f(int numChannels, int lowLen, int lowAnchor, int highLen, int highAnchor, int* pSpecSize,
                               int* pBufSize);
RvxStatus rvxiWTInvInit_32f_C1R(RvxiWTInvSpec* pSpec, const Rvx32f* pLowTaps, int lowLen, int lowAnchor,
                                const Rvx32f* pHighTaps, int highLen, int highAnchor);
RvxStatus rvxiWTInvInit_32f_C3R(RvxiWTInvSpec* pSpec, const Rvx32f* pLowTaps, int lowLen, int lowAnchor,
                                const Rvx32f* pHighTaps, int highLen, int highAnchor);
/** @} */

/** @name Forward transform
 * From a source of 2W x 2H pixels to four sub-bands of dstRoiSize = W x H.
 * @return In this order: rvxStsNullPointer (C1R: pSpec, pBuffer or an image; C3R: pSpec or pBuffer);
 *         rvxStsBadSpec for a specification of another kind; from C3R, rvxStsNullPointer for an image;
 *         rvxStsBadSize; rvxStsBadStep for a step below 1.
 * @{ */
RvxStatus rvxiWTFwd_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDstLL, int dstStepLL, Rvx32f* pDstLH,
                            int dstStepLH, Rvx32f* pDstHL, int dstStepHL, Rvx32f* pDstHH, int dstStepHH,
                            RvxiSize dstRoiSize, const RvxiWTFwdSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWTFwd_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDstLL, int dstStepLL, Rvx32f* pDstLH,
                            int dstStepLH, Rvx32f* pDstHL, int dstStepHL, Rvx32f* pDstHH, int dstStepHH,
                            RvxiSize dstRoiSize, const RvxiWTFwdSpec* pSpec, Rvx8u* pBuffer);
/** @} */

/** @name Inverse transform
 * From four sub-bands of srcRoiSize = W x H to an image of 2W x 2H pixels.
 * @return In this order: rvxStsNullPointer for pSpec or pBuffer; rvxStsBadSpec for a specification of another
 *         kind; rvxStsNullPointer for an image; rvxStsBadSize; rvxStsBadStep for a step below 1.
 * @{ */
RvxStatus rvxiWTInv_32f_C1R(const Rvx32f* pSrcLL, int srcStepLL, const Rvx32f* pSrcLH, int srcStepLH,
                            const Rvx32f* pSrcHL, int srcStepHL, const Rvx32f* pSrcHH, int srcStepHH,
                            RvxiSize srcRoiSize, Rvx32f* pDst, int dstStep, const RvxiWTInvSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWTInv_32f_C3R(const Rvx32f* pSrcLL, int srcStepLL, const Rvx32f* pSrcLH, int srcStepLH,
                            const Rvx32f* pSrcHL, int srcStepHL, const Rvx32f* pSrcHH, int srcStepHH,
                            RvxiSize srcRoiSize, Rvx32f* pDst, int dstStep, const RvxiWTInvSpec* pSpec, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
