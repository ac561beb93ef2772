/** @file
 * Histograms over given or equally spaced levels.
 *
 * A channel with n levels has n - 1 bins, and bin k holds the values v with level[k] <= v < level[k + 1]. So a value
 * equal to the last level is not counted: 256 bins of 8u take the 257 levels from 0 to 256.
 */
#ifndef RVXIP_HISTOGRAM_H
#define RVXIP_HISTOGRAM_H

#include "types.h"

RVX_BEGIN_DECLS

/** The levels of 1, 3 or 4 channels. It may lie at any address, but must not be moved once it is initialised. */
typedef struct RvxiHistogramSpec RvxiHistogramSpec;

/**
 * Reports the bytes of a specification with `nLevels[c]` levels in channel c, and of the work buffer for counting (0
 * for 32f). Neither depends on `roiSize`, and `unused` is not read.
 * @return #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadChannelCount, #rvxStsHistTooFewLevels for fewer than 2,
 * #rvxStsBadDataType for a type other than 8u, 16u, 16s and 32f (the specification's size is still written, and the
 * buffer's is 0), then #rvxStsSizeOverflow.
 */
RvxStatus rvxiHistogramGetBufferSize(RvxDataType dataType, RvxiSize roiSize, const int nLevels[], int numChannels,
                                     int unused, int* pSpecSize, int* pBufferSize);

/** @name Histogram set-up
 * Builds a specification from each channel's levels, or from its first and last level. For integer types
 * rvxiHistogramInit rounds the levels up, rvxiHistogramUniformInit truncates them, and both saturate to 32 bits.
 * @return #rvxStsBadDataType, #rvxStsNullPointer, #rvxStsBadChannelCount; then channel by channel #rvxStsNullPointer,
 * #rvxStsHistTooFewLevels and #rvxStsRangeOrder for levels that do not increase; then #rvxStsSizeOverflow.
 * rvxiHistogramUniformInit warns with #rvxStsSizeReduced when integer levels lie less than 1 apart, which leaves some
 * bins always empty.
 * @{ */
RvxStatus rvxiHistogramInit(RvxDataType dataType, const Rvx32f* const pLevels[], const int nLevels[], int numChannels,
                            RvxiHistogramSpec* pSpec);
RvxStatus rvxiHistogramUniformInit(RvxDataType dataType, const Rvx32f lowerLevel[], const Rvx32f upperLevel[],
                                   const int nLevels[], int numChannels, RvxiHistogramSpec* pSpec);
/** @} */

/**
 * Copies the stored levels of each channel c to `pLevels[c]`.
 * @return #rvxStsNullPointer, #rvxStsBadArgument for a block that is no histogram specification, then
 * #rvxStsNullPointer for a null `pLevels[c]`.
 */
RvxStatus rvxiHistogramGetLevels(const RvxiHistogramSpec* pSpec, Rvx32f* const pLevels[]);

/** @name Histogram
 * Writes the count of every bin of every channel. NaNs and values outside the levels are not counted. The 32f forms
 * do not use `pBuffer`, which may be null for them.
 * @return #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep for a step below the row's bytes, then #rvxStsBadArgument
 * unless the specification has this element type and at least this many channels.
 * @{ */
RvxStatus rvxiHistogram_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* pHist,
                               const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* const pHist[3],
                               const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* const pHist[4],
                               const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* pHist,
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* const pHist[3],
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* const pHist[4],
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* pHist,
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* const pHist[3],
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* const pHist[4],
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* pHist,
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* const pHist[3],
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiHistogram_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32u* const pHist[4],
                                const RvxiHistogramSpec* pSpec, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
