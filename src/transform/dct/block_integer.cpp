// The 8 x 8 transforms of 16-bit blocks in fixed point. Every rounding, saturation and wrap-around is part of the
// result: sums marked ⊕ and ⊖ saturate, hi() keeps the upper half of a product, and 32-bit sums wrap.
#include <rvxip/dct.h>

#include <algorithm>
#include <cstring>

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

/// Tables of four rows, one to each 16-byte block: lane 8b + i belongs to row 4h + b of the half h.
using BlockTable = std::array<int16_t, kN>;
template <class Factor>
constexpr std::array<BlockTable, 2> blockTables(Factor factor) {
    std::array<BlockTable, 2> tables = {};
    for (int h = 0; h < 2; ++h)
        for (int i = 0; i < kN; ++i) tables[h][i] = factor(kClassOfRow[4 * h + i / 8], i % 8);
    return tables;
}

// The forward row pass takes s0 s1 s2 s3 d3 d2 d1 d0 as pairs (s0 s1) (d1 d0) (s0 s1) (d1 d0) and (s2 s3) (d3 d2)
// (s2 s3) (d3 d2): 32-bit lane j of the two products summed is frequency j (first pair of tables) or j + 4 (second).
constexpr auto forwardTable(int first, bool highFrequencies) {
    return blockTables([=](int j, int i) -> int16_t {
        const int k = i / 2 + (highFrequencies ? 4 : 0), q = i % 2;
        return coefficient(j, k, k % 2 ? first + 1 - q : first + q);
    });
}
constexpr std::array<BlockTable, 2> kForwardRows[4] = {forwardTable(0, false), forwardTable(2, false),
                                                       forwardTable(0, true), forwardTable(2, true)};

// The inverse row pass pairs frequencies (0, 2), (4, 6), (1, 3) and (5, 7), each pair in every 32-bit lane n, which
// gives sample n.
constexpr int kInverseFrequencies[4][2] = {{0, 2}, {4, 6}, {1, 3}, {5, 7}};
constexpr auto inverseTable(int p) {
    return blockTables([=](int j, int i) { return coefficient(j, kInverseFrequencies[p][i % 2], i / 2); });
}
constexpr std::array<BlockTable, 2> kInverseRows[4] = {inverseTable(0), inverseTable(1), inverseTable(2),
                                                       inverseTable(3)};

RVX_INLINE V loadTable(const BlockTable& table) { return simd::load(table.data()); }

/// 32-bit lanes picked inside each 16-byte block, as 16-bit lanes.
template <int... Pick>
RVX_INLINE V pickWords(V v) {
    return simd::bitCast<int16_t>(simd::shuffle(simd::bitCast<uint32_t>(v), [](int i) {
        constexpr int kPick[4] = {Pick...};
        return i / 4 * 4 + kPick[i % 4];
    }));
}

/// Four rows, one to each 16-byte block, from the first 8 lanes of each.
RVX_INLINE V fourRows(V r0, V r1, V r2, V r3) {
    return simd::shuffle<kN>(simd::join(simd::join(r0, r1), simd::join(r2, r3)),
                             [](int i) { return i / 8 * kN + i % 8; });
}
/// Row b of four rows, in every block: where a vector is two registers, both then hold the same value, and the
/// compiler computes it once.
template <int B>
RVX_INLINE V rowOf(V rows) {
    return simd::shuffle(rows, [](int i) { return 8 * B + i % 8; });
}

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

/// The forward row pass of four rows, one to each 16-byte block.
template <int Half>
RVX_INLINE V forwardRows(V z) {
    const V reversed = simd::shuffle(z, [](int i) { return i / 8 * 8 + 7 - i % 8; });
    // s0 s1 s2 s3 d3 d2 d1 d0 in each block.
    const V w = simd::shuffle<kN>(simd::join(addSaturated(z, reversed), subSaturated(reversed, z)),
                                  [](int i) { return i % 8 < 4 ? i : kN + i; });
    const V a = pickWords<0, 3, 0, 3>(w), b = pickWords<1, 2, 1, 2>(w);
    const auto frequencies = [&](int first) RVX_INLINE_LAMBDA {
        return (simd::dotPairs(a, loadTable(kForwardRows[first][Half])) +
                simd::dotPairs(b, loadTable(kForwardRows[first + 1][Half])) + 524288) >>
               20;
    };
    return simd::packInBlocks<int16_t>(frequencies(0), frequencies(2));
}

/// The forward transform of a block of samples: rows 0 to 3 and 4 to 7, one to each 16-byte block.
RVX_INLINE std::array<V, 2> forward(const Lanes8<int16_t>& samples) {
    const Lanes8<int16_t> y = forwardColumns(samples);
    return {forwardRows<0>(fourRows(y[0], y[1], y[2], y[3])), forwardRows<1>(fourRows(y[4], y[5], y[6], y[7]))};
}

/// The shifts and row constants of an inverse.
struct InverseForm {
    int rowShift, columnShift;
    int32_t rounding[8];
};
constexpr InverseForm kPlainInverse = {11, 6, {65536, 2901, 2260, 1704, 1024, 455, 512, 373}};
constexpr InverseForm kA10Inverse = {12, 5, {65536, 5802, 4520, 3408, 2048, 910, 1024, 746}};

/// Pair P of kInverseFrequencies of four rows times the table of each sample.
template <int P, int Half>
RVX_INLINE W inverseProduct(V pairs) {
    return simd::dotPairs(pickWords<P, P, P, P>(pairs), loadTable(kInverseRows[P][Half]));
}

/// The inverse row pass of four rows of coefficients, one to each 16-byte block.
template <const InverseForm& Form, int Half>
RVX_INLINE V inverseRows(V x) {
    // x0 x2 x4 x6 x1 x3 x5 x7: the pairs of kInverseFrequencies as 32-bit lanes.
    const V pairs = simd::shuffle(x, [](int i) {
        constexpr int kOrder[8] = {0, 2, 4, 6, 1, 3, 5, 7};
        return i / 8 * 8 + kOrder[i % 8];
    });
    constexpr auto kRounding = [] {
        std::array<int32_t, simd::kLanes<int32_t>> lanes = {};
        for (int i = 0; i < simd::kLanes<int32_t>; ++i) lanes[i] = Form.rounding[4 * Half + i / 4];
        return lanes;
    }();
    const W even = simd::load(kRounding.data()) + inverseProduct<0, Half>(pairs) + inverseProduct<1, Half>(pairs);
    const W odd = inverseProduct<2, Half>(pairs) + inverseProduct<3, Half>(pairs);
    // z0 z1 z2 z3 z7 z6 z5 z4, saturated to 16 bits.
    const V z = simd::packInBlocks<int16_t>((even + odd) >> Form.rowShift, (even - odd) >> Form.rowShift);
    return simd::shuffle(z, [](int i) { return i % 8 < 4 ? i : i / 8 * 8 + 11 - i % 8; });
}

/// The inverse transform of coefficient rows 0 to 3 and 4 to 7, one to each 16-byte block.
template <const InverseForm& Form>
RVX_INLINE Lanes8<int16_t> inverse(const std::array<V, 2>& coefficients) {
    const V top = inverseRows<Form, 0>(coefficients[0]), bottom = inverseRows<Form, 1>(coefficients[1]);
    const Lanes8<int16_t> r = {rowOf<0>(top),    rowOf<1>(top),    rowOf<2>(top),    rowOf<3>(top),
                               rowOf<0>(bottom), rowOf<1>(bottom), rowOf<2>(bottom), rowOf<3>(bottom)};
    const auto [b0, b1, b2, b3] = inverseOddColumns(r);
    const V tp26 = addSaturated(r[2], hi(r[6], 27146)), tm26 = subSaturated(hi(r[2], 27146), r[6]);
    const V tp04 = addSaturated(r[0], r[4]), tm04 = subSaturated(r[0], r[4]);
    const V a0 = addSaturated(tp04, tp26), a3 = subSaturated(tp04, tp26);
    const V a1 = addSaturated(tm04, tm26), a2 = subSaturated(tm04, tm26);
    constexpr int s = Form.columnShift;
    return {addSaturated(a0, b0) >> s, addSaturated(a1, b1) >> s, addSaturated(a2, b2) >> s, addSaturated(a3, b3) >> s,
            subSaturated(a3, b3) >> s, subSaturated(a2, b2) >> s, subSaturated(a1, b1) >> s, subSaturated(a0, b0) >> s};
}

/// Coefficient rows 0 to 3 and 4 to 7, one to each 16-byte block; those outside the first `Columns` of the first
/// `Rows` are 0.
template <int Rows = 8, int Columns = 8>
RVX_INLINE std::array<V, 2> loadCoefficients(const int16_t* p) {
    std::array<V, 2> rows = {simd::load(p), Rows > 4 ? simd::load(p + kN) : V(0)};
    if constexpr (Rows < 8 || Columns < 8) {
        constexpr auto kUsed = [] {
            std::array<int16_t, kN> lanes = {};
            for (int i = 0; i < kN; ++i) lanes[i] = i / 8 < Rows && i % 8 < Columns ? -1 : 0;
            return lanes;
        }();
        static_assert(Rows <= 4);
        rows[0] = rows[0] & simd::load(kUsed.data());
    }
    return rows;
}

template <class T>
RVX_INLINE Lanes8<int16_t> loadSamples(const T* p, int64_t step) {
    Lanes8<int16_t> rows;
    simd::unroll<8>([&](auto r) RVX_INLINE_LAMBDA {
        if constexpr (sizeof(T) == 1) {
            // The eight pixels as one number, then in every eight bytes: a load and a widening, where a partial load
            // would take four instructions.
            uint64_t pixels;
            std::memcpy(&pixels, addBytes(p, r * step), 8);
            rows[r] = simd::convert<int16_t>(simd::bitCast<uint8_t>(simd::Vec<uint64_t>(pixels))).lo;
        } else {
            rows[r] = simd::loadAs<int16_t, kN>(addBytes(p, r * step), int64_t{8});
        }
    });
    return rows;
}

RVX_INLINE void storeCoefficients(int16_t* p, const std::array<V, 2>& rows) {
    simd::store(p, rows[0]);
    simd::store(p + kN, rows[1]);
}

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
    storeBlock(pDst, inverse<Form>(loadCoefficients<Rows, Columns>(pSrc)));
    return rvxStsNoError;
}
template <const InverseForm& Form, int Rows = 8, int Columns = 8>
RvxStatus inverseInPlace(Rvx16s* pSrcDst) {
    return inverseBlock<Form, Rows, Columns>(pSrcDst, pSrcDst);
}

RvxStatus inverseRows(const Rvx16s* pSrc, Rvx16s* pDst, int dstStep) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(dstStep));
    const Lanes8<int16_t> samples = inverse<kPlainInverse>(loadCoefficients(pSrc));
    simd::unroll<8>([&](auto r)
                        RVX_INLINE_LAMBDA { simd::store(addBytes(pDst, r * int64_t{dstStep}), samples[r], 8); });
    return rvxStsNoError;
}

RvxStatus inversePixels(const Rvx16s* pSrc, Rvx8u* pDst, int dstStep) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(dstStep));
    const Lanes8<int16_t> samples = inverse<kPlainInverse>(loadCoefficients(pSrc));
    simd::unroll<8>([&](auto r) RVX_INLINE_LAMBDA {
        simd::storeAs<uint8_t>(addBytes(pDst, r * int64_t{dstStep}), samples[r], int64_t{8});
    });
    return rvxStsNoError;
}

RvxStatus inverseShiftedClipped(const Rvx16s* pSrc, Rvx8u* pDst, int dstStep, Rvx16s addVal, Rvx8u clipMin,
                                Rvx8u clipMax) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(dstStep));
    const Lanes8<int16_t> samples = inverse<kPlainInverse>(loadCoefficients(pSrc));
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
