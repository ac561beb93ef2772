// The butterflies that several kinds of plan share, and the schemes that build larger ones from them.
//
// A butterfly is a forward DFT of kRadix vectors, `of(x, entry)`. Its roundings can be observed by callers, so sums are
// never regrouped and a product is fused only where fma, fms or fnma says so.
#pragma once

#include "transform/fourier/complex_vector.h"
#include "transform/fourier/unit_root.h"

namespace rvx::fourier {

inline constexpr float kSqrtHalf = 0.70710677f, kCosPi8 = 0.9238795f, kSinPi8 = 0.38268343f, kSinPi3 = 0.866025388f;

/// How a butterfly takes in its values. The short transforms scale there, each family in its own way.
struct Plain {
    float scale = 1;
    bool inverse = false;

    template <class V>
    RVX_INLINE Values<2, V> sumAndDifference(V a, V b) const {
        return {a + b, a - b};
    }
    template <class V>
    RVX_INLINE V unpaired(V a) const {
        return a;
    }
    template <class V>
    RVX_INLINE V betweenFactors(V a) const {
        return a;
    }
};

struct ScaleFirstSums : Plain {
    template <class V>
    RVX_INLINE Values<2, V> sumAndDifference(V a, V b) const {
        return {(a + b) * scale, (a - b) * scale};
    }
    template <class V>
    RVX_INLINE V unpaired(V a) const {
        return a * scale;
    }
};

struct ScaleIntoFirstSums : Plain {
    template <class V>
    RVX_INLINE Values<2, V> sumAndDifference(V a, V b) const {
        return {fma(b, scale, a * scale), fnma(b, scale, a * scale)};
    }
};

struct ScaleBetweenFactors : Plain {
    template <class V>
    RVX_INLINE V betweenFactors(V a) const {
        return a * scale;
    }
};

/// y[u] = p + i q and y[N - u] = p - i q.
template <size_t N, class V>
RVX_INLINE void setPair(Values<N, V>& y, int u, V p, V q) {
    y[u] = addI(p, q), y[N - u] = subI(p, q);
}

/// The values element(0) to element(N - 1), each index a compile-time constant.
template <int N, class Element>
RVX_INLINE auto collect(Element&& element) {
    Values<N, std::remove_cvref_t<decltype(element(std::integral_constant<int, 0>{}))>> values;
    simd::unroll<N>([&](auto i) RVX_INLINE_LAMBDA { values[i] = element(i); });
    return values;
}

struct Radix2 {
    static constexpr int kRadix = 2;
    template <class V>
    RVX_INLINE static Values<2, V> of(const Values<2, V>& x, auto entry) {
        return entry.sumAndDifference(x[0], x[1]);
    }
};

struct Radix4 {
    static constexpr int kRadix = 4;
    template <class V>
    RVX_INLINE static Values<4, V> of(const Values<4, V>& x, auto entry) {
        const auto [a, b] = entry.sumAndDifference(x[0], x[2]);
        const auto [c, d] = entry.sumAndDifference(x[1], x[3]);
        return {a + c, subI(b, d), a - c, addI(b, d)};
    }
};

/// Two four-point transforms, of the even and the odd inputs. Eighths::join gives outputs 1, 5, 3 and 7.
template <class Eighths>
struct Radix8By {
    static constexpr int kRadix = 8;
    template <class V>
    RVX_INLINE static Values<8, V> of(const Values<8, V>& x, auto entry) {
        const Values<4, V> e = Radix4::of(Values<4, V>{x[0], x[2], x[4], x[6]}, entry),
                           g = Radix4::of(Values<4, V>{x[1], x[3], x[5], x[7]}, entry);
        const auto [y1, y5, y3, y7] = Eighths::join(e[1], g[1], e[3], g[3]);
        return {e[0] + g[0], y1, subI(e[2], g[2]), y3, e[0] - g[0], y5, addI(e[2], g[2]), y7};
    }
};

struct FusedEighths {
    template <class V>
    RVX_INLINE static Values<4, V> join(V e1, V g1, V e3, V g3) {
        const V t1 = subI(g1, g1), t3 = addI(g3, g3);
        return {fma(t1, kSqrtHalf, e1), fnma(t1, kSqrtHalf, e1), fnma(t3, kSqrtHalf, e3), fma(t3, kSqrtHalf, e3)};
    }
};
using Radix8 = Radix8By<FusedEighths>;

/// The sums and differences of the inputs n and N - n at index n; sum[0] is input 0.
template <size_t N, class V = Cv>
struct Folded {
    Values<N / 2 + 1, V> sum, difference;

    RVX_INLINE Folded(const Values<N, V>& x, auto entry) {
        sum[0] = difference[0] = entry.unpaired(x[0]);
        simd::unroll<N / 2>([&](auto i) RVX_INLINE_LAMBDA {
            const Values<2, V> pair = entry.sumAndDifference(x[i + 1], x[N - 1 - i]);
            sum[i + 1] = pair[0], difference[i + 1] = pair[1];
        });
    }
};

/// The order in which the folded pairs enter output 0, and the cosine and sine sums of outputs 1 to Half.
template <int Half>
struct TermOrder {
    int total[Half + 1], cosine[Half][Half], sine[Half][Half];
};

template <int Half>
inline constexpr TermOrder<Half> kNaturalOrder = [] {
    TermOrder<Half> order{};
    for (int n = 1; n <= Half; ++n) {
        order.total[n] = n;
        for (int u = 0; u < Half; ++u) order.cosine[u][n - 1] = order.sine[u][Half - n] = n;
    }
    return order;
}();

/// An odd length by symmetric pairs: each two outputs share one chain of cosine terms and one of sine terms.
template <int N, const TermOrder<N / 2>& Order = kNaturalOrder<N / 2>>
struct Pairs {
    static constexpr int kRadix = N;
    template <class V>
    RVX_INLINE static Values<N, V> of(const Values<N, V>& x, auto entry) {
        const Folded<N, V> in(x, entry);
        Values<N, V> y;
        y[0] = in.sum[Order.total[0]];
        simd::unroll<N / 2>([&](auto u) RVX_INLINE_LAMBDA {
            y[0] += in.sum[Order.total[u + 1]];
            V even = in.sum[0], odd = 0;
            simd::unroll<N / 2>([&](auto i) RVX_INLINE_LAMBDA {
                constexpr int kU = decltype(u)::value, c = Order.cosine[kU][i], s = Order.sine[kU][i];
                constexpr float kCosine = kUnitRoots<N>[c * (kU + 1) % N].re,
                                kSine = kUnitRoots<N>[s * (kU + 1) % N].im;
                even = fma(in.sum[c], kCosine, even);
                odd = i == 0 ? in.difference[s] * kSine : fma(in.difference[s], kSine, odd);
            });
            setPair(y, u + 1, even, odd);
        });
        return y;
    }
};

/// First transforms, then Second transforms across them, of coprime lengths and so without twiddles.
template <class First, class Second>
struct PrimeFactor {
    static constexpr int kP = First::kRadix, kQ = Second::kRadix, kRadix = kP * kQ;
    template <class V>
    RVX_INLINE static Values<kRadix, V> of(const Values<kRadix, V>& x, auto entry) {
        Values<kP, V> first[kQ];
        Values<kQ, V> second[kP];
        simd::unroll<kQ>([&](auto q) RVX_INLINE_LAMBDA {
            first[q] =
                First::of(collect<kP>([&](int p) RVX_INLINE_LAMBDA { return x[(kQ * p + kP * q) % kRadix]; }), entry);
        });
        simd::unroll<kP>([&](auto k) RVX_INLINE_LAMBDA {
            second[k] = Second::of(
                collect<kQ>([&](int q) RVX_INLINE_LAMBDA { return entry.betweenFactors(first[q][k]); }), Plain{});
        });
        return collect<kRadix>([&](int k) RVX_INLINE_LAMBDA { return second[k % kP][k % kQ]; });
    }
};

/// First transforms of the interleaved subsequences, constant twiddles, then Second transforms across them.
template <class First, class Second, Rounds R = Rounds::sine>
struct TwoFactor {
    static constexpr int kM = First::kRadix, kR = Second::kRadix, kRadix = kM * kR;

    template <int Power, class V>
    RVX_INLINE static V turned(V v) {
        constexpr Complex kRoot = kUnitRoots<kRadix>[Power];
        if constexpr (Power == 0) return v;
        else if constexpr (4 * Power == kRadix) return conj(swapParts(v));
        else return times<R>(v, {kRoot.re, kRoot.im});
    }

    template <class V>
    RVX_INLINE static Values<kRadix, V> of(const Values<kRadix, V>& x, auto entry) {
        Values<kM, V> first[kR];
        Values<kR, V> second[kM];
        simd::unroll<kR>([&](auto r) RVX_INLINE_LAMBDA {
            first[r] = First::of(collect<kM>([&](int m) RVX_INLINE_LAMBDA { return x[kR * m + r]; }), entry);
        });
        simd::unroll<kM>([&](auto k) RVX_INLINE_LAMBDA {
            second[k] = Second::of(
                collect<kR>([&](auto r) RVX_INLINE_LAMBDA { return turned<r* decltype(k)::value>(first[r][k]); }),
                Plain{});
        });
        return collect<kRadix>([&](int k) RVX_INLINE_LAMBDA { return second[k % kM][k / kM]; });
    }
};

}  // namespace rvx::fourier
