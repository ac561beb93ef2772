// e^x over rows of floats, and the scalar routine for arguments whose result leaves the normal range.
#include <cfloat>

#include "core/math/exp_reduction.h"
#include "core/math/exp_short.h"
#include "core/math/polynomial.h"
#include "core/math/row_frame.h"
#include "core/math/scalar.h"

namespace rvx {
namespace {

using namespace math;

// Above the first the result overflows; below the second, near -150 ln 2, it rounds to zero.
constexpr float kLargestArgument = floatOf(0x42B17217), kSmallestArgument = floatOf(0xC2CFF1B4);

RVX_INLINE Block<float> expA(Floats x) {
    const auto [value, special] = expShort(x);
    return {{value}, special};
}

// The unit of this shifter is 1/32, so the low five bits of a sum are the table index and the bits
// above them the whole exponent.
constexpr float kShifter32nds = kShifter<float> / 32;

/// 2^k * e^r, where `shifted` holds k as a multiple of 1/32 and r lies in [0, ln(2)/32).
RVX_INLINE Floats expByTable(Floats shifted, Floats r) {
    const auto steps = bitsOf(shifted);
    const Floats hi = permute(simd::generate<float, 32>([](int j) { return kSplitPowersOfTwo_32f<32>[j].hi; }), steps);
    const Floats lo = permute(simd::generate<float, 32>([](int j) { return kSplitPowersOfTwo_32f<32>[j].lo; }), steps);
    const Floats excess = fma(r * r, fma(r, floatOf(0x3E2AABF3), floatOf(0x3F0000F6)), lo + r);
    // Bits of the shifter itself fall off the top here. For x = 1, k = 46/32 gives entry 14 and
    // exponent 1: 2 * 2^(14/32) * e^0.0036 = 2.71828.
    const Floats scale = simd::bitCast<float>(bitsOf(hi) + (steps >> 5 << 23));
    return fma(excess, scale, scale);
}

RVX_INLINE Block<float> expB(Floats x) {
    const Floats shifted = shiftedFloor(x, kLog2OfE, kShifter32nds);
    const Floats k = shifted - kShifter32nds;
    // The second constant makes up for the rounding of kLn2. NaN fails the comparison and so
    // becomes special.
    return {{expByTable(shifted, fnma(k, floatOf(0xB102E308), fnma(k, kLn2, x)))}, ~(abs(x) < kNormalLimit)};
}

/// Flushes to zero and overflows without a warning, so no lane is special.
RVX_INLINE Block<float> expC(Floats x) {
    const Floats y = x * kLog2OfE;
    const Floats shifted = shiftedFloor(y, 1.0F, kShifter32nds);
    const Floats power = expByTable(shifted, (y - (shifted - kShifter32nds)) * kLn2);
    // Between the two limits the whole part of k runs from -126 to 127, which fits a normal
    // exponent. NaN fails both tests and comes out of the sum as NaN.
    return {{select(y < -126, 0, select(y < 128, power, y + kInfinity<float>))}, simd::Mask<float>{}};
}

template <bool Fused>
RVX_INLINE Floats expInSingle(Floats x) {
    const Floats shifted = x * kLog2OfE + kShifter<float>;
    const Floats k = shifted - kShifter<float>;
    const Floats r = (x - k * kShortLn2.hi) - k * kShortLn2.lo;
    const auto polynomial = [r](auto... terms)
                                RVX_INLINE_LAMBDA { return Fused ? horner(r, terms...) : hornerUnfused(r, terms...); };
    const Floats p = polynomial(floatOf(0x3C0950EF), floatOf(0x3D2BB1B6), floatOf(0x3E2AA9C6), floatOf(0x3EFFFE85),
                                floatOf(0x3F800001), floatOf(0x3F800001));
    // 2^k as two normal factors, of which only the second can round the product.
    const Words twoExponents = bitsOf(shifted) - bitsOf(kShifter<float>) + 2 * kExponentBias<float>,
                first = twoExponents >> 1;
    // The order of the products matters. For k = -149 the factors are 2^-75 and 2^-74, so the
    // first product is still normal and exact, and only the second rounds to a subnormal.
    return p * simd::bitCast<float>(first << 23) * simd::bitCast<float>((twoExponents - first) << 23);
}

float expInDouble(float x) {
    // The mask and the arithmetic shift agree for negative counts: x = -1 gives steps = -92, which
    // is entry 36 and the power 2^-2.
    const auto [steps, r] = reduceBy64thsOfLn2(x);
    const auto [hi, lo] = kSplitPowersOfTwo<64>[steps & 63];
    const double p = r + r * r *
                             hornerUnfused(r, 0.0013888870459233254, 0.0083333419951404971, 0.041666666666770519,
                                           0.16666666666657881, 0.5);
    // Results that are subnormal as floats are still normal doubles, so they lose bits only in the
    // final conversion.
    return float((hi * (p + lo) + hi) * powerOfTwo<double>(steps >> 6));
}

RVX_INLINE Floats eachInDouble(Floats x) { return laneByLane(~simd::Mask<float>{}, expInDouble, x); }

// Ignores the mask and computes every lane, so each result is valid whichever lanes the caller
// asked for.
template <auto Exp>
RVX_INLINE Settled<float> ownExpSpecial(simd::Mask<float> /*lanes*/, Floats x) {
    // NaN fails both comparisons. Lanes out of range are fed to Exp as 0, so its reduction never
    // meets a count of steps too large for it.
    const auto finite = abs(x) < kInfinity<float>, inRange = (x >= kSmallestArgument) & (x <= kLargestArgument);
    const Floats outOfRange = select(x < 0, 0, x + kInfinity<float>);
    // Infinities give their exact limits without a warning. Underflow is reported even where a
    // result survives as a subnormal: x = -90 gives about 8.2e-40 and the warning.
    return Settled<float>{{select(inRange, Exp(select(inRange, x, 0)), outOfRange)}}
        .warning(rvxStsOverflow, finite & (x > kLargestArgument))
        .warning(rvxStsUnderflow, finite & (x < -kNormalLimit));
}

constexpr auto kSpecialA = ownExpSpecial<expInSingle<false>>;

}  // namespace

constinit const OwnVmDispatch<UnaryMathRow<float>> kExpDispatch_32f = {
    unaryRow<expA, kSpecialA>,
    unaryRow<expB, ownExpSpecial<eachInDouble>>,
    unaryRow<expC, ownExpSpecial<eachInDouble>>,
};

RvxStatus ownsExpInScope_32f(const float* src, float* dst, int64_t len) {
    return walkMathRow<expA, kSpecialA, float, 1, 1>({{src}, {dst}}, len);
}

ExpCode ownExpStatus_32f(const float* x, float* result) {
    // The empty mask is harmless, as ownExpSpecial does not read it. The argument fills all lanes,
    // and lane 0 is taken.
    const Settled<float> settled = ownExpSpecial<expInSingle<true>>(simd::Mask<float>{}, *x);
    *result = lane(settled.results[0], 0);
    const RvxStatus code = lane(settled.codes, 0);
    // Infinite and NaN arguments also leave here, with their result already stored.
    if (code == rvxStsNoError) return kExpInRange;
    // Here the caller sees the flags. The rows spare themselves these products, of which the second is very slow.
    if (*result > 1) *result = FLT_MAX * FLT_MAX;
    // A subnormal result passes both tests unchanged and is still reported as underflow.
    if (*result == 0) *result = FLT_MIN * FLT_MIN;
    return code == rvxStsOverflow ? kExpOverflow : kExpUnderflow;
}

}  // namespace rvx
