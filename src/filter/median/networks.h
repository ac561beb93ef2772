// The selection networks of the fixed masks, for vectors of any lane type.
//
// lo(a, b) is a < b ? a : b and hi(a, b) is a > b ? a : b, so that a NaN or a pair of equal operands gives the second.
// On floats the order of the operands decides which value of a window leaves a network, and is part of each one.
#pragma once

#include "simd/simd.h"

namespace rvx::filter::median {

template <class V>
RVX_INLINE V lo(V a, V b) {
    return simd::min(a, b);
}
template <class V>
RVX_INLINE V hi(V a, V b) {
    return simd::max(a, b);
}

/// One column of three, u over c over d.
template <class V>
RVX_INLINE V medianOfColumn3(V u, V c, V d) {
    return lo(hi(lo(u, c), d), hi(u, c));
}

/// One row of three, l, c and r from the left.
template <class V>
RVX_INLINE V medianOfRow3(V l, V c, V r) {
    return lo(hi(r, lo(l, c)), hi(l, c));
}

/// The two middle values of two sorted pairs, in an order that the caller keeps.
template <class V>
struct Middles {
    V a, b;
};
template <class V>
RVX_INLINE Middles<V> middlesOf(V p, V q, V r, V s) {
    return {hi(lo(p, q), lo(r, s)), lo(hi(p, q), hi(r, s))};
}

/// One column of five, a to e from the top. The pairs are (b, c) and (d, e).
template <class V>
RVX_INLINE V clampColumn5(V a, Middles<V> m) {
    return lo(hi(a, lo(m.b, m.a)), hi(m.b, m.a));
}
template <class V>
RVX_INLINE V medianOfColumn5(V a, V b, V c, V d, V e) {
    return clampColumn5(a, middlesOf(b, c, d, e));
}

/// One row of five, a to e from the left. The pairs are (a, b) and (c, d).
template <class V>
RVX_INLINE V medianOfRow5(V a, V b, V c, V d, V e) {
    const Middles<V> m = middlesOf(a, b, c, d);
    return lo(hi(m.b, lo(e, m.a)), hi(e, m.a));
}

/// A column of three in order.
template <class V>
struct Sorted3 {
    V low, mid, high;
};
template <class V>
RVX_INLINE Sorted3<V> sortColumn3(V u, V c, V d) {
    const V m = lo(u, c), M = hi(u, c), t = hi(d, m);
    return {lo(m, d), lo(t, M), hi(t, M)};
}

/// The median of nine from the sorted columns l, c and r, left to right.
template <class V>
RVX_INLINE V medianOfSorted3x3(const Sorted3<V>& l, const Sorted3<V>& c, const Sorted3<V>& r) {
    const V p = hi(c.low, hi(r.low, l.low)), q = lo(c.high, lo(r.high, l.high));
    const V m = lo(hi(lo(c.mid, l.mid), r.mid), hi(c.mid, l.mid));
    return lo(hi(p, q), hi(m, lo(p, q)));
}

/// A column of five in order, by ten exchanges.
template <class V>
struct Sorted5 {
    V s[5];
};
template <class V>
RVX_INLINE Sorted5<V> sortColumn5(V r0, V r1, V r2, V r3, V r4) {
    const V a = lo(r0, r1), b = hi(r0, r1), c = lo(r2, r3), d = hi(r2, r3);
    const V e = lo(a, c), f = hi(a, c), g = lo(b, d), h = hi(b, d);
    const V s0 = lo(e, r4), i = hi(e, r4);
    const V k = lo(f, i), j = hi(f, i);
    const V s1 = lo(g, k), l = hi(g, k), m = lo(h, j), n = hi(h, j);
    const V s2 = lo(m, l), o = hi(m, l);
    return {{s0, s1, s2, lo(n, o), hi(n, o)}};
}

/// The ranks of five values that the 5 x 5 median can take from one plane of sorted columns, counted from 1.
template <class V>
struct PlaneRanks {
    V r1, r2, r3, r4, r5;
};

/// Four values of a plane, partly ordered: the least, the greater of the pair minima, the lesser of the pair maxima and
/// the greatest. Two windows that share four columns share these.
template <class V>
struct PlaneFour {
    V mm, Mm, u, t;
};
template <class V>
RVX_INLINE PlaneFour<V> orderFour(V q0, V q1, V q2, V q3) {
    const V m01 = lo(q0, q1), m23 = lo(q2, q3), M01 = hi(q0, q1), M23 = hi(q2, q3);
    return {lo(m01, m23), hi(m01, m23), lo(M01, M23), hi(M01, M23)};
}

/// Plane k holds value k of each of the five sorted columns: four of them ordered by orderFour, and q4.
template <int Plane, class V>
RVX_INLINE PlaneRanks<V> ranksOfPlane(const PlaneFour<V>& four, V q4) {
    const auto [mm, Mm, u, t] = four;
    const V v = lo(t, q4);
    const V w = lo(u, v), z = hi(mm, q4), k1 = hi(mm, w), k2 = lo(Mm, hi(u, v));
    PlaneRanks<V> ranks{lo(mm, q4), {}, {}, hi(Mm, hi(u, v)), hi(t, q4)};
    if constexpr (Plane == 2) ranks.r2 = hi(lo(mm, w), lo(k1, k2));
    if constexpr (Plane >= 3) ranks.r2 = lo(u, lo(Mm, z));
    if constexpr (Plane == 1 || Plane == 2) ranks.r3 = hi(k1, k2);
    if constexpr (Plane == 3) ranks.r3 = lo(lo(t, hi(Mm, z)), hi(u, lo(Mm, z)));
    return ranks;
}

/// The median of 25 from the ranks of its five planes.
template <class V>
RVX_INLINE V medianOfPlanes(const PlaneRanks<V>& p0, const PlaneRanks<V>& p1, const PlaneRanks<V>& p2,
                            const PlaneRanks<V>& p3, const PlaneRanks<V>& p4) {
    const V l = hi(hi(hi(p0.r4, p1.r3), p2.r2), p3.r1), h = lo(lo(lo(p1.r5, p2.r4), p3.r3), p4.r2);
    const V s = hi(lo(p0.r5, p1.r4), lo(p2.r3, p3.r2)), t = lo(hi(p0.r5, p1.r4), hi(p2.r3, p3.r2));
    const V m = lo(hi(s, t), hi(lo(s, t), p4.r1));
    return lo(hi(l, h), hi(m, lo(l, h)));
}

/// The median of 25 from five sorted columns, left to right.
template <class V>
RVX_INLINE V medianOfSorted5x5(const Sorted5<V> (&c)[5]) {
    const auto plane = [&]<int K>(std::integral_constant<int, K>) RVX_INLINE_LAMBDA {
        return ranksOfPlane<K>(orderFour(c[0].s[K], c[1].s[K], c[2].s[K], c[3].s[K]), c[4].s[K]);
    };
    return medianOfPlanes(plane(std::integral_constant<int, 0>{}), plane(std::integral_constant<int, 1>{}),
                          plane(std::integral_constant<int, 2>{}), plane(std::integral_constant<int, 3>{}),
                          plane(std::integral_constant<int, 4>{}));
}

/// Puts the lesser of two values first.
template <class V>
RVX_INLINE void exchange(V& a, V& b) {
    const V low = lo(a, b);
    b = hi(a, b);
    a = low;
}

/// Sorts eight values in place, by 19 exchanges.
template <class V>
RVX_INLINE void sort8(V (&v)[8]) {
    exchange(v[0], v[1]), exchange(v[2], v[3]), exchange(v[4], v[5]), exchange(v[6], v[7]);
    exchange(v[0], v[2]), exchange(v[1], v[3]), exchange(v[4], v[6]), exchange(v[5], v[7]);
    exchange(v[1], v[2]), exchange(v[5], v[6]), exchange(v[0], v[4]), exchange(v[3], v[7]);
    exchange(v[1], v[5]), exchange(v[2], v[6]);
    exchange(v[1], v[4]), exchange(v[3], v[6]);
    exchange(v[2], v[4]), exchange(v[3], v[5]);
    exchange(v[3], v[4]);
}

/// The median of a centre that counts `weight` times (3, 5 or 7) among its eight neighbours: the centre kept between
/// the neighbours of rank 4 - weight / 2 and 3 + weight / 2, counted from 0.
template <int Weight, class V>
RVX_INLINE V medianOfWeightedCentre(V centre, V (&neighbours)[8]) {
    if constexpr (Weight == 7) {
        V low = neighbours[0], high = neighbours[0];
        for (int i = 1; i < 8; ++i) low = lo(low, neighbours[i]), high = hi(high, neighbours[i]);
        return lo(hi(centre, low), high);
    } else {
        sort8(neighbours);
        return lo(hi(centre, neighbours[3 - Weight / 2]), neighbours[4 + Weight / 2]);
    }
}

}  // namespace rvx::filter::median
