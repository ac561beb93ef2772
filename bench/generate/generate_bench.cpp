/*
 * Benchmarks functions that fill or alter an image without reading a separate source: ramps,
 * Jaehne patterns and added noise. Two templates deduce the pixel type from the function pointer
 * and store the remaining arguments in the closure, to be appended after pointer, step and size.
 * One measures a single call on a default-sized image, the other a thousand calls on one pixel.
 */
#include <rvxip/generate.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Times function(destination, its step, size, rest...).
template <class T, class... Parameters>
auto drawing(RvxStatus (*function)(T*, Parameters...), int channels, auto... rest) {
    // The trailing arguments are copied as given and converted to the function's parameter types
    // only at the call, so an int 0 may stand for a float offset.
    return [=](Timer& timer) {
        const Image<T> dst(channels);
        timer.measure(dst, [&] { return function(dst.data(), dst.step(), dst.size(), rest...); });
    };
}

/// Times a thousand calls of function(destination, its step, size, rest...) on one pixel.
template <class T, class... Parameters>
auto drawingOnePixel(RvxStatus (*function)(T*, Parameters...), auto... rest) {
    return [=](Timer& timer) {
        // Always one channel, so only C1 functions fit here; a C3 function would need room for
        // three values.
        const Image<T> dst(1, {1, 1});
        timer.measure(dst, [&] {
            RvxStatus status = rvxStsNoError;
            for (int i = 0; i < 1000; ++i) status |= function(dst.data(), dst.step(), dst.size(), rest...);
            return status;
        });
    };
}

// Lives at namespace scope because the noise cases keep its address in closures that outlast the
// table's construction. It isn't const, as the functions take a writable pointer, and both noise
// cases share it.
uint32_t seed = 0;

// Over 1920 columns a slope of 0.125 ends at 0.125 x 1919 = 239.875, still within 8 bits. The
// product ramp passes that range: 0.001 x 1919 x 1079 is about 2070. Flat means slope 0, leaving
// the offset 7 everywhere.
const Cases kCases = {
    {"Ramp 8u C1, horizontal", 1.2, drawing(rvxiImageRamp_8u_C1R, 1, 0, 0.125f, rvxAxisHorizontal)},
    {"Ramp 16u AC4, horizontal", 0, drawing(rvxiImageRamp_16u_AC4R, 4, 0, 0.125f, rvxAxisHorizontal)},
    {"Ramp 8u C1, vertical", 0, drawing(rvxiImageRamp_8u_C1R, 1, 0, 0.125f, rvxAxisVertical)},
    {"Ramp 8u C1, product", 0, drawing(rvxiImageRamp_8u_C1R, 1, 0, 0.001f, rvxAxisBoth)},
    {"Ramp 32f C3, product", 0, drawing(rvxiImageRamp_32f_C3R, 3, 0, 0.001f, rvxAxisBoth)},
    {"Ramp 8u C1, flat", 0, drawing(rvxiImageRamp_8u_C1R, 1, 7.0f, 0.0f, rvxAxisHorizontal)},
    {"Ramp 32f C1, vertical", 0, drawing(rvxiImageRamp_32f_C1R, 1, 0, 0.125f, rvxAxisVertical)},
    {"Ramp 8u C1, horizontal, one pixel, 1000 calls", 0,
     drawingOnePixel(rvxiImageRamp_8u_C1R, 0.0f, 0.125f, rvxAxisHorizontal)},
    {"Ramp 8u C1, vertical, one pixel, 1000 calls", 0,
     drawingOnePixel(rvxiImageRamp_8u_C1R, 0.0f, 0.125f, rvxAxisVertical)},
    {"Ramp 8u C1, product, one pixel, 1000 calls", 0, drawingOnePixel(rvxiImageRamp_8u_C1R, 0.0f, 0.001f, rvxAxisBoth)},
    {"Ramp 8u C1, flat, one pixel, 1000 calls", 0,
     drawingOnePixel(rvxiImageRamp_8u_C1R, 7.0f, 0.0f, rvxAxisHorizontal)},
    {"Ramp 32f C1, vertical, one pixel, 1000 calls", 0,
     drawingOnePixel(rvxiImageRamp_32f_C1R, 0.0f, 0.125f, rvxAxisVertical)},
    {"Jaehne 32f C1", 3, drawing(rvxiImageJaehne_32f_C1R, 1)},
    {"Jaehne 8u C3", 0, drawing(rvxiImageJaehne_8u_C3R, 3)},
    {"Jaehne 16s C1", 0, drawing(rvxiImageJaehne_16s_C1R, 1)},
    {"Jaehne 16s C1, one pixel, 1000 calls", 0, drawingOnePixel(rvxiImageJaehne_16s_C1R)},
    {"Jaehne 32f C1, one pixel, 1000 calls", 0, drawingOnePixel(rvxiImageJaehne_32f_C1R)},
    {"Uniform noise 8u C1", 0, drawing(rvxiAddRandUniform_8u_C1IR, 1, 0, 10, &seed)},
    {"Gaussian noise 32f C1", 0, drawing(rvxiAddRandGauss_32f_C1IR, 1, 0, 10, &seed)},
};

}  // namespace
}  // namespace rvx::bench
