/*
 * Times the filtered resize of one-channel 8-bit images and, apart from it, the filling of the
 * block that the resize reads. Both closures ask for the block's size and allocate it first.
 * `resizeFilter` then fills it before timing, while `setUp` makes the filling itself the timed
 * call.
 */
#include <rvxip/resize_filter.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Counts copies of the source image.
auto resizeFilter(RvxiSize to, RvxiResizeFilterType filter = rvxResizeFilterLanczos) {
    return [=](Timer& timer) {
        const Image<Rvx8u> src(1, kFullHd), dst(1, to);
        int bytes = 0;
        // The size depends on both image sizes and the filter, so the set-up below must be given
        // the same three.
        rvxiResizeFilterGetSize_8u_C1R(kFullHd, to, filter, &bytes);
        const Buffer spec(bytes);
        auto* pSpec = spec.data<RvxiResizeFilterSpec>();
        rvxiResizeFilterInit_8u_C1R(pSpec, kFullHd, to, filter);
        timer.measure(src, [&] {
            return rvxiResizeFilter_8u_C1R(src.data(), src.step(), kFullHd, dst.data(), dst.step(), to, pSpec);
        });
    };
}

/// The set-up alone, against a copy of the block that it fills.
auto setUp(RvxiSize from, RvxiSize to) {
    return [=](Timer& timer) {
        int bytes = 0;
        rvxiResizeFilterGetSize_8u_C1R(from, to, rvxResizeFilterLanczos, &bytes);
        const Buffer spec(bytes);
        // Each run fills the same block again; no image is needed, since the set-up takes sizes
        // alone.
        timer.measure(spec, [&] {
            return rvxiResizeFilterInit_8u_C1R(spec.data<RvxiResizeFilterSpec>(), from, to, rvxResizeFilterLanczos);
        });
    };
}

const Cases kCases = {
    {"ResizeFilter 8u C1 Lanczos, to 960 x 540", 5, resizeFilter({960, 540})},
    {"ResizeFilter 8u C1 Lanczos, to 1280 x 720", 7, resizeFilter({1280, 720})},
    {"ResizeFilter 8u C1 Lanczos, to 1000 x 600", 10, resizeFilter({1000, 600})},
    {"ResizeFilter 8u C1 Hann, to 2880 x 1620", 0, resizeFilter({2880, 1620}, rvxResizeFilterHann)},
    {"ResizeFilterInit 8u C1 Lanczos, 1 x 1 to 1 x 1", 0, setUp({1, 1}, {1, 1})},
    {"ResizeFilterInit 8u C1 Lanczos, 1920 x 1080 to 1000 x 600", 0, setUp(kFullHd, {1000, 600})},
};

}  // namespace
}  // namespace rvx::bench
