/*
 * Times bilinear warps in three forms: backward and forward by coefficients, and from quadrangle
 * to quadrangle. `warp` turns a quadrangle into coefficients before timing, while `quad` hands
 * both quadrangles to the timed call, which then includes any work on them.
 */
#include <rvxip/bilinear.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

constexpr RvxiRect kAll = {0, 0, kFullHd.width, kFullHd.height};
// Corners run from the top left to the top right, bottom right and bottom left, to match the order
// of the corners of kAll.
constexpr double kBack[4][2] = {{30, 20}, {1890, 40}, {1870, 1060}, {50, 1040}};
constexpr double kForward[4][2] = {{40, 30}, {1880, 60}, {1860, 1050}, {60, 1020}};

template <class T>
using Warp = RvxStatus (*)(const T*, RvxiSize, int, RvxiRect, T*, int, RvxiRect, const double[2][4], int, Rvx8u*);

template <class T>
auto warp(Warp<T> function, int channels, RvxiWarpDirection direction, const double (&quad)[4][2]) {
    // Capturing `quad` by value copies the array behind the reference, so the closure doesn't
    // depend on the caller's array.
    return [=](Timer& timer) {
        // Images made without a size must be kFullHd, since the calls below pass that size.
        const Image<T> src(channels), dst(channels);
        double coeffs[2][4];
        rvxiGetBilinearTransform(kAll, quad, coeffs);
        int bytes = 0;
        // The coefficients must exist by now. `direction` is used in this query alone, so a case
        // must pair it with a function that warps the same way.
        rvxiWarpBilinearGetBufferSize(kFullHd, kAll, kAll, direction, coeffs, rvxInterpLinear, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            return function(src.data(), kFullHd, src.step(), kAll, dst.data(), dst.step(), kAll, coeffs,
                            rvxInterpLinear, buffer.data());
        });
    };
}

auto quad() {
    return [](Timer& timer) {
        const Image<Rvx8u> src(3), dst(3);
        int bytes = 0;
        rvxiWarpBilinearQuadGetBufferSize(kFullHd, kAll, kBack, kAll, kForward, rvxInterpLinear, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            return rvxiWarpBilinearQuad_8u_C3R(src.data(), kFullHd, src.step(), kAll, kBack, dst.data(), dst.step(),
                                               kAll, kForward, rvxInterpLinear, buffer.data());
        });
    };
}

const Cases kCases = {
    {"WarpBilinearBack linear 8u C1", 55, warp(rvxiWarpBilinearBack_8u_C1R, 1, rvxWarpBackward, kBack)},
    {"WarpBilinearBack linear 32f C1", 18, warp(rvxiWarpBilinearBack_32f_C1R, 1, rvxWarpBackward, kBack)},
    {"WarpBilinear linear 8u C1", 80, warp(rvxiWarpBilinear_8u_C1R, 1, rvxWarpForward, kForward)},
    {"WarpBilinear linear 32f C1", 24, warp(rvxiWarpBilinear_32f_C1R, 1, rvxWarpForward, kForward)},
    {"WarpBilinearQuad linear 8u C3", 40, quad()},
};

}  // namespace
}  // namespace rvx::bench
