// True values of the elementary functions, and the distance from them.
#pragma once

#include <algorithm>
#include <cmath>

#include "support/support.h"

namespace rvx::test {

/// sin(x + quarterTurns * pi/2) for |x| below 2^30. It reduces x itself, which not every C runtime does well.
inline long double trueSine(long double x, int quarterTurns) {
    const long double n = std::round(x / 1.57079632679489661923L);
    const long double r = x - n * 0x1.921FB544p0L - n * 0x1.0B4611A6p-34L - n * 0x1.3198A2E03707344Ap-69L;
    const int64_t quadrant = int64_t(n) + quarterTurns;
    return (quadrant & 1 ? std::cos(r) : std::sin(r)) * (quadrant & 2 ? -1 : 1);
}
inline long double trueSin(long double x) { return trueSine(x, 0); }
inline long double trueCos(long double x) { return trueSine(x, 1); }

/// In units in the last place of T.
template <class T>
double ulpsOff(T actual, long double expected) {
    using Range = std::numeric_limits<T>;
    if (actual == T(expected) && std::isinf(actual)) return 0;
    const int exponent =
        expected == 0 ? Range::min_exponent - 1 : std::max(std::ilogb(expected), Range::min_exponent - 1);
    return double(std::ldexp(std::abs(actual - expected), Range::digits - 1 - exponent));
}

/// A positive number with its exponent in [low, high), the same on every platform.
inline double randomMagnitude(int low, int high) {
    const int exponent = randomIn(low, high - 1);
    return std::ldexp(randomIn(1.0, 2.0), exponent);
}

inline double eitherSign(double x) { return randomBits() % 2 ? x : -x; }

}  // namespace rvx::test
