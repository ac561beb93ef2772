/** @file
 * Bartlett and Hamming windows, which fade an image of one channel towards its borders.
 *
 * A window of length N has the coefficients w(n), n = 0 to N - 1:
 * - Bartlett: 2n / (N - 1) up to the middle, mirrored after it, so 0 at both ends. The step 2 / (N - 1) is rounded to
 *   single precision and each coefficient is n times it, rounded once.
 * - Hamming: 0.54 - 0.46 cos(2 pi n / (N - 1)), from a cosine recurrence in double precision rounded once to single.
 *   Up to some 100,000 elements this is the formula rounded to single; the error grows to about 1e-5 at ten million.
 *
 * For both, w(n) = w(N - 1 - n), and the middle coefficient of an odd length is exactly 1.
 *
 * The separable forms (`Sep`) multiply pixel (x, y) by wx(x) times wy(y), for windows of the ROI's width and height.
 * The two-dimensional forms weigh a pixel by its elliptical distance rho from the middle, within the ellipse inscribed
 * in the ROI (0 in the middle, 1 on the ellipse): 1 - rho for Bartlett and 0.54 + 0.46 cos(pi rho) for Hamming inside
 * the ellipse, and 0 and 0.0800000429 outside it. Column i (i below W / 2) lies W / 2 - i from the middle, and row j
 * likewise; each weight serves the four pixels that mirror each other. The middle column of an odd width takes wy(y),
 * and the middle row of an odd height wx(x), instead.
 *
 * 8u and 16u results are rounded in the caller's rounding mode (to nearest, ties to even, by default) and saturated.
 * A 32f pixel of the separable forms becomes (src wy) wx, except for the last width mod 4 pixels of each row, which
 * become (src wx) wy.
 *
 * Every function builds both coefficient rows in its work buffer, of the size that the query reports: its contents
 * on entry do not matter, and on return it holds wx from its first 64-byte boundary and wy 4W bytes later, rounded up
 * to a multiple of 16. Source and destination must not overlap, and steps are not compared with the width.
 */
#ifndef RVXIP_WINDOW_H
#define RVXIP_WINDOW_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Work buffer
 * The bytes of the work buffer of every window function for a ROI: 4W and 4H, each rounded up to a multiple of 16, plus
 * 64, for any of the element types 8u, 16u and 32f. The four functions are the same.
 * @return In this order: rvxStsNullPointer; rvxStsBadSize for a side below 3; rvxStsBadDataType; rvxStsSizeOverflow
 *         for a size that does not fit an int. A failed call writes nothing.
 * @{ */
RvxStatus rvxiWinBartlettGetBufferSize(RvxDataType dataType, RvxiSize roiSize, int* pBufferSize);
RvxStatus rvxiWinBartlettSepGetBufferSize(RvxDataType dataType, RvxiSize roiSize, int* pBufferSize);
RvxStatus rvxiWinHammingGetBufferSize(RvxDataType dataType, RvxiSize roiSize, int* pBufferSize);
RvxStatus rvxiWinHammingSepGetBufferSize(RvxDataType dataType, RvxiSize roiSize, int* pBufferSize);
/** @} */

/** @name Windows
 * @return In this order: rvxStsNullPointer for an image (source first) and then for the buffer; rvxStsBadSize for a
 *         width or height below 3; rvxStsBadStep for a step below 1 (source first). A failed call writes nothing.
 * @{ */
RvxStatus rvxiWinBartlettSep_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinBartlettSep_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                    Rvx8u* pBuffer);
RvxStatus rvxiWinBartlettSep_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinBartlettSep_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                     Rvx8u* pBuffer);
RvxStatus rvxiWinBartlettSep_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinBartlettSep_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                     Rvx8u* pBuffer);
RvxStatus rvxiWinHammingSep_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinHammingSep_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   Rvx8u* pBuffer);
RvxStatus rvxiWinHammingSep_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinHammingSep_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                    Rvx8u* pBuffer);
RvxStatus rvxiWinHammingSep_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinHammingSep_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                    Rvx8u* pBuffer);
RvxStatus rvxiWinBartlett_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinBartlett_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                 Rvx8u* pBuffer);
RvxStatus rvxiWinBartlett_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinBartlett_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                  Rvx8u* pBuffer);
RvxStatus rvxiWinBartlett_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinBartlett_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                  Rvx8u* pBuffer);
RvxStatus rvxiWinHamming_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinHamming_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                Rvx8u* pBuffer);
RvxStatus rvxiWinHamming_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinHamming_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                 Rvx8u* pBuffer);
RvxStatus rvxiWinHamming_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, Rvx8u* pBuffer);
RvxStatus rvxiWinHamming_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                                 Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
