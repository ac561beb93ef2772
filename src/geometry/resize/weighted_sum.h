// Sums of four and six taps, in orders that callers can observe.
#pragma once

#include "geometry/resize/row_filters.h"

namespace rvx::resize {

/// A product followed by fused steps, over the given taps in their order.
template <int First, int... Rest>
struct Chain {
    RVX_INLINE static auto sum(auto value, auto weight) {
        auto total = value(First) * weight(First);
        ((total = simd::fma(value(Rest), weight(Rest), total)), ...);
        return total;
    }
};

/// Fused steps over taps 0 to Taps - 1 from a sum of 0, in which a zero keeps no sign of its own.
template <int Taps>
struct ChainFromZero {
    RVX_INLINE static auto sum(auto value, auto weight) {
        decltype(value(0) * weight(0)) total = 0.0f;
        simd::unroll<Taps>([&](auto k) RVX_INLINE_LAMBDA { total = simd::fma(value(k), weight(k), total); });
        return total;
    }
};

/// Integer rows above six, by fours: each group but the first fused onto the sum of those before, then a last pair.
template <int Taps>
struct ByFours {
    RVX_INLINE static auto sum(auto value, auto weight) {
        const auto pair = [&](int k) RVX_INLINE_LAMBDA {
            return simd::fma(value(k), weight(k), value(k + 1) * weight(k + 1));
        };
        auto total = pair(0) + pair(2);
        simd::unroll<(Taps - 4) / 4>([&](auto group) RVX_INLINE_LAMBDA {
            const int k = 4 + 4 * group;
            total = simd::fma(value(k), weight(k), simd::fma(value(k + 1), weight(k + 1), total)) + pair(k + 2);
        });
        if constexpr (Taps % 4 == 2) {
            constexpr int k = Taps - 2;
            total = simd::fma(value(k + 1), weight(k + 1), simd::fma(value(k), weight(k), total));
        }
        return total;
    }
};

/// How a weighted sum is grouped, which callers see in its last bit: chains that are added at the end.
template <class... Chains>
struct Grouping {
    RVX_INLINE static auto sum(auto value, auto weight) { return (... + Chains::sum(value, weight)); }
};

/// The groupings of four and six columns, which the frames of cubic and Lanczos resizing fix.
using Across4 = Grouping<Chain<1, 3>, Chain<2, 0>>;
using Across4IntegerC4 = Grouping<Chain<2, 1>, Chain<3, 0>>;
using Across6C1 = Grouping<Chain<2, 1, 5>, Chain<3, 4, 0>>;
using Across6 = Grouping<Chain<4, 2, 1>, Chain<5, 3, 0>>;

/// The grouping of rows everywhere but in a frame.
template <int Taps>
using Down =
    std::conditional_t<Taps == 4, Grouping<Chain<1, 0>, Chain<3, 2>>, Grouping<Chain<4, 2, 0>, Chain<5, 3, 1>>>;

/// The vertical pass.
template <int Taps, class Sum = Down<Taps>, simd::Rounding R = simd::Rounding::current, class T>
[[gnu::noinline]] void combineRows(const float* const* pRows, const float* pWeights, int64_t length, T* pDst) {
    // Copies, which a store to the destination cannot change, stay in registers.
    const float* rows[Taps];
    float weights[Taps];
    simd::unroll<Taps>([&](auto k) RVX_INLINE_LAMBDA { rows[k] = pRows[k], weights[k] = pWeights[k]; });
    writeRow<R>(pDst, length, [&](auto at) RVX_INLINE_LAMBDA {
        return Sum::sum([&](int k) RVX_INLINE_LAMBDA { return at(rows[k]); }, [&](int k) { return weights[k]; });
    });
}

}  // namespace rvx::resize
