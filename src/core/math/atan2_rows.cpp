// The angle of a point over rows of floats. Each body finds the angle of (|x|, |y|) and mirrors it into the quadrant.
#include "core/math/polynomial.h"
#include "core/math/row_frame.h"

namespace rvx {
namespace {

using namespace math;

constexpr float kPi = floatOf(0x40490FDB), kHalfPi = kPi / 2;
/// Between these, no reciprocal or sum of the common paths leaves the normal range.
constexpr float kSmallest = 0x1p-125F, kTooLarge = 0x1p123F;

/// Zeros are frequent in gradients, so the common paths are arranged to get them right.
RVX_INLINE simd::Mask<float> isSpecial(Floats y, Floats x) {
    const auto bitsX = bitsOf(abs(x)), bitsY = bitsOf(abs(y));
    return (max(bitsX, bitsY) >= bitsOf(kTooLarge)) | (min(bitsX - 1, bitsY - 1) < bitsOf(kSmallest) - 1);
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

RVX_INLINE Block<float> atan2A(Floats y, Floats x) {
    const auto [numerator, denominator, base] = octantOf(y, x);
    // Dividing the mantissas keeps the remainder exact; only the last scaling can round, into the subnormal range.
    const Floats exponentField = kInfinity<float>;
    const Floats top = (numerator & ~exponentField) | 1, bottom = (denominator & ~exponentField) | 1;
    const Floats reciprocal = 1 / bottom, estimate = top * reciprocal;
    const Floats inverseScale = simd::bitCast<float>(bitsOf(0x1p127F) - bitsOf(denominator & exponentField));
    const Floats r =
        fma(fnma(estimate, bottom, top), reciprocal, estimate) * (numerator & exponentField) * inverseScale;

    const Floats r2 = r * r, r4 = r2 * r2;
    const Floats even =
        horner(r4, floatOf(0x3B322CC0), floatOf(0x3D2BC384), floatOf(0x3DD96474), floatOf(0x3E4CB79F), 1.0F);
    const Floats odd = horner(r4, floatOf(0xBC7F2631), floatOf(0xBD987629), floatOf(0xBE1161F8), floatOf(0xBEAAAA49));
    return inQuadrantOf(y, x, fma(fma(odd, r2, even), r, base), kPi);
}

/// Turns the point back by the angle of the nearest of the slopes 0, 1/2, 1, 2 and infinity.
RVX_INLINE Block<float> atan2B(Floats y, Floats x) {
    constexpr float kPiHigh = floatOf(0x40490FE0), kPiLow = floatOf(0xB5ABBBD3);
    const Floats rise = abs(y), run = abs(x);
    Floats numerator = rise, denominator = max(run, kSmallest), turnHigh = 0, turnLow = 0;
    const auto turnAbove = [&](float slope, Floats newNumerator, Floats newDenominator, uint32_t high, uint32_t low)
                               RVX_INLINE_LAMBDA {
                                   const auto above = rise > run * slope;
                                   numerator = select(above, newNumerator, numerator);
                                   denominator = select(above, newDenominator, denominator);
                                   turnHigh = select(above, floatOf(high), turnHigh);
                                   turnLow = select(above, floatOf(low), turnLow);
                               };
    turnAbove(0.375F, fnma(run, 0.5F, rise), fma(rise, 0.5F, run), 0x3EED6338, 0x31AC3768);
    turnAbove(0.72F, rise - run, run + rise, 0x3F490FD8, 0x34288858);
    turnAbove(1.75F, fnma(run, 2, rise), fma(rise, 2, run), 0x3F8DB710, 0xB4DA2880);
    turnAbove(2.6875F, -run, rise, 0x3FC90FD8, 0x34A88858);

    const Floats reciprocal = 1 / denominator, r = reciprocal * numerator;
    const Floats correction = fnma(r, denominator, numerator) * reciprocal + turnLow;
    const Floats r2 = r * r, r4 = r2 * r2;
    const Floats series =
        fma(fma(r4, floatOf(0x3DAE1329), floatOf(0x3E4CAA3B)), r2, fma(r4, floatOf(0xBE0F4E4E), floatOf(0xBEAAAA6C)));
    const Floats small = fma(series * r2, r, select(hasSignBit(x), correction - kPiLow, correction));
    return inQuadrantOf(y, x, (small + r) + turnHigh, kPiHigh);
}

RVX_INLINE Block<float> atan2C(Floats y, Floats x) {
    const auto [numerator, denominator, base] = octantOf(y, x);
    const Floats r = numerator * (1 / denominator), r2 = r * r, r4 = r2 * r2;
    const Floats series =
        fma(fma(r4, floatOf(0xBD324820), floatOf(0xBEA6A8A3)), r2, fma(r4, floatOf(0x3E1E481B), floatOf(0x3F7FF145)));
    return inQuadrantOf(y, x, fma(series, r, base), kPi);
}

float atan2InExtended(float y, float x) {
    if (std::isnan(y)) return y + y;
    if (std::isnan(x)) return x + x;
    return float(std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
}

RVX_INLINE Settled<float> ownAtan2Special(simd::Mask<float> lanes, Floats y, Floats x) {
    return {{laneByLane(lanes, atan2InExtended, y, x)}};
}

template <auto Common>
RvxStatus atan2Row(const float* y, const float* x, float* dst, int64_t len) {
    return mathRow<Common, ownAtan2Special, float, 2, 1>({{y, x}, {dst}}, len);
}

}  // namespace

constinit const OwnVmDispatch<Atan2Row> kAtan2Dispatch_32f = {atan2Row<atan2A>, atan2Row<atan2B>, atan2Row<atan2C>};

}  // namespace rvx
