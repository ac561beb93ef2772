// Composition of 8u and 16u values, which fit 16-bit lanes. The colour formula also gives the opacity.
#pragma once

#include "arith/alpha/fixed_point.h"
#include "arith/alpha/model.h"

namespace rvx::alpha {

// Shares no type with Wide, which takes signed and 32-bit integers, so the overloads of compose
// cannot compete.
template <class T>
concept Narrow = std::is_unsigned_v<T> && sizeof(T) <= 2;

namespace narrow {

using enum Operation;
using Floats = Vec<float, Words::kSize>;

/// The operations without a triple product, which are exact.
template <Mode M, class T>
RVX_INLINE Vec<T> exact(const Operands<Vec<T>>& p) {
    const auto [A, a, B, b] = p;
    // Plus is the one operation that gets here with straight colours, since compose sends the
    // others to straight.
    if constexpr (!M.premultiplied) return blend(A, a, B, b);
    else if constexpr (M.is(plus)) return addSaturated(A, B);
    else if constexpr (M.is(atop) && M.isOpacity()) return b;
    else if constexpr (M.is(over)) return addSaturated(A, scale(B, complement<T>(a)));
    else if constexpr (!M.showsSecond()) return scale(A, firstShare<M, T>(b));
    else return blend(A, firstShare<M, T>(b), B, complement<T>(a));
}

template <Mode M>
RVX_INLINE Bytes straight(const Operands<Bytes>& p) {
    const auto formula = [](Words A, Words a, Words B, Words b) RVX_INLINE_LAMBDA {
        const Words first = a * firstShare<M, uint8_t>(b), second = b * complement<uint8_t>(a);
        if constexpr (M.is(over)) {
            // With second = 255 * whole + rest, B * second / 255 is rounded exactly without leaving 16 bits.
            const Words whole = mulHigh(second + 1, 257), rest = (second + whole) & 255;
            // The sum stays within 255 * a + 255 * (255 - a) = 65025. For A = B = 255, a = 100 and
            // b = 200, second is 31000, whole 121 and rest 145; 25500 + 30855 + 145 = 56500, which
            // gives 222.
            return divideBy255(A * a + B * whole + divideBy255(B * rest));
        } else if constexpr (M.showsSecond()) {
            return divideBy65025(longProduct(A, first) + longProduct(B, second));
        } else {
            return divideBy65025(longProduct(A, first));
        }
    };
    return inWords(formula, p.A, p.a, p.B, p.b);
}

inline constexpr float kFullWord = kFull<uint16_t>, kPerSquare = kPerFullSquared<uint16_t, float>;

template <Mode M>
RVX_INLINE Floats withOwnOpacities(const Operands<Floats>& p) {
    const auto [A, a, B, b] = p;
    const Floats share = firstShare<M, uint16_t>(b);
    if constexpr (!M.showsSecond()) {
        return (M.isPixel() ? A * share * a : A * a * share) * kPerSquare;
    } else if constexpr (M.is(atop)) {
        return -(fms(B, a - kFullWord, A * a) * (b * kPerSquare));
    } else {
        // The sum is a * (share * A - P) + kFullWord * P, which on paper equals A * a * share + P
        // * (kFullWord - a).
        const Floats P = B * b;
        Floats sum = fma(a, fms(share, A, P), kFullWord * P);
        if constexpr (M.is(over) && M.form == Form::pixel) {
            const auto lastTwoOfFour = simd::maskFromBits<float, Floats::kSize>(0xFF00'FF00);
            // The third and fourth pixels of every four use another grouping, (a * A + P) *
            // kFullWord - P * a, whose rounding can differ. Form::pixelEnd keeps the first
            // grouping for all its pixels.
            sum = select(lastTwoOfFour, fms(fma(a, A, P), kFullWord, P * a), sum);
        }
        return sum * kPerSquare;
    }
}

template <Mode M>
RVX_INLINE Floats withConstantOpacities(const Operands<Floats>& p) {
    const auto [A, a, B, b] = p;
    const Floats share = firstShare<M, uint16_t>(b), notA = kFullWord - a;
    Floats first = a * share * kPerSquare, second = notA * b * kPerSquare;
    // Over's share is kFullWord, which cancels one division. The branches below differ only in
    // which factors meet first, so merging them could change the last bit of a product.
    if constexpr (M.is(over)) first = a * kPerFull<uint16_t, float>;
    else if constexpr (M.is(atop) && M.form == Form::constantAC4)
        first = b * kPerSquare * a, second = b * kPerSquare * notA;
    else if constexpr (M.is(in) || M.form == Form::constantAC4)
        first = a * kPerSquare * share, second = notA * kPerSquare * b;
    return M.showsSecond() ? fma(A, first, B * second) : A * first;
}

template <Mode M>
RVX_INLINE Words straight(const Operands<Words>& p) {
    Floats value;
    if constexpr (M.isConstant()) value = withConstantOpacities<M>(operandsAs<float>(p));
    else value = withOwnOpacities<M>(operandsAs<float>(p));
    // Float error or upward rounding can lift a full value to 65536, which saturate brings back to
    // 65535.
    return simd::saturate<uint16_t>(simd::toInt32<simd::Rounding::current>(value));
}

}  // namespace narrow

template <Mode M, Narrow T>
RVX_INLINE Vec<T> compose(Operands<Vec<T>> p) {
    // With A and B full in the alpha lane, the straight colour formula yields the opacity there.
    // Premultiplied pixels already hold a and b in that lane.
    if constexpr (M.isPixel() && !M.premultiplied) p.A = madeOpaque(p.A), p.B = madeOpaque(p.B);
    if constexpr (M.hasTripleProducts()) return narrow::straight<M>(p);
    else return narrow::exact<M>(p);
}

/// A triple product in the last one to three elements of a row that is not AC4. These have a rounding of their own.
template <Mode M, Narrow T>
T composeRowEnd(Operands<uint64_t> p) {
    constexpr int kBits = 8 * sizeof(T);
    const auto perFull = [](uint64_t x) {
        x += 1 << (kBits - 1);
        return (x + (x >> kBits)) >> kBits;
    };
    const uint64_t second = p.B * p.b * (kFull<T> - p.a);
    if constexpr (M.is(Operation::over)) return T(perFull(p.A * p.a + perFull(second)));
    // The shifts take 1 / 255^2 as about (1 + 1 / 128) / 65536. For In in 8u with A = a = b = 255,
    // x is 16581375 + 32768 = 16614143, and (16614143 + 129797 - 253) >> 16 is 255.
    const uint64_t x =
        p.A * p.a * firstShare<M, T>(p.b) + (M.showsSecond() ? second : 0) + (uint64_t{1} << (2 * kBits - 1));
    return T((x + (x >> (kBits - 1)) - (x >> 2 * kBits)) >> 2 * kBits);
}

}  // namespace rvx::alpha
