// The inverses to 2 x 2 and 4 x 4 means of a 16-bit coefficient block. Each reads only the rows and frequencies that
// can reach its few values, and all of them before it writes. The rows are the lanes of the first pass, and the
// columns those of the second; 32-bit sums wrap.
#include <rvxip/dct.h>

#include "base/checks.h"
#include "frame/export.h"
#include "transform/dct/fixed_point.h"

namespace rvx::dct {
namespace {

using simd::addSaturated, simd::subSaturated;

RVX_INLINE W narrowed(W sum) { return simd::clamp(sum >> 12, -32768, 32767); }

// To 2 x 2: rows 0, 1, 3, 5 and 7 each give a left and a right value.
struct HalfRow {
    int16_t a, h1, h3, h5, h7;
    int32_t rounding;
};
constexpr HalfRow kToHalf[8] = {{16384, 14846, -5213, 3483, -2953, 67072},
                                {22725, 20592, -7231, 4832, -4096, 5802},
                                {},
                                {19266, 17457, -6130, 4096, -3472, 3408},
                                {},
                                {19266, 17457, -6130, 4096, -3472, 910},
                                {},
                                {22725, 20592, -7231, 4832, -4096, 746}};
constexpr PairTable kHalfDc = pairTable([](int r, int half) { return half ? int16_t(0) : kToHalf[r].a; });
constexpr PairTable kHalf13 = pairTable([](int r, int half) { return half ? kToHalf[r].h3 : kToHalf[r].h1; });
constexpr PairTable kHalf57 = pairTable([](int r, int half) { return half ? kToHalf[r].h7 : kToHalf[r].h5; });
constexpr RowConstants kHalfRounding = rowConstants([](int r) { return kToHalf[r].rounding; });

RvxStatus toQuarters(const Rvx16s* pSrc, Rvx16s* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    const Lanes8<int16_t> x = transpose8<1, int16_t>(loadBlock(pSrc));  // x[k] is frequency k of every row
    const W b = simd::dotPairs(zip8(x[0], V(0)), loadPairs(kHalfDc)) + loadConstants(kHalfRounding);
    const W q =
        simd::dotPairs(zip8(x[1], x[3]), loadPairs(kHalf13)) + simd::dotPairs(zip8(x[5], x[7]), loadPairs(kHalf57));
    // The lanes become the two sides.
    const Lanes8<int16_t> w = narrowTransposed({narrowed(b + q), narrowed(b - q), W(0), W(0), W(0), W(0), W(0), W(0)});
    const V tp17 = addSaturated(w[1], hi(w[7], 13036)), tm17 = subSaturated(hi(w[1], 13036), w[7]);
    const V tp35 = addSaturated(w[3], hi43790(w[5])), tm35 = subSaturated(w[5], hi43790(w[3]));
    const V b0 = addSaturated(tp17, tp35), b3 = addSaturated(tm17, tm35), c = hi46341(subSaturated(tp17, tp35));
    const V s = addSaturated(addSaturated(b3, b0), addSaturated(c, c));
    const V z = addSaturated(addSaturated(w[0], w[0]), addSaturated(w[0], w[0]));
    const V top = addSaturated(z, s) >> 7, bottom = subSaturated(z, s) >> 7;
    simd::store(pDst, simd::shuffle<kN>(simd::join(top, bottom), [](int i) { return i < 2 ? i : kN + i - 2; }), 4);
    return rvxStsNoError;
}

// To 4 x 4: every row but row 4 gives four values.
struct PairRow {
    int16_t a, g2, g6, p[4], q[4];
};
constexpr PairRow kToPairs[5] = {{},
                                 {22725, 20995, -8697, {29121, 10226, -6833, -5793}, {12063, -24688, 16496, -2399}},
                                 {21407, 19777, -8192, {27432, 9633, -6436, -5457}, {11363, -23256, 15539, -2260}},
                                 {19266, 17799, -7373, {24688, 8669, -5793, -4911}, {10226, -20929, 13985, -2034}},
                                 {16384, 15137, -6270, {20995, 7373, -4926, -4176}, {8697, -17799, 11893, -1730}}};
constexpr int kClassOfRow[8] = {4, 1, 2, 3, 0, 3, 2, 1};  // row 4 takes no part
constexpr int32_t kPairRounding[8] = {66560, 5802, 4520, 3408, 0, 910, 1024, 746};
constexpr const PairRow& pairRow(int r) { return kToPairs[kClassOfRow[r]]; }
constexpr PairTable kPairDc = pairTable([](int r, int half) { return half ? int16_t(0) : pairRow(r).a; });
constexpr PairTable kPairEven = pairTable([](int r, int half) { return half ? pairRow(r).g6 : pairRow(r).g2; });
/// The factors of frequencies 1 and 3, then 5 and 7, of the first and of the second odd sum.
constexpr PairTable kPairOdd[2][2] = {{pairTable([](int r, int half) { return pairRow(r).p[half]; }),
                                       pairTable([](int r, int half) { return pairRow(r).p[2 + half]; })},
                                      {pairTable([](int r, int half) { return pairRow(r).q[half]; }),
                                       pairTable([](int r, int half) { return pairRow(r).q[2 + half]; })}};
constexpr RowConstants kPairRoundings = rowConstants([](int r) { return kPairRounding[r]; });

RvxStatus toCells(const Rvx16s* pSrc, Rvx16s* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    const Lanes8<int16_t> x = transpose8<1, int16_t>(loadBlock(pSrc));
    const V odd[2] = {zip8(x[1], x[3]), zip8(x[5], x[7])};
    const W dc = simd::dotPairs(zip8(x[0], V(0)), loadPairs(kPairDc)) + loadConstants(kPairRoundings);
    const W even = simd::dotPairs(zip8(x[2], x[6]), loadPairs(kPairEven));
    W o[2];
    for (int i = 0; i < 2; ++i)
        o[i] = simd::dotPairs(odd[0], loadPairs(kPairOdd[i][0])) + simd::dotPairs(odd[1], loadPairs(kPairOdd[i][1]));
    const W e0 = dc + even, e1 = dc - even;
    // The lanes become the four columns; row 4's lanes are never read.
    const Lanes8<int16_t> v = narrowTransposed(
        {narrowed(e0 + o[0]), narrowed(e1 + o[1]), narrowed(e1 - o[1]), narrowed(e0 - o[0]), W(0), W(0), W(0), W(0)});
    const auto [b0, b1, b2, b3] = inverseOddColumns(v);
    const V tp26 = addSaturated(v[2], hi(v[6], 27146)), tm26 = subSaturated(hi(v[2], 27146), v[6]);
    const V z = addSaturated(v[0], v[0]), a = addSaturated(tp26, tm26);
    const V top = addSaturated(z, a), bottom = subSaturated(z, a);
    const V s01 = addSaturated(b1, b0), s23 = addSaturated(b3, b2);
    const V rows[4] = {addSaturated(top, s01) >> 6, addSaturated(bottom, s23) >> 6, subSaturated(bottom, s23) >> 6,
                       subSaturated(top, s01) >> 6};
    const auto pairOf = [](V first, V second) RVX_INLINE_LAMBDA {
        return simd::shuffle<kN>(simd::join(first, second), [](int i) { return i < 4 ? i : kN + i - 4; });
    };
    simd::store(pDst,
                simd::shuffle<kN>(simd::join(pairOf(rows[0], rows[1]), pairOf(rows[2], rows[3])),
                                  [](int i) { return i < 8 ? i : kN + i - 8; }),
                16);
    return rvxStsNoError;
}

RvxStatus toQuartersInPlace(Rvx16s* pSrcDst) { return toQuarters(pSrcDst, pSrcDst); }
RvxStatus toCellsInPlace(Rvx16s* pSrcDst) { return toCells(pSrcDst, pSrcDst); }

}  // namespace
}  // namespace rvx::dct

using namespace rvx::dct;

RVX_EXPORT(rvxiDCT8x8To2x2Inv_16s_C1, toQuarters);
RVX_EXPORT(rvxiDCT8x8To2x2Inv_16s_C1I, toQuartersInPlace);
RVX_EXPORT(rvxiDCT8x8To4x4Inv_16s_C1, toCells);
RVX_EXPORT(rvxiDCT8x8To4x4Inv_16s_C1I, toCellsInPlace);
