/*
 * Benchmarks restoration filters: decimation, deinterlacing, Wiener noise filtering and two kinds
 * of deconvolution. Filters that read beyond their ROI get an origin moved into the image and a
 * ROI reduced to match. The deconvolutions keep a state in a raw buffer, which has to be sized,
 * allocated and initialised in that order before it can be applied; this preparation stays outside
 * the measured call.
 */
#include <rvxip/restoration.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// The ROI keeps 8 pixels from each side of the image, which the filters' taps reach into.
template <auto Function>
auto decimate(RvxiFraction fraction) {
    return [=](Timer& timer) {
        const Image<Rvx8u> src, dst;
        // Eight pixels come off at both ends, so 1920 x 1080 becomes 1904 x 1064.
        const RvxiSize roi = {src.size().width - 16, src.size().height - 16};
        // Adding the byte step directly works only because a pixel is one byte; a wider type would
        // need the step divided by its size.
        const Rvx8u* origin = src.data() + 8 * src.step() + 8;
        timer.measure(src, [&] { return Function(origin, src.step(), roi, dst.data(), dst.step(), fraction); });
    };
}

auto deinterlace() {
    return [](Timer& timer) {
        const Image<Rvx8u> src, dst;
        timer.measure(src, [&] {
            return rvxiDeinterlaceFilterCAVT_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), 100, src.size());
        });
    };
}

/// A 5 x 5 window centred on each pixel of a ROI that keeps 2 pixels from the image's sides; a thousand calls where the
/// image is smaller than 1920 x 1080.
template <class T, auto Function, int Channels>
auto wiener(float level, RvxiSize size = kFullHd) {
    return [=](Timer& timer) {
        const Image<T> src(Channels, size), dst(Channels, size);
        // A 5 x 5 window with its anchor at {2, 2} reaches 2 pixels to each side. A 5 x 5 image
        // therefore leaves a ROI of one pixel.
        const RvxiSize roi = {src.size().width - 4, src.size().height - 4};
        int bytes = 0;
        // Sized for the reduced ROI, the same one the filter is given.
        rvxiFilterWienerGetBufferSize(roi, {5, 5}, Channels, &bytes);
        const Buffer buffer(bytes);
        // Skips two rows and two pixels; the byte step is first converted to elements of T.
        const T* origin = src.data() + 2 * (src.step() / int(sizeof(T))) + 2 * Channels;
        const int calls = size.width == kFullHd.width && size.height == kFullHd.height ? 1 : 1000;
        timer.measure(src, [&] {
            RvxStatus status = rvxStsNoError;
            for (int i = 0; i < calls; ++i) {
                // Filled anew for each call, so a value the filter might store in it can't carry
                // over into the next. Four entries serve up to four channels. Cases named
                // estimated start from level 0, those named given from 0.01.
                float noise[4] = {level, level, level, level};
                status |=
                    Function(origin, src.step(), dst.data(), dst.step(), roi, {5, 5}, {2, 2}, noise, buffer.data());
            }
            return status;
        });
    };
}

auto deconvolveLR() {
    return [](Timer& timer) {
        const Image<Rvx32f> src, dst;
        const RvxiSize roi = src.size();
        int bytes = 0;
        // The maximum size is the ROI plus 4, that is kernel size 5 minus 1, giving 1924 x 1084
        // for a full image. The initialiser below must get the same values, as the state was
        // allocated for them.
        rvxiDeconvLRGetSize_32f(1, 5, {roi.width + 4, roi.height + 4}, &bytes);
        const Buffer state(bytes);
        float kernel[25];
        // A uniform kernel of 25 equal weights, which add up to 1 apart from rounding.
        for (float& k : kernel) k = 1.0F / 25;
        auto* s = state.data<RvxiDeconvLRState_32f_C1R>();
        rvxiDeconvLRInit_32f_C1R(s, kernel, 5, {roi.width + 4, roi.height + 4}, 0.001F);
        timer.measure(src,
                      [&] { return rvxiDeconvLR_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), roi, 10, s); });
    };
}

auto deconvolveFFT() {
    return [](Timer& timer) {
        // The size is tied to the transform: 1000 + 25 - 1 = 1024 = 2^10, so image and kernel
        // together just fill order 10. A larger image or kernel would call for a higher order.
        const Image<Rvx32f> src(1, {1000, 1000}), dst(1, {1000, 1000});
        int bytes = 0;
        rvxiDeconvFFTGetSize_32f(1, 25, 10, &bytes);
        const Buffer state(bytes);
        float kernel[625];
        for (float& k : kernel) k = 1.0F / 625;
        auto* s = state.data<RvxiDeconvFFTState_32f_C1R>();
        // Kernel size 25 and order 10 repeat the values of the size query and have to change
        // together with them.
        rvxiDeconvFFTInit_32f_C1R(s, kernel, 25, 10, 0.0001F);
        timer.measure(
            src, [&] { return rvxiDeconvFFT_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), s); });
    };
}

const Cases kCases = {
    {"DeconvLR 32f C1 5x5 10 iterations", 140, deconvolveLR()},
    {"DeconvFFT 32f C1 1000x1000 kernel 25 order 10", 75, deconvolveFFT()},
    {"FilterWiener 8u C1 5x5 given", 12, wiener<Rvx8u, rvxiFilterWiener_8u_C1R, 1>(0.01F)},
    {"FilterWiener 32f C1 5x5 estimated", 8, wiener<Rvx32f, rvxiFilterWiener_32f_C1R, 1>(0)},
    {"FilterWiener 8u C3 5x5 given", 0, wiener<Rvx8u, rvxiFilterWiener_8u_C3R, 3>(0.01F)},
    {"FilterWiener 16s C1 5x5 given", 0, wiener<Rvx16s, rvxiFilterWiener_16s_C1R, 1>(0.01F)},
    {"FilterWiener 16s C1 5x5 given, one pixel, 1000 calls", 0,
     wiener<Rvx16s, rvxiFilterWiener_16s_C1R, 1>(0.01F, {5, 5})},
    {"FilterWiener 16s C1 3x7 given", 0, wiener<Rvx16s, rvxiFilterWiener_16s_C1R, 1>(0.01F)},
    {"FilterWiener 32f C4 5x5 estimated", 0, wiener<Rvx32f, rvxiFilterWiener_32f_C4R, 4>(0)},
    {"DecimateFilterRow 8u 1/2", 2, decimate<rvxiDecimateFilterRow_8u_C1R>(rvxFraction1_2)},
    {"DecimateFilterRow 8u 3/4", 0, decimate<rvxiDecimateFilterRow_8u_C1R>(rvxFraction3_4)},
    {"DecimateFilterRow 8u 7/10", 0, decimate<rvxiDecimateFilterRow_8u_C1R>(rvxFraction7_10)},
    {"DecimateFilterColumn 8u 1/2", 0, decimate<rvxiDecimateFilterColumn_8u_C1R>(rvxFraction1_2)},
    {"DecimateFilterColumn 8u 3/5", 0, decimate<rvxiDecimateFilterColumn_8u_C1R>(rvxFraction3_5)},
    {"DeinterlaceFilterCAVT 8u", 1.5, deinterlace()},
};

}  // namespace
}  // namespace rvx::bench
