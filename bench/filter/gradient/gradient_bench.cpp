/*
 * Benchmarks gradient filters, from a single magnitude image up to both derivatives, magnitude and
 * angle in one call. Closures follow the same course: create source and result images, query the
 * work size with the arguments the filter will get, allocate, then pass the call to measure.
 * One-pixel runs repeat the call a thousand times, so that the cost of a call itself shows rather
 * than the cost per pixel.
 */
#include <rvxip/fixed_filter.h>
#include <rvxip/gradient.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// Src and Grad are deduced from the function pointer, so an 8u16s filter selects 8-bit input and
// 16-bit magnitude by itself.
template <class Src, class Grad>
auto sobelMagnitude(RvxStatus (*filter)(const Src*, int, Grad*, int, RvxiSize, RvxiMaskSize, RvxNormType,
                                        RvxiBorderType, Src, Rvx8u*),
                    RvxNormType norm) {
    return [=](Timer& timer) {
        const Image<Src> src;
        const Image<Grad> dst;
        int bytes = 0;
        // The norm is part of the query, so it must be the one given to the filter below; L1 and
        // L2 may need different amounts of work space.
        rvxiFilterSobelGetBufferSize(src.size(), 33, norm, kDataType<Src>, kDataType<Grad>, 1, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            return filter(src.data(), src.step(), dst.data(), dst.step(), src.size(), 33, norm, rvxBorderReplicate, 0,
                          buffer.data());
        });
    };
}

/// A thousand calls on one pixel.
auto sobelMagnitudeOfOnePixel() {
    return [=](Timer& timer) {
        const Image<Rvx8u> src(1, {1, 1});
        const Image<Rvx16s> dst(1, {1, 1});
        int bytes = 0;
        rvxiFilterSobelGetBufferSize(src.size(), 33, rvxNormL2, rvxDataType8u, rvxDataType16s, 1, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            // Starts from no error and ORs in each result, so a failure in any of the thousand
            // calls still shows in the returned status.
            RvxStatus status = rvxStsNoError;
            for (int i = 0; i < 1000; ++i)
                status |= rvxiFilterSobel_8u16s_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), 33,
                                                    rvxNormL2, rvxBorderReplicate, 0, buffer.data());
            return status;
        });
    };
}

auto sobelAll32f() {
    return [=](Timer& timer) {
        // Four separate result images of the source's size; the function writes them all in one
        // pass over the arguments below.
        const Image<Rvx32f> src, gx, gy, magnitude, angle;
        int bytes = 0;
        rvxiGradientVectorGetBufferSize(src.size(), 33, rvxDataType32f, 1, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            return rvxiGradientVectorSobel_32f_C1R(src.data(), src.step(), gx.data(), gx.step(), gy.data(), gy.step(),
                                                   magnitude.data(), magnitude.step(), angle.data(), angle.step(),
                                                   src.size(), 33, rvxNormL2, rvxBorderReplicate, 0, buffer.data());
        });
    };
}

// Three colour channels go in and one-channel results come out, so only src is created with 3
// channels.
auto scharrThreeChannels() {
    return [=](Timer& timer) {
        const Image<Rvx8u> src(3);
        const Image<Rvx16s> gx, gy, magnitude;
        int bytes = 0;
        // Takes the source's channel count, 3, not that of the results.
        rvxiGradientVectorGetBufferSize(src.size(), 33, rvxDataType8u, 3, &bytes);
        const Buffer buffer(bytes);
        const Rvx8u values[3] = {};
        timer.measure(src, [&] {
            // The angle is not requested: its pointer is null and its step 0, which leaves gx, gy
            // and the magnitude as results. The border values are an array with one entry per
            // source channel.
            return rvxiGradientVectorScharr_8u16s_C3C1R(
                src.data(), src.step(), gx.data(), gx.step(), gy.data(), gy.step(), magnitude.data(), magnitude.step(),
                nullptr, 0, src.size(), 33, rvxNormL1, rvxBorderReplicate, values, buffer.data());
        });
    };
}

const Cases kCases = {
    {"FilterSobel 8u16s C1 3x3 L1", 4, sobelMagnitude(rvxiFilterSobel_8u16s_C1R, rvxNormL1)},
    {"FilterSobel 8u16s C1 3x3 L2", 8, sobelMagnitude(rvxiFilterSobel_8u16s_C1R, rvxNormL2)},
    {"FilterSobel 8u16s C1 3x3 L2, one pixel, 1000 calls", 0, sobelMagnitudeOfOnePixel()},
    {"GradientVectorSobel 32f C1 3x3 all four L2", 11, sobelAll32f()},
    {"GradientVectorScharr 8u16s C3C1 Gx Gy L1", 6, scharrThreeChannels()},
    {"FilterSobel 32f C1 3x3 L2", 0, sobelMagnitude(rvxiFilterSobel_32f_C1R, rvxNormL2)},
};

}  // namespace
}  // namespace rvx::bench
