// Filtering with an integer kernel: exact sums, and the ways of dividing them.
#pragma once

#include <bit>

#include "filter/linear/round_rule.h"
#include "filter/linear/windows.h"

namespace rvx::filter {

struct Divisor {
    int32_t value;
    int shift;  ///< s for a value of 2^s, otherwise 0.
    float rounded, reciprocal;

    static Divisor of(int32_t value) {
        const bool powerOfTwo = value > 0 && std::has_single_bit(uint32_t(value));
        return {value, powerOfTwo ? std::countr_zero(uint32_t(value)) : 0, float(value), 1 / float(value)};
    }
};

/// A quotient that is formed without dividing. Floating-point steps round as the current control says.
struct Scaling {
    enum class Method {
        shift,  ///< Rounds down, or halves as `rule` says.
        product,  ///< Rounds the fused sum * reciprocal + bias.
        truncatedProduct,  ///< Truncates it.
        correctedProduct,  ///< Truncates it, and adds one where the remainder and `rule` call for it.
    };
    Method method;
    RoundRule rule = RoundRule::halfToEven;
    int shift = 0;
    float reciprocal = 1, bias = 0;
    int64_t divisor = 1;
    int32_t offset = 0;  ///< Added to the rounded quotient.

    /// The fastest way, which knows no rounding rule.
    static Scaling fast(Divisor divisor, int32_t offset) {
        return {.method = divisor.shift > 0 ? Method::shift : Method::product,
                .shift = divisor.shift,
                .reciprocal = divisor.reciprocal,
                .offset = offset};
    }
};

/// The true quotient, rounded by a rule.
struct Quotient {
    double divisor;
    RoundRule rule;
    bool viaFloat = false;  ///< The sum is first rounded to a float, and `bias` is added to that.
    float bias = 0;
    int32_t offset = 0;  ///< Added to the rounded quotient.
};

/// Filters 8u or 16s windows with a Scaling or a Quotient. Unless `wide`, every integer on the way must fit 32 bits.
template <class T, class Division>
void sumAndDivide(const Windows<T>& windows, Rows<T> dst, const Kernel<int16_t>& kernel, const Division& division,
                  bool wide);

}  // namespace rvx::filter
