// Floating-point sums of a term over images of 32-bit elements, formed in a given order.
#pragma once

#include "base/carver.h"
#include "stats/reduce/sum_order.h"
#include "stats/reduce/term.h"

namespace rvx::stats {

namespace ordered {

inline constexpr int kUnit = 16;  ///< elements in one load

/// sum + term, with one rounding. A difference that is not squared is formed in the elements' precision.
template <const Order& O, Term Kind, class Real, class T>
RVX_INLINE simd::Vec<Real, kUnit> add(simd::Vec<Real, kUnit> sum, simd::Vec<T> a, simd::Vec<T> b) {
    const auto wideA = simd::convert<Real>(a), wideB = simd::convert<Real>(b);
    const auto difference = O.subtractsFirst ? wideB - wideA : wideA - wideB;
    if constexpr (Kind == Term::product) return fma(wideA, wideB, sum);
    else if constexpr (Kind == Term::square) return fma(wideB, wideB, sum);
    else if constexpr (Kind == Term::squaredDistance) return fma(difference, difference, sum);
    else return sum + simd::convert<Real>(measure<Kind>(a, b));
}

/// What a block of `Lanes` elements, or of `count` if that is not `whole`, leaves for the load at `First`.
template <int Lanes, int First, class Count>
RVX_INLINE auto countForLoad(Count count) {
    if constexpr (std::is_same_v<Count, simd::Whole> && Lanes - First >= kUnit) return simd::whole;
    else return simd::countFrom<kUnit>(simd::countOf<Lanes>(count), First);
}

/// The lanes that each term is summed in. Lanes beyond the end of a block take zeros, which change nothing.
template <const Order& O, Term... Kinds>
class Accumulators {
public:
    /// Passes elements [x, end) of a row through the stages from `First` on.
    template <int First = 0, class T>
    RVX_INLINE void addRun(const T* a, const T* b, int64_t x, int64_t end) {
        constexpr int kSpan = O.stages[First].lanes * (O.stages[First].paired ? 2 : 1);
        for (; x + kSpan <= end; x += kSpan) addBlock<First>(a + x, b + x, simd::whole);
        if (x == end) return;
        if constexpr (First + 1 < O.stageCount()) addRun<First + 1>(a, b, x, end);
        else addBlock<First>(a + x, b + x, end - x);
    }

    template <int C>
    RVX_INLINE void foldInto(Sums<sizeof...(Kinds)>& sums) const {
        simd::unroll<sizeof...(Kinds)>([&](auto t) RVX_INLINE_LAMBDA {
            Lanes<Real> lanes;
            simd::unroll<kLoads>([&](auto k) RVX_INLINE_LAMBDA {
                simd::store(lanes.main + k * kUnit, vectors_[t][0][k]);
                simd::store(lanes.tail + k * kUnit, vectors_[t][1][k]);
                simd::store(lanes.rest + k * kUnit, vectors_[t][2][k]);
            });
            double folded[C];
            foldLanes<O, C>(lanes, folded);
            for (int c = 0; c < C; ++c) sums[t][c] += folded[c];
        });
    }

private:
    using Real = std::conditional_t<O.inDouble, double, float>;
    using Vector = simd::Vec<Real, kUnit>;
    static constexpr int loadsFor(int lanes) { return (lanes + kUnit - 1) / kUnit; }
    static constexpr int kLoads = loadsFor(O.stages[0].lanes);
    static constexpr Term kKinds[] = {Kinds...};

    template <int S, class T, class Count>
    RVX_INLINE void addBlock(const T* a, const T* b, Count count) {
        constexpr int kLanes = O.stages[S].lanes;
        simd::unroll<loadsFor(kLanes)>([&](auto k) RVX_INLINE_LAMBDA {
            const auto n = countForLoad<kLanes, k * kUnit>(count);
            simd::unroll<sizeof...(Kinds)>([&](auto t) RVX_INLINE_LAMBDA {
                const auto addAt = [&](Vector sum, int x) RVX_INLINE_LAMBDA {
                    return add<O, kKinds[t]>(sum, simd::load(a + x, n), simd::load(b + x, n));
                };
                Vector& sum = vectors_[t][O.stages[S].into][k];
                if constexpr (O.stages[S].paired) sum += addAt(addAt(0, k * kUnit), kLanes + k * kUnit);
                else sum = addAt(sum, k * kUnit);
            });
        });
    }

    Vector vectors_[sizeof...(Kinds)][3][kLoads] = {};
};

/// The number of elements before the first 64-byte boundary of a row. If no element starts at one, it is the whole row.
template <class T>
int64_t headLength(const T* row, int64_t length) {
    const int64_t gap = bytesToAlignment(row);
    return gap % sizeof(T) ? length : gap / int64_t{sizeof(T)};
}

}  // namespace ordered

template <const Order& O, int C, Term... Kinds, class T>
[[gnu::noinline]] Sums<sizeof...(Kinds)> orderedSums(const Sources<T>& src, Size size) {
    using Accumulators = ordered::Accumulators<O, Kinds...>;
    constexpr int kChannels = O.splitsParity ? 2 : C;
    const int64_t length = O.splitsParity ? size.width & ~1 : size.width * C;
    Sums<sizeof...(Kinds)> sums{};
    Accumulators accumulators;
    for (int64_t y = 0; y < size.height; ++y) {
        const T *a = src.a[y], *b = src.b[y];
        const int64_t head = O.alignsFrom && length >= O.alignsFrom ? ordered::headLength(b, length) : 0;
        accumulators.template addRun<O.stageCount() - 1>(a, b, 0, head);
        accumulators.addRun(a, b, head, length);
        if constexpr (O.byRow()) {
            accumulators.template foldInto<kChannels>(sums);
            accumulators = {};
        }
        if constexpr (O.splitsParity) {
            if (length == size.width) continue;
            const simd::Vec<double, ordered::kUnit> even = sums[0][0];
            sums[0][0] = lane(ordered::add<O, Kinds...>(even, simd::load(a + length, 1), simd::load(b + length, 1)), 0);
        }
    }
    if constexpr (!O.byRow()) accumulators.template foldInto<C>(sums);
    if constexpr (O.splitsParity) sums[0][0] += sums[0][1];
    return sums;
}

}  // namespace rvx::stats
