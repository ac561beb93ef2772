/** @file
 * Bitwise logic and shifts.
 *
 * Constants are passed by value for C1, and otherwise as one for each processed channel. AC4 forms keep the
 * destination's alpha. A source is the same image as the destination or does not overlap it.
 *
 * Every function returns, in this order: rvxStsNullPointer; rvxStsBadStep for a step below 1; rvxStsBadSize. Steps are
 * not compared with the length of a row.
 */
#ifndef RVXIP_LOGIC_H
#define RVXIP_LOGIC_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name AND, OR and exclusive OR of two images
 * In place, `pSrcDst` is the second source.
 * @{ */
RvxStatus rvxiAnd_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
/* The width in roiSize counts pixels, not elements, so a region 10 pixels wide covers 30 bytes in
   each row here. Since the same operation applies to each element, the result equals that of the
   C1 form on a region three times as wide. */
RvxStatus rvxiAnd_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
/* All four channels are combined, alpha included. With two opaque images, 255 & 255 keeps alpha at
   255, but an alpha of 0 in either source gives 0 in the result. */
RvxStatus rvxiAnd_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
/* The alpha already in pDst survives the call, so a freshly allocated destination needs its alpha
   filled in separately. Neither source's alpha reaches the result. */
RvxStatus rvxiAnd_8u_AC4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                          RvxiSize roiSize);
/* Steps are distances in bytes, not in elements: 100 pixels of 16u in one channel fill 200 bytes,
   so a tightly packed image has the step 200. A smaller step is not reported, and rows would then
   run into each other. */
RvxStatus rvxiAnd_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_16u_AC4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                           int dstStep, RvxiSize roiSize);
/* The signed type does not change the operation, which works on the two's complement pattern with
   the sign bit included. So 13 & -8 gives 8, and the result is negative just when both operands
   are. */
RvxStatus rvxiAnd_32s_C1R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_32s_C3R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_32s_C4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_32s_AC4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                           int dstStep, RvxiSize roiSize);
/* The result replaces pSrcDst and pSrc is only read. AND gives the same value with its operands
   exchanged, so the choice of which image to pass as pSrcDst decides only which one is lost.
   Passing one image for both leaves it unchanged. */
RvxStatus rvxiAnd_8u_C1IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_8u_C3IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_8u_C4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Alpha in pSrcDst stays as it was, and alpha in pSrc has no effect. Use the C4 form when the
   alpha channels are to be combined too. */
RvxStatus rvxiAnd_8u_AC4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_16u_C1IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_16u_C3IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_16u_C4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_16u_AC4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_32s_C1IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_32s_C3IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_32s_C4IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAnd_32s_AC4IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* A bit is set in the result when it is set in at least one source, so 12 | 10 gives 14. The
   result is therefore never below the larger of the two unsigned values, and unlike a sum it
   cannot overflow: 200 | 100 is 236. */
RvxStatus rvxiOr_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                        RvxiSize roiSize);
RvxStatus rvxiOr_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                        RvxiSize roiSize);
RvxStatus rvxiOr_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                        RvxiSize roiSize);
/* As with AND, pDst must already hold the wanted alpha, because the three colour channels are the
   ones written. */
RvxStatus rvxiOr_8u_AC4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
RvxStatus rvxiOr_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                         int dstStep, RvxiSize roiSize);
RvxStatus rvxiOr_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                         int dstStep, RvxiSize roiSize);
RvxStatus rvxiOr_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                         int dstStep, RvxiSize roiSize);
RvxStatus rvxiOr_16u_AC4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                          int dstStep, RvxiSize roiSize);
/* The sign bit is combined like the others, so the result is negative as soon as one operand is: 5
   | -8 gives -3. */
RvxStatus rvxiOr_32s_C1R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                         int dstStep, RvxiSize roiSize);
RvxStatus rvxiOr_32s_C3R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                         int dstStep, RvxiSize roiSize);
RvxStatus rvxiOr_32s_C4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                         int dstStep, RvxiSize roiSize);
RvxStatus rvxiOr_32s_AC4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                          int dstStep, RvxiSize roiSize);
/* Repeated calls with different sources gather the union of their bits in pSrcDst. What it holds
   before the first call becomes part of the result, so a union of masks has to start from a zeroed
   image. */
RvxStatus rvxiOr_8u_C1IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_8u_C3IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_8u_C4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_8u_AC4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_16u_C1IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_16u_C3IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_16u_C4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_16u_AC4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_32s_C1IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_32s_C3IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_32s_C4IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOr_32s_AC4IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* A result bit is set where the sources differ, so 12 ^ 10 gives 6 and equal elements give 0. A
   nonzero element in the result thus marks a difference between the two images. */
RvxStatus rvxiXor_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
RvxStatus rvxiXor_8u_C3R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
RvxStatus rvxiXor_8u_C4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
/* When this is used to compare two images, a difference in alpha goes unnoticed, since pDst keeps
   its own alpha. The C4 form compares that channel as well. */
RvxStatus rvxiXor_8u_AC4R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                          RvxiSize roiSize);
RvxStatus rvxiXor_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiXor_16u_C3R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiXor_16u_C4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiXor_16u_AC4R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step, Rvx16u* pDst,
                           int dstStep, RvxiSize roiSize);
/* The result is negative just when the operands have different signs. Its value is a bit pattern
   and not an arithmetic difference: 7 ^ -1 gives -8. */
RvxStatus rvxiXor_32s_C1R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiXor_32s_C3R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiXor_32s_C4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                          int dstStep, RvxiSize roiSize);
RvxStatus rvxiXor_32s_AC4R(const Rvx32s* pSrc1, int src1Step, const Rvx32s* pSrc2, int src2Step, Rvx32s* pDst,
                           int dstStep, RvxiSize roiSize);
/* A second call with the same pSrc restores pSrcDst, as 0x5A ^ 0x3C is 0x66 and 0x66 ^ 0x3C is
   0x5A again. This does not hold when both pointers name one image, because the first call then
   leaves zeros. */
RvxStatus rvxiXor_8u_C1IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_8u_C3IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_8u_C4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_8u_AC4IR(const Rvx8u* pSrc, int srcStep, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_16u_C1IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_16u_C3IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_16u_C4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_16u_AC4IR(const Rvx16u* pSrc, int srcStep, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_32s_C1IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_32s_C3IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_32s_C4IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXor_32s_AC4IR(const Rvx32s* pSrc, int srcStep, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name AND, OR and exclusive OR with a constant
 * @{ */
RvxStatus rvxiAndC_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
/* Element c of value masks channel c. With the constants 255, 0 and 15 the pixel 200, 100, 77
   becomes 200, 0, 13. The bound in the brackets is not enforced by the compiler, which treats the
   parameter as a pointer, so the caller must supply three values. */
RvxStatus rvxiAndC_8u_C3R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                          RvxiSize roiSize);
/* The fourth constant masks alpha. Pass 255 there to keep the source's alpha in pDst, which
   differs from the AC4 form, where the destination's own alpha is kept. */
RvxStatus rvxiAndC_8u_C4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                          RvxiSize roiSize);
/* Three constants are enough because alpha is not processed. Code that is changed from this form
   to C4 must lengthen its array to four, or the call reads past its end. */
RvxStatus rvxiAndC_8u_AC4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                           RvxiSize roiSize);
/* The constant selects the bits to keep, so 0xFFF0 turns 0x1234 into 0x1230. A constant of 65535
   copies the source unchanged and 0 clears the region. */
RvxStatus rvxiAndC_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_16u_C3R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiAndC_16u_C4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx16u* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiAndC_16u_AC4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                            RvxiSize roiSize);
/* A negative constant is a handy mask for clearing low bits: -16 clears the lowest four. That
   rounds down to a multiple of 16 for both signs, so 37 becomes 32 and -5 becomes -16. */
RvxStatus rvxiAndC_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx32s value, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_32s_C3R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[3], Rvx32s* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiAndC_32s_C4R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[4], Rvx32s* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiAndC_32s_AC4R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[3], Rvx32s* pDst, int dstStep,
                            RvxiSize roiSize);
/* The in-place forms take the constant first, before the image, whereas the other forms take it
   after the source and its step. An argument wider than 8 bits is converted to the parameter's
   type by the language, so 0x1F0 arrives as 0xF0. */
RvxStatus rvxiAndC_8u_C1IR(Rvx8u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_8u_C3IR(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_8u_C4IR(const Rvx8u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_8u_AC4IR(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_16u_C1IR(Rvx16u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_16u_C3IR(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_16u_C4IR(const Rvx16u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_16u_AC4IR(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_32s_C1IR(Rvx32s value, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_32s_C3IR(const Rvx32s value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_32s_C4IR(const Rvx32s value[4], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAndC_32s_AC4IR(const Rvx32s value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* The constant names the bits to set and leaves the rest alone: 0x80 turns 5 into 133 and leaves
   200 as it is. A constant of 0 copies the source. */
RvxStatus rvxiOrC_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_8u_C3R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
RvxStatus rvxiOrC_8u_C4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                         RvxiSize roiSize);
/* This form cannot make an image opaque, since alpha is left out. To set alpha to 255 and keep the
   colours, use the C4 form with the constants 0, 0, 0 and 255. */
RvxStatus rvxiOrC_8u_AC4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                          RvxiSize roiSize);
RvxStatus rvxiOrC_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_16u_C3R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                          RvxiSize roiSize);
RvxStatus rvxiOrC_16u_C4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx16u* pDst, int dstStep,
                          RvxiSize roiSize);
RvxStatus rvxiOrC_16u_AC4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                           RvxiSize roiSize);
/* Setting bits of a negative value other than the sign bit moves it towards zero: with the
   constant 1, 6 becomes 7 and -6 becomes -5. */
RvxStatus rvxiOrC_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx32s value, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_32s_C3R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[3], Rvx32s* pDst, int dstStep,
                          RvxiSize roiSize);
RvxStatus rvxiOrC_32s_C4R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[4], Rvx32s* pDst, int dstStep,
                          RvxiSize roiSize);
RvxStatus rvxiOrC_32s_AC4R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[3], Rvx32s* pDst, int dstStep,
                           RvxiSize roiSize);
/* Repeating the call with the same constant changes nothing more, because the bits are already
   set. The same is true of AND with a constant, but not of exclusive OR, where the second call
   undoes the first. */
RvxStatus rvxiOrC_8u_C1IR(Rvx8u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_8u_C3IR(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_8u_C4IR(const Rvx8u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_8u_AC4IR(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_16u_C1IR(Rvx16u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_16u_C3IR(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_16u_C4IR(const Rvx16u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_16u_AC4IR(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_32s_C1IR(Rvx32s value, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_32s_C3IR(const Rvx32s value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_32s_C4IR(const Rvx32s value[4], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiOrC_32s_AC4IR(const Rvx32s value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* The constant names the bits to flip. With 0x80, 0 becomes 128 and 200 becomes 72, and with 255
   the result is the same as that of rvxiNot_8u_C1R. */
RvxStatus rvxiXorC_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_8u_C3R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                          RvxiSize roiSize);
RvxStatus rvxiXorC_8u_C4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[4], Rvx8u* pDst, int dstStep,
                          RvxiSize roiSize);
/* The constants 255, 255, 255 invert the colours and leave the destination's alpha, as
   rvxiNot_8u_AC4R does. Constants with a 0 among them invert just some of the colour channels. */
RvxStatus rvxiXorC_8u_AC4R(const Rvx8u* pSrc, int srcStep, const Rvx8u value[3], Rvx8u* pDst, int dstStep,
                           RvxiSize roiSize);
/* The complement below is declared for 8u alone. For 16u the constant 65535 gives it here, so 1000
   becomes 64535. */
RvxStatus rvxiXorC_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u value, Rvx16u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_16u_C3R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiXorC_16u_C4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[4], Rvx16u* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiXorC_16u_AC4R(const Rvx16u* pSrc, int srcStep, const Rvx16u value[3], Rvx16u* pDst, int dstStep,
                            RvxiSize roiSize);
/* The constant -1 has all its bits set and so gives the complement, which for a signed value v is
   -v - 1: 5 becomes -6 and -6 becomes 5. */
RvxStatus rvxiXorC_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx32s value, Rvx32s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_32s_C3R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[3], Rvx32s* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiXorC_32s_C4R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[4], Rvx32s* pDst, int dstStep,
                           RvxiSize roiSize);
RvxStatus rvxiXorC_32s_AC4R(const Rvx32s* pSrc, int srcStep, const Rvx32s value[3], Rvx32s* pDst, int dstStep,
                            RvxiSize roiSize);
RvxStatus rvxiXorC_8u_C1IR(Rvx8u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_8u_C3IR(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_8u_C4IR(const Rvx8u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_8u_AC4IR(const Rvx8u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_16u_C1IR(Rvx16u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_16u_C3IR(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_16u_C4IR(const Rvx16u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_16u_AC4IR(const Rvx16u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_32s_C1IR(Rvx32s value, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_32s_C3IR(const Rvx32s value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_32s_C4IR(const Rvx32s value[4], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiXorC_32s_AC4IR(const Rvx32s value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name Complement
 * Inverts every bit, which gives 255 less the value.
 * @{ */
RvxStatus rvxiNot_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
/* Each channel is inverted by itself, so the pixel 10, 128, 255 becomes 245, 127, 0. */
RvxStatus rvxiNot_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
/* Alpha is inverted along with the colours, which turns an opaque 255 into 0. For a photographic
   negative that stays opaque, the AC4 form fits better. */
RvxStatus rvxiNot_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiNot_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
/* Calling this twice on the same region restores it, since 255 - (255 - v) is v. No bit is lost on
   the way, unlike with the shifts. */
RvxStatus rvxiNot_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiNot_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiNot_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiNot_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name Shifts by a constant
 * Shifts each channel by its count in `value`. Nothing saturates, and right shifts of 16s and 32s copy the sign bit.
 * Every count is accepted: from the element's width on the result is 0, or -1 for a negative value shifted right.
 * @{ */
RvxStatus rvxiLShiftC_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx32u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
/* The counts are 32-bit unsigned values whatever the element type, so an array of pixel values
   cannot stand in for them. With the counts 1, 0 and 8, the pixel 200, 7, 255 becomes 144, 7, 0:
   400 loses its ninth bit, the second channel is copied and the third is shifted out completely. */
RvxStatus rvxiLShiftC_8u_C3R(const Rvx8u* pSrc, int srcStep, const Rvx32u value[3], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize);
RvxStatus rvxiLShiftC_8u_C4R(const Rvx8u* pSrc, int srcStep, const Rvx32u value[4], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize);
/* There is no count for alpha, and a count of 0 in the C4 form is not the same thing: that copies
   the source's alpha, while here the destination's remains. */
RvxStatus rvxiLShiftC_8u_AC4R(const Rvx8u* pSrc, int srcStep, const Rvx32u value[3], Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize);
/* Bits pushed beyond the 16th are dropped: 0x1234 shifted by 4 becomes 0x2340. The result matches
   a multiplication by a power of two only while the product stays below 65536. */
RvxStatus rvxiLShiftC_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx32u value, Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiLShiftC_16u_C3R(const Rvx16u* pSrc, int srcStep, const Rvx32u value[3], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiLShiftC_16u_C4R(const Rvx16u* pSrc, int srcStep, const Rvx32u value[4], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiLShiftC_16u_AC4R(const Rvx16u* pSrc, int srcStep, const Rvx32u value[3], Rvx16u* pDst, int dstStep,
                               RvxiSize roiSize);
/* A left shift can change the sign, as 0x40000000 shifted by 1 becomes -2147483648. The plain C
   operator leaves such signed overflow, and counts of 32 and more, undefined, so the results
   promised above need more than a bare shift of the signed value. */
RvxStatus rvxiLShiftC_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx32u value, Rvx32s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiLShiftC_32s_C3R(const Rvx32s* pSrc, int srcStep, const Rvx32u value[3], Rvx32s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiLShiftC_32s_C4R(const Rvx32s* pSrc, int srcStep, const Rvx32u value[4], Rvx32s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiLShiftC_32s_AC4R(const Rvx32s* pSrc, int srcStep, const Rvx32u value[3], Rvx32s* pDst, int dstStep,
                               RvxiSize roiSize);
/* Shifting left and then right by the same count does not restore the image: 200 becomes 144 after
   a left shift by 1, and 72 after the shift back. Keep a copy if the high bits are needed later. */
RvxStatus rvxiLShiftC_8u_C1IR(Rvx32u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_8u_C3IR(const Rvx32u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_8u_C4IR(const Rvx32u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_8u_AC4IR(const Rvx32u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_16u_C1IR(Rvx32u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_16u_C3IR(const Rvx32u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_16u_C4IR(const Rvx32u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_16u_AC4IR(const Rvx32u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_32s_C1IR(Rvx32u value, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_32s_C3IR(const Rvx32u value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_32s_C4IR(const Rvx32u value[4], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLShiftC_32s_AC4IR(const Rvx32u value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);

/* For unsigned elements zeros enter from the left, so the shift is a division by a power of two
   that drops the remainder: both 200 and 203 shifted by 3 give 25. */
RvxStatus rvxiRShiftC_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx32u value, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_8u_C3R(const Rvx8u* pSrc, int srcStep, const Rvx32u value[3], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize);
RvxStatus rvxiRShiftC_8u_C4R(const Rvx8u* pSrc, int srcStep, const Rvx32u value[4], Rvx8u* pDst, int dstStep,
                             RvxiSize roiSize);
RvxStatus rvxiRShiftC_8u_AC4R(const Rvx8u* pSrc, int srcStep, const Rvx32u value[3], Rvx8u* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx32u value, Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_16u_C3R(const Rvx16u* pSrc, int srcStep, const Rvx32u value[3], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_16u_C4R(const Rvx16u* pSrc, int srcStep, const Rvx32u value[4], Rvx16u* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_16u_AC4R(const Rvx16u* pSrc, int srcStep, const Rvx32u value[3], Rvx16u* pDst, int dstStep,
                               RvxiSize roiSize);
/* Copying the sign bit makes the shift round down and not towards zero: -5 shifted by 1 gives -3,
   while the C division -5 / 2 gives -2. Replacing one by the other changes results for negative
   elements. */
RvxStatus rvxiRShiftC_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx32u value, Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_16s_C3R(const Rvx16s* pSrc, int srcStep, const Rvx32u value[3], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_16s_C4R(const Rvx16s* pSrc, int srcStep, const Rvx32u value[4], Rvx16s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_16s_AC4R(const Rvx16s* pSrc, int srcStep, const Rvx32u value[3], Rvx16s* pDst, int dstStep,
                               RvxiSize roiSize);
/* A count of 31 or more leaves just the sign, spread over the element: 0 for values from 0 up and
   -1 for negative ones. That makes a mask which can be passed on to rvxiAnd_32s_C1R. */
RvxStatus rvxiRShiftC_32s_C1R(const Rvx32s* pSrc, int srcStep, Rvx32u value, Rvx32s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_32s_C3R(const Rvx32s* pSrc, int srcStep, const Rvx32u value[3], Rvx32s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_32s_C4R(const Rvx32s* pSrc, int srcStep, const Rvx32u value[4], Rvx32s* pDst, int dstStep,
                              RvxiSize roiSize);
RvxStatus rvxiRShiftC_32s_AC4R(const Rvx32s* pSrc, int srcStep, const Rvx32u value[3], Rvx32s* pDst, int dstStep,
                               RvxiSize roiSize);
RvxStatus rvxiRShiftC_8u_C1IR(Rvx32u value, Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_8u_C3IR(const Rvx32u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_8u_C4IR(const Rvx32u value[4], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_8u_AC4IR(const Rvx32u value[3], Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_16u_C1IR(Rvx32u value, Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_16u_C3IR(const Rvx32u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_16u_C4IR(const Rvx32u value[4], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_16u_AC4IR(const Rvx32u value[3], Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize);
/* Repeated shifts settle at -1 for negative elements and at 0 for the others: -5 goes to -3, -2,
   -1 and then stays. Code that waits for the whole image to reach 0 would not finish. */
RvxStatus rvxiRShiftC_16s_C1IR(Rvx32u value, Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_16s_C3IR(const Rvx32u value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_16s_C4IR(const Rvx32u value[4], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_16s_AC4IR(const Rvx32u value[3], Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_32s_C1IR(Rvx32u value, Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_32s_C3IR(const Rvx32u value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_32s_C4IR(const Rvx32u value[4], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiRShiftC_32s_AC4IR(const Rvx32u value[3], Rvx32s* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

RVX_END_DECLS

#endif
