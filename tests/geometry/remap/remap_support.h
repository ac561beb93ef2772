// The remap exports in one table, and calls on test images.
#pragma once

#include <rvxip/remap.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "support/support.h"

namespace rvx::test {

// Only 64f images take their points in doubles; a point for another type is rounded to a float
// first, which matters for points chosen close to an edge.
template <class T>
using MapOf = std::conditional_t<std::is_same_v<T, double>, double, float>;

template <class T>
struct Remap {
    using Element = T;
    using M = MapOf<T>;
    // The exports of one element type share this signature, so one operator can call any channel
    // layout.
    Named<RvxStatus(const T*, RvxiSize, int, RvxiRect, const M*, int, const M*, int, T*, int, RvxiSize, int)> function;
    // For AC4 colors is 3 and channels 4: the tests expect channels from colors on to keep what
    // the destination held.
    int channels, colors;

    /// Remaps `src` into `dst` at the points of two maps of dst's size.
    RvxStatus operator()(const Image<T>& src, RvxiRect roi, const Image<M>& xs, const Image<M>& ys, Image<T>& dst,
                         int interpolation) const {
        // The export is told the size of dst but not of the maps, so maps smaller than dst would
        // be read past their end.
        return function(src.data(), src.size(), src.step(), roi, xs.data(), xs.step(), ys.data(), ys.step(), dst.data(),
                        dst.step(), dst.size(), interpolation);
    }
};

// The order in each list is C1, C3, C4, AC4, and tests pick an export by its index, such as 0 for
// one channel and 1 for three. A new export belongs at the end.
inline const auto kRemaps = std::make_tuple(std::vector<Remap<Rvx8u>>{{RVX_NAMED(rvxiRemap_8u_C1R), 1, 1},
                                                                      {RVX_NAMED(rvxiRemap_8u_C3R), 3, 3},
                                                                      {RVX_NAMED(rvxiRemap_8u_C4R), 4, 4},
                                                                      {RVX_NAMED(rvxiRemap_8u_AC4R), 4, 3}},
                                            std::vector<Remap<Rvx16u>>{{RVX_NAMED(rvxiRemap_16u_C1R), 1, 1},
                                                                       {RVX_NAMED(rvxiRemap_16u_C3R), 3, 3},
                                                                       {RVX_NAMED(rvxiRemap_16u_C4R), 4, 4},
                                                                       {RVX_NAMED(rvxiRemap_16u_AC4R), 4, 3}},
                                            std::vector<Remap<Rvx16s>>{{RVX_NAMED(rvxiRemap_16s_C1R), 1, 1},
                                                                       {RVX_NAMED(rvxiRemap_16s_C3R), 3, 3},
                                                                       {RVX_NAMED(rvxiRemap_16s_C4R), 4, 4},
                                                                       {RVX_NAMED(rvxiRemap_16s_AC4R), 4, 3}},
                                            std::vector<Remap<Rvx32f>>{{RVX_NAMED(rvxiRemap_32f_C1R), 1, 1},
                                                                       {RVX_NAMED(rvxiRemap_32f_C3R), 3, 3},
                                                                       {RVX_NAMED(rvxiRemap_32f_C4R), 4, 4},
                                                                       {RVX_NAMED(rvxiRemap_32f_AC4R), 4, 3}},
                                            std::vector<Remap<Rvx64f>>{{RVX_NAMED(rvxiRemap_64f_C1R), 1, 1},
                                                                       {RVX_NAMED(rvxiRemap_64f_C3R), 3, 3},
                                                                       {RVX_NAMED(rvxiRemap_64f_C4R), 4, 4},
                                                                       {RVX_NAMED(rvxiRemap_64f_AC4R), 4, 3}});

/// Calls f(remap) for each export.
template <class F>
void forEachRemap(F f) {
    // The lists differ in type, so apply unpacks the tuple and the comma fold visits them in
    // order. f has to be generic, as it is compiled for each element type.
    std::apply(
        [&](const auto&... lists) {
            (..., [&](const auto& list) {
                for (const auto& r : list) f(r);
            }(lists));
        },
        kRemaps);
}

/// Calls f(remap) for the exports of one element type.
template <class T, class F>
void forEachRemapOf(F f) {
    // Getting a list by its type compiles only while each element type has a single list in the
    // tuple.
    for (const auto& r : std::get<std::vector<Remap<T>>>(kRemaps)) f(r);
}

// The smooth edge is a flag and not a kind, so tests combine it with these.
inline constexpr int kKinds[] = {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic3, rvxInterpLanczos};

/// Maps of one row that hold the given points.
template <class M>
std::pair<Image<M>, Image<M>> mapsOf(const std::vector<std::pair<double, double>>& points, Shape shape = {0, 1}) {
    // Width and height are overwritten, so a caller's shape matters only for its other fields.
    shape.width = int(points.size());
    shape.height = 1;
    Image<M> xs(shape, 1, [&](int x, int, int) { return M(points[x].first); }),
        ys(shape, 1, [&](int x, int, int) { return M(points[x].second); });
    // Named images in a braced pair would be copied without the moves.
    return {std::move(xs), std::move(ys)};
}

}  // namespace rvx::test
