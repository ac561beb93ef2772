// The 8 x 8 transforms of 16-bit blocks in fixed point. Every rounding, saturation and wrap-around is part of the
// result: sums marked ⊕ and ⊖ saturate, hi() keeps the upper half of a product, and 32-bit sums wrap.
#include <rvxip/dct.h>

#include <algorithm>

#include "base/checks.h"
#include "base/rows.h"
#include "frame/export.h"
#include "transform/dct/fixed_point.h"

namespace rvx::dct {
namespace {

using simd::addSaturated, simd::subSaturated;

// The coefficients of each row class: W, a, b, c, d, e, f.
constexpr int kClassOfRow[8] = {4, 1, 2, 3, 4, 3, 2, 1};
constexpr int16_t kMagnitudes[5][7] = {{},
                                       {22725, 31521, 26722, 17855, 6270, 29692, 12299},
                                       {21407, 29692, 25172, 16819, 5906, 27969, 11585},
                                       {19266, 26722, 22654, 15137, 5315, 25172, 10426},
                                       {16384, 22725, 19266, 12873, 4520, 21407, 8867}};

/// K[k][n] of a class, for samples n = 0 to 3.
constexpr int16_t coefficient(int j, int k, int n) {
    const auto& m = kMagnitudes[j];
    const int16_t W = m[0], a = m[1], b = m[2], c = m[3], d = m[4], e = m[5], f = m[6];
    const int16_t table[8][4] = {{W, W, W, W},
                                 {a, b, c, d},
                                 {e, f, int16_t(-f), int16_t(-e)},
                                 {b, int16_t(-d), int16_t(-a), int16_t(-c)},
                                 {W, int16_t(-W), int16_t(-W), W},
                                 {c, int16_t(-a), d, b},
                                 {f, int16_t(-e), e, int16_t(-f)},
                                 {d, int16_t(-c), b, int16_t(-a)}};
    return table[k][n];
}

/// The forward row pass: for frequency k, the pairs of samples (0, 1) and (2, 3).
constexpr auto kForwardPairs = [] {
    std::array<std::array<PairTable, 2>, 8> tables = {};
    for (int k = 0; k < 8; ++k)
        for (int p = 0; p < 2; ++p)
            tables[k][p] = pairTable([=](int r, int half) { return coefficient(kClassOfRow[r], k, 2 * p + half); });
    return tables;
}();

/// The inverse row pass: for sample n, the pairs of frequencies (0, 2), (4, 6), (1, 3) and (5, 7).
constexpr int kInverseFrequencies[4][2] = {{0, 2}, {4, 6}, {1, 3}, {5, 7}};
constexpr auto kInversePairs = [] {
    std::array<std::array<PairTable, 4>, 4> tables = {};
    for (int n = 0; n < 4; ++n)
        for (int p = 0; p < 4; ++p)
            tables[n][p] = pairTable(
                [=](int r, int half) { return coefficient(kClassOfRow[r], kInverseFrequencies[p][half], n); });
    return tables;
}();

RVX_INLINE Lanes8<int16_t> forwardColumns(const Lanes8<int16_t>& x) {
    const V s07 = addSaturated(x[0], x[7]), d07 = subSaturated(x[0], x[7]);
    const V s16 = addSaturated(x[1], x[6]), d16 = subSaturated(x[1], x[6]);
    const V s25 = addSaturated(x[2], x[5]), d25 = subSaturated(x[2], x[5]);
    const V s34 = addSaturated(x[3], x[4]), d34 = subSaturated(x[3], x[4]);
    const V a = s07 << 3, b = s16 << 3, c = s25 << 3, d = s34 << 3, e = d07 << 3, h = d34 << 3;
    const V f = d16 << 4, g = d25 << 4;
    const V tp03 = addSaturated(a, d), tm03 = subSaturated(a, d), tp12 = addSaturated(b, c), tm12 = subSaturated(b, c);
    const V p = hi(addSaturated(f, g), 23170) | 1, m = hi(subSaturated(f, g), 23170);
    const V ep = addSaturated(e, p), em = subSaturated(e, p), hp = addSaturated(h, m), hm = subSaturated(h, m);
    return {addSaturated(tp03, tp12),
            addSaturated(ep, hi(hp, 13036)) | 1,
            addSaturated(tm03, hi(tm12, 27146)) | 1,
            subSaturated(em, hi43790(hm)),
            subSaturated(tp03, tp12),
            addSaturated(hi43790(em), hm),
            subSaturated(hi(tm03, 27146), tm12) | 1,
            subSaturated(hi(ep, 13036), hp)};
}

/// The forward transform of a block of samples, as rows.
RVX_INLINE Lanes8<int16_t> forward(const Lanes8<int16_t>& samples) {
    // Along the rows, whose index is now the lane: z[n] is column n.
    const Lanes8<int16_t> z = transpose8<1, int16_t>(forwardColumns(samples));
    V s[4], d[4];
    simd::unroll<4>(
        [&](auto n) RVX_INLINE_LAMBDA { s[n] = addSaturated(z[n], z[7 - n]), d[n] = subSaturated(z[n], z[7 - n]); });
    const V pairs[2][2] = {{zip8(s[0], s[1]), zip8(s[2], s[3])}, {zip8(d[0], d[1]), zip8(d[2], d[3])}};
    Lanes8<int32_t> x;
    simd::unroll<8>([&](auto k) RVX_INLINE_LAMBDA {
        const auto& w = pairs[k % 2];
        x[k] = (simd::dotPairs(w[0], loadPairs(kForwardPairs[k][0])) +
                simd::dotPairs(w[1], loadPairs(kForwardPairs[k][1])) + 524288) >>
               20;
    });
    return narrowTransposed(x);
}

/// The shifts and row constants of an inverse.
struct InverseForm {
    int rowShift, columnShift;
    int32_t rounding[8];
};
constexpr InverseForm kPlainInverse = {11, 6, {65536, 2901, 2260, 1704, 1024, 455, 512, 373}};
constexpr InverseForm kA10Inverse = {12, 5, {65536, 5802, 4520, 3408, 2048, 910, 1024, 746}};

RVX_INLINE Lanes8<int16_t> inverse(const Lanes8<int16_t>& coefficients, const InverseForm& form) {
    const Lanes8<int16_t> x = transpose8<1, int16_t>(coefficients);  // x[k] is frequency k of every row
    const V pairs[4] = {zip8(x[0], x[2]), zip8(x[4], x[6]), zip8(x[1], x[3]), zip8(x[5], x[7])};
    const W rounding = simd::load(form.rounding, 8);
    Lanes8<int32_t> z;
    const auto narrowed = [&](W v) RVX_INLINE_LAMBDA { return simd::clamp(v >> form.rowShift, -32768, 32767); };
    simd::unroll<4>([&](auto n) RVX_INLINE_LAMBDA {
        const auto& t = kInversePairs[n];
        const W even = rounding + simd::dotPairs(pairs[0], loadPairs(t[0])) + simd::dotPairs(pairs[1], loadPairs(t[1]));
        const W odd = simd::dotPairs(pairs[2], loadPairs(t[2])) + simd::dotPairs(pairs[3], loadPairs(t[3]));
        z[n] = narrowed(even + odd);
        z[7 - n] = narrowed(even - odd);
    });
    const Lanes8<int16_t> r = narrowTransposed(z);  // back to rows, the lanes being columns
    const auto [b0, b1, b2, b3] = inverseOddColumns(r);
    const V tp26 = addSaturated(r[2], hi(r[6], 27146)), tm26 = subSaturated(hi(r[2], 27146), r[6]);
    const V tp04 = addSaturated(r[0], r[4]), tm04 = subSaturated(r[0], r[4]);
    const V a0 = addSaturated(tp04, tp26), a3 = subSaturated(tp04, tp26);
    const V a1 = addSaturated(tm04, tm26), a2 = subSaturated(tm04, tm26);
    const int s = form.columnShift;
    return {addSaturated(a0, b0) >> s, addSaturated(a1, b1) >> s, addSaturated(a2, b2) >> s, addSaturated(a3, b3) >> s,
            subSaturated(a3, b3) >> s, subSaturated(a2, b2) >> s, subSaturated(a1, b1) >> s, subSaturated(a0, b0) >> s};
}

/// A block's rows; only the first `columns` of the first `rows` are read, the others are 0.
RVX_INLINE Lanes8<int16_t> loadCorner(const int16_t* p, int rows, int columns) {
    Lanes8<int16_t> block;
    simd::unroll<8>([&](auto r) RVX_INLINE_LAMBDA { block[r] = r < rows ? simd::load(p + 8 * r, columns) : V(0); });
    return block;
}

template <class T>
RVX_INLINE Lanes8<int16_t> loadSamples(const T* p, int64_t step) {
    Lanes8<int16_t> rows;
    simd::unroll<8>([&](auto r)
                        RVX_INLINE_LAMBDA { rows[r] = simd::loadAs<int16_t, kN>(addBytes(p, r * step), int64_t{8}); });
    return rows;
}

RVX_INLINE void storeCoefficients(int16_t* p, const Lanes8<int16_t>& rows) { storeBlock(p, rows); }

// The exports.

RvxStatus forward16s(const Rvx16s* pSrc, Rvx16s* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    storeCoefficients(pDst, forward(loadBlock(pSrc)));
    return rvxStsNoError;
}
RvxStatus forward16sInPlace(Rvx16s* pSrcDst) { return forward16s(pSrcDst, pSrcDst); }

template <class T>
RvxStatus forwardRows(const T* pSrc, int srcStep, Rvx16s* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(srcStep));
    storeCoefficients(pDst, forward(loadSamples(pSrc, srcStep)));
    return rvxStsNoError;
}

RvxStatus forwardShifted(const Rvx8u* pSrc, int srcStep, Rvx16s* pDst, Rvx16s addVal) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(srcStep));
    Lanes8<int16_t> samples = loadSamples(pSrc, srcStep);
    simd::unroll<8>([&](auto r) RVX_INLINE_LAMBDA { samples[r] = samples[r] + addVal; });  // wraps
    storeCoefficients(pDst, forward(samples));
    return rvxStsNoError;
}

template <const InverseForm& Form, int Rows = 8, int Columns = 8>
RvxStatus inverseBlock(const Rvx16s* pSrc, Rvx16s* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    storeBlock(pDst, inverse(loadCorner(pSrc, Rows, Columns), Form));
    return rvxStsNoError;
}
template <const InverseForm& Form, int Rows = 8, int Columns = 8>
RvxStatus inverseInPlace(Rvx16s* pSrcDst) {
    return inverseBlock<Form, Rows, Columns>(pSrcDst, pSrcDst);
}

RvxStatus inverseRows(const Rvx16s* pSrc, Rvx16s* pDst, int dstStep) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(dstStep));
    const Lanes8<int16_t> samples = inverse(loadBlock(pSrc), kPlainInverse);
    simd::unroll<8>([&](auto r)
                        RVX_INLINE_LAMBDA { simd::store(addBytes(pDst, r * int64_t{dstStep}), samples[r], 8); });
    return rvxStsNoError;
}

RvxStatus inversePixels(const Rvx16s* pSrc, Rvx8u* pDst, int dstStep) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(dstStep));
    const Lanes8<int16_t> samples = inverse(loadBlock(pSrc), kPlainInverse);
    simd::unroll<8>([&](auto r) RVX_INLINE_LAMBDA {
        simd::storeAs<uint8_t>(addBytes(pDst, r * int64_t{dstStep}), samples[r], int64_t{8});
    });
    return rvxStsNoError;
}

RvxStatus inverseShiftedClipped(const Rvx16s* pSrc, Rvx8u* pDst, int dstStep, Rvx16s addVal, Rvx8u clipMin,
                                Rvx8u clipMax) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(dstStep));
    const Lanes8<int16_t> samples = inverse(loadBlock(pSrc), kPlainInverse);
    simd::unroll<8>([&](auto r) RVX_INLINE_LAMBDA {
        // The larger of the saturated sum and clipMin, then the smaller of that and clipMax.
        const V pixels = simd::min(simd::max(simd::clamp(samples[r] + addVal, 0, 255), clipMin), clipMax);
        simd::storeAs<uint8_t>(addBytes(pDst, r * int64_t{dstStep}), pixels, int64_t{8});
    });
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::dct

using namespace rvx::dct;

RVX_EXPORT(rvxiDCT8x8Fwd_16s_C1, forward16s);
RVX_EXPORT(rvxiDCT8x8Fwd_16s_C1I, forward16sInPlace);
RVX_EXPORT(rvxiDCT8x8Fwd_16s_C1R, forwardRows<Rvx16s>);
RVX_EXPORT(rvxiDCT8x8Fwd_8u16s_C1R, forwardRows<Rvx8u>);
RVX_EXPORT(rvxiDCT8x8FwdLS_8u16s_C1R, forwardShifted);
RVX_EXPORT(rvxiDCT8x8Inv_16s_C1, inverseBlock<kPlainInverse>);
RVX_EXPORT(rvxiDCT8x8Inv_16s_C1I, inverseInPlace<kPlainInverse>);
RVX_EXPORT(rvxiDCT8x8Inv_16s_C1R, inverseRows);
RVX_EXPORT(rvxiDCT8x8Inv_16s8u_C1R, inversePixels);
RVX_EXPORT(rvxiDCT8x8InvLSClip_16s8u_C1R, inverseShiftedClipped);
RVX_EXPORT(rvxiDCT8x8Inv_2x2_16s_C1, inverseBlock<kPlainInverse, 2, 2>);
RVX_EXPORT(rvxiDCT8x8Inv_2x2_16s_C1I, inverseInPlace<kPlainInverse, 2, 2>);
RVX_EXPORT(rvxiDCT8x8Inv_4x4_16s_C1, inverseBlock<kPlainInverse, 4, 4>);
RVX_EXPORT(rvxiDCT8x8Inv_4x4_16s_C1I, inverseInPlace<kPlainInverse, 4, 4>);
RVX_EXPORT(rvxiDCT8x8Inv_A10_16s_C1, inverseBlock<kA10Inverse>);
RVX_EXPORT(rvxiDCT8x8Inv_A10_16s_C1I, inverseInPlace<kA10Inverse>);
