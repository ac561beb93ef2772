// The angle of a point, of vectors of floats: the common path of the row's first body, for kernels that find the angle
// of values still in registers. Its results are those of ownsAtan2_32f.
#pragma once

#include <cmath>

#include "core/math/lanes.h"
#include "core/math/polynomial.h"
#include "core/math/row_frame.h"

namespace rvx::math::arctangent {

constexpr float kPi = floatOf(0x40490FDB), kHalfPi = kPi / 2;
/// Between these, no reciprocal or sum of the common paths leaves the normal range.
constexpr float kSmallest = 0x1p-125F, kTooLarge = 0x1p123F;

/// Zeros are frequent in gradients, so the common paths are arranged to get them right. The bits of magnitudes order
/// as signed integers; with 2^31 - 1 added, zero becomes the largest and the nonzero magnitudes below kSmallest the
/// smallest, so that each bound is one signed comparison.
RVX_INLINE simd::Mask<float> isSpecial(Floats y, Floats x) {
    constexpr int32_t kShift = INT32_MAX, kLarge = int32_t(bitsOf(kTooLarge)),
                      kSmall = int32_t(bitsOf(kSmallest) + uint32_t{kShift});
    const auto bitsX = simd::bitCast<int32_t>(abs(x)), bitsY = simd::bitCast<int32_t>(abs(y));
    return (max(bitsX, bitsY) > kLarge - 1) | (min(bitsX + kShift, bitsY + kShift) < kSmall);
}

RVX_INLINE simd::Mask<float> hasSignBit(Floats x) { return simd::bitCast<int32_t>(x) < 0; }

RVX_INLINE Block<float> inQuadrantOf(Floats y, Floats x, Floats angle, float pi) {
    return {{select(hasSignBit(x), pi - angle, angle) | signOf(y)}, isSpecial(y, x)};
}

/// The angle is base + atan(numerator / denominator), a quotient in [-1, 1].
struct Octant {
    Floats numerator, denominator, base;
};

RVX_INLINE Octant octantOf(Floats y, Floats x) {
    const Floats run = max(abs(x), kSmallest);  // gives the origin the angle 0
    const auto flat = abs(y) < run;
    return {select(flat, abs(y), -abs(x)), max(abs(y), run), select(flat, 0, Floats(kHalfPi))};
}

/// A point turned into the first octant: its angle there is base + atan(r).
struct Turned {
    Floats r, base;
};

/// The first half of the common path, up to the quotient. Kernels that finish one block's angles while they turn the
/// next block's points overlap the two halves' chains of dependent steps.
RVX_INLINE Turned turned(Floats y, Floats x) {
    const auto [numerator, denominator, base] = octantOf(y, x);
    // Dividing the mantissas keeps the remainder exact; only the last scaling can round, into the subnormal range.
    const Floats exponentField = kInfinity<float>;
    const Floats top = (numerator & ~exponentField) | 1, bottom = (denominator & ~exponentField) | 1;
    const Floats reciprocal = 1 / bottom, estimate = top * reciprocal;
    const Floats inverseScale = simd::bitCast<float>(bitsOf(0x1p127F) - bitsOf(denominator & exponentField));
    return {fma(fnma(estimate, bottom, top), reciprocal, estimate) * (numerator & exponentField) * inverseScale, base};
}

/// The second half: the polynomial of the quotient, and the angle in the point's quadrant.
RVX_INLINE Block<float> fromTurned(Floats y, Floats x, Turned turned) {
    const auto [r, base] = turned;
    const Floats r2 = r * r, r4 = r2 * r2;
    const Floats even =
        horner(r4, floatOf(0x3B322CC0), floatOf(0x3D2BC384), floatOf(0x3DD96474), floatOf(0x3E4CB79F), 1.0F);
    const Floats odd = horner(r4, floatOf(0xBC7F2631), floatOf(0xBD987629), floatOf(0xBE1161F8), floatOf(0xBEAAAA49));
    return inQuadrantOf(y, x, fma(fma(odd, r2, even), r, base), kPi);
}

RVX_INLINE Block<float> common(Floats y, Floats x) { return fromTurned(y, x, turned(y, x)); }

/// The angle of one point in extended precision, rounded once; a NaN is passed on.
float inExtended(float y, float x);

/// The angles of a vector of points whose first `count` lanes count, as the row computes them, from the points turned
/// into the first octant. Whoever calls this outside a row has the row's floating-point scope.
template <class Count>
RVX_INLINE Floats of(Floats y, Floats x, Turned turned, Count count) {
    const Block<float> block = fromTurned(y, x, turned);
    if (const auto special = block.special & simd::firstLanes<float>(count); any(special)) [[unlikely]]
        return select(special, laneByLane(special, inExtended, y, x), block.results[0]);
    return block.results[0];
}

}  // namespace rvx::math::arctangent
