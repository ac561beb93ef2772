// Entries depend on the rounding of every step here, so the grouping of each formula is fixed, and the callers round
// to nearest while these run.
#include "stats/lut/interpolation.h"

#include <cmath>

#include "base/rounding.h"

namespace rvx::stats {
namespace {

using std::fma;

/// c3 * t^3 + c2 * t^2 + c1 * t + c0, where t is x - origin.
struct Polynomial {
    double c0, c1 = 0, c2 = 0, c3 = 0, origin = 0;
};

/// Exact for integers, and single precision for floats.
double difference(int32_t a, int32_t b) { return double(int64_t{a} - b); }
double difference(float a, float b) { return a - b; }

/// The cubic through the four points around a segment, by Cramer's rule.
template <class Level>
Polynomial cubicOf(const Curve<Level>& curve, int segment) {
    const int base = std::clamp(segment, 1, curve.count - 3);
    const auto levelFromBase = [&](int k) { return difference(curve.level(base + k), curve.level(base)); };
    const auto valueFromBase = [&](int k) { return difference(curve.value(base + k), curve.value(base)); };
    const double d0 = levelFromBase(-1), d2 = levelFromBase(1), d3 = levelFromBase(2);
    const double e0 = valueFromBase(-1), e2 = valueFromBase(1), e3 = valueFromBase(2);
    const double square0 = d0 * d0, square2 = d2 * d2, square3 = d3 * d3;
    const double cube0 = d0 * square0, cube2 = d2 * square2, cube3 = d3 * square3;

    const double P = fma(square0, d2, -cube0) * square2, Q = fma(square3, d2, -cube3) * square2,
                 S = fma(square3, d0, -cube3) * square0;
    const double r = 1.0 / fma(-P, d3, fma(-S, d2, d0 * Q));
    return {
        .c0 = double(curve.value(base)),
        .c1 = fma(r, fma(e0, Q, -P * e3), e2 * r * -S),
        .c2 = fma(e2, fma(cube0, d3, -(d0 * cube3)),
                  fma(e3, fma(-cube0, d2, d0 * cube2), fma(-cube2, d3, d2 * cube3) * e0)) *
              r,
        .c3 = fma(e3, fma(square0, d2, -(d0 * square2)),
                  fma(e2, fma(-square0, d3, d0 * square3), fma(square2, d3, -(d2 * square3)) * e0)) *
              r,
        .origin = double(curve.level(base)),
    };
}

/// With one half added, so that rounding down rounds the curve half up.
Polynomial segmentOf(const Curve<int32_t>& curve, int k, RvxiInterpolationType interpolation) {
    if (interpolation == rvxInterpNearest) return {double(curve.value(k))};
    if (interpolation == rvxInterpLinear) {
        const double slope =
            difference(curve.value(k + 1), curve.value(k)) / difference(curve.level(k + 1), curve.level(k));
        return {fma(-slope, curve.level(k), curve.value(k) + 0.5), slope};
    }
    Polynomial cubic = cubicOf(curve, k);
    cubic.c0 += 0.5;
    return cubic;
}

/// The entries for the values from `first` up to `end`, rounded down and saturated. A NaN gives the lowest value.
template <class T>
[[gnu::noinline]] void fillRun(T* table, int first, int end, const Polynomial& p) {
    constexpr int N = simd::kLanes<int32_t>;
    simd::forEachBlock<N>(end - first, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const auto t = simd::iota<double, N>() + (double(first + i) - p.origin);
        const auto y = clamp(fma(fma(fma(t, p.c3, p.c2), t, p.c1), t, p.c0), kLowest<T>, kHighest<T>);
        simd::storeAs(table + (first - kLowest<T>)+i, simd::toInt32<simd::Rounding::down>(y), count);
    });
}

}  // namespace

template <class T>
void fillTable(T* table, const Curve<int32_t>& curve, RvxiInterpolationType interpolation) {
    constexpr Polynomial kIdentity{0, 1};
    constexpr int kEnd = kHighest<T> + 1;
    const auto boundary = [&](int k) { return std::clamp<int>(curve.level(k), kLowest<T>, kEnd); };

    fillRun(table, kLowest<T>, boundary(0), kIdentity);
    for (int k = 0; k + 1 < curve.count; ++k) {
        const int first = boundary(k), end = boundary(k + 1);
        if (end == first + 1 && first == curve.level(k)) table[first - kLowest<T>] = saturate<T>(curve.value(k));
        else if (end > first) fillRun(table, first, end, segmentOf(curve, k, interpolation));
    }
    fillRun(table, boundary(curve.count - 1), kEnd, kIdentity);
}

template void fillTable(uint8_t*, const Curve<int32_t>&, RvxiInterpolationType);
template void fillTable(uint16_t*, const Curve<int32_t>&, RvxiInterpolationType);
template void fillTable(int16_t*, const Curve<int32_t>&, RvxiInterpolationType);

void fillSlopes(double* slopes, const Curve<float>& curve) {
    for (int k = 0; k + 1 < curve.count; ++k) {
        const float run = curve.level(k + 1) - curve.level(k);
        if (run != 0) slopes[k] = (curve.value(k + 1) - curve.value(k)) / run;
    }
}

void fillCubics(double* coef3, double* coef2, double* coef1, const Curve<float>& curve) {
    for (int k = 0; k + 1 < curve.count; ++k) {
        if (!(curve.level(k + 1) > curve.level(k))) continue;
        const Polynomial cubic = cubicOf(curve, k);
        coef3[k] = cubic.c3, coef2[k] = cubic.c2, coef1[k] = cubic.c1;
    }
}

}  // namespace rvx::stats
