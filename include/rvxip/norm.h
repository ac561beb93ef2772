/** @file
 * Norms of an image and of the difference of two, and dot products.
 *
 * A result array has one element for each channel. Integer sums are exact below 2^53. The 32f L1 and L2 norms add in
 * double precision when `hint` is #rvxHintAccurate, and in single precision for every other value.
 *
 * Every norm returns #rvxStsNullPointer, #rvxStsBadSize, then #rvxStsBadStep for a step below 1, except that the 16u
 * forms test the steps before the size. A step may be smaller than a row.
 */
#ifndef RVXIP_NORM_H
#define RVXIP_NORM_H

#include "types.h"

/* Declares functions that reduce an image, or two images read over the same region, to one double
   per channel, and two functions that blend weighted rows into a single row. The image functions
   take a pointer and a step for each source and one shared size, write through a result pointer
   the caller supplies, and report through the returned status. The groups build on each other: a
   relative norm has a difference norm as its dividend and the plain norm of its second source as
   its divisor. A dot product of an image with itself is the square of its L2 norm, apart from
   rounding. Status order and the accepted steps differ between the groups, so check the group
   before handling errors in shared code. */
RVX_BEGIN_DECLS

/** @name Norm
 * The largest magnitude of each channel (Inf), the sum of the magnitudes (L1), or the root of the sum of the squares
 * (L2). A NaN makes L1 and L2 NaN; in Inf it displaces some of the values before it, and can be the result.
 * @{ */
RvxStatus rvxiNorm_Inf_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
/* In C and C++ an array parameter is a plain pointer, so the 3 is not enforced and the caller must
   provide room for three doubles. Channels are kept apart: the pixels (1, 2, 3) and (9, 0, 4) give
   {9, 2, 4}, not one overall 9. */
RvxStatus rvxiNorm_Inf_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
/* The fourth channel is measured like the other three, so an alpha channel filled with 255 puts
   255 in pNorm[3]. An array sized for a C3 form is one element too short here. */
RvxStatus rvxiNorm_Inf_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* The order of the tests shows when two arguments are bad at once: a step of 0 with a width of 0
   gives rvxStsBadStep here, but rvxStsBadSize in the 8u and 16s forms. */
RvxStatus rvxiNorm_Inf_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_Inf_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_Inf_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* The magnitude of -32768 is 32768, which a signed 16-bit element cannot hold. The double result
   can, so do not narrow it back to the element type. */
RvxStatus rvxiNorm_Inf_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_Inf_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_Inf_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* No hint is needed because nothing is summed: a maximum has no rounding, and a float converts to
   double exactly. An ordinary number as the result does not show that the image is free of NaNs;
   the L1 and L2 forms do carry a NaN through. */
RvxStatus rvxiNorm_Inf_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_Inf_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_Inf_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* At 255 for each pixel, the sum stays below 2^53, and so exact, up to about 3.5e13 pixels. */
RvxStatus rvxiNorm_L1_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_L1_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_L1_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* With full-scale pixels of 65535, the exact range ends at about 1.37e11 pixels, a region of
   roughly 370,000 by 370,000. */
RvxStatus rvxiNorm_L1_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_L1_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_L1_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* Magnitudes are added, not signed values, so pixels of opposite sign do not cancel: -5 and 5 give
   10. */
RvxStatus rvxiNorm_L1_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_L1_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_L1_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* The double result does not tell how the sum was formed. In single precision 16777216 + 1 rounds
   back to 16777216, so small elements can vanish from a large sum; in double precision the same
   sum is 16777217. */
RvxStatus rvxiNorm_L1_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm, RvxHint hint);
RvxStatus rvxiNorm_L1_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3], RvxHint hint);
RvxStatus rvxiNorm_L1_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4], RvxHint hint);
/* The pixels 3 and 4 give the root of 9 + 16, which is 5. The exactness of integer sums covers the
   sum of the squares; the root itself is rounded, as for two pixels of 1, which give the root of
   2. */
RvxStatus rvxiNorm_L2_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_L2_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_L2_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* Squares use up the exact range much sooner than magnitudes. 65535 squared is 4294836225, so a
   full-scale image stays below 2^53 only up to about 2.1 million pixels: 1448 by 1448 fits, 1449
   by 1449 does not. */
RvxStatus rvxiNorm_L2_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_L2_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_L2_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* The largest square is that of -32768, which is 2^30, so a channel filled with it reaches 2^53 at
   2^23 = 8388608 pixels. */
RvxStatus rvxiNorm_L2_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNorm_L2_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNorm_L2_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4]);
/* Here the hint also decides the range. One element of 1e20 has the square 1e40, above the
   single-precision limit of about 3.4e38 but far inside that of double precision, so large
   elements call for rvxHintAccurate. */
RvxStatus rvxiNorm_L2_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f* pNorm, RvxHint hint);
RvxStatus rvxiNorm_L2_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[3], RvxHint hint);
RvxStatus rvxiNorm_L2_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, Rvx64f pNorm[4], RvxHint hint);
/** @} */

/** @name Norm of a difference
 * The same norms of `pSrc1` - `pSrc2`. Integer differences are exact. 32f differences are formed in single precision,
 * except by the accurate L2 norm. rvxiNormDiff_Inf_32f_C1R never gives a NaN.
 *
 * From a width of 1073, the last bits of the accurate rvxiNormDiff_L2_32f_C1R depend on the alignment of `pSrc2`'s
 * rows.
 * @{ */
RvxStatus rvxiNormDiff_Inf_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                  Rvx64f* pNorm);
/* Each source has its own step, so the two images can come from buffers with different row
   spacing. The pixels (10, 0, 5) and (4, 7, 5) give {6, 7, 0}: the unsigned 0 - 7 counts as 7 and
   does not wrap to 249, and swapping the sources changes nothing. */
RvxStatus rvxiNormDiff_Inf_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                  Rvx64f pNorm[3]);
/* A difference in the fourth channel shows in pNorm[3] and leaves the other three results as they
   are. To compare colour only, ignore that element, but still provide room for it. */
RvxStatus rvxiNormDiff_Inf_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                  Rvx64f pNorm[4]);
/* Both steps are tested before the size, so a bad src2Step is reported as rvxStsBadStep even when
   the region is empty as well. */
RvxStatus rvxiNormDiff_Inf_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNormDiff_Inf_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_Inf_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f pNorm[4]);
/* The difference can be twice as wide as the element type: 32767 - (-32768) is 65535, which the
   double result holds exactly. */
RvxStatus rvxiNormDiff_Inf_16s_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNormDiff_Inf_16s_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_Inf_16s_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f pNorm[4]);
RvxStatus rvxiNormDiff_Inf_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f* pNorm);
/* The promise never to give a NaN is made for the C1 form alone. Here a NaN can reach the result
   even from sources that hold none, because subtracting an infinity from an equal one gives a NaN. */
RvxStatus rvxiNormDiff_Inf_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_Inf_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                   RvxiSize roiSize, Rvx64f pNorm[4]);
/* Each difference loses its sign before it is added. The rows {3, 10} and {5, 4} give 2 + 6 = 8,
   not the signed total of 4. */
RvxStatus rvxiNormDiff_L1_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm);
RvxStatus rvxiNormDiff_L1_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_L1_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4]);
RvxStatus rvxiNormDiff_L1_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNormDiff_L1_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_L1_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4]);
/* A difference can reach 65535 where a single magnitude stops at 32768, so the worst case leaves
   the exact range at about half as many pixels as rvxiNorm_L1_16s_C1R. */
RvxStatus rvxiNormDiff_L1_16s_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNormDiff_L1_16s_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_L1_16s_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4]);
/* The accurate hint improves the sum but not the differences that go into it. For 16777216 and
   0.25 the single-precision difference is already rounded to 16777216 before it is added, whatever
   the hint. */
RvxStatus rvxiNormDiff_L1_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm, RvxHint hint);
RvxStatus rvxiNormDiff_L1_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3], RvxHint hint);
RvxStatus rvxiNormDiff_L1_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4], RvxHint hint);
/* The result is not divided by the area, so it grows with the region: a difference of 1 in every
   pixel gives 10 over 100 pixels and 20 over 400. For a root mean square error, divide by the root
   of the pixel count. */
RvxStatus rvxiNormDiff_L2_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm);
RvxStatus rvxiNormDiff_L2_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_L2_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4]);
RvxStatus rvxiNormDiff_L2_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNormDiff_L2_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_L2_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4]);
/* With differences up to 65535, the worst case leaves the exact range after about 2.1 million
   pixels, against 8388608 for the plain 16s norm. */
RvxStatus rvxiNormDiff_L2_16s_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNormDiff_L2_16s_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormDiff_L2_16s_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4]);
/* With rvxHintAccurate the subtraction is done in double precision too, so 16777216 and 0.25
   contribute 16777215.75, which the accurate L1 form rounds away. Compare results from wide images
   with a tolerance, since moving pSrc2 to another buffer can change the last bits. */
RvxStatus rvxiNormDiff_L2_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm, RvxHint hint);
RvxStatus rvxiNormDiff_L2_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3], RvxHint hint);
RvxStatus rvxiNormDiff_L2_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4], RvxHint hint);
/** @} */

/** @name Relative norm
 * The norm of `pSrc1` - `pSrc2` over the norm of `pSrc2`. Most C4 forms multiply by the reciprocal, so that their last
 * bit can differ from the quotient's.
 *
 * Where the divisor is zero, the channel gets a NaN if the dividend is zero too and +infinity otherwise, and the call
 * returns the warning #rvxStsDivByZeroMet. A NaN divisor counts as zero, except in rvxiNormRel_Inf_32f_C1R.
 *
 * From a width of 1009 (L1) or 1649 (L2), the last bits of the accurate C1 forms depend on the alignment of `pSrc2`'s
 * rows.
 * @{ */
RvxStatus rvxiNormRel_Inf_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm);
/* One status covers all three channels, so look at the elements to see which divisor was zero. The
   pixel (8, 0, 5) against (4, 0, 0) has the differences 4, 0, 5 and the divisors 4, 0, 0, which
   gives {1, NaN, +infinity} and the warning. */
RvxStatus rvxiNormRel_Inf_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3]);
/* Do not test a C4 result for equality with a C1 or C3 result. In double precision 49 / 49 is
   exactly 1, while 49 * (1 / 49) comes out just below 1. */
RvxStatus rvxiNormRel_Inf_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4]);
/* The order of the sources matters, unlike in the difference norms, because pSrc2 is the
   reference. A pixel of 10 against 5 gives 5 / 5 = 1; swapped, it gives 5 / 10 = 0.5. */
RvxStatus rvxiNormRel_Inf_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNormRel_Inf_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_Inf_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4]);
/* The ratio is not limited to 1. A pixel of -100 against 50 gives 150 / 50 = 3. */
RvxStatus rvxiNormRel_Inf_16s_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm);
RvxStatus rvxiNormRel_Inf_16s_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_Inf_16s_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4]);
RvxStatus rvxiNormRel_Inf_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f* pNorm);
/* A divisor that is NaN raises rvxStsDivByZeroMet here although no divisor is zero, so the warning
   does not prove that a channel of pSrc2 is blank. */
RvxStatus rvxiNormRel_Inf_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_Inf_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pNorm[4]);
/* This is a ratio of two sums, not a mean of the ratios of the pixels. The rows {2, 12} and {1,
   10} give (1 + 2) / (1 + 10), about 0.27, while the mean of 1 and 0.2 would be 0.6. */
RvxStatus rvxiNormRel_L1_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f* pNorm);
RvxStatus rvxiNormRel_L1_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_L1_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f pNorm[4]);
/* rvxStsDivByZeroMet is a warning that comes with results already defined for the affected
   channels. A caller that treats every status other than success as a failure would throw those
   results away. */
RvxStatus rvxiNormRel_L1_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm);
RvxStatus rvxiNormRel_L1_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_L1_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4]);
/* The divisor adds magnitudes, so it is zero only where the whole channel of pSrc2 is zero; a
   reference of -5 and 5 divides by 10. */
RvxStatus rvxiNormRel_L1_16s_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm);
RvxStatus rvxiNormRel_L1_16s_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_L1_16s_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4]);
/* Where the NaN sits decides the outcome. One in pSrc2 makes both norms NaN; the divisor then
   counts as zero and the dividend does not, so the result is +infinity with the warning. One in
   pSrc1 alone leaves a valid divisor, and the quotient is NaN. */
RvxStatus rvxiNormRel_L1_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm, RvxHint hint);
RvxStatus rvxiNormRel_L1_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3], RvxHint hint);
RvxStatus rvxiNormRel_L1_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4], RvxHint hint);
/* Both norms are rooted before the division, so the result is a ratio of amplitudes, not of
   energies. The rows {6, 8} and {3, 4} give 5 / 5 = 1, and {9, 12} against {3, 4} gives 10 / 5 =
   2, where the squares would give 4. */
RvxStatus rvxiNormRel_L2_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f* pNorm);
RvxStatus rvxiNormRel_L2_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_L2_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f pNorm[4]);
RvxStatus rvxiNormRel_L2_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm);
RvxStatus rvxiNormRel_L2_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_L2_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4]);
/* An image against its own negative gives 2, since every difference is twice the reference. */
RvxStatus rvxiNormRel_L2_16s_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm);
RvxStatus rvxiNormRel_L2_16s_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3]);
RvxStatus rvxiNormRel_L2_16s_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4]);
RvxStatus rvxiNormRel_L2_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pNorm, RvxHint hint);
RvxStatus rvxiNormRel_L2_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[3], RvxHint hint);
RvxStatus rvxiNormRel_L2_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pNorm[4], RvxHint hint);
/** @} */

/** @name Dot product
 * The sum of the products of two images' elements, for each channel. Products of 32-bit elements enter double-precision
 * sums by fused multiply-adds in a fixed order. The AC4 forms give three results, each as if added pixel by pixel.
 * Steps may be negative.
 * @return #rvxStsNullPointer, then #rvxStsBadSize for an empty region or a step of zero.
 * @{ */
RvxStatus rvxiDotProd_8u64f_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f* pDp);
/* Products are added within a channel and never across channels. The pixels (1, 2, 3), (4, 5, 6)
   against (1, 1, 2), (2, 0, 1) give {1 + 8, 2 + 0, 6 + 6} = {9, 2, 12}. */
RvxStatus rvxiDotProd_8u64f_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f pDp[3]);
RvxStatus rvxiDotProd_8u64f_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                Rvx64f pDp[4]);
/* Three doubles are enough here although the pixels have four elements, whereas the C4 form needs
   four. Swapping a call from AC4 to C4 without enlarging pDp would overrun it. */
RvxStatus rvxiDotProd_8u64f_AC4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[3]);
/* A product can reach 65535 squared, so full-scale images keep an exact sum only up to about 2.1
   million pixels. */
RvxStatus rvxiDotProd_16u64f_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pDp);
/* A step of zero comes back as rvxStsBadSize, not as the rvxStsBadStep of the norms. With a
   negative step, the pointer must name the row where the walk starts, such as the last row in
   memory of an image stored bottom up. */
RvxStatus rvxiDotProd_16u64f_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[3]);
RvxStatus rvxiDotProd_16u64f_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[4]);
RvxStatus rvxiDotProd_16u64f_AC4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pDp[3]);
/* Signed products can cancel, so a result of zero does not mean blank images: 3 * -2 + 2 * 3 is 0. */
RvxStatus rvxiDotProd_16s64f_C1R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pDp);
RvxStatus rvxiDotProd_16s64f_C3R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[3]);
RvxStatus rvxiDotProd_16s64f_C4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[4]);
RvxStatus rvxiDotProd_16s64f_AC4R(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pDp[3]);
/* One product can need more than the 53 bits of a double: (2^32 - 1) squared is 2^64 - 2^33 + 1,
   which takes 64. A fused multiply-add rounds once, after the addition, instead of rounding the
   product first. Changing the order of the additions can change the last bits. */
RvxStatus rvxiDotProd_32u64f_C1R(const Rvx32u* pSrc1, int src1Step, const Rvx32u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pDp);
RvxStatus rvxiDotProd_32u64f_C3R(const Rvx32u* pSrc1, int src1Step, const Rvx32u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[3]);
RvxStatus rvxiDotProd_32u64f_C4R(const Rvx32u* pSrc1, int src1Step, const Rvx32u* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[4]);
/* The pixel-by-pixel order is stated for the AC4 forms only. With 32-bit elements the order
   affects rounding, so do not count on the first three results of the C4 form matching these to
   the last bit. */
RvxStatus rvxiDotProd_32u64f_AC4R(const Rvx32u* pSrc1, int src1Step, const Rvx32u* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pDp[3]);
/* The running sum matters for exactness, not just the final value. A product of two elements of
   -2^31 is 2^62, so a partial sum may be rounded even if later products of opposite sign bring the
   total close to zero. */
RvxStatus rvxiDotProd_32s64f_C1R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pDp);
RvxStatus rvxiDotProd_32s64f_C3R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[3]);
RvxStatus rvxiDotProd_32s64f_C4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[4]);
RvxStatus rvxiDotProd_32s64f_AC4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pDp[3]);
/* The product of two floats needs at most 48 significant bits and so fits a double exactly; only
   the additions round. An infinity multiplied by zero makes the sum NaN. */
RvxStatus rvxiDotProd_32f64f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f* pDp);
RvxStatus rvxiDotProd_32f64f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[3]);
RvxStatus rvxiDotProd_32f64f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, RvxiSize roiSize,
                                 Rvx64f pDp[4]);
RvxStatus rvxiDotProd_32f64f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step,
                                  RvxiSize roiSize, Rvx64f pDp[3]);
/** @} */

/** @name Column dot products
 * pDst[j] is the sum of pWeights[i] * pRows[i][j] over the `rowCount` rows, for j below `width`, formed by fused
 * multiply-adds in the precision of the elements. With one or two rows, a first weight of zero suppresses its row,
 * infinities and NaNs included. The destination must not overlap a source.
 * @return #rvxStsNullPointer, #rvxStsBadSize for a width or row count below 1, then #rvxStsNullPointer for a null row.
 * @{ */
RvxStatus rvxiDotProdCol_32f_L2(const Rvx32f* const pRows[], const Rvx32f* pWeights, int rowCount, Rvx32f* pDst,
                                int width);
/* The rows are separate pointers and need not be adjacent in memory; pRows and pWeights must both
   hold rowCount entries. The weights {0.5, 2} over the rows {1, 2} and {10, 20} give {20.5, 41}.
   Only the first weight can suppress a row, and only with one or two rows: with three, a zero
   weight on an infinity gives a NaN. The row pointers are tested last, once rowCount is known to
   be at least 1. */
RvxStatus rvxiDotProdCol_64f_L2(const Rvx64f* const pRows[], const Rvx64f* pWeights, int rowCount, Rvx64f* pDst,
                                int width);
/** @} */

RVX_END_DECLS

#endif
