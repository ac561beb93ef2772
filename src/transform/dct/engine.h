// The one-dimensional DCT that the two-dimensional one runs along rows and columns: the orthonormal DCT-II forward and
// DCT-III inverse, by a class of algorithm that the length chooses.
#pragma once

#include <rvxip/types.h>

#include <type_traits>

#include "base/rows.h"
#include "simd/simd.h"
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

/// Whether a specification of this direction for lines of `len` values is whole as far as its transform will look: its
/// tag, its class and the tables and FFT that the class needs. An image transform asks it of both its lengths before it
/// writes, so that no line's transform refuses halfway; rvxStsBadSpec if not.
RvxStatus ownDctCheckLine(fourier::Direction direction, const RvxDctSpec1D* spec, int64_t len);

/// One row of len values; source and destination may be the same.
RvxStatus ownDctFwd_32f(const float* pSrc, float* pDst, const RvxDctSpec1D* pSpec, Rvx8u* pBuffer);
RvxStatus ownDctInv_32f(const float* pSrc, float* pDst, const RvxDctSpec1D* pSpec, Rvx8u* pBuffer);

// Runs of floats in reverse order: whole vectors, or the first `count` lanes of one.

/// The first `count` lanes in reverse order; a whole vector reversed.
template <class Count>
RVX_INLINE simd::Vec<float> reversedFirst(simd::Vec<float> v, Count count) {
    if constexpr (std::is_same_v<Count, simd::Whole>) return simd::reverse(v);
    else return simd::permute(v, simd::Vec<int32_t>(int32_t(count - 1)) - simd::iota<int32_t>());
}

/// `count` floats that end with the one at `last`, the last one first, and back.
template <class Count>
RVX_INLINE simd::Vec<float> loadBefore(const float* last, Count count) {
    return reversedFirst(simd::load(last - simd::countOf<simd::kLanes<float>>(count) + 1, count), count);
}
template <class Count>
RVX_INLINE void storeBefore(float* last, simd::Vec<float> v, Count count) {
    simd::store(last - simd::countOf<simd::kLanes<float>>(count) + 1, reversedFirst(v, count), count);
}

// The short lengths, whose every operation and fusion is part of the result.

/// The fixed lengths and the direct sums: every length below this.
inline constexpr int kShortLengths = 36;
inline bool isShort(const RvxDctSpec1D& spec) { return !spec.isPow2 && !spec.isChirp; }

/// One line of a short length, scaled; source and destination may be the same.
void ownDctShort_32f(fourier::Direction direction, const RvxDctSpec1D& spec, const float* pSrc, float* pDst);
/// A line in each lane: values[k] holds element k of every line, transformed in place.
void ownDctShortLanes_32f(fourier::Direction direction, const RvxDctSpec1D& spec, simd::Vec<float>* values);

// Columns of the power-of-two class whose FFT runs in the vector lanes.

inline constexpr int kColumnsInLanes = 8;
bool runsColumnsInLanes(const RvxDctSpec1D& spec);
/// Transforms the first `colours` channels of the first `width` columns of pixels of P floats, len rows, in place,
/// kColumnsInLanes at a time, with the bits of each column transformed alone. The buffer is aligned and holds 32 bytes
/// a row. Exists for P of 1, 3 and 4; the scrambling moves whole pixels, so it is not for pixels whose alpha must be
/// left alone.
template <int P>
void ownDctColumnsInLanes_32f(fourier::Direction direction, const RvxDctSpec1D& spec, Rows<float> image, int64_t width,
                              int colours, Rvx8u* buffer);

}  // namespace rvx::dct
