// The scalar exponential, logarithm and power. Each reduces its argument through a table, so that
// a short polynomial is left, and carries the large terms exactly until the last addition.
#include <cfloat>
#include <cmath>

#include "base/float_scope.h"
#include "core/math/exp_reduction.h"
#include "core/math/polynomial.h"
#include "core/math/scalar.h"
#include "core/math/tables.h"

namespace rvx {
namespace {

using namespace math;
using std::fma;

RVX_OUT_OF_LINE double scaleInExtended(long double significand, long double excess, int exponent) {
    const long double half = significand * powerOfTwo<double>(exponent >> 1);
    return double((half * excess + half) * powerOfTwo<double>(exponent - (exponent >> 1)));
}

/// significand * (1 + excess) * 2^exponent, rounded only once even where that overflows or is subnormal.
double scaleWide(double significand, double excess, int exponent) {
    const ExtendedPrecisionScope extended;
    return scaleInExtended(significand, excess, exponent);
}

/// e^x where the size of x leaves no doubt: infinity or zero, with the flags of an overflow or underflow.
template <class T>
T expOutOfRange(T x) {
    if (std::isnan(x)) return x + x;
    if (std::isinf(x)) return x > 0 ? x : 0;
    const T extreme = x > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return extreme * extreme;
}

constexpr auto& kExpTable = kSplitPowersOfTwo<64, true>;

RVX_OUT_OF_LINE double expWide(double x) {
    if (!std::isless(std::abs(x), 1024)) return expOutOfRange(x);
    const auto [steps, r] = reduceBy64thsOfLn2(x);
    const auto [hi, lo] = kExpTable[steps & 63];
    const double r2 = r * r, r3 = r2 * r;
    const double q = (r + lo + r3 * r2 * (0.008333368243348653 + 0.001388874731341548 * r)) +
                     r3 * (0.16666666666523347 + 0.04166666666952449 * r) + 0.4999999999999999 * r2;
    const int exponent = steps >> 6;
    if (exponent < -894 || exponent > 1022) return scaleWide(hi, q, exponent);
    const double scale = hi * powerOfTwo<double>(exponent);
    return scale * q + scale;
}

RVX_OUT_OF_LINE float expWide(float x) {
    if (!std::isless(std::abs(x), 128)) return expOutOfRange(x);
    const double u = x * 369.3299304675746;
    const double shifted = u + kShifter<double>;
    const double r = u - (shifted - kShifter<double>);
    const int steps = shiftedInteger(shifted);
    const double scale = kPowersOfTwo<256>[steps & 255] * powerOfTwo<double>(steps >> 8);
    return float(scale * (1 + 0.0027076061740685963 * r + 3.665565596910106e-06 * (r * r)));
}

/// expWide in round to nearest, whatever the caller's mode: its reduction rounds twice.
template <class T>
T expWideToNearest(T x) {
    return roundingToNearest<static_cast<T (*)(T)>(expWide)>(x);  // the cast picks the overload
}

/// A positive finite number as normal * 2^exponent.
struct Normalised {
    double normal;
    int exponent;

    explicit Normalised(double x) : normal(x < DBL_MIN ? x * 0x1p64 : x), exponent(x < DBL_MIN ? -64 : 0) {}
};

constexpr auto kLnTable = makeLnTable();
constexpr auto kLog2Table = makeLog2Table();

/// log2 x to about 68 bits, for a positive finite x.
Split<double> preciseLog2(double x) {
    constexpr Split<double> kLog2OfE = {1.4426950408889634, 2.035527417494173e-17};
    constexpr Split<double> kQ0 = {-0.7213475204444817, -1.0107240334000139e-17};
    constexpr double kQ1 = 0.4808983469629878;

    // The intervals start just below 1, so that arguments on both sides of 1 have a zero table term.
    const auto [normal, lowered] = Normalised(x);
    const auto offset = int32_t((bitsOf(normal) >> 32) - 0x3FEFF000);
    const int exponent = offset >> 20;
    const Log2Entry& entry = kLog2Table[offset >> 13 & 127];
    const double r = fma(doubleOf(bitsOf(normal) - (uint64_t(exponent) << 52)), entry.reciprocal, -1.0);

    const double whole = (exponent + lowered) + entry.log2.hi;
    const double head = fma(r, kLog2OfE.hi, whole);
    const double small = fma(r, kLog2OfE.lo, entry.log2.lo) + fma(r, kLog2OfE.hi, whole - head);
    const double r2 = r * r, r4 = r2 * r2;
    const double q23 = fma(0.2885390081778253, r, -0.3606737602222562);
    const double q47 =
        fma(fma(0.16032146466245167, r, -0.18035669405180624), r2, fma(0.20609929024234264, r, -0.2404491725744602));
    const auto series = [&](double q01) { return fma(q47, r4, fma(q23, r2, q01)); };
    if (x < 0.75 || x >= 1.501953125) return {head, fma(series(fma(kQ1, r, kQ0.hi)), r2, small)};

    // Near 1 the logarithm is so small that the square term belongs to its leading part.
    const double fullerHead = fma(kQ0.hi, r2, head);
    const double lost = fma(kQ0.hi, fma(r, r, -r2), fma(kQ0.hi, r2, head - fullerHead));
    return {fullerHead, fma(series(fma(kQ1, r, kQ0.lo)), r2, small + lost)};
}

RVX_OUT_OF_LINE Split<double> preciseProduct(double y, Split<double> factor) {
    const double leading = y * factor.hi;
    const double hi = fma(y, factor.lo, leading);
    return {hi, fma(y, factor.hi, -leading) + fma(y, factor.lo, leading - hi)};
}

/// x^y for a positive finite x and a finite y.
double powOfPositive(double x, double y) {
    const Split<double> log2 = preciseLog2(x);
    Split<double> z;
    {
        const FloatScope quiet(mxcsr::kDefault | mxcsr::kFlushToZero, mxcsr::kAll & ~mxcsr::kFlags);
        z = preciseProduct(y, log2);
    }
    if (std::abs(z.hi) < 0x1p-56) return 1 + z.hi;
    if (!std::isless(std::abs(z.hi), 1152)) return expOutOfRange((y > 0) == (x > 1) ? DBL_MAX : -DBL_MAX);

    constexpr double kShifter128ths = kShifter<double> / 128;
    const double shifted = shiftedNearest(z.hi, 1.0, kShifter128ths);
    const int steps = shiftedInteger(shifted);
    const double w = (z.hi - (shifted - kShifter128ths)) + z.lo;
    const auto [hi, lo] = kSplitPowersOfTwo<128>[steps & 127];
    const double w2 = w * w;
    const double series =
        fma(fma(0.0013333562801027398, w, 0.009618132633217303), w2, fma(0.055504108664817364, w, 0.24022650695908054));
    const double excess = fma(series, w2, fma(w, 0.6931471805599453, lo));
    if (std::abs(z.hi) >= 992) return scaleWide(hi, excess, steps >> 7);
    const double scale = hi * powerOfTwo<double>(steps >> 7);
    return fma(scale, excess, scale);
}

/// x^y for x >= 0, neither being a NaN and y not zero.
double powOfMagnitude(double x, double y) {
    if (x == 1) return 1;
    if (x == 0) return y > 0 ? 0 : 1 / x;
    if (std::isinf(x) || std::isinf(y)) return (x > 1) == (y > 0) ? kInfinity<double> : 0;
    return powOfPositive(x, y);
}

}  // namespace

double ownExp_64f(double x) {
    if (!std::isless(std::abs(x), 640)) return expWideToNearest(x);
    if (std::abs(x) < 0x1p-55) return x + 1;
    const double shifted = shiftedNearest(x, kStepsPerUnit64, kShifter<double>);
    const double k = shifted - kShifter<double>;
    const double r = fma(-k, kLn2Over64.lo, fma(-k, kLn2Over64.hi, x));
    const int steps = shiftedInteger(shifted);
    const auto [hi, lo] = kExpTable[steps & 63];
    const double r2 = r * r;
    const double series =
        fma(fma(0.008333343515397208, r, 0.04166671757732759), r2, fma(0.16666666666652805, r, 0.49999999999962674));
    const double scale = hi * powerOfTwo<double>(steps >> 6);
    return fma(scale, fma(series, r2, r + lo), scale);
}

float ownExp_32f(float x) {
    if (!std::isless(std::abs(x), 86.64339447021484375F)) return expWideToNearest(x);
    const double wide = x;
    if (std::abs(x) < 0x1p-28F) return float(wide + 1);
    const double shifted = shiftedNearest(wide, 46.16624130844683, kShifter<double>);
    const double r = fma(kShifter<double> - shifted, 0.02166084939249829, wide);
    const int steps = shiftedInteger(shifted);
    const double scale = kPowersOfTwo<32>[steps & 31] * powerOfTwo<double>(steps >> 5);
    return float(fma(scale * r, horner(r, 0.16666813289786442, 0.5000048874384722, 0.9999999999426712), scale));
}

double ownLn_64f(double x) {
    if (std::isnan(x) || x == kInfinity<double>) return x + 1;
    if (x == 0) return -1 / std::abs(x);
    if (x < 0) return std::sqrt(x);  // the default NaN, with the invalid flag

    const auto [normal, lowered] = Normalised(x);
    const double exponent = exponentOf(normal) + lowered;
    const uint64_t significand = (bitsOf(normal) & kFractionMask<double>) | bitsOf(1.0);
    // The reciprocal of the significand rounded to nearest, whatever the caller's mode, and then to the grid of eight
    // significant bits: the remainder of a quotient is exact, and its size against half a unit tells the nearest.
    const float leading = float(doubleOf(significand >> 29 << 29)), quotient = 1 / leading;
    const float lost = std::fma(-quotient, leading, 1.0F), half = leading * 0x1p-25F;
    const float reciprocal = lost > half ? quotient + 0x1p-24F : lost < -half ? quotient - 0x1p-24F : quotient;
    const uint32_t grid = (bitsOf(reciprocal) + 0x8000) >> 16;
    const double r = fma(double{floatOf(grid << 16)}, doubleOf(significand), -1.0);

    const Split<double> ln2 = kLnTable[0], entry = kLnTable[grid - (bitsOf(0.5F) >> 16)];
    const double whole = fma(exponent, ln2.hi, entry.hi);
    const double head = whole + r;
    const double small = fma(exponent, ln2.lo, entry.lo) + (r - (head - whole));
    return horner(r * r, fma(0.14286170642368742, r, -0.1666706597871615),
                  fma(0.19999999993983653, r, -0.2499999999635547), fma(0.3333333333333336, r, -0.5000000000000001),
                  small) +
           head;
}

double ownPow_64f(double x, double y) {
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x)) return x + x;
    if (std::isnan(y)) return y + y;
    if (!std::signbit(x)) return powOfMagnitude(x, y);

    const bool whole = ownFloor(y) == y;
    if (!whole && x < 0 && std::isfinite(x)) return std::sqrt(x);  // the default NaN, with the invalid flag
    const double magnitude = powOfMagnitude(-x, y);
    return whole && ownFloor(y / 2) != y / 2 ? -magnitude : magnitude;
}

}  // namespace rvx
