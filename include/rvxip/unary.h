/** @file
 * Functions of one image: absolute value, square, square root, exponential and logarithm.
 *
 * An integer result is multiplied by 2^-scaleFactor, rounded and saturated; any scale factor is valid. The destination
 * may be the same image as the source, but may not overlap it otherwise.
 *
 * Statuses, in this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadStep for a step below 1. A warning comes after
 * all pixels are written.
 */
#ifndef RVXIP_UNARY_H
#define RVXIP_UNARY_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Abs
 * The magnitude. -32768 gives 32767; a 32f value only loses its sign bit.
 * @{ */
RvxStatus rvxiAbs_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize);

RvxStatus rvxiAbs_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiAbs_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name Sqr
 * The square, as Mul gives it for an image and itself.
 * @{ */
RvxStatus rvxiSqr_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiSqr_8u_C1IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_8u_C3RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiSqr_8u_C3IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_8u_C4RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiSqr_8u_C4IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_8u_AC4RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqr_8u_AC4IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiSqr_16u_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqr_16u_C1IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_16u_C3RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqr_16u_C3IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_16u_C4RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqr_16u_C4IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_16u_AC4RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSqr_16u_AC4IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiSqr_16s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqr_16s_C1IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_16s_C3RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqr_16s_C3IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_16s_C4RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqr_16s_C4IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqr_16s_AC4RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSqr_16s_AC4IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiSqr_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSqr_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSqr_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSqr_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSqr_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSqr_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSqr_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSqr_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name Sqrt
 * The square root; integers round to nearest even, whatever the caller's direction. A value below zero gives 0 (16s) or
 * NaN (32f), and the warning #rvxStsSqrtNegativeMet.
 * @{ */
RvxStatus rvxiSqrt_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqrt_8u_C1IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqrt_8u_C3RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiSqrt_8u_C3IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqrt_8u_AC4RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSqrt_8u_AC4IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiSqrt_16u_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSqrt_16u_C1IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqrt_16u_C3RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSqrt_16u_C3IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqrt_16u_AC4RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiSqrt_16u_AC4IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiSqrt_16s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSqrt_16s_C1IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqrt_16s_C3RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                              int scaleFactor);
RvxStatus rvxiSqrt_16s_C3IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiSqrt_16s_AC4RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                               int scaleFactor);
RvxStatus rvxiSqrt_16s_AC4IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiSqrt_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSqrt_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSqrt_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSqrt_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSqrt_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiSqrt_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiSqrt_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name Exp
 * e to the power of the value. Integers round halves up, and saturate from an argument of 710 on at any scale factor.
 * 32f warns with #rvxStsOverflowMet or #rvxStsUnderflowMet, for the last element of the image that did either.
 * @{ */
RvxStatus rvxiExp_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiExp_8u_C1IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiExp_8u_C3RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiExp_8u_C3IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiExp_16u_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiExp_16u_C1IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiExp_16u_C3RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiExp_16u_C3IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiExp_16s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiExp_16s_C1IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiExp_16s_C3RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                             int scaleFactor);
RvxStatus rvxiExp_16s_C3IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiExp_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiExp_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiExp_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiExp_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

/** @name Ln
 * The natural logarithm; integers round to nearest. At scale factors -14 to -2 (16u) and -13 to -1 (16s) it is computed
 * in single precision: a value very near a half may be off by one, and which way can depend on the alignment of the
 * rows.
 *
 * Zero gives the type's minimum (-infinity for 32f) and the warning #rvxStsLnZeroMet. A negative value gives -32768 or
 * NaN and #rvxStsLnNegativeMet. Where both occur, the first row with either decides: by its first such element for 16s,
 * and by its last for 32f.
 * @{ */
RvxStatus rvxiLn_8u_C1RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiLn_8u_C1IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiLn_8u_C3RSfs(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiLn_8u_C3IRSfs(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiLn_16u_C1RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiLn_16u_C1IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiLn_16u_C3RSfs(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiLn_16u_C3IRSfs(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiLn_16s_C1RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiLn_16s_C1IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);
RvxStatus rvxiLn_16s_C3RSfs(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                            int scaleFactor);
RvxStatus rvxiLn_16s_C3IRSfs(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, int scaleFactor);

RvxStatus rvxiLn_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiLn_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
RvxStatus rvxiLn_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize);
RvxStatus rvxiLn_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize);
/** @} */

RVX_END_DECLS

#endif
