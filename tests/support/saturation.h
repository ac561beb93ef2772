// Bringing a model's exact values into an element type, as the exports store them.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace rvx::test {

/// The value clamped to T's range and converted. Integers are compared in 128 bits, floating-point values in at least
/// double precision.
template <class T, class Value>
T saturated(Value value) {
    using Wide = std::conditional_t<std::is_floating_point_v<Value>, std::common_type_t<Value, double>, __int128>;
    return T(std::clamp<Wide>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

/// Rounded in the current mode and saturated for an integer type; only converted for a floating-point one.
template <class T, class Value>
T roundedTo(Value value) {
    if constexpr (std::is_floating_point_v<T>) return T(value);
    else return saturated<T>(std::nearbyint(value));
}

}  // namespace rvx::test
