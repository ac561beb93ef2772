#include "support/exact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rvx::test {
namespace {

using Wide = unsigned __int128;

struct Term {
    bool negative;
    Wide magnitude;
    int exponent;  // the value is ±magnitude · 2^exponent

    /// One above the place of the highest set bit; INT_MIN for 0.
    int top() const;
};

int bitWidth(Wide v) {
    int bits = 0;
    for (; v != 0; v >>= 1) ++bits;
    return bits;
}

int Term::top() const { return magnitude == 0 ? INT_MIN : bitWidth(magnitude) + exponent; }

Term split(double v) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent);
    return {std::signbit(v), Wide(int64_t(std::ldexp(fraction, 53))), exponent - 53};
}

/// The magnitude of `t` in units of 2^unit, truncated, with the lowest bit set where the truncation dropped anything.
/// The caller makes sure that it fits.
Wide inUnits(const Term& t, int unit) {
    const int shift = t.exponent - unit;
    if (t.magnitude == 0) return 0;
    if (shift >= 0) return t.magnitude << shift;
    if (shift <= -128) return 1;
    const Wide kept = t.magnitude >> -shift;
    return kept | ((kept << -shift) != t.magnitude ? 1 : 0);
}

}  // namespace

double exactFma(double a, double b, double c, int direction) {
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
        ADD_FAILURE() << "exactFma(" << a << ", " << b << ", " << c << ") takes finite values only";
        return NAN;
    }
    const Term x = split(a), y = split(b), addend = split(c);
    const Term product{x.negative != y.negative, x.magnitude * y.magnitude, x.exponent + y.exponent};
    if (product.magnitude == 0 && addend.magnitude == 0)  // as for a sum of zeros
        return product.negative == addend.negative ? addend.negative ? -0.0 : 0.0
               : direction == FE_DOWNWARD          ? -0.0
                                                   : 0.0;

    // In units that put the larger term's highest bit at 124, all of its bits lie at 19 or above (it has at most 106)
    // and the sum fits. The smaller term keeps its bits from 1 up exactly, and a part of it below the unit only sets
    // bit 0: that can only be where it is below 2^106, so the sum has at least 124 bits and is rounded at bit 71 or
    // above, where a nonzero bit 0 stands in for any nonzero part below the unit alike.
    const bool productLarger = product.top() >= addend.top();
    const Term& larger = productLarger ? product : addend;
    const Term& smaller = productLarger ? addend : product;
    const int unit = larger.top() - 125;
    const Wide l = inUnits(larger, unit), s = inUnits(smaller, unit);
    bool negative = larger.negative;
    Wide sum = l + s;
    if (larger.negative != smaller.negative) {
        negative = l < s ? smaller.negative : larger.negative;
        sum = l < s ? s - l : l - s;
    }
    if (sum == 0) return direction == FE_DOWNWARD ? -0.0 : 0.0;  // as for a sum of opposite terms

    // Keep 53 bits, or fewer where the result is subnormal, and round by what is dropped.
    constexpr int kLowestBit = -1074;  // the place of the least subnormal
    const int drop = std::max({bitWidth(sum) - 53, kLowestBit - unit, 0});
    Wide kept = drop >= 128 ? 0 : sum >> drop;
    const bool half = drop >= 1 && drop <= 128 && (sum >> (drop - 1) & 1) != 0;  // the first bit dropped
    const bool rest = drop >= 2 && (drop >= 129 || (sum & ((Wide(1) << (drop - 1)) - 1)) != 0);  // any bit below it
    const bool outward = (direction == FE_UPWARD && !negative) || (direction == FE_DOWNWARD && negative);
    const bool away = direction == FE_TONEAREST ? half && (rest || kept % 2 == 1) : outward && (half || rest);
    kept += away ? 1 : 0;

    // Beyond the largest double, nearest and the outward directions give infinity, the others the largest.
    double result = std::numeric_limits<double>::max();
    if (const int exponent = unit + drop; bitWidth(kept) + exponent <= 1024)
        result = std::ldexp(double(int64_t(kept)), exponent);
    else if (direction == FE_TONEAREST || outward) result = std::numeric_limits<double>::infinity();
    return negative ? -result : result;
}

}  // namespace rvx::test
