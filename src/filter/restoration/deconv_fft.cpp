// Deconvolution through the FFT: the extended image's spectrum times a regularised inverse of the kernel's.
#include <rvxip/restoration.h>

#include <cmath>

#include "base/carver.h"
#include "base/checks.h"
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

/// At the block's first byte; the arrays follow from the next multiple of 64 on.
struct State {
    int32_t fftSize, kernelSize;
    float threshold;
    const float* kernel;  ///< As the caller gave it, channels interleaved.
    uint8_t* fftBuffer;
    void* fftSpec;
    Rvx32fc *work, *spectrum, *inverse;  ///< A plane of N x N for each channel.
};
static_assert(sizeof(State) <= 64);

constexpr int64_t align16(int64_t bytes) { return roundUp(bytes, 16); }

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

    const int64_t n = layout.n, k = kernelSize, cells = n * n, plane = align16(8 * cells) / 8;
    State s;
    Carver data(addBytes(pState, 64));
    s.fftSpec = data.take<uint8_t>(layout.specSize);
    s.fftBuffer = data.take<uint8_t>(std::max(layout.initSize, layout.bufferSize), 1);
    float* kernel = data.take<float>(align16(4 * Channels * k * k) / 4, 1);
    s.work = data.take<Rvx32fc>(Channels * plane, 1);
    s.spectrum = data.take<Rvx32fc>(Channels * plane, 1);
    s.inverse = data.take<Rvx32fc>(Channels * plane, 1);
    s.fftSize = int32_t(n), s.kernelSize = kernelSize, s.threshold = threshold, s.kernel = kernel;
    fourier::initImageSpec(fourier::Kind::fft, fourier::Domain::complex, FFTorder, FFTorder, rvxFftDivInvByN,
                           rvxHintAccurate, s.fftSpec, s.fftBuffer);
    ownsCopy(pKernel, kernel, Channels * k * k);

    for (int c = 0; c < Channels; ++c) {
        ownsZero(s.work, cells);
        for (int64_t i = 0; i < k; ++i)
            for (int64_t j = 0; j < k; ++j) {
                const float v = loadValue(pKernel + Channels * (i * k + j) + c);
                s.work[i * n + j].re = std::abs(v) > threshold ? v : 0.0F;
            }
        fourier::transformComplexImage(fourier::Kind::fft, Direction::forward, {s.work, 8 * n}, {s.spectrum, 8 * n},
                                       s.fftSpec, s.fftBuffer);
        invert(s.spectrum, s.inverse + c * plane, cells, threshold);
    }
    storeValue(static_cast<State*>(pState), s);
    return rvxStsNoError;
}

template <int Channels>
RvxStatus deconvFFT(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, void* pState) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notNull(pState));
    RVX_CHECK(notEmpty(roiSize));
    const State s = loadValue(static_cast<const State*>(pState));
    const int64_t n = s.fftSize, k = s.kernelSize, w = roiSize.width, ht = roiSize.height;
    RVX_CHECK(require(w + k - 1 <= n && ht + k - 1 <= n, rvxStsBadSize));
    RVX_CHECK(require(srcStep >= 4 * Channels * w && dstStep >= 4 * Channels * w, rvxStsBadStep));
    RVX_CHECK(require(srcStep % 4 == 0 && dstStep % 4 == 0, rvxStsStepNotMultiple));

    const int64_t cells = n * n, plane = align16(8 * cells) / 8;
    const float t = s.threshold;
    ownsZero(s.work, Channels * plane);
    for (int c = 0; c < Channels; ++c) {
        Rvx32fc *work = s.work + c * plane, *spectrum = s.spectrum + c * plane;
        extendImage(&work->re, 2 * n, 2, pSrc + c, srcStep, Channels, roiSize, {s.kernel + c, k, Channels}, t);
        fourier::transformComplexImage(fourier::Kind::fft, Direction::forward, {work, 8 * n}, {spectrum, 8 * n},
                                       s.fftSpec, s.fftBuffer);
        ownsMul_32fc_I(s.inverse + c * plane, spectrum, cells);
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
RVX_EXPORT(rvxiDeconvFFTInit_32f_C1R, rvx::deconvFFTInit<1>);
RVX_EXPORT(rvxiDeconvFFTInit_32f_C3R, rvx::deconvFFTInit<3>);
RVX_EXPORT(rvxiDeconvFFT_32f_C1R, rvx::deconvFFT<1>);
RVX_EXPORT(rvxiDeconvFFT_32f_C3R, rvx::deconvFFT<3>);
