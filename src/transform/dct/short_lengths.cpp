// The fixed kernels of lengths 1, 2, 4 and 8, and the direct sums of the other lengths below 36. Each is written once
// over its value type: a float for one line, or a vector that holds one line in each lane, so that every lane keeps
// the stated order of operations.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "transform/dct/engine.h"

namespace rvx::dct {
namespace {

using fourier::Direction;
using simd::Vec;

// Lets one kernel text serve floats and vectors. The kernels call it as fma<V>, naming the type
// instead of leaving it to be deduced. std::fma rounds once, so splitting a call into a product
// and a sum can change the last bits.
template <class V>
RVX_INLINE V fma(V a, V b, V c) {
    if constexpr (std::is_same_v<V, float>) return std::fma(a, b, c);
    else return simd::fma(a, b, c);
}

// The scales are folded into the factors: kH is cos(pi/4), kA and kB are cos and sin of pi/8 over
// sqrt(2), kQ and kR the same over 2, and kC1 to kC7 are cos(j pi/16) over 2 sqrt(2).
constexpr float kH = 0.70710677F, kA = 0.6532815F, kB = 0.27059805F, kP = 0.35355338F, kQ = 0.46193975F,
                kR = 0.19134171F, kS = 1.4142135F, kC1 = 0.34675997F, kC3 = 0.29396889F, kC5 = 0.19642374F,
                kC7 = 0.068974845F;

// Orthonormal: {3, 1} becomes about {2.828, 1.414}, and a second call gives {3, 1} again. x[0] is
// copied first because the first store replaces it.
template <class V>
RVX_INLINE void two(V* x) {
    // Its own inverse.
    const V x0 = x[0], p = kH * x[1];
    x[0] = fma<V>(kH, x0, p);
    x[1] = fma<V>(kH, x0, -p);
}

// Sums of mirrored values feed the even coefficients and their differences the odd ones. Every
// input is read before the first store, so the work is in place; {1, 1, 1, 1} gives {2, 0, 0, 0}.
template <class V>
RVX_INLINE void forward4(V* x) {
    const V s03 = x[0] + x[3], s12 = x[1] + x[2], d03 = x[0] - x[3], d12 = x[1] - x[2];
    x[0] = (s03 + s12) * 0.5F;
    x[2] = (s03 - s12) * 0.5F;
    x[1] = fma<V>(d03, kA, d12 * kB);
    x[3] = fma<V>(d03, kB, -(d12 * kA));
}

// The transpose of forward4, which inverts it because the scaled transform is orthonormal. Samples
// i and 3 - i share the even part, and the odd part enters them with opposite signs.
template <class V>
RVX_INLINE void inverse4(V* y) {
    const V t1 = fma<V>(kA, y[1], y[3] * kB), t2 = fma<V>(kB, y[1], -(kA * y[3]));
    const V e = (y[0] + y[2]) * 0.5F, f = (y[0] - y[2]) * 0.5F;
    y[0] = e + t1, y[3] = e - t1, y[1] = f + t2, y[2] = f - t2;
}

template <class V>
RVX_INLINE void forward8(V* x) {
    const V s07 = x[0] + x[7], d07 = x[0] - x[7], s16 = x[1] + x[6], d16 = x[1] - x[6];
    const V s25 = x[2] + x[5], d25 = x[2] - x[5], s34 = x[3] + x[4], d34 = x[3] - x[4];
    const V a0 = s07 + s34, a1 = s16 + s25, b0 = s07 - s34, b1 = s16 - s25;
    // The sqrt(2) on d34 and d07 cancels the one in the denominators of kC1 to kC7, while d16 and
    // d25 get theirs from the sums and differences. In x[1], d07 weighs kS * kC1 = 0.4904 and d16
    // weighs kC1 + kC7 = 0.4157, which are cos(pi/16) / 2 and cos(3 pi/16) / 2.
    const V e = d16 - d25, f = d25 + d16, p = d34 * kS, q = d07 * kS;
    const V u = p + e, v = p - e, w = q + f, z = q - f;
    x[0] = (a0 + a1) * kP;
    x[4] = (a0 - a1) * kP;
    x[2] = fma<V>(b0, kQ, b1 * kR);
    x[6] = fma<V>(b0, kR, -(b1 * kQ));
    x[1] = fma<V>(w, kC1, u * kC7);
    x[7] = fma<V>(w, kC7, -(u * kC1));
    x[5] = fma<V>(z, kC5, v * kC3);
    x[3] = fma<V>(z, kC3, -(v * kC5));
}

// Runs the steps of forward8 backwards: the rotations first, then the butterflies. With only y[1]
// = 1, the first four samples are about 0.490, 0.416, 0.278 and 0.098, and the last four are their
// mirrored negatives.
template <class V>
RVX_INLINE void inverse8(V* y) {
    const V u = fma<V>(kC1, y[1], y[7] * kC7), w = fma<V>(kC7, y[1], -(kC1 * y[7]));
    const V v = fma<V>(kC5, y[5], y[3] * kC3), z = fma<V>(kC3, y[5], -(kC5 * y[3]));
    const V m = fma<V>(kQ, y[2], y[6] * kR), n = fma<V>(kR, y[2], -(kQ * y[6]));
    const V g0 = (y[0] + y[4]) * kP, g1 = (y[0] - y[4]) * kP;
    const V e0 = g0 + m, e3 = g0 - m, e1 = g1 + n, e2 = g1 - n;
    const V a = (u - v) + (w - z), b = (u - v) - (w - z), h0 = (u + v) * kS, h3 = (w + z) * kS;
    y[0] = h0 + e0, y[7] = e0 - h0, y[1] = a + e1, y[6] = e1 - a;
    y[2] = b + e2, y[5] = e2 - b, y[3] = h3 + e3, y[4] = e3 - h3;
}

/// The unscaled sums over the cosine table.
template <class V>
RVX_INLINE void directForward(V* x, int len, const float* pCosTable) {
    // Term n of coefficient k uses table entry k(2n + 1) modulo 4 len, a full turn of the cosine.
    const int half = len / 2, period = 4 * len;
    // Folded pairs: the sum and the difference of values that mirror each other.
    V s[kShortLengths / 2], d[kShortLengths / 2];
    for (int n = 0; n < half; ++n) s[n] = x[n] + x[len - 1 - n], d[n] = x[n] - x[len - 1 - n];
    const V middle = len % 2 ? x[half] : V(0.0F);
    V dc = 0.0F;
    for (int n = 0; n < half; ++n) dc += s[n];
    if (len % 2) dc += middle;
    x[0] = dc;
    for (int k = 1; k < len; ++k) {
        // The cosines of an even k are equal at mirrored samples and those of an odd k are
        // opposite, so half the products suffice.
        const V* w = k % 2 ? d : s;
        V sum = 0.0F;
        for (int n = 0, index = k; n < half; ++n) {
            sum = fma<V>(w[n], pCosTable[index], sum);
            index += 2 * k;
            // One subtraction is enough, as the step 2k is below half a period. For len 7 and k 6
            // the entries are 6, 18 and 30 - 28 = 2.
            if (index >= period) index -= period;
        }
        // At the middle sample the cosine is cos(k pi/2): 0 for odd k, 1 at multiples of 4 and -1
        // at the other even k.
        if (len % 2 && k % 2 == 0) sum = k % 4 ? sum - middle : sum + middle;
        x[k] = sum;
    }
}

/// The sums from scaled coefficients.
template <class V>
RVX_INLINE void directInverse(V* y, int len, const float* pCosTable) {
    const int half = len / 2, period = 4 * len;
    // The samples are gathered apart, since every one of them needs all the coefficients still in
    // y.
    V x[kShortLengths];
    for (int n = 0; n < half; ++n) {
        V even = y[0], odd = 0.0F;
        for (int k = 1, index = 2 * n + 1; k < len; ++k, index += 2 * n + 1) {
            if (index >= period) index -= period;
            if (k % 2) odd = fma<V>(y[k], pCosTable[index], odd);
            else even = fma<V>(y[k], pCosTable[index], even);
        }
        // The mirrored sample has the same even sum and the negated odd sum, so one pass over k
        // yields both.
        x[n] = even + odd;
        x[len - 1 - n] = even - odd;
    }
    if (len % 2) {
        V plus = 0.0F, minus = 0.0F;
        for (int k = 0; k < len; k += 4) plus += y[k];
        for (int k = 2; k < len; k += 4) minus += y[k];
        x[half] = plus - minus;
    }
    for (int n = 0; n < len; ++n) y[n] = x[n];
}

// Transforms `values` in place. A fixed length with no branch here, such as 1, leaves them
// unchanged, and the fixed kernels skip the scales below because their constants already contain
// them.
template <class V>
RVX_INLINE void shortLines(Direction direction, const RvxDctSpec1D& spec, V* values) {
    const bool forward = direction == Direction::forward;
    const int len = spec.len;
    if (spec.isFixed) {
        if (len == 2) two(values);
        else if (len == 4) forward ? forward4(values) : inverse4(values);
        else if (len == 8) forward ? forward8(values) : inverse8(values);
        return;
    }
    if (forward) directForward(values, len, spec.pCosTable);
    // Scaling sits between the two direct sums because it must follow the forward one and precede
    // the inverse one.
    values[0] *= spec.scaleDC;
    for (int k = 1; k < len; ++k) values[k] *= spec.scaleAC;
    if (!forward) directInverse(values, len, spec.pCosTable);
}

// One line of a direct length, with the coefficients (forward) or the samples (inverse) in the lanes, each lane adding
// the terms of its own sum in the order of directForward and directInverse.

using Vf = Vec<float>;
using Vi = Vec<int32_t>;
constexpr int kLanes = simd::kLanes<float>;
// Vectors needed for the longest line, rounded up: 35 values in lanes of 8 would take 5.
constexpr int kBlocks = (kShortLengths + kLanes - 1) / kLanes;

/// c(0) in lane 0 of block 0, c(k) in every other lane.
RVX_INLINE Vf scalesOf(const RvxDctSpec1D& spec, int b) {
    const Vf k = simd::convert<float>(simd::iota<int32_t>() + b * kLanes);
    return simd::select(k == 0.0F, Vf(spec.scaleDC), Vf(spec.scaleAC));
}

// Gives each coefficient a lane and adds the folded samples one at a time, so n rises in every
// lane as in directForward.
void directLineForward(const RvxDctSpec1D& spec, const float* pSrc, float* pDst) {
    const int len = spec.len, half = len / 2, period = 4 * len, blocks = (len + kLanes - 1) / kLanes;
    alignas(64) float s[kLanes * 2], d[kLanes * 2];
    simd::forEachBlock<kLanes>(half, [&](int64_t n, auto count) RVX_INLINE_LAMBDA {
        const Vf a = simd::load(pSrc + n, count), b = loadBefore(pSrc + len - 1 - n, count);
        simd::store(s + n, a + b, count), simd::store(d + n, a - b, count);
    });
    const float middle = len % 2 ? loadValue(pSrc + half) : 0.0F;
    Vf sums[kBlocks];
    Vi index[kBlocks], step[kBlocks];
    simd::Mask<float> odd[kBlocks];
    for (int b = 0; b < blocks; ++b) {
        // Lanes past the length take coefficient 0, which reads the table's first entry.
        const Vi k = simd::iota<int32_t>() + b * kLanes;
        index[b] = simd::select(k < len, k, Vi(0)), step[b] = index[b] * 2;
        odd[b] = simd::convert<float>(index[b] & 1) == 1.0F;
        sums[b] = 0.0F;
    }
    for (int n = 0; n < half; ++n)
        for (int b = 0; b < blocks; ++b) {
            const Vf w = simd::select(odd[b], Vf(d[n]), Vf(s[n]));
            // The gather takes byte offsets, hence the 4 for each float.
            sums[b] = simd::fma(w, simd::gather<float>(spec.pCosTable, index[b] * 4), sums[b]);
            index[b] += step[b];
            index[b] = simd::select(index[b] >= period, index[b] - period, index[b]);
        }
    for (int b = 0; b < blocks; ++b) {
        // The coefficient numbers are rebuilt here because index has moved on through the table.
        const Vi k = simd::iota<int32_t>() + b * kLanes;
        if (len % 2) {
            // The middle value enters the even coefficients: plus at multiples of 4, minus at the others.
            const Vf signedMiddle = simd::select(simd::convert<float>(k & 3) == 0.0F, Vf(middle), Vf(-middle));
            sums[b] = simd::select(odd[b], sums[b], sums[b] + signedMiddle);
        }
        // The count keeps the unused lanes of the last block out of pDst. By now pSrc has been
        // read completely, so both pointers may be the same.
        simd::store(pDst + b * kLanes, sums[b] * scalesOf(spec, b), std::min(kLanes, len - b * kLanes));
    }
}

// Gives each sample of the first half a lane, with its mirror image coming from the same two sums.
// The scaled copy in y is complete before pDst is written, so the call may be in place.
void directLineInverse(const RvxDctSpec1D& spec, const float* pSrc, float* pDst) {
    const int len = spec.len, half = len / 2, period = 4 * len;
    // Sized in whole vectors because the loop below stores full ones, even for the last partial
    // block.
    alignas(64) float y[kBlocks * kLanes];
    for (int b = 0; b * kLanes < len; ++b)
        simd::store(y + b * kLanes, simd::load(pSrc + b * kLanes, len - b * kLanes) * scalesOf(spec, b));
    for (int b = 0; b * kLanes < half; ++b) {
        const int count = std::min(kLanes, half - b * kLanes);
        // Lanes past the half take sample 0.
        const Vi n = simd::iota<int32_t>() + b * kLanes;
        // The step is also the entry for k = 1. It stays below len, so a single subtraction for
        // each k keeps the index inside the period.
        const Vi step = simd::select(n < half, n * 2 + 1, Vi(1));
        Vi index = step;
        Vf even = y[0], odd = 0.0F;
        for (int k = 1; k < len; ++k, index += step) {
            index = simd::select(index >= period, index - period, index);
            const Vf c = simd::gather<float>(spec.pCosTable, index * 4);
            if (k % 2) odd = simd::fma(Vf(y[k]), c, odd);
            else even = simd::fma(Vf(y[k]), c, even);
        }
        // The first half is written upwards from the start and its mirror downwards from the end.
        // For len 11 these are samples 0 to 4 and 10 to 6, which leaves 5 for the block below.
        simd::store(pDst + b * kLanes, even + odd, count);
        storeBefore(pDst + len - 1 - b * kLanes, even - odd, count);
    }
    if (len % 2) {
        float plus = 0.0F, minus = 0.0F;
        for (int k = 0; k < len; k += 4) plus += y[k];
        for (int k = 2; k < len; k += 4) minus += y[k];
        storeValue(pDst + half, plus - minus);
    }
}

}  // namespace

void ownDctShort_32f(Direction direction, const RvxDctSpec1D& spec, const float* pSrc, float* pDst) {
    if (!spec.isFixed) {
        return direction == Direction::forward ? directLineForward(spec, pSrc, pDst)
                                               : directLineInverse(spec, pSrc, pDst);
    }
    // At most eight values: lanes would only repeat the same few operations.
    float values[8];
    // `values` has room for eight, so a fixed spec must not be longer. Working on a copy also lets
    // pSrc and pDst coincide.
    std::memcpy(values, pSrc, 4 * size_t(spec.len));
    shortLines(direction, spec, values);
    std::memcpy(pDst, values, 4 * size_t(spec.len));
}

// Transforms one independent line in each lane, in place: values[k] holds element k of all the
// lines, so the array needs spec.len vectors.
void ownDctShortLanes_32f(Direction direction, const RvxDctSpec1D& spec, Vec<float>* values) {
    shortLines(direction, spec, values);
}

}  // namespace rvx::dct
