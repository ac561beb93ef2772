// Composition of 32f values. Every step that involves a complement is made in double precision.
#pragma once

#include "arith/alpha/model.h"

namespace rvx::alpha {

template <Mode M>
struct FloatFormulas {
    using enum Operation;
    using Floats = Vec<float>;
    using Doubles = Vec<double, Floats::kSize>;

    RVX_INLINE static Doubles widened(Floats v) { return simd::convert<double>(v); }

    /// Over, Out, ATop or Xor of premultiplied colours; for ATop, A is already multiplied by b.
    RVX_INLINE static Floats withComplements(Doubles A, Doubles a, Doubles B, Doubles b) {
        constexpr bool kSubtracts = M.isPixel() || M.form == Form::opacityOverlapped;
        Doubles value;
        if constexpr (M.is(over, atop)) value = fma(B, 1 - a, A);
        else if constexpr (M.is(out)) value = kSubtracts ? fnma(A, b, A) : A * (1 - b);
        else value = kSubtracts ? fnma(B, a, fma(A, 1 - b, B)) : fma(A, 1 - b, (1 - a) * B);
        return simd::convert<float>(value);
    }

    RVX_INLINE static Floats color(const Operands<Floats>& p) {
        const auto [A, a, B, b] = p;
        const Floats second = M.premultiplied ? B : b * B;
        Floats first;
        if constexpr (M.is(in, atop)) first = (M.premultiplied ? b : a * b) * A;
        else first = M.premultiplied ? A : a * A;

        if constexpr (M.is(in)) return first;
        else if constexpr (M.is(plus)) return M.premultiplied ? A + B : fma(a, A, second);
        else return withComplements(widened(first), widened(a), widened(second), widened(b));
    }

    /// Holds for the lanes where A is a and B is b.
    RVX_INLINE static Floats opacity(const Operands<Floats>& p) {
        const Doubles a = widened(p.a), b = widened(p.b);
        if constexpr (M.is(atop)) return p.B;
        else if constexpr (M.is(exclusive) && M.isPixel()) return simd::convert<float>(fnma(a, b - (1 - b), b));
        else if constexpr (M.is(exclusive) && M.form == Form::opacityOverlapped)
            return simd::convert<float>(fnma(a + a, b, a + b));
        else return FloatFormulas<M.asPremultiplied()>::color(p);
    }
};

template <Mode M>
RVX_INLINE Vec<float> compose(const Operands<Vec<float>>& p) {
    return colorOrOpacity<M, FloatFormulas<M>>(p);
}

}  // namespace rvx::alpha
