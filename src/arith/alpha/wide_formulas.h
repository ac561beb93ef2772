// Composition of 16s, 32s and 32u values, in integers of twice their size or in floating point that holds them exactly.
#pragma once

#include "arith/alpha/model.h"

namespace rvx::alpha {

template <class T>
concept Wide = std::is_integral_v<T> &&(std::is_signed_v<T> || sizeof(T) == 4);

template <Mode M, Wide T>
struct WideFormulas {
    using enum Operation;
    static constexpr int kN = simd::kLanes<T>, kBits = std::numeric_limits<T>::digits;
    using Integer = simd::Wider<T>;
    using Real = std::conditional_t<sizeof(T) == 2, float, double>;
    using Integers = Vec<Integer, kN>;
    using Reals = Vec<Real, kN>;

    static constexpr bool k16s = sizeof(T) == 2, k32u = std::is_unsigned_v<T>, k32s = !k16s && !k32u;
    static constexpr Real kOne = kFull<T>, c1 = kPerFull<T, Real>, c2 = kPerFullSquared<T, Real>;
    static constexpr Integer kHalf = Integer{1} << (kBits - 1);

    RVX_INLINE static Integers rounded(Reals v) {
        if constexpr (k16s) return simd::toInt32<simd::Rounding::current>(v);
        else return simd::bitCast<Integer>(simd::toInt64(v));
    }

    /// For values of up to 51 bits, which adding the carrier leaves in the low bits of a double.
    RVX_INLINE static Vec<T> wrapped(Reals v) {
        constexpr double kCarrier = 0x1.8p52;
        if constexpr (k16s) return simd::convert<T>(rounded(v));
        else return simd::convert<T>(simd::bitCast<Integer>(simd::round<simd::Rounding::current>(v) + kCarrier));
    }

    /// Wraps too, except that a 32s value out of range gives -2^31.
    RVX_INLINE static Vec<T> converted(Reals v) {
        if constexpr (k32s) return simd::toInt32<simd::Rounding::current>(v);
        else return wrapped(v);
    }

    RVX_INLINE static Vec<T> saturated(Reals v) { return converted(clamp(v, std::numeric_limits<T>::min(), kOne)); }

    /// A value that rounds to nearest within the type stays within it in every rounding: a directed one would carry a
    /// result at an end of the range, such as an opaque maximum, past it, where it wraps. Beyond, values wrap as before.
    RVX_INLINE static Reals kept(Reals v) {
        if constexpr (!M.directed) return v;  // nearest keeps them
        constexpr Real kLow = std::numeric_limits<T>::min();
        return select((v >= kLow - Real(0.5)) & (v < kOne + Real(0.5)), clamp(v, kLow, kOne), v);
    }

    /// Divides by kFull a product to which kHalf has been added. A remainder just below one half rounds up in 32u and
    /// for negative products.
    RVX_INLINE static Integers quotient(Integers t) { return (t + (t >> kBits) + Integer{k32u}) >> kBits; }

    /// The product of two widened elements.
    RVX_INLINE static Integers product(Integers x, Integers y) {
        if constexpr (k16s) return x * y;
        else return mulEvenLanes(simd::bitCast<T>(x), simd::bitCast<T>(y));
    }

    /// x * (kFull - y), whose second factor need not fit an element.
    RVX_INLINE static Integers timesComplement(Integers x, Integers y) { return (x << kBits) - x - product(x, y); }

    /// Over, In or Out of premultiplied values, not yet narrowed.
    RVX_INLINE static Integers exact(const Operands<Vec<T>>& p) {
        const auto [A, a, B, b] = operandsAs<Integer>(p);
        if constexpr (M.is(over)) return A + quotient(timesComplement(B, a) + kHalf);
        else return quotient((M.is(in) ? product(A, b) : timesComplement(A, b)) + kHalf);
    }

    RVX_INLINE static Vec<T> saturatedSum(Vec<T> x, Vec<T> y) {
        if constexpr (k16s) return addSaturated(x, y);
        else if constexpr (k32u) return x + min(y, ~x);
        else return x + clamp(y, std::numeric_limits<T>::min() - min(x, 0), kFull<T> - max(x, 0));
    }

    /// Over of straight colours, times kFull.
    RVX_INLINE static Reals overSum(const Operands<Reals>& p) {
        const auto [A, a, B, b] = p;
        const Reals notA = kOne - a;
        if constexpr (M.isConstant()) {
            return fma(A, a, notA * c1 * b * B);
        } else if constexpr (k16s && M.form == Form::pixel) {
            return fma(a, A, c1 * B * notA * b);
        } else {
            // The colour and the complement change places in the first channel.
            const auto first = channelLanes<0, Real, kN>();
            return fma(b * select(first, notA, B), c1 * select(first, B, notA), a * A);
        }
    }

    /// Over, In, Out, ATop or Xor of straight colours.
    RVX_INLINE static Reals straight(const Operands<Reals>& p) {
        const auto [A, a, B, b] = p;
        const Reals notA = kOne - a, share = firstShare<M, T>(b);
        if constexpr (M.is(over)) return overSum(p) * c1;
        else if constexpr (!M.showsSecond()) return M.isConstant() ? a * c2 * share * A : c2 * A * a * share;
        else if constexpr (M.isConstant() || (M.is(exclusive) && !k16s)) return fma(A, a * share, notA * b * B) * c2;
        else if constexpr (M.is(exclusive) && M.form == Form::pixel)
            return fma(b, fms(B, notA, a * A), kOne * (a * A)) * c2;
        else if constexpr (M.is(exclusive)) return fma(a, fms(A, share, b * B), kOne * (b * B)) * c2;
        else if constexpr (k16s && M.form == Form::pixel) return fma(a, A, notA * B) * b * c2;
        else return (k32u ? fma(notA, B, a * A) : fma(a, A, notA * B)) * (b * c2);
    }

    RVX_INLINE static Vec<T> color(const Operands<Vec<T>>& p) {
        const Operands<Reals> reals = operandsAs<Real>(p);
        const auto [A, a, B, b] = reals;
        if constexpr (M.hasTripleProducts()) {
            return M.is(atop) ? wrapped(kept(straight(reals))) : converted(kept(straight(reals)));
        } else if constexpr (!M.premultiplied) {
            return saturated((k32s && M.isPixel() ? fma(b, B, a * A) : fma(a, A, b * B)) * c1);
        } else if constexpr (M.is(atop, exclusive)) {
            const Reals notA = kOne - a, share = firstShare<M, T>(b);
            return saturated((k16s && M.isPixel() ? fma(notA, B, share * A) : fma(share, A, notA * B)) * c1);
        } else if constexpr (M.is(plus)) {
            return saturatedSum(p.A, p.B);
        } else {
            return M.is(over) ? simd::saturate<T>(exact(p)) : simd::convert<T>(exact(p));
        }
    }

    RVX_INLINE static Vec<T> exclusiveOpacity(Reals a, Reals b) {
        const Reals notA = kOne - a, notB = kOne - b;
        constexpr Real half = kHalf;
        if constexpr (M.isOpacity() && k16s)
            return simd::convert<T>(quotient(rounded(fma(b, notA, fma(a, notB, half)))));
        else if constexpr (M.isOpacity() && k32s)
            return simd::convert<T>(quotient(rounded(notA * b + (a * notB + half))));
        else if constexpr (k16s || M.premultiplied) return converted(kept(fma(notB, a, notA * b) * c1));
        else return converted(kept((notB * a + notA * b) * c1));
    }

    /// Holds for the lanes where A is a and B is b.
    RVX_INLINE static Vec<T> opacity(const Operands<Vec<T>>& p) {
        const Reals a = simd::convert<Real>(p.a), b = simd::convert<Real>(p.b);
        constexpr Real half = kHalf;
        if constexpr (M.is(atop)) return p.B;
        else if constexpr (M.is(plus)) return saturatedSum(p.A, p.B);
        else if constexpr (M.is(exclusive)) return exclusiveOpacity(a, b);
        else if constexpr (M.premultiplied || k32u) return simd::convert<T>(exact(p));
        else if constexpr (M.is(over)) return p.A + simd::convert<T>(quotient(rounded(fma(kOne - a, b, half))));
        else return simd::convert<T>(quotient(rounded(fma(firstShare<M, T>(b), a, half))));
    }
};

template <Mode M, Wide T>
RVX_INLINE Vec<T> compose(const Operands<Vec<T>>& p) {
    return colorOrOpacity<M, WideFormulas<M, T>>(p);
}

}  // namespace rvx::alpha
