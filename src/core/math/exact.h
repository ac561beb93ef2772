// Compile-time arithmetic with far more bits than a double, so that the math tables and the
// remainders of their entries can be computed from their rules.
#pragma once

#include <bit>
#include <cstdint>

#include "core/math/float_bits.h"

namespace rvx::math {

/// A two's-complement fixed-point number with 64 integer and 192 fraction bits.
class Exact {
public:
    constexpr Exact() = default;

    /// `value` must be zero or lie between 2^-140 and 2^63 in magnitude.
    constexpr Exact(double value) {
        if (value == 0) return;
        const int shift = exponentOf(value) - 52 + kFractionBits;
        const Wide placed = Wide{significandOf(value)} << shift % 64;
        limbs_[shift / 64] = uint64_t(placed);
        if (shift / 64 + 1 < kLimbCount) limbs_[shift / 64 + 1] = uint64_t(placed >> 64);
        if (value < 0) *this = -*this;
    }

    friend constexpr Exact operator+(Exact a, const Exact& b) { return a.add(b, 0, 0); }
    friend constexpr Exact operator-(Exact a, const Exact& b) { return a.add(b, ~uint64_t{0}, 1); }
    constexpr Exact operator-() const { return Exact{} - *this; }

    friend constexpr Exact operator*(const Exact& a, const Exact& b) {
        const Exact x = a.magnitude(), y = b.magnitude();
        uint64_t full[2 * kLimbCount]{};
        for (int i = 0; i < kLimbCount; ++i) {
            Wide carry = 0;
            for (int j = 0; j < kLimbCount; ++j, carry >>= 64) {
                carry += Wide{x.limbs_[i]} * y.limbs_[j] + full[i + j];
                full[i + j] = uint64_t(carry);
            }
            full[i + kLimbCount] = uint64_t(carry);
        }
        Exact product;
        for (int i = 0; i < kLimbCount; ++i) product.limbs_[i] = full[i + kLimbCount - 1];
        return a.negative() != b.negative() ? -product : product;
    }

    friend constexpr Exact operator/(const Exact& a, uint64_t divisor) {
        Exact quotient = a.magnitude();
        Wide rest = 0;
        for (int i = kLimbCount - 1; i >= 0; --i, rest %= divisor) {
            rest = rest << 64 | quotient.limbs_[i];
            quotient.limbs_[i] = uint64_t(rest / divisor);
        }
        return a.negative() ? -quotient : quotient;
    }

    constexpr bool isZero() const { return leadingExponent() < -kFractionBits; }

    /// The nearest multiple of 2^exponent.
    constexpr double nearestMultiple(int exponent) const { return cut(exponent, true); }
    /// The nearest number of `bits` significant bits.
    constexpr double rounded(int bits = 53) const { return cut(leadingExponent() - bits + 1, true); }
    constexpr float roundedToFloat() const { return float(rounded(24)); }
    /// The next double toward zero.
    constexpr double truncated() const { return cut(leadingExponent() - 52, false); }

private:
    __extension__ using Wide = unsigned __int128;
    static constexpr int kLimbCount = 4;
    static constexpr int kFractionBits = 192;
    // Below this a value is only the error of the arithmetic, left where the true value is zero.
    static constexpr int kNoiseExponent = -160;

    constexpr bool negative() const { return limbs_[kLimbCount - 1] >> 63; }
    constexpr Exact magnitude() const { return negative() ? -*this : *this; }

    constexpr Exact add(const Exact& other, uint64_t invert, Wide carry) {
        for (int i = 0; i < kLimbCount; ++i, carry >>= 64) {
            carry += Wide{limbs_[i]} + (other.limbs_[i] ^ invert);
            limbs_[i] = uint64_t(carry);
        }
        return *this;
    }

    constexpr int leadingExponent() const {
        const Exact size = magnitude();
        int i = kLimbCount - 1;
        while (i > 0 && size.limbs_[i] == 0) --i;
        return 64 * i + 63 - std::countl_zero(size.limbs_[i]) - kFractionBits;
    }

    constexpr double cut(int exponent, bool toNearest) const {
        if (leadingExponent() < kNoiseExponent) return 0;
        const Exact size = magnitude();
        const int half = exponent - 1 + kFractionBits, limb = half / 64;
        const Wide pair = Wide{limb + 1 < kLimbCount ? size.limbs_[limb + 1] : 0} << 64 | size.limbs_[limb];
        const auto units = int64_t((uint64_t(pair >> half % 64) + toNearest) / 2);
        return double(negative() ? -units : units) * powerOfTwo<double>(exponent);
    }

    uint64_t limbs_[kLimbCount]{};  // least significant first
};

}  // namespace rvx::math
