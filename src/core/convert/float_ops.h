// What becomes of one vector of floating-point values in a conversion to integers: it is scaled, rounded and saturated.
#pragma once

#include "base/rounding.h"
#include "core/math/float_bits.h"

namespace rvx::conversion {

struct Unscaled {
    template <class V>
    RVX_INLINE V operator()(V x) const {
        return x;
    }
};

/// x * 2^-scaleFactor, which is exact unless it is far too small or too large for any integer type.
template <class T>
class Scaled {
public:
    explicit Scaled(int scaleFactor) {
        // Beyond this reach every finite value gives zero or saturates. It takes two factors to get there.
        constexpr int kReach = math::kExponentBias<T> + math::kFractionWidth<T> + 34;
        const int exponent = -std::clamp(scaleFactor, -kReach, kReach);
        first_ = math::powerOfTwo<T>(exponent / 2);
        second_ = math::powerOfTwo<T>(exponent - exponent / 2);
    }

    template <int N>
    RVX_INLINE simd::Vec<T, N> operator()(simd::Vec<T, N> x) const {
        return x * first_ * second_;
    }

private:
    T first_, second_;
};

/// Rounds in the current mode.
template <class Dst, NanGives Nan, class Scale>
struct Round {
    Scale scale;

    template <class T, int N>
    RVX_INLINE simd::Vec<Dst, N> operator()(simd::Vec<T, N> x) const {
        return roundSaturated<Dst, Nan>(scale(x));
    }
};

/// Adds a half to the magnitude and truncates. That is exact if the current mode is toward zero; a sum rounded to
/// nearest turns 0.49999997 into 1.
template <class Dst, NanGives Nan, class Scale>
struct RoundHalvesAway {
    Scale scale;

    template <class T, int N>
    RVX_INLINE simd::Vec<Dst, N> operator()(simd::Vec<T, N> x) const {
        const simd::Vec<T, N> y = scale(x);
        return roundSaturated<Dst, Nan, simd::Rounding::towardZero>(
            std::is_unsigned_v<Dst> ? y + T(0.5) : (abs(y) + T(0.5)) | (y & T(-0.0)));
    }
};

/// Rounds in the current mode, after adding `half`, which is 0 or 0.5.
struct RoundToUnsigned32 {
    Scaled<float> scale;
    float half;
    uint32_t nanResult;

    RVX_INLINE simd::Vec<uint32_t> operator()(simd::Vec<float> x) const {
        // From 2^31 on, floats are whole numbers, and their low 32 bits are those of the number 2^32 lower.
        const simd::Vec<float> y = max(scale(x) + half, 0);
        const auto wrapped =
            simd::bitCast<uint32_t>(simd::toInt32<simd::Rounding::current>(select(y < 0x1p31F, y, y - 0x1p32F)));
        return select(isNan(x), nanResult, select(y < 0x1p32F, wrapped, kHighest<uint32_t>));
    }
};

}  // namespace rvx::conversion
