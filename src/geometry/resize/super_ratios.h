// The super-sampling bodies for frequent horizontal ratios. Whole periods take weights and orders of their own, which
// can differ in the last bit from the tables', so a pixel can change with the tiling; partial periods at the ends of a
// row take the tables or fixed formulas.
//
// A ratio is a row of this file: its period, how its whole periods group, and the formulas of each place. The formulas
// are written once over an accessor of period columns, and serve sixteen periods in the lanes of vectors as well as a
// single one.
#pragma once

#include <bit>

#include "geometry/resize/super_pass.h"

namespace rvx::resize {
namespace {

constexpr float bits(uint32_t pattern) { return std::bit_cast<float>(pattern); }

// A third and two thirds one unit in the last place below the nearest floats, and the nearest sevenths.
constexpr float T1 = bits(0x3EAAAAAA), T2 = bits(0x3F2AAAAA);
constexpr float S1 = bits(0x3E124925), S2 = bits(0x3E924925), S3 = bits(0x3EDB6DB7), S4 = bits(0x3F124925),
                S5 = bits(0x3F36DB6E), S6 = bits(0x3F5B6DB7);
// The nearest floats of 0.2, 0.4, 0.6 and 0.8.
constexpr float F1 = bits(0x3E4CCCCD), F2 = bits(0x3ECCCCCD), F3 = bits(0x3F19999A), F4 = bits(0x3F4CCCCD);

/// How the pixels of a partial period are computed: not at all, where every period is whole; by formulas of the ratio;
/// from the tables, with the products of the taps added in `order`, the first rounded and each further one fused,
/// then times the factor; or from three taps with the factor inside the fused operations.
struct Edge {
    enum Kind { none, fixed, table, table3Scaled } kind;
    std::array<int, 4> order = {};
    int taps = 0;
};
constexpr Edge kNoEdge = {Edge::none}, kFixed = {Edge::fixed}, kScaled3 = {Edge::table3Scaled};
constexpr Edge kS2 = {Edge::table, {1, 0}, 2}, kS2r = {Edge::table, {0, 1}, 2};
constexpr Edge kS3 = {Edge::table, {1, 0, 2}, 3}, kS3r = {Edge::table, {2, 1, 0}, 3};
constexpr Edge kS4 = {Edge::table, {2, 3, 0, 1}, 4};

/// The place of a whole period among those of its row, counted from the first whole one: a single period, or sixteen
/// in the lanes of a vector from a multiple of 16.
struct OnePeriod {
    int64_t k;
    int channel = 0;
    /// a in channel 0, else b.
    template <class V>
    V firstChannel(V a, V b) const {
        return channel == 0 ? a : b;
    }
    /// a where k mod `period` is below `first`, else b.
    template <int Period, int First, class V>
    V choose(V a, V b) const {
        return k % Period < First ? a : b;
    }
};
struct SixteenPeriods {
    template <class V>
    V firstChannel(V a, V) const {
        return a;
    }
    template <int Period, int First, class V>
    V choose(V a, V b) const {
        constexpr uint64_t kChosen = [] {
            uint64_t lanes = 0;
            for (int l = 0; l < kLanes; ++l) lanes |= uint64_t(l % Period < First) << l;
            return lanes;
        }();
        return simd::select(simd::maskFromBits<float>(kChosen), a, b);
    }
};

/// Four periods of pixels of up to four channels in the lanes of a vector, each in four lanes, from a multiple of 4.
struct FourPeriods {
    template <class V>
    V firstChannel(V a, V b) const {
        constexpr uint64_t kFirst = 0x1111;
        return simd::select(simd::maskFromBits<float>(kFirst), a, b);
    }
    template <int Period, int First, class V>
    V choose(V a, V b) const {
        static_assert(4 % Period == 0);
        constexpr uint64_t kChosen = [] {
            uint64_t lanes = 0;
            for (int l = 0; l < kLanes; ++l) lanes |= uint64_t(l / 4 % Period < First) << l;
            return lanes;
        }();
        return simd::select(simd::maskFromBits<float>(kChosen), a, b);
    }
};

/// The two-tap form: the second product is rounded, the first fused with it.
template <class V, class A, class B>
RVX_INLINE V twoTap(A c, V x, B d, V y) {
    return fused(c, x, d * y);
}

// The rows. Each has its period s:d, the number of whole periods in a group (the last periods of a row that fill no
// group take `rest`), how partial periods are computed, and the formulas. whole(p, out, place) writes the d sums of a
// period from its columns p(i); the factor multiplies them afterwards.

struct Ratio9to8 {
    static constexpr int s = 9, d = 8, group = 1;
    static constexpr Edge head = kS2, tail = kS2;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        constexpr float c[8] = {1, 0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f};
        for (int j = 0; j < 8; ++j) out[j] = twoTap(c[j], p(j), c[7 - j], p(j + 1));
    }
};

struct Ratio6to5 {
    static constexpr int s = 6, d = 5, group = 2;
    static constexpr Edge head = kS2, tail = kS2;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        constexpr float c[5] = {1, F4, F3, F2, F1};
        for (int j = 0; j < 5; ++j) out[j] = twoTap(c[j], p(j), c[4 - j], p(j + 1));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = fused(F1, p(1), p(0));
        out[1] = twoTap(F4, p(1), F2, p(2));
        out[2] = F3 * (p(2) + p(3));
        out[3] = twoTap(F2, p(3), F4, p(4));
        out[4] = fused(F1, p(4), p(5));
    }
};

struct Ratio5to4 {
    static constexpr int s = 5, d = 4, group = 2;
    static constexpr Edge head = kS2, tail = kS2;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        constexpr float c[4] = {1, 0.75f, 0.5f, 0.25f};
        for (int j = 0; j < 4; ++j) out[j] = twoTap(c[j], p(j), c[3 - j], p(j + 1));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = fused(0.25f, p(1), p(0));
        out[1] = twoTap(0.75f, p(1), 0.5f, p(2));
        out[2] = fused(0.75f, p(3), 0.5f * p(2));
        out[3] = fused(0.25f, p(3), p(4));
    }
};

struct Ratio4to3 {
    static constexpr int s = 4, d = 3, group = 4;
    static constexpr Edge head = kS2, tail = kS2;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        constexpr float c[3] = {1, T2, T1};
        for (int j = 0; j < 3; ++j) out[j] = twoTap(c[j], p(j), c[2 - j], p(j + 1));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = fused(T1, p(1), p(0));
        out[1] = T2 * (p(1) + p(2));
        out[2] = fused(T1, p(2), p(3));
    }
};

/// Every product is exact, so each pixel is the rounded sum, as in the tables.
struct Ratio3to2 {
    static constexpr int s = 3, d = 2, group = 1;
    static constexpr Edge head = kFixed, tail = kFixed;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(0.5f, p(1), p(0));
        out[1] = fused(0.5f, p(1), p(2));
    }
    template <class P>
    static auto headValue(P p) {
        return fused(0.5f, p(1), p(2));
    }
    template <class P>
    static auto tailValue(P p) {
        return fused(0.5f, p(1), p(0));
    }
};

struct Ratio2to1 {
    static constexpr int s = 2, d = 1, group = 1;
    static constexpr Edge head = kNoEdge, tail = kNoEdge;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = p(0) + p(1);
    }
};

struct Ratio3to1 {
    static constexpr int s = 3, d = 1, group = 1;
    static constexpr Edge head = kNoEdge, tail = kNoEdge;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = (p(0) + p(1)) + p(2);
    }
};

struct Ratio4to1 {
    static constexpr int s = 4, d = 1, group = 4;
    static constexpr Edge head = kNoEdge, tail = kNoEdge;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = (p(0) + p(1)) + (p(2) + p(3));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = ((p(0) + p(1)) + p(2)) + p(3);
    }
};

struct Ratio8to1 {
    static constexpr int s = 8, d = 1, group = 4;
    static constexpr Edge head = kNoEdge, tail = kNoEdge;
    template <class P>
    static auto a(P p) {
        return ((p(0) + p(4)) + (p(2) + p(6))) + ((p(1) + p(5)) + (p(3) + p(7)));
    }
    template <class P>
    static auto b(P p) {
        return ((p(0) + p(2)) + (p(4) + p(6))) + ((p(1) + p(3)) + (p(5) + p(7)));
    }
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place place, int = 0) {
        out[0] = place.template choose<4, 2>(a(p), b(p));
    }
    /// Two by B while two are left, then the odd one by C.
    template <class P>
    static void rest(P p, float* out, int64_t i, int64_t left, int = 0) {
        out[0] = i < left / 2 * 2 ? b(p) : ((p(0) + p(1)) + (p(2) + p(3))) + ((p(4) + p(5)) + (p(6) + p(7)));
    }
};

struct Ratio5to2 {
    static constexpr int s = 5, d = 2, group = 2;
    static constexpr Edge head = kFixed, tail = kFixed;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(0.5f, p(2), p(0) + p(1));
        out[1] = fused(0.5f, p(2), p(3) + p(4));
    }
    template <class P, class V>
    static void rest(P p, V* out, int64_t = 0, int64_t = 0, int = 0) {
        out[0] = fused(0.5f, p(2), p(1)) + p(0);
        out[1] = fused(0.5f, p(2), p(4)) + p(3);
    }
    template <class P>
    static auto headValue(P p) {
        return fused(0.5f, p(2), p(3)) + p(4);
    }
    template <class P>
    static auto tailValue(P p) {
        return fused(0.5f, p(2), p(0) + p(1));
    }
};

struct Ratio7to2 {
    static constexpr int s = 7, d = 2, group = 2;
    static constexpr Edge head = kFixed, tail = kFixed;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = (p(0) + p(1)) + fused(0.5f, p(3), p(2));
        out[1] = (p(4) + p(5)) + fused(0.5f, p(3), p(6));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = fused(0.5f, p(3), p(0)) + (p(1) + p(2));
        out[1] = fused(0.5f, p(3), p(6)) + (p(4) + p(5));
    }
    template <class P>
    static auto headValue(P p) {
        return fused(0.5f, p(3), p(4)) + (p(5) + p(6));
    }
    template <class P>
    static auto tailValue(P p) {
        return fused(0.5f, p(3), p(0)) + (p(1) + p(2));
    }
};

struct Ratio5to3 {
    static constexpr int s = 5, d = 3, group = 2;
    static constexpr Edge head = kScaled3, tail = kScaled3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = p(0) + T2 * p(1);
        out[1] = fused(T1, p(1) + p(3), p(2));
        out[2] = fused(T2, p(3), p(4));
    }
    template <class P>
    static void rest(P p, float* out, int64_t k, int64_t, int = 0) {
        whole(p, out, OnePeriod{k});
        out[0] = fused(T2, p(1), p(0));
    }
};

struct Ratio7to3 {
    static constexpr int s = 7, d = 3, group = 2;
    static constexpr Edge head = kScaled3, tail = kScaled3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(T1, p(2), p(0) + p(1));
        out[1] = fused(T2, p(4), fused(T2, p(2), p(3)));
        out[2] = p(6) + fused(T1, p(4), p(5));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = fused(T1, p(2), p(0) + p(1));
        out[1] = fused(T2, p(2) + p(4), p(3));
        out[2] = fused(T1, p(4), p(5) + p(6));
    }
};

/// The two periods of a pair differ in their second and third pixels.
struct Ratio8to3 {
    static constexpr int s = 8, d = 3, group = 2;
    static constexpr Edge head = kS4, tail = kS4;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place place, int = 0) {
        out[0] = fused(T2, p(2), p(0)) + p(1);
        out[1] = place.template choose<2, 1>(fused(T1, p(5), p(3)) + fused(T1, p(2), p(4)),
                                             (T1 * p(2) + p(3)) + (p(4) + T1 * p(5)));
        out[2] = place.template choose<2, 1>(fused(T2, p(5), p(6)) + p(7), (T2 * p(5) + p(6)) + p(7));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = fused(T2, p(2), p(0) + p(1));
        out[1] = fused(T1, p(2) + p(5), p(3) + p(4));
        out[2] = fused(T2, p(5), p(6) + p(7));
    }
};

struct Ratio9to4 {
    static constexpr int s = 9, d = 4, group = 2;
    static constexpr Edge head = kScaled3, tail = kScaled3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(0.25f, p(2), p(0) + p(1));
        out[1] = fused(0.5f, p(4), fused(0.75f, p(2), p(3)));
        out[2] = fused(0.75f, p(6), fused(0.5f, p(4), p(5)));
        out[3] = p(8) + fused(0.25f, p(6), p(7));
    }
    template <class P>
    static void rest(P p, float* out, int64_t k, int64_t, int = 0) {
        whole(p, out, OnePeriod{k});
        out[2] = fused(0.5f, p(4), fused(0.75f, p(6), p(5)));
        out[3] = fused(0.25f, p(6), p(7) + p(8));
    }
};

struct Ratio10to7 {
    static constexpr int s = 10, d = 7, group = 1;
    static constexpr Edge head = kScaled3, tail = kScaled3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(S3, p(1), p(0));
        out[1] = fused(S6, p(2), S4 * p(1));
        out[2] = p(3) + fused(S1, p(2), S2 * p(4));
        out[3] = fused(S5, p(5), S5 * p(4));
        out[4] = p(6) + fused(S2, p(5), S1 * p(7));
        out[5] = fused(S4, p(8), S6 * p(7));
        out[6] = p(9) + S3 * p(8);
    }
};

/// A sum over taps of fixed columns and weights: S2 rounds the second product and fuses the first, S3 fuses a third.
struct Tap {
    int column;
    float weight;
};
template <class P>
RVX_INLINE auto s2(P p, Tap a, Tap b) {
    return fused(a.weight, p(a.column), b.weight * p(b.column));
}
template <class P>
RVX_INLINE auto s3(P p, Tap a, Tap b, Tap c) {
    return fused(c.weight, p(c.column), s2(p, a, b));
}

/// The rows of three channels: every whole period in the same form, the tables in reverse order at a row's start.
namespace three {

struct Ratio4to1 {
    static constexpr int s = 4, d = 1, group = 2;
    static constexpr Edge head = kNoEdge, tail = kNoEdge;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = (p(0) + p(1)) + (p(2) + p(3));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = ((p(0) + p(1)) + p(2)) + p(3);
    }
};

/// The second pixel of a whole period sums its last two columns first in channel 0 only.
struct Ratio5to2 : rvx::resize::Ratio5to2 {
    static constexpr int group = 1;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place place, int = 0) {
        out[0] = fused(0.5f, p(2), p(0) + p(1));
        out[1] = place.firstChannel(fused(0.5f, p(2), p(3) + p(4)), fused(0.5f, p(2), p(3)) + p(4));
    }
};

template <class Base>
struct Reversed : Base {
    static constexpr int group = 1;
    static constexpr Edge head = Base::head.taps == 2 ? kS2r : kS3r, tail = Base::head.taps == 2 ? kS2 : kS3;
};
struct Ratio4to3 : Reversed<rvx::resize::Ratio4to3> {};
struct Ratio5to4 : Reversed<rvx::resize::Ratio5to4> {};
struct Ratio6to5 : Reversed<rvx::resize::Ratio6to5> {};
struct Ratio9to8 : Reversed<rvx::resize::Ratio9to8> {};

struct Ratio5to3 {
    static constexpr int s = 5, d = 3, group = 1;
    static constexpr Edge head = kS3r, tail = kS3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = s3(p, {0, 1}, {1, T2}, {1, 0});
        out[1] = s3(p, {1, T1}, {2, 1}, {3, T1});
        out[2] = s3(p, {3, T2}, {4, 1}, {4, 0});
    }
};

struct Ratio7to3 {
    static constexpr int s = 7, d = 3, group = 1;
    static constexpr Edge head = kS3r, tail = kS3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = s3(p, {0, 1}, {1, 1}, {2, T1});
        out[1] = s3(p, {2, T2}, {3, 1}, {4, T2});
        out[2] = s3(p, {4, T1}, {5, 1}, {6, 1});
    }
};

}  // namespace three

/// The rows of 16-bit elements where they differ from those of 8u.
namespace wide {

/// The first pixel of a whole period fuses its product, and the second adds its thirds one at a time in a pair.
struct Ratio5to3 : rvx::resize::Ratio5to3 {
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(T2, p(1), p(0));
        out[1] = fused(T1, p(3), fused(T1, p(1), p(2)));
        out[2] = fused(T2, p(3), p(4));
    }
    template <class P>
    static void rest(P p, float* out, int64_t k, int64_t, int = 0) {
        whole(p, out, OnePeriod{k});
        out[1] = fused(p(1) + p(3), T1, p(2));
    }
};

}  // namespace wide

/// The rows of four channels, some of which scale the factor instead of a weight.
namespace four {

constexpr float kTwoThirds = bits(0x3F2AAAAB), kAboveThird = bits(0x3EAAAAAC), kBelowSeventh = bits(0x3E124924);

struct Ratio5to3 {
    static constexpr int s = 5, d = 3, group = 1;
    static constexpr Edge head = kS3r, tail = kS3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = p(0) + fused(-T1, p(1), p(1));
        out[1] = fused(p(1) + p(3), T1, p(2));
        out[2] = p(4) + fused(-T1, p(3), p(3));
    }
};

struct Ratio7to3 {
    static constexpr int s = 7, d = 3, group = 1;
    static constexpr Edge head = kS3r, tail = kS3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(T1, p(2), p(1)) + p(0);
        out[1] = fused(kTwoThirds, p(2) + p(4), p(3));
        out[2] = fused(T1, p(4), p(6)) + p(5);
    }
};

/// Every whole period takes the formulas of a lone one of one channel.
struct Ratio5to2 : rvx::resize::Ratio5to2 {
    static constexpr int group = 1;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        rest(p, out);
    }
};

/// A whole period takes the formulas of a partial one.
struct Ratio7to2 : rvx::resize::Ratio7to2 {
    static constexpr int group = 1;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = tailValue(p);
        out[1] = headValue(p);
    }
};

/// Groups of four, then a pair, then one.
struct Ratio4to1 {
    static constexpr int s = 4, d = 1, group = 4;
    static constexpr Edge head = kNoEdge, tail = kNoEdge;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = (p(0) + p(2)) + (p(1) + p(3));
    }
    template <class P>
    static void rest(P p, float* out, int64_t i, int64_t left, int = 0) {
        out[0] = i < left / 2 * 2 ? (p(0) + p(1)) + (p(2) + p(3)) : ((p(0) + p(1)) + p(2)) + p(3);
    }
};

struct Ratio9to8 {
    static constexpr int s = 9, d = 8, group = 1;
    static constexpr Edge head = kS2r, tail = kS2;
    static void factors(float norm, float* f) {
        const float g1 = norm * 0.25f, g2 = norm * 0.375f, g3 = norm * 0.5f;
        const float each[8] = {norm, g1, g2, g3, g3, g2, g1, norm};
        std::copy(each, each + 8, f);
    }
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(0.125f, p(1), p(0));
        out[1] = fused(3.5f, p(1), p(2));
        out[2] = fused(2.0f, p(2), p(3));
        out[3] = fused(1.25f, p(3), p(4));
        out[4] = fused(1.25f, p(5), p(4));
        out[5] = fused(2.0f, p(6), p(5));
        out[6] = fused(3.5f, p(7), p(6));
        out[7] = fused(0.125f, p(7), p(8));
    }
};

struct Ratio6to5 {
    static constexpr int s = 6, d = 5, group = 1;
    static constexpr Edge head = kS2r, tail = kS2;
    static void factors(float norm, float* f) {
        const float m4 = norm * F2, m6 = norm * F3;
        const float each[5] = {norm, m4, m6, m4, norm};
        std::copy(each, each + 5, f);
    }
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(F1, p(1), p(0));
        out[1] = fused(2.0f, p(1), p(2));
        out[2] = p(2) + p(3);
        out[3] = fused(2.0f, p(4), p(3));
        out[4] = fused(F1, p(4), p(5));
    }
};

struct Ratio4to3 {
    static constexpr int s = 4, d = 3, group = 1;
    static constexpr Edge head = kS2r, tail = kS2;
    static void factors(float norm, float* f) { f[0] = f[2] = norm, f[1] = norm * T2; }
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(T1, p(1), p(0));
        out[1] = p(1) + p(2);
        out[2] = fused(T1, p(2), p(3));
    }
};

struct Ratio5to4 {
    static constexpr int s = 5, d = 4, group = 1;
    static constexpr Edge head = kS2r, tail = kS2;
    static void factors(float norm, float* f) { f[0] = f[3] = norm, f[1] = f[2] = norm * 0.5f; }
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(0.25f, p(1), p(0));
        out[1] = fused(1.5f, p(1), p(2));
        out[2] = fused(1.5f, p(3), p(2));
        out[3] = fused(0.25f, p(3), p(4));
    }
};

struct Ratio8to3 {
    static constexpr int s = 8, d = 3, group = 1;
    static constexpr Edge head = {Edge::table, {0, 3, 1, 2}, 4}, tail = {Edge::table, {3, 2, 0, 1}, 4};
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(T2, p(2), p(1)) + p(0);
        out[1] = fused(kAboveThird, p(2) + p(5), p(3) + p(4));
        out[2] = fused(T2, p(5), p(7)) + p(6);
    }
};

struct Ratio9to4 {
    static constexpr int s = 9, d = 4, group = 1;
    static constexpr Edge head = kS3r, tail = kS3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(0.25f, p(2), p(1)) + p(0);
        out[1] = fused(0.75f, p(2), fused(0.5f, p(4), p(3)));
        out[2] = fused(0.75f, p(6), fused(0.5f, p(4), p(5)));
        out[3] = fused(0.25f, p(6), p(8)) + p(7);
    }
};

/// Four and five sevenths are formed as p - (3/7) p and p - (2/7) p in one rounding.
struct Ratio10to7 {
    static constexpr int s = 10, d = 7, group = 1;
    static constexpr Edge head = kS3r, tail = kS3;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = fused(S3, p(1), p(0));
        out[1] = fused(-S3, p(1), fused(S6, p(2), p(1)));
        out[2] = fused(kBelowSeventh, p(2), fused(S2, p(4), p(3)));
        out[3] = fused(-S2, p(4), p(4)) + fused(-S2, p(5), p(5));
        out[4] = fused(kBelowSeventh, p(7), fused(S2, p(5), p(6)));
        out[5] = fused(-S3, p(8), fused(S6, p(7), p(8)));
        out[6] = fused(S3, p(8), p(9));
    }
};

}  // namespace four

/// The rows of 32f elements where they differ from those of 16 bits.
namespace real {

/// A lone whole period forms its first and last pixels in double precision, from the sum of their whole columns.
struct Ratio9to4 : rvx::resize::Ratio9to4 {
    template <class P>
    static void rest(P p, float* out, int64_t k, int64_t, int = 0) {
        whole(p, out, OnePeriod{k});
        const auto quarterMore = [](float sum, float x) { return float(std::fma(0.25, double(x), double(sum))); };
        out[0] = quarterMore(p(0) + p(1), p(2));
        out[3] = quarterMore(p(8) + p(7), p(6));
    }
};

/// Whole periods taken `Group` at a time round the half before the sum; those left over fuse it. Only a subnormal half
/// is inexact, so integer elements see no difference.
template <int Group>
struct Ratio3to2 : rvx::resize::Ratio3to2 {
    static constexpr int group = Group;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = p(0) + 0.5f * p(1);
        out[1] = fused(0.5f, p(1), p(2));
    }
    template <class P>
    static void rest(P p, float* out, int64_t k, int64_t, int = 0) {
        rvx::resize::Ratio3to2::whole(p, out, OnePeriod{k});
    }
};

namespace three {

/// Without the filler taps of weight 0, which would turn an infinite column into NaN.
struct Ratio5to3 : rvx::resize::three::Ratio5to3 {
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = p(0) + T2 * p(1);
        out[1] = fused(T1, p(3), fused(T1, p(1), p(2)));
        out[2] = fused(T2, p(3), p(4));
    }
};

}  // namespace three

namespace four {

/// Four fifths and three fifths are formed as p + (2/5) p - (1/5) p and m - (2/5) m.
struct Ratio6to5 : rvx::resize::four::Ratio6to5 {
    static void factors(float norm, float* f) { std::fill(f, f + d, norm); }
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        const auto middle = p(2) + p(3);
        out[0] = fused(F1, p(1), p(0));
        out[1] = fused(-F1, p(1), fused(F2, p(2), p(1)));
        out[2] = fused(-F2, middle, middle);
        out[3] = fused(-F1, p(4), fused(F2, p(3), p(4)));
        out[4] = fused(F1, p(4), p(5));
    }
};

/// Whole periods in pairs, each pair in its own order; a period left over takes the formulas of partial ones.
struct Ratio7to2 : rvx::resize::Ratio7to2 {
    static constexpr int group = 2;
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        out[0] = (p(0) + p(2)) + fused(0.5f, p(3), p(1));
        out[1] = (p(4) + p(6)) + fused(0.5f, p(3), p(5));
    }
    template <class P>
    static void rest(P p, float* out, int64_t, int64_t, int = 0) {
        out[0] = tailValue(p);
        out[1] = headValue(p);
    }
};

/// Two thirds as the float just above the nearest, which is 1 less the built-in third.
struct Ratio8to3 : rvx::resize::four::Ratio8to3 {
    template <class P, class V, class Place>
    static void whole(P p, V* out, Place, int = 0) {
        using rvx::resize::four::kTwoThirds;
        out[0] = fused(kTwoThirds, p(2), p(0)) + p(1);
        out[1] = fused(T1, p(2), p(3)) + fused(T1, p(5), p(4));
        out[2] = fused(kTwoThirds, p(5), p(7)) + p(6);
    }
};

}  // namespace four
}  // namespace real

/// The factor of each phase, formed once a call: the normalisation factor, or a multiple of it.
template <class R>
void factorsOf(float norm, float* factors) {
    if constexpr (requires { R::factors(norm, factors); }) R::factors(norm, factors);
    else std::fill(factors, factors + R::d, norm);
}

/// Where value i of output vector M lies among D phase vectors of four periods of C channels, each in four lanes.
template <int D, int C, int M>
struct PeriodPixels {
    constexpr int operator()(int i) const {
        const int value = M * kLanes + i, period = value / (D * C), place = value % (D * C);
        return period < 4 ? place / C * kLanes + 4 * period + place % C : 0;
    }
};

/// A partial period's pixel of `phase` from the tables, whose period starts at element `start` of the row a.
template <int C>
float fromTables(const float* a, int64_t start, const SuperAxis& x, int64_t phase, float factor, Edge edge) {
    const int32_t* index = x.index + phase * x.taps;
    const float* w = x.weight + phase * x.taps;
    const auto v = [&](int t) { return a[start + index[t] * C]; };
    if (edge.kind == Edge::table3Scaled) return fused(factor, fused(w[1], v(1), v(2) * w[2]), (factor * w[0]) * v(0));
    float sum = w[edge.order[0]] * v(edge.order[0]);
    for (int i = 1; i < edge.taps; ++i) sum = fused(w[edge.order[i]], v(edge.order[i]), sum);
    return factor * sum;
}

/// One accumulation row to the destination row `out`.
template <class R, class T, int C>
void reduceRow(const SuperTile<T>& tile, const float* a, T* out) {
    const SuperAxis& x = tile.x;
    const float norm = tile.factor;
    float factors[R::d];
    factorsOf<R>(norm, factors);
    const RowParts parts(x, tile.offX, tile.width, tile.x0);
    const auto columnsFrom = [a](int64_t start) { return [a, start](int64_t i) { return a[start + i * C]; }; };
    const auto partial = [&](bool isHead, int64_t start, int64_t phase, int64_t count) {
        const Edge edge = isHead ? R::head : R::tail;
        for (int64_t j = phase; j < phase + count; ++j)
            for (int ch = 0; ch < C; ++ch) {
                float v;
                if constexpr (R::head.kind == Edge::fixed)
                    v = norm * (isHead ? R::headValue(columnsFrom(C * start + ch))
                                       : R::tailValue(columnsFrom(C * start + ch)));
                else v = fromTables<C>(a, C * start + ch, x, j, norm, edge);
                storeValue(out++, v);
            }
    };
    if constexpr (R::head.kind != Edge::none) partial(true, parts.headStart, parts.headPhase, parts.head);

    const int64_t first = parts.wholeStart(R::s), grouped = parts.periods - parts.periods % R::group;
    // One channel: sixteen periods in the lanes, the phases interleaved afterwards.
    const auto sixteen = [&](int64_t k, auto count) RVX_INLINE_LAMBDA {
        Vec<float> columns[R::s];
        for (int i = 0; i < R::s; ++i) columns[i] = columnOfPeriods<R::s>(a + first + k * R::s + i, count);
        std::array<Vec<float>, R::d> phases;
        R::whole([&](int i) RVX_INLINE_LAMBDA { return columns[i]; }, phases.data(), SixteenPeriods{});
        for (int j = 0; j < R::d; ++j) phases[j] = factors[j] * phases[j];
        storePeriods<R::d>(out + k * R::d, phases, count);
    };
    // More channels: four periods, each in four lanes, a pixel's channels side by side. Lanes beyond the channels are
    // read from the next column, and cleared.
    const auto four = [&](int64_t k, int64_t count, auto channels) RVX_INLINE_LAMBDA {
        static_assert(decltype(channels)::value > 1);
        constexpr int kValues = R::d * C;
        Vec<float> columns[R::s];
        for (int i = 0; i < R::s; ++i) {
            columns[i] = simd::loadPieces<float, kLanes, 4>([&](int q) RVX_INLINE_LAMBDA {
                return a + C * (first + (k + std::min<int64_t>(q, count - 1)) * R::s + i);
            });
            if constexpr (C < 4) {
                constexpr uint64_t kUsed = C == 3 ? 0x7777 : 0x3333;
                columns[i] = simd::select(simd::maskFromBits<float>(kUsed), columns[i], 0.0f);
            }
        }
        std::array<Vec<float>, R::d> phases;
        R::whole([&](int i) RVX_INLINE_LAMBDA { return columns[i]; }, phases.data(), FourPeriods{});
        for (int j = 0; j < R::d; ++j) phases[j] = factors[j] * phases[j];
        Vec<float> values[(4 * kValues + kLanes - 1) / kLanes];
        if constexpr (R::d <= 4) {
            const auto joined = simd::joinAll(phases);
            simd::unroll<std::size(values)>([&](auto m) RVX_INLINE_LAMBDA {
                values[m] = simd::shuffle<kLanes>(joined, PeriodPixels<R::d, C, m>{});
            });
        } else {
            alignas(64) float lanes[R::d][kLanes];
            for (int j = 0; j < R::d; ++j) simd::store(lanes[j], phases[j]);
            float pixels[4 * kValues];
            for (int q = 0; q < 4; ++q)
                for (int j = 0; j < R::d; ++j)
                    std::memcpy(pixels + (q * R::d + j) * C, lanes[j] + 4 * q, C * sizeof(float));
            for (int m = 0; m * kLanes < 4 * kValues; ++m) {
                if ((m + 1) * kLanes <= 4 * kValues) values[m] = simd::load(pixels + m * kLanes);
                else values[m] = simd::load(pixels + m * kLanes, 4 * kValues - m * kLanes);
            }
        }
        storeRun(out + k * kValues, values, count * kValues);
    };
    int64_t k = 0;
    if constexpr (C == 1) {
        for (; k + kLanes <= grouped; k += kLanes) sixteen(k, simd::whole);
        if (k < grouped) sixteen(k, grouped - k);
    } else {
        for (; k < grouped; k += 4) four(k, std::min<int64_t>(4, grouped - k), std::integral_constant<int, C>{});
    }
    out += grouped * R::d * C;
    if constexpr (R::group > 1) {
        for (k = grouped; k < parts.periods; ++k) {
            for (int ch = 0; ch < C; ++ch) {
                float sums[R::d];
                R::rest(columnsFrom(C * (first + k * R::s) + ch), sums, k - grouped, parts.periods - grouped);
                for (int j = 0; j < R::d; ++j) storeValue(out + j * C + ch, factors[j] * sums[j]);
            }
            out += R::d * C;
        }
    }
    if constexpr (R::tail.kind != Edge::none) partial(false, first + parts.periods * R::s, 0, parts.tail);
}

/// Both axes halved: four bytes to one, rounded to nearest with ties to even whatever the rounding mode. Of one
/// channel; a template only so that the units of other pixels, which include it, leave it out.
template <int C>
void halveBoth(const SuperTile<uint8_t>& tile) {
    static_assert(C == 1);
    for (int64_t r = 0; r < tile.height; ++r) {
        const uint8_t* top = addBytes(tile.src, 2 * r * tile.srcStep);
        const uint8_t* bottom = addBytes(top, tile.srcStep);
        uint8_t* out = addBytes(tile.dst, r * tile.dstStep);
        simd::forEachBlock<simd::kLanes<uint8_t>>(2 * tile.width, [&](int64_t c, auto count) {
            const auto pairs = [&](const uint8_t* row) RVX_INLINE_LAMBDA {
                const auto v = simd::bitCast<uint16_t>(simd::load(row + c, count));
                return (v & 0xFF) + (v >> 8);
            };
            const auto sum = pairs(top) + pairs(bottom);
            const auto mean = (sum + 1 + ((sum >> 2) & 1)) >> 2;
            if constexpr (std::is_same_v<decltype(count), simd::Whole>) simd::storeAs<uint8_t>(out + c / 2, mean);
            else simd::storeAs<uint8_t>(out + c / 2, mean, count / 2);
        });
    }
}

/// Both axes halved, floats: each row the plain sum of its two source rows, so that two negative zeros stay one.
template <int C>
void halveBoth(const SuperTile<float>& tile) {
    const int64_t len = C * tile.columns;
    for (int64_t r = 0; r < tile.height; ++r) {
        const float* top = addBytes(tile.src, 2 * r * tile.srcStep);
        const float* bottom = addBytes(top, tile.srcStep);
        simd::forEachBlock<kLanes>(len, [&](int64_t c, auto count) {
            simd::store(tile.rows[0] + c, simd::load(top + c, count) + simd::load(bottom + c, count), count);
        });
        reduceRow<Ratio2to1, float, C>(tile, tile.rows[0], addBytes(tile.dst, r * tile.dstStep));
    }
}

template <class R, class T, int C>
void ratioBody(const SuperTile<T>& tile) {
    if constexpr (std::is_same_v<R, Ratio2to1>) {
        if (tile.y.src == 2 && tile.y.dst == 1) {
            if constexpr (std::is_same_v<T, float>) return halveBoth<C>(tile);
            else if constexpr (sizeof(T) == 1 && C == 1) return halveBoth<C>(tile);
        }
    }
    forEachVerticalPeriod(tile, C * tile.columns, [&](const float* const* rows, int64_t count, T* dst) {
        for (int64_t r = 0; r < count; ++r) reduceRow<R, T, C>(tile, rows[r], addBytes(dst, r * tile.dstStep));
    });
}

/// Runs the first of the ratios that is the tile's horizontal one.
template <class T, int C, class... Ratios>
bool runRatio(const SuperTile<T>& tile) {
    return ((tile.x.src == Ratios::s && tile.x.dst == Ratios::d && (ratioBody<Ratios, T, C>(tile), true)) || ...);
}

}  // namespace

template <class T, int C>
bool ownResizeSuperRatio(const SuperTile<T>& tile) {
    constexpr bool kBytes = sizeof(T) == 1;
    using Ratio5to3C1 = std::conditional_t<kBytes, Ratio5to3, wide::Ratio5to3>;
    using Ratio9to4C1 = std::conditional_t<std::is_same_v<T, float>, real::Ratio9to4, Ratio9to4>;
    using Ratio3to2C1 = std::conditional_t<std::is_same_v<T, float>, real::Ratio3to2<4>, Ratio3to2>;
    using Ratio4to1C4 = std::conditional_t<kBytes, four::Ratio4to1, three::Ratio4to1>;
    if constexpr (std::is_same_v<T, float> && C == 3)
        return runRatio<T, C, Ratio2to1, real::Ratio3to2<2>, three::Ratio4to3, three::Ratio5to4, three::Ratio6to5,
                        three::Ratio9to8, Ratio3to1, three::Ratio5to2, real::three::Ratio5to3, three::Ratio7to3,
                        three::Ratio4to1>(tile);
    else if constexpr (std::is_same_v<T, float> && C == 4)
        return runRatio<T, C, Ratio2to1, Ratio3to2, four::Ratio4to3, four::Ratio5to4, real::four::Ratio6to5,
                        four::Ratio9to8, Ratio3to1, four::Ratio5to2, four::Ratio5to3, four::Ratio7to3, four::Ratio9to4,
                        four::Ratio10to7, three::Ratio4to1, real::four::Ratio7to2, real::four::Ratio8to3>(tile);
    else if constexpr (C == 1)
        return runRatio<T, C, Ratio2to1, Ratio3to2C1, Ratio4to3, Ratio5to4, Ratio6to5, Ratio9to8, Ratio3to1, Ratio5to2,
                        Ratio5to3C1, Ratio7to3, Ratio9to4C1, Ratio10to7, Ratio4to1, Ratio7to2, Ratio8to3, Ratio8to1>(
            tile);
    else if constexpr (C == 2)  // interleaved chroma, which has no body of its own for 8:1
        return runRatio<T, C, Ratio2to1, Ratio3to2, Ratio4to3, Ratio5to4, Ratio6to5, Ratio9to8, Ratio3to1, Ratio5to2,
                        Ratio5to3, Ratio7to3, Ratio9to4, Ratio10to7, Ratio4to1, Ratio7to2, Ratio8to3>(tile);
    else if constexpr (C == 3)
        return runRatio<T, C, Ratio2to1, Ratio3to2, three::Ratio4to3, three::Ratio5to4, three::Ratio6to5,
                        three::Ratio9to8, Ratio3to1, three::Ratio5to2, three::Ratio5to3, three::Ratio7to3,
                        three::Ratio4to1>(tile);
    else if constexpr (C == 4)
        return runRatio<T, C, Ratio2to1, Ratio3to2, four::Ratio4to3, four::Ratio5to4, four::Ratio6to5, four::Ratio9to8,
                        Ratio3to1, four::Ratio5to2, four::Ratio5to3, four::Ratio7to3, four::Ratio9to4, four::Ratio10to7,
                        Ratio4to1C4, four::Ratio7to2, four::Ratio8to3>(tile);
    else return false;
}

}  // namespace rvx::resize
