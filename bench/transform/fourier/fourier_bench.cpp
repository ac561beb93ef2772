/*
 * Times Fourier transforms, their set-up, and the functions that work on spectra: products,
 * magnitude, phase and the way back from polar form. A transform case passes through a thin
 * template that fixes function and size, then through a shared routine that queries sizes, fills
 * the specification and only then times the call. The set-up cases time just the filling. Complex
 * data is held in float images with two channels throughout, so the random fill works for it too.
 */
#include <rvxip/fourier.h>
#include <rvxip/spectrum.h>

#include <bit>

#include "support/bench.h"

namespace rvx::bench {
namespace {

// T and Spec are deduced from the type of the function pointer, and they decide the rest: float
// means a real transform, and the specification type tells an FFT from a DFT. Callers therefore
// cannot pair a function with the wrong set-up.
template <class T, class Spec>
void measureTransform(Timer& timer, RvxStatus (*transform)(const T*, int, T*, int, const Spec*, Rvx8u*), RvxiSize size,
                      int channels) {
    constexpr bool kReal = std::is_same_v<T, float>, kFft = std::is_same_v<Spec, RvxiFftSpec2D>;
    constexpr RvxFftFlag kFlag = rvxFftDivInvByN;
    // Counting trailing zero bits gives the base-2 logarithm of a power of two: 512 gives 9 and
    // 1024 gives 10. For 1920 it gives 7, which is not the logarithm, but such sizes go to the DFT
    // branch, where the orders are not used.
    const int orderX = std::countr_zero(unsigned(size.width)), orderY = std::countr_zero(unsigned(size.height));
    int specSize, initSize, workSize;
    // An ordinary if, so both branches compile in every instance although one runs. The flag and
    // size arguments here must match those given to the Init call below.
    if (kFft)
        (kReal ? rvxiFFTGetSize_R_32f : rvxiFFTGetSize_C_32fc)(orderX, orderY, kFlag, 0, &specSize, &initSize,
                                                               &workSize);
    else (kReal ? rvxiDFTGetSize_R_32f : rvxiDFTGetSize_C_32fc)(size, kFlag, 0, &specSize, &initSize, &workSize);
    const Buffer spec(specSize), init(initSize), work(workSize);
    // The concrete specification types are named, not Spec, because the branch not taken has to
    // compile as well.
    if (kFft)
        (kReal ? rvxiFFTInit_R_32f : rvxiFFTInit_C_32fc)(orderX, orderY, kFlag, 0, spec.data<RvxiFftSpec2D>(),
                                                         init.data());
    else (kReal ? rvxiDFTInit_R_32f : rvxiDFTInit_C_32fc)(size, kFlag, 0, spec.data<RvxiDftSpec2D>(), init.data());

    // A complex pixel takes two floats: 512 pixels make a step of 512 * 2 * 4 = 4096 bytes. Real
    // images use the channel count of the function, so three channels give 6144.
    const Image<float> src(kReal ? channels : 2, size), dst(kReal ? channels : 2, size);
    // The qualified Buffer::data reaches the template that Image::data hides, and lets the same
    // memory be seen as T, real or complex.
    timer.measure(src, [&] {
        return transform(src.Buffer::data<T>(), src.step(), dst.Buffer::data<T>(), dst.step(), spec.data<Spec>(),
                         work.data());
    });
}

/// The set-up alone, against a copy of the block that it fills.
template <bool kReal, bool kFft, int Width, int Height = Width>
void setUp(Timer& timer) {
    // Sizes and orders are compile-time constants here. A side of 1 has order 0, so the 1 x 1 FFT
    // case is a valid power of two.
    constexpr RvxiSize kSize = {Width, Height};
    constexpr RvxFftFlag kFlag = rvxFftDivInvByN;
    constexpr int kOrderX = std::countr_zero(unsigned(Width)), kOrderY = std::countr_zero(unsigned(Height));
    int specSize, initSize, workSize;
    if (kFft)
        (kReal ? rvxiFFTGetSize_R_32f : rvxiFFTGetSize_C_32fc)(kOrderX, kOrderY, kFlag, 0, &specSize, &initSize,
                                                               &workSize);
    else (kReal ? rvxiDFTGetSize_R_32f : rvxiDFTGetSize_C_32fc)(kSize, kFlag, 0, &specSize, &initSize, &workSize);
    const Buffer spec(specSize), init(initSize);
    // Only the Init call is repeated; the size query and the allocations stay outside the measured
    // time.
    timer.measure(spec, [&] {
        if (kFft)
            return (kReal ? rvxiFFTInit_R_32f : rvxiFFTInit_C_32fc)(kOrderX, kOrderY, kFlag, 0,
                                                                    spec.data<RvxiFftSpec2D>(), init.data());
        return (kReal ? rvxiDFTInit_R_32f : rvxiDFTInit_C_32fc)(kSize, kFlag, 0, spec.data<RvxiDftSpec2D>(),
                                                                init.data());
    });
}

template <auto Function, int Width, int Height = Width, int Channels = 1>
void transform(Timer& timer) {
    // The braces build the RvxiSize. Channels matters only for real transforms, and it must agree
    // with the function: the C4R and AC4R cases both pass 4.
    measureTransform(timer, Function, {Width, Height}, Channels);
}

template <auto Function, int Channels>
void product(Timer& timer) {
    // Three images of one shape, so the size of the destination describes them all. The baseline
    // copies the first operand alone.
    const Image<float> a(Channels), b(Channels), dst(Channels);
    timer.measure(a,
                  [&] { return Function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), dst.size()); });
}

template <auto Function>
void ofFull(Timer& timer) {
    // The source has two floats per pixel and the destination one, so their steps differ: 15360
    // and 7680 bytes at a width of 1920.
    const Image<float> src(2), dst;
    timer.measure(
        src, [&] { return Function(src.Buffer::data<Rvx32fc>(), src.step(), dst.data(), dst.step(), dst.size()); });
}

/// A thousand calls where the size is one pixel.
template <auto Function, RvxiSize Size = kFullHd>
void toFull(Timer& timer) {
    const Image<float> magnitude(1, Size), phase(1, Size), dst(2, Size);
    // The count follows from the size alone: 1 x 1 gives 1000 calls, any other size a single one.
    constexpr int kCalls = Size.width * Size.height == 1 ? 1000 : 1;
    // The destination is the baseline because it holds as many bytes as the two sources together:
    // two floats per pixel against one in each source.
    timer.measure(dst, [&] {
        // Collects the statuses with OR, which keeps the sign bit of a failed call.
        RvxStatus status = rvxStsNoError;
        for (int i = 0; i < kCalls; ++i)
            status |= Function(magnitude.data(), phase.data(), magnitude.step(), dst.size(),
                               dst.Buffer::data<Rvx32fc>(), dst.step());
        return status;
    });
}
template <auto Function, int Channels>
void ofPacked(Timer& timer) {
    const Image<float> src(Channels), dst(Channels);
    int size;
    // The scratch size depends on the channels and the image size, so the query has to come before
    // the allocation and use the same values as the call.
    rvxiMagnitudePackGetBufferSize_32f(Channels, src.size(), &size);
    const Buffer work(size);
    timer.measure(src,
                  [&] { return Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), work.data()); });
}

// Besides powers of two, the sizes cover lengths that factor badly: 509 is prime, 646 is 2 x 17 x
// 19 and 1125 is 9 x 125. The prime length has the loosest targets, up to 120 copies.
const Cases kCases = {
    {"FFT complex 512", 13, transform<rvxiFFTFwd_CToC_32fc_C1R, 512>},
    {"FFT complex 512 inverse", 13, transform<rvxiFFTInv_CToC_32fc_C1R, 512>},
    {"FFT complex 1024", 14, transform<rvxiFFTFwd_CToC_32fc_C1R, 1024>},
    {"FFT complex 1024 inverse", 14, transform<rvxiFFTInv_CToC_32fc_C1R, 1024>},
    {"FFT real 512", 13, transform<rvxiFFTFwd_RToPack_32f_C1R, 512>},
    {"FFT real 512 inverse", 13, transform<rvxiFFTInv_PackToR_32f_C1R, 512>},
    {"FFT real 1024", 18, transform<rvxiFFTFwd_RToPack_32f_C1R, 1024>},
    {"FFT real 1024 inverse", 18, transform<rvxiFFTInv_PackToR_32f_C1R, 1024>},
    {"DFT complex 1920x1080", 17, transform<rvxiDFTFwd_CToC_32fc_C1R, 1920, 1080>},
    {"DFT complex 1920x1080 inverse", 17, transform<rvxiDFTInv_CToC_32fc_C1R, 1920, 1080>},
    {"DFT real 1920x1080", 20, transform<rvxiDFTFwd_RToPack_32f_C1R, 1920, 1080>},
    {"DFT real 1920x1080 inverse", 20, transform<rvxiDFTInv_PackToR_32f_C1R, 1920, 1080>},
    {"DFT complex 509", 60, transform<rvxiDFTFwd_CToC_32fc_C1R, 509>},
    {"DFT complex 509 inverse", 60, transform<rvxiDFTInv_CToC_32fc_C1R, 509>},
    {"DFT real 509", 120, transform<rvxiDFTFwd_RToPack_32f_C1R, 509>},
    {"DFT real 509 inverse", 120, transform<rvxiDFTInv_PackToR_32f_C1R, 509>},
    {"FFT real C3 512", 0, transform<rvxiFFTFwd_RToPack_32f_C3R, 512, 512, 3>},
    {"FFT real C4 512", 0, transform<rvxiFFTFwd_RToPack_32f_C4R, 512, 512, 4>},
    {"FFT real AC4 512 inverse", 0, transform<rvxiFFTInv_PackToR_32f_AC4R, 512, 512, 4>},
    {"FFT real 64", 0, transform<rvxiFFTFwd_RToPack_32f_C1R, 64>},
    {"DFT real 1125", 0, transform<rvxiDFTFwd_RToPack_32f_C1R, 1125>},
    {"DFT real 1125 inverse", 0, transform<rvxiDFTInv_PackToR_32f_C1R, 1125>},
    {"DFT complex 646", 0, transform<rvxiDFTFwd_CToC_32fc_C1R, 646>},
    {"FFTInit real 1", 0, setUp<true, true, 1>},
    {"FFTInit real 1024", 0, setUp<true, true, 1024>},
    {"FFTInit complex 1024", 0, setUp<false, true, 1024>},
    {"DFTInit real 1x1", 0, setUp<true, false, 1, 1>},
    {"DFTInit real 1920x1080", 0, setUp<true, false, 1920, 1080>},
    {"DFTInit complex 1x1", 0, setUp<false, false, 1, 1>},
    {"DFTInit complex 1920x1080", 0, setUp<false, false, 1920, 1080>},
    {"DFTInit complex 509", 0, setUp<false, false, 509>},
    {"MulPack 32f C1", 2, product<rvxiMulPack_32f_C1R, 1>},
    {"MulPackConj 32f C3", 0, product<rvxiMulPackConj_32f_C3R, 3>},
    {"MulPack 32f AC4", 0, product<rvxiMulPack_32f_AC4R, 4>},
    {"Magnitude 32fc C1", 0, ofFull<rvxiMagnitude_32fc32f_C1R>},
    {"Phase 32fc C1", 0, ofFull<rvxiPhase_32fc32f_C1R>},
    {"PolarToCart 32fc C1", 0, toFull<rvxiPolarToCart_32fc_C1R>},
    {"PolarToCart 32fc C1, one pixel, 1000 calls", 0, toFull<rvxiPolarToCart_32fc_C1R, RvxiSize{1, 1}>},
    {"MagnitudePack 32f C1", 0, ofPacked<rvxiMagnitudePack_32f_C1R, 1>},
    {"MagnitudePack 32f C3", 0, ofPacked<rvxiMagnitudePack_32f_C3R, 3>},
};

}  // namespace
}  // namespace rvx::bench
