// The samplers of rows of source points that the bilinear and quadrangle warps choose from.
#pragma once

#include "geometry/remap/gathers.h"

namespace rvx::warp {

template <class T, int C>
using Gather = void (*)(const T*, int64_t, T*, const float*, const float*, int, const remap::Bounds&);

template <class T, int C>
struct Sampler {
    Gather<T, C> gather;
    remap::Bounds bounds;
};

/// The sampler of a kind. Tested ones write only the points of the region; untested ones take every point, the cubic
/// one up to a pixel beyond the image.
template <class T, int C>
Sampler<T, C> samplerOf(int kind, bool tested, const remap::Bounds& region) {
    using Layout = Interleaved<C>;
    if (kind == rvxInterpCubic)
        return {
            remap::cubicRow<T, Layout>,
            tested ? region : remap::Bounds{-1, -1, region.xLast + 1, region.yLast + 1, region.xLast, region.yLast}};
    if (kind == rvxInterpLinear)
        return {tested ? remap::linearBoundedRow<T, Layout> : remap::linearGatherRow<T, Layout>, region};
    return {tested ? remap::nearestGatherRow<T, Layout, true> : remap::nearestGatherRow<T, Layout, false>, region};
}

}  // namespace rvx::warp
