/** @file
 * Multiplication and division of images and constants.
 *
 * Scale factors, 32f arithmetic, overlap and large `_L` calls are as in add_sub.h; a large call checks no step.
 * A `value` array has one constant for each colour channel.
 */
#ifndef RVXIP_MUL_DIV_H
#define RVXIP_MUL_DIV_H

#include "types.h"

/* Offers pixelwise products and quotients, of two images or of an image and constants, as plain C
   calls that keep no state between them and report through their returned status. Data flows from
   one or two source regions, element by element, into pDst, or back into pSrcDst in the in-place
   forms. Integer results are brought into range by scaleFactor, or by dividing by the type's
   maximum in the two Scale groups, while 32f results need neither. Operand order is free for
   products but not for quotients, where the first image is the divisor. The order in which
   statuses are checked, the handling of steps and the rounding differ between groups and even
   between element types, so one form cannot be taken as a model for another. */
RVX_BEGIN_DECLS

/** @name Mul
 * dst = src1 * src2. Steps are not checked. Statuses, in this order: #rvxStsBadSize for a C3 or C4 width below 1,
 * #rvxStsNullPointer, #rvxStsBadSize.
 * @{ */
RvxStatus rvxiMul_8u_C1RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* pSrcDst is both the second factor and the destination, so its old pixels are lost. Since a
   product does not depend on the order of its factors, either image may be the one overwritten;
   the in-place Div forms do not have this freedom. With 10 in pSrc, 12 in pSrcDst and scaleFactor
   3, the product 120 is divided by 8 and 15 is stored. */
RvxStatus rvxiMul_8u_C1IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* One scaleFactor serves all three channels; channels that need different scaling need separate
   calls. The widest 8u product is 255 * 255 = 65025, and at scaleFactor 0 even 16 * 16 = 256 lies
   outside the type. A scaleFactor of 8 brings every product into range: 65025 / 256 is just above
   254. */
RvxStatus rvxiMul_8u_C3RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* The early width test shows when several arguments are bad at once. A null pointer with width 0
   yields #rvxStsBadSize here but #rvxStsNullPointer from the C1 form. A null pointer with a good
   width and height 0 yields #rvxStsNullPointer from both, because the height is looked at only
   after the pointers. */
RvxStatus rvxiMul_8u_C3IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* The fourth channel is an ordinary factor here, so an alpha of 255 in both images becomes 65025
   before scaling and does not come out as 255 with scaleFactor 8, but as 254. Use the AC4 form
   when the fourth channel is alpha and should not take part, or MulScale when 255 is meant to act
   as one. */
RvxStatus rvxiMul_8u_C4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* Both images must have four interleaved channels: a row of roiSize.width pixels covers 4 * width
   elements in pSrc as well as in pSrcDst. A one-channel mask cannot be passed as pSrc to weight a
   four-channel image, since each channel is paired with the channel at the same place in the other
   image. */
RvxStatus rvxiMul_8u_C4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* A pixel still takes four elements, so pointers, steps and widths are the same as for C4, but
   only the three colours are multiplied. The early width test is tied to C3 and C4, so with a null
   pointer and width 0 this form answers #rvxStsNullPointer where the C4 form answers
   #rvxStsBadSize. */
RvxStatus rvxiMul_8u_AC4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_8u_AC4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);

/* A full product needs 32 unsigned bits: 65535 * 65535 = 4294836225, which is above the signed
   32-bit maximum of 2147483647. Any change to the arithmetic behind this form has to widen to an
   unsigned or a 64-bit type. With scaleFactor 16 that product gives 65534, not 65535, because the
   divisor is 65536. */
RvxStatus rvxiMul_16u_C1RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_C1IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* As for 8u, the three channels share a scaleFactor. For full-range data 16 is the smallest value
   that fits: at 15 the largest product is still 4294836225 / 32768, about 131068, twice what 16u
   can hold. Smaller factors suit images whose values are known to be small, such as 1000 * 1000 /
   2^4 = 62500. */
RvxStatus rvxiMul_16u_C3RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_C3IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiMul_16u_C4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_C4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiMul_16u_AC4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                              int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_AC4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);

/* The largest magnitude comes from two negative factors: -32768 * -32768 = 2^30. At scaleFactor 15
   that one pair gives 32768, a single step above the 16s maximum, while the next product, -32768 *
   -32767, gives exactly 32767. At scaleFactor 16 the largest result is 16384, so one bit of the
   range is given up to avoid the exception. */
RvxStatus rvxiMul_16s_C1RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_C1IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* Signs are handled per element, so channels of one pixel may come out with different signs: (100,
   -100, 7) times (3, 3, -2) is (300, -300, -14) at scaleFactor 0. With a scaleFactor above 0 a
   negative product can fall on a half, for example -15 / 2 = -7.5, so the rounding rule matters on
   both sides of zero. */
RvxStatus rvxiMul_16s_C3RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_C3IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiMul_16s_C4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_C4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiMul_16s_AC4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                              int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_AC4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);

/* Takes no scaleFactor, since a float result carries its own exponent. Code that is generic over
   element types therefore has to drop the last argument here, and a wanted power of two has to
   come from a separate factor, for instance the constant of rvxiMulC_32f_C1R. */
RvxStatus rvxiMul_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiMul_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMul_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiMul_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* The fourth channel is multiplied like the colours, which differs from the AC4 form below with
   the same parameter list. Because the two signatures are identical, swapping one name for the
   other compiles without a diagnostic and changes only what happens to alpha. */
RvxStatus rvxiMul_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiMul_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMul_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                           int dstStep, RvxiSize roiSize);
RvxStatus rvxiMul_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* Steps are 64 bits wide and the size is an RvxiSizeL, for regions that int cannot describe. A C4
   row of 600000000 8u pixels covers 2400000000 bytes, more than the 2147483647 an int step can
   express. The scaleFactor stays an int, as it describes the values and not the geometry. */
RvxStatus rvxiMul_8u_C1RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_8u_C1IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_8u_C3RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_8u_C3IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
/* Offsets inside the region grow as row * step, so they must be computed in 64 bits throughout:
   50000 rows at a step of 80000 bytes already reach 4000000000. An intermediate int in a caller's
   own step calculation would overflow before the value is widened for this call. */
RvxStatus rvxiMul_8u_C4RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_8u_C4IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_8u_AC4RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                               int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_8u_AC4IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);

/* The element range is that of the int form, so the same scaleFactor applies; only the geometry is
   wider. When a caller moves from rvxiMul_16u_C1RSfs, all three steps and the size change type
   together, while the order of the arguments stays the same. */
RvxStatus rvxiMul_16u_C1RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_C1IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_C3RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_C3IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_C4RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_C4IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_AC4RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                                Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16u_AC4IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                 RvxiSizeL roiSize, int scaleFactor);

/* Since no step is checked, a wrong step is not reported through the status but leads to reads and
   writes at wrong addresses. The caller has to establish beforehand that each step, taken over the
   full height, stays within the buffer it belongs to. */
RvxStatus rvxiMul_16s_C1RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_C1IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_C3RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_C3IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_C4RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_C4IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_AC4RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                                Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMul_16s_AC4IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                 RvxiSizeL roiSize, int scaleFactor);

/* Like the int form it ends at roiSize, with no scaleFactor. Long 32f rows reach the int limit
   early, as an element takes four bytes: a C1 row of 536870912 pixels covers 2147483648 bytes, one
   more than the largest int step. */
RvxStatus rvxiMul_32f_C1R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiMul_32f_C1IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiMul_32f_C3R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiMul_32f_C3IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiMul_32f_C4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiMul_32f_C4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiMul_32f_AC4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                             int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiMul_32f_AC4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                              RvxiSizeL roiSize);
/** @} */

/** @name MulC
 * dst = src * value. Steps are not checked. Statuses, in this order: #rvxStsNullPointer, #rvxStsBadSize.
 * @{ */
RvxStatus rvxiMulC_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
/* The constant comes first and the image after it, whereas the in-place MulC64f forms take the
   image first. A one-channel constant is passed by value and converted to 8u at the call, so an
   int of 256 silently becomes 0. A fractional factor is built from the pair of arguments: value 3
   with scaleFactor 2 means 0.75, and turns 100 into 300 / 4 = 75. */
RvxStatus rvxiMulC_8u_C1IRSfs(Rvx8u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* In a C parameter `value[3]` is only a pointer, so the compiler does not enforce the length; the
   caller must supply three readable elements, in the channel order of the pixels. Different
   weights share one scaleFactor: (2, 4, 8) with scaleFactor 3 gives 1/4, 1/2 and 1, so (80, 80,
   80) becomes (20, 40, 80). */
RvxStatus rvxiMulC_8u_C3RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_8u_C3IRSfs(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* The array has four elements, one more than for AC4, and a three-element array passed here would
   be read past its end. To keep the fourth channel unchanged, set value[3] to 2^scaleFactor: with
   scaleFactor 4 and 16, an alpha of 200 becomes 3200 / 16 = 200. This works up to scaleFactor 7,
   as 256 does not fit 8u. */
RvxStatus rvxiMulC_8u_C4RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_8u_C4IRSfs(const Rvx8u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* Three constants go with four-element pixels: value[0] to value[2] belong to the colours, and
   alpha has no constant at all. A caller that switches between C4 and AC4 can keep the same
   four-element array, but not a three-element one. */
RvxStatus rvxiMulC_8u_AC4RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_8u_AC4IRSfs(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

/* The constant has the element type, so it can reach 65535 and the product can need 32 bits. For a
   ratio, choose scaleFactor first and then the nearest whole value: 0.75 is 3 with scaleFactor 2,
   so 50000 gives 150000 / 4 = 37500. A larger scaleFactor allows a finer ratio as long as value
   stays within 16u. */
RvxStatus rvxiMulC_16u_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_C1IRSfs(Rvx16u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_C3RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_C3IRSfs(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
/* To weight only some channels, give the others the constant 2^scaleFactor, which cancels the
   scaling. At 16u this is possible up to scaleFactor 15, where the neutral constant is 32768;
   65536 for scaleFactor 16 no longer fits the parameter type. */
RvxStatus rvxiMulC_16u_C4RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_C4IRSfs(const Rvx16u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiMulC_16u_AC4RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                               RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_AC4IRSfs(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                int scaleFactor);

/* A constant of -1 negates the image, except that -32768 has no positive counterpart: the product
   32768 lies one above the 16s maximum. A scaled constant can be at most 32767, so the neutral
   factor 2^scaleFactor exists only up to scaleFactor 14, which is 16384. */
RvxStatus rvxiMulC_16s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s value, Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_C1IRSfs(Rvx16s value, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_C3RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_C3IRSfs(const Rvx16s value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
/* Each constant carries its own sign, so one call can negate some channels and keep others: (1,
   -1, 1, 1) at scaleFactor 0 turns (5, 5, 5, 5) into (5, -5, 5, 5). */
RvxStatus rvxiMulC_16s_C4RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[4], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_C4IRSfs(const Rvx16s value[4], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiMulC_16s_AC4RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx16s* pDst, int dstStep,
                               RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_AC4IRSfs(const Rvx16s value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                int scaleFactor);

/* The constant is single precision, and a double argument is narrowed at the call: 0.1 arrives as
   the float next to it. Where the digits of the constant matter, rvxiMulC64f_32f_C1R takes it as a
   double and lets `hint` and `roundMode` decide how it is used. */
RvxStatus rvxiMulC_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f value, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulC_32f_C1IR(Rvx32f value, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulC_32f_C3R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx32f* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiMulC_32f_C3IR(const Rvx32f value[3], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Four independent factors, none of them scaled afterwards, so 1.0f is the neutral constant for a
   channel that should keep its values. This is simpler than in the integer forms, where the
   neutral constant depends on scaleFactor. */
RvxStatus rvxiMulC_32f_C4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[4], Rvx32f* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiMulC_32f_C4IR(const Rvx32f value[4], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulC_32f_AC4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx32f* pDst, int dstStep,
                            RvxiSize roiSize);
RvxStatus rvxiMulC_32f_AC4IR(const Rvx32f value[3], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* Only the steps and the size widen; the constant keeps the element type and its place between
   source and destination. The first check is for null pointers at every channel count, so the C3
   and C4 forms have no early width test like the one in Mul. */
RvxStatus rvxiMulC_8u_C1RSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u value, Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_8u_C1IRSfs_L(Rvx8u value, Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_8u_C3RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[3], Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_8u_C3IRSfs_L(const Rvx8u value[3], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                int scaleFactor);
RvxStatus rvxiMulC_8u_C4RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[4], Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_8u_C4IRSfs_L(const Rvx8u value[4], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                int scaleFactor);
RvxStatus rvxiMulC_8u_AC4RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[3], Rvx8u* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_8u_AC4IRSfs_L(const Rvx8u value[3], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);

/* A scaleFactor tuned for the int form carries over unchanged, because the size of the region has
   no influence on a single product. Moving to this form is a matter of widening the step and size
   variables, starting with those from which the steps are computed. */
RvxStatus rvxiMulC_16u_C1RSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u value, Rvx16u* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_C1IRSfs_L(Rvx16u value, Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_C3RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[3], Rvx16u* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_C3IRSfs_L(const Rvx16u value[3], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiMulC_16u_C4RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[4], Rvx16u* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_C4IRSfs_L(const Rvx16u value[4], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiMulC_16u_AC4RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[3], Rvx16u* pDst,
                                 int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16u_AC4IRSfs_L(const Rvx16u value[3], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                  int scaleFactor);

/* A negative constant is passed by value like any other, and the limits of the int form hold: with
   value -1 the input -32768 gives 32768, outside the type, unless a scaleFactor of at least 1
   brings it back to 16384. */
RvxStatus rvxiMulC_16s_C1RSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s value, Rvx16s* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_C1IRSfs_L(Rvx16s value, Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_C3RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[3], Rvx16s* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_C3IRSfs_L(const Rvx16s value[3], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiMulC_16s_C4RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[4], Rvx16s* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_C4IRSfs_L(const Rvx16s value[4], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiMulC_16s_AC4RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[3], Rvx16s* pDst,
                                 int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiMulC_16s_AC4IRSfs_L(const Rvx16s value[3], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                  int scaleFactor);

/* The constant remains a float, and there is no large form of MulC64f in this header. A region too
   large for int steps that needs a double constant has to be split into parts whose sizes and
   steps fit the int calls. */
RvxStatus rvxiMulC_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f value, Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiMulC_32f_C1IR_L(Rvx32f value, Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiMulC_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[3], Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiMulC_32f_C3IR_L(const Rvx32f value[3], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiMulC_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[4], Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiMulC_32f_C4IR_L(const Rvx32f value[4], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiMulC_32f_AC4R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[3], Rvx32f* pDst, int64_t dstStep,
                              RvxiSizeL roiSize);
RvxStatus rvxiMulC_32f_AC4IR_L(const Rvx32f value[3], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
/** @} */

/** @name MulScale
 * dst = src1 * src2 / 255 or 65535, rounded **down**. Statuses, in this order: #rvxStsBadSize (C3 and C4 only),
 * #rvxStsNullPointer, #rvxStsBadStep for a step below 1, #rvxStsBadSize.
 * @{ */
RvxStatus rvxiMulScale_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize);
/* Treats 8u as a fraction of 255, so 255 acts as one: 200 * 255 / 255 = 200. Rounding down shows
   elsewhere: 200 * 100 = 20000, and 20000 / 255 = 78.4 gives 78, while 254 * 254 / 255 = 253.004
   gives 253. Any product below 255 gives 0, so repeated calls on pSrcDst darken an image steadily
   unless the factor is 255. */
RvxStatus rvxiMulScale_8u_C1IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* In contrast to Mul, steps are checked here, so a zero or negative step that Mul would not
   examine ends in #rvxStsBadStep. That check comes after the pointers but before the general size
   check: a step of 0 with height 0 reports the step, while a width of 0 is reported ahead of
   everything else in this form. */
RvxStatus rvxiMulScale_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_8u_C3IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* All four channels are treated as fractions of 255, so two half-transparent alphas combine as
   well: 128 * 128 = 16384, and 16384 / 255 = 64.25 gives 64. The result cannot exceed either
   factor, so no clamping is involved. */
RvxStatus rvxiMulScale_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                              int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_8u_C4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* The first status in the group's list does not apply to AC4. A null pointer together with width 0
   is therefore #rvxStsNullPointer here and #rvxStsBadSize from the C4 form, although both describe
   the same memory layout. */
RvxStatus rvxiMulScale_8u_AC4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                               int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_8u_AC4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* The divisor is 65535, not 65536, and a shift by 16 is no substitute: 65535 * 65535 / 65535 is
   65535, but the same product shifted is 65534. An ordinary case is 40000 * 30000 = 1200000000,
   which over 65535 is 18310.83 and is cut to 18310. The product needs 32 unsigned bits before the
   division. */
RvxStatus rvxiMulScale_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                               int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_16u_C1IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                               int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_16u_C3IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Both factors must use the full 16u scale. Data of 12 bits, with a maximum of 4095, would be
   taken as small fractions: 4095 * 4095 / 65535 = 255.9 gives 255. For such images
   rvxiMul_16u_C4RSfs with scaleFactor 12 keeps the range, giving about 4094. */
RvxStatus rvxiMulScale_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                               int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_16u_C4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_16u_AC4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                int dstStep, RvxiSize roiSize);
RvxStatus rvxiMulScale_16u_AC4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name MulCScale
 * dst = src * value / 255 or 65535, rounded **down**. Statuses, in this order: #rvxStsNullPointer, #rvxStsBadStep for
 * a step below 1, #rvxStsBadSize.
 * @{ */
RvxStatus rvxiMulCScale_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
/* A constant of 255 leaves the image as it was and 0 clears it; between them the result is rounded
   down. With 128, an input of 255 gives 128 and 100 gives 12800 / 255 = 50.2, stored as 50. The
   constant comes before the image, as in MulC, and no scaleFactor follows because the divisor is
   fixed. */
RvxStatus rvxiMulCScale_8u_C1IR(Rvx8u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Three fractions of 255, one for each channel, so a tint such as (255, 128, 0) keeps the first
   channel, roughly halves the second and clears the third. The width is not tested ahead of the
   pointers as in the C3 form of MulScale; null pointers come first at every channel count. */
RvxStatus rvxiMulCScale_8u_C3R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize);
RvxStatus rvxiMulCScale_8u_C3IR(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Setting value[3] to 255 keeps the fourth channel exactly, since a * 255 / 255 = a leaves nothing
   to round. The neutral constant is thus the same for every call, unlike in MulC, where it has to
   follow scaleFactor. */
RvxStatus rvxiMulCScale_8u_C4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                               RvxiSize roiSize);
RvxStatus rvxiMulCScale_8u_C4IR(const Rvx8u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulCScale_8u_AC4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                                RvxiSize roiSize);
RvxStatus rvxiMulCScale_8u_AC4IR(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* The constant is a fraction of 65535, and an 8u-style constant gives a far darker image: 255
   stands for 255 / 65535 = 1/257, so 51400 becomes 200. To carry an 8u fraction over exactly,
   multiply it by 257, which maps 255 to 65535. */
RvxStatus rvxiMulCScale_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx16u* pDst, int dstStep,
                                RvxiSize roiSize);
RvxStatus rvxiMulCScale_16u_C1IR(Rvx16u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulCScale_16u_C3R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                                RvxiSize roiSize);
RvxStatus rvxiMulCScale_16u_C3IR(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* As with 8u, the type's maximum is the neutral constant, here 65535 in value[3] for a fourth
   channel that must not change. The array must hold four elements; the AC4 form below reads its
   constants from an array of three. */
RvxStatus rvxiMulCScale_16u_C4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx16u* pDst, int dstStep,
                                RvxiSize roiSize);
RvxStatus rvxiMulCScale_16u_C4IR(const Rvx16u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiMulCScale_16u_AC4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                                 RvxiSize roiSize);
RvxStatus rvxiMulCScale_16u_AC4IR(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name MulC64f
 * dst = src * value, saturated. An integer destination gets 0 for a NaN. In place the image comes before the constants.
 *
 * With #rvxRndFinancial the product is formed in double precision and rounded to single; an integer result then has
 * its halves rounded away from zero. With any other `roundMode` the constant and the product have single precision, or
 * double for #rvxHintAccurate, and every step rounds toward zero (#rvxRndZero), to nearest (#rvxRndNear), or in the
 * caller's direction (other values).
 *
 * Steps are not checked. Statuses, in this order: #rvxStsNullPointer, #rvxStsBadSize.
 * @{ */
RvxStatus rvxiMulC64f_8u_C1R(const Rvx8u* pSrc, int srcStep, const Rvx64f value[1], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
/* Even the one-channel constant is an array, so the call needs an address, `&factor`, and not the
   number itself. Halves show what `roundMode` does: 5 * 0.5 = 2.5 gives 3 with #rvxRndFinancial
   and 2 with #rvxRndZero. There is no scaleFactor, because a double can hold any ratio directly. */
RvxStatus rvxiMulC64f_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, const Rvx64f value[1], RvxiSize roiSize, RvxHint hint,
                              RvxRoundMode roundMode);
/* With #rvxRndZero the precision can change an integer result. The constant 0.1 cut to single
   precision is 0.09999999; times 10 that is 0.9999999, which is cut to 0. With #rvxHintAccurate
   the constant stays a double slightly above 0.1, the product comes to 1, and 1 is stored. So
   `hint` is more than a speed setting when results are truncated. */
RvxStatus rvxiMulC64f_8u_C3R(const Rvx8u* pSrc, int srcStep, const Rvx64f value[3], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, const Rvx64f value[3], RvxiSize roiSize, RvxHint hint,
                              RvxRoundMode roundMode);
/* Constants that are not finite have a defined outcome here. For an infinity, a pixel of 5
   saturates to 255, but a pixel of 0 gives 0 * infinity, a NaN, and so 0. A NaN constant clears
   its channel. The other channels use their own constants and are not affected. */
RvxStatus rvxiMulC64f_8u_C4R(const Rvx8u* pSrc, int srcStep, const Rvx64f value[4], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, const Rvx64f value[4], RvxiSize roiSize, RvxHint hint,
                              RvxRoundMode roundMode);

/* Saturation takes the place of a scaleFactor: 65535 * 1.5 = 98302.5 is stored as 65535, and a
   negative constant gives 0 for every pixel, as 16u has nothing below zero. #rvxRndFinancial fixes
   its own precision, so `hint` matters only with the other modes. */
RvxStatus rvxiMulC64f_16u_C1R(const Rvx16u* pSrc, int srcStep, const Rvx64f value[1], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, const Rvx64f value[1], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16u_C3R(const Rvx16u* pSrc, int srcStep, const Rvx64f value[3], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, const Rvx64f value[3], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);
/* The four constants share one `hint` and one `roundMode`. A fourth channel that has to stay as it
   is gets 1.0, which is exact in both precisions: every 16u value fits in the 24 significant bits
   of a float, so neither the product nor the rounding can alter it. */
RvxStatus rvxiMulC64f_16u_C4R(const Rvx16u* pSrc, int srcStep, const Rvx64f value[4], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, const Rvx64f value[4], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);

/* Signed halves show that #rvxRndFinancial is symmetrical about zero: -5 * 0.5 = -2.5 gives -3, as
   2.5 gives 3. #rvxRndZero gives -2 and 2. Saturation works at both ends, so -32768 * -1.0 = 32768
   is stored as 32767. */
RvxStatus rvxiMulC64f_16s_C1R(const Rvx16s* pSrc, int srcStep, const Rvx64f value[1], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, const Rvx64f value[1], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16s_C3R(const Rvx16s* pSrc, int srcStep, const Rvx64f value[3], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, const Rvx64f value[3], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16s_C4R(const Rvx16s* pSrc, int srcStep, const Rvx64f value[4], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, const Rvx64f value[4], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);

/* The result stays a float, so no step rounds to a whole number and the treatment of halves has no
   bearing. `roundMode` still matters, for it governs how the product, and outside #rvxRndFinancial
   also the constant, is brought to its precision. A NaN is not turned into 0, as that rule covers
   integer destinations only. */
RvxStatus rvxiMulC64f_32f_C1R(const Rvx32f* pSrc, int srcStep, const Rvx64f value[1], Rvx32f* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
/* Repeated in-place calls round once more each time. Several factors are better multiplied as
   doubles by the caller and applied in one call, which rounds each pixel to single precision only
   once. */
RvxStatus rvxiMulC64f_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, const Rvx64f value[1], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_32f_C3R(const Rvx32f* pSrc, int srcStep, const Rvx64f value[3], Rvx32f* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, const Rvx64f value[3], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_32f_C4R(const Rvx32f* pSrc, int srcStep, const Rvx64f value[4], Rvx32f* pDst, int dstStep,
                              RvxiSize roiSize, RvxHint hint, RvxRoundMode roundMode);
RvxStatus rvxiMulC64f_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, const Rvx64f value[4], RvxiSize roiSize, RvxHint hint,
                               RvxRoundMode roundMode);
/** @} */

/** @name Div
 * dst = src2 / src1, the **second over the first**; in place, srcDst / src.
 *
 * An integer result is the exact quotient times 2^-scaleFactor, rounded in the caller's direction (by default to
 * nearest even) and saturated. 16u AC4 instead cuts the quotient to 16 fraction bits and rounds that to nearest even,
 * so that 20001 / 40001 gives 0.
 *
 * Over a zero divisor an integer gives 0, the maximum or the minimum, by its sign. A 32f value gives an infinity, but
 * zero and NaN give the signalling NaN 0x7FBFFFFF. The call goes on, and returns #rvxStsDivByZeroMet.
 *
 * Statuses, in this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep for a step below 1. The 16u forms check
 * no step, and for C3 and C4 check the size first.
 * @{ */
RvxStatus rvxiDiv_8u_C1RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* pSrc holds the divisor and pSrcDst the dividend, which the quotient replaces. With 4 in pSrc and
   100 in pSrcDst the result is 25; with the images exchanged it would be 0.04, stored as 0. The
   two regions have equal types and sizes, so nothing but the argument order tells them apart. */
RvxStatus rvxiDiv_8u_C1IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* pSrc1 is the divisor, although it comes first in the list. Halves go to the even neighbour by
   default: 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4. A step below 1 is refused here, but only
   after the size has been found good, which is the reverse of the order in MulScale. */
RvxStatus rvxiDiv_8u_C3RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_C3IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* Scaling and rounding happen in one step. For 11 / 4 with scaleFactor 1 the exact value is 1.375,
   giving 1; rounding 2.75 to 3 first and then halving to 1.5 would give 2. A negative scaleFactor
   keeps fraction bits: 1 / 3 with -8 is 85.33, stored as 85. */
RvxStatus rvxiDiv_8u_C4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* #rvxStsDivByZeroMet comes with a complete image and has to be told apart from the statuses that
   mean nothing was computed. For 8u, a zero divisor gives 255 over any positive dividend and 0
   over 0. In place the dividend is overwritten, so the affected pixels can afterwards be found
   only through the zeros in pSrc. */
RvxStatus rvxiDiv_8u_C4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiDiv_8u_AC4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_AC4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);

/* Steps are not checked for 16u, though they are for 8u, 16s and 32f. Code that relies on
   #rvxStsBadStep to catch a wrong step loses that protection when it moves to 16u. The quotient is
   exact before rounding: 20001 / 40001 is just above one half and gives 1, where the AC4 form
   gives 0. */
RvxStatus rvxiDiv_16u_C1RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_C1IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* Here the size comes ahead of the pointers, so a null pointer with an empty region gives
   #rvxStsBadSize, while the C1 and AC4 forms of the same type give #rvxStsNullPointer. Callers
   that branch on the status of a doubly wrong call cannot treat the channel counts alike. */
RvxStatus rvxiDiv_16u_C3RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_C3IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiDiv_16u_C4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_C4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* In 16 fraction bits 20001 / 40001 is 32768.8 / 65536, cut to 32768 / 65536, exactly one half,
   and a half goes to the even 0. Only quotients less than 2^-16 above a half are affected. The
   same colours divided as C3 or C4 give 1, so replacing one form by the other can change pixels by
   one. */
RvxStatus rvxiDiv_16u_AC4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                              int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_AC4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);

/* Signed values add two cases. -32768 / -1 = 32768 does not fit and is stored as 32767. Over a
   zero divisor the dividend's sign decides: 5 gives 32767, -5 gives -32768 and 0 gives 0. By
   default halves go to even on both sides of zero, so -5 / 2 gives -2 and -7 / 2 gives -4. */
RvxStatus rvxiDiv_16s_C1RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_C1IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* The status covers the whole region: a single zero divisor in one channel of one pixel is enough
   for #rvxStsDivByZeroMet, and it does not say where. A caller that needs the place has to search
   pSrc1 for zeros. */
RvxStatus rvxiDiv_16s_C3RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_C3IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiDiv_16s_C4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_C4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiDiv_16s_AC4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                              int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_AC4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);

/* The bit pattern 0x7FBFFFFF has all exponent bits set and the top fraction bit clear, which makes
   it a signalling NaN. It compares unequal even to itself, so look for it by its bits or with
   isnan. Arithmetic on it yields a quiet NaN, so the exact pattern is lost once the result is
   processed further. */
RvxStatus rvxiDiv_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
/* As with the integer forms, pSrc is the divisor: 2.0f in pSrc and 3.0f in pSrcDst give 1.5f. Zero
   dividends need care in place, for 0 over 0 leaves a NaN in pSrcDst that later calls would carry
   along, while the status only hints at it with #rvxStsDivByZeroMet. */
RvxStatus rvxiDiv_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiDiv_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiDiv_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiDiv_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiDiv_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiDiv_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                           int dstStep, RvxiSize roiSize);
RvxStatus rvxiDiv_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* The int form returns #rvxStsBadStep for a step below 1, but this one checks no step. Callers
   that move to the large form have to test the steps themselves. Everything about the values,
   including the divisor in pSrc1 and the handling of zero divisors, is unchanged. */
RvxStatus rvxiDiv_8u_C1RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_C1IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_C3RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_C3IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_C4RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_C4IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_AC4RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                               int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_8u_AC4IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);

/* Neither this form nor its int counterpart checks steps, so moving between them loses no check,
   in contrast to the 8u and 16s forms. The status #rvxStsDivByZeroMet can still be returned after
   a completed call. */
RvxStatus rvxiDiv_16u_C1RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_C1IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_C3RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_C3IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_C4RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_C4IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_AC4RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                                Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16u_AC4IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                 RvxiSizeL roiSize, int scaleFactor);

/* Dividend and divisor keep their places, pSrc2 over pSrc1, and so does scaleFactor at the end.
   For 16s the quotient magnitude can reach 32768 only through -32768 / -1 or -32768 / 1, and of
   these only the first needs saturation at scaleFactor 0. */
RvxStatus rvxiDiv_16s_C1RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_C1IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_C3RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_C3IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_C4RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_C4IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_AC4RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                                Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDiv_16s_AC4IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                 RvxiSizeL roiSize, int scaleFactor);

/* Takes no scaleFactor, like the int form. A region split into parts gives the same pixels as one
   call, since each quotient depends on its own two elements, but the caller then has to combine
   the statuses, as any one part may report #rvxStsDivByZeroMet. */
RvxStatus rvxiDiv_32f_C1R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiDiv_32f_C1IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiDiv_32f_C3R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiDiv_32f_C3IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiDiv_32f_C4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiDiv_32f_C4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiDiv_32f_AC4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                             int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiDiv_32f_AC4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                              RvxiSizeL roiSize);
/** @} */

/** @name Div_Round
 * As Div, but every form rounds the exact quotient as `rndMode` says, whatever the caller's direction. Statuses, in
 * this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep for a step below 1, #rvxStsBadRoundMode.
 * @{ */
RvxStatus rvxiDiv_Round_8u_C1RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                  int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
/* `rndMode` stands before scaleFactor, so a call converted from rvxiDiv_8u_C1IRSfs needs the new
   argument in the middle and not at the end. With 2 in pSrc and 7 in pSrcDst the quotient 3.5
   gives 3 for #rvxRndZero and 4 for #rvxRndFinancial. */
RvxStatus rvxiDiv_Round_8u_C1IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                   RvxRoundMode rndMode, int scaleFactor);
/* An unknown `rndMode` is an error here, #rvxStsBadRoundMode, while MulC64f takes other values to
   mean the caller's direction. It is the last check, so it is seen only when the pointers, the
   size and the steps are all good. */
RvxStatus rvxiDiv_Round_8u_C3RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                  int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_8u_C3IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                   RvxRoundMode rndMode, int scaleFactor);
/* The mode is applied once, to the quotient after scaling. For 11 / 4 with scaleFactor 1 that is
   1.375, which #rvxRndZero and #rvxRndFinancial both take to 1. Rounding the unscaled 2.75 to 3
   first would leave 1.5, which #rvxRndFinancial would take to 2. */
RvxStatus rvxiDiv_Round_8u_C4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                  int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_8u_C4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                   RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_8u_AC4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                   int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_8u_AC4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                    RvxRoundMode rndMode, int scaleFactor);

/* Unlike rvxiDiv_16u_C1RSfs this form does check the steps, so a call that passed there may return
   #rvxStsBadStep here. The check order is also the same for all channel counts: a null pointer
   wins over a bad size for C3 and C4 too, which is not so in the 16u forms of Div. */
RvxStatus rvxiDiv_Round_16u_C1RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                   int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16u_C1IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                    RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16u_C3RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                   int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16u_C3IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                    RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16u_C4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                   int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16u_C4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                    RvxRoundMode rndMode, int scaleFactor);
/* Works from the exact quotient, without the 16-bit cut of rvxiDiv_16u_AC4RSfs: 20001 / 40001 is
   above one half and gives 1 with #rvxRndNear, where Div gives 0. Results of the two groups can
   therefore differ by one even when both round to nearest. */
RvxStatus rvxiDiv_Round_16u_AC4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                                    int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16u_AC4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                     RvxRoundMode rndMode, int scaleFactor);

/* The modes part ways symmetrically for negative quotients: -7 / 2 = -3.5 gives -3 with
   #rvxRndZero and -4 with #rvxRndFinancial. The results do not depend on the floating-point
   direction set by the caller, so this group suits code that must give the same pixels whatever
   that setting is. */
RvxStatus rvxiDiv_Round_16s_C1RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                   int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16s_C1IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                    RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16s_C3RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                   int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16s_C3IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                    RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16s_C4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                   int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16s_C4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                    RvxRoundMode rndMode, int scaleFactor);
RvxStatus rvxiDiv_Round_16s_AC4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                                    int dstStep, RvxiSize roiSize, RvxRoundMode rndMode, int scaleFactor);
/* The group ends with 16s: it has neither 32f nor `_L` forms. A large region that needs a chosen
   rounding mode has to be split into parts that fit int steps and sizes, or divided with the large
   Div forms under the caller's rounding direction. */
RvxStatus rvxiDiv_Round_16s_AC4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                     RvxRoundMode rndMode, int scaleFactor);
/** @} */

/** @name DivC
 * dst = src / value, rounded in the caller's direction (by default to nearest even) unless a form below says
 * otherwise. The forms differ near halves:
 * - 8u, and 16s with several channels, round the exact quotient as Div does: 91 / 14 gives 6.
 * - 16s C1, 16u C1, and 16u C3 and C4 with equal constants multiply by 2^-scaleFactor / value in single precision,
 *   forming the factor, the product and the integer in the caller's direction: 91 / 14 gives 7. A 16u constant of 1
 *   only scales, and rounds halves to even in every direction.
 * - The other 16u forms round as Div does for 16u AC4, in every direction.
 * - 32f multiplies by 1 / value, or divides where that reciprocal would overflow, which also depends on the direction.
 *
 * Statuses, in this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep for a step below 1 (not for 16u),
 * #rvxStsDivByZero.
 * @{ */
RvxStatus rvxiDivC_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
/* The constant is checked before any division, and 0 gives #rvxStsDivByZero, which is not the
   #rvxStsDivByZeroMet that Div returns after finishing. The argument is converted to 8u at the
   call, so an int of 256 arrives as 0 and ends in this status. */
RvxStatus rvxiDivC_8u_C1IRSfs(Rvx8u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* The exact quotient is rounded whether the constants are equal or not, so a channel's result
   depends only on its own constant: 91 with 14 gives 6.5 and so 6, whatever the other two are. The
   16u form of the same shape does not have this property. */
RvxStatus rvxiDivC_8u_C3RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_C3IRSfs(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* A fourth constant of 1 keeps that channel only at scaleFactor 0; in general it has to cancel the
   scaling. With scaleFactor -1 the colours are doubled after the division, and value[3] = 2 keeps
   an alpha of 200: 200 / 2 * 2 = 200. With a positive scaleFactor no whole constant can do this,
   and AC4 is the form to use. */
RvxStatus rvxiDivC_8u_C4RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_C4IRSfs(const Rvx8u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_AC4RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_AC4IRSfs(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

/* 1 / 14 rounded to the nearest single is slightly too large, so 91 times it comes out just above
   6.5 and is rounded to 7. When the caller's direction is toward zero, the factor and the product
   are cut and the result is 6. Replacing this path by an exact division would change such pixels. */
RvxStatus rvxiDivC_16u_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
/* The constant 1 takes a path of its own, where the caller's direction has no effect. With
   scaleFactor 1, an input of 5 gives 2.5 and is stored as 2, and 7 gives 3.5 and is stored as 4,
   even if the caller has set rounding toward zero. */
RvxStatus rvxiDivC_16u_C1IRSfs(Rvx16u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* Equality of the constants selects the method, so changing one channel's constant can alter the
   others. With (14, 14, 14) an input of 91 gives 7 in every channel. With (14, 14, 7) the quotient
   6.5 is exact in 16 fraction bits and goes to the even 6 in the first two channels. */
RvxStatus rvxiDivC_16u_C3RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_16u_C3IRSfs(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
/* The fourth constant takes part in the comparison. Four times 14 goes through the
   single-precision factor and turns 91 into 7, but (14, 14, 14, 1), written to keep alpha, uses
   the other method and turns the same colours into 6. */
RvxStatus rvxiDivC_16u_C4RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_16u_C4IRSfs(const Rvx16u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
/* Equal constants make no difference here: AC4 always uses the method with 16 fraction bits, so
   (14, 14, 14) turns 91 into 6, where the C3 form gives 7. The caller's rounding direction has no
   influence either. */
RvxStatus rvxiDivC_16u_AC4RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                               RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_16u_AC4IRSfs(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                int scaleFactor);

/* One-channel 16s multiplies by a rounded factor, while the forms with several channels divide
   exactly. An input of 91 with the constant 14 gives 7 here and 6 from C3. An image split into
   planes and divided one by one can thus differ by one from the same image divided as interleaved
   pixels. */
RvxStatus rvxiDivC_16s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s value, Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_C1IRSfs(Rvx16s value, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* Each constant may have its own sign, and none may be 0. The exact quotient goes to even at a
   half on both sides of zero: 91 / 14 = 6.5 gives 6, and 91 / -14 gives -6. In contrast to 16u,
   equal constants are not a special case. */
RvxStatus rvxiDivC_16s_C3RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_C3IRSfs(const Rvx16s value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiDivC_16s_C4RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[4], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_C4IRSfs(const Rvx16s value[4], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
/* Follows the exact method of C3 and C4, so the colours come out the same in all three layouts.
   For 16u this does not hold. A constant of -1 meets the usual limit: -32768 / -1 = 32768 is above
   the 16s range and saturates to 32767. */
RvxStatus rvxiDivC_16s_AC4RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx16s* pDst, int dstStep,
                               RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_AC4IRSfs(const Rvx16s value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                int scaleFactor);

/* Multiplying by the reciprocal rounds twice, so a result may differ in its last bit from `src /
   value` computed directly. The fallback matters for tiny constants: for 2^-128 the reciprocal
   2^128 is beyond the float range, and using it would give infinity, whereas dividing 2^-128 by it
   gives 1. */
RvxStatus rvxiDivC_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f value, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiDivC_32f_C1IR(Rvx32f value, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Constants that are powers of two have exact reciprocals as long as these stay in range, so (2,
   4, 8) gives the same bits as a true division: (1, 1, 1) becomes (0.5, 0.25, 0.125). Others, such
   as 3, have a rounded reciprocal and may differ in the last bit. */
RvxStatus rvxiDivC_32f_C3R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx32f* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiDivC_32f_C3IR(const Rvx32f value[3], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiDivC_32f_C4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[4], Rvx32f* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiDivC_32f_C4IR(const Rvx32f value[4], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiDivC_32f_AC4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx32f* pDst, int dstStep,
                            RvxiSize roiSize);
RvxStatus rvxiDivC_32f_AC4IR(const Rvx32f value[3], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* As in Div, the large form checks no step although the int form does for 8u. The constant is
   still tested, and a 0 still gives #rvxStsDivByZero. Values are rounded as in the int form: 91 /
   14 gives 6. */
RvxStatus rvxiDivC_8u_C1RSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u value, Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_C1IRSfs_L(Rvx8u value, Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_C3RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[3], Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_C3IRSfs_L(const Rvx8u value[3], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                int scaleFactor);
RvxStatus rvxiDivC_8u_C4RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[4], Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_C4IRSfs_L(const Rvx8u value[4], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                int scaleFactor);
RvxStatus rvxiDivC_8u_AC4RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[3], Rvx8u* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_8u_AC4IRSfs_L(const Rvx8u value[3], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);

/* The split between the methods carries over: the constant 1 only scales, and other constants use
   the single-precision factor. Since the factor depends only on the constant, scaleFactor and
   direction, a region may be divided in parts with the same results, provided the direction is not
   changed between calls. */
RvxStatus rvxiDivC_16u_C1RSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u value, Rvx16u* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16u_C1IRSfs_L(Rvx16u value, Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16u_C3RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[3], Rvx16u* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16u_C3IRSfs_L(const Rvx16u value[3], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiDivC_16u_C4RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[4], Rvx16u* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16u_C4IRSfs_L(const Rvx16u value[4], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiDivC_16u_AC4RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[3], Rvx16u* pDst,
                                 int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16u_AC4IRSfs_L(const Rvx16u value[3], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                  int scaleFactor);

/* The step check of the int form is absent, so the caller has to make sure that the steps are
   right. The difference between one and several channels remains: this form gives 7 for 91 / 14,
   and rvxiDivC_16s_C3RSfs_L below gives 6. */
RvxStatus rvxiDivC_16s_C1RSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s value, Rvx16s* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_C1IRSfs_L(Rvx16s value, Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_C3RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[3], Rvx16s* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_C3IRSfs_L(const Rvx16s value[3], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiDivC_16s_C4RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[4], Rvx16s* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_C4IRSfs_L(const Rvx16s value[4], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiDivC_16s_AC4RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[3], Rvx16s* pDst,
                                 int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiDivC_16s_AC4IRSfs_L(const Rvx16s value[3], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                  int scaleFactor);

/* Passes the constant by value between source and destination, with no scaleFactor after the size.
   Whether it multiplies or divides is settled by the constant and the rounding direction, not by
   the pixels, so parts of one image treated in separate calls get the same method as long as the
   direction stays the same. */
RvxStatus rvxiDivC_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f value, Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiDivC_32f_C1IR_L(Rvx32f value, Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiDivC_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[3], Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiDivC_32f_C3IR_L(const Rvx32f value[3], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiDivC_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[4], Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
/* Reads four constants, one of them for the fourth channel, where 1.0f leaves the values as they
   are because its reciprocal is exact. The AC4 form below reads only three, so the arrays are not
   interchangeable in the direction from AC4 to C4. */
RvxStatus rvxiDivC_32f_C4IR_L(const Rvx32f value[4], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiDivC_32f_AC4R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[3], Rvx32f* pDst, int64_t dstStep,
                              RvxiSizeL roiSize);
RvxStatus rvxiDivC_32f_AC4IR_L(const Rvx32f value[3], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
/** @} */

RVX_END_DECLS

#endif
