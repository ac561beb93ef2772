// Sines and cosines of arguments too large for a reduction by a few pieces of pi. The significand is
// multiplied by the bits of 1/(2 pi) that its exponent selects, which leaves the fraction of a turn.
#pragma once

#include <cmath>

#include "core/math/lanes.h"
#include "core/math/tables.h"

namespace rvx::math {

/// An angle as a whole number of steps of a table that spans one turn, and a small rest in radians.
template <class V>
struct TableAngle {
    decltype(bitsOf(V{})) index;
    Split<V> rest;
};

/// The angle of `top + middle + low` turns, three exact pieces of which `top` has a magnitude in [1, 2).
template <int Steps, class V, class T>
RVX_INLINE TableAngle<V> angleOfTurns(V top, V middle, V low, Split<T> twoPi) {
    using std::fma;
    constexpr T kStepShifter = kShifter<T> / Steps;
    const V shifted = top + kStepShifter;
    const V offset = top - (shifted - kStepShifter);
    const V hi = offset + middle, lo = (middle + (offset - hi)) + low;
    const V r = hi * twoPi.hi;
    return {bitsOf(shifted) & (Steps - 1), {r, fma(lo, twoPi.hi, fma(hi, twoPi.lo, fma(hi, twoPi.hi, -r)))}};
}

/// value + slope * r, and what its two roundings lost.
template <class V>
RVX_INLINE Split<V> alongTangent(const Tangent<V>& point, V r) {
    using std::fma;
    const V partial = fma(point.slope.hi, r, point.value.hi);
    const V sum = fma(r, point.slope.lo, partial);
    return {sum, fma(r, point.slope.lo, partial - sum) + fma(point.slope.hi, r, point.value.hi - partial)};
}

extern const std::array<Tangent<float>, 256> ownSinTable_32f;

/// Whole entries and a transposition are faster than a gather for each member.
RVX_INLINE Tangent<Floats> sinTableAt(Words index) {
    uint32_t indices[Words::kSize];
    simd::store(indices, index);
    std::array<Floats, 4> entries;
    simd::unroll<4>([&](int k) RVX_INLINE_LAMBDA {
        entries[k] = simd::loadPieces<float, Floats::kSize, 4>(
            [&](int i) RVX_INLINE_LAMBDA { return &ownSinTable_32f[indices[4 * k + i]]; });
    });
    const auto members = simd::deinterleave(entries);
    return {{members[0], members[1]}, {members[2], members[3]}};
}

/// Into the steps of ownSinTable_32f. Lanes that are not finite and above 10000 in magnitude give any index and rest.
RVX_INLINE TableAngle<Floats> ownTrigReduceLarge_32f(Floats x) {
    // The 96 bits of 2/pi that end at `last`, from four of its words.
    const Words last = (bitsOf(abs(x)) >> 23) - 56, offset = last & 31;
    const auto window = [&](int back) RVX_INLINE_LAMBDA {
        const Words words = simd::generate<uint32_t>([](int i) { return ownTwoOverPiBits(32 * i); });
        const Words index = (last >> 5) - back;
        return permute(words, index) << offset | permute(words, index + 1) >> 1 >> (31 - offset);
    };
    const auto wide = [](Words v) RVX_INLINE_LAMBDA { return simd::convert<uint64_t>(v); };
    const Words significand = (bitsOf(x) & kFractionMask<float>) | (kFractionMask<float> + 1);
    const Words high = significand >> 16, low = significand & 0xFFFF, lowest = window(0);
    // The low halves of the last two products are dropped, not carried.
    const Words carried = high * (lowest >> 16) + (low * (lowest >> 16) >> 16) + (high * (lowest & 0xFFFF) >> 16);
    const auto turns = wide(significand) * (wide(window(2)) << 32 | wide(window(1))) + wide(carried);

    const auto piece = [&](auto bits, float unit) RVX_INLINE_LAMBDA {
        return simd::convert<float>(simd::convert<int32_t>(bits)) * unit | signOf(x);
    };
    return angleOfTurns<256>(piece(turns >> 41 | 1 << 23, 0x1p-23F), piece(turns >> 18 & 0x7FFFFF, 0x1p-46F),
                             piece(turns & 0x3FFFF, 0x1p-64F), Split{floatOf(0x40C90FDB), floatOf(0xB43BBD2E)});
}

/// The single and the combined rows add their last terms in different orders, which shows in the last bit.
enum class LastSum { single, combined };

/// The sine of `angle` plus `quarterTurns` quarter turns.
template <LastSum Order>
RVX_INLINE Floats ownTrigEvalLarge_32f(const TableAngle<Floats>& angle, int quarterTurns) {
    const Tangent<Floats> point = sinTableAt((angle.index + 64 * quarterTurns) & 255);
    const Floats r = angle.rest.hi, r2 = r * r;
    const auto [main, lost] = alongTangent(point, r);
    const Floats sinExcess = fma(r2, floatOf(0x3C08885C), floatOf(0xBE2AAAAB)) * r2 * r;
    const Floats cosExcess = fma(r2, floatOf(0x3D2AAA7C), -0.5F) * r2;
    const Floats slope = fnma(point.value.hi, r, point.slope.lo + point.slope.hi);
    const Floats small = fma(point.value.hi, cosExcess, fma(slope, angle.rest.lo, point.value.lo));
    return main +
           (Order == LastSum::single ? small + fma(slope, sinExcess, lost) : fma(slope, sinExcess, small) + lost);
}

/// The cosine of a finite x above 2^23 in magnitude, within about half a unit in the last place.
double ownCosLargeArg_64f(double x);

}  // namespace rvx::math
