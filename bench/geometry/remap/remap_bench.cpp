#include <rvxip/remap.h>

#include <cmath>
#include <type_traits>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Maps of a turn by 10 degrees about the centre.
template <class M = Rvx32f>
struct Turn {
    Image<M> xs, ys;

    Turn() : xs(1), ys(1) {
        const double c = std::cos(10 * M_PI / 180), s = std::sin(10 * M_PI / 180);
        const double cx = kFullHd.width / 2.0, cy = kFullHd.height / 2.0;
        for (int y = 0; y < kFullHd.height; ++y)
            for (int x = 0; x < kFullHd.width; ++x) {
                xs.data()[int64_t{y} * kFullHd.width + x] = M(c * (x - cx) - s * (y - cy) + cx);
                ys.data()[int64_t{y} * kFullHd.width + x] = M(s * (x - cx) + c * (y - cy) + cy);
            }
    }
};

template <class T>
using MapOf = std::conditional_t<std::is_same_v<T, Rvx64f>, Rvx64f, Rvx32f>;
template <class T>
using Remap = RvxStatus (*)(const T*, RvxiSize, int, RvxiRect, const MapOf<T>*, int, const MapOf<T>*, int, T*, int,
                            RvxiSize, int);

template <class T>
auto remap(Remap<T> function, int channels, int interpolation) {
    return [=](Timer& timer) {
        const Image<T> src(channels), dst(channels);
        const Turn<MapOf<T>> turn;
        timer.measure(src, [&] {
            return function(src.data(), kFullHd, src.step(), {0, 0, kFullHd.width, kFullHd.height}, turn.xs.data(),
                            turn.xs.step(), turn.ys.data(), turn.ys.step(), dst.data(), dst.step(), kFullHd,
                            interpolation);
        });
    };
}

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
};

}  // namespace
}  // namespace rvx::bench
