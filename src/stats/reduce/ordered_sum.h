// Floating-point sums of a term over images of 32-bit elements, formed in a given order.
#pragma once

#include <algorithm>
#include <numeric>

#include "base/carver.h"
#include "stats/pixel_vectors.h"
#include "stats/reduce/sum_order.h"
#include "stats/reduce/term.h"

namespace rvx::stats {

namespace ordered {

inline constexpr int kUnit = 16;  ///< elements in one load

template <int Value>
using Constant = std::integral_constant<int, Value>;

/// sum + term, with one rounding. A difference that is not squared is formed in the elements' precision.
template <const Order& O, Term Kind, class Real, class T>
RVX_INLINE simd::Vec<Real, kUnit> add(simd::Vec<Real, kUnit> sum, simd::Vec<T> a, simd::Vec<T> b) {
    const auto wideA = simd::convert<Real>(a), wideB = simd::convert<Real>(b);
    const auto difference = O.subtractsFirst ? wideB - wideA : wideA - wideB;
    if constexpr (Kind == Term::product) return fma(wideA, wideB, sum);
    else if constexpr (Kind == Term::square) return fma(wideB, wideB, sum);
    else if constexpr (Kind == Term::squaredDistance) return fma(difference, difference, sum);
    else if constexpr (Kind == Term::distance && O.largerLessSmaller)
        return sum + select(wideA < wideB, wideB - wideA, wideA - wideB);
    else return sum + simd::convert<Real>(measure<Kind>(a, b));
}

/// The lanes that each term is summed in. Lanes beyond the end of a block take zeros, which change nothing.
template <const Order& O, Term... Kinds>
class Accumulators {
public:
    /// Passes the elements from x to the row's end through all stages.
    template <class T>
    RVX_INLINE void addRow(const T* a, const T* b, int64_t x, int64_t end) {
        constexpr Stage kMain = O.stages[0];
        if constexpr (kMain.lanes % kUnit != 0) {
            // Blocks are cut from whole vectors, because partial or overlapping loads are slow beyond the caches. What
            // follows a block in its vector goes to lanes that are never folded.
            constexpr int kRun = std::lcm(kMain.span(), kUnit);
            for (; x + kRun <= end; x += kRun) {
                const auto runA = joinAll(loadVectors<kRun / kUnit, T>(a + x, simd::whole));
                const auto runB = joinAll(loadVectors<kRun / kUnit, T>(b + x, simd::whole));
                simd::unroll<kRun / kMain.span()>([&](auto block) RVX_INLINE_LAMBDA {
                    addBlock<0>([&](auto at, auto part) RVX_INLINE_LAMBDA {
                        constexpr int kFirst = block * kMain.span() + at + part, kCount = kMain.lanes - part;
                        return std::pair{lanesFrom<kFirst, kCount>(runA), lanesFrom<kFirst, kCount>(runB)};
                    });
                });
            }
        }
        addRun<0>(a, b, x, end);
    }

    /// Passes the elements from x up to `end` through the stages from S on.
    template <int S, class T>
    RVX_INLINE void addRun(const T* a, const T* b, int64_t x, int64_t end) {
        constexpr Stage kStage = O.stages[S];
        constexpr bool kLast = S + 1 == O.stageCount(), kWholeLoads = kStage.lanes % kUnit == 0;
        const auto addFromRow = [&](auto count) RVX_INLINE_LAMBDA {
            addBlock<S>([&](auto at, auto part) RVX_INLINE_LAMBDA {
                const auto n = simd::countFrom<kUnit>(count, part);
                return std::pair{simd::load(a + x + at + part, n), simd::load(b + x + at + part, n)};
            });
        };
        if constexpr (kWholeLoads) {
            for (; x + kStage.span() <= end; x += kStage.span()) addFromRow(simd::whole);
        } else if constexpr (!kLast) {
            for (; x + kStage.span() <= end; x += kStage.span()) addFromRow(int64_t{kStage.lanes});
        }
        if constexpr (kLast) {
            for (; x < end; x += kStage.lanes) addFromRow(std::min<int64_t>(kStage.lanes, end - x));
        } else {
            addRun<S + 1>(a, b, x, end);
        }
    }

    template <int C>
    RVX_INLINE void foldInto(Sums<sizeof...(Kinds)>& sums) const {
        simd::unroll<sizeof...(Kinds)>([&](auto t) RVX_INLINE_LAMBDA {
            Lanes<Real> lanes;
            simd::unroll<O.accumulatorCount()>(
                [&](auto i) RVX_INLINE_LAMBDA { storeLanes<O.lanesOf(i)>(lanes[i], vectors_[t][i]); });
            const auto folded = foldLanes<O, C>(lanes);
            for (int c = 0; c < C; ++c) sums[t][c] += folded[c];
        });
    }

private:
    using Real = std::conditional_t<O.inDouble, double, float>;
    using Vector = simd::Vec<Real, kUnit>;
    static constexpr int kLoads = divideUp(O.stages[0].lanes, kUnit);
    static constexpr Term kKinds[] = {Kinds...};

    /// Half a vector of doubles that is not stored is not computed either.
    template <int Count>
    RVX_INLINE static void storeLanes(Real* p, const Vector* v) {
        if constexpr (O.inDouble && Count <= kUnit / 2) simd::store(p, v->lo);
        else simd::store(p, *v);
        if constexpr (Count > kUnit) storeLanes<Count - kUnit>(p + kUnit, v + 1);
    }

    /// read(at, part) gives a vector of each image, from element `part` of a block on. The block starts `at` 0, or for
    /// the second of a pair at the end of the first.
    template <int S, class F>
    RVX_INLINE void addBlock(F read) {
        constexpr Stage kStage = O.stages[S];
        simd::unroll<divideUp(kStage.lanes, kUnit)>([&](auto k) RVX_INLINE_LAMBDA {
            const auto first = read(Constant<0>{}, Constant<k * kUnit>{});
            simd::unroll<sizeof...(Kinds)>([&](auto t) RVX_INLINE_LAMBDA {
                const auto plus = [](Vector sum, auto elements) RVX_INLINE_LAMBDA {
                    return add<O, kKinds[decltype(t)::value]>(sum, elements.first, elements.second);
                };
                Vector& sum = vectors_[t][kStage.into][k];
                if constexpr (kStage.paired)
                    sum += plus(plus(0, first), read(Constant<kStage.lanes>{}, Constant<k * kUnit>{}));
                else sum = plus(sum, first);
            });
        });
    }

    Vector vectors_[sizeof...(Kinds)][O.accumulatorCount()][kLoads] = {};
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
        if constexpr (O.alignsFrom > 0) accumulators.template addRun<O.stageCount() - 1>(a, b, 0, head);
        accumulators.addRow(a, b, head, length);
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
