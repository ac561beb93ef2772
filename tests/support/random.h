// Random values that are the same on every platform. Each test starts the sequence anew.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace rvx::test {

inline uint64_t randomState = 0;

inline uint64_t randomBits() {
    uint64_t z = randomState += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

/// Uniform from `low` to `high`, which an integer can reach.
template <class T>
T randomIn(T low, std::type_identity_t<T> high) {
    if constexpr (std::is_floating_point_v<T>)
        return T(low + (double(high) - low) * double(randomBits() >> 11) * 0x1p-53);
    else return T(uint64_t(low) + randomBits() % (uint64_t(high) - uint64_t(low) + 1));
}

/// Any integer, with the extremes and small values more often than their share; a floating-point value within 1000 of
/// 0.
template <class T>
T randomValue() {
    using Range = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        return randomIn<T>(-1000, 1000);
    } else {
        const T edges[] = {0, Range::min(), Range::max(), T(randomIn(-3, 3))};
        const uint64_t choice = randomBits() % 32;
        return choice < 4 ? edges[choice] : T(randomBits());
    }
}

/// As randomValue, but a quarter of floating-point values are zeros, subnormals, extremes, infinities or NaN.
template <class T>
T hostileValue() {
    using Range = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        const T specials[] = {
            0, Range::denorm_min(), Range::min(), 1, Range::max(), Range::infinity(), Range::quiet_NaN(), 2.5};
        if (const uint64_t choice = randomBits() % 32; choice < 8)
            return randomBits() % 2 ? specials[choice] : -specials[choice];
    }
    return randomValue<T>();
}

}  // namespace rvx::test
