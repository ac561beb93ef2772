/** @file
 * Addition and subtraction of images and constants.
 *
 * An integer result is the exact value times 2^-scaleFactor, rounded to nearest with halves to even, and saturated; any
 * scale factor is valid. A 32f result is one IEEE operation under the caller's floating-point control. The destination
 * may be the same image as a source, but may not overlap it otherwise.
 *
 * Steps are not checked, and may be zero or negative. Statuses, in this order: #rvxStsNullPointer, #rvxStsBadSize.
 *
 * An `_L` call is *large* when a step or the bytes of its region reach 2^31 - 1. A large call returns #rvxStsBadSize
 * for a negative width or height, does nothing for one of zero, and only then checks its pointers.
 */
#ifndef RVXIP_ADD_SUB_H
#define RVXIP_ADD_SUB_H

#include "types.h"

/* Each operation comes first with int steps and RvxiSize, then again under names ending in _L with
   int64_t steps and RvxiSizeL; the order of the arguments is the same in both. Steps count bytes,
   not samples: a 32f row of 100 single-channel pixels takes 400. The integer forms end with
   scaleFactor, and the 32f forms have none. */
RVX_BEGIN_DECLS

/** @name Add
 * dst = src1 + src2. The C3 and C4 forms report a bad width before a null pointer, and for 16u a bad height too.
 * @{ */
RvxStatus rvxiAdd_8u_C1RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* The sum replaces pSrcDst, and the factor acts again on every call. Adding 10 and then 20 to 100
   with factor 1 gives 110 / 2 = 55 and then 75 / 2 = 37.5, rounded to 38, not 130 / 2 = 65. To
   accumulate, keep the factor at 0 and scale once at the end. */
RvxStatus rvxiAdd_8u_C1IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* The region counts pixels, so a width of 640 covers 1920 bytes of each row. A null pointer
   together with a bad width gives rvxStsBadSize, but together with a bad height it gives
   rvxStsNullPointer. */
RvxStatus rvxiAdd_8u_C3RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* A negative factor multiplies. With -1 the sum is doubled: 100 + 20 gives 240, and 100 + 40 gives
   280, which is cut to 255. From -8 downward every sum but 0 becomes 255, because even 1 turns
   into 256. */
RvxStatus rvxiAdd_8u_C3IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* Halves go to the even neighbour: with factor 1, 1 + 2 gives 1.5 and becomes 2, and 2 + 3 gives
   2.5 and becomes 2 as well. Expected values worked out by rounding halves up differ in the second
   case. */
RvxStatus rvxiAdd_8u_C4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* Scaling comes before saturation: 200 + 100 is 255 with factor 0 but 150 with factor 1. Two bytes
   add up to 510 at most, so factor 1 gives their mean without cutting anything off. */
RvxStatus rvxiAdd_8u_C4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* The signature is exactly that of the C4 form, so exchanging the two compiles without complaint;
   the name alone selects the variant. */
RvxStatus rvxiAdd_8u_AC4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* A large factor is no error, but it wipes out the image. The greatest sum, 510, gives 510 / 512
   and rounds to 1 with factor 9; with factor 10 it gives 510 / 1024 and rounds to 0, as does every
   smaller sum. */
RvxStatus rvxiAdd_8u_AC4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);

/* 60000 + 10000 is cut to 65535 with factor 0 and gives 35000 with factor 1. The sum itself is
   exact, so it does not wrap around at 65536 before it is scaled. */
RvxStatus rvxiAdd_16u_C1RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* With srcStep 0 the same source row is used for every row of the region, so a single row of
   offsets can be added to a whole image without building a second image. */
RvxStatus rvxiAdd_16u_C1IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* Here a bad height also comes before a null pointer, so a call with both gives rvxStsBadSize
   where the 8u form gives rvxStsNullPointer. */
RvxStatus rvxiAdd_16u_C3RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAdd_16u_C3IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* A negative step walks an image from the bottom up, with the pointer at its last row. For 480
   rows of 4096 bytes that row begins 479 * 4096 = 1961984 bytes in. Work the address out with a
   byte pointer, since arithmetic on an Rvx16u pointer counts samples. */
RvxStatus rvxiAdd_16u_C4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* The greatest sum is 131070. With factor 17 it is just under 1 and rounds to 1; from factor 18
   upward every sum is below one half and becomes 0. */
RvxStatus rvxiAdd_16u_C4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* The destination may be either source, with the same address and step. One that is shifted by a
   pixel or a row is ruled out, because the result would then depend on the order in which samples
   are read and written. */
RvxStatus rvxiAdd_16u_AC4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                              int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAdd_16u_AC4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);

/* Saturation works at both ends: 30000 + 10000 becomes 32767, and -30000 - 10000 becomes -32768.
   With factor 1 the same sums give 20000 and -20000. */
RvxStatus rvxiAdd_16s_C1RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* Ties go to the even neighbour below zero too. With factor 1 a sum of -3 gives -1.5 and becomes
   -2, -5 gives -2.5 and becomes -2, and -1 gives -0.5 and becomes 0. An arithmetic shift to the
   right would give -2, -3 and -1. */
RvxStatus rvxiAdd_16s_C1IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* Sums run from -65536 to 65534. Halved, they run from -32768 to 32767, which is the range of the
   type, so factor 1 gives a mean that needs no saturation. */
RvxStatus rvxiAdd_16s_C3RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* From factor 17 upward the whole result is 0: the lowest sum, -65536, gives exactly -0.5 there,
   and that tie goes to the even neighbour, 0. */
RvxStatus rvxiAdd_16s_C3IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiAdd_16s_C4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_C4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiAdd_16s_AC4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                              int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_AC4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);

/* There is no scale factor and no saturation. The steps are still bytes: the small client passes
   the size of a row of two floats, 8, where a count of samples, 2, would make the rows overlap. */
RvxStatus rvxiAdd_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
/* Each call rounds once for each sample, so long accumulations lose small terms. With rounding to
   nearest, 16777216 + 1 stays 16777216, because a float has 24 significant bits. */
RvxStatus rvxiAdd_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* A sum beyond the range of a float is not cut to the largest value: with rounding to nearest,
   3e38 + 3e38 gives infinity, and a NaN in either source gives a NaN. Later steps must be able to
   take both. */
RvxStatus rvxiAdd_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* The rounding mode and the treatment of tiny values come from the calling thread. The same images
   can therefore give slightly different sums in two threads with different settings. */
RvxStatus rvxiAdd_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                           int dstStep, RvxiSize roiSize);
RvxStatus rvxiAdd_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* A region of 65536 x 32768 pixels has 2^31 bytes here and makes the call large; 32768 x 32768 has
   half of that and does not, unless a step reaches the limit. */
RvxStatus rvxiAdd_8u_C1RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
/* An empty region has no bytes, so only a step can make such a call large. It then does nothing
   and does not look at the pointers, so a null pointer goes unreported. */
RvxStatus rvxiAdd_8u_C1IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
/* The channels count towards the limit: 40000 x 20000 pixels are 2.4 billion bytes here and a
   large call, while the same size with one channel is 800 million bytes and is not. */
RvxStatus rvxiAdd_8u_C3RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_8u_C3IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_8u_C4RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_8u_C4IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_8u_AC4RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                               int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
/* Work out the steps in 64 bits. A width of 600000000 times 4, multiplied as int, overflows before
   it is widened to the parameter's type, so one factor has to be an int64_t. */
RvxStatus rvxiAdd_8u_AC4IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);

RvxStatus rvxiAdd_16u_C1RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16u_C1IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
/* The order of checks depends on the size of the call. When it is large, a negative width or
   height gives rvxStsBadSize even with null pointers, and a width or height of zero ends the call
   before the pointers are looked at. */
RvxStatus rvxiAdd_16u_C3RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16u_C3IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16u_C4RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16u_C4IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16u_AC4RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                                Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16u_AC4IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                 RvxiSizeL roiSize, int scaleFactor);

/* The wider types change only the steps and the size. The samples are still 16 bits, so 30000 +
   10000 needs factor 1 here as well to come out as 20000. */
RvxStatus rvxiAdd_16s_C1RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_C1IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_C3RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_C3IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_C4RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_C4IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_AC4RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                                Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAdd_16s_AC4IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                 RvxiSizeL roiSize, int scaleFactor);

/* With four bytes a sample, the limit falls between two square images: 23170 x 23170 takes
   2147395600 bytes and stays below it, and 23171 x 23171 takes 2147580964 and is large. */
RvxStatus rvxiAdd_32f_C1R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C1IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C3R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C3IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
/* A pixel takes 16 bytes, so 16384 x 8192 pixels already come to 2^31 bytes and make the call
   large. */
RvxStatus rvxiAdd_32f_C4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_C4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_AC4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                             int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiAdd_32f_AC4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                              RvxiSizeL roiSize);
/** @} */

/** @name Sub
 * dst = src2 - src1, the **second minus the first**; in place, srcDst - src. Statuses as for Add.
 * @{ */
RvxStatus rvxiSub_8u_C1RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* What is in pSrcDst is the value subtracted from: with 100 there and 30 in pSrc the result is 70.
   With the two exchanged it is -70, which is cut to 0. */
RvxStatus rvxiSub_8u_C1IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* The in-place form gives only srcDst - src. For the opposite, src - srcDst, pass the image to be
   replaced as both pSrc1 and pDst here, which the rule on overlap allows. */
RvxStatus rvxiSub_8u_C3RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* Negative differences become 0, so one call shows only where srcDst is the greater. The absolute
   difference takes two subtractions, one each way, and their sum: for 30 and 100 these are 70 and
   0, which add up to 70. */
RvxStatus rvxiSub_8u_C3IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
/* With factor 1 a difference of 5 gives 2.5 and becomes 2, and one of 7 gives 3.5 and becomes 4. A
   difference of 1 gives 0.5 and vanishes, so small changes are lost. */
RvxStatus rvxiSub_8u_C4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                            int dstStep, RvxiSize roiSize, int scaleFactor);
/* A negative factor makes faint differences visible: with -4 a difference of 3 becomes 48, and
   anything from 16 upward reaches 256 or more and is shown as 255. */
RvxStatus rvxiSub_8u_C4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSub_8u_AC4RSfs(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* The greatest difference is 255, half the range of a sum, so the result is all zeros one factor
   earlier than for Add: 255 / 256 rounds to 1 with factor 8, and 255 / 512 rounds to 0 with factor
   9. */
RvxStatus rvxiSub_8u_AC4IRSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);

/* With 500 in src1 and 1500 in src2 the result is 1000. The other way round the exact value,
   -1000, is cut to 0; it does not wrap around to 64536. */
RvxStatus rvxiSub_16u_C1RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* Subtracting a dark row from every line of an image needs no full-size copy of it: pass the row
   as pSrc with srcStep 0. */
RvxStatus rvxiSub_16u_C1IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSub_16u_C3RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* Passing one image as both arguments clears the region, whatever the factor, since every
   difference is 0. */
RvxStatus rvxiSub_16u_C3IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* Differences reach 65535 at most, so factor 16 leaves 0 or 1, and from 17 upward everything is 0. */
RvxStatus rvxiSub_16u_C4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_C4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSub_16u_AC4RSfs(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                              int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_AC4IRSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);

/* A difference of two signed samples can need 17 bits: 20000 - -20000 is 40000, which is cut to
   32767 with factor 0 and gives 20000 with factor 1. */
RvxStatus rvxiSub_16s_C1RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
/* A source sample of -32768 has no positive counterpart in the type. Subtracting it from 0 gives
   32768 exactly, and the result is 32767. */
RvxStatus rvxiSub_16s_C1IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
/* Rounding comes before saturation, and factor 1 still needs both at one end: 32767 - -32768 =
   65535 gives 32767.5, which rounds to the even 32768 and is then cut to 32767. At the other end
   -32767.5 rounds to -32768, which fits. */
RvxStatus rvxiSub_16s_C3RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_C3IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSub_16s_C4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                             int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_C4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSub_16s_AC4RSfs(const Rvx16s* pSrc1, int src1Step, const Rvx16s* pSrc2, int src2Step, Rvx16s* pDst,
                              int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_AC4IRSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);

/* The order of the sources is easy to get wrong without noticing, because nothing is cut off at 0:
   exchanging them only flips the signs. With 1 in src1 and 10 in src2 the result is 9. */
RvxStatus rvxiSub_32f_C1R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
/* Equal finite values give 0, but infinity minus infinity gives a NaN, so an image that overflowed
   earlier does not cancel against itself. */
RvxStatus rvxiSub_32f_C1IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSub_32f_C3R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiSub_32f_C3IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* The subtraction of two nearby floats is exact, so what is left is the rounding error already in
   the sources. Scaling up a small difference scales that error with it. */
RvxStatus rvxiSub_32f_C4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiSub_32f_C4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSub_32f_AC4R(const Rvx32f* pSrc1, int src1Step, const Rvx32f* pSrc2, int src2Step, Rvx32f* pDst,
                           int dstStep, RvxiSize roiSize);
RvxStatus rvxiSub_32f_AC4IR(const Rvx32f* pSrc, int srcStep, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* The second minus the first holds here as well, so code that moves from the plain form to this
   one keeps its sources in the same order. */
RvxStatus rvxiSub_8u_C1RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_8u_C1IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_8u_C3RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_8u_C3IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_8u_C4RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                              int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_8u_C4IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_8u_AC4RSfs_L(const Rvx8u* pSrc1, int64_t src1Step, const Rvx8u* pSrc2, int64_t src2Step, Rvx8u* pDst,
                               int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_8u_AC4IRSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);

/* A step of 2147483647 is enough to make a call large, however small the region. It then follows
   the order of checks for large calls, with the pointers last. */
RvxStatus rvxiSub_16u_C1RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_C1IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_C3RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_C3IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_C4RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                               Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_C4IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_AC4RSfs_L(const Rvx16u* pSrc1, int64_t src1Step, const Rvx16u* pSrc2, int64_t src2Step,
                                Rvx16u* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16u_AC4IRSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pSrcDst, int64_t srcDstStep,
                                 RvxiSizeL roiSize, int scaleFactor);

/* Neither form takes a wider destination, so differences beyond 16 bits need a factor of 1 or end
   up at -32768 or 32767. */
RvxStatus rvxiSub_16s_C1RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_C1IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_C3RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_C3IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_C4RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                               Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_C4IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_AC4RSfs_L(const Rvx16s* pSrc1, int64_t src1Step, const Rvx16s* pSrc2, int64_t src2Step,
                                Rvx16s* pDst, int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSub_16s_AC4IRSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pSrcDst, int64_t srcDstStep,
                                 RvxiSizeL roiSize, int scaleFactor);

/* A single frame of a tall stack can be addressed with a step longer than an int can hold; only
   the rows of the region are read, at pSrc1 plus y times src1Step bytes. */
RvxStatus rvxiSub_32f_C1R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiSub_32f_C1IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiSub_32f_C3R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiSub_32f_C3IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiSub_32f_C4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                            int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiSub_32f_C4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiSub_32f_AC4R_L(const Rvx32f* pSrc1, int64_t src1Step, const Rvx32f* pSrc2, int64_t src2Step, Rvx32f* pDst,
                             int64_t dstStep, RvxiSizeL roiSize);
RvxStatus rvxiSub_32f_AC4IR_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pSrcDst, int64_t srcDstStep,
                              RvxiSizeL roiSize);
/** @} */

/** @name AddC
 * dst = src + value, with one constant for each colour channel.
 * @{ */
RvxStatus rvxiAddC_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
/* The constant comes before the image in the in-place forms. It is converted to Rvx8u by the
   language before the call, without saturation: 300 arrives as 44, and -1 as 255. Use SubC to
   darken an image. */
RvxStatus rvxiAddC_8u_C1IRSfs(Rvx8u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* The entries follow the order of the channels in memory. The factor applies to all of them: with
   {10, 0, 0} and factor 1, the second and third channels gain nothing but are still halved. */
RvxStatus rvxiAddC_8u_C3RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, int scaleFactor);
/* An array parameter is a pointer in C, so a plain number does not do: to add 10 everywhere, pass
   an array with 10 three times. */
RvxStatus rvxiAddC_8u_C3IRSfs(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_8u_C4RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, int scaleFactor);
/* The compiler need not check the length of the array. One of three entries, right for the C3 and
   AC4 forms, leaves the fourth constant here to be read from beyond its end. */
RvxStatus rvxiAddC_8u_C4IRSfs(const Rvx8u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* Unlike the C4 form, this one takes three constants for its four-channel pixels, one for each
   colour channel. */
RvxStatus rvxiAddC_8u_AC4RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_8u_AC4IRSfs(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

/* The constant is scaled along with the sample: 100 + 50 with factor 1 gives 75, not 100. To halve
   an image and then raise it by 50, pass 100 as the constant. */
RvxStatus rvxiAddC_16u_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
/* A constant of 0 turns this into a rounded division by a power of two. With factor 4, 1000 / 16
   gives 62.5 and becomes 62, and 1016 / 16 gives 63.5 and becomes 64. */
RvxStatus rvxiAddC_16u_C1IRSfs(Rvx16u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_16u_C3RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_16u_C3IRSfs(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiAddC_16u_C4RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_16u_C4IRSfs(const Rvx16u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiAddC_16u_AC4RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                               RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_16u_AC4IRSfs(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                int scaleFactor);

/* The constant is signed, so a negative one darkens: 100 + -300 gives -200. The sum is exact
   before scaling, so -32768 + -32768 with factor 1 gives -32768 and loses nothing. */
RvxStatus rvxiAddC_16s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s value, Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_C1IRSfs(Rvx16s value, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* Signed entries can move the channels in opposite directions in a single call: {100, -100, 0}
   raises the first, lowers the second and leaves the third as it is with factor 0. */
RvxStatus rvxiAddC_16s_C3RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_C3IRSfs(const Rvx16s value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiAddC_16s_C4RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[4], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_C4IRSfs(const Rvx16s value[4], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiAddC_16s_AC4RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx16s* pDst, int dstStep,
                               RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_AC4IRSfs(const Rvx16s value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                int scaleFactor);

RvxStatus rvxiAddC_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f value, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/* The demo program calls this with 1 on a magnitude image just before taking logarithms, so that
   zeros become ln 1 = 0. */
RvxStatus rvxiAddC_32f_C1IR(Rvx32f value, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* With rounding to nearest, a constant of 0 leaves a channel's numbers unchanged, except that -0
   becomes +0. */
RvxStatus rvxiAddC_32f_C3R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx32f* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiAddC_32f_C3IR(const Rvx32f value[3], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* A NaN among the constants turns its whole channel into NaNs, and an infinite one makes every
   finite sample of it infinite. The other channels keep their own sums. */
RvxStatus rvxiAddC_32f_C4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[4], Rvx32f* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiAddC_32f_C4IR(const Rvx32f value[4], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAddC_32f_AC4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx32f* pDst, int dstStep,
                            RvxiSize roiSize);
RvxStatus rvxiAddC_32f_AC4IR(const Rvx32f value[3], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* Only one image is read, but both steps count: a source or a destination step that reaches the
   limit makes the call large. */
RvxStatus rvxiAddC_8u_C1RSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u value, Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_8u_C1IRSfs_L(Rvx8u value, Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_8u_C3RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[3], Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_8u_C3IRSfs_L(const Rvx8u value[3], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                int scaleFactor);
RvxStatus rvxiAddC_8u_C4RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[4], Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_8u_C4IRSfs_L(const Rvx8u value[4], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                int scaleFactor);
RvxStatus rvxiAddC_8u_AC4RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[3], Rvx8u* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_8u_AC4IRSfs_L(const Rvx8u value[3], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);

RvxStatus rvxiAddC_16u_C1RSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u value, Rvx16u* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
/* The size and the step are wide, yet the constant is still converted to 16 bits: 70000 arrives as
   4464, which is 70000 - 65536. */
RvxStatus rvxiAddC_16u_C1IRSfs_L(Rvx16u value, Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16u_C3RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[3], Rvx16u* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16u_C3IRSfs_L(const Rvx16u value[3], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiAddC_16u_C4RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[4], Rvx16u* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16u_C4IRSfs_L(const Rvx16u value[4], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiAddC_16u_AC4RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[3], Rvx16u* pDst,
                                 int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16u_AC4IRSfs_L(const Rvx16u value[3], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                  int scaleFactor);

/* To convert unsigned data centred on 32768 is not a matter for the constant: 32768 does not fit
   into Rvx16s, whose greatest value is 32767. */
RvxStatus rvxiAddC_16s_C1RSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s value, Rvx16s* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_C1IRSfs_L(Rvx16s value, Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_C3RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[3], Rvx16s* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_C3IRSfs_L(const Rvx16s value[3], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiAddC_16s_C4RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[4], Rvx16s* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_C4IRSfs_L(const Rvx16s value[4], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiAddC_16s_AC4RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[3], Rvx16s* pDst,
                                 int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiAddC_16s_AC4IRSfs_L(const Rvx16s value[3], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                  int scaleFactor);

RvxStatus rvxiAddC_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f value, Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiAddC_32f_C1IR_L(Rvx32f value, Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
/* At 12 bytes a pixel, 13377 x 13377 pixels come to 2147329548 bytes and stay below the limit for
   large calls; 13378 x 13378 come to 2147650608 and exceed it. */
RvxStatus rvxiAddC_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[3], Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiAddC_32f_C3IR_L(const Rvx32f value[3], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiAddC_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[4], Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiAddC_32f_C4IR_L(const Rvx32f value[4], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiAddC_32f_AC4R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[3], Rvx32f* pDst, int64_t dstStep,
                              RvxiSizeL roiSize);
RvxStatus rvxiAddC_32f_AC4IR_L(const Rvx32f value[3], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
/** @} */

/** @name SubC
 * dst = src - value, with one constant for each colour channel.
 * @{ */
RvxStatus rvxiSubC_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
/* The constant is what is taken away, so there is no exchange of operands to remember as there is
   with Sub. With 30 as the constant, 100 becomes 70 and 20 becomes 0. */
RvxStatus rvxiSubC_8u_C1IRSfs(Rvx8u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* A constant minus an image is not available here. Sub can do it: pass the image as pSrc1 and one
   row filled with the constant as pSrc2 with src2Step 0. With 255 in that row a sample of 40
   becomes 215. */
RvxStatus rvxiSubC_8u_C3RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, int scaleFactor);
/* Subtracting and adding the same constant does not always restore the image: 20 - 30 is cut to 0,
   and adding 30 gives 30. Samples below the constant are lost. */
RvxStatus rvxiSubC_8u_C3IRSfs(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
/* Four constants are read, so the fourth channel is lowered too. An entry of 0 there keeps it
   unchanged, but only while the factor is 0. */
RvxStatus rvxiSubC_8u_C4RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_8u_C4IRSfs(const Rvx8u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_8u_AC4RSfs(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_8u_AC4IRSfs(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiSubC_16u_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
/* Black-level removal and gain fit into one call: with a constant of 256 and factor -2, a sample
   of 1256 becomes 1000 * 4 = 4000, and every sample up to 256 becomes 0. */
RvxStatus rvxiSubC_16u_C1IRSfs(Rvx16u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_16u_C3RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_16u_C3IRSfs(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiSubC_16u_C4RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_16u_C4IRSfs(const Rvx16u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiSubC_16u_AC4RSfs(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                               RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_16u_AC4IRSfs(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                int scaleFactor);

RvxStatus rvxiSubC_16s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s value, Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
/* A constant of -32768 adds 32768, an amount that AddC cannot express. A sample of -1 becomes
   32767, and any sample from 0 upward goes beyond the type and is cut to the same value. */
RvxStatus rvxiSubC_16s_C1IRSfs(Rvx16s value, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_16s_C3RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_16s_C3IRSfs(const Rvx16s value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiSubC_16s_C4RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[4], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_16s_C4IRSfs(const Rvx16s value[4], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiSubC_16s_AC4RSfs(const Rvx16s* pSrc, int srcStep, const Rvx16s value[3], Rvx16s* pDst, int dstStep,
                               RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSubC_16s_AC4IRSfs(const Rvx16s value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize,
                                int scaleFactor);

RvxStatus rvxiSubC_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f value, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
/* Subtracting a value gives the same numbers as AddC with its negative, because both round the
   same exact result once. Unlike the integer forms, results below 0 are kept: 0.25 - 1 gives
   -0.75. */
RvxStatus rvxiSubC_32f_C1IR(Rvx32f value, Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* One call can take a separate mean from each channel. The means must be converted to float first,
   and that rounding is part of the result. */
RvxStatus rvxiSubC_32f_C3R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx32f* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiSubC_32f_C3IR(const Rvx32f value[3], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSubC_32f_C4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[4], Rvx32f* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiSubC_32f_C4IR(const Rvx32f value[4], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSubC_32f_AC4R(const Rvx32f* pSrc, int srcStep, const Rvx32f value[3], Rvx32f* pDst, int dstStep,
                            RvxiSize roiSize);
RvxStatus rvxiSubC_32f_AC4IR(const Rvx32f value[3], Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* For images of ordinary size the result is the same as that of the plain form; a caller can use
   the wide form throughout and let the call decide whether it is large. */
RvxStatus rvxiSubC_8u_C1RSfs_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u value, Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_8u_C1IRSfs_L(Rvx8u value, Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_8u_C3RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[3], Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_8u_C3IRSfs_L(const Rvx8u value[3], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                int scaleFactor);
RvxStatus rvxiSubC_8u_C4RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[4], Rvx8u* pDst, int64_t dstStep,
                               RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_8u_C4IRSfs_L(const Rvx8u value[4], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                int scaleFactor);
RvxStatus rvxiSubC_8u_AC4RSfs_L(const Rvx8u* pSrc, int64_t srcStep, const Rvx8u value[3], Rvx8u* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_8u_AC4IRSfs_L(const Rvx8u value[3], Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);

RvxStatus rvxiSubC_16u_C1RSfs_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u value, Rvx16u* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
/* A large call with valid pointers and a height of zero does nothing, so a loop over strips may
   end with an empty one there. */
RvxStatus rvxiSubC_16u_C1IRSfs_L(Rvx16u value, Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_16u_C3RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[3], Rvx16u* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_16u_C3IRSfs_L(const Rvx16u value[3], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiSubC_16u_C4RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[4], Rvx16u* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_16u_C4IRSfs_L(const Rvx16u value[4], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiSubC_16u_AC4RSfs_L(const Rvx16u* pSrc, int64_t srcStep, const Rvx16u value[3], Rvx16u* pDst,
                                 int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_16u_AC4IRSfs_L(const Rvx16u value[3], Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                  int scaleFactor);

RvxStatus rvxiSubC_16s_C1RSfs_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s value, Rvx16s* pDst, int64_t dstStep,
                                RvxiSizeL roiSize, int scaleFactor);
/* The factor works on the exact difference here as well: -32768 - 32767 = -65535 with factor 1
   gives -32767.5, which rounds to the even -32768 and fits. */
RvxStatus rvxiSubC_16s_C1IRSfs_L(Rvx16s value, Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_16s_C3RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[3], Rvx16s* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_16s_C3IRSfs_L(const Rvx16s value[3], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiSubC_16s_C4RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[4], Rvx16s* pDst,
                                int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_16s_C4IRSfs_L(const Rvx16s value[4], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                 int scaleFactor);
RvxStatus rvxiSubC_16s_AC4RSfs_L(const Rvx16s* pSrc, int64_t srcStep, const Rvx16s value[3], Rvx16s* pDst,
                                 int64_t dstStep, RvxiSizeL roiSize, int scaleFactor);
RvxStatus rvxiSubC_16s_AC4IRSfs_L(const Rvx16s value[3], Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize,
                                  int scaleFactor);

RvxStatus rvxiSubC_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f value, Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiSubC_32f_C1IR_L(Rvx32f value, Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiSubC_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[3], Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiSubC_32f_C3IR_L(const Rvx32f value[3], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
/* The constants are floats in the caller's memory, in the order of the channels, and they are not
   scaled by anything: {0, 0, 0, 1} lowers only the fourth channel, by exactly the amount of one
   rounded subtraction. */
RvxStatus rvxiSubC_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[4], Rvx32f* pDst, int64_t dstStep,
                             RvxiSizeL roiSize);
RvxStatus rvxiSubC_32f_C4IR_L(const Rvx32f value[4], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
RvxStatus rvxiSubC_32f_AC4R_L(const Rvx32f* pSrc, int64_t srcStep, const Rvx32f value[3], Rvx32f* pDst, int64_t dstStep,
                              RvxiSizeL roiSize);
RvxStatus rvxiSubC_32f_AC4IR_L(const Rvx32f value[3], Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL roiSize);
/** @} */

RVX_END_DECLS

#endif
