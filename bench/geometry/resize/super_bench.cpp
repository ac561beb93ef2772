/*
 * Times resizing by super-sampling, over several pixel types and ratios. A closure sizes and fills
 * the spec, asks the filled spec for the work size, and then times one call that writes the whole
 * destination. The function type is spelled out in full, as the functions here share one signature
 * without border arguments.
 */
#include <rvxip/resize.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Counts copies of the source image.
template <class T>
auto super(RvxStatus (*function)(const T*, int64_t, T*, int64_t, RvxiPointL, RvxiSizeL, const RvxiResizeSpec*, Rvx8u*),
           int channels, RvxiSize to, RvxiSize from = kFullHd) {
    return [=](Timer& timer) {
        const Image<T> src(channels, from), dst(channels, to);
        const RvxiSizeL srcSize = {from.width, from.height}, dstSize = {to.width, to.height};
        int64_t specBytes = 0, initBytes = 0, workBytes = 0;
        // `initBytes` is filled because the query demands a place for it; the super-sampling
        // set-up takes no such buffer, so none is allocated.
        rvxiResizeGetSize_L(srcSize, dstSize, kDataType<T>, rvxInterpSuper, 0, &specBytes, &initBytes);
        const Buffer spec(specBytes);
        auto* pSpec = spec.data<RvxiResizeSpec>();
        rvxiResizeSuperInit_L(srcSize, dstSize, kDataType<T>, pSpec);
        // Reads the spec, so it has to follow the set-up above.
        rvxiResizeGetBufferSize_L(pSpec, dstSize, channels, &workBytes);
        const Buffer work(workBytes);
        timer.measure(src, [&] {
            return function(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, dstSize, pSpec, work.data());
        });
    };
}

// Full HD shrinks by 3:2 to kHd, 2:1 to kHalf and 8:1 to kEighth. kWxga has no such small ratio:
// 1920 / 1366 is 960 / 683, about 1.41, and 1080 / 768 is 45 / 32.
constexpr RvxiSize kHd = {1280, 720}, kHalf = {960, 540}, kWxga = {1366, 768}, kEighth = {240, 135};

// The one-axis cases keep the other length: 1920 x 540 halves the rows alone, 960 x 1080 the
// columns alone.
const Cases kCases = {
    {"Resize super 8u C1, 3:2", 4, super(rvxiResizeSuper_8u_C1R_L, 1, kHd)},
    {"Resize super 8u C3, 3:2", 5, super(rvxiResizeSuper_8u_C3R_L, 3, kHd)},
    {"Resize super 8u C4, 3:2", 5, super(rvxiResizeSuper_8u_C4R_L, 4, kHd)},
    {"Resize super 16u C1, 3:2", 3, super(rvxiResizeSuper_16u_C1R_L, 1, kHd)},
    {"Resize super 16s C3, 3:2", 3, super(rvxiResizeSuper_16s_C3R_L, 3, kHd)},
    {"Resize super 8u C4, 2:1", 2, super(rvxiResizeSuper_8u_C4R_L, 4, kHalf)},
    {"Resize super 32f C1, 3:2", 2, super(rvxiResizeSuper_32f_C1R_L, 1, kHd)},
    {"Resize super 32f C4, 3:2", 2, super(rvxiResizeSuper_32f_C4R_L, 4, kHd)},
    {"Resize super 32f C1, 2:1", 1, super(rvxiResizeSuper_32f_C1R_L, 1, kHalf)},
    {"Resize super 32f C1, generic", 3, super(rvxiResizeSuper_32f_C1R_L, 1, kWxga)},
    {"Resize super 8u C3, generic", 8, super(rvxiResizeSuper_8u_C3R_L, 3, kWxga)},
    {"Resize super 8u C3, vertical only", 1.5, super(rvxiResizeSuper_8u_C3R_L, 3, {1920, 540})},
    {"Resize super 8u C1, 2:1", 1.5, super(rvxiResizeSuper_8u_C1R_L, 1, kHalf)},
    {"Resize super 8u C1, generic", 6, super(rvxiResizeSuper_8u_C1R_L, 1, kWxga)},
    {"Resize super 8u C1, 8:1", 2.5, super(rvxiResizeSuper_8u_C1R_L, 1, kEighth)},
    {"Resize super 8u C1, horizontal only", 3, super(rvxiResizeSuper_8u_C1R_L, 1, {960, 1080})},
};

}  // namespace
}  // namespace rvx::bench
