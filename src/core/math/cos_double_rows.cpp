// Cosines over rows of doubles.
#include "core/math/long_range.h"
#include "core/math/polynomial.h"
#include "core/math/row_frame.h"

namespace rvx {
namespace {

using namespace math;

constexpr double kInversePi = 0.3183098861837907;
// Each later part holds what rounding left out of the sum of those before it.
constexpr double kPi[] = {3.141592653589793, 1.224646799147353e-16, 2.165713347843828e-32};

/// cos a = (-1)^n sin((n + 1/2) pi - a), with n = floor(a / pi).
RVX_INLINE Block<double> cosA(Doubles x) {
    const Doubles a = abs(x);
    // At 2^52 the unit of a double is 1, so the low bit of the sum is the parity of n. For a = 4,
    // n = 1 and halfTurns = 1.5, so the rest is 4.7124 - 4 = 0.7124, and the odd n turns its sine
    // into -0.6536.
    const Doubles shifted = shiftedFloor(a, kInversePi, 0x1p52);
    const Doubles halfTurns = shifted - (0x1p52 - 0.5);
    const Doubles nearlyRest = fma(halfTurns, kPi[1], fms(halfTurns, kPi[0], a));
    const Doubles r2 = nearlyRest * nearlyRest;
    const Doubles r = fma(halfTurns, kPi[2], nearlyRest) ^ signIfOdd(shifted);
    const Doubles series =
        horner(r2, -7.37280909726507e-13, 1.6048055576979365e-10, -2.505187912674299e-08, 2.755731658449074e-06,
               -0.00019841269824944275, 0.00833333333328519, -0.16666666666666183);
    // Below 2^-27 the cosine rounds to 1. The negated comparison also marks NaN as special.
    return {{select(a < 0x1p-27, 1, fma(series, r * r2, r))}, ~(shifted <= 0x1p52 + 0x1p23 - 2)};
}

/// cos x = C cos r - S sin r, where S and C belong to the nearest multiple of pi/16.
RVX_INLINE Block<double> cosB(Doubles x) {
    constexpr double kStep[] = {0.19634954084936207, 7.654042492615175e-18, 2.0557821170405322e-27};
    const Doubles shifted = fma(x, 5.092958178940651, kShifter<double>);
    const Doubles n = shifted - kShifter<double>;
    const Doubles first = fnma(n, kStep[0], x), second = fnma(n, kStep[1], first), r = fnma(n, kStep[2], second);
    // What the rounding of the last two steps lost: the exact remainder minus r.
    const Doubles rLost = fnma(n, kStep[1], first - second) - fma(n, kStep[2], r - second);

    // The low four bits of n choose among 16 entries, which span half a turn. Eight entries
    // further on, a sine is the cosine.
    const auto lookUp = [steps = bitsOf(shifted)](auto entry)
                            RVX_INLINE_LAMBDA { return permute(simd::generate<double, 16>(entry), steps); };
    const Doubles sine = lookUp([](int j) { return kSplitSines<32>[j].hi; });
    const Doubles cosine = lookUp([](int j) { return kSplitSines<32>[j + 8].hi; });
    // The upper halves of both remainders share one entry.
    const Doubles cosineLo = lookUp([](int j) {
        // The low word of cosineLo is really the upper half of the sine's remainder. As part of
        // cosineLo it only disturbs the last fraction bits.
        return doubleOf(bitsOf(kSplitSines<32>[j + 8].lo) >> 32 << 32 | bitsOf(kSplitSines<32>[j].lo) >> 32);
    });
    const Doubles sineLo = simd::bitCast<double>(bitsOf(cosineLo) << 32);

    const Doubles r2 = r * r;
    const Doubles cosSeries =
        horner(r2, 2.4794947980863574e-05, -0.0013888888328985587, 0.04166666666647394, -0.4999999999999998);
    const Doubles sinSeries =
        horner(r2, 2.755128336430562e-06, -0.00019841269332253932, 0.008333333333315813, -0.16666666666666666);
    const Doubles head = fnma(sine, r, cosine);
    // Gathers the table remainders, the effect of rLost through the derivative, and the rounding
    // error of head.
    const Doubles small = fnma(fma(cosine, r, sine), rLost, cosineLo) - fma(sineLo, r, fms(r, sine, cosine - head));
    const Doubles result = head + fma(fnma(sinSeries, r * sine, cosine * cosSeries), r2, small);
    // Bit 4 of n counts half turns and moves to the sign. For x = 4, n = 20 picks entry 4 with
    // that bit set, so cos(pi/4 + 0.0730) = 0.6536 becomes -0.6536.
    return {{result ^ signOf(simd::bitCast<double>(bitsOf(shifted) << 59))}, ~(abs(x) <= 0x1p24)};
}

/// cos a = (-1)^n sin(pi/2 - a - n pi).
RVX_INLINE Block<double> cosC(Doubles x) {
    const Doubles a = abs(x), complement = kPi[0] / 2 - a;
    const Doubles shifted = fma(complement, kInversePi, kShifter<double>);
    // Subtracting n from one half first lets a single product with pi replace the rounded
    // complement, which served only to find n.
    const Doubles halfTurns = 0.5 - (shifted - kShifter<double>);
    const Doubles r = fma(halfTurns, kPi[1], fms(halfTurns, kPi[0], a)) ^ signIfOdd(shifted);
    const Doubles r2 = r * r;
    const Doubles series =
        horner(r2, 2.602272538419318e-06, -0.0001980808536178708, 0.008333046645248707, -0.16666658839437162);
    // The complement equals pi/2 when a is too small to change it, and then the cosine is 1.
    return {{select(complement == kPi[0] / 2, 1, fma(series, r2 * r, r))}, ~(abs(complement) <= 0x1p23)};
}

// Finite lanes go to the scalar routine; infinities and NaN are kept from it and settled by the
// outer call.
RVX_INLINE Settled<double> ownCosSpecial_64f(simd::Mask<double> lanes, Doubles x) {
    return withNonFiniteAngles(x, laneByLane(lanes & (abs(x) < kInfinity<double>), ownCosLargeArg_64f, x));
}

}  // namespace

// The bodies give up at different sizes, cosC first at about 2^23, so the shared scalar routine
// must cover everything from there up.
constinit const OwnVmDispatch<UnaryMathRow<double>> kCosDispatch_64f = {
    unaryRow<cosA, ownCosSpecial_64f>,
    unaryRow<cosB, ownCosSpecial_64f>,
    unaryRow<cosC, ownCosSpecial_64f>,
};

RvxStatus ownsCosInScope_64f(const double* src, double* dst, int64_t len) {
    return walkMathRow<cosA, ownCosSpecial_64f, double, 1, 1>({{src}, {dst}}, len);
}

}  // namespace rvx
