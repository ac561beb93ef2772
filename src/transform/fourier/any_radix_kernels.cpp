// Odd radices without constants of their own. Outputs u and radix - u share a cosine sum and a sine sum, whose
// coefficients are the stage's roots, stepped through by u.
#include "transform/fourier/kernels.h"

namespace rvx::fourier {
namespace {

/// The two sums of output u.
struct Sums {
    const Complex* roots;
    int radix, u;
    Cv cosine, sine = 0;
    int power = 0;

    RVX_INLINE Twiddle nextRoot() {
        power += u;
        power -= power >= radix ? radix : 0;
        return roots[power];
    }
};

/// The inputs of a butterfly as the terms of those sums, from term 1 on.
struct Terms {
    Cv ofCosine[kLargestRadix], ofSine[kLargestRadix / 2 + 1];
};

/// Several outputs at once hide the latency of their sums.
constexpr int kOutputsAtOnce = 4;
using Outputs = std::array<Sums, kOutputsAtOnce>;

template <bool Fused>
RVX_INLINE void addTerm(Outputs& from, Outputs& to, Cv ofCosine, Cv ofSine) {
    simd::unroll<kOutputsAtOnce>([&](auto i) RVX_INLINE_LAMBDA {
        const Twiddle w = from[i].nextRoot();
        to[i].cosine = Fused ? fma(ofCosine, w.re, to[i].cosine) : to[i].cosine + ofCosine * w.re;
        to[i].sine = Fused ? fma(ofSine, w.im, to[i].sine) : to[i].sine + ofSine * w.im;
    });
}

/// The terms are the sums and differences of the inputs n and radix - n, in one running sum.
template <bool Fused>
struct OneSum {
    static constexpr bool kFolded = true;
    static constexpr Rounds kRounds = Fused ? Rounds::sine : Rounds::both;
    RVX_INLINE static void add(Outputs& sums, const Terms& terms, int radix) {
        for (int n = 1; n <= radix / 2; ++n) addTerm<Fused>(sums, sums, terms.ofCosine[n], terms.ofSine[n]);
    }
};

using PlainSum = OneSum<false>;
using FusedSum = OneSum<true>;

/// Odd and even terms are summed apart; a last odd term follows their total.
struct TwoSums : PlainSum {
    RVX_INLINE static void add(Outputs& sums, const Terms& terms, int radix) {
        Outputs even = sums;
        simd::unroll<kOutputsAtOnce>([&](auto i) RVX_INLINE_LAMBDA { even[i].cosine = 0; });
        int n = 1;
        for (; n < radix / 2; n += 2) {
            addTerm<false>(sums, sums, terms.ofCosine[n], terms.ofSine[n]);
            addTerm<false>(sums, even, terms.ofCosine[n + 1], terms.ofSine[n + 1]);
        }
        simd::unroll<kOutputsAtOnce>(
            [&](auto i) RVX_INLINE_LAMBDA { sums[i].cosine += even[i].cosine, sums[i].sine += even[i].sine; });
        if (n == radix / 2) addTerm<false>(sums, sums, terms.ofCosine[n], terms.ofSine[n]);
    }
};

/// The product with the DFT matrix, whose entry (n, u) is root n u mod radix, bit for bit: every input is a term.
struct MatrixRow {
    static constexpr bool kFolded = false;
    static constexpr Rounds kRounds = Rounds::sine;
    RVX_INLINE static void add(Outputs& sums, const Terms& terms, int radix) {
        for (int n = 1; n < radix; ++n) addTerm<true>(sums, sums, terms.ofCosine[n], terms.ofCosine[n]);
    }
};

template <class Form, Sweep S>
void runAnyRadix(const Stage& stage, const Pass& pass) {
    const int radix = stage.radix, half = radix / 2;
    const Complex* const roots = stage.roots;
    Terms terms;
    for (Legs<S, Form::kRounds> legs(stage, pass, radix); legs.valid(); legs.next()) {
        const Cv first = legs.get(0);
        Cv total = first;
        for (int n = 1; n <= (Form::kFolded ? half : radix - 1); ++n) {
            Cv term = legs.get(n);
            if constexpr (Form::kFolded) {
                const Cv partner = legs.get(radix - n);
                terms.ofSine[n] = term - partner;
                term += partner;
            }
            total += terms.ofCosine[n] = term;
        }
        legs.put(0, total);
        for (int u = 1; u <= half; u += kOutputsAtOnce) {
            const auto start = [&](int i) RVX_INLINE_LAMBDA { return Sums{roots, radix, u + i, first}; };
            Outputs sums = {start(0), start(1), start(2), start(3)};
            Form::add(sums, terms, radix);
            simd::unroll<kOutputsAtOnce>([&](auto i) RVX_INLINE_LAMBDA {
                if (u + i > half) return;
                legs.put(u + i, addI(sums[i].cosine, sums[i].sine));
                legs.put(radix - u - i, subI(sums[i].cosine, sums[i].sine));
            });
        }
    }
}

}  // namespace

constexpr Kernels kAnyRadixTwoSums = {runAnyRadix<TwoSums, Sweep::first>, runAnyRadix<TwoSums, Sweep::lanes>,
                                      runAnyRadix<TwoSums, Sweep::row>};
constexpr Kernels kAnyRadixOneSum = {nullptr, runAnyRadix<PlainSum, Sweep::lanes>, runAnyRadix<PlainSum, Sweep::row>};
constexpr Kernels kAnyRadixFused = {runAnyRadix<FusedSum, Sweep::first>, runAnyRadix<FusedSum, Sweep::lanes>,
                                    runAnyRadix<FusedSum, Sweep::row>, runAnyRadix<FusedSum, Sweep::lanesBackward>,
                                    runAnyRadix<FusedSum, Sweep::rowBackward>};
constexpr Kernels kAnyRadixMatrix = {runAnyRadix<MatrixRow, Sweep::first>};

}  // namespace rvx::fourier
