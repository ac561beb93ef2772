// Products of 8u and 16u values as fractions of 255 and 65535, rounded to nearest, all in 16-bit lanes.
#pragma once

#include "simd/simd.h"

namespace rvx::alpha {

using Bytes = simd::Vec<uint8_t>;
using Words = simd::Vec<uint16_t>;

/// Applies a formula for 16-bit lanes to bytes. Results from 256 to 32767 give 255.
template <class Formula>
RVX_INLINE Bytes inWords(Formula formula, auto... bytes) {
    using namespace simd;
    const Words low = formula(bitCast<uint16_t>(zipLow(bytes, 0))...);
    const Words high = formula(bitCast<uint16_t>(zipHigh(bytes, 0))...);
    return packInBlocks<uint8_t>(bitCast<int16_t>(low), bitCast<int16_t>(high));
}

/// Exact up to 255 * 255, and at least 255 from there on.
RVX_INLINE Words divideBy255(Words t) { return mulHigh(addSaturated(t, 128), 257); }

/// A 32-bit value in each pair of lanes.
struct LongWords {
    Words high, low;
};

RVX_INLINE LongWords longProduct(Words x, Words y) { return {mulHigh(x, y), x * y}; }

/// The high half saturates.
RVX_INLINE LongWords operator+(LongWords x, LongWords y) {
    const Words low = x.low + y.low, high = addSaturated(x.high, y.high);
    return {select(low < x.low, addSaturated(high, 1), high), low};
}

/// The last step of a division by a little less than 2^16. The quotient has been rounded by the top bit of `low`; it
/// goes up by one if the correction carries `low` across that rounding point.
RVX_INLINE Words corrected(Words quotient, Words low, Words correction) {
    return select(simd::bitCast<int16_t>(low) > simd::bitCast<int16_t>(low + correction), addSaturated(quotient, 1),
                  quotient);
}

/// Exact, and saturated.
RVX_INLINE Words divideBy65535(LongWords t) {
    const Words quotient = addSaturated(t.high, t.low >> 15);
    return corrected(quotient, t.low, quotient);
}

/// For t up to 255^3. Within 0.004 of a half it may round the other way, and callers can observe where.
RVX_INLINE Words divideBy65025(LongWords t) {
    const Words rounded = t.high + (t.low >> 15), quotient = rounded + (rounded >> 7);
    return corrected(quotient, t.low, subSaturated((quotient << 9) + (t.low >> 7), quotient));
}

/// x * f, with f as a fraction.
RVX_INLINE Words scale(Words x, Words f) { return divideBy65535(longProduct(x, f)); }
RVX_INLINE Bytes scale(Bytes x, Bytes f) {
    return inWords([](Words value, Words factor) RVX_INLINE_LAMBDA { return divideBy255(value * factor); }, x, f);
}

/// x * f + y * g, with f and g as fractions, rounded once and saturated.
RVX_INLINE Words blend(Words x, Words f, Words y, Words g) {
    return divideBy65535(longProduct(x, f) + longProduct(y, g));
}
RVX_INLINE Bytes blend(Bytes x, Bytes f, Bytes y, Bytes g) {
    const auto formula = [](Words first, Words firstFactor, Words second, Words secondFactor) RVX_INLINE_LAMBDA {
        return divideBy255(addSaturated(first * firstFactor, second * secondFactor));
    };
    return inWords(formula, x, f, y, g);
}

}  // namespace rvx::alpha
