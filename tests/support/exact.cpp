#include "support/exact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>

namespace rvx::test {
namespace {

using Wide = unsigned __int128;

struct Term {
    bool negative;
    Wide magnitude;
    int exponent;  // the value is ±magnitude · 2^exponent
};

Term split(double v) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent);
    return {std::signbit(v), Wide(int64_t(std::ldexp(fraction, 53))), exponent - 53};
}

int bitWidth(Wide v) {
    int bits = 0;
    for (; v != 0; v >>= 1) ++bits;
    return bits;
}

}  // namespace

double exactFma(double a, double b, double c, int direction) {
    const Term x = split(a), y = split(b);
    Term product{x.negative != y.negative, x.magnitude * y.magnitude, x.exponent + y.exponent}, addend = split(c);
    if (product.magnitude == 0) product.exponent = addend.exponent;
    if (addend.magnitude == 0) addend.exponent = product.exponent;

    // Bring both terms to the lower exponent; 126 bits leave room for the carry of their sum.
    const int exponent = std::min(product.exponent, addend.exponent);
    for (Term* t : {&product, &addend}) {
        const int shift = t->exponent - exponent;
        if (t->magnitude != 0 && bitWidth(t->magnitude) + shift > 126) {
            ADD_FAILURE() << "exactFma(" << a << ", " << b << ", " << c << ") needs more than 126 bits";
            return NAN;
        }
        t->magnitude <<= shift;
    }
    bool negative = product.negative;
    Wide sum = product.magnitude + addend.magnitude;
    if (product.negative != addend.negative) {
        negative = product.magnitude < addend.magnitude ? addend.negative : product.negative;
        sum = product.magnitude < addend.magnitude ? addend.magnitude - product.magnitude
                                                   : product.magnitude - addend.magnitude;
    }
    if (sum == 0) return direction == FE_DOWNWARD ? -0.0 : 0.0;  // as for a sum of opposite terms

    // Keep 53 bits and round by what is dropped.
    const int drop = std::max(bitWidth(sum) - 53, 0);
    Wide kept = sum >> drop;
    const Wide rest = sum - (kept << drop), half = drop == 0 ? 0 : Wide(1) << (drop - 1);
    const bool inexact = rest != 0;
    bool away = false;  // from zero by one unit, or else truncated
    if (direction == FE_TONEAREST) away = rest > half || (rest == half && inexact && kept % 2 == 1);
    if (direction == FE_UPWARD) away = inexact && !negative;
    if (direction == FE_DOWNWARD) away = inexact && negative;
    kept += away ? 1 : 0;
    const double result = std::ldexp(double(int64_t(kept)), exponent + drop);
    if (!std::isnormal(result)) ADD_FAILURE() << "exactFma(" << a << ", " << b << ", " << c << ") is not normal";
    return negative ? -result : result;
}

}  // namespace rvx::test
