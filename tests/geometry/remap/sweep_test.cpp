// The remaps in the guarded sweep: each export under each interpolation, with and without the smooth edge, both maps
// guarded sources, in tiles of the destination that must give the bits of the whole call, since each pixel depends on
// its own points alone.
#include "support/sweep.h"
#include "remap_support.h"

namespace rvx::test {
namespace {

using sweep::PositiveStep;

struct Kind {
    const char* name;
    int interpolation;
};
constexpr Kind kSweptKinds[] = {{"nearest", rvxInterpNearest},
                                {"linear", rvxInterpLinear},
                                {"Lagrange cubic", rvxInterpCubic},
                                {"Catmull-Rom cubic", rvxInterpCubic3},
                                {"Lanczos", rvxInterpLanczos}};

/// Every other case blends the edge, which makes the destination an input.
int interpolationOf(const sweep::Call& call, const Kind& kind) {
    return (call.width() + call.height()) % 2 ? kind.interpolation | int(rvxSmoothEdge) : kind.interpolation;
}

/// Points that spread over the source and a pixel and a half around it; every seventh keeps its noise, which may be
/// anything, NaN included.
template <class M>
void spread(Image<M>& xs, Image<M>& ys, RvxiSize src) {
    for (int y = 0; y < xs.height(); ++y)
        for (int x = 0; x < xs.width(); ++x) {
            if ((x + 3 * y) % 7 == 6) continue;
            const double u = (x + 0.37 * (y % 3)) / xs.width(), v = (y + 0.29 * (x % 5)) / xs.height();
            xs.set(x, y, 0, M(-1.5 + u * (src.width + 2)));
            ys.set(x, y, 0, M(-1.5 + v * (src.height + 2)));
        }
}

template <class T>
void addRemap(std::vector<sweep::Path>& paths, const Remap<T>& remap) {
    using M = MapOf<T>;
    for (const Kind& kind : kSweptKinds) {
        const auto body = [remap, kind](sweep::Call& call) {
            const RvxiSize srcSize{call.width() + 1, call.height() + 2};
            auto& src = call.source<T>(srcSize.width, srcSize.height, remap.channels);
            // Finite values, so that no sum overflows: the sign of a NaN that an overflow makes is not held to the
            // same bits in every lane.
            if constexpr (std::is_floating_point_v<T>)
                src.fill([](int x, int y, int c) { return (x * 7 + y * 13 + c) % 251 - 125; });
            auto& xs = call.source<M>(call.width(), call.height());
            auto& ys = call.source<M>(call.width(), call.height());
            spread(xs, ys, srcSize);
            auto& dst = call.destination<T>(call.width(), call.height(), remap.channels);
            // A blended edge rounds integers in the caller's mode. Its float weights follow the mode too, and weigh the
            // destination's own values, which the noise makes huge: the pass reads pictures there.
            if (interpolationOf(call, kind) & rvxSmoothEdge)
                call.expectModes({.followed = true, .pictures = std::is_floating_point_v<T>});
            call.eachTile(dst, [&](RvxiRect tile) {
                call(remap.function.function, static_cast<const T*>(src.data()), srcSize, PositiveStep{src.step()},
                     RvxiRect{0, 0, srcSize.width, srcSize.height}, static_cast<const M*>(xs.data(tile.x, tile.y)),
                     PositiveStep{xs.step()}, static_cast<const M*>(ys.data(tile.x, tile.y)), PositiveStep{ys.step()},
                     dst.data(tile.x, tile.y), PositiveStep{dst.step()}, RvxiSize{tile.width, tile.height},
                     interpolationOf(call, kind));
            });
        };
        paths.push_back({.name = std::string(remap.function.name) + ", " + kind.name,
                         .body = body,
                         .tiled = true,
                         .tilesMatch = true,
                         .drawn = 2,  // fewer than most: each case calls once a tile, and again for each tiling
                         // Linear rounds all types but 8u in the caller's mode.
                         .modes = {.followed = kind.interpolation == rvxInterpLinear && sizeof(T) > 1}});
    }
}

TEST(Sweep, Remap) {
    std::vector<sweep::Path> paths;
    forEachRemap([&](const auto& remap) { addRemap(paths, remap); });
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
