// The row filter of linear interpolation, which the volume resize shares.
#pragma once

#include <cmath>

#include "geometry/resize/resize.h"
#include "geometry/resize/row_filters.h"

namespace rvx::resize {

template <class T, class Real = LinearWeight<T>>
struct Linear : RowFilter<T, Real, Real, 2> {
    RVX_INLINE static simd::Vec<Real> across(auto tap, auto weight) {
        return simd::lerp(Linear::valuesOf(tap(0)), Linear::valuesOf(tap(1)), weight(0));
    }

    static void down(const Real* const* rows, const Real* pWeight, int64_t, int64_t length, T* pDst) {
        blendRows(rows[0], rows[1], *pWeight, length, pDst);
    }

    /// A value of the frame. It lies between its taps, so it needs no saturation.
    static T alongEdge(T first, T second, Real t) {
        const Real value = std::fma(t, Real(second) - Real(first), Real(first));
        if constexpr (std::is_integral_v<T>) return T(std::lrint(value));
        else return value;
    }
};

/// Filtered rows hold 64 times the pixel, and both passes round halves up. Written as a + w * (b - a), both fit 16-bit
/// lanes without losing a bit; w is doubled and negated for that, because 2w may be 32768.
template <>
struct Linear<uint8_t> : RowFilter<uint8_t, int16_t, uint16_t, 2> {
    static constexpr int kTapsPerPick = 2;

    static int16_t laneWeight(const uint16_t* pWeight, int) { return int16_t(-2 * *pWeight); }

    /// (a * (16384 - w) + b * w + 128) >> 8
    RVX_INLINE static simd::Vec<int16_t> across(auto tap, auto weight) {
        const auto pairs = tap(0);
        const auto first = simd::dotPairs(pairs, simd::generate<int8_t>([](int i) { return i % 2 ? 0 : 64; }));
        const auto difference = simd::dotPairs(pairs, simd::generate<int8_t>([](int i) { return i % 2 ? -64 : 64; }));
        return first + simd::mulRoundQ15(difference, weight(0));
    }

    /// (a * (16384 - w) + b * w + 2^19) >> 20
    static void down(const int16_t* const* rows, const uint16_t* pWeight, int64_t, int64_t length, uint8_t* pDst) {
        const int16_t *pFirst = rows[0], *pSecond = rows[1], weight = laneWeight(pWeight, 0);
        writeRow(pDst, length, [=](auto at) RVX_INLINE_LAMBDA {
            const auto first = at(pFirst), difference = first - at(pSecond);
            return simd::mulRoundQ15(first + simd::mulHigh(difference + difference, weight), 1 << (15 - 6));
        });
    }

    /// The frame rounds once, and an odd result rounds up from just below the half.
    static uint8_t alongEdge(uint8_t first, uint8_t second, uint16_t w) {
        const int sum = first * (kQ14One - w) + second * w;
        return uint8_t((sum + kQ14One / 2 + (sum >> 14 & 1)) >> 14);
    }
};

}  // namespace rvx::resize
