// What the norms of an image, of a difference and the relative norms share: their terms, orders and checks.
#pragma once

#include "base/checks.h"
#include "stats/reduce/exact_sum.h"
#include "stats/reduce/extreme_scan.h"
#include "stats/reduce/ordered_sum.h"

namespace rvx::stats {

enum Norm { kInf, kL1, kL2 };

template <Norm N>
inline constexpr Term kImageTerm = N == kL2 ? Term::square : Term::magnitude;
template <Norm N>
inline constexpr Term kDifferenceTerm = N == kL2 ? Term::squaredDistance : Term::distance;

/// The orders of a 32f sum under either hint.
struct Orders {
    const Order &fast, &accurate;
};

/// For the norm of an image or of a difference alone.
template <int C, Term Kind>
consteval Orders ordersOf() {
    using namespace order;
    constexpr bool kOneChannel = C == 1;
    if (Kind == Term::magnitude) return {C == 3 ? kTriples : kPairs, kAccurate<C, Tail::firstEight, kOneChannel>};
    if (Kind == Term::square)
        return {C == 3 ? kTriples : kTwoAccumulators, kAccurate<C, Tail::firstEight, kOneChannel>};
    if (Kind == Term::distance)
        return {C == 3 ? kTriples : kTwoAccumulators, kAccurate<C, Tail::ownLanes, kOneChannel>};
    return {C == 3 ? kTriples : kOneAccumulator,
            kOneChannel ? kAccurate<1, Tail::ownLanes, false, 1073> : kAccurate<C, Tail::firstEight>};
}

template <int C, Scan How, Extreme... Es, class T>
Sums<sizeof...(Es)> extremesOf(const Sources<T>& src, Size size) {
    Running<T, Es...> running{};
    scanExtremes<How, C, Es...>(src, size, running);
    Sums<sizeof...(Es)> result;
    for (size_t t = 0; t < sizeof...(Es); ++t) std::copy(running[t].begin(), running[t].end(), result[t].begin());
    return result;
}

template <int C, Scan How, Term... Kinds, class T>
Sums<sizeof...(Kinds)> largestTerms(const Sources<T>& src, Size size) {
    return extremesOf<C, How, Extreme{Kinds, true}...>(src, size);
}

inline PerChannel<double> roots(PerChannel<double> sums) {
    for (double& sum : sums) sum = __builtin_sqrt(sum);
    return sums;
}

/// The norm of one term. Only the 32f sums read the hint, and only an infinity norm the NaN rule.
template <Norm N, int C, Term Kind, bool NeverNan = false, class T>
PerChannel<double> normOfTerm(const Sources<T>& src, Size size, RvxHint hint) {
    Sums<1> result;
    if constexpr (N == kInf) result = extremesOf<C, Scan::vectors, Extreme{Kind, true, false, NeverNan}>(src, size);
    else if constexpr (std::is_integral_v<T>) result = exactSums<C, Kind>(src, size);
    else if (hint == rvxHintAccurate) result = orderedSums<ordersOf<C, Kind>().accurate, C, Kind>(src, size);
    else result = orderedSums<ordersOf<C, Kind>().fast, C, Kind>(src, size);
    return N == kL2 ? roots(result[0]) : result[0];
}

/// The L2 norm of a wider 8u image is put together from the norms of strips, which shows in its last bits.
inline constexpr int64_t kStripWidth = 32768;
template <Norm N, class T>
inline constexpr bool kTakesStrips = N == kL2 && sizeof(T) == 1;

template <Norm N, int C, class T>
PerChannel<double> normOfImage(Rows<const T> src, Size size, RvxHint hint) {
    if (!kTakesStrips<N, T> || size.width <= kStripWidth)
        return normOfTerm<N, C, kImageTerm<N>>(Sources{src}, size, hint);
    PerChannel<double> squares{};
    for (int64_t x = 0; x < size.width; x += kStripWidth) {
        const auto strip =
            normOfImage<N, C>(src.from(x * C, 0), {std::min(kStripWidth, size.width - x), size.height}, hint);
        for (int c = 0; c < C; ++c) squares[c] = __builtin_fma(strip[c], strip[c], squares[c]);
    }
    return roots(squares);
}

template <class T>
RvxStatus checkNormArguments(const Sources<T>& src, Size size, const double* pNorm) {
    RVX_CHECK(notNull(src.a.origin, src.b.origin, pNorm));
    if (std::is_same_v<T, uint16_t>) RVX_CHECK(positiveSteps(src.a.step, src.b.step));
    RVX_CHECK(notEmpty(size));
    return positiveSteps(src.a.step, src.b.step);
}

}  // namespace rvx::stats
