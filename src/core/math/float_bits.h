// The fields of IEEE numbers.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rvx::math {

constexpr uint32_t bitsOf(float x) { return std::bit_cast<uint32_t>(x); }
constexpr uint64_t bitsOf(double x) { return std::bit_cast<uint64_t>(x); }
constexpr float floatOf(uint32_t bits) { return std::bit_cast<float>(bits); }
constexpr double doubleOf(uint64_t bits) { return std::bit_cast<double>(bits); }

template <class T>
using BitsOf = decltype(bitsOf(T{}));
template <class T>
constexpr int kFractionWidth = std::numeric_limits<T>::digits - 1;
template <class T>
constexpr int kExponentBias = std::numeric_limits<T>::max_exponent - 1;
template <class T>
constexpr BitsOf<T> kFractionMask = (BitsOf<T>{1} << kFractionWidth<T>)-1;
template <class T>
constexpr T kInfinity = std::numeric_limits<T>::infinity();

/// What an invalid operation gives on this processor: a quiet NaN with the sign bit set.
template <class T>
constexpr T kDefaultNan = std::bit_cast<T>(~BitsOf<T>{0} << (kFractionWidth<T> - 1));

/// Adding this rounds a small number to an integer and leaves that in the low bits of the sum.
template <class T>
constexpr T kShifter = T(BitsOf<T>{3} << (kFractionWidth<T> - 1));

/// floor(log2 |x|) of a normal number.
template <class T>
constexpr int exponentOf(T x) {
    return int(bitsOf(x) << 1 >> (kFractionWidth<T> + 1)) - kExponentBias<T>;
}

/// The significand of a normal number as an integer, with its leading one.
template <class T>
constexpr BitsOf<T> significandOf(T x) {
    return (bitsOf(x) & kFractionMask<T>) | (kFractionMask<T> + 1);
}

/// 2^exponent, which must be a normal number.
template <class T>
constexpr T powerOfTwo(int exponent) {
    return std::bit_cast<T>(static_cast<BitsOf<T>>(exponent + kExponentBias<T>) << kFractionWidth<T>);
}

/// The integer that a sum with a shifter holds in its low bits.
inline int shiftedInteger(double sum) { return int32_t(bitsOf(sum)); }

/// x * factor + shifter, rounded once to nearest with ties to even whatever the caller's rounding mode, for a shifter
/// whose unit is that of the sum. Where another direction took a neighbour, the signs of the exact distances to the
/// midpoints on either side show it.
template <class T>
inline T shiftedNearest(T x, T factor, T shifter) {
    const T unit = powerOfTwo<T>(exponentOf(shifter) - kFractionWidth<T>), half = unit / 2;
    const T shifted = std::fma(x, factor, shifter), back = shifter - shifted;
    const T above = std::fma(x, factor, back - half), below = std::fma(x, factor, back + half);
    const bool odd = bitsOf(shifted) & 1;  // on a midpoint the even neighbour wins
    if (above > 0 || (above == 0 && odd)) return shifted + unit;
    if (below < 0 || (below == 0 && odd)) return shifted - unit;
    return shifted;
}

}  // namespace rvx::math
