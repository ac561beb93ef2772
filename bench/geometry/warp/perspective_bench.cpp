/*
 * Times perspective warps by nearest, linear and cubic interpolation, over the whole image, in
 * tiles, or on one pixel at a time. The matrix goes into a spec together with the border and
 * channel count, and the timed calls read the spec, not the matrix. The order is fixed: size
 * query, set-up, work size from the filled spec, then the calls.
 */
#include <rvxip/perspective.h>

#include "base/layout.h"
#include "base/rows.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// The struct lets a function return the matrix by value, which a bare array can't do.
struct Map {
    double c[3][3];
};

/// The whole image onto a quadrangle that leans back.
Map tilt() {
    // Opposite corners add up to (2020, 1140) and (1820, 1020). The sums differ, so this is no
    // parallelogram and the matrix has a denominator that varies over the image.
    const double quad[4][2] = {{100, 60}, {1820, 0}, {1920, 1080}, {0, 1020}};
    Map map;
    rvxiGetPerspectiveTransform({0, 0, kFullHd.width, kFullHd.height}, quad, map.c);
    return map;
}

/// The denominator vanishes within half a pixel of the last source column, so that each pixel is tested.
Map vanishing() { return {{{1, 0, 0}, {0, 1, 0}, {-1 / (kFullHd.width - 0.7), 0, 1}}}; }

// One type covers the three interpolations, so `warp` can time them through the same loop. T is
// deduced from the function given.
template <class T>
using Apply = RvxStatus (*)(const T*, int, T*, int, RvxiPoint, RvxiSize, const RvxiWarpSpec*, Rvx8u*);

template <class T>
auto warp(Apply<T> apply, RvxiInterpolationType interpolation, int channels, Map (*makeMap)(),
          RvxiBorderType border = rvxBorderConst, int tileSide = 0) {
    return [=](Timer& timer) {
        const Image<T> src(channels), dst(channels);
        // The map is computed when the case runs, not when the table is built.
        const Map map = makeMap();
        const double value[4] = {};
        // An unbounded region, so the source isn't cut down beyond its own size.
        const RvxiRect whole = rvxiWarpGetRectInfinite();
        int specBytes = 0, initBytes = 0, bufferBytes = 0;
        rvxiWarpPerspectiveGetSize(kFullHd, whole, kFullHd, kDataType<T>, map.c, interpolation, rvxWarpForward, border,
                                   &specBytes, &initBytes);
        // `initBuffer` is handed to the cubic set-up alone; the other two have no parameter for
        // it.
        const Buffer block(specBytes), initBuffer(initBytes);
        auto* const spec = block.data<RvxiWarpSpec>();
        // Cubic stands apart because its set-up takes more arguments: the B and C of the kernel, 0
        // and 0.5 for Catmull-Rom, and the buffer.
        if (interpolation == rvxInterpCubic3) {
            rvxiWarpPerspectiveCubicInit(kFullHd, whole, kFullHd, kDataType<T>, map.c, rvxWarpForward, channels, 0, 0.5,
                                         border, value, 0, spec, initBuffer.data<Rvx8u>());
        } else {
            // Linear and nearest set-ups share one signature, so a single pointer can hold either.
            // An interpolation other than linear or cubic ends up as nearest.
            const auto init =
                interpolation == rvxInterpLinear ? rvxiWarpPerspectiveLinearInit : rvxiWarpPerspectiveNearestInit;
            init(kFullHd, whole, kFullHd, kDataType<T>, map.c, rvxWarpForward, channels, border, value, 0, spec);
        }
        // A side of 0 means one tile as large as the image, and the loops below then make a single
        // call.
        const RvxiSize tile = tileSide ? RvxiSize{tileSide, tileSide} : kFullHd;
        // The buffer is sized for one tile and reused by the tiles in turn.
        rvxiWarpGetBufferSize(spec, tile, &bufferBytes);
        const Buffer buffer(bufferBytes);
        timer.measure(src, [&] {
            // The lowest status over the tiles is returned, so one failing tile marks the whole
            // run.
            RvxStatus status = rvxStsNoError;
            for (int y = 0; y < kFullHd.height; y += tile.height)
                for (int x = 0; x < kFullHd.width; x += tile.width) {
                    // Rows are stepped in bytes and columns in elements. At x = 128 with three
                    // channels, the pointer moves on 384 elements. The call also gets {x, y},
                    // because the pointer alone doesn't tell it which part of the destination it
                    // is writing.
                    T* const at = addBytes(dst.data(), int64_t{y} * dst.step()) + int64_t{x} * channels;
                    status = std::min(status,
                                      apply(src.data(), src.step(), at, dst.step(), {x, y}, tile, spec, buffer.data()));
                }
            return status;
        });
    };
}

/// A thousand calls on one pixel from the smallest source that a set-up takes.
template <class T>
auto onePixel(Apply<T> apply, RvxiInterpolationType interpolation) {
    return [=](Timer& timer) {
        constexpr RvxiSize kSrc{2, 2}, kSize{1, 1};
        const Image<T> src(1, kSrc), dst(1, kSize);
        // The denominator is 1 + 0.001x + 0.002y, so even this tiny map isn't affine. At (0, 0) it
        // is 1.
        const double c[3][3] = {{0.9, 0.1, 0}, {-0.1, 0.9, 0}, {0.001, 0.002, 1}}, value[4] = {};
        const RvxiRect whole = rvxiWarpGetRectInfinite();
        int specBytes = 0, initBytes = 0, bufferBytes = 0;
        rvxiWarpPerspectiveGetSize(kSrc, whole, kSize, kDataType<T>, c, interpolation, rvxWarpForward, rvxBorderConst,
                                   &specBytes, &initBytes);
        // `initBytes` is left aside, as the nearest and linear set-ups take no buffer.
        const Buffer block(specBytes);
        auto* const spec = block.data<RvxiWarpSpec>();
        // There is no cubic branch here, so cases must pass linear or nearest.
        const auto init =
            interpolation == rvxInterpLinear ? rvxiWarpPerspectiveLinearInit : rvxiWarpPerspectiveNearestInit;
        init(kSrc, whole, kSize, kDataType<T>, c, rvxWarpForward, 1, rvxBorderConst, value, 0, spec);
        rvxiWarpGetBufferSize(spec, kSize, &bufferBytes);
        const Buffer buffer(bufferBytes);
        timer.measure(src, [&] {
            RvxStatus status = rvxStsNoError;
            // A single pixel is too little work to time well; a thousand calls let the cost of
            // each call show. They share one spec and write the same pixel.
            for (int i = 0; i < 1000; ++i)
                status = std::min(
                    status, apply(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, kSize, spec, buffer.data()));
            return status;
        });
    };
}

// In `vanishing` the denominator is 1 - x / 1919.3. It falls to about 0.00016 at the last column,
// 1919, and reaches zero 0.3 pixels further on.
const Cases kCases = {
    {"Perspective linear 8u C1", 75, warp(rvxiWarpPerspectiveLinear_8u_C1R, rvxInterpLinear, 1, tilt)},
    {"Perspective linear 8u C3", 38, warp(rvxiWarpPerspectiveLinear_8u_C3R, rvxInterpLinear, 3, tilt)},
    {"Perspective linear 8u C4", 0, warp(rvxiWarpPerspectiveLinear_8u_C4R, rvxInterpLinear, 4, tilt)},
    {"Perspective linear 16u C1", 35, warp(rvxiWarpPerspectiveLinear_16u_C1R, rvxInterpLinear, 1, tilt)},
    {"Perspective linear 16s C3", 0, warp(rvxiWarpPerspectiveLinear_16s_C3R, rvxInterpLinear, 3, tilt)},
    {"Perspective linear 32f C1", 24, warp(rvxiWarpPerspectiveLinear_32f_C1R, rvxInterpLinear, 1, tilt)},
    {"Perspective linear 32f C4", 0, warp(rvxiWarpPerspectiveLinear_32f_C4R, rvxInterpLinear, 4, tilt)},
    {"Perspective nearest 8u C1", 48, warp(rvxiWarpPerspectiveNearest_8u_C1R, rvxInterpNearest, 1, tilt)},
    {"Perspective nearest 8u C3", 22, warp(rvxiWarpPerspectiveNearest_8u_C3R, rvxInterpNearest, 3, tilt)},
    {"Perspective nearest 16u C4", 0, warp(rvxiWarpPerspectiveNearest_16u_C4R, rvxInterpNearest, 4, tilt)},
    {"Perspective nearest 32f C1", 10, warp(rvxiWarpPerspectiveNearest_32f_C1R, rvxInterpNearest, 1, tilt)},
    {"Perspective nearest 8u C1, one pixel of 2x2, 1000 calls", 0,
     onePixel(rvxiWarpPerspectiveNearest_8u_C1R, rvxInterpNearest)},
    {"Perspective cubic 8u C1", 110, warp(rvxiWarpPerspectiveCubic_8u_C1R, rvxInterpCubic3, 1, tilt)},
    {"Perspective cubic 8u C3", 52, warp(rvxiWarpPerspectiveCubic_8u_C3R, rvxInterpCubic3, 3, tilt)},
    {"Perspective cubic 8u C4", 0, warp(rvxiWarpPerspectiveCubic_8u_C4R, rvxInterpCubic3, 4, tilt)},
    {"Perspective cubic 16u C1", 56, warp(rvxiWarpPerspectiveCubic_16u_C1R, rvxInterpCubic3, 1, tilt)},
    {"Perspective cubic 16s C3", 0, warp(rvxiWarpPerspectiveCubic_16s_C3R, rvxInterpCubic3, 3, tilt)},
    {"Perspective cubic 32f C1", 40, warp(rvxiWarpPerspectiveCubic_32f_C1R, rvxInterpCubic3, 1, tilt)},
    {"Perspective cubic 32f C4", 0, warp(rvxiWarpPerspectiveCubic_32f_C4R, rvxInterpCubic3, 4, tilt)},
    {"Perspective linear 8u C3, replicate", 45,
     warp(rvxiWarpPerspectiveLinear_8u_C3R, rvxInterpLinear, 3, tilt, rvxBorderReplicate)},
    {"Perspective linear 8u C3, 128 x 128 tiles", 0,
     warp(rvxiWarpPerspectiveLinear_8u_C3R, rvxInterpLinear, 3, tilt, rvxBorderConst, 128)},
    {"Perspective nearest 8u C1, each pixel tested", 60,
     warp(rvxiWarpPerspectiveNearest_8u_C1R, rvxInterpNearest, 1, vanishing)},
};

}  // namespace
}  // namespace rvx::bench
