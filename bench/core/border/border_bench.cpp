/*
 * Times functions that copy an image into a larger one and fill the frame around it. framing
 * deduces the sample type from the function pointer and returns a closure that allocates the
 * images and runs the measurement when it is given a timer.
 */
#include <rvxip/border.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

template <class T, class... Parameters>
auto framing(RvxStatus (*function)(const T*, Parameters...), int channels, auto... value) {
    return [=](Timer& timer) {
        constexpr int kBorder = 8;
        // The destination gains 8 pixels on every side, so it is 1936 x 1096 for a 1920 x 1080
        // source, which is placed at offset (8, 8).
        const Image<T> src(channels), dst(channels, {kFullHd.width + 2 * kBorder, kFullHd.height + 2 * kBorder});
        timer.measure(src, [&] {
            return function(src.data(), src.step(), src.size(), dst.data(), dst.step(), dst.size(), kBorder, kBorder,
                            value...);
        });
    };
}

constexpr Rvx8u kColor[] = {1, 2, 3};

const Cases kCases = {
    {"Constant border 8u C3", 1.2, framing(rvxiCopyConstBorder_8u_C3R, 3, kColor)},
    {"Replicated border 8u C3", 1.2, framing(rvxiCopyReplicateBorder_8u_C3R, 3)},
    {"Mirrored border 8u C3", 1.2, framing(rvxiCopyMirrorBorder_8u_C3R, 3)},
    {"Wrapped border 32f C1", 1.2, framing(rvxiCopyWrapBorder_32f_C1R, 1)},
    {"Replicated border 8u AC4", 0, framing(rvxiCopyReplicateBorder_8u_AC4R, 4)},
    {"Mirrored border 8u C1", 0, framing(rvxiCopyMirrorBorder_8u_C1R, 1)},
    {"Mirrored border 32f C4", 0, framing(rvxiCopyMirrorBorder_32f_C4R, 4)},
};

}  // namespace
}  // namespace rvx::bench
