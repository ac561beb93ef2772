// The weights of the two-parameter family of cubic filters, as polynomials in a position's fraction t.
#pragma once

#include <array>
#include <cmath>

#include "core/math/scalar.h"

namespace rvx::warp {

/// Row r holds the coefficients of t^(3 - r), column k those of the tap at offset k - 1.
template <class R>
using CubicMatrix = std::array<std::array<R, 4>, 4>;

/// Each coefficient is worked in double precision and rounded once to R; one that appears with both signs is rounded
/// once and negated, so that the two stay opposite in any rounding mode.
template <class R = float>
CubicMatrix<R> ownCubicCoeffsBC(double b, double c) {
    constexpr double kSixth = 0x1.5555555555555p-3, kThird = 0x1.5555555555555p-2;
    const R outerCube = R(std::fma(-kSixth, b, -c)), innerCube = R(std::fma(-1.5, b, 2.0) - c),
            slope = R(std::fma(0.5, b, c)), sixth = R(b * kSixth);
    return {{{outerCube, innerCube, -innerCube, -outerCube},
             {R(c + std::fma(0.5, b, c)), R(((b - 3.0) + b) + c), R(negatedFma(2.5, b, c) - (c - 3.0)), R(-c)},
             {-slope, 0, slope, 0},
             {sixth, R(std::fma(b, -kThird, 1.0)), sixth, 0}}};
}

}  // namespace rvx::warp
