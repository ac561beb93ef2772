// The inverses to 2 x 2 and 4 x 4 means of a 16-bit coefficient block. Each reads only the rows and frequencies that
// can reach its few values, and all of them before it writes.
#include <rvxip/dct.h>

#include <algorithm>
#include <array>

#include "base/checks.h"
#include "base/rows.h"
#include "frame/export.h"

namespace rvx::dct {
namespace {

int16_t sat16(int32_t v) { return int16_t(std::clamp(v, -32768, 32767)); }
int16_t add(int16_t a, int16_t b) { return sat16(a + b); }
int16_t sub(int16_t a, int16_t b) { return sat16(a - b); }
/// The upper half of the product, rounded down; every factor here leaves it in 32 bits.
int16_t hi(int16_t a, int32_t k) { return int16_t((a * k) >> 16); }
/// A sum of products modulo 2^32.
int32_t wrapped(uint32_t sum) { return int32_t(sum); }

std::array<int16_t, 64> loadAll(const Rvx16s* p) {
    std::array<int16_t, 64> block;
    std::memcpy(block.data(), p, sizeof block);
    return block;
}

struct HalfRow {
    int32_t a, h1, h3, h5, h7, rounding;
};
constexpr int kHalfRows[5] = {0, 1, 3, 5, 7};
constexpr HalfRow kToHalf[5] = {{16384, 14846, -5213, 3483, -2953, 67072},
                                {22725, 20592, -7231, 4832, -4096, 5802},
                                {19266, 17457, -6130, 4096, -3472, 3408},
                                {19266, 17457, -6130, 4096, -3472, 910},
                                {22725, 20592, -7231, 4832, -4096, 746}};

RvxStatus toQuarters(const Rvx16s* pSrc, Rvx16s* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    const auto x = loadAll(pSrc);
    int16_t sides[2][5];  // the left and right values of rows 0, 1, 3, 5 and 7
    for (int i = 0; i < 5; ++i) {
        const int16_t* row = &x[8 * kHalfRows[i]];
        const HalfRow& t = kToHalf[i];
        const uint32_t q =
            uint32_t(t.h1 * row[1]) + uint32_t(t.h3 * row[3]) + uint32_t(t.h5 * row[5]) + uint32_t(t.h7 * row[7]);
        const uint32_t b = uint32_t(t.a * row[0]) + uint32_t(t.rounding);
        sides[0][i] = sat16(wrapped(b + q) >> 12);
        sides[1][i] = sat16(wrapped(b - q) >> 12);
    }
    int16_t result[2][2];
    for (int side = 0; side < 2; ++side) {
        const int16_t w0 = sides[side][0], w1 = sides[side][1], w3 = sides[side][2], w5 = sides[side][3],
                      w7 = sides[side][4];
        const int16_t tp17 = add(w1, hi(w7, 13036)), tm17 = sub(hi(w1, 13036), w7);
        const int16_t tp35 = add(w3, hi(w5, 43790)), tm35 = sub(w5, hi(w3, 43790));
        const int16_t b0 = add(tp17, tp35), b3 = add(tm17, tm35), c = hi(sub(tp17, tp35), 46341);
        const int16_t s = add(add(b3, b0), add(c, c)), z = add(add(w0, w0), add(w0, w0));
        result[0][side] = int16_t(add(z, s) >> 7);
        result[1][side] = int16_t(sub(z, s) >> 7);
    }
    std::memcpy(pDst, result, sizeof result);
    return rvxStsNoError;
}

struct PairRow {
    int32_t a, g2, g6, p[4], q[4];
};
constexpr PairRow kToPairs[5] = {{},
                                 {22725, 20995, -8697, {29121, 10226, -6833, -5793}, {12063, -24688, 16496, -2399}},
                                 {21407, 19777, -8192, {27432, 9633, -6436, -5457}, {11363, -23256, 15539, -2260}},
                                 {19266, 17799, -7373, {24688, 8669, -5793, -4911}, {10226, -20929, 13985, -2034}},
                                 {16384, 15137, -6270, {20995, 7373, -4926, -4176}, {8697, -17799, 11893, -1730}}};
constexpr int kClassOfRow[8] = {4, 1, 2, 3, 4, 3, 2, 1};
constexpr int32_t kPairRounding[8] = {66560, 5802, 4520, 3408, 0, 910, 1024, 746};

RvxStatus toCells(const Rvx16s* pSrc, Rvx16s* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    const auto x = loadAll(pSrc);
    int16_t w[8][4] = {};  // row 4 takes no part
    for (int r = 0; r < 8; ++r) {
        if (r == 4) continue;
        const int16_t* row = &x[8 * r];
        const PairRow& t = kToPairs[kClassOfRow[r]];
        const uint32_t even = uint32_t(t.g2 * row[2]) + uint32_t(t.g6 * row[6]);
        const uint32_t dc = uint32_t(t.a * row[0]) + uint32_t(kPairRounding[r]);
        uint32_t o0 = 0, o1 = 0;
        for (int i = 0; i < 4; ++i) o0 += uint32_t(t.p[i] * row[2 * i + 1]), o1 += uint32_t(t.q[i] * row[2 * i + 1]);
        const uint32_t e0 = dc + even, e1 = dc - even;
        w[r][0] = sat16(wrapped(e0 + o0) >> 12);
        w[r][1] = sat16(wrapped(e1 + o1) >> 12);
        w[r][2] = sat16(wrapped(e1 - o1) >> 12);
        w[r][3] = sat16(wrapped(e0 - o0) >> 12);
    }
    int16_t result[4][4];
    for (int m = 0; m < 4; ++m) {
        const auto v = [&](int r) { return w[r][m]; };
        const int16_t tp17 = add(v(1), hi(v(7), 13036)), tm17 = sub(hi(v(1), 13036), v(7));
        const int16_t tp35 = add(v(3), hi(v(5), 43790)), tm35 = sub(v(5), hi(v(3), 43790));
        const int16_t b0 = add(tp17, tp35), b3 = add(tm17, tm35), u = sub(tp17, tp35), t = sub(tm17, tm35);
        const int16_t b1 = hi(add(u, t), 46341), b2 = hi(sub(u, t), 46341);
        const int16_t tp26 = add(v(2), hi(v(6), 27146)), tm26 = sub(hi(v(2), 27146), v(6));
        const int16_t z = add(v(0), v(0)), a = add(tp26, tm26), top = add(z, a), bottom = sub(z, a);
        const int16_t s01 = add(b1, b0), s23 = add(b3, b2);
        result[0][m] = int16_t(add(top, s01) >> 6);
        result[1][m] = int16_t(add(bottom, s23) >> 6);
        result[2][m] = int16_t(sub(bottom, s23) >> 6);
        result[3][m] = int16_t(sub(top, s01) >> 6);
    }
    std::memcpy(pDst, result, sizeof result);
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
