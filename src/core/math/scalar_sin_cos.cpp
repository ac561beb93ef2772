// The scalar sine and cosine of doubles: the table kernel for moderate arguments, and a reduction
// modulo pi/4 in extended precision for large ones. A cosine is a sine one quarter turn further on.
#include <cmath>

#include "base/float_scope.h"
#include "core/math/polynomial.h"
#include "core/math/scalar.h"
#include "core/math/sin_kernel.h"
#include "core/math/tables.h"

namespace rvx {
namespace {

using namespace math;
using std::fma;
using Extended = long double;

/// An angle as octant * pi/4 + r, with an even octant.
struct ReducedAngle {
    uint32_t octant;
    Extended r;
};

constexpr uint32_t evenAtOrAbove(uint32_t n) { return (n + 1) & ~1U; }

/// A sum that keeps the rounding errors of its additions.
struct CompensatedSum {
    Extended head = 0, tail = 0;

    void add(Extended term) {
        const Extended sum = head + term, taken = sum - head;
        tail += (head - (sum - taken)) + (term - taken);
        head = sum;
    }
};

/// 2/pi * 2^218 in pieces of 31 bits, whose products with 32 bits of an argument are exact.
constexpr auto kTwoOverPiPieces =
    tabulate<40>([](int k) { return (ownTwoOverPiBits(31 * k) & 0x7FFFFFFF) * powerOfTwo<double>(218 - 31 * k); });

/// Multiplies a >= 2^30 by only those pieces of 2/pi that give more than whole turns.
ReducedAngle ownTrigReduceLarge_64f(double a) {
    const double scaled = a * 0x1p-217;
    const Extended high = doubleOf(bitsOf(scaled) >> 21 << 21), low = scaled - high;
    int piece = (exponentOf(a) - 34) / 31;
    const auto nextProduct = [&] {
        ++piece;
        return kTwoOverPiPieces[piece - 1] * low + kTwoOverPiPieces[piece] * high;
    };

    CompensatedSum octants;
    if (exponentOf(a) - 34 - 31 * piece >= 17) {
        // This product lies below 2^68, and its multiples of 256 are whole turns.
        const Extended turns = nextProduct() / 256;
        octants.add((turns - Extended(int64_t(turns))) * 256);
    }
    for (int i = 0; i < 2; ++i) octants.add(nextProduct());

    const auto whole = int64_t(octants.head);
    CompensatedSum fraction{octants.head - Extended(whole + (whole & 1))};
    fraction.add(octants.tail);
    for (int i = 0; i < 5; ++i) fraction.add(nextProduct());

    constexpr Split<double> kQuarterPi = {0.7853981633670628, 3.038550253253096e-11};
    const Extended leading = fraction.head * kQuarterPi.hi;
    const Extended rest = fraction.tail * kQuarterPi.hi + (fraction.head + fraction.tail) * kQuarterPi.lo;
    const Extended v = leading + rest;
    const Extended hi = (v + 6144 * v) - 6144 * v;
    return {evenAtOrAbove(uint32_t(whole)), hi + double(rest + (leading - hi))};
}

ReducedAngle reduceModerate(double a) {
    constexpr Extended kQuarterPi = 0xC.90FDAA22168C235p-4L;
    const uint32_t octant = evenAtOrAbove(uint32_t(a * 1.2732395447351628));
    return {octant, a + octant * -kQuarterPi};
}

/// The coefficients of r^2 to r^16 in sin(r)/r and in cos(r).
using Series = Extended[8];
constexpr Series kSinSeries = {-0xA.AAAAAAAAAAAAAABp-6L,  0x8.888888888888887p-10L,  -0xD.00D00D00D00C527p-16L,
                               0xB.8EF1D2AB61645F6p-22L,  -0xD.7322B3F3997825Bp-29L, 0xB.0922FDA8BB4BF33p-36L,
                               -0xD.73E29EFED1A44A6p-44L, 0xC.92162A1307F8610p-52L};
constexpr Series kCosSeries = {-0x8.000000000000000p-4L,  0xA.AAAAAAAAAAAAAA5p-8L,   -0xB.60B60B60B609C2Fp-13L,
                               0xD.00D00D00CACF024p-19L,  -0x9.3F27DBB3F6503FEp-25L, 0x8.F76C698ADEED84Dp-32L,
                               -0xC.9C9EA36FE79DABAp-40L, 0xD.58507CE0BA03AC6p-48L};

/// sin(a + quarterTurns * pi/2) for a finite a >= kSinKernelLimit. Needs 64-bit significands.
RVX_OUT_OF_LINE double ownSinCosLarge_64f(double a, int quarterTurns) {
    const auto [octant, r] = a < 0x1p30 ? reduceModerate(a) : ownTrigReduceLarge_64f(a);
    const uint32_t quadrant = octant / 2 + quarterTurns;
    const Series& c = quadrant & 1 ? kCosSeries : kSinSeries;
    const Extended r2 = r * r, r4 = r2 * r2;
    const Extended series =
        r2 * hornerUnfused(r4, c[6], c[4], c[2], c[0]) + r4 * hornerUnfused(r4, c[7], c[5], c[3], c[1]);
    const Extended leading = (quadrant & 1 ? 1 : r) * (quadrant & 2 ? -1 : 1);
    return double(leading + series * leading);
}

double sinCosLargeExtended(double a, int quarterTurns) {
    const ExtendedPrecisionScope extended;
    return ownSinCosLarge_64f(a, quarterTurns);
}

double sinBeyondKernel(double x, int quarterTurns) {
    if (!std::isfinite(x)) return x * -0.0;
    // The reduction and the last rounding are the same whatever the caller's mode.
    return roundingToNearest<sinCosLargeExtended>(std::abs(x), quarterTurns);
}

template <bool kAtNearest>
double sinOf(double x) {
    // sin(-a) = sin(a + pi)
    if (!std::isless(std::abs(x), kSinKernelLimit)) return sinBeyondKernel(x, std::signbit(x) ? 2 : 0);
    return sinInKernel<kAtNearest>(x);
}

template <bool kAtNearest>
double cosOf(double x) {
    if (!std::isless(std::abs(x), kSinKernelLimit)) return sinBeyondKernel(x, 1);
    return std::abs(x) < kSinTinyLimit ? fma(-x, x, 1.0) : sinCosKernel<kAtNearest>(x, 1);
}

}  // namespace

double ownSin_64f(double x) { return sinOf<false>(x); }
double ownCos_64f(double x) { return cosOf<false>(x); }
double ownSinAtNearest_64f(AtNearest, double x) { return sinOf<true>(x); }
double ownCosAtNearest_64f(AtNearest, double x) { return cosOf<true>(x); }

}  // namespace rvx
