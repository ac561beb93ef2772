// The geometry queries of the warps in the guarded sweep: where a region lands under a map, and the map of a region onto
// a quadrangle, with every array that they read or write a block of its own of exactly its size.
#pragma once

#include <rvxip/warp.h>

#include <cstddef>

#include "support/sweep.h"

namespace rvx::test {

/// The region of a case: at least 2 x 2 pixels, which no map of the sweep makes degenerate, and away from the origin.
inline RvxiRect geometryRegionOf(const sweep::Call& call) {
    return {call.width() % 3, call.height() % 5, call.width() + 1, call.height() + 1};
}

/// A convex quadrangle that is no parallelogram, clockwise from the top left as the corners of a region run.
inline constexpr double kSweptQuad[4][2] = {{1, 2}, {50.5, 4}, {47, 41.25}, {3, 38}};

/// Asks where `region` lands under `map`, its bound, and the map of it onto kSweptQuad.
template <class Rect, size_t kRows, size_t kColumns>
void askGeometry(sweep::Call& call, Rect region, const double (&map)[kRows][kColumns],
                 RvxStatus (*quad)(Rect, double[4][2], const double[kRows][kColumns]),
                 RvxStatus (*bound)(Rect, double[2][2], const double[kRows][kColumns]),
                 RvxStatus (*transform)(Rect, const double[4][2], double[kRows][kColumns])) {
    const auto* coeffs = call.inputOf(map, kRows);
    const auto results = [&](int64_t bytes) -> Buffer& { return call.work(bytes, sweep::Element::f64); };
    call(quad, region, results(sizeof(double[4][2])).template data<double[2]>(), coeffs);
    call(bound, region, results(sizeof(double[2][2])).template data<double[2]>(), coeffs);
    call(transform, region, call.inputOf(kSweptQuad, 4), results(sizeof map).template data<double[kColumns]>());
}

}  // namespace rvx::test
