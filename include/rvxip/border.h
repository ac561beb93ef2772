/** @file
 * Bordered copies: a source region inside a larger image, with the frame around it filled by a rule.
 *
 * The source lands `top` rows down and `left` pixels in; what remains of dstSize is the bottom and the right border. A
 * border may be empty, or larger than the source. pDst is the corner of the frame. In the in-place forms pSrcDst is the
 * source region where it already lies: the frame begins before that pointer, and only the frame is written.
 *
 * Pixels move as bit patterns, and AC4 keeps the destination's alpha everywhere. Steps are in bytes and may have any
 * alignment; they are not compared with the length of a row. The statuses are, in this order:
 * - #rvxStsNullPointer: an image pointer is null;
 * - #rvxStsBadStep: a step is below 1;
 * - #rvxStsBadSize: a size is below 1, a border is negative, or the source does not fit.
 */
#ifndef RVXIP_BORDER_H
#define RVXIP_BORDER_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Constant border
 * The frame is `value`. A null `value` gives #rvxStsNullPointer: after all other checks out of place, before them in
 * place. pSrc equal to pDst has no special meaning.
 * @{ */
RvxStatus rvxiCopyConstBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                     RvxiSize dstSize, int top, int left, Rvx8u value);
/* The step is a byte count while the sizes and `left` count pixels, so the units must not be
   mixed. With two-byte samples, top 2, left 3 and dstStep 64, the first source pixel lands 2*64 +
   3*2 = 134 bytes after pDst. */
RvxStatus rvxiCopyConstBorder_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, Rvx16u value);
/* Samples are moved as bits, so a negative value arrives unchanged and nothing is saturated or
   rescaled. The fill is a plain sample here, not a pointer, so the null check on `value` cannot
   apply to the one-channel forms. */
RvxStatus rvxiCopyConstBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, Rvx16s value);
/* dstSize is the whole frame, not the thickness of a border. A 4 by 3 source in a 7 by 6
   destination with top 1 and left 2 leaves 7 - 2 - 4 = 1 column on the right and 6 - 1 - 3 = 2
   rows at the bottom. Raising `left` by one with the same dstSize takes that last column away from
   the right. */
RvxStatus rvxiCopyConstBorder_32s_C1R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, Rvx32s value);
/* Because pixels move as bit patterns, a NaN keeps its payload and negative zero stays negative.
   Code that did arithmetic or a conversion on the samples on the way would break this. */
RvxStatus rvxiCopyConstBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, Rvx32f value);
/* In a parameter list `value[3]` is only a pointer, so the language does not enforce the length
   and the caller must supply three readable samples. Null is the one mistake here that gets a
   status, and it is reported last: a null `value` together with a dstStep of 0 gives
   rvxStsBadStep, not rvxStsNullPointer. */
RvxStatus rvxiCopyConstBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                     RvxiSize dstSize, int top, int left, const Rvx8u value[3]);
/* `left` counts whole pixels, not samples. With three two-byte samples a pixel takes 6 bytes, so
   left 5 skips 30 bytes of the row, not 10. */
RvxStatus rvxiCopyConstBorder_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx16u value[3]);
/* The fit is judged on border plus source, not on the source alone. A source 4 wide in a
   destination 6 wide fits with left 2 and no right border, but left 3 needs 7 columns and gives
   rvxStsBadSize. The same holds for `top` and the heights. */
RvxStatus rvxiCopyConstBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx16s value[3]);
/* The checks have a fixed order, so one call with several mistakes reports just the first. A
   srcStep of 0 with a `top` of -1 gives rvxStsBadStep, and a null pSrc added to that gives
   rvxStsNullPointer. Callers may rely on which status they see, so the order is part of the
   interface. */
RvxStatus rvxiCopyConstBorder_32s_C3R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx32s value[3]);
/* A step need not be a multiple of the sample size. With four-byte samples and a step of 50, row 1
   starts 50 bytes in, which is not a multiple of 4, so the rows cannot be assumed aligned for the
   sample type. */
RvxStatus rvxiCopyConstBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx32f value[3]);
/* Here the fourth channel is ordinary data: it is copied from the source and filled from the
   fourth entry of `value`. Passing the three-entry array meant for the AC4 form would make the
   call read past its end. */
RvxStatus rvxiCopyConstBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                     RvxiSize dstSize, int top, int left, const Rvx8u value[4]);
RvxStatus rvxiCopyConstBorder_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx16u value[4]);
/* The step is not compared with the row length, so the caller has to get it right. A destination
   10 pixels wide with 8 bytes per pixel has rows of 80 bytes; a dstStep of 72 passes the checks,
   yet the last 8 bytes of one row are the first 8 of the next. */
RvxStatus rvxiCopyConstBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx16s value[4]);
RvxStatus rvxiCopyConstBorder_32s_C4R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx32s value[4]);
/* Arguments that fit in an int can still give byte offsets that do not. A `top` of 50000 with a
   dstStep of 50000 puts the source 2,500,000,000 bytes into the destination, above the int limit
   of 2,147,483,647, so offsets have to be formed in a wider type. */
RvxStatus rvxiCopyConstBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx32f value[4]);
/* `value` has three entries because alpha is not filled. The destination must hold meaningful
   alpha before the call, in the frame and under the copied source alike, since neither step writes
   it. With alpha last, source pixel 10 20 30 40 over destination pixel 1 2 3 99 leaves 10 20 30
   99. */
RvxStatus rvxiCopyConstBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left, const Rvx8u value[3]);
RvxStatus rvxiCopyConstBorder_16u_AC4R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left, const Rvx16u value[3]);
RvxStatus rvxiCopyConstBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left, const Rvx16s value[3]);
RvxStatus rvxiCopyConstBorder_32s_AC4R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left, const Rvx32s value[3]);
/* With `top` and `left` at 0 and dstSize equal to srcSize the frame is empty and the call is a
   plain copy of three channels, again without the alpha. `value` must still not be null, even
   though no pixel would be filled from it. */
RvxStatus rvxiCopyConstBorder_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left, const Rvx32f value[3]);

/* The _L forms widen the step, the sizes and the borders together, so an image can have a row step
   above 2,147,483,647 bytes. The placement rule is the same as in the int forms: the right border
   is still the destination width less `left` and the source width. */
RvxStatus rvxiCopyConstBorder_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                       int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left, Rvx8u value);
RvxStatus rvxiCopyConstBorder_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left, Rvx16u value);
RvxStatus rvxiCopyConstBorder_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left, Rvx16s value);
RvxStatus rvxiCopyConstBorder_32s_C1R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left, Rvx32s value);
RvxStatus rvxiCopyConstBorder_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left, Rvx32f value);
/* As in the int form, a null `value` is found after the steps and sizes have passed. A call with a
   null `value` and a source that does not fit therefore returns rvxStsBadSize. */
RvxStatus rvxiCopyConstBorder_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                       int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                       const Rvx8u value[3]);
RvxStatus rvxiCopyConstBorder_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx16u value[3]);
RvxStatus rvxiCopyConstBorder_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx16s value[3]);
RvxStatus rvxiCopyConstBorder_32s_C3R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx32s value[3]);
RvxStatus rvxiCopyConstBorder_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx32f value[3]);
/* All four samples of `value` are used for a border pixel. To get an opaque frame the caller sets
   the fourth entry; to leave the fourth channel as it was, the AC4 form is the one to call. */
RvxStatus rvxiCopyConstBorder_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                       int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                       const Rvx8u value[4]);
RvxStatus rvxiCopyConstBorder_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx16u value[4]);
RvxStatus rvxiCopyConstBorder_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx16s value[4]);
RvxStatus rvxiCopyConstBorder_32s_C4R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx32s value[4]);
RvxStatus rvxiCopyConstBorder_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx32f value[4]);
/* A new destination buffer needs its alpha set separately, before or after this call, because
   copying and filling both skip it. */
RvxStatus rvxiCopyConstBorder_8u_AC4R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                        const Rvx8u value[3]);
RvxStatus rvxiCopyConstBorder_16u_AC4R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                         const Rvx16u value[3]);
RvxStatus rvxiCopyConstBorder_16s_AC4R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                         const Rvx16s value[3]);
RvxStatus rvxiCopyConstBorder_32s_AC4R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                         const Rvx32s value[3]);
RvxStatus rvxiCopyConstBorder_32f_AC4R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left,
                                         const Rvx32f value[3]);

/* In-place filling with a constant exists in the 64-bit form alone. The out-of-place functions are
   no substitute with pSrc equal to pDst, because they still take pDst as the corner of the frame
   and place the source further in, whereas here the source stays put and the frame is laid around
   it. */
RvxStatus rvxiCopyConstBorder_8u_C1IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                        int64_t top, int64_t left, Rvx8u value);
/* The memory before the pointer must belong to the caller's buffer. With two-byte samples, step
   64, top 2 and left 3 the frame starts 2*64 + 3*2 = 134 bytes before pSrcDst. The function
   receives just this pointer, so it cannot check that the space exists. */
RvxStatus rvxiCopyConstBorder_16u_C1IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, Rvx16u value);
RvxStatus rvxiCopyConstBorder_16s_C1IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, Rvx16s value);
RvxStatus rvxiCopyConstBorder_32s_C1IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, Rvx32s value);
RvxStatus rvxiCopyConstBorder_32f_C1IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, Rvx32f value);
/* The order of checks differs from the out-of-place form: a null `value` is reported first. A null
   `value` with a srcDstStep of 0 gives rvxStsNullPointer here, while the same mistakes out of
   place give rvxStsBadStep. Routing one form through the other's checks would change the status a
   caller sees. */
RvxStatus rvxiCopyConstBorder_8u_C3IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                        int64_t top, int64_t left, const Rvx8u value[3]);
RvxStatus rvxiCopyConstBorder_16u_C3IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx16u value[3]);
RvxStatus rvxiCopyConstBorder_16s_C3IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx16s value[3]);
RvxStatus rvxiCopyConstBorder_32s_C3IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx32s value[3]);
RvxStatus rvxiCopyConstBorder_32f_C3IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx32f value[3]);
/* One step serves both the source and the frame, since they lie in the same image. It is the byte
   distance between rows of the full image, so it normally covers dstSize's width, not just the
   width of srcSize. */
RvxStatus rvxiCopyConstBorder_8u_C4IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                        int64_t top, int64_t left, const Rvx8u value[4]);
RvxStatus rvxiCopyConstBorder_16u_C4IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx16u value[4]);
RvxStatus rvxiCopyConstBorder_16s_C4IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx16s value[4]);
RvxStatus rvxiCopyConstBorder_32s_C4IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx32s value[4]);
RvxStatus rvxiCopyConstBorder_32f_C4IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx32f value[4]);
/* Three channels of the frame pixels are set and their alpha stays as it was. The source region is
   not written at all, so an empty frame makes a valid call that changes nothing. */
RvxStatus rvxiCopyConstBorder_8u_AC4IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left, const Rvx8u value[3]);
RvxStatus rvxiCopyConstBorder_16u_AC4IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left, const Rvx16u value[3]);
RvxStatus rvxiCopyConstBorder_16s_AC4IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left, const Rvx16s value[3]);
RvxStatus rvxiCopyConstBorder_32s_AC4IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left, const Rvx32s value[3]);
RvxStatus rvxiCopyConstBorder_32f_AC4IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left, const Rvx32f value[3]);
/** @} */

/** @name Replicated border
 * The frame repeats the nearest source pixel: a a | a b c | c c.
 * With pSrc equal to pDst the call is the in-place form, so the frame begins before pDst, and srcStep is ignored.
 * @{ */
RvxStatus rvxiCopyReplicateBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                         RvxiSize dstSize, int top, int left);
/* Seen as an index, destination column x takes source column x - left, limited to the range 0 to
   width - 1. For source 10 20 30 with left 2 and a destination 7 wide, column 1 gives -1 and so
   takes 10, column 6 gives 4 and so takes 30, and the row reads 10 10 10 20 30 30 30. */
RvxStatus rvxiCopyReplicateBorder_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
/* Corners need no rule of their own, as the nearest source pixel there is the corner pixel. The 2
   by 2 source 1 2 over 3 4 with a border of one all round becomes 1 1 2 2 twice, then 3 3 4 4
   twice. */
RvxStatus rvxiCopyReplicateBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
/* Equal pointers change what pDst means: it is then the first source pixel, not the corner of the
   frame. With top 2 and dstStep 100 the first frame row starts at least 200 bytes before pDst, so
   a caller that passes the same pointer by accident gets writes in front of its buffer. */
RvxStatus rvxiCopyReplicateBorder_32s_C1R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
/* The switch to the in-place form needs pSrc and pDst to be the very same address. A source
   already lying inside the frame, at top rows and left pixels from pDst, has a different address
   unless both borders are 0, and the call is then taken as an ordinary out-of-place one. */
RvxStatus rvxiCopyReplicateBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
/* The unit that repeats is the pixel, not the sample. A row starting with pixel 1 2 3 and left 2
   begins 1 2 3 1 2 3 1 2 3; repeating single samples would give 1 1 1 and mix the channels. */
RvxStatus rvxiCopyReplicateBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                         RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_32s_C3R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
/* The fourth channel is repeated along with the other three, so the frame takes on the fourth
   sample of the nearest source pixel. The AC4 form differs in exactly this. */
RvxStatus rvxiCopyReplicateBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                         RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_32s_C4R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
/* The frame takes three channels from the nearest source pixel but keeps its own alpha, so frame
   pixels with the same colour may still differ in alpha. */
RvxStatus rvxiCopyReplicateBorder_8u_AC4R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                          RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_16u_AC4R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                           RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_16s_AC4R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                           RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_32s_AC4R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                           RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyReplicateBorder_32f_AC4R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                           RvxiSize dstSize, int top, int left);

/* Source pixels are read and frame pixels are written, and the two sets never overlap. The frame
   is therefore the same whichever side is filled first, as long as its values come from the source
   region or from frame pixels already finished. */
RvxStatus rvxiCopyReplicateBorder_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                          int left);
RvxStatus rvxiCopyReplicateBorder_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_32s_C1IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
/* The offset to the frame's corner goes by whole pixels. With three one-byte samples, step 300,
   top 1 and left 4 the frame starts 300 + 4*3 = 312 bytes before pSrcDst. */
RvxStatus rvxiCopyReplicateBorder_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                          int left);
RvxStatus rvxiCopyReplicateBorder_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_32s_C3IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
/* Here srcSize is the region already in memory and dstSize the region after framing, both in
   pixels. A 100 by 50 source with top 2, left 2 and a destination of 104 by 54 gets two pixels on
   every side. */
RvxStatus rvxiCopyReplicateBorder_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                          int left);
RvxStatus rvxiCopyReplicateBorder_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_32s_C4IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
/* Alpha in the frame is whatever the buffer held before the call. If the frame is to match the
   alpha of the nearest source pixel, the C4 form does that. */
RvxStatus rvxiCopyReplicateBorder_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                           int left);
RvxStatus rvxiCopyReplicateBorder_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize,
                                            int top, int left);
RvxStatus rvxiCopyReplicateBorder_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize,
                                            int top, int left);
RvxStatus rvxiCopyReplicateBorder_32s_AC4IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize,
                                            int top, int left);
RvxStatus rvxiCopyReplicateBorder_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize,
                                            int top, int left);

/* The rule for equal pointers carries over from the int form: dstStep then describes the one image
   and srcStep is not even checked, so a srcStep of 0 gives no rvxStsBadStep. With different
   pointers the same 0 is an error. */
RvxStatus rvxiCopyReplicateBorder_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                           int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32s_C1R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
/* A border may be far wider than the source, because the index is limited and never runs past the
   ends. A source one pixel in size fills the whole destination with that pixel. */
RvxStatus rvxiCopyReplicateBorder_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                           int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32s_C3R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
/* For a fourth channel that is plain data this form gives the frame complete pixels, so the
   destination need not be prepared beforehand. */
RvxStatus rvxiCopyReplicateBorder_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                           int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32s_C4R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
/* Equal pointers combine with the alpha rule: the source region is left alone and the frame gets
   three channels, so no alpha in the buffer changes. */
RvxStatus rvxiCopyReplicateBorder_8u_AC4R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                            int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16u_AC4R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                             int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16s_AC4R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                             int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32s_AC4R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                             int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32f_AC4R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                             int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);

/* The 64-bit counterpart of the C1IR call keeps the pointer at the source, not at the frame. To
   prepare a buffer for a border of 4 on all sides with one-byte samples and step 704, the source
   is loaded 4*704 + 4 = 2820 bytes in, and that address is passed. */
RvxStatus rvxiCopyReplicateBorder_8u_C1IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                            int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16u_C1IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16s_C1IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32s_C1IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32f_C1IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
/* A failed check on size protects the frame's arithmetic: a `left` of -1 would put the start of
   the frame inside the source. It is refused with rvxStsBadSize, as is a source that sticks out of
   dstSize. */
RvxStatus rvxiCopyReplicateBorder_8u_C3IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                            int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16u_C3IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16s_C3IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32s_C3IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32f_C3IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
/* With 32-bit samples the pixel of the four-channel forms is 16 bytes, so `left` moves the start
   of the frame back by 16 bytes per pixel, while with 8-bit samples it is 4. The step stays in
   bytes in both cases. */
RvxStatus rvxiCopyReplicateBorder_8u_C4IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                            int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16u_C4IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16s_C4IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32s_C4IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32f_C4IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
/* If `top` and `left` are 0, the frame consists of the right and bottom borders alone and nothing
   before pSrcDst is touched. */
RvxStatus rvxiCopyReplicateBorder_8u_AC4IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                             int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16u_AC4IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                              int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_16s_AC4IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                              int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32s_AC4IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                              int64_t top, int64_t left);
RvxStatus rvxiCopyReplicateBorder_32f_AC4IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                              int64_t top, int64_t left);
/** @} */

/** @name Mirrored border
 * The frame reflects the source about its edge pixel, which is not repeated: c b | a b c | b a.
 * With pSrc equal to pDst the call is the in-place form, so the frame begins before pDst, and srcStep is ignored.
 * @{ */
RvxStatus rvxiCopyMirrorBorder_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left);
/* At distance d from the edge the left border takes source column d and the right border takes
   column width - 1 - d. Source 10 20 30 with two columns each side gives 30 20, then 10 20 30,
   then 20 10. Starting d at 0 would repeat the edge pixel and break the rule. */
RvxStatus rvxiCopyMirrorBorder_16u_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
/* The same rule holds between rows: the row just above the source is a copy of source row 1, not
   row 0, and the row just below it copies the last row but one. */
RvxStatus rvxiCopyMirrorBorder_16s_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_32s_C1R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
/* One reflection reaches width - 1 pixels, so a source 3 wide covers a border of 2. Wider borders
   are accepted as well, which means the index arithmetic must cope with distances where width - 1
   - d is already negative, such as d = 3. */
RvxStatus rvxiCopyMirrorBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
/* Pixels are mirrored, but the samples inside a pixel keep their order. Pixels 1 2 3 and 4 5 6
   with left 1 begin 4 5 6 1 2 3; reversing the row sample by sample would give 6 5 4 in front and
   swap the channels. */
RvxStatus rvxiCopyMirrorBorder_8u_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_16u_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_16s_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_32s_C3R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
/* The mirrored group has one, three and four channels but no AC4 form. The fourth channel is
   therefore always reflected with the rest, and the destination's own value there is replaced. */
RvxStatus rvxiCopyMirrorBorder_8u_C4R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                      RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_16u_C4R(const Rvx16u* pSrc, int srcStep, RvxiSize srcSize, Rvx16u* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_16s_C4R(const Rvx16s* pSrc, int srcStep, RvxiSize srcSize, Rvx16s* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_32s_C4R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);
RvxStatus rvxiCopyMirrorBorder_32f_C4R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                       RvxiSize dstSize, int top, int left);

/* Reflection reads pixels inside the source, not just its edge, so it relies on the source region
   staying unwritten during the call. The frame lies entirely outside that region, which is what
   makes working in one buffer possible. */
RvxStatus rvxiCopyMirrorBorder_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                       int left);
RvxStatus rvxiCopyMirrorBorder_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_32s_C1IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
/* A source one pixel wide or high passes the size check, yet it has no second column or row to
   reflect. At d = 1 the formula width - 1 - d gives -1, so any change to the index arithmetic has
   to allow for this size. */
RvxStatus rvxiCopyMirrorBorder_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                       int left);
RvxStatus rvxiCopyMirrorBorder_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_32s_C3IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                       int left);
RvxStatus rvxiCopyMirrorBorder_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_32s_C4IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);
RvxStatus rvxiCopyMirrorBorder_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                        int left);

/* With equal pointers dstStep is the step for reading as well as writing, and srcStep has no
   influence. A caller that gives two different steps with one pointer gets no status for the
   mismatch. */
RvxStatus rvxiCopyMirrorBorder_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32s_C1R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32s_C3R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
/* For the first border pixel on the left of 10 20 30 the three copying rules give three results:
   replicating gives 10, mirroring gives 20 and wrapping gives 30. That pixel is a quick test that
   the right family was called. */
RvxStatus rvxiCopyMirrorBorder_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx8u* pDst,
                                        int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16u* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx16s* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32s_C4R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                         int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);

/* The frame's first byte is top steps and left pixels before pSrcDst, and its last row is the
   destination height less 1 less `top` steps after it. For top 2 and a destination 10 high that is
   7 steps, so the buffer has to reach in both directions. */
RvxStatus rvxiCopyMirrorBorder_8u_C1IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16u_C1IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16s_C1IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32s_C1IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32f_C1IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_8u_C3IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16u_C3IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16s_C3IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32s_C3IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32f_C3IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_8u_C4IR_L(Rvx8u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                         int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16u_C4IR_L(Rvx16u* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_16s_C4IR_L(Rvx16s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32s_C4IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
RvxStatus rvxiCopyMirrorBorder_32f_C4IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                          int64_t top, int64_t left);
/** @} */

/** @name Wrapped border
 * The frame continues the source periodically: b c | a b c | a b.
 * With pSrc equal to pDst the call is the in-place form, so the frame begins before pDst, but srcStep is still checked.
 * @{ */
RvxStatus rvxiCopyWrapBorder_32s_C1R(const Rvx32s* pSrc, int srcStep, RvxiSize srcSize, Rvx32s* pDst, int dstStep,
                                     RvxiSize dstSize, int top, int left);
/* Column x takes source column x - left, reduced modulo the width to a value from 0 up. For source
   10 20 30 with left 2, column 0 gives -2, which stands for column 1, so it takes 20. The %
   operator in C yields -2 there, so the width has to be added to negative remainders. */
RvxStatus rvxiCopyWrapBorder_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize srcSize, Rvx32f* pDst, int dstStep,
                                     RvxiSize dstSize, int top, int left);
/* Wrapping is offered for single-channel 32s and 32f images alone. The left border reads from the
   right end of the source and the top border from its last rows, so the whole source must be in
   place before the call, not just the part next to the border. */
RvxStatus rvxiCopyWrapBorder_32s_C1IR(Rvx32s* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                      int left);
RvxStatus rvxiCopyWrapBorder_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize srcSize, RvxiSize dstSize, int top,
                                      int left);
/* The check on srcStep is the difference from the replicated and mirrored families. With pSrc
   equal to pDst and a srcStep of 0 this call returns rvxStsBadStep, where those accept it, so a
   caller should pass the real step in both places. */
RvxStatus rvxiCopyWrapBorder_32s_C1R_L(const Rvx32s* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32s* pDst,
                                       int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
/* A border longer than the source keeps its phase from the source, not from the corner of the
   frame. With source a b c and left 5 the border reads b c a b c, so its last pixel is still c and
   the sequence runs on into a. */
RvxStatus rvxiCopyWrapBorder_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, RvxiSizeL srcSize, Rvx32f* pDst,
                                       int64_t dstStep, RvxiSizeL dstSize, int64_t top, int64_t left);
/* The same period applies to rows and columns, so the frame pixel diagonally before the first
   source pixel is the last pixel of the last source row. */
RvxStatus rvxiCopyWrapBorder_32s_C1IR_L(Rvx32s* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                        int64_t top, int64_t left);
/* This form has one step, so the question of an unused srcStep does not arise; srcDstStep is
   checked and used for reading and writing alike. A source one pixel wide has a period of 1, and
   its border columns all repeat that pixel. */
RvxStatus rvxiCopyWrapBorder_32f_C1IR_L(Rvx32f* pSrcDst, int64_t srcDstStep, RvxiSizeL srcSize, RvxiSizeL dstSize,
                                        int64_t top, int64_t left);
/** @} */

RVX_END_DECLS

#endif
