// The bilinear and quadrangle warp exports in their tables.
#pragma once

#include <rvxip/bilinear.h>

#include <tuple>
#include <vector>

#include "support/support.h"

namespace rvx::test {

// One table row for element type T. Forward and backward exports share a signature, so one row
// type holds both and `direction` is what tells them apart.
template <class T>
struct BilinearWarp {
    using Element = T;
    // The arguments run source, size, step and region, then destination, step and region, then the
    // map, the interpolation and the work buffer. The export takes no direction, though the query
    // that sizes its buffer does.
    Named<RvxStatus(const T*, RvxiSize, int, RvxiRect, T*, int, RvxiRect, const double[2][4], int, Rvx8u*)> function;
    // Must match the C1, C3 or C4 of the export: the signature is the same for all three, so the
    // compiler cannot catch a wrong number.
    int channels;
    RvxiWarpDirection direction;
};

// A tuple of vectors, because rows of different element types are different types and cannot share
// one vector.
inline const auto kBilinearWarps =
    std::make_tuple(std::vector<BilinearWarp<Rvx8u>>{{RVX_NAMED(rvxiWarpBilinear_8u_C1R), 1, rvxWarpForward},
                                                     {RVX_NAMED(rvxiWarpBilinear_8u_C3R), 3, rvxWarpForward},
                                                     {RVX_NAMED(rvxiWarpBilinear_8u_C4R), 4, rvxWarpForward},
                                                     {RVX_NAMED(rvxiWarpBilinearBack_8u_C1R), 1, rvxWarpBackward},
                                                     {RVX_NAMED(rvxiWarpBilinearBack_8u_C3R), 3, rvxWarpBackward},
                                                     {RVX_NAMED(rvxiWarpBilinearBack_8u_C4R), 4, rvxWarpBackward}},
                    std::vector<BilinearWarp<Rvx16u>>{{RVX_NAMED(rvxiWarpBilinear_16u_C1R), 1, rvxWarpForward},
                                                      {RVX_NAMED(rvxiWarpBilinear_16u_C3R), 3, rvxWarpForward},
                                                      {RVX_NAMED(rvxiWarpBilinear_16u_C4R), 4, rvxWarpForward},
                                                      {RVX_NAMED(rvxiWarpBilinearBack_16u_C1R), 1, rvxWarpBackward},
                                                      {RVX_NAMED(rvxiWarpBilinearBack_16u_C3R), 3, rvxWarpBackward},
                                                      {RVX_NAMED(rvxiWarpBilinearBack_16u_C4R), 4, rvxWarpBackward}},
                    std::vector<BilinearWarp<Rvx32f>>{{RVX_NAMED(rvxiWarpBilinear_32f_C1R), 1, rvxWarpForward},
                                                      {RVX_NAMED(rvxiWarpBilinear_32f_C3R), 3, rvxWarpForward},
                                                      {RVX_NAMED(rvxiWarpBilinear_32f_C4R), 4, rvxWarpForward},
                                                      {RVX_NAMED(rvxiWarpBilinearBack_32f_C1R), 1, rvxWarpBackward},
                                                      {RVX_NAMED(rvxiWarpBilinearBack_32f_C3R), 3, rvxWarpBackward},
                                                      {RVX_NAMED(rvxiWarpBilinearBack_32f_C4R), 4, rvxWarpBackward}});

/// Calls f(warp) for each bilinear warp, forward and backward.
template <class F>
void forEachBilinearWarp(F f) {
    // `std::apply` turns the tuple into a pack, and the comma fold visits its lists from left to
    // right: 8u, 16u, then 32f, six rows each, so 18 calls.
    std::apply(
        [&](const auto&... lists) {
            (..., [&](const auto& list) {
                // `f` is called with three row types, so it must be generic; it can read the pixel
                // type from the row's `Element`.
                for (const auto& w : list) f(w);
            }(lists));
        },
        kBilinearWarps);
}

// Has no direction: the map is given by a pair of quadrangles instead of coefficients.
template <class T>
struct QuadWarp {
    using Element = T;
    // The source quadrangle follows the source region and the destination quadrangle follows the
    // destination region. Both have the same type, so swapping them would still compile.
    Named<RvxStatus(const T*, RvxiSize, int, RvxiRect, const double[4][2], T*, int, RvxiRect, const double[4][2], int,
                    Rvx8u*)>
        function;
    int channels;
};

inline const auto kQuadWarps =
    std::make_tuple(std::vector<QuadWarp<Rvx8u>>{{RVX_NAMED(rvxiWarpBilinearQuad_8u_C1R), 1},
                                                 {RVX_NAMED(rvxiWarpBilinearQuad_8u_C3R), 3},
                                                 {RVX_NAMED(rvxiWarpBilinearQuad_8u_C4R), 4}},
                    std::vector<QuadWarp<Rvx16u>>{{RVX_NAMED(rvxiWarpBilinearQuad_16u_C1R), 1},
                                                  {RVX_NAMED(rvxiWarpBilinearQuad_16u_C3R), 3},
                                                  {RVX_NAMED(rvxiWarpBilinearQuad_16u_C4R), 4}},
                    std::vector<QuadWarp<Rvx32f>>{{RVX_NAMED(rvxiWarpBilinearQuad_32f_C1R), 1},
                                                  {RVX_NAMED(rvxiWarpBilinearQuad_32f_C3R), 3},
                                                  {RVX_NAMED(rvxiWarpBilinearQuad_32f_C4R), 4}});

/// Calls f(warp) for each quadrangle warp.
template <class F>
void forEachQuadWarp(F f) {
    // The same walk as for the bilinear warps, here over three lists of three rows: nine calls.
    std::apply(
        [&](const auto&... lists) {
            (..., [&](const auto& list) {
                // One copy of `f` serves the whole walk, so results reach the caller only through
                // what it refers to.
                for (const auto& w : list) f(w);
            }(lists));
        },
        kQuadWarps);
}

}  // namespace rvx::test
