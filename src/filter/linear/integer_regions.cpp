// Chooses how the exact sums of a region are divided. The ways differ in their rounding, so the choice is observable.
#include <cstdlib>

#include "base/float_scope.h"
#include "filter/linear/spec.h"

namespace rvx::filter {
namespace {

using Method = Scaling::Method;

/// Sets the rounding control for the two modes that the processor knows.
FloatScope roundingFor(RvxRoundMode mode) {
    if (mode == rvxRndFinancial) return {0, 0, 0};
    return FloatScope::rounding(mode == rvxRndZero ? mxcsr::kTowardZero : mxcsr::kNearest);
}

bool wantsExactness(const Spec& spec) { return spec.accurate || spec.roundMode == rvxRndFinancial; }

void filter8u(const Windows<uint8_t>& windows, Rows<uint8_t> dst, const Spec& spec, const auto& division) {
    // The sum, the offset and their total may each grow as they are rounded to a float.
    const int64_t reach =
        256 * (spec.weight + 1) + 2 * std::abs(int64_t{spec.divisor.value}) + std::abs(int64_t{spec.offset});
    sumAndDivide(windows, dst, spec.kernel<int16_t>(), division, reach > INT32_MAX);
}

/// Obeys the rounding mode for a positive divisor and sums from 0 to 2^22.
RVX_OUT_OF_LINE void filterExactly(const Windows<uint8_t>& windows, Rows<uint8_t> dst, const Spec& spec,
                                   bool mayShift) {
    const Divisor& divisor = spec.divisor;
    Scaling by{.method = Method::correctedProduct,
               .rule = spec.roundMode == rvxRndFinancial ? RoundRule::halfUp : RoundRule(spec.roundMode),
               .shift = divisor.shift,
               .reciprocal = 1 / divisor.rounded,
               .divisor = int64_t(divisor.rounded),
               .offset = spec.offset};

    if (mayShift && (divisor.shift > 0 || divisor.value == 1)) {
        by.method = Method::shift;
        if (divisor.value == 1) by.rule = RoundRule::towardZero;
    } else if (by.rule != RoundRule::towardZero && by.divisor % 2 != 0) {  // no quotient is a tie
        by.method = by.rule == RoundRule::halfUp ? Method::truncatedProduct : Method::product;
        by.bias = by.rule == RoundRule::halfUp ? 0.5f : 0;
    } else if (by.rule != RoundRule::towardZero && by.divisor < 0) {  // the correction would go the wrong way
        return filter8u(windows, dst, spec,
                        Quotient{.divisor = double(divisor.value), .rule = by.rule, .offset = by.offset});
    }
    filter8u(windows, dst, spec, by);
}

/// Adds the offset before it rounds, and takes its reciprocal under the current control.
RVX_OUT_OF_LINE void filterFused(const Windows<uint8_t>& windows, Rows<uint8_t> dst, const Spec& spec) {
    filter8u(
        windows, dst, spec,
        Scaling{.method = Method::product, .reciprocal = 1 / float(spec.divisor.value), .bias = float(spec.offset)});
}

/// filterExactly with shifts allowed, its arguments as roundingToNearest passes them.
void filterShiftingExactly(const Windows<uint8_t>* windows, Rows<uint8_t> dst, const Spec* spec) {
    filterExactly(*windows, dst, *spec, /*mayShift=*/true);
}

/// The true quotient of the sum with the offset in it.
void filterDirectly(const Windows<uint8_t>& windows, Rows<uint8_t> dst, const Spec& spec) {
    if (spec.offset == 0 && spec.divisor.value > 0 && 255 * spec.weight < 1 << 21)  // the same pixels, but faster
        return roundingToNearest<filterShiftingExactly>(&windows, dst, &spec);
    filter8u(windows, dst, spec,
             Quotient{.divisor = double(spec.divisor.value),
                      .rule = RoundRule(spec.roundMode),
                      .viaFloat = true,
                      .bias = spec.offsetTimesDivisor});
}

bool isDividedDirectly(const Spec& spec, int64_t regionWidth, int64_t channels) {
    const auto [width, height] = spec.kernelSize;
    if (width == 1) return height < 3 || regionWidth * channels < 16;
    if (height == 1) return false;
    return spec.hasExtremeTap || (channels > 1 && (width < 3 || regionWidth * channels < 15));
}

}  // namespace

template <>
void filterWithIntegers(const Windows<uint8_t>& windows, Rows<uint8_t> dst, const Spec& spec, int64_t regionWidth) {
    const Scaling fast = Scaling::fast(spec.divisor, spec.offset);
    if (isDividedDirectly(spec, regionWidth, windows.channels)) {
        filterDirectly(windows, dst, spec);
    } else if (spec.kernelSize.width == 1 || spec.kernelSize.height == 1) {
        if (spec.accurate) filterExactly(windows, dst, spec, /*mayShift=*/false);
        else filter8u(windows, dst, spec, fast);
    } else {
        const FloatScope scope = roundingFor(spec.roundMode);
        if (wantsExactness(spec)) filterExactly(windows, dst, spec, /*mayShift=*/true);
        else if (windows.channels == 1) filterFused(windows, dst, spec);
        else filter8u(windows, dst, spec, fast);
    }
}

template <>
void filterWithIntegers(const Windows<int16_t>& windows, Rows<int16_t> dst, const Spec& spec, int64_t regionWidth) {
    const Kernel<int16_t> kernel = spec.kernel<int16_t>();
    const bool wide = spec.weight > 65534;
    const bool direct = wide || kernel.width < 3 || regionWidth < 16 || spec.hasExtremeTap;
    if (direct || wantsExactness(spec)) {
        const double divisor = direct ? double(spec.divisor.value) : spec.divisor.rounded;
        sumAndDivide(windows, dst, kernel, Quotient{divisor, RoundRule(spec.roundMode)}, wide);
    } else {
        const FloatScope scope = roundingFor(spec.roundMode);
        sumAndDivide(windows, dst, kernel, Scaling::fast(spec.divisor, 0), wide);
    }
}

}  // namespace rvx::filter
