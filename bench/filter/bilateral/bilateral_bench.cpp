/*
 * Times bilateral filters over full images and on a single pixel. Each case follows the same
 * order: query the spec and buffer sizes, allocate both, initialize the spec, then measure only
 * the filter call. The template bilateral also covers the _L interface, which uses 64-bit sizes,
 * by choosing the matching query, initialization and call at compile time. The kCases table fixes
 * the function and channels as template arguments and passes the radius at run time.
 */
#include <rvxip/bilateral.h>

#include <cstdlib>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

/// A replicated border, range variance 900 for bytes and 0.01 for floats in [0, 1), spatial variance 4.
template <class T, auto Function, int Channels>
auto bilateral(int radius) {
    return [=](Timer& timer) {
        Image<T> src(Channels);
        const Image<T> dst(Channels);
        if constexpr (std::is_same_v<T, float>) src.fill([] { return float(std::rand()) / (float(RAND_MAX) + 1); });
        // Recognizes the _L interface by the type of the function pointer, not by its name. The
        // type includes the sample pointers, so an _L function for floats would not match and
        // would need its own condition here.
        constexpr bool kLong = std::is_same_v<decltype(Function), decltype(&rvxiFilterBilateralBorder_8u_C1R_L)>;
        // A variance is in squared sample units: 900 is a deviation of 30 gray levels, 0.01 one of
        // 0.1 on the float scale. The float images are refilled above to suit that scale.
        const float rangeVariance = std::is_same_v<T, float> ? 0.01F : 900;
        int64_t specBytes = 0, bufferBytes = 0;
        if constexpr (kLong) {
            rvxiFilterBilateralBorderGetBufferSize_L(rvxBilateralGaussian, {kFullHd.width, kFullHd.height}, radius,
                                                     kDataType<T>, Channels, rvxDistanceL1, &specBytes, &bufferBytes);
        } else {
            // This query writes through int pointers, so it needs its own variables. They are
            // widened afterwards so that the allocation below is shared by both interfaces.
            int spec = 0, buffer = 0;
            rvxiFilterBilateralBorderGetBufferSize(rvxBilateralGaussian, kFullHd, radius, kDataType<T>, Channels,
                                                   rvxDistanceL1, &spec, &buffer);
            specBytes = spec, bufferBytes = buffer;
        }
        // Both blocks are owned here and must outlive the measurement, as the filter reads the
        // spec and works in the buffer on every call.
        const Buffer spec(specBytes), buffer(bufferBytes);
        // The mode, size, radius, data type, channels and distance must be the same as in the
        // query, because the spec was allocated for exactly these.
        if constexpr (kLong)
            rvxiFilterBilateralBorderInit_L(rvxBilateralGaussian, {kFullHd.width, kFullHd.height}, radius, kDataType<T>,
                                            Channels, rvxDistanceL1, rangeVariance, 4, spec.data());
        else
            rvxiFilterBilateralBorderInit(rvxBilateralGaussian, kFullHd, radius, kDataType<T>, Channels, rvxDistanceL1,
                                          rangeVariance, 4, spec.data());
        timer.measure(src, [&] {
            if constexpr (kLong)
                return Function(src.data(), src.step(), dst.data(), dst.step(), {kFullHd.width, kFullHd.height},
                                rvxBorderReplicate, nullptr, spec.data(), buffer.data());
            else
                return Function(src.data(), src.step(), dst.data(), dst.step(), kFullHd, rvxBorderReplicate, nullptr,
                                spec.data(), buffer.data());
        });
    };
}

/// A thousand calls of one float channel on one pixel, radius 1.
void bilateralOfOnePixel(Timer& timer) {
    // With a single pixel and radius 1, every neighbor comes from the replicated border, so the
    // time is mostly the fixed cost of a call.
    const Image<float> src(1, {1, 1}), dst(1, {1, 1});
    int specBytes = 0, bufferBytes = 0;
    rvxiFilterBilateralBorderGetBufferSize(rvxBilateralGaussian, {1, 1}, 1, rvxDataType32f, 1, rvxDistanceL1,
                                           &specBytes, &bufferBytes);
    const Buffer spec(specBytes), buffer(bufferBytes);
    // Initialized once, outside the lambda, so the thousand calls share one spec and its setup is
    // not timed.
    rvxiFilterBilateralBorderInit(rvxBilateralGaussian, {1, 1}, 1, rvxDataType32f, 1, rvxDistanceL1, 0.01F, 4,
                                  spec.data());
    timer.measure(src, [&] {
        RvxStatus status = rvxStsNoError;
        // One call on one pixel is very short, so many are timed together. ORing the statuses
        // keeps the bits of a failure in any of them.
        for (int i = 0; i < 1000; ++i)
            status |= rvxiFilterBilateralBorder_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), {1, 1},
                                                        rvxBorderReplicate, nullptr, spec.data(), buffer.data());
        return status;
    });
}

const Cases kCases = {
    {"FilterBilateral 8u C1 radius 1", 25, bilateral<Rvx8u, rvxiFilterBilateralBorder_8u_C1R, 1>(1)},
    {"FilterBilateral 8u C1 radius 2", 40, bilateral<Rvx8u, rvxiFilterBilateralBorder_8u_C1R, 1>(2)},
    {"FilterBilateral 8u C1 radius 3", 90, bilateral<Rvx8u, rvxiFilterBilateralBorder_8u_C1R, 1>(3)},
    {"FilterBilateral 8u C3 radius 2", 40, bilateral<Rvx8u, rvxiFilterBilateralBorder_8u_C3R, 3>(2)},
    {"FilterBilateral 8u C1 _L radius 2", 40, bilateral<Rvx8u, rvxiFilterBilateralBorder_8u_C1R_L, 1>(2)},
    {"FilterBilateral 32f C1 radius 1", 6, bilateral<Rvx32f, rvxiFilterBilateralBorder_32f_C1R, 1>(1)},
    {"FilterBilateral 32f C1 radius 1, one pixel, 1000 calls", 0, bilateralOfOnePixel},
    {"FilterBilateral 32f C1 radius 3", 50, bilateral<Rvx32f, rvxiFilterBilateralBorder_32f_C1R, 1>(3)},
    {"FilterBilateral 32f C3 radius 2", 14, bilateral<Rvx32f, rvxiFilterBilateralBorder_32f_C3R, 3>(2)},
};

}  // namespace
}  // namespace rvx::bench
