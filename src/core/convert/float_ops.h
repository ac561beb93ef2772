// What becomes of one vector of floating-point values in a conversion to integers: a first step prepares it, and a
// second rounds and saturates it.
#pragma once

#include "base/rounding.h"
#include "core/math/float_bits.h"

namespace rvx::conversion {

enum class NanGives { lowest, highest, bySign };

/// Relies on a NaN or a value beyond 32 bits converting to -2^31, which saturates to the type's minimum.
template <class Dst, NanGives Nan, simd::Rounding R = simd::Rounding::current, class T, int N>
RVX_INLINE simd::Vec<Dst, N> roundSaturated(simd::Vec<T, N> v) {
    if constexpr (std::is_same_v<T, float> && std::is_same_v<Dst, int32_t>) {
        // No float holds the maximum. As integers, the NaNs without a sign lie above all numbers.
        static_assert(Nan != NanGives::highest);
        const auto tooLarge =
            Nan == NanGives::bySign ? simd::bitCast<int32_t>(v) >= int32_t(math::bitsOf(0x1p31F)) : v >= 0x1p31F;
        return select(tooLarge, kHighest<Dst>, simd::toInt32<R>(v));
    } else {
        static_assert(Nan != NanGives::bySign);
        const simd::Vec<T, N> highest = T(kHighest<Dst>);
        return simd::saturate<Dst>(simd::toInt32<R>(Nan == NanGives::highest ? min(v, highest) : min(highest, v)));
    }
}

struct Unscaled {
    static constexpr auto kRounding = simd::Rounding::current;

    template <class V>
    RVX_INLINE V operator()(V x) const {
        return x;
    }
};

/// x * 2^-scaleFactor, plus a half away from zero if asked. That rounds halves away exactly when both this sum and the
/// conversion go toward zero; a sum rounded to nearest would turn 0.49999997 into 1.
template <class T>
class Scaled {
public:
    static constexpr auto kRounding = simd::Rounding::current;

    Scaled(int scaleFactor, bool addHalf) : half_(addHalf ? T(0.5) : 0) {
        // Beyond this reach every finite value gives zero or saturates. It takes two factors to get there.
        constexpr int kReach = math::kExponentBias<T> + math::kFractionWidth<T> + 34;
        const int exponent = -std::clamp(scaleFactor, -kReach, kReach);
        first_ = math::powerOfTwo<T>(exponent / 2);
        second_ = math::powerOfTwo<T>(exponent - exponent / 2);
    }

    template <int N>
    RVX_INLINE simd::Vec<T, N> operator()(simd::Vec<T, N> x) const {
        return fma(x * first_, second_, (x & T(-0.0)) | half_);
    }

private:
    T first_, second_, half_;
};

/// The financial rounding of doubles, which adds its half in the caller's rounding mode.
class ScaledWithInexactHalf {
public:
    static constexpr auto kRounding = simd::Rounding::towardZero;

    explicit ScaledWithInexactHalf(int scaleFactor)
        : factor_(math::powerOfTwo<double>(-std::clamp(scaleFactor, -1008, 1022))) {}

    template <int N>
    RVX_INLINE simd::Vec<double, N> operator()(simd::Vec<double, N> x) const {
        return (abs(x * factor_) + 0.5) | (x & -0.0);
    }

private:
    double factor_;
};

template <class Dst, NanGives Nan, class Prepare>
struct Round {
    Prepare prepare;

    template <class T, int N>
    RVX_INLINE simd::Vec<Dst, N> operator()(simd::Vec<T, N> x) const {
        return roundSaturated<Dst, Nan, Prepare::kRounding>(prepare(x));
    }
};

struct RoundToUnsigned {
    Scaled<float> prepare;
    uint32_t nanResult;

    RVX_INLINE simd::Vec<uint32_t> operator()(simd::Vec<float> x) const {
        // From 2^31 on, floats are whole numbers, and their low 32 bits are those of the number 2^32 lower.
        const simd::Vec<float> y = max(prepare(x), 0);
        const auto wrapped =
            simd::bitCast<uint32_t>(simd::toInt32<simd::Rounding::current>(select(y < 0x1p31F, y, y - 0x1p32F)));
        return select(isNan(x), nanResult, select(y < 0x1p32F, wrapped, kHighest<uint32_t>));
    }
};

}  // namespace rvx::conversion
