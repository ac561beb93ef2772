// The angle of a point over rows of floats. Each body finds the angle of (|x|, |y|) and mirrors it into the quadrant.
#include "core/math/atan2.h"

namespace rvx {
namespace {

using namespace math;
using arctangent::hasSignBit, arctangent::inQuadrantOf, arctangent::kPi, arctangent::kSmallest, arctangent::octantOf;

/// Turns the point back by the angle of the nearest of the slopes 0, 1/2, 1, 2 and infinity.
RVX_INLINE Block<float> atan2B(Floats y, Floats x) {
    // The high part lies slightly above pi, and the negative low part takes the excess back.
    constexpr float kPiHigh = floatOf(0x40490FE0), kPiLow = floatOf(0xB5ABBBD3);
    const Floats rise = abs(y), run = abs(x);
    // For y = x = 0 no turn below applies, and the raised denominator makes the quotient 0 instead
    // of NaN.
    Floats numerator = rise, denominator = max(run, kSmallest), turnHigh = 0, turnLow = 0;
    const auto turnAbove = [&](float slope, Floats newNumerator, Floats newDenominator, uint32_t high, uint32_t low)
                               RVX_INLINE_LAMBDA {
                                   const auto above = rise > run * slope;
                                   numerator = select(above, newNumerator, numerator);
                                   denominator = select(above, newDenominator, denominator);
                                   turnHigh = select(above, floatOf(high), turnHigh);
                                   turnLow = select(above, floatOf(low), turnLow);
                               };
    // These calls must run from the lowest slope to the highest, as each overwrites the choice of
    // those before. Turning back by atan(s) leaves the tangent (rise - s run) / (run + s rise): y
    // = 3, x = 4 passes the tests at 0.375 and 0.72, which gives -1/7, and atan(-1/7) + pi/4 =
    // 0.6435.
    turnAbove(0.375F, fnma(run, 0.5F, rise), fma(rise, 0.5F, run), 0x3EED6338, 0x31AC3768);
    turnAbove(0.72F, rise - run, run + rise, 0x3F490FD8, 0x34288858);
    turnAbove(1.75F, fnma(run, 2, rise), fma(rise, 2, run), 0x3F8DB710, 0xB4DA2880);
    turnAbove(2.6875F, -run, rise, 0x3FC90FD8, 0x34A88858);

    const Floats reciprocal = 1 / denominator, r = reciprocal * numerator;
    // The fused step recovers what rounding lost in the quotient r.
    const Floats correction = fnma(r, denominator, numerator) * reciprocal + turnLow;
    const Floats r2 = r * r, r4 = r2 * r2;
    const Floats series =
        fma(fma(r4, floatOf(0x3DAE1329), floatOf(0x3E4CAA3B)), r2, fma(r4, floatOf(0xBE0F4E4E), floatOf(0xBEAAAA6C)));
    // For negative x the angle is taken from kPiHigh, so subtracting kPiLow here adds it to the
    // final result.
    const Floats small = fma(series * r2, r, select(hasSignBit(x), correction - kPiLow, correction));
    return inQuadrantOf(y, x, (small + r) + turnHigh, kPiHigh);
}

// Adds r times a polynomial in r2 to the base of the octant. Unlike atan2B it neither recovers the
// error of the quotient nor splits pi.
RVX_INLINE Block<float> atan2C(Floats y, Floats x) {
    const auto [numerator, denominator, base] = octantOf(y, x);
    const Floats r = numerator * (1 / denominator), r2 = r * r, r4 = r2 * r2;
    const Floats series =
        fma(fma(r4, floatOf(0xBD324820), floatOf(0xBEA6A8A3)), r2, fma(r4, floatOf(0x3E1E481B), floatOf(0x3F7FF145)));
    return inQuadrantOf(y, x, fma(series, r, base), kPi);
}

// Recomputes the chosen lanes one at a time; the others come back as zero, not as angles.
RVX_INLINE Settled<float> ownAtan2Special(simd::Mask<float> lanes, Floats y, Floats x) {
    return {{laneByLane(lanes, arctangent::inExtended, y, x)}};
}

template <auto Common>
RvxStatus atan2Row(const float* y, const float* x, float* dst, int64_t len) {
    return mathRow<Common, ownAtan2Special, float, 2, 1>({{y, x}, {dst}}, len);
}

}  // namespace

constinit const OwnVmDispatch<Atan2Row> kAtan2Dispatch_32f = {atan2Row<arctangent::common>, atan2Row<atan2B>,
                                                              atan2Row<atan2C>};

RvxStatus ownsAtan2InScope_32f(const float* y, const float* x, float* dst, int64_t len) {
    return walkMathRow<arctangent::common, ownAtan2Special, float, 2, 1>({{y, x}, {dst}}, len);
}

namespace {

RVX_OUT_OF_LINE float atan2InExtended(float y, float x) {
    return float(std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
}

}  // namespace

float math::arctangent::inExtended(float y, float x) {
    // The sum quiets a signaling NaN, and y wins if both are NaN.
    if (std::isnan(y)) return y + y;
    if (std::isnan(x)) return x + x;
    // This must stay a named object: a temporary would be destroyed before the call below.
    const auto nearest = ExtendedPrecisionScope::roundingToNearest();  // whatever the caller's direction
    return atan2InExtended(y, x);
}

}  // namespace rvx
