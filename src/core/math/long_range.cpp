#include "core/math/long_range.h"

#include <cmath>

#include "core/math/polynomial.h"

namespace rvx::math {
namespace {

using std::fma;

constexpr auto ownSinTable_32f = makeSinTable_32f();
constexpr auto ownCosTab512_64f = makeCosTable_64f();

/// The angle of `top + middle + low` turns, three exact pieces of which `top` has a magnitude in [1, 2).
template <int Steps, class T>
TableAngle<T> angleOfTurns(T top, T middle, T low, Split<T> twoPi) {
    constexpr T kStepShifter = kShifter<T> / Steps;
    const T shifted = top + kStepShifter;
    const T offset = top - (shifted - kStepShifter);
    const T hi = offset + middle, lo = (middle + (offset - hi)) + low;
    const T r = hi * twoPi.hi;
    return {int(bitsOf(shifted) % Steps), {r, fma(lo, twoPi.hi, fma(hi, twoPi.lo, fma(hi, twoPi.hi, -r)))}};
}

/// value + slope * r, and what its two roundings lost.
template <class T>
Split<T> alongTangent(const Tangent<T>& point, T r) {
    const T partial = fma(point.slope.hi, r, point.value.hi);
    const T sum = fma(r, point.slope.lo, partial);
    return {sum, fma(r, point.slope.lo, partial - sum) + fma(point.slope.hi, r, point.value.hi - partial)};
}

}  // namespace

TableAngle<float> ownTrigReduceLarge_32f(float x) {
    const int shift = exponentOf(x) + 71;
    const uint64_t significand = significandOf(x), high = significand >> 16, low = significand & 0xFFFF;
    const uint64_t upper = uint64_t{ownTwoOverPiBits(shift - 64)} << 32 | ownTwoOverPiBits(shift - 32);
    const uint64_t lowerHigh = ownTwoOverPiBits(shift) >> 16, lowerLow = ownTwoOverPiBits(shift) & 0xFFFF;
    // The low halves of the last two products are dropped, not carried.
    const uint64_t turns = significand * upper + high * lowerHigh + (low * lowerHigh >> 16) + (high * lowerLow >> 16);

    const float sign = std::copysign(1.0F, x);
    const auto piece = [&](uint64_t bits, float unit) { return float(int32_t(bits)) * unit * sign; };
    return angleOfTurns<256>(piece(turns >> 41 | 1 << 23, 0x1p-23F), piece(turns >> 18 & 0x7FFFFF, 0x1p-46F),
                             piece(turns & 0x3FFFF, 0x1p-64F), {floatOf(0x40C90FDB), floatOf(0xB43BBD2E)});
}

float ownTrigEvalLarge_32f(TableAngle<float> angle, int quarterTurns, LastSum order) {
    const Tangent<float>& point = ownSinTable_32f[(angle.index + 64 * quarterTurns) & 255];
    const float r = angle.rest.hi, r2 = r * r;
    const auto [main, lost] = alongTangent(point, r);
    const float sinExcess = fma(floatOf(0x3C08885C), r2, floatOf(0xBE2AAAAB)) * r2 * r;
    const float cosExcess = fma(floatOf(0x3D2AAA7C), r2, -0.5F) * r2;
    const float slope = fma(-point.value.hi, r, point.slope.lo + point.slope.hi);
    const float small = fma(point.value.hi, cosExcess, fma(slope, angle.rest.lo, point.value.lo));
    return main +
           (order == LastSum::single ? small + fma(slope, sinExcess, lost) : fma(slope, sinExcess, small) + lost);
}

double ownCosLargeArg_64f(double x) {
    const auto limb = [shift = exponentOf(x) + 138](int i) -> uint64_t { return ownTwoOverPiBits(shift - 32 * i); };
    const uint64_t high = significandOf(x) >> 32, low = significandOf(x) & 0xFFFFFFFF;
    // Columns 2 to 5 of the product are the first 128 bits of the fraction of a turn.
    uint64_t column[6]{}, carry = high * limb(0) >> 32;
    for (int i = 2; i < 6; ++i) {
        const uint64_t sum = (low * limb(i) & 0xFFFFFFFF) + high * limb(i - 1) + (low * limb(i - 1) >> 32) + carry;
        column[i] = sum & 0xFFFFFFFF;
        carry = sum >> 32;
    }
    const uint64_t upper = column[5] << 32 | column[4], lower = column[3] << 32 | column[2];
    const auto piece = [](uint64_t bits, double unit) { return double(int64_t(bits)) * unit; };
    const auto [index, rest] =
        angleOfTurns<512>(1 + piece(upper >> 12, 0x1p-52), piece((upper & 0xFFF) << 40 | lower >> 24, 0x1p-104),
                          piece(lower & 0xFFFFFF, 0x1p-128), {6.283185307179586, 2.4492935982947064e-16});

    const Tangent<double>& point = ownCosTab512_64f[index];
    const double r = rest.hi, r2 = r * r, slope = point.slope.lo + point.slope.hi;
    const auto [main, lost] = alongTangent(point, r);
    const double sinExcess = fma(0.008333322932609515, r2, -0.1666666666665455) * r2 * r;
    const double cosExcess = horner(r2, -0.0013888875887985619, 0.041666666666651524, -0.5) * r2;
    return main + (fma(cosExcess, point.value.hi, fma(sinExcess, slope, lost)) +
                   fma(rest.lo, fma(-r, point.value.hi, slope), point.value.lo));
}

}  // namespace rvx::math
