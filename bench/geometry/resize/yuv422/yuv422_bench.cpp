/*
 * Times resizing of packed 4:2:2 images through two families of functions. `resize422` fills a
 * spec beforehand and times the resize alone. `resizeYCbCr` has no separate set-up: the kind goes
 * straight into the call, so whatever preparation that call makes is part of its figure.
 */
#include <rvxip/resize_yuv.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

constexpr RvxiSize kHd = {1280, 720};

/// Counts copies of the source image, two bytes a pixel.
auto resize422(RvxiInterpolationType kind, RvxiSize to = kHd) {
    return [=](Timer& timer) {
        const Image<Rvx8u> src(2, kFullHd), dst(2, to);
        int specBytes = 0, initBytes = 0, workBytes = 0;
        rvxiResizeYUV422GetSize(kFullHd, to, kind, 0, &specBytes, &initBytes);
        // `initBytes` has no buffer to match, since neither set-up below takes one.
        const Buffer spec(specBytes);
        auto* pSpec = spec.data<RvxiResizeYuv422Spec>();
        // The same test picks the function in the timed part, so spec and function agree; a kind
        // other than linear is treated as nearest in both places.
        if (kind == rvxInterpLinear) rvxiResizeYUV422LinearInit(kFullHd, to, pSpec);
        else rvxiResizeYUV422NearestInit(kFullHd, to, pSpec);
        // Needs the filled spec, hence its place after the set-up.
        rvxiResizeYUV422GetBufSize(pSpec, to, &workBytes);
        const Buffer work(workBytes);
        timer.measure(src, [&] {
            if (kind == rvxInterpLinear)
                return rvxiResizeYUV422Linear_8u_C2R(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, to,
                                                     rvxBorderReplicate, nullptr, pSpec, work.data());
            return rvxiResizeYUV422Nearest_8u_C2R(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, to, pSpec,
                                                  work.data());
        });
    };
}

/// Counts copies of the source image.
auto resizeYCbCr(RvxiInterpolationType kind, RvxiSize to = kHd) {
    return [=](Timer& timer) {
        const Image<Rvx8u> src(2, kFullHd), dst(2, to);
        // The region is the whole source, and the size query and the call must be given the same
        // one.
        const RvxiRect roi = {0, 0, kFullHd.width, kFullHd.height};
        int workBytes = 0;
        // With no spec to consult, the work size comes from the region, the target size and the
        // kind.
        rvxiResizeYCbCr422GetBufSize(roi, to, kind, &workBytes);
        const Buffer work(workBytes);
        timer.measure(src, [&] {
            return rvxiResizeYCbCr422_8u_C2R(src.data(), kFullHd, src.step(), roi, dst.data(), dst.step(), to, kind,
                                             work.data());
        });
    };
}

// The 2880 x 1620 case enlarges by 1.5 on both axes, yet its unit is still a copy of the smaller
// source.
const Cases kCases = {
    {"YUV422 linear, to 1280 x 720", 3.5, resize422(rvxInterpLinear)},
    {"YUV422 nearest, to 1280 x 720", 0, resize422(rvxInterpNearest)},
    {"YUV422 linear, to 2880 x 1620", 0, resize422(rvxInterpLinear, {2880, 1620})},
    {"YCbCr422 nearest, to 1280 x 720", 0, resizeYCbCr(rvxInterpNearest)},
    {"YCbCr422 linear, to 1280 x 720", 4, resizeYCbCr(rvxInterpLinear)},
    {"YCbCr422 cubic (Catmull-Rom), to 1280 x 720", 10, resizeYCbCr(rvxInterpCubic3)},
    {"YCbCr422 Lanczos, to 1280 x 720", 13, resizeYCbCr(rvxInterpLanczos)},
};

}  // namespace
}  // namespace rvx::bench
