// The weights of the two-parameter family of cubic filters, as polynomials in a position's fraction t.
#pragma once

#include <array>
#include <cmath>

namespace rvx::warp {

/// Row r holds the coefficients of t^(3 - r), column k those of the tap at offset k - 1.
template <class R>
using CubicMatrix = std::array<std::array<R, 4>, 4>;

/// Each coefficient is worked in double precision and rounded once to R.
template <class R = float>
CubicMatrix<R> ownCubicCoeffsBC(double b, double c) {
    constexpr double kSixth = 0x1.5555555555555p-3, kThird = 0x1.5555555555555p-2;
    const auto outerCube = std::fma(-kSixth, b, -c), innerCube = std::fma(-1.5, b, 2.0) - c,
               slope = std::fma(-0.5, b, -c);
    return {{{R(outerCube), R(innerCube), R(-innerCube), R(-outerCube)},
             {R(c + std::fma(0.5, b, c)), R(((b - 3.0) + b) + c), R(-std::fma(2.5, b, c) - (c - 3.0)), R(-c)},
             {R(slope), 0, R(-slope), 0},
             {R(b * kSixth), R(std::fma(b, -kThird, 1.0)), R(b * kSixth), 0}}};
}

}  // namespace rvx::warp
