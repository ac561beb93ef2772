// What other families use of the Fourier transforms.
#pragma once

#include <rvxip/fourier.h>

#include "core/copy/regions.h"

namespace rvx {

namespace fourier {
enum class Direction { forward, inverse };
enum class Domain { complex, real };
/// FFTs are given by the logarithm of their length, DFTs by the length.
enum class Kind { fft, dft };
/// Where a real spectrum of even length keeps its last bin, which is real: at the end, or behind bin 0.
enum class SpectrumOrder { pack, perm };

struct RvxFftSpec1D;
struct RvxDftSpec1D;
}  // namespace fourier
using fourier::RvxDftSpec1D, fourier::RvxFftSpec1D;

// One-dimensional transforms. Blocks and buffers may have any alignment; source and destination may be the same row.
// A transform checks its specification (null, then its kind), the rows, and the buffer unless its size is 0.

template <fourier::Domain D>
RvxStatus ownFftGetSize(int order, RvxFftFlag flag, RvxHint hint, int* pSpecSize, int* pInitSize, int* pWorkSize);
template <fourier::Domain D>
RvxStatus ownFftInit(RvxFftSpec1D** ppSpec, int order, RvxFftFlag flag, RvxHint hint, void* pBlock, void* pInitBuffer);
template <fourier::Domain D>
RvxStatus ownFftGetWorkSize(const RvxFftSpec1D* pSpec, int* pSize);

RvxStatus ownFftFwd_CToC_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxFftSpec1D* pSpec, void* pBuffer);
RvxStatus ownFftInv_CToC_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxFftSpec1D* pSpec, void* pBuffer);
RvxStatus ownFftFwd_RToPack_32f(const float* pSrc, float* pDst, const RvxFftSpec1D* pSpec, void* pBuffer);
RvxStatus ownFftInv_PackToR_32f(const float* pSrc, float* pDst, const RvxFftSpec1D* pSpec, void* pBuffer);
/// The same in Perm order.
RvxStatus ownFftFwdRealCore_32f(const float* pSrc, float* pDst, const RvxFftSpec1D* pSpec, void* pBuffer);
RvxStatus ownFftInvRealCore_32f(const float* pSrc, float* pDst, const RvxFftSpec1D* pSpec, void* pBuffer);

/// pSrcDst = the inverse FFT of (the forward FFT of pSrcDst) x pSpectrum, each scaled as pSpec's flag asks: the cyclic
/// convolution of the first `used` values, each multiplied by its factor first where there are factors, the rest taken
/// as zero. The products are those of ownsMul_32fc_I(pFactors, pSrcDst) and ownsMul_32fc_I(pSpectrum, pSrcDst).
RvxStatus ownFftConvolve_32fc(Rvx32fc* pSrcDst, int64_t used, const Rvx32fc* pFactors, const Rvx32fc* pSpectrum,
                              const RvxFftSpec1D* pSpec, void* pBuffer);

// A DFT's specification is known by the address of its block.
template <fourier::Domain D>
RvxStatus ownDftGetSize(int length, RvxFftFlag flag, RvxHint hint, int* pSpecSize, int* pInitSize, int* pWorkSize);
template <fourier::Domain D>
RvxStatus ownDftInit(int length, RvxFftFlag flag, RvxHint hint, RvxDftSpec1D* pSpec, void* pInitBuffer);

RvxStatus ownDftFwd_CToC_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxDftSpec1D* pSpec, void* pBuffer);
RvxStatus ownDftInv_CToC_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxDftSpec1D* pSpec, void* pBuffer);
RvxStatus ownDftFwd_RToPack_32f(const float* pSrc, float* pDst, const RvxDftSpec1D* pSpec, void* pBuffer);
RvxStatus ownDftInv_PackToR_32f(const float* pSrc, float* pDst, const RvxDftSpec1D* pSpec, void* pBuffer);
/// As the complex DFTs, but a missing buffer is allocated for the call, and up to 16 points are left alone.
template <fourier::Direction Dir>
RvxStatus ownDftMix16_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxDftSpec1D* pSpec, void* pBuffer);

/// Copies eight neighbouring columns of 64-bit elements to eight consecutive rows of n elements, and back.
inline void ownTransposeColsToRows8_64s(const void* src, int64_t step, void* dst, int64_t n) {
    transposeRegion({src, step}, {dst, 8 * n}, {8, n}, kFormat<uint64_t>);
}
inline void ownTransposeRowsToCols8_64s(void* dst, int64_t step, const void* src, int64_t n) {
    transposeRegion({src, 8 * n}, {dst, step}, {n, 8}, kFormat<uint64_t>);
}

// The bodies of the image functions, with the arguments and statuses of their exports.
namespace fourier {

/// x and y are the orders of an FFT, or the width and height of a DFT.
RvxStatus getImageSizes(Kind kind, Domain domain, int x, int y, RvxFftFlag flag, int* pSpecSize, int* pInitSize,
                        int* pBufferSize);
RvxStatus initImageSpec(Kind kind, Domain domain, int x, int y, RvxFftFlag flag, RvxHint hint, void* pSpec,
                        void* pInitBuffer);

RvxStatus transformComplexImage(Kind kind, Direction direction, Rows<const Rvx32fc> src, Rows<Rvx32fc> dst,
                                const void* pSpec, void* pBuffer);
/// These two exist for C1, C3, C4 and AC4.
template <class Layout>
RvxStatus transformRealImage(Kind kind, Direction direction, Rows<const float> src, Rows<float> dst, const void* pSpec,
                             void* pBuffer);
/// The FFT of a one-channel real image in place, whose row transforms are limited to [firstRow, endRow): forward, the
/// other rows must be zero, which gives the whole spectrum (a zero that would come out -0 may be +0); inverse, the
/// other rows of the result are left undefined.
/// endRow may lie beyond the image.
RvxStatus transformRealBand(fourier::Direction direction, Rows<float> image, const void* pSpec, void* pBuffer,
                            int64_t firstRow, int64_t endRow);
template <class Layout, bool Conjugate>
RvxStatus mulPack(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep,
                  RvxiSize roiSize);

}  // namespace fourier
}  // namespace rvx
