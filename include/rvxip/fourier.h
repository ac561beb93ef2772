/**
 * @file
 * Two-dimensional Fourier transforms: FFTs of images whose sides are powers of two, and DFTs of images of any size.
 *
 * The forward transform of a W x H image is F(v, u) = sum of f(y, x) exp(-2 pi i (u x / W + v y / H)), and the inverse
 * has the opposite sign. The RvxFftFlag given to Init says which of them is divided by W H or by its square root; the
 * rows and the columns are each multiplied by their own rounded factor. An FFT and a DFT of the same size may differ in
 * the last bits.
 *
 * Ask GetSize for three sizes, allocate the blocks at any alignment, and call Init. The initialisation buffer is needed
 * only during Init, and may be null if its size is 0. The specification must not be moved afterwards. It serves both
 * directions and any number of threads, each with a work buffer of its own. The hint has no effect.
 *
 * @section pack The Pack layout
 * The spectrum of a real image is conjugate-symmetric, and so fits an image of the same size, type and channels.
 * - In one dimension the order is X(0), Re X(1), Im X(1), Re X(2), ..., and for an even length finally X(N / 2).
 * - Columns 2u - 1 and 2u of row v hold the real and imaginary part of F(v, u), for u = 1 to (W - 1) / 2.
 * - Column 0 holds F(v, 0) in the one-dimensional order from top to bottom. If W is even, the last column holds
 *   F(v, W / 2) in the same way.
 */
#ifndef RVXIP_FOURIER_H
#define RVXIP_FOURIER_H

#include "types.h"

RVX_BEGIN_DECLS

typedef struct RvxiFftSpec2D RvxiFftSpec2D;
typedef struct RvxiDftSpec2D RvxiDftSpec2D;

/**
 * @name FFT specification
 * For complex (C) or real (R) images of 2^orderX x 2^orderY pixels. A failed GetSize writes nothing.
 * The statuses are, in this order:
 * - Init only: rvxStsBadFftOrder, an order outside 0 to 30;
 * - rvxStsNullPointer;
 * - for orderX and then for orderY: rvxStsBadFftOrder (outside 0 to 30), rvxStsBadFftFlag, rvxStsBadFftOrder (above 28,
 *   or above 29 for the orderX of a real image), and from Init rvxStsNullPointer for a missing initialisation buffer;
 * - rvxStsSizeOverflow: a size does not fit an int, as from orderY = 25 on. This precedes a missing buffer.
 * @{
 */
RvxStatus rvxiFFTGetSize_C_32fc(int orderX, int orderY, RvxFftFlag flag, RvxHint hint, int* pSpecSize, int* pInitSize,
                                int* pBufferSize);
RvxStatus rvxiFFTGetSize_R_32f(int orderX, int orderY, RvxFftFlag flag, RvxHint hint, int* pSpecSize, int* pInitSize,
                               int* pBufferSize);
RvxStatus rvxiFFTInit_C_32fc(int orderX, int orderY, RvxFftFlag flag, RvxHint hint, RvxiFftSpec2D* pSpec,
                             Rvx8u* pInitBuffer);
RvxStatus rvxiFFTInit_R_32f(int orderX, int orderY, RvxFftFlag flag, RvxHint hint, RvxiFftSpec2D* pSpec,
                            Rvx8u* pInitBuffer);
/** @} */

/**
 * @name DFT specification
 * For complex (C) or real (R) images of any size. Lengths with small prime factors are the fastest.
 * The statuses are, in this order:
 * - rvxStsNullPointer, rvxStsBadSize (below 1), rvxStsBadFftFlag;
 * - for the width and then for the height: rvxStsBadFftOrder (a power of two beyond the FFT's limit) or rvxStsBadSize
 *   (another length of 2^27 or more, or of 2^26 or more with a large prime factor), and from Init rvxStsNullPointer for
 * a missing initialisation buffer;
 * - rvxStsSizeOverflow: a size does not fit an int. This precedes a missing buffer.
 *
 * From rvxStsBadFftFlag on, a failed GetSize leaves partial sums in its first two results.
 * @{
 */
RvxStatus rvxiDFTGetSize_C_32fc(RvxiSize roiSize, RvxFftFlag flag, RvxHint hint, int* pSpecSize, int* pInitSize,
                                int* pBufferSize);
RvxStatus rvxiDFTGetSize_R_32f(RvxiSize roiSize, RvxFftFlag flag, RvxHint hint, int* pSpecSize, int* pInitSize,
                               int* pBufferSize);
RvxStatus rvxiDFTInit_C_32fc(RvxiSize roiSize, RvxFftFlag flag, RvxHint hint, RvxiDftSpec2D* pSpec, Rvx8u* pInitBuffer);
RvxStatus rvxiDFTInit_R_32f(RvxiSize roiSize, RvxFftFlag flag, RvxHint hint, RvxiDftSpec2D* pSpec, Rvx8u* pInitBuffer);
/** @} */

/**
 * @name Complex transforms
 * The images have the size of the specification, which must be a complex one of the same kind. Source and destination
 * may be the same image, but must not overlap otherwise. Steps are in bytes and are not compared with the width.
 * The statuses are, in this order: rvxStsNullPointer (pSpec), rvxStsBadSpec, rvxStsNullPointer (an image),
 * rvxStsBadStep (below 1), rvxStsNullPointer (pBuffer).
 * @{
 */
RvxStatus rvxiFFTFwd_CToC_32fc_C1R(const Rvx32fc* pSrc, int srcStep, Rvx32fc* pDst, int dstStep,
                                   const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTFwd_CToC_32fc_C1IR(Rvx32fc* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_CToC_32fc_C1R(const Rvx32fc* pSrc, int srcStep, Rvx32fc* pDst, int dstStep,
                                   const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_CToC_32fc_C1IR(Rvx32fc* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_CToC_32fc_C1R(const Rvx32fc* pSrc, int srcStep, Rvx32fc* pDst, int dstStep,
                                   const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_CToC_32fc_C1IR(Rvx32fc* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_CToC_32fc_C1R(const Rvx32fc* pSrc, int srcStep, Rvx32fc* pDst, int dstStep,
                                   const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_CToC_32fc_C1IR(Rvx32fc* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
/** @} */

/**
 * @name Real transforms
 * Between a real image and its spectrum in the @ref pack "Pack layout", each channel by itself. AC4 alpha is neither
 * read nor written. The specification must be a real one; all else is as for the complex transforms.
 * @{
 */
RvxStatus rvxiFFTFwd_RToPack_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTFwd_RToPack_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTFwd_RToPack_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTFwd_RToPack_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTFwd_RToPack_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTFwd_RToPack_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTFwd_RToPack_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                      const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTFwd_RToPack_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_PackToR_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_PackToR_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_PackToR_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_PackToR_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_PackToR_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_PackToR_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_PackToR_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                      const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiFFTInv_PackToR_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiFftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_RToPack_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_RToPack_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_RToPack_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_RToPack_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_RToPack_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_RToPack_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_RToPack_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                      const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTFwd_RToPack_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_PackToR_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_PackToR_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_PackToR_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_PackToR_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_PackToR_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                     const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_PackToR_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_PackToR_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                      const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiDFTInv_PackToR_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, const RvxiDftSpec2D* pSpec, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
