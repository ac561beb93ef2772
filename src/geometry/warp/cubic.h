// What the cubic rows of every step width share: where a position's taps start, its weights, and the sums of a window.
//
// A window is four rows by four columns of taps, from one before the base index to two beyond it. The four column sums
// come first and are then weighed across; the groupings of both are part of a kernel's results.
#pragma once

#include "geometry/warp/cubic_matrix.h"
#include "geometry/warp/pixel.h"
#include "simd/simd.h"

namespace rvx::warp::cubic {

/// How a position's base index is found. Each keeps the fraction v - base within [0, 1], except where it is clamped.
enum class Base {
    truncated,  ///< Toward zero; callers clamp it, which makes it the floor.
    floor,
    belowHalf,  ///< The nearest whole number to v - 0.5, ties to even: an odd whole v gets v - 1 and the fraction 1.
    wholeOrBelowHalf,  ///< A whole v itself, else as belowHalf.
};

/// How the weight polynomials are evaluated.
enum class Form {
    horner,
    powers,
    thresholded,  ///< Powers, with a fraction or power that is almost zero taken as zero.
};

/// The grouping of four products p0 ... p3, or of four taps down a column.
enum class Sum {
    fromLast,  ///< ((p3 + p2) + p1) + p0, the first product and then fused steps.
    pairs,  ///< (p0 + p1) + (p2 + p3), each pair one product and one fused step.
};

template <class V>
RVX_INLINE V fused(V a, V b, V c) {
    if constexpr (std::is_floating_point_v<V>) return std::fma(a, b, c);
    else return simd::fma(a, b, c);
}

template <Base kBase, class V>
RVX_INLINE V baseOf(V v) {
    if constexpr (std::is_floating_point_v<V>) {
        if constexpr (kBase == Base::truncated) return std::trunc(v);
        else if constexpr (kBase == Base::floor) return std::floor(v);
        else {
            // Taken as the default rounding mode takes it, whatever the caller's.
            const V below = __builtin_roundeven(v - V(0.5));
            return kBase == Base::wholeOrBelowHalf && v == std::floor(v) ? v : below;
        }
    } else {
        using simd::Rounding;
        if constexpr (kBase == Base::truncated) return simd::round<Rounding::towardZero>(v);
        else if constexpr (kBase == Base::floor) return simd::round<Rounding::down>(v);
        else {
            const V below = simd::round<Rounding::nearest>(v - 0.5);
            if constexpr (kBase == Base::belowHalf) return below;
            else return simd::select(v == simd::round<Rounding::down>(v), v, below);
        }
    }
}

template <class V>
using Weights = std::array<V, 4>;

/// The weights of the four taps for the fraction t.
template <Form kForm, class R, class V>
RVX_INLINE Weights<V> weightsOf(V t, const CubicMatrix<R>& m) {
    Weights<V> w;
    if constexpr (kForm == Form::horner) {
        for (int k = 0; k < 4; ++k) w[k] = fused(fused(fused(t, V(m[0][k]), V(m[1][k])), t, V(m[2][k])), t, V(m[3][k]));
        return w;
    } else {
        V t2, t3;
        if constexpr (kForm == Form::thresholded) {
            const auto magnitude = [](V x) RVX_INLINE_LAMBDA {
                if constexpr (std::is_floating_point_v<V>) return std::abs(x);
                else return simd::abs(x);
            };
            const auto unless = [](auto small, V x) RVX_INLINE_LAMBDA {
                if constexpr (std::is_floating_point_v<V>) return small ? V(0) : x;
                else return simd::select(small, V(0), x);
            };
            // Strict bounds, which a NaN fails: it becomes zero.
            t = unless(!(magnitude(t) > R(1e-16f)), t);
            t2 = unless(!(magnitude(t) > R(1e-8f)), t * t);
            t3 = unless(!(magnitude(t) > R(4.6416e-6f)), (t * t) * t);
        } else {
            t2 = t * t;
            t3 = t * t2;
        }
        for (int k = 0; k < 4; ++k)
            w[k] = fused(t3, V(m[0][k]), fused(t2, V(m[1][k]), fused(t, V(m[2][k]), V(m[3][k]))));
        return w;
    }
}

/// Σ weight[k] · value(k), grouped as `kSum` says.
template <Sum kSum, class V, class Value>
RVX_INLINE V weighedSum(const Weights<V>& weight, Value value) {
    if constexpr (kSum == Sum::fromLast) {
        V total = weight[3] * value(3);
        for (int k = 2; k >= 0; --k) total = fused(weight[k], value(k), total);
        return total;
    } else {
        return fused(weight[1], value(1), weight[0] * value(0)) + fused(weight[3], value(3), weight[2] * value(2));
    }
}

/// The value of one channel of a window whose tap (row, column) is `tap(row, column)`. The interior and the rims
/// group the columns differently; both weigh the column sums in pairs.
template <Sum kDown, class V, class Tap>
RVX_INLINE V windowSum(const Weights<V>& wx, const Weights<V>& wy, Tap tap) {
    Weights<V> products;
    for (int j = 0; j < 4; ++j) {
        const auto column = [&](int i) RVX_INLINE_LAMBDA { return tap(i, j); };
        products[j] = wx[j] * weighedSum<kDown>(wy, column);
    }
    return (products[0] + products[1]) + (products[2] + products[3]);
}

/// The smallest and largest source column and row that a kind of border lets a row read.
struct Frame {
    int64_t left, top, right, bottom;

    static Frame of(const Spec& spec) {
        const Border border = spec.border;
        const bool all = border.inMemory(rvxBorderInMem), transparent = border.kind() == rvxBorderTransparent;
        const auto low = [&](int side) -> int64_t { return all || (transparent && border.inMemory(side)) ? -1 : 0; };
        const auto high = [&](int side, int64_t length) { return length - (all || border.inMemory(side) ? 0 : 1); };
        return {low(rvxBorderInMemLeft), low(rvxBorderInMemTop), high(rvxBorderInMemRight, spec.srcSize.width),
                high(rvxBorderInMemBottom, spec.srcSize.height)};
    }
};

}  // namespace rvx::warp::cubic
