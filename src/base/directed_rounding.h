// Rounding in a direction that a kernel is given, such as its caller's, while it runs to nearest.
#pragma once

#include <cmath>
#include <cstdint>

#include "simd/control.h"
#include "simd/vec.h"

namespace rvx {

/// v made a whole number in `direction`, a rounding field of MXCSR, whatever the mode in force; any other value of
/// `direction` rounds in the mode in force.
template <class R>
RVX_INLINE R wholeIn(R v, uint32_t direction) {
    if (direction == mxcsr::kDown) return std::floor(v);
    if (direction == mxcsr::kUp) return std::ceil(v);
    if (direction == mxcsr::kTowardZero) return std::trunc(v);
    return std::nearbyint(v);
}

}  // namespace rvx
