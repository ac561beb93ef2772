// Elementary functions of single values. They give the same bits on every platform, which is why
// the library builds its weights, twiddles and coordinates from them and not from the C runtime.
// All are pure: special arguments give the IEEE result, and nothing sets errno.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include "base/float_scope.h"

namespace rvx {

template <std::floating_point T>
T ownFloor(T x) {
    return std::floor(x);
}

template <std::floating_point T>
T ownCeil(T x) {
    return std::ceil(x);
}

template <std::floating_point T>
T ownSqrt(T x) {
    return std::sqrt(x);
}

/// -fma(a, b, c), negated after its rounding. Written so, GCC folds the negation into one fused operation that rounds
/// -(a·b) - c instead, which gives other bits under a directed rounding mode.
template <std::floating_point T>
T negatedFma(T a, T b, T c) {
    T sum = std::fma(a, b, c);
    asm("" : "+x"(sum));
    return -sum;
}

/// e^x, ln x and x^y, each within about half a unit in the last place.
double ownExp_64f(double x);
float ownExp_32f(float x);
double ownLn_64f(double x);
double ownPow_64f(double x, double y);

/// Within about half a unit in the last place, except for 90112 <= |x| < 2^30, where the absolute
/// error grows from 2^-48 to 2^-34.
double ownSin_64f(double x);
double ownCos_64f(double x);
/// The same bits, for a caller in the default arithmetic, such as a set-up under roundingToNearest: they leave out
/// the steps that keep them in the other modes.
double ownSinAtNearest_64f(AtNearest, double x);
double ownCosAtNearest_64f(AtNearest, double x);

enum ExpCode : int32_t { kExpInRange = 0, kExpOverflow = 3, kExpUnderflow = 4 };

/// e^x in single precision, for the lanes that a vector exponential cannot handle. It is a unit or
/// two off even at 0, so ordinary arguments belong to ownExp_32f.
ExpCode ownExpStatus_32f(const float* x, float* result);

}  // namespace rvx
