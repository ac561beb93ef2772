// Order keys: unsigned integers whose order is the order in which a median ranks the values.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace rvx::filter::median {

template <class T>
using Key = std::conditional_t<
    sizeof(T) == 1, uint8_t,
    std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

/// Signed integers have their sign bit flipped. A float's sign bit is flipped when it is clear and all its bits when it
/// is set, so that -NaN, -inf, ..., -0 come before +0, ..., +inf, +NaN.
template <class T>
constexpr Key<T> orderKey(T value) {
    using K = Key<T>;
    constexpr K kSign = K(1) << (8 * sizeof(T) - 1);
    const K bits = std::bit_cast<K>(value);
    if constexpr (std::is_floating_point_v<T>) return bits & kSign ? K(~bits) : K(bits | kSign);
    else if constexpr (std::is_signed_v<T>) return K(bits ^ kSign);
    else return bits;
}

template <class T>
constexpr T valueOfKey(Key<T> key) {
    using K = Key<T>;
    constexpr K kSign = K(1) << (8 * sizeof(T) - 1);
    if constexpr (std::is_floating_point_v<T>) return std::bit_cast<T>(key & kSign ? K(key ^ kSign) : K(~key));
    else if constexpr (std::is_signed_v<T>) return std::bit_cast<T>(K(key ^ kSign));
    else return key;
}

}  // namespace rvx::filter::median
