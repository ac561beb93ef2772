// The butterflies of the Mix16 plan. They trade plain sines and cosines for ratios that chain into fused steps.
#pragma once

#include "transform/fourier/butterflies.h"

namespace rvx::fourier::mix16 {

// Computes short discrete Fourier transforms, one struct per length, each through a static of()
// that takes its inputs and returns its outputs in natural order. Inputs are first joined into
// sums and differences; nested() or plain fused steps then weight them, and setPair() writes an
// output and its mirror image from a direct part and a part that is turned by i. Lengths 6, 10,
// 12, 14 and 15 split into coprime parts, whose permuted indices spare the twiddles between them.
// No state outlives a call. The order of the terms decides the rounding, so an algebraically equal
// rewrite can change the last bits.
inline constexpr TermOrder<2> kOrder5 = {{1, 2, 0}, {{2, 1}, {1, 2}}, {{1, 2}, {2, 1}}};
using Radix5 = Pairs<5, kOrder5>;

/// Twice an odd length: sums and differences of the inputs n and n + N / 2, then one odd transform of each.
template <class OfSums, class OfDifferences = OfSums>
struct Doubled {
    // kOdd has to be odd: the maps below halve indices modulo kOdd, and (k + kOdd) / 2 is whole
    // for an odd k only then.
    static constexpr int kOdd = OfSums::kRadix, kRadix = 2 * kOdd;
    template <class V>
    RVX_INLINE static Values<kRadix, V> of(const Values<kRadix, V>& x, Plain entry) {
        // The index leaves the remainder a modulo kOdd and is even for half = 0, odd for half = 1.
        // With kOdd = 3 the first half reads x[0], x[4], x[2] and the second x[3], x[1], x[5].
        // This order is what makes twiddles between the two steps unnecessary.
        const auto input = [&](int a, int half)
                               RVX_INLINE_LAMBDA { return x[((kOdd + 1) * a + kOdd * half) % kRadix]; };
        const auto sums =
            OfSums::of(collect<kOdd>([&](int a) RVX_INLINE_LAMBDA { return input(a, 0) + input(a, 1); }), entry);
        // Even-numbered inputs minus odd-numbered ones: the sign (-1)^n that input n carries in
        // the odd outputs.
        const auto differences =
            OfDifferences::of(collect<kOdd>([&](int a) RVX_INLINE_LAMBDA { return input(a, 0) - input(a, 1); }), entry);
        // Output k sits at k / 2 modulo kOdd. With kOdd = 3, outputs 0, 2, 4 are sums[0], sums[1],
        // sums[2], while outputs 1, 3, 5 are differences[2], differences[0], differences[1].
        return collect<kRadix>(
            [&](int k) RVX_INLINE_LAMBDA { return k % 2 ? differences[(k + kOdd) / 2 % kOdd] : sums[k / 2]; });
    }
};
using Radix6 = Doubled<Pairs<3>>;

/// ((terms[0] factors[0] + terms[1]) factors[1] + terms[2]) ..., each step fused.
template <size_t N, class V>
RVX_INLINE V nested(const V (&terms)[N], const float (&factors)[N - 1]) {
    V value = terms[0];
    // A term ends up weighted by the product of all factors from its own position on, and the last
    // term by one. Terms {a, b, c} with factors {p, q} give a p q + b q + c, so callers pass
    // ratios of neighbouring coefficients, not the coefficients themselves.
    simd::unroll<N - 1>([&](auto i) RVX_INLINE_LAMBDA { value = fma(value, factors[i], terms[i + 1]); });
    return value;
}

// The three output pairs use the same cosine ratios and permute only the terms, because
// multiplying the index by 2 or 3 modulo 7 merely reorders the cosines. The sines also change
// signs, which move into the factors.
struct Radix7 {
    static constexpr int kRadix = 7;
    template <class V>
    RVX_INLINE static Values<7, V> of(const Values<7, V>& x, Plain entry) {
        constexpr float k0 = 0.90096885f, k1 = 0.69202149f, k2 = 0.80193776f, k3 = 0.97492790f, k4 = 0.55495811f,
                        k5 = 0.35689586f;
        const auto [a, b] = Folded<7, V>(x, entry);
        // For output 6, a[3] gets -k0 = -0.90097 = cos(6 pi / 7), a[1] gets k1 k0 = 0.62349 =
        // cos(2 pi / 7) and a[2] gets -k5 k1 k0 = -0.22252 = cos(4 pi / 7).
        constexpr float kCosine[] = {-k5, -k1, -k0};
        Values<7, V> y;
        y[0] = a[0] + (a[1] + (a[3] + a[2]));
        // The sines share k3 = sin(4 pi / 7), the weight of b[2]. Then b[1] has k2 k3 = 0.78183 =
        // sin(2 pi / 7) and b[3] has k4 k2 k3 = 0.43388 = sin(6 pi / 7).
        setPair(y, 6, nested({a[2], a[1], a[3], a[0]}, kCosine), nested({b[3], b[1], b[2]}, {k4, k2}) * k3);
        setPair(y, 5, nested({a[1], a[3], a[2], a[0]}, kCosine), nested({b[2], b[3], b[1]}, {k4, -k2}) * k3);
        setPair(y, 4, nested({a[3], a[2], a[1], a[0]}, kCosine), nested({b[1], b[2], b[3]}, {-k4, -k2}) * k3);
        return y;
    }
};

// The even outputs are a four-point transform of x[n] + x[n + 4]; the odd ones come from the
// differences x[n] - x[n + 4], whose only irrational weight is sqrt(1 / 2).
struct Radix8 {
    static constexpr int kRadix = 8;
    template <class V>
    RVX_INLINE static Values<8, V> of(const Values<8, V>& x, Plain) {
        const Values<4, V> even = Radix4::of(Values<4, V>{x[0] + x[4], x[1] + x[5], x[2] + x[6], x[3] + x[7]}, Plain{});
        // d3 is taken the other way round, x[7] - x[3], so that f collects the direct parts of
        // both diagonal inputs and g, negated, their turned parts.
        const V e1 = x[0] - x[4], e3 = x[2] - x[6], d1 = x[1] - x[5], d3 = x[7] - x[3];
        const V f = d1 + d3, g = d3 - d1;
        Values<8, V> y;
        simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA { y[2 * k] = even[k]; });
        setPair(y, 7, fma(f, kSqrtHalf, e1), fnma(g, kSqrtHalf, e3));
        setPair(y, 3, fnma(f, kSqrtHalf, e1), fma(g, kSqrtHalf, e3));
        return y;
    }
};

/// A three-point transform short of its last step: outputs 1 and 2 are centre +- i sin(pi / 3) turn.
template <class V>
struct Triple {
    V total, centre, turn;
    // Output 1 has + i sin(pi / 3) (c - b). Swapping b and c thus negates turn and leaves total
    // and centre as they are. The sine is left to the caller, who can merge it with other
    // constants.
    RVX_INLINE Triple(V a, V b, V c) : total(a + (b + c)), centre(fnma(b + c, 0.5f, a)), turn(c - b) {}
};

// Three triples over inputs three apart. Their totals give outputs 0, 3 and 6; the other six
// outputs combine centres and turns, with the twiddles of the second step folded into the
// constants.
struct Radix9 {
    static constexpr int kRadix = 9;
    template <class V>
    RVX_INLINE static Values<9, V> of(const Values<9, V>& x, Plain entry) {
        constexpr float k[] = {0.66666669f, 0.85286856f, 0.67364818f, 0.89819759f, 0.87938523f, 0.98480773f,
                               0.93969262f, 0.82635182f, 0.42027661f, 0.90760374f, 0.34729636f, kSinPi3,
                               0.72668159f, 0.96890879f, 0.58625680f, 0.20360486f, 0.15270364f, 0.43969262f};
        const auto [a0, a1, a2] = Triple(x[0], x[3], x[6]);
        // x[7] comes before x[4] here, unlike the ascending order of the other triples, which
        // flips the sign of b2. The signs at b2 below rely on it.
        const auto [b0, b1, b2] = Triple(x[1], x[7], x[4]);
        const auto [c0, c1, c2] = Triple(x[2], x[5], x[8]);
        const Values<3, V> thirds = Pairs<3>::of(Values<3, V>{a0, b0, c0}, entry);
        Values<9, V> y;
        y[0] = thirds[0], y[3] = thirds[1], y[6] = thirds[2];
        // The turn a2 needs the weight sin(pi / 3) = 0.86603, which k[4] k[5] = 0.87938523 *
        // 0.98480773 supplies. Output 8 subtracts it, since 8 leaves the remainder 2 modulo 3,
        // where the turn has the opposite sign.
        setPair(y, 7, nested({b1, c2, b2, c1, a1}, {-k[14], -k[10], -k[9], -k[6]}),
                fma(a2, k[4], nested({b2, c1, c2, b1}, {-k[17], -k[8], -k[7]})) * k[5]);
        // Outputs 8 and 4 and their mirrors share these sums: t11 and t13 enter both pairs, t12
        // and t14 only the pair of output 4.
        const V t5 = fma(c1, k[15], c2), u = fnma(c2, k[16], c1), t9 = fma(b1, k[13], b2), t10 = fnma(b2, k[12], b1);
        const V t11 = fma(t10, k[3], t5), t12 = fnma(t10, k[3], t5), t13 = fma(t9, k[2], u), t14 = fnma(t9, k[2], u);
        setPair(y, 8, fma(t11, k[1], a1), fnma(a2, k[4], t13) * k[5]);
        setPair(y, 4, nested({t11, t14, a1}, {-0.5f, k[1]}), nested({t13, t12, a2}, {k[0], k[1]}) * k[11]);
        return y;
    }
};

inline constexpr float kSin2Pi5 = 0.95105654f;

/// A five-point transform short of its last step: outputs 4 and 2 are cosine + i sin(2 pi / 5) sine.
template <class V>
struct Quintuple {
    V total, cosine4, sine4, cosine2, sine2;
    // The cosines of 72 and 144 degrees are -1/4 +- sqrt(5) / 4. So cosine4 weights e[1] by -0.25
    // + 0.559017 = 0.309017 and e[2] by -0.25 - 0.559017 = -0.809017, and cosine2 swaps the two.
    RVX_INLINE explicit Quintuple(const Values<5, V>& x) {
        constexpr float kRoot5By4 = 0.559017f, kGolden = 0.61803401f;
        const auto [e, d] = Folded<5, V>(x, Plain{});
        const V centre = fnma(e[1] + e[2], 0.25f, x[0]), spread = e[1] - e[2];
        total = x[0] + (e[1] + e[2]);
        // The sines lack their common factor kSin2Pi5: 0.61803401 * 0.95105654 = 0.58779 = sin(4
        // pi / 5) is then the weight of d[2].
        cosine4 = fma(spread, kRoot5By4, centre), sine4 = fma(d[2], kGolden, d[1]);
        cosine2 = fnma(spread, kRoot5By4, centre), sine2 = fnma(d[1], kGolden, d[2]);
    }
};

struct GoldenRadix5 {
    static constexpr int kRadix = 5;
    template <class V>
    RVX_INLINE static Values<5, V> of(const Values<5, V>& x, Plain) {
        const Quintuple q(x);
        Values<5, V> y;
        y[0] = q.total;
        setPair(y, 4, q.cosine4, q.sine4 * kSin2Pi5);
        setPair(y, 2, q.cosine2, q.sine2 * kSin2Pi5);
        return y;
    }
};
using Radix10 = Doubled<GoldenRadix5>;

// Same scheme as Radix7: one chain of cosine ratios serves five permutations of the folded sums,
// and sine ratios with changing signs serve the differences, scaled at the end by k2 = sin(6 pi /
// 11).
struct Radix11 {
    static constexpr int kRadix = 11;
    template <class V>
    RVX_INLINE static Values<11, V> of(const Values<11, V>& x, Plain entry) {
        constexpr float k0 = 0.95949298f, k1 = 0.91898596f, k2 = 0.98982143f, k3 = 0.83083004f, k4 = 0.87676883f,
                        k5 = 0.77843446f;
        constexpr float k6 = 0.37278560f, k7 = 0.71537030f, k8 = 0.52110857f, k9 = 0.63435626f, k10 = 0.34258473f;
        constexpr float kCosine[] = {-k10, -k9, -k5, -k4, -k0};
        const auto [a, b] = Folded<11, V>(x, entry);
        Values<11, V> y;
        // The one sum in which an inverse transform is not the mirror image of the forward one.
        y[0] = entry.inverse ? a[0] + a[1] + a[2] + a[3] + a[4] + a[5] : a[5] + a[4] + a[3] + a[2] + a[1] + a[0];
        setPair(y, 10, nested({a[3], a[2], a[4], a[1], a[5], a[0]}, kCosine),
                nested({b[5], b[1], b[4], b[2], b[3]}, {k8, k7, k3, k1}) * k2);
        setPair(y, 2, nested({a[4], a[1], a[2], a[5], a[3], a[0]}, kCosine),
                nested({b[3], b[5], b[2], b[1], b[4]}, {k8, -k7, k3, -k1}) * k2);
        setPair(y, 8, nested({a[1], a[3], a[5], a[4], a[2], a[0]}, kCosine),
                nested({b[2], b[4], b[5], b[3], b[1]}, {-k8, k7, -k3, -k1}) * k2);
        // This sine chain groups its first terms differently: b[4] takes k6 at once, where k6 = k8
        // k7 = 0.52110857 * 0.71537030 = 0.37278560. The weights equal those of a plain chain, but
        // the rounding does not, so it can't be folded back into the pattern of its neighbours.
        setPair(y, 4, nested({a[2], a[5], a[1], a[3], a[4], a[0]}, kCosine),
                nested({b[4], fma(b[3], k7, b[1]), b[5], b[2]}, {k6, -k3, k1}) * k2);
        setPair(y, 6, nested({a[5], a[4], a[3], a[2], a[1], a[0]}, kCosine),
                nested({b[1], b[2], b[3], b[4], b[5]}, {-k8, -k7, -k3, -k1}) * k2);
        return y;
    }
};

// Input 3 q + 4 r modulo 12 goes to place r of triple q, so a triple starts at 0, 3, 6 or 9 and
// steps by 4. Length 12 then is a four-point transform across three-point ones, without twiddles.
struct Radix12 {
    static constexpr int kRadix = 12;
    template <class V>
    RVX_INLINE static Values<12, V> of(const Values<12, V>& x, Plain entry) {
        const auto [s0, h0, d0] = Triple(x[0], x[4], x[8]);
        const auto [s3, h3, d3] = Triple(x[3], x[7], x[11]);
        const auto [s6, h6, d6] = Triple(x[6], x[10], x[2]);
        const auto [s9, h9, d9] = Triple(x[9], x[1], x[5]);
        const Values<4, V> quarters = Radix4::of(Values<4, V>{s0, s3, s6, s9}, entry);
        Values<12, V> y;
        // Output k takes entry k modulo 4 of the four-point step. The multiples of 3 use the
        // totals: quarters[1] belongs to 9, as 9 is 1 modulo 4, and quarters[3] to 3.
        y[0] = quarters[0], y[9] = quarters[1], y[6] = quarters[2], y[3] = quarters[3];
        setPair(y, 4, (h0 + h6) + (h3 + h9), ((d0 + d6) + (d3 + d9)) * kSinPi3);
        setPair(y, 2, (h0 + h6) - (h3 + h9), ((d3 + d9) - (d0 + d6)) * kSinPi3);
        // Outputs 11 and 7 need the odd entries of the four-point step, whose factors i swap the
        // roles of centres and turns: d3 - d9 lands in the direct part, h3 - h9 in the turned one.
        setPair(y, 11, fma(d3 - d9, kSinPi3, h0 - h6), fnma(d0 - d6, kSinPi3, h3 - h9));
        setPair(y, 7, fnma(d3 - d9, kSinPi3, h0 - h6), fma(d0 - d6, kSinPi3, h3 - h9));
        return y;
    }
};

/// Groups the inputs by multiplication modulo 13, then reaches the outputs through a cascade of rotations.
struct Radix13 {
    static constexpr int kRadix = 13;
    template <class V>
    RVX_INLINE static Values<13, V> of(const Values<13, V>& x, Plain) {
        constexpr float k[] = {0.904176235f,  0.575140715f, 0.516520798f,  0.300462604f, 0.251768529f, 0.503537059f,
                               0.0833333358f, 0.581704795f, 0.859542549f,  0.52202636f,  0.957805991f, 0.600477278f,
                               0.853479981f,  0.612264633f, 0.0386329554f, 0.302775651f, 0.769338846f, 0.514918804f,
                               0.686558366f,  0.226109445f, 0.30147925f};
        // Multiplying by 3 modulo 13 cycles 1, 3, 9, since 27 is 1 modulo 13, and likewise moves
        // 12, 4, 10 among themselves. Each such set therefore behaves as a three-point transform.
        // The other six inputs are folded with their mirrors first.
        const auto [t1, t2, d1] = Triple(x[1], x[3], x[9]);
        const auto [t3, t4, d2] = Triple(x[12], x[4], x[10]);
        const auto [t13, t16, t6] = Triple(x[5] + x[8], x[2] + x[7], x[6] + x[11]);
        const auto [t15, t14, t7] = Triple(x[8] - x[5], x[7] - x[2], x[11] - x[6]);
        const V t9 = d2 - d1, t10 = d2 + d1, t11 = t1 - t3, t12 = t3 + t1, sum = t12 + t13, t17 = t12 - t13;
        const V t18 = t2 + t4, t19 = t2 - t4, t20 = t7 + t9, t21 = t9 - t7, t24 = t16 + t18, t25 = t18 - t16;
        const V t22 = fma(t10, kSinPi3, t14), t23 = fnma(t10, kSinPi3, t14);
        // k[6] is 1 / 12: the twelve 13th roots of unity other than 1 add up to -1, so each has
        // the mean -1 / 12, and the rest of the cascade handles only deviations from that mean.
        const V t26 = fma(t6, kSinPi3, t19), t27 = fnma(t6, kSinPi3, t19), t28 = fnma(sum, k[6], x[0]);

        // (a + p b, b - q a)
        const auto rotated = [](V a, V b, float p, float q) RVX_INLINE_LAMBDA {
            return Values<2, V>{fma(b, p, a), fnma(a, q, b)};
        };
        // (a + p b, a - p b)
        const auto spread = [](V a, V b, float p) RVX_INLINE_LAMBDA {
            return Values<2, V>{fma(b, p, a), fnma(b, p, a)};
        };
        const auto [u1, u2] = rotated(t11, t15, k[15], k[15]);
        const auto [u3, u4] = rotated(t20, t24, k[20], k[19]);
        const auto [u5, u6] = rotated(t22, t26, k[14], k[14]);
        const auto [u7, u8] = rotated(t23, t27, k[13], k[13]);
        const auto [u9, u10] = rotated(t21, t25, k[18], k[17]);
        // k[12] evens out the scales that the two unnormalised rotations left: sqrt(1 +
        // 0.0386329554^2) / sqrt(1 + 0.612264633^2) = 1.000746 / 1.172548 = 0.85348. Changing
        // k[13] or k[14] means changing it too.
        const auto [u12, u11] = spread(u5, u7, k[12]);
        const auto [u14, u13] = spread(u6, u8, k[12]);
        const auto [u15, u16] = spread(u4, u9, k[16]);
        const auto [u17, u18] = rotated(u11, u2, k[10], k[9]);
        const auto [u19, u20] = rotated(u13, u1, k[10], k[9]);
        const auto [u22, u21] = rotated(u10, t17, k[7], k[8]);
        // k[5] is twice k[4], so u3 enters c1 and c5 with weight 1 and the other four with -1/2,
        // as in a three-point transform.
        const auto [u25, u26] = spread(fnma(u3, k[4], t28), u21, k[3]);
        const auto [u28, u27] = spread(u20, u12, k[0]);
        const auto [u29, u30] = spread(u18, u14, k[0]);
        const auto [c1, c5] = spread(fma(u3, k[5], t28), u22, k[2]);
        const auto [c2, c6] = spread(u26, u15, k[5]);
        const auto [c3, c4] = spread(u25, u16, k[5]);

        Values<13, V> y;
        y[0] = sum + x[0];
        // The pairs 1, 11, 3, 9, 8, 7 and their mirrors 12, 2, 10, 4, 5, 6 cover every output but
        // 0.
        setPair(y, 1, c1, u17 * k[11]);
        setPair(y, 11, c2, u28 * k[1]);
        setPair(y, 3, c3, u30 * k[1]);
        setPair(y, 9, c4, u29 * k[1]);
        setPair(y, 8, c5, u19 * k[11]);
        setPair(y, 7, c6, u27 * k[1]);
        return y;
    }
};

// The two orders differ only in their last member, which is why Radix14 needs separate types for
// its sums and its differences.
inline constexpr TermOrder<3> kOrder14Even = {
    {1, 3, 2, 0}, {{2, 3, 1}, {2, 1, 3}, {3, 1, 2}}, {{1, 3, 2}, {3, 1, 2}, {2, 3, 1}}};
inline constexpr TermOrder<3> kOrder14Odd = {
    {1, 3, 2, 0}, {{2, 3, 1}, {2, 1, 3}, {3, 1, 2}}, {{2, 3, 1}, {1, 3, 2}, {1, 3, 2}}};
using Radix14 = Doubled<Pairs<7, kOrder14Even>, Pairs<7, kOrder14Odd>>;

/// Five triples and three quintuples; sin(pi / 3) of the triples is folded into the constants that join them.
struct Radix15 {
    static constexpr int kRadix = 15;
    template <class V>
    RVX_INLINE static Values<15, V> of(const Values<15, V>& x, Plain entry) {
        constexpr float kRatio = 0.91059297f, kProduct = 0.82363909f;  // of sin(pi / 3) and sin(2 pi / 5)
        Values<5, V> totals, centres, turns;
        simd::unroll<5>([&](auto a) RVX_INLINE_LAMBDA {
            // Input 3 a + 5 r modulo 15 goes to place r of triple a; a = 4 reads x[12], x[2],
            // x[7].
            const Triple triple(x[3 * a], x[(3 * a + 5) % 15], x[(3 * a + 10) % 15]);
            totals[a] = triple.total, centres[a] = triple.centre, turns[a] = triple.turn;
        });
        const Values<5, V> fifths = GoldenRadix5::of(totals, entry);
        const Quintuple p(centres), q(turns);
        Values<15, V> y;
        // 6 k is k modulo 5 and 0 modulo 3, which places the transform of the totals at outputs 0,
        // 6, 12, 3, 9.
        simd::unroll<5>([&](auto k) RVX_INLINE_LAMBDA { y[6 * k % 15] = fifths[k]; });
        setPair(y, 10, p.total, q.total * kSinPi3);
        // The turn of q by i exchanges its parts: its sine joins the direct part with kProduct =
        // 0.86603 * 0.95106, its cosine the turned part with kRatio = 0.86603 / 0.95106, as
        // kSin2Pi5 multiplies that whole part. Outputs 14 and 2 leave 2 modulo 3, outputs 4 and 7
        // leave 1, hence the opposite signs.
        setPair(y, 14, fma(q.sine4, kProduct, p.cosine4), fnma(q.cosine4, kRatio, p.sine4) * kSin2Pi5);
        setPair(y, 4, fnma(q.sine4, kProduct, p.cosine4), fma(q.cosine4, kRatio, p.sine4) * kSin2Pi5);
        setPair(y, 7, fnma(q.sine2, kProduct, p.cosine2), fma(q.cosine2, kRatio, p.sine2) * kSin2Pi5);
        setPair(y, 2, fma(q.sine2, kProduct, p.cosine2), fnma(q.cosine2, kRatio, p.sine2) * kSin2Pi5);
        return y;
    }
};

// Even outputs are an eight-point transform of x[n] + x[n + 8]; odd outputs use the differences,
// with b[0], b[2], b[4], b[6] gathered in e0 to e3 and the odd-numbered ones in f1 to f4.
struct Radix16 {
    static constexpr int kRadix = 16;
    template <class V>
    RVX_INLINE static Values<16, V> of(const Values<16, V>& x, Plain entry) {
        constexpr float kTanPi8 = 0.41421357f;
        const Values<8, V> even =
            Radix8::of(collect<8>([&](int n) RVX_INLINE_LAMBDA { return x[n] + x[n + 8]; }), entry);
        const Values<8, V> b = collect<8>([&](int n) RVX_INLINE_LAMBDA { return x[n] - x[n + 8]; });
        const V e0 = fma(b[2] - b[6], kSqrtHalf, b[0]), e1 = fnma(b[2] - b[6], kSqrtHalf, b[0]);
        const V e2 = fma(b[2] + b[6], kSqrtHalf, b[4]), e3 = fnma(b[2] + b[6], kSqrtHalf, b[4]);
        // The tangent stands for sin(pi / 8) once kCosPi8 multiplies the sums below: 0.41421357 *
        // 0.92388 = 0.38268. Each f then needs one fused step instead of two products.
        const V f1 = fma(b[1], kTanPi8, b[5]), f2 = fnma(b[5], kTanPi8, b[1]), f3 = fma(b[7], kTanPi8, b[3]),
                f4 = fms(b[3], kTanPi8, b[7]);
        Values<16, V> y;
        simd::unroll<8>([&](auto k) RVX_INLINE_LAMBDA { y[2 * k] = even[k]; });
        setPair(y, 15, fma(f2 + f4, kCosPi8, e0), fma(f1 + f3, kCosPi8, e2));
        setPair(y, 7, fnma(f2 + f4, kCosPi8, e0), fnma(f1 + f3, kCosPi8, e2));
        setPair(y, 3, fma(f1 - f3, kCosPi8, e1), fma(f4 - f2, kCosPi8, e3));
        setPair(y, 11, fnma(f1 - f3, kCosPi8, e1), fnma(f4 - f2, kCosPi8, e3));
        return y;
    }
};

}  // namespace rvx::fourier::mix16
