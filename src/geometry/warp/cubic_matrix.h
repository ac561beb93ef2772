// The weights of the two-parameter family of cubic filters, as polynomials in a position's fraction t.
#pragma once

#include <array>
#include <cmath>

namespace rvx::warp {

/// Row r holds the coefficients of t^(3 - r), column k those of the tap at offset k - 1.
using CubicMatrix = std::array<std::array<float, 4>, 4>;

inline CubicMatrix ownCubicCoeffsBC(double b, double c) {
    constexpr double kSixth = 0x1.5555555555555p-3, kThird = 0x1.5555555555555p-2;
    const auto outerCube = std::fma(-kSixth, b, -c), innerCube = std::fma(-1.5, b, 2.0) - c,
               slope = std::fma(-0.5, b, -c);
    return {{{float(outerCube), float(innerCube), float(-innerCube), float(-outerCube)},
             {float(c + std::fma(0.5, b, c)), float(((b - 3.0) + b) + c), float(-std::fma(2.5, b, c) - (c - 3.0)),
              float(-c)},
             {float(slope), 0, float(-slope), 0},
             {float(b * kSixth), float(std::fma(b, -kThird, 1.0)), float(b * kSixth), 0}}};
}

}  // namespace rvx::warp
