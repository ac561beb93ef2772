// Horner's scheme for numbers and for vectors. Coefficients come highest power first.
#pragma once

#include <array>
#include <cmath>

#include "simd/simd.h"

namespace rvx::math {

/// Every step is one fused multiply-add.
template <class V, class T, size_t Count>
RVX_INLINE V horner(V x, const std::array<T, Count>& coefficients) {
    using std::fma;
    V sum = coefficients[0];
    simd::unroll<Count - 1>([&](int i) RVX_INLINE_LAMBDA { sum = fma(sum, x, V(coefficients[i + 1])); });
    return sum;
}

template <class V, class T, class... Lower>
RVX_INLINE V horner(V x, T highest, T next, Lower... lower) {
    return horner(x, std::array{highest, next, lower...});
}

/// Every product and every sum is rounded.
template <class V, class T, class... Lower>
RVX_INLINE V hornerUnfused(V x, T highest, Lower... lower) {
    V sum = highest;
    ((sum = sum * x + lower), ...);
    return sum;
}

}  // namespace rvx::math
