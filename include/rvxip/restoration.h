/** @file
 * Image restoration: decimation by fixed rational factors and deinterlacing.
 */
#ifndef RVXIP_RESTORATION_H
#define RVXIP_RESTORATION_H

#include "types.h"

RVX_BEGIN_DECLS

/** A decimation factor m/d: m destination pixels for every d source pixels. */
typedef int32_t RvxiFraction;
enum {
    rvxFraction1_2 = 0,
    rvxFraction3_5 = 1,
    rvxFraction2_3 = 2,
    rvxFraction7_10 = 3,
    rvxFraction3_4 = 4,
};

/** @name Decimation
 * Shrinks a one-channel image by a factor m/d along its rows (`Row`: (W / d) · m by H) or its columns (`Column`: W by
 * (H / d) · m), with a fixed low-pass filter of 7 to 10 integer taps for each of the m phases. The taps of a phase sum
 * to 256; a result is (sum + 128) >> 8, rounded down, and saturated. Only whole groups of d source pixels give
 * results; a shorter axis writes nothing.
 *
 * No border is built: the filters read up to 4 pixels before the ROI and 4 after its last whole group along the
 * decimated axis (1/2 and 3/5 reach 4 before, the others 3; 1/2 reaches 4 after, the others 3), which must be the
 * caller's memory. `pDst` must hold the computed size. Steps are only required to be positive.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadStep, #rvxStsBadSize, #rvxStsBadFraction.
 * @{ */
RvxStatus rvxiDecimateFilterRow_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, Rvx8u* pDst, int dstStep,
                                       RvxiFraction fraction);
RvxStatus rvxiDecimateFilterColumn_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, Rvx8u* pDst, int dstStep,
                                          RvxiFraction fraction);
/** @} */

/** Rebuilds the odd rows of an interlaced frame of an even height of at least 8; even rows are copied.
 *
 * Odd row r becomes, at each column, v = (E(r-3) + 7·E(r-1) + 7·E(r+1) + E(r+3) + t + 8) >> 4 with
 * t = 8·O(r) - 4·O(r-2) - 4·O(r+2), where E and O are even and odd rows and a row outside the frame is the nearest
 * one of the same parity. Where |t| < `threshold`, v is confined between E(r-1) and E(r+1). The result saturates.
 * Steps are not checked, and may be negative.
 *
 * @return #rvxStsNullPointer; #rvxStsBadSize for a width below 1 or a height that is odd or below 8.
 */
RvxStatus rvxiDeinterlaceFilterCAVT_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, Rvx16u threshold,
                                           RvxiSize roiSize);

/** Reports the bytes of the work buffer of the Wiener filter, which serves every element type.
 *
 * @param nChannels 1, 3 or 4 (4 also serves AC4).
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadChannelCount, #rvxStsBadMaskSize (a side
 *         below 2); #rvxStsSizeOverflow if the size exceeds an `int`. Nothing is written on failure.
 */
RvxStatus rvxiFilterWienerGetBufferSize(RvxiSize dstRoiSize, RvxiSize maskSize, int nChannels, int* pBufferSize);

/** @name Wiener filter
 * Pulls every pixel toward the mean of its window by the share of the window's variance that the noise explains:
 *
 *     dst = mean + (src - mean) * max(var - noise, 0) / max(var, noise)
 *
 * each channel with its own statistics and noise. The window of maskSize pixels has the pixel at `anchor` counted
 * from its bottom-right corner: anchor (0, 0) puts the pixel at the corner, so the window reaches maskSize - 1 - anchor
 * pixels above and left of the ROI and `anchor` pixels below and right of it, and all of that must be readable.
 * The destination must not overlap that region.
 *
 * `noise` holds one level for each colour (three for C3 and AC4, four for C4), each in [0, 1): the noise variance over
 * the squared range of values, 255² for 8u, 65535² for 16s and (max - min)² over the region read for 32f. Where any
 * level lies below 2^-23 all are estimated, as the mean local variance of the ROI, and written back (0 where a 32f
 * region is constant). Where a noise power comes out below 2^-23, the ROI is copied. 8u and 16s results are rounded as
 * the thread's floating-point control says and saturate; AC4 keeps the destination's alpha.
 *
 * Local sums run down the image; 8u sums are exact for every mask, 16s and 32f sums are single precision. The C1 forms
 * estimate by adding each row's variances in single precision from a 32-byte boundary of the work buffer, so the last
 * bits of their estimate, and the pixels filtered with it, depend on whether the first 16-byte boundary at or after
 * `pBuffer` is also a 32-byte one. Nothing else depends on where the buffer lies.
 *
 * @param pBuffer A work buffer of the size that rvxiFilterWienerGetBufferSize() reports, at any alignment.
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadMaskSize (a side below 2),
 *         #rvxStsBadAnchor, #rvxStsBadStep (a step below 1), #rvxStsBadNoiseLevel (a level outside [0, 1) or NaN).
 * @{ */
RvxStatus rvxiFilterWiener_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                  RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize dstRoiSize,
                                    RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                   RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
RvxStatus rvxiFilterWiener_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                                    RvxiSize maskSize, RvxiPoint anchor, Rvx32f* noise, Rvx8u* pBuffer);
/** @} */

/** @name Deconvolution through the FFT
 * A state holds a k x k kernel (one per channel for C3) on an N x N grid, N = 2^FFTorder, with the inverse of its
 * spectrum: where a component of the spectrum exceeds `threshold` the inverse is 1 / H, elsewhere 1; components and
 * kernel coefficients of a magnitude up to the threshold count as 0. A call extends the ROI by k - 1 pixels, each edge
 * pixel fading by the share of the kernel that overlaps the image, multiplies the spectra and writes the result, with
 * magnitudes up to the threshold as +0. The ROI must fit the grid with its extension.
 *
 * The state lies at the start of the caller's block, at any alignment, and must not be moved. Calls write into it, so
 * a state serves one call at a time.
 *
 * GetSize returns, in this order: #rvxStsNullPointer, #rvxStsBadSize (k below 1), #rvxStsBadChannelCount (not 1 or
 * 3), #rvxStsBadSize (k above N, as for every negative order), #rvxStsBadFftOrder (above 28), #rvxStsSizeOverflow.
 * Init returns #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadArgument (a threshold below 0), then as GetSize. The
 * processing calls return #rvxStsNullPointer, #rvxStsBadSize (an empty ROI), #rvxStsBadSpec (a block that the Init of
 * this channel count did not fill), #rvxStsBadSize (a ROI that does not fit), #rvxStsBadStep (below the row),
 * #rvxStsStepNotMultiple (of 4).
 * @{ */
typedef struct RvxiDeconvFFTState_32f_C1R RvxiDeconvFFTState_32f_C1R;
typedef struct RvxiDeconvFFTState_32f_C3R RvxiDeconvFFTState_32f_C3R;
RvxStatus rvxiDeconvFFTGetSize_32f(int nChannels, int kernelSize, int FFTorder, int* pSize);
RvxStatus rvxiDeconvFFTInit_32f_C1R(RvxiDeconvFFTState_32f_C1R* pDeconvFFTState, const Rvx32f* pKernel, int kernelSize,
                                    int FFTorder, Rvx32f threshold);
RvxStatus rvxiDeconvFFTInit_32f_C3R(RvxiDeconvFFTState_32f_C3R* pDeconvFFTState, const Rvx32f* pKernel, int kernelSize,
                                    int FFTorder, Rvx32f threshold);
RvxStatus rvxiDeconvFFT_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                RvxiDeconvFFTState_32f_C1R* pDeconvFFTState);
RvxStatus rvxiDeconvFFT_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                RvxiDeconvFFTState_32f_C3R* pDeconvFFTState);
/** @} */

/** @name Lucy-Richardson deconvolution
 * A state holds a k x k kernel K (one plane per channel for C3) for every ROI up to maxRoi less k - 1 pixels in each
 * direction. A call extends the ROI by k - 1 pixels as the FFT deconvolution does, takes that as the first estimate E
 * and runs `numIter` times: B = E convolved with K; R = O / B where |B| > threshold, else 0; C = R filtered with K
 * reflected about its anti-diagonal; E = E · C where both factors exceed 1.1754943e-15 in magnitude, else 0. It writes
 * E over the ROI, with magnitudes up to the threshold as 0, so a NaN never reaches the destination.
 *
 * The state lies at the start of the caller's block, at any alignment, and must not be moved. Calls write into it, so
 * a state serves one call at a time.
 *
 * GetSize returns, in this order: #rvxStsNullPointer, #rvxStsBadSize (k, or a side of maxRoi, below 1, or k above a
 * side), #rvxStsBadChannelCount (not 1 or 3), #rvxStsSizeOverflow. Init returns #rvxStsNullPointer, #rvxStsBadSize,
 * #rvxStsBadArgument (a threshold below 0), #rvxStsSizeOverflow. The processing calls return #rvxStsNullPointer,
 * #rvxStsBadSize (an empty ROI), #rvxStsBadSpec (a block that the Init of this channel count did not fill),
 * #rvxStsBadSize (a ROI that the state does not serve), #rvxStsBadStep (below the row),
 * #rvxStsStepNotMultiple (of 4) and #rvxStsBadArgument (`numIter` below 1).
 * @{ */
typedef struct RvxiDeconvLRState_32f_C1R RvxiDeconvLRState_32f_C1R;
typedef struct RvxiDeconvLRState_32f_C3R RvxiDeconvLRState_32f_C3R;
RvxStatus rvxiDeconvLRGetSize_32f(int nChannels, int kernelSize, RvxiSize maxRoi, int* pSize);
RvxStatus rvxiDeconvLRInit_32f_C1R(RvxiDeconvLRState_32f_C1R* pState, const Rvx32f* pKernel, int kernelSize,
                                   RvxiSize maxRoi, Rvx32f threshold);
RvxStatus rvxiDeconvLRInit_32f_C3R(RvxiDeconvLRState_32f_C3R* pState, const Rvx32f* pKernel, int kernelSize,
                                   RvxiSize maxRoi, Rvx32f threshold);
RvxStatus rvxiDeconvLR_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                               int numIter, RvxiDeconvLRState_32f_C1R* pState);
RvxStatus rvxiDeconvLR_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                               int numIter, RvxiDeconvLRState_32f_C3R* pState);
/** @} */

RVX_END_DECLS

#endif
