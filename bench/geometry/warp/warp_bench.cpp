/*
 * Times affine warps: rotation, shift and zoom, by nearest, linear and cubic interpolation, with
 * runs on one pixel and with very wide steps. `warp` and `cubic` follow the same path and differ
 * in the set-up, as the cubic one needs kernel parameters and a buffer. In each closure the size
 * query comes first, then the set-up, then the work size read from the filled spec, and last the
 * timed calls. `onePixel` can time its set-up instead, and `cubicWide` goes through the 64-bit
 * interface row by row.
 */
#include <rvxip/warp.h>

#include <algorithm>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// Two rows of three: the linear part, then the shift in the last column. Wrapped in a struct so
// that the functions below can return it.
struct Map {
    double c[2][3];
};

Map rotation() {
    Map map;
    double x, y;
    // Turning about the origin would swing most of the image out of view. This call finds the
    // shift that keeps the centre, (960, 540), in place for 30 degrees, and the next one must be
    // given the same angle.
    rvxiGetRotateShift(kFullHd.width / 2, kFullHd.height / 2, 30, &x, &y);
    rvxiGetRotateTransform(30, x, y, map.c);
    return map;
}
// Whole-pixel offsets: source pixel (100, 100) lands on (137, 79). The first 37 columns and the
// last 21 rows of the output have no source pixel, so they show the border handling.
Map shift() { return {{{1, 0, 37}, {0, 1, -21}}}; }
// Enlarges by 1.3 without turning, so an output row draws on one source height throughout. The
// source point (100, 100) goes to (140.5, 137.25), and the fractions keep samples off the pixel
// grid.
Map zoom() { return {{{1.3, 0, 10.5}, {0, 1.3, 7.25}}}; }

// Nearest, linear and cubic functions share this type; what sets them apart lies in the spec.
template <class T>
using Apply = RvxStatus (*)(const T*, int, T*, int, RvxiPoint, RvxiSize, const RvxiWarpSpec*, Rvx8u*);

template <class T>
auto warp(Apply<T> apply, RvxiInterpolationType interpolation, int channels, Map (*makeMap)(),
          RvxiBorderType border = rvxBorderConst) {
    // By value, since the closure outlives this call: it sits in the table until the case is run.
    return [=](Timer& timer) {
        // Without a size argument the images must come out as kFullHd, which the query, set-up and
        // calls below assume.
        const Image<T> src(channels), dst(channels);
        const Map map = makeMap();
        // One border value per channel, enough for four. They matter with rvxBorderConst; with
        // fewer channels the tail is spare.
        const double value[4] = {10, 20, 30, 40};
        int specBytes = 0, initBytes = 0, bufferBytes = 0;
        rvxiWarpAffineGetSize(kFullHd, kFullHd, kDataType<T>, map.c, interpolation, rvxWarpForward, border, &specBytes,
                              &initBytes);
        // No buffer is made for `initBytes`, because neither set-up chosen below takes one.
        const Buffer block(specBytes);
        auto* const spec = block.data<RvxiWarpSpec>();
        // Anything but linear becomes nearest, so cubic functions have to go through `cubic`. The
        // choice must agree with `apply`, which reads the spec made here.
        const auto init = interpolation == rvxInterpLinear ? rvxiWarpAffineLinearInit : rvxiWarpAffineNearestInit;
        init(kFullHd, kFullHd, kDataType<T>, map.c, rvxWarpForward, channels, border, value, 0, spec);
        // Takes its answer from the spec, so it can't be moved above the set-up. The size given is
        // the whole output, as the timed call writes it in one go.
        rvxiWarpGetBufferSize(spec, kFullHd, &bufferBytes);
        const Buffer buffer(bufferBytes);
        timer.measure(src, [&] {
            return apply(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, kFullHd, spec, buffer.data());
        });
    };
}

/// Catmull-Rom.
template <class T>
auto cubic(Apply<T> apply, int channels, Map (*makeMap)(), RvxiBorderType border = rvxBorderConst) {
    // Interpolation is no parameter here: rvxInterpCubic3 is fixed in the query, and the set-up
    // below is the cubic one.
    return [=](Timer& timer) {
        const Image<T> src(channels), dst(channels);
        const Map map = makeMap();
        const double value[4] = {10, 20, 30, 40};
        int specBytes = 0, initBytes = 0, bufferBytes = 0;
        rvxiWarpAffineGetSize(kFullHd, kFullHd, kDataType<T>, map.c, rvxInterpCubic3, rvxWarpForward, border,
                              &specBytes, &initBytes);
        // Unlike in `warp`, the initialisation buffer is needed, since the cubic set-up is handed
        // it.
        const Buffer block(specBytes), init(initBytes);
        auto* const spec = block.data<RvxiWarpSpec>();
        // The pair 0, 0.5 gives the kernel's B and C. With these the curve passes through the
        // source pixels.
        rvxiWarpAffineCubicInit(kFullHd, kFullHd, kDataType<T>, map.c, rvxWarpForward, channels, 0, 0.5, border, value,
                                0, spec, init.data());
        rvxiWarpGetBufferSize(spec, kFullHd, &bufferBytes);
        const Buffer buffer(bufferBytes);
        timer.measure(src, [&] {
            return apply(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, kFullHd, spec, buffer.data());
        });
    };
}

/// A thousand calls on one pixel from the smallest source that a set-up takes, under a set-up made once; or, with
/// `setUps`, a thousand set-ups of the same.
template <class T>
auto onePixel(Apply<T> apply, RvxiInterpolationType interpolation, bool setUps = false) {
    // The two modes share all the preparation, so their figures can be set side by side: one call
    // on a pixel against one set-up for it.
    return [=](Timer& timer) {
        constexpr RvxiSize kSrc{2, 2}, kSize{1, 1};
        const Image<T> src(1, kSrc), dst(1, kSize);
        // A slight turn with shrinking and no shift, so output pixel (0, 0) comes from source
        // point (0, 0), inside the 2 x 2 source.
        const Map map{{{0.9, 0.1, 0}, {-0.1, 0.9, 0}}};
        const double value[4] = {10, 20, 30, 40};
        int specBytes = 0, initBytes = 0, bufferBytes = 0;
        rvxiWarpAffineGetSize(kSrc, kSize, kDataType<T>, map.c, interpolation, rvxWarpForward, rvxBorderConst,
                              &specBytes, &initBytes);
        const Buffer block(specBytes);
        auto* const spec = block.data<RvxiWarpSpec>();
        const auto init = interpolation == rvxInterpLinear ? rvxiWarpAffineLinearInit : rvxiWarpAffineNearestInit;
        // Kept as a lambda because it is needed twice, once before timing and again inside the
        // loop, with the same arguments.
        const auto setUp = [&] {
            return init(kSrc, kSize, kDataType<T>, map.c, rvxWarpForward, 1, rvxBorderConst, value, 0, spec);
        };
        // Runs in both modes: the next query reads the spec, which has no content before this.
        setUp();
        rvxiWarpGetBufferSize(spec, kSize, &bufferBytes);
        const Buffer buffer(bufferBytes);
        timer.measure(src, [&] {
            RvxStatus status = rvxStsNoError;
            // One branch is evaluated per turn. With `setUps`, `apply` isn't called and serves
            // just to fix T; the spec is rewritten with the same content each time. The lowest
            // status is kept, so one failure among the thousand is reported.
            for (int i = 0; i < 1000; ++i)
                status = std::min(status, setUps ? setUp()
                                                 : apply(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, kSize,
                                                         spec, buffer.data()));
            return status;
        });
    };
}

// The 64-bit counterpart of Apply: steps, offset and size are wide, which lets a step of more than
// 31 bits be passed.
template <class T>
using ApplyL = RvxStatus (*)(const T*, int64_t, T*, int64_t, RvxiPointL, RvxiSizeL, const RvxiWarpSpec*, Rvx8u*);

/// Catmull-Rom with a destination step beyond 31 bits, which takes the rows defined pixel by pixel: one call a row,
/// since a tile of one row never reaches its second.
template <class T>
auto cubicWide(ApplyL<T> apply, int channels, RvxiBorderType border = rvxBorderConst) {
    // The map is always the rotation, so a case chooses the pixel type, channels and border alone.
    return [=](Timer& timer) {
        const Image<T> src(channels), dst(channels);
        const Map map = rotation();
        const double value[4] = {10, 20, 30, 40};
        // The wide interface takes its own size type, so the int sizes are copied over once for
        // the set-up calls.
        const RvxiSizeL size{kFullHd.width, kFullHd.height};
        int64_t specBytes = 0, initBytes = 0, bufferBytes = 0;
        rvxiWarpAffineGetSize_L(size, size, kDataType<T>, map.c, rvxInterpCubic3, rvxWarpForward, border, 0, &specBytes,
                                &initBytes);
        const Buffer block(specBytes), init(initBytes);
        auto* const spec = block.data<RvxiWarpSpec>();
        rvxiWarpAffineCubicInit_L(size, size, kDataType<T>, map.c, rvxWarpForward, channels, 0, 0.5, border, value, 0,
                                  spec, init.data());
        // Asked for the full size although the calls below take one row each; the one buffer
        // serves them in turn.
        rvxiWarpGetBufferSize_L(spec, size, &bufferBytes);
        const Buffer buffer(bufferBytes);
        timer.measure(src, [&] {
            RvxStatus status = rvxStsNoError;
            // The pointer moves by the true step, turned from bytes into elements: packed 32f C1
            // rows of 7680 bytes give 1920 elements. The step passed is 2^33 bytes, or 8 GiB, and
            // doesn't describe the image. The height of 1 is therefore essential, as a second row
            // would be written 8 GiB away. The 1 is widened before shifting because a 32-bit int
            // can't be shifted by 33.
            for (int y = 0; y < kFullHd.height; ++y)
                status = apply(src.data(), src.step(), dst.data() + int64_t{y} * dst.step() / int64_t{sizeof(T)},
                               int64_t{1} << 33, {0, y}, {kFullHd.width, 1}, spec, buffer.data());
            return status;
        });
    };
}

// The shift cases run nearest, linear and cubic functions on whole-pixel offsets, where samples
// fall exactly on source pixels and there is nothing to blend. Set against the rotations, they
// show what the interpolation itself costs. A case must name a function whose channel count equals
// the number beside it, since that number sizes the images and goes into the spec.
const Cases kCases = {
    {"Rotate nearest 8u C1", 28, warp(rvxiWarpAffineNearest_8u_C1R, rvxInterpNearest, 1, rotation)},
    {"Rotate nearest 8u C3", 16, warp(rvxiWarpAffineNearest_8u_C3R, rvxInterpNearest, 3, rotation)},
    {"Rotate nearest 8u C4", 0, warp(rvxiWarpAffineNearest_8u_C4R, rvxInterpNearest, 4, rotation)},
    {"Rotate nearest 16u C1", 0, warp(rvxiWarpAffineNearest_16u_C1R, rvxInterpNearest, 1, rotation)},
    {"Rotate nearest 16u C3", 0, warp(rvxiWarpAffineNearest_16u_C3R, rvxInterpNearest, 3, rotation)},
    {"Rotate nearest 16u C4", 0, warp(rvxiWarpAffineNearest_16u_C4R, rvxInterpNearest, 4, rotation)},
    {"Rotate nearest 32f C1", 9, warp(rvxiWarpAffineNearest_32f_C1R, rvxInterpNearest, 1, rotation)},
    {"Rotate nearest 32f C3", 0, warp(rvxiWarpAffineNearest_32f_C3R, rvxInterpNearest, 3, rotation)},
    {"Rotate nearest 32f C4", 0, warp(rvxiWarpAffineNearest_32f_C4R, rvxInterpNearest, 4, rotation)},
    {"Rotate nearest 64f C1", 0, warp(rvxiWarpAffineNearest_64f_C1R, rvxInterpNearest, 1, rotation)},
    {"Rotate nearest 64f C3", 0, warp(rvxiWarpAffineNearest_64f_C3R, rvxInterpNearest, 3, rotation)},
    {"Rotate nearest 64f C4", 0, warp(rvxiWarpAffineNearest_64f_C4R, rvxInterpNearest, 4, rotation)},
    {"Nearest 8u C1, one pixel of 2x2, 1000 calls", 0, onePixel(rvxiWarpAffineNearest_8u_C1R, rvxInterpNearest)},
    {"Nearest 32f C1, one pixel of 2x2, 1000 calls", 0, onePixel(rvxiWarpAffineNearest_32f_C1R, rvxInterpNearest)},
    {"Linear set-up 8u C1, one pixel of 2x2, 1000 calls", 0,
     onePixel(rvxiWarpAffineLinear_8u_C1R, rvxInterpLinear, true)},
    {"Rotate linear 8u C1", 55, warp(rvxiWarpAffineLinear_8u_C1R, rvxInterpLinear, 1, rotation)},
    {"Rotate linear 8u C3", 30, warp(rvxiWarpAffineLinear_8u_C3R, rvxInterpLinear, 3, rotation)},
    {"Rotate linear 8u C4", 0, warp(rvxiWarpAffineLinear_8u_C4R, rvxInterpLinear, 4, rotation)},
    {"Rotate linear 16u C1", 0, warp(rvxiWarpAffineLinear_16u_C1R, rvxInterpLinear, 1, rotation)},
    {"Rotate linear 16u C3", 0, warp(rvxiWarpAffineLinear_16u_C3R, rvxInterpLinear, 3, rotation)},
    {"Rotate linear 16u C4", 0, warp(rvxiWarpAffineLinear_16u_C4R, rvxInterpLinear, 4, rotation)},
    {"Rotate linear 32f C1", 18, warp(rvxiWarpAffineLinear_32f_C1R, rvxInterpLinear, 1, rotation)},
    {"Rotate linear 32f C3", 0, warp(rvxiWarpAffineLinear_32f_C3R, rvxInterpLinear, 3, rotation)},
    {"Rotate linear 32f C4", 0, warp(rvxiWarpAffineLinear_32f_C4R, rvxInterpLinear, 4, rotation)},
    {"Rotate linear 64f C1", 0, warp(rvxiWarpAffineLinear_64f_C1R, rvxInterpLinear, 1, rotation)},
    {"Rotate linear 64f C3", 0, warp(rvxiWarpAffineLinear_64f_C3R, rvxInterpLinear, 3, rotation)},
    {"Rotate linear 64f C4", 0, warp(rvxiWarpAffineLinear_64f_C4R, rvxInterpLinear, 4, rotation)},
    {"Rotate nearest 8u C1, replicate", 0,
     warp(rvxiWarpAffineNearest_8u_C1R, rvxInterpNearest, 1, rotation, rvxBorderReplicate)},
    {"Rotate linear 8u C3, replicate", 0,
     warp(rvxiWarpAffineLinear_8u_C3R, rvxInterpLinear, 3, rotation, rvxBorderReplicate)},
    {"Shift 8u C3", 1.3, warp(rvxiWarpAffineNearest_8u_C3R, rvxInterpNearest, 3, shift)},
    {"Shift 8u C3, replicate", 1.3, warp(rvxiWarpAffineLinear_8u_C3R, rvxInterpLinear, 3, shift, rvxBorderReplicate)},
    {"Zoom linear 16s C3", 0, warp(rvxiWarpAffineLinear_16s_C3R, rvxInterpLinear, 3, zoom)},
    {"Zoom linear 32f C1", 0, warp(rvxiWarpAffineLinear_32f_C1R, rvxInterpLinear, 1, zoom)},
    {"Rotate cubic 8u C1", 90, cubic(rvxiWarpAffineCubic_8u_C1R, 1, rotation)},
    {"Rotate cubic 8u C3", 45, cubic(rvxiWarpAffineCubic_8u_C3R, 3, rotation)},
    {"Rotate cubic 8u C4", 30, cubic(rvxiWarpAffineCubic_8u_C4R, 4, rotation)},
    {"Rotate cubic 16u C1", 45, cubic(rvxiWarpAffineCubic_16u_C1R, 1, rotation)},
    {"Rotate cubic 16u C3", 0, cubic(rvxiWarpAffineCubic_16u_C3R, 3, rotation)},
    {"Rotate cubic 16s C1", 0, cubic(rvxiWarpAffineCubic_16s_C1R, 1, rotation)},
    {"Rotate cubic 32f C1", 35, cubic(rvxiWarpAffineCubic_32f_C1R, 1, rotation)},
    {"Rotate cubic 32f C3", 0, cubic(rvxiWarpAffineCubic_32f_C3R, 3, rotation)},
    {"Rotate cubic 32f C4", 0, cubic(rvxiWarpAffineCubic_32f_C4R, 4, rotation)},
    {"Rotate cubic 64f C1", 14, cubic(rvxiWarpAffineCubic_64f_C1R, 1, rotation)},
    {"Rotate cubic 64f C3", 0, cubic(rvxiWarpAffineCubic_64f_C3R, 3, rotation)},
    {"Rotate cubic 8u C3, replicate", 55, cubic(rvxiWarpAffineCubic_8u_C3R, 3, rotation, rvxBorderReplicate)},
    {"Rotate cubic 32f C1, replicate", 0, cubic(rvxiWarpAffineCubic_32f_C1R, 1, rotation, rvxBorderReplicate)},
    {"Zoom cubic 8u C3", 14, cubic(rvxiWarpAffineCubic_8u_C3R, 3, zoom)},
    {"Zoom cubic 16u C1", 8, cubic(rvxiWarpAffineCubic_16u_C1R, 1, zoom)},
    {"Zoom cubic 32f C1", 6, cubic(rvxiWarpAffineCubic_32f_C1R, 1, zoom)},
    {"Shift cubic 8u C3, replicate", 1.3, cubic(rvxiWarpAffineCubic_8u_C3R, 3, shift, rvxBorderReplicate)},
    {"Rotate cubic 8u C3, wide steps", 0, cubicWide(rvxiWarpAffineCubic_8u_C3R_L, 3)},
    {"Rotate cubic 16u C4, wide steps", 0, cubicWide(rvxiWarpAffineCubic_16u_C4R_L, 4)},
    {"Rotate cubic 32f C1, wide steps", 0, cubicWide(rvxiWarpAffineCubic_32f_C1R_L, 1)},
    {"Rotate cubic 64f C1, wide steps", 0, cubicWide(rvxiWarpAffineCubic_64f_C1R_L, 1)},
};

}  // namespace
}  // namespace rvx::bench
