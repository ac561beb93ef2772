/** @file
 * Sums, means and extrema of an image, and the element-wise extrema of two.
 *
 * A result array has one element for each channel. AC4 has three, and its alpha channel takes no part.
 */
#ifndef RVXIP_STATISTICS_H
#define RVXIP_STATISTICS_H

#include "types.h"

/* Reduces an image region to a few numbers for each channel, or merges two images element by
   element. The reducing functions read one image and write small arrays that the caller owns; the
   element-wise ones are the only functions here that write an image, and the only ones that reject
   a step below 1. A mean is built on the sum and inherits its `hint` rules. The groups treat NaNs
   differently, so swapping one 32f function for another that looks equivalent can change results.
   No call takes a context or work buffer, so no order of calls is needed. */
RVX_BEGIN_DECLS

/** @name Sum
 * Adds up each channel. Integer sums are exact below 2^53.
 *
 * `hint` chooses the precision of 32f sums. C1 and C3 add in single precision unless it is #rvxHintAccurate or the
 * region is narrow (at most 16 and 13 pixels). C4 adds in single precision only for #rvxHintFast. The order of the
 * additions is fixed, and depends on neither the address nor the step.
 *
 * Any step is accepted, zero and negative ones too.
 * @return #rvxStsNullPointer, then #rvxStsBadSize.
 * @{ */
RvxStatus rvxiSum_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pSum);
/* The 3 in `pSum[3]` documents the size but is not enforced: in C the parameter is a plain
   pointer, so a shorter array compiles and is overrun. This holds for each array parameter below.
   For 8u the limit on exactness is remote: even if every value is 255, the sum stays below 2^53 up
   to about 3.5e13 pixels. */
RvxStatus rvxiSum_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pSum[3]);
/* The fourth channel is added up like the others, even if it holds alpha. Sum and Mean have no AC4
   form, so a caller that wants colour alone still provides four elements and ignores the last. */
RvxStatus rvxiSum_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pSum[4]);
/* With every value at 65535, the sum stays below 2^53 up to about 1.37e11 pixels, such as a square
   region 370000 pixels on a side. */
RvxStatus rvxiSum_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pSum);
RvxStatus rvxiSum_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pSum[3]);
RvxStatus rvxiSum_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pSum[4]);
/* Values of opposite sign cancel, so -32768 and 32767 add up to -1, and a sum near zero does not
   mean an empty image. In the worst case, 2^38 pixels of -32768 reach the magnitude 2^53. */
RvxStatus rvxiSum_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pSum);
RvxStatus rvxiSum_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pSum[3]);
RvxStatus rvxiSum_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pSum[4]);
/* The 64-bit result does not imply 64-bit additions. A region 16 pixels wide is not added in
   single precision whatever the hint, while one 17 wide is, unless the hint is #rvxHintAccurate,
   so widening a region by one column can change the low digits. The loss can be real: a
   single-precision total of 16777216 (2^24) does not change when 1 is added. */
RvxStatus rvxiSum_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pSum, RvxHint hint);
/* The change of precision comes between widths 13 and 14 here, not 16 and 17. At width 15 without
   #rvxHintAccurate, this function adds in single precision while C1 does not. */
RvxStatus rvxiSum_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pSum[3], RvxHint hint);
/* The default is the reverse of that of C1 and C3: a hint that is neither #rvxHintFast nor
   #rvxHintAccurate gives single precision there on wide regions, but not here. Pass an explicit
   hint where results for different channel counts are to be compared. */
RvxStatus rvxiSum_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pSum[4], RvxHint hint);
/** @} */

/** @name Mean
 * The sum of each channel, with the same `hint`, over the number of pixels n. C1 divides by n. C3 and C4 multiply by
 * 1 / n, which can differ in the last bit. Any step is accepted, as for the sum.
 * @return #rvxStsNullPointer, then #rvxStsBadSize.
 * @{ */
RvxStatus rvxiMean_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pMean);
/* A 7 x 7 region filled with 1 shows the effect of the reciprocal: C1 computes 49 / 49, which is
   exactly 1, while 49 x (1 / 49) in double precision gives 0.9999999999999999. Compare such means
   with a tolerance, not for equality. */
RvxStatus rvxiMean_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pMean[3]);
RvxStatus rvxiMean_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pMean[4]);
/* For a constant region the result is the constant itself while the sum is exact, because the sum
   is then n times the value and the division has no remainder. The multiplying forms do not
   promise this. */
RvxStatus rvxiMean_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pMean);
RvxStatus rvxiMean_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pMean[3]);
RvxStatus rvxiMean_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pMean[4]);
/* The mean keeps its fraction and sign and is not rounded to the pixel type: the values -1 and 0
   give -0.5. Any rounding is left to the caller. */
RvxStatus rvxiMean_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pMean);
RvxStatus rvxiMean_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pMean[3]);
RvxStatus rvxiMean_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pMean[4]);
/* The division cannot restore digits lost while adding, so the width limit of the sum shows here
   too: at 17 pixels and above, ask for #rvxHintAccurate if the mean must not rest on
   single-precision additions. */
RvxStatus rvxiMean_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pMean, RvxHint hint);
RvxStatus rvxiMean_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pMean[3], RvxHint hint);
/* #rvxHintAccurate affects the additions alone. The multiplication by 1 / n remains, so even an
   accurate C4 mean can differ in its last bit from the C1 mean of the same values. */
RvxStatus rvxiMean_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pMean[4], RvxHint hint);
/** @} */

/** @name Minimum and maximum
 * The smallest value of each channel, the largest, or both. Any step is accepted.
 *
 * In Min and Max a NaN displaces some of the values before it, and can be the result. MinMax passes over NaNs, except
 * that a NaN in the first pixel is both results of its channel.
 * @return #rvxStsNullPointer, then #rvxStsBadSize.
 * @{ */
RvxStatus rvxiMin_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u* pMin);
/* Channels are searched independently, so the three results need not form a pixel of the image:
   the pixels (10, 200, 30) and (90, 5, 60) give (10, 5, 30). */
RvxStatus rvxiMin_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[3]);
RvxStatus rvxiMin_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[4]);
/* Takes the same four-channel pixels as C4 but writes three elements. Changing a call from AC4 to
   C4 therefore needs a larger result array as well. */
RvxStatus rvxiMin_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[3]);
RvxStatus rvxiMin_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u* pMin);
RvxStatus rvxiMin_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[3]);
RvxStatus rvxiMin_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[4]);
RvxStatus rvxiMin_16u_AC4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[3]);
/* The comparison is signed, so the type in the name must match the data: the bits 0x8000 are
   -32768 here, the smallest possible value, but 32768 in the 16u form. */
RvxStatus rvxiMin_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s* pMin);
RvxStatus rvxiMin_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[3]);
RvxStatus rvxiMin_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[4]);
RvxStatus rvxiMin_16s_AC4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[3]);
/* A NaN can hide the true minimum without appearing in the result: for 1, NaN, 5 the NaN may
   displace the 1 and then give way to 5. A result that is a number is thus no proof that the data
   had no NaN. rvxiMinMax_32f_C1R gives 1 for the same row. */
RvxStatus rvxiMin_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f* pMin);
RvxStatus rvxiMin_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[3]);
RvxStatus rvxiMin_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[4]);
RvxStatus rvxiMin_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[3]);
RvxStatus rvxiMax_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u* pMax);
RvxStatus rvxiMax_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMax[3]);
RvxStatus rvxiMax_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMax[4]);
RvxStatus rvxiMax_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMax[3]);
RvxStatus rvxiMax_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u* pMax);
RvxStatus rvxiMax_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMax[3]);
RvxStatus rvxiMax_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMax[4]);
RvxStatus rvxiMax_16u_AC4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMax[3]);
/* The result comes from the pixels and has no floor at zero: a region filled with -5 gives -5. */
RvxStatus rvxiMax_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s* pMax);
RvxStatus rvxiMax_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMax[3]);
RvxStatus rvxiMax_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMax[4]);
RvxStatus rvxiMax_16s_AC4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMax[3]);
/* The NaN hazard of the minimum applies here in mirror image: for 5, NaN, 1 the result may be 1.
   Separate calls to Min and Max are therefore no substitute for MinMax on data that may hold NaNs. */
RvxStatus rvxiMax_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f* pMax);
RvxStatus rvxiMax_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMax[3]);
RvxStatus rvxiMax_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMax[4]);
RvxStatus rvxiMax_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMax[3]);
RvxStatus rvxiMinMax_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u* pMin, Rvx8u* pMax);
RvxStatus rvxiMinMax_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[3], Rvx8u pMax[3]);
RvxStatus rvxiMinMax_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[4], Rvx8u pMax[4]);
/* Choosing AC4 keeps a constant alpha out of the results; with C4, an opaque alpha of 255 would
   appear as both fourth elements. */
RvxStatus rvxiMinMax_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[3], Rvx8u pMax[3]);
RvxStatus rvxiMinMax_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u* pMin, Rvx16u* pMax);
RvxStatus rvxiMinMax_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[3], Rvx16u pMax[3]);
RvxStatus rvxiMinMax_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[4], Rvx16u pMax[4]);
RvxStatus rvxiMinMax_16u_AC4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[3], Rvx16u pMax[3]);
/* The difference of the two results may not fit the pixel type: 32767 - (-32768) is 65535, so
   widen before subtracting. */
RvxStatus rvxiMinMax_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s* pMin, Rvx16s* pMax);
RvxStatus rvxiMinMax_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[3], Rvx16s pMax[3]);
RvxStatus rvxiMinMax_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[4], Rvx16s pMax[4]);
RvxStatus rvxiMinMax_16s_AC4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[3], Rvx16s pMax[3]);
/* The row 2, NaN, 7 gives 2 and 7, but NaN, 2, 7 gives NaN for both, since no later value replaces
   a NaN taken from the first pixel. Testing either result for NaN therefore tells whether the
   first pixel was one, and nothing about the rest. */
RvxStatus rvxiMinMax_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f* pMin, Rvx32f* pMax);
/* The first-pixel rule works for each channel alone: a first pixel of (NaN, 1, 1) spoils the
   results of channel 0 and leaves the other two usable. */
RvxStatus rvxiMinMax_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[3], Rvx32f pMax[3]);
RvxStatus rvxiMinMax_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[4], Rvx32f pMax[4]);
RvxStatus rvxiMinMax_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[3], Rvx32f pMax[3]);
/** @} */

/** @name Extremum with its position
 * The smallest or largest value of each channel, with the column and row of its first occurrence in reading order.
 * Zeros of either sign are equal. NaNs are passed over, except that a NaN in the first pixel is the result, at (0, 0).
 * Any step is accepted.
 * @return #rvxStsNullPointer, then #rvxStsBadSize.
 * @{ */
RvxStatus rvxiMinIndx_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u* pMin, int* pIndexX, int* pIndexY);
/* Elements with the same index belong together: `pMin[c]` lies at column `pIndexX[c]` of row
   `pIndexY[c]`, and the channels usually have different positions. Columns count pixels from 0,
   not elements or bytes. Reading order puts the row before the column: with rows (7, 3) and (3, 9)
   in a channel, the minimum 3 is reported at column 1, row 0. */
RvxStatus rvxiMinIndx_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[3], int pIndexX[3],
                             int pIndexY[3]);
RvxStatus rvxiMinIndx_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[4], int pIndexX[4],
                             int pIndexY[4]);
/* All three result arrays have three elements, and an alpha value smaller than every colour value
   affects neither the minima nor their positions. */
RvxStatus rvxiMinIndx_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMin[3], int pIndexX[3],
                              int pIndexY[3]);
RvxStatus rvxiMinIndx_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u* pMin, int* pIndexX,
                              int* pIndexY);
RvxStatus rvxiMinIndx_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[3], int pIndexX[3],
                              int pIndexY[3]);
RvxStatus rvxiMinIndx_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[4], int pIndexX[4],
                              int pIndexY[4]);
RvxStatus rvxiMinIndx_16u_AC4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMin[3], int pIndexX[3],
                               int pIndexY[3]);
/* Rows are numbered in the order they are visited, starting at `pSrc`. If a negative step walks a
   four-row image from its last row in memory, row 0 is that last row, and the row in memory order
   is 3 - `*pIndexY`. */
RvxStatus rvxiMinIndx_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s* pMin, int* pIndexX,
                              int* pIndexY);
RvxStatus rvxiMinIndx_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[3], int pIndexX[3],
                              int pIndexY[3]);
RvxStatus rvxiMinIndx_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[4], int pIndexX[4],
                              int pIndexY[4]);
RvxStatus rvxiMinIndx_16s_AC4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMin[3], int pIndexX[3],
                               int pIndexY[3]);
/* The row 4, NaN, 1 gives 1 at column 2, while NaN, 4, 1 gives NaN at (0, 0). For 0, -0 the
   position stays at column 0, since the second zero is not smaller. With NaNs present the value
   can differ from that of rvxiMin_32f_C1R. */
RvxStatus rvxiMinIndx_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f* pMin, int* pIndexX,
                              int* pIndexY);
RvxStatus rvxiMinIndx_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[3], int pIndexX[3],
                              int pIndexY[3]);
RvxStatus rvxiMinIndx_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[4], int pIndexX[4],
                              int pIndexY[4]);
RvxStatus rvxiMinIndx_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMin[3], int pIndexX[3],
                               int pIndexY[3]);
/* Only one position is reported however often the maximum occurs. In an image with many saturated
   pixels it is the first 255, not the centre of the bright area. */
RvxStatus rvxiMaxIndx_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u* pMax, int* pIndexX, int* pIndexY);
RvxStatus rvxiMaxIndx_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMax[3], int pIndexX[3],
                             int pIndexY[3]);
RvxStatus rvxiMaxIndx_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMax[4], int pIndexX[4],
                             int pIndexY[4]);
RvxStatus rvxiMaxIndx_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u pMax[3], int pIndexX[3],
                              int pIndexY[3]);
RvxStatus rvxiMaxIndx_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u* pMax, int* pIndexX,
                              int* pIndexY);
RvxStatus rvxiMaxIndx_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMax[3], int pIndexX[3],
                              int pIndexY[3]);
RvxStatus rvxiMaxIndx_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMax[4], int pIndexX[4],
                              int pIndexY[4]);
RvxStatus rvxiMaxIndx_16u_AC4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx16u pMax[3], int pIndexX[3],
                               int pIndexY[3]);
RvxStatus rvxiMaxIndx_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s* pMax, int* pIndexX,
                              int* pIndexY);
RvxStatus rvxiMaxIndx_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMax[3], int pIndexX[3],
                              int pIndexY[3]);
RvxStatus rvxiMaxIndx_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMax[4], int pIndexX[4],
                              int pIndexY[4]);
RvxStatus rvxiMaxIndx_16s_AC4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx16s pMax[3], int pIndexX[3],
                               int pIndexY[3]);
/* A NaN in the first pixel masks the whole region, so check the value before using the position:
   (0, 0) is also a valid place for an ordinary maximum. */
RvxStatus rvxiMaxIndx_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f* pMax, int* pIndexX,
                              int* pIndexY);
RvxStatus rvxiMaxIndx_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMax[3], int pIndexX[3],
                              int pIndexY[3]);
RvxStatus rvxiMaxIndx_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMax[4], int pIndexX[4],
                              int pIndexY[4]);
RvxStatus rvxiMaxIndx_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx32f pMax[3], int pIndexX[3],
                               int pIndexY[3]);
/** @} */

/** @name Element-wise minimum and maximum
 * Stores the smaller or larger of two images' elements. A NaN in either, or a pair of zeros, gives the element of the
 * second image (`pSrc2` or `pSrcDst`). AC4 leaves the destination's alpha as it is.
 * @return #rvxStsNullPointer, #rvxStsBadSize, then #rvxStsBadStep for a step below 1.
 * @{ */
RvxStatus rvxiMinEvery_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize);
/* Steps must be positive here, unlike in the groups above, so an image cannot be walked from its
   last row by a negative step. Start every image at its lowest row in memory. */
RvxStatus rvxiMinEvery_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                               int dstStep, RvxiSize roiSize);
/* The rule for NaNs and zeros is that of `a < b ? a : b`, where a false comparison selects the
   second image. So NaN with 3 gives 3, 3 with NaN gives NaN, and +0 with -0 gives -0. The sources
   cannot be swapped freely. */
RvxStatus rvxiMinEvery_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                               int dstStep, RvxiSize roiSize);
/* `pSrcDst` is the second operand and receives the result, so repeated calls keep a running
   minimum over a series of images. Start it with a copy of the first image, or with 255
   throughout. */
RvxStatus rvxiMinEvery_8u_C1IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_8u_C3IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_8u_C4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* The alpha of `pSrc` has no influence either, so the result pairs the merged colours with the
   alpha that `pSrcDst` had before. */
RvxStatus rvxiMinEvery_8u_AC4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_16u_C1IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_16u_C3IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_16u_C4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_16u_AC4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* 16s has no form with a separate destination. To keep both inputs, copy the second one to the
   destination and call this on the copy. */
RvxStatus rvxiMinEvery_16s_C1IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_16s_C3IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_16s_C4IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_16s_AC4IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* A NaN in `pSrcDst` stays, because the second operand wins whenever a NaN is involved, while a
   NaN in `pSrc` is passed over. In a running minimum, one NaN in the starting image thus persists
   through all later calls. */
RvxStatus rvxiMinEvery_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMinEvery_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Together with the minimum this clamps an image between two others: the maximum with a floor
   image, then the minimum with a ceiling image. A value of 200 with floor 50 and ceiling 180 stays
   200 in the first step and becomes 180 in the second. */
RvxStatus rvxiMaxEvery_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                               int dstStep, RvxiSize roiSize);
/* Selects as `a > b ? a : b` does, so a pair of zeros gives the second one here too: +0 with -0
   gives -0, although +0 might be expected of a maximum. */
RvxStatus rvxiMaxEvery_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                               int dstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_8u_C1IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_8u_C3IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_8u_C4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_8u_AC4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_16u_C1IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_16u_C3IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_16u_C4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_16u_AC4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* A running maximum of signed data should start from the first image or from -32768. Starting from
   0 would hide every negative value. */
RvxStatus rvxiMaxEvery_16s_C1IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_16s_C3IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_16s_C4IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_16s_AC4IR(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Filling `pSrcDst` with minus infinity is a neutral start for a running maximum, and NaNs in
   later sources then leave the total as it is. A NaN already in `pSrcDst` is not displaced by any
   number. */
RvxStatus rvxiMaxEvery_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMaxEvery_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

RVX_END_DECLS

#endif
