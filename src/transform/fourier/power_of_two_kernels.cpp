// The stages of the power-of-two FFTs from 128 points on.
#include "transform/fourier/kernels.h"

namespace rvx::fourier {
namespace {

// Splits the inputs into sums p and differences q of elements eight apart: p gives the even
// outputs, q the odd ones. Outputs k and 16 - k differ only in the sign of ib for the same complex
// a and b, so each setPair serves two of them.
struct StagedRadix16 {
    static constexpr int kRadix = 16;
    template <class V>
    RVX_INLINE static Values<16, V> of(const Values<16, V>& x, Plain) {
        const Values<8, V> p = collect<8>([&](int m) RVX_INLINE_LAMBDA { return x[m] + x[m + 8]; });
        const Values<8, V> q = collect<8>([&](int m) RVX_INLINE_LAMBDA { return x[m] - x[m + 8]; });
        const auto turnedPair = [](V a, V b) RVX_INLINE_LAMBDA {
            return Values<2, V>{fma(a, kSqrtHalf, b * kSqrtHalf), fms(a, kSqrtHalf, b * kSqrtHalf)};
        };
        Values<16, V> y;

        const Values<4, V> quarters =
            Radix4::of(Values<4, V>{p[0] + p[4], p[1] + p[5], p[2] + p[6], p[3] + p[7]}, Plain{});
        simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA { y[4 * k] = quarters[k]; });
        const V v0 = p[0] - p[4], v2 = p[2] - p[6];
        const auto [vSum, vDifference] = turnedPair(p[1] - p[5], p[3] - p[7]);
        setPair(y, 14, v0 + vDifference, v2 + vSum);
        setPair(y, 10, v0 - vDifference, vSum - v2);

        const auto [qSum, qDifference] = turnedPair(q[2], q[6]);
        const V e1 = fnma(q[5], kSinPi8, q[1] * kCosPi8), g1 = fma(q[1], kSinPi8, q[5] * kCosPi8);
        const V e3 = fnma(q[7], kCosPi8, q[3] * kSinPi8), g3 = fma(q[3], kCosPi8, q[7] * kSinPi8);
        // The even-numbered q make a and b, the odd-numbered t and g. Outputs 3, 5, 11 and 13
        // reuse the same products below with other signs.
        const V a = q[0] + qDifference, b = q[4] + qSum, t = e1 + e3, g = g1 + g3;
        setPair(y, 15, a + t, b + g);
        setPair(y, 9, a - t, g - b);
        const V a2 = q[0] - qDifference, b2 = qSum - q[4], t2 = e1 - e3, g2 = g3 - g1;
        setPair(y, 13, a2 - g2, b2 + t2);
        setPair(y, 5, a2 + g2, b2 - t2);
        return y;
    }
};

struct RoundedEighths {
    /// One unit above the nearest float, and part of the results.
    static constexpr float kHighSqrtHalf = 0.70710683f;
    template <class V>
    RVX_INLINE static Values<4, V> join(V e1, V g1, V e3, V g3) {
        // Both products are rounded before they are added to anything; fusing the steps would
        // change the last bits.
        const V h1 = g1 * kHighSqrtHalf, h3 = g3 * kHighSqrtHalf;
        const V t1 = subI(h1, h1), t3 = addI(h3, h3);
        return {e1 + t1, e1 - t1, e3 - t3, e3 + t3};
    }
};

}  // namespace

// Only radices other than 8 and 16 pass on to largeRadixKernels here, so that call gives radix 4.
const Kernels* stagedKernels(int radix) {
    return radix == 16  ? &kFirstStage<StagedRadix16>
           : radix == 8 ? &kTwiddledStage<Radix8, Rounds::cosine>
                        : largeRadixKernels(radix);
}

const Kernels* largeRadixKernels(int radix) {
    // stagePairInRow compares kernel pointers with this radix-4 one; returning another would end
    // the joint sweep of a row's top two stages.
    return radix == 8 ? &kTwiddledStage<Radix8By<RoundedEighths>, Rounds::cosine> : &kAnyStage<Radix4, Rounds::cosine>;
}

}  // namespace rvx::fourier
