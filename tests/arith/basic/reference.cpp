// What each operation gives, in plain scalar arithmetic that is exact wherever the result is promised to be.
#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>

#include "exports.h"

namespace rvx::test::arith {
namespace {

/// Its 64 bits hold every product, and tell every inexact quotient and root from a half.
using Exact = long double;

// NaN becomes 0 and an infinity the nearer end of T's range. The clamp comes before the cast
// because converting a value outside that range is undefined. The cast drops fractions, so callers
// round first.
template <class T>
T saturated(Exact value) {
    using Range = std::numeric_limits<T>;
    return std::isnan(value) ? 0 : T(std::clamp<Exact>(value, Range::min(), Range::max()));
}

// Kept out of inlining and constant folding so that the product is computed at run time, in the
// rounding mode that mulC64f has set. std::rint follows that mode too: 7 * 0.34 gives 2 toward
// zero.
template <class T>
[[gnu::noipa]] T timesFactor(T x, double factor, bool single) {
    const double product = single ? float(x) * float(factor) : x * factor;
    return std::is_integral_v<T> ? saturated<T>(std::rint(product)) : T(product);
}

// The financial mode narrows the product to float before rounding halves away from zero, so 1 *
// 0.49999999999 becomes 0.5 and then 1.
template <class T>
T mulC64f(T x, double factor, RvxHint hint, RvxRoundMode roundMode) {
    if (roundMode == rvxRndFinancial)
        return std::is_integral_v<T> ? saturated<T>(std::round(float(x * factor))) : T(x * factor);
    const CallerRounding rounding(roundMode == rvxRndZero ? FE_TOWARDZERO : FE_TONEAREST);
    return timesFactor(x, factor, hint != rvxHintAccurate);
}

float floatResult(const Form& form, float x, float right) {
    switch (form.op) {
    case Op::add: return x + right;
    case Op::sub: return x - right;
    case Op::mul: return x * right;
    case Op::abs: return std::abs(x);
    case Op::sqr: return x * x;
    case Op::sqrt: return std::sqrt(x);
    case Op::exp: return float(std::exp(double{x}));
    case Op::ln: return float(std::log(double{x}));
    default:
        // A constant divides through its rounded reciprocal, unless that overflows, as for zero or
        // a tiny divisor; then the true quotient is taken.
        if (form.right == Form::constant && !std::isinf(1 / right)) return x * (1 / right);
        return right == 0 && (x == 0 || std::isnan(x)) ? std::bit_cast<float>(0x7FBFFFFF) : x / right;
    }
}

template <class T>
Exact quotient(const Form& form, const Arguments<T>& arguments, T x, const T* right, int channel, Exact scale) {
    const T divisor = right[channel];
    // Zero divisors ignore the scale: 1e6 is beyond every integer element type here, so a nonzero
    // x saturates by its sign and 0 stays 0.
    if (divisor == 0) return x * 1e6L;
    const Exact exact = x * scale / divisor;
    if (form.op == Op::divRound && arguments.roundMode != rvxRndNear)
        return arguments.roundMode == rvxRndZero ? std::trunc(exact) : std::round(exact);
    if (form.op == Op::divRound || sizeof(T) == 1) return std::rint(exact);

    const bool is16u = std::is_unsigned_v<T>, keepsAlpha = form.colors < form.channels;
    const bool equal = std::count(right, right + form.colors, divisor) == form.colors;
    // These forms multiply by a single-precision reciprocal, whose error can cross a half: 91 / 14
    // is 6.5, but the product lands just above it and gives 7.
    if (form.right == Form::constant && (form.channels == 1 || (is16u && equal && !keepsAlpha)))
        return std::rint(x * (float(scale) / divisor));
    // Unsigned words with alpha or unequal constants lose what lies below 1/65536 first: 20001 /
    // 40001 is cut to exactly 0.5 and rounds to 0, where the exact quotient gives 1.
    return std::rint(is16u && (keepsAlpha || form.right == Form::constant) ? std::floor(exact * 65536) / 65536 : exact);
}

template <class T>
Exact integerResult(const Form& form, const Arguments<T>& arguments, T x, const T* right, int channel) {
    const int scaleFactor = form.scaled ? arguments.scaleFactor : 0;
    // At 60 either way every result but an exponential is already zero or saturated. The clamp
    // also keeps the negation from overflowing.
    const Exact scale = std::ldexp(1.0L, -std::clamp(scaleFactor, -60, 60)), left = x;
    switch (form.op) {
    case Op::add: return std::rint((left + right[channel]) * scale);
    case Op::sub: return std::rint((left - right[channel]) * scale);
    case Op::mul: return std::rint(left * right[channel] * scale);
    case Op::mulScale: return std::floor(left * right[channel] / std::numeric_limits<T>::max());
    case Op::abs: return std::abs(left);
    case Op::sqr: return std::rint(left * left * scale);
    case Op::sqrt: return x < 0 ? 0 : std::rint(std::sqrt(left) * scale);
    case Op::exp: {
        // Exponentials need the wider clamp, since a large scale factor can bring a huge value
        // back into range. Infinity times zero gives NaN, which counts as overflow. Halves go up:
        // exp(0) at scale factor 1 is 0.5 and gives 1.
        const double value = std::exp(double(x)) * std::ldexp(1.0, -std::clamp(scaleFactor, -2000, 2000));
        return std::isnan(value) ? INFINITY : std::floor(value + 0.5);
    }
    case Op::ln:
        // Saturation turns this into the lowest T: 0 if unsigned, -32768 for Rvx16s.
        if (x <= 0) return -INFINITY;
        return std::rint(isSingleLogarithm<T>(scaleFactor) ? singleLogarithm(x, nullptr, scaleFactor)
                                                           : std::log(double(x)) * scale);
    default: return quotient(form, arguments, x, right, channel, scale);
    }
}

}  // namespace

double singleLogarithm(int x, const int* partner, int scaleFactor) {
    // Brings the mantissa between about 0.707 and 1.414, so that t stays small: 5 is 0.625 * 2^3
    // and becomes 1.25 * 2^2. A negative partner counts by its magnitude and zero as 1.
    const auto split = [](int value, int& exponent) {
        const float mantissa = std::frexp(float(std::max(std::abs(value), 1)), &exponent);
        return mantissa < 1.4142134189605713 / 2 ? (--exponent, 2 * mantissa) : mantissa;
    };
    int exponent, ignored;
    const float mantissa = split(x, exponent), scale = std::ldexp(1.0f, -scaleFactor);
    const float other = partner ? split(*partner, ignored) + 1 : 0;
    // A pair shares one division, by the product of both denominators. The value is the same in
    // theory, but the extra roundings can change the last bits.
    const float t = partner ? (mantissa - 1) * other * (1 / ((mantissa + 1) * other)) : (mantissa - 1) / (mantissa + 1);
    float series = 0;
    // Horner's scheme in t * t, highest power first. The order of the coefficients and the
    // grouping below decide the float roundings, so neither may be rearranged.
    for (const uint32_t bits : {0x3e7353da, 0x3e920cca, 0x3ecccd95, 0x3f2aaaaa, 0x40000000})
        series = series * (t * t) + std::bit_cast<float>(bits);
    return series * (t * scale) + float(exponent) * (scale * std::bit_cast<float>(0x3f317218));
}

// A float form reads right[channel] even for a unary operation, so `right` must then point to
// readable elements.
template <class T>
T expected(const Form& form, const Arguments<T>& arguments, T x, const T* right, int channel) {
    if (form.op == Op::mulC64f) return mulC64f(x, arguments.factors[channel], arguments.hint, arguments.roundMode);
    if constexpr (std::is_integral_v<T>) return saturated<T>(integerResult(form, arguments, x, right, channel));
    else return floatResult(form, x, right[channel]);
}

// The template is defined in this source file, so another element type needs its own line here to
// link.
template Rvx8u expected(const Form&, const Arguments<Rvx8u>&, Rvx8u, const Rvx8u*, int);
template Rvx16u expected(const Form&, const Arguments<Rvx16u>&, Rvx16u, const Rvx16u*, int);
template Rvx16s expected(const Form&, const Arguments<Rvx16s>&, Rvx16s, const Rvx16s*, int);
template Rvx32f expected(const Form&, const Arguments<Rvx32f>&, Rvx32f, const Rvx32f*, int);

}  // namespace rvx::test::arith
