// The one-dimensional DCT that the two-dimensional one runs along rows and columns: the orthonormal DCT-II forward and
// DCT-III inverse, by a class of algorithm that the length chooses.
#pragma once

#include <rvxip/types.h>

#include "transform/fourier/fourier.h"

namespace rvx::dct {

/// Tags 21 forward and 22 inverse; 0 until Init succeeds. The tables lie from 128 bytes after the structure on.
struct RvxDctSpec1D {
    int32_t tag;
    int32_t len;
    int32_t workBytes;
    float scaleDC, scaleAC;
    int32_t isFixed, isPow2, isChirp;
    int32_t fftLen;
    float* pCosTable;
    Rvx32fc* pTwiddle;  ///< of the power-of-two class, or the post-twiddle of the chirp class
    Rvx32fc* pSplit;
    Rvx32fc* pChirp;
    Rvx32fc* pFilter;
    RvxFftSpec1D* pFftSpec;
};

inline constexpr int32_t kTagDctFwd1D = 21, kTagDctInv1D = 22;

/// The byte sizes of the specification block, of the initialisation buffer and of the work buffer for a length. The
/// hint is not read.
RvxStatus ownDctGetSize_32f(int len, RvxHint hint, int* pSpecSize, int* pInitSize, int* pBufSize);
/// Builds a specification at pMem rounded up to 64 bytes and stores its address through ppSpec.
RvxStatus ownDctFwdInit_32f(RvxDctSpec1D** ppSpec, int len, RvxHint hint, Rvx8u* pMem, Rvx8u* pInitBuf);
RvxStatus ownDctInvInit_32f(RvxDctSpec1D** ppSpec, int len, RvxHint hint, Rvx8u* pMem, Rvx8u* pInitBuf);

/// One row of len values; source and destination may be the same.
RvxStatus ownDctFwd_32f(const float* pSrc, float* pDst, const RvxDctSpec1D* pSpec, Rvx8u* pBuffer);
RvxStatus ownDctInv_32f(const float* pSrc, float* pDst, const RvxDctSpec1D* pSpec, Rvx8u* pBuffer);

// The short lengths, whose every operation and fusion is part of the result.

/// Lengths 1, 2, 4 and 8.
void ownDctFixed_32f(fourier::Direction direction, int len, const float* pSrc, float* pDst);
/// The unscaled sums over the cosine table for the other lengths below 36, the inverse from scaled coefficients.
void ownDctFwdDirect_32f(const float* pSrc, float* pDst, int len, const float* pCosTable, float* pWork);
void ownDctInvDirect_32f(const float* pSrc, float* pDst, int len, const float* pCosTable);

}  // namespace rvx::dct
