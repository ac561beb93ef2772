/*
 * Times remapping through a pair of coordinate planes, over several pixel types, channel counts
 * and interpolations. `remap` wraps a library function in a closure, and the table stores these
 * closures; images and maps are made when a closure is run with a timer. `Turn` fills the planes
 * before the timed part starts, so the trigonometry stays out of the figure. The timed part calls
 * the function `calls` times and gathers the statuses.
 */
#include <rvxip/remap.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Maps of a turn by 10 degrees about the centre of an image of `size`.
template <class M = Rvx32f>
struct Turn {
    Image<M> xs, ys;

    // Output pixel (x, y) is sampled at the source point held at (x, y) in `xs` and `ys`. At 1920
    // x 1080 the centre is (960, 540), and pixel (0, 0) gets about (108.4, -158.5), a point above
    // the source.
    explicit Turn(RvxiSize size) : xs(1, size), ys(1, size) {
        const double c = std::cos(10 * M_PI / 180), s = std::sin(10 * M_PI / 180);
        const double cx = size.width / 2.0, cy = size.height / 2.0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                // The index takes rows to be packed, `width` elements apart, so it relies on Image
                // adding no padding to a one-channel plane.
                xs.data()[int64_t{y} * size.width + x] = M(c * (x - cx) - s * (y - cy) + cx);
                ys.data()[int64_t{y} * size.width + x] = M(s * (x - cx) + c * (y - cy) + cy);
            }
    }
};

// Double maps go with 64f pixels, float maps with the other types, to match the library's
// signatures.
template <class T>
using MapOf = std::conditional_t<std::is_same_v<T, Rvx64f>, Rvx64f, Rvx32f>;
// T is deduced from the pixel pointers; MapOf<T> takes no part in deduction and must then agree
// with the function given.
template <class T>
using Remap = RvxStatus (*)(const T*, RvxiSize, int, RvxiRect, const MapOf<T>*, int, const MapOf<T>*, int, T*, int,
                            RvxiSize, int);

/// The image turned, `calls` times.
template <class T>
auto remap(Remap<T> function, int channels, int interpolation, RvxiSize size = kFullHd, int calls = 1) {
    return [=](Timer& timer) {
        const Image<T> src(channels, size), dst(channels, size);
        const Turn<MapOf<T>> turn(size);
        timer.measure(src, [&] {
            // The minimum keeps the lowest status of the calls, so a later success can't hide an
            // earlier negative one. Starting from rvxStsNoError also drops statuses above it.
            RvxStatus status = rvxStsNoError;
            for (int i = 0; i < calls; ++i)
                status = std::min(status, function(src.data(), size, src.step(), {0, 0, size.width, size.height},
                                                   turn.xs.data(), turn.xs.step(), turn.ys.data(), turn.ys.step(),
                                                   dst.data(), dst.step(), size, interpolation));
            return status;
        });
    };
}

// The interpolation is an int so that a flag such as rvxSmoothEdge can be ORed in. The tiny sizes
// repeat the call: 1000 calls on 1 x 1 write 1000 pixels, so the cost of entering the function
// dominates.
const Cases kCases = {
    {"Remap nearest 8u C1", 32, remap(rvxiRemap_8u_C1R, 1, rvxInterpNearest)},
    {"Remap nearest 8u C3", 18, remap(rvxiRemap_8u_C3R, 3, rvxInterpNearest)},
    {"Remap nearest 32f C1", 10, remap(rvxiRemap_32f_C1R, 1, rvxInterpNearest)},
    {"Remap linear 8u C1", 55, remap(rvxiRemap_8u_C1R, 1, rvxInterpLinear)},
    {"Remap linear 8u C3", 30, remap(rvxiRemap_8u_C3R, 3, rvxInterpLinear)},
    {"Remap linear 32f C1", 18, remap(rvxiRemap_32f_C1R, 1, rvxInterpLinear)},
    {"Remap linear 16u C1", 0, remap(rvxiRemap_16u_C1R, 1, rvxInterpLinear)},
    {"Remap linear 16s C1", 0, remap(rvxiRemap_16s_C1R, 1, rvxInterpLinear)},
    {"Remap linear 16u C3", 0, remap(rvxiRemap_16u_C3R, 3, rvxInterpLinear)},
    {"Remap linear 32f C3", 0, remap(rvxiRemap_32f_C3R, 3, rvxInterpLinear)},
    {"Remap nearest 32f C4", 0, remap(rvxiRemap_32f_C4R, 4, rvxInterpNearest)},
    {"Remap linear 8u C1, smooth edge", 0, remap(rvxiRemap_8u_C1R, 1, rvxInterpLinear | rvxSmoothEdge)},
    {"Remap cubic 8u C3", 0, remap(rvxiRemap_8u_C3R, 3, rvxInterpCubic)},
    {"Remap Catmull-Rom 16u C4", 0, remap(rvxiRemap_16u_C4R, 4, rvxInterpCubic3)},
    {"Remap cubic 8u C1", 130, remap(rvxiRemap_8u_C1R, 1, rvxInterpCubic)},
    {"Remap cubic 32f C1", 40, remap(rvxiRemap_32f_C1R, 1, rvxInterpCubic)},
    {"Remap Catmull-Rom 8u C1", 130, remap(rvxiRemap_8u_C1R, 1, rvxInterpCubic3)},
    {"Remap Catmull-Rom 32f C1", 40, remap(rvxiRemap_32f_C1R, 1, rvxInterpCubic3)},
    {"Remap Lanczos 8u C1", 250, remap(rvxiRemap_8u_C1R, 1, rvxInterpLanczos)},
    {"Remap Lanczos 32f C1", 90, remap(rvxiRemap_32f_C1R, 1, rvxInterpLanczos)},
    {"Remap Lanczos 64f C1", 0, remap(rvxiRemap_64f_C1R, 1, rvxInterpLanczos)},
    {"Remap nearest 8u C1 1x1, 1000 calls", 0, remap(rvxiRemap_8u_C1R, 1, rvxInterpNearest, {1, 1}, 1000)},
    {"Remap linear 8u C1 2x2, 1000 calls", 0, remap(rvxiRemap_8u_C1R, 1, rvxInterpLinear, {2, 2}, 1000)},
    {"Remap linear 16u C1 2x2, 1000 calls", 0, remap(rvxiRemap_16u_C1R, 1, rvxInterpLinear, {2, 2}, 1000)},
    {"Remap cubic 8u C1 4x4, 1000 calls", 0, remap(rvxiRemap_8u_C1R, 1, rvxInterpCubic, {4, 4}, 1000)},
};

}  // namespace
}  // namespace rvx::bench
