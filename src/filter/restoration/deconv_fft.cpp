// Deconvolution through the FFT: the extended image's spectrum times a regularised inverse of the kernel's.
#include <rvxip/restoration.h>

#include <cmath>

#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "core/math/scalar.h"
#include "core/rows/arithmetic.h"
#include "core/rows/moves.h"
#include "filter/restoration/extension.h"
#include "frame/export.h"
#include "simd/simd.h"
#include "transform/fourier/fourier.h"

namespace rvx {
namespace {

using fourier::Direction;

/// At the block's tag, within its first 64 bytes; the arrays follow from the next multiple of 64 on.
struct State {
    SpecTag tagRoom;  ///< kept for the block's tag, which lies at or before it
    int32_t fftSize, kernelSize;
    float threshold;
    float* kernel;  ///< As the caller gave it, channels interleaved; the planes follow it.
    uint8_t* fftBuffer;
    void* fftSpec;
};
static_assert(7 + sizeof(State) <= 64);

constexpr int64_t align16(int64_t bytes) { return roundUp(bytes, 16); }

/// A plane of N x N for each channel, of each array.
struct Planes {
    Rvx32fc *work, *spectrum, *inverse;
    int64_t plane;  ///< the elements from one channel's plane to the next
};

Planes planesOf(const State& s, int channels) {
    const int64_t n = s.fftSize, k = s.kernelSize, plane = align16(8 * n * n) / 8;
    auto* const work = reinterpret_cast<Rvx32fc*>(s.kernel + align16(4 * channels * k * k) / 4);
    return {work, work + channels * plane, work + 2 * channels * plane, plane};
}

/// 2^order, saturated at 2^31 - 1; 0 for a negative order.
int64_t gridSide(int order) {
    const double n = ownPow_64f(2.0, double(order));
    return n > 2147483647.0 ? 2147483647 : int64_t(n);
}

struct Layout {
    int specSize = 0, initSize = 0, bufferSize = 0;
    int64_t n = 0, bytes = 0;
};

/// The checks that follow the channel count, and the sizes of the state.
RvxStatus layOut(int channels, int k, int order, Layout& layout) {
    layout.n = gridSide(order);
    RVX_CHECK(require(k <= layout.n, rvxStsBadSize));
    RVX_CHECK(fourier::getImageSizes(fourier::Kind::fft, fourier::Domain::complex, order, order, rvxFftDivInvByN,
                                     &layout.specSize, &layout.initSize, &layout.bufferSize));
    const int64_t k2 = int64_t{k} * k, plane = align16(8 * layout.n * layout.n);
    layout.bytes = layout.specSize + std::max(layout.initSize, layout.bufferSize) + align16(4 * channels * k2) +
                   3 * channels * plane + 128;
    return require(layout.bytes <= INT32_MAX, rvxStsSizeOverflow);
}

RvxStatus deconvFFTGetSize(int nChannels, int kernelSize, int FFTorder, int* pSize) {
    RVX_CHECK(notNull(pSize));
    RVX_CHECK(require(kernelSize >= 1, rvxStsBadSize));
    RVX_CHECK(require(nChannels == 1 || nChannels == 3, rvxStsBadChannelCount));
    Layout layout;
    RVX_CHECK(layOut(nChannels, kernelSize, FFTorder, layout));
    *pSize = int(layout.bytes);
    return rvxStsNoError;
}

/// The inverse of each element of the kernel's spectrum, where a component is above the threshold; 1 elsewhere.
void invert(const Rvx32fc* spectrum, Rvx32fc* inverse, int64_t count, float t) {
    using V = simd::Vec<float>;
    const auto* in = reinterpret_cast<const float*>(spectrum);
    auto* out = reinterpret_cast<float*>(inverse);
    const auto re = [](int i) { return i & ~1; };
    const auto im = [](int i) { return i | 1; };
    simd::forEachBlock<16>(2 * count, [&](int64_t i, auto lanes) RVX_INLINE_LAMBDA {
        V v = simd::load(in + i, lanes);
        v = simd::select(simd::abs(v) < t, 0.0F, v);
        const V r = simd::shuffle(v, re), m = simd::shuffle(v, im);
        const auto passes = (simd::abs(r) > t) | (simd::abs(m) > t);
        const V d = simd::fma(r, r, m * m);
        // (re / d, -im / d), lane by lane: the real lanes take re, the imaginary ones -im.
        const V numerator = simd::select(simd::generate<int32_t>([](int l) { return l & 1; }) == 0, r, -m);
        const V one = simd::generate<float>([](int l) { return l & 1 ? 0.0F : 1.0F; });
        simd::store(out + i, simd::select(passes, numerator / d, one), lanes);
    });
}

template <int Channels>
RvxStatus deconvFFTInit(void* pState, const Rvx32f* pKernel, int kernelSize, int FFTorder, Rvx32f threshold) {
    RVX_CHECK(notNull(pKernel, pState));
    RVX_CHECK(require(kernelSize >= 1, rvxStsBadSize));
    RVX_CHECK(require(!(threshold < 0), rvxStsBadArgument));
    Layout layout;
    RVX_CHECK(layOut(Channels, kernelSize, FFTorder, layout));

    const int64_t n = layout.n, k = kernelSize, cells = n * n;
    State s = {};
    Carver data(addBytes(pState, 64));
    s.fftSpec = data.take<uint8_t>(layout.specSize);
    s.fftBuffer = data.take<uint8_t>(std::max(layout.initSize, layout.bufferSize), 1);
    s.kernel = data.take<float>(0, 1);
    s.fftSize = int32_t(n), s.kernelSize = kernelSize, s.threshold = threshold;
    const Planes p = planesOf(s, Channels);
    fourier::initImageSpec(fourier::Kind::fft, fourier::Domain::complex, FFTorder, FFTorder, rvxFftDivInvByN,
                           rvxHintAccurate, s.fftSpec, s.fftBuffer);
    ownsCopy(pKernel, s.kernel, Channels * k * k);

    for (int c = 0; c < Channels; ++c) {
        ownsZero(p.work, cells);
        for (int64_t i = 0; i < k; ++i)
            for (int64_t j = 0; j < k; ++j) {
                const float v = loadValue(pKernel + Channels * (i * k + j) + c);
                p.work[i * n + j].re = std::abs(v) > threshold ? v : 0.0F;
            }
        fourier::transformComplexImage(fourier::Kind::fft, Direction::forward, {p.work, 8 * n}, {p.spectrum, 8 * n},
                                       s.fftSpec, s.fftBuffer);
        invert(p.spectrum, p.inverse + c * p.plane, cells, threshold);
    }
    storeValue(reinterpret_cast<State*>(headerPlace(pState)), s);
    writeTag(pState, deconvolutionTag(Deconvolution::fft, Channels));
    return rvxStsNoError;
}

template <int Channels>
RvxStatus deconvFFT(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, void* pState) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notNull(pState));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkTag(pState, deconvolutionTag(Deconvolution::fft, Channels)));
    const State s = loadValue(reinterpret_cast<const State*>(headerPlace(pState)));
    const int64_t n = s.fftSize, k = s.kernelSize, w = roiSize.width, ht = roiSize.height;
    RVX_CHECK(require(w + k - 1 <= n && ht + k - 1 <= n, rvxStsBadSize));
    RVX_CHECK(require(srcStep >= 4 * Channels * w && dstStep >= 4 * Channels * w, rvxStsBadStep));
    RVX_CHECK(require(srcStep % 4 == 0 && dstStep % 4 == 0, rvxStsStepNotMultiple));

    const int64_t cells = n * n;
    const Planes p = planesOf(s, Channels);
    const float t = s.threshold;
    ownsZero(p.work, Channels * p.plane);
    for (int c = 0; c < Channels; ++c) {
        Rvx32fc *work = p.work + c * p.plane, *spectrum = p.spectrum + c * p.plane;
        extendImage(&work->re, 2 * n, 2, pSrc + c, srcStep, Channels, roiSize, {s.kernel + c, k, Channels}, t);
        fourier::transformComplexImage(fourier::Kind::fft, Direction::forward, {work, 8 * n}, {spectrum, 8 * n},
                                       s.fftSpec, s.fftBuffer);
        ownsMul_32fc_I(p.inverse + c * p.plane, spectrum, cells);
        fourier::transformComplexImage(fourier::Kind::fft, Direction::inverse, {spectrum, 8 * n}, {work, 8 * n},
                                       s.fftSpec, s.fftBuffer);
        // The kernel sits at the grid's origin, so the result lies at the corner, h rows and columns before the ROI.
        writeAboveThreshold(&work->re, 2 * n, 2, pDst + c, dstStep, Channels, roiSize, t);
    }
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx

RVX_EXPORT(rvxiDeconvFFTGetSize_32f, rvx::deconvFFTGetSize);
RVX_EXPORT(rvxiDeconvFFTInit_32f_C1R, rvx::roundingToNearest<rvx::deconvFFTInit<1>>);
RVX_EXPORT(rvxiDeconvFFTInit_32f_C3R, rvx::roundingToNearest<rvx::deconvFFTInit<3>>);
RVX_EXPORT(rvxiDeconvFFT_32f_C1R, rvx::deconvFFT<1>);
RVX_EXPORT(rvxiDeconvFFT_32f_C3R, rvx::deconvFFT<3>);
