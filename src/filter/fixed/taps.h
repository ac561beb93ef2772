// One-dimensional operators of the fixed filters: weights from the lowest index to the highest.
#pragma once

#include <array>
#include <utility>

#include "simd/simd.h"

namespace rvx::filter::fixed {

template <int Weight, class V>
RVX_INLINE V times(V v) {
    if constexpr (Weight == 1) return v;
    else if constexpr (Weight == 2) return v + v;
    else return v * V(Weight);
}

/// a * b + c with one rounding for floating point; exact for integers.
template <class V, class W>
RVX_INLINE V fused(V a, W b, V c) {
    if constexpr (std::is_same_v<V, float>) return __builtin_fmaf(a, b, c);
    else if constexpr (std::is_integral_v<V>) return V(a * b + c);
    else if constexpr (std::is_floating_point_v<typename V::Lane>) return simd::fma(a, V(b), c);
    else return a * V(b) + c;
}

/// A symmetric or antisymmetric run of 2 r + 1 weights. apply(at) sums Weight[r + k] * at(k) for k from -r to r,
/// pairing the taps at -k and k before it weighs them, and adds a heavy centre last, fused.
template <int... Weights>
struct Taps {
    static constexpr int kRadius = sizeof...(Weights) / 2;
    static constexpr std::array<int, sizeof...(Weights)> kWeight{Weights...};
    static constexpr bool kAntisymmetric = [] {
        for (int k = 0; k <= kRadius; ++k)
            if (kWeight[kRadius - k] != -kWeight[kRadius + k]) return false;
        return true;
    }();
    /// The weights cancel: a derivative, which is 0 along a constant run.
    static constexpr bool kCancels = (Weights + ...) == 0;
    static_assert(sizeof...(Weights) % 2 == 1);

    /// The taps at -K and K, oriented so that their weight is positive.
    template <int K, class V, class At>
    RVX_INLINE static V pair(At& at) {
        constexpr int low = kWeight[kRadius - K], high = kWeight[kRadius + K];
        if constexpr (low == high) return times<(low < 0 ? -low : low)>(at(-K) + at(K));
        else if constexpr (low > 0) return times<low>(at(-K) - at(K));
        else return times<high>(at(K) - at(-K));
    }
    template <int K>
    static constexpr bool kNegativePair = kWeight[kRadius - K] == kWeight[kRadius + K] && kWeight[kRadius + K] < 0;

    template <class V, class At>
    RVX_INLINE static V apply(At&& at) {
        V sum;
        bool started = false;
        unroll<kRadius>([&](auto i) RVX_INLINE_LAMBDA {
            constexpr int K = kRadius - i;  // outermost first
            if constexpr (kWeight[kRadius + K] != 0) {
                const V term = pair<K, V>(at);
                if (!started) sum = kNegativePair<K> ? V(0) - term : term;
                else sum = kNegativePair<K> ? sum - term : sum + term;
                started = true;
            }
        });
        constexpr int centre = kWeight[kRadius];
        if constexpr (centre == 1) sum = sum + at(0);
        else if constexpr (centre == -1) sum = sum - at(0);
        else if constexpr (centre == 2) sum = sum + (at(0) + at(0));
        else if constexpr (centre == -2) sum = sum - (at(0) + at(0));
        else if constexpr (centre != 0) sum = fused(at(0), centre, sum);
        return sum;
    }

private:
    template <int Count, class F>
    RVX_INLINE static void unroll(F&& step) {
        [&]<int... I>(std::integer_sequence<int, I...>) RVX_INLINE_LAMBDA {
            (step(std::integral_constant<int, I>{}), ...);
        }
        (std::make_integer_sequence<int, Count>{});
    }
};

/// 3 (a + c) + 10 b with the product by 10 rounded and the product by 3 fused.
struct Scharr3CentreFirst {
    static constexpr int kRadius = 1;
    static constexpr bool kAntisymmetric = false, kCancels = false;
    template <class V, class At>
    RVX_INLINE static V apply(At&& at) {
        return fused(at(-1) + at(1), 3, at(0) * V(10));
    }
};

template <int R>
using Smooth = std::conditional_t<R == 1, Taps<1, 2, 1>, Taps<1, 4, 6, 4, 1>>;
/// Lower index minus higher.
template <int R>
using Difference = std::conditional_t<R == 1, Taps<1, 0, -1>, Taps<1, 2, 0, -2, -1>>;
/// Higher index minus lower.
template <int R>
using NegDifference = std::conditional_t<R == 1, Taps<-1, 0, 1>, Taps<-1, -2, 0, 2, 1>>;
template <int R>
using Second = std::conditional_t<R == 1, Taps<1, -2, 1>, Taps<1, 0, -2, 0, 1>>;

}  // namespace rvx::filter::fixed
