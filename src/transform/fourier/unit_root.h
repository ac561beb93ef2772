// Roots of unity as constants.
#pragma once

#include <array>
#include <cstdint>

#include <rvxip/types.h>

namespace rvx::fourier {

inline constexpr double kTwoPi = 6.283185307179586;

/// The floats nearest to cos(2 pi k / n) and -sin(2 pi k / n), exact on the axes.
consteval Rvx32fc unitRoot(int k, int n) {
    const int quadrant = 4 * (k % n) / n;
    const long double angle = 1.57079632679489661923L * (4 * (k % n) % n) / n;
    long double series[4] = {}, term = 1;  // the Taylor terms of exp(i angle), by their power of i
    for (int power = 0; power < 28; term *= angle / ++power) series[(power + quadrant) % 4] += term;
    return {float(series[0] - series[2]), float(series[3] - series[1])};
}

/// The first Count powers of exp(-2 pi i / N).
template <int N, int Count = N>
inline constexpr auto kUnitRoots = []() consteval {
    std::array<Rvx32fc, Count> roots{};
    for (int k = 0; k < Count; ++k) roots[k] = unitRoot(k, N);
    return roots;
}
();

}  // namespace rvx::fourier
