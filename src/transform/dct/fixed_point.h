// The 16-bit fixed-point steps that the 8 x 8 integer transforms share: high products, pairwise multiply-adds whose
// lanes are the rows of a block, and the transpositions around them.
#pragma once

#include "transform/dct/block.h"

namespace rvx::dct {

using V = simd::Vec<int16_t>;
using W = simd::Vec<int32_t>;
constexpr int kN = simd::kLanes<int16_t>;

RVX_INLINE V hi(V a, int16_t k) { return simd::mulHigh(a, k); }
/// hi(a, 43790) and hi(a, 46341), whose factors do not fit 16 bits. Neither sum can overflow.
RVX_INLINE V hi43790(V a) { return simd::mulHigh(a, int16_t(-21746)) + a; }
RVX_INLINE V hi46341(V a) { return simd::mulHigh(a, int16_t(-19195)) + a; }

/// Pairs of coefficients for a pairwise multiply-add whose lanes are the rows: lane 2r holds the factor of the first
/// value of row r, lane 2r + 1 that of the second.
struct PairTable {
    int16_t lanes[kN];
};
template <class Factor>
constexpr PairTable pairTable(Factor factor) {
    PairTable table = {};
    for (int r = 0; r < 8; ++r)
        for (int half = 0; half < 2; ++half) table.lanes[2 * r + half] = factor(r, half);
    return table;
}

/// 32-bit row constants, lane r for row r.
struct RowConstants {
    int32_t lanes[simd::kLanes<int32_t>];
};
template <class Constant>
constexpr RowConstants rowConstants(Constant constant) {
    RowConstants table = {};
    for (int r = 0; r < 8; ++r) table.lanes[r] = constant(r);
    return table;
}

RVX_INLINE V loadPairs(const PairTable& table) { return simd::load(table.lanes); }
RVX_INLINE W loadConstants(const RowConstants& table) { return simd::load(table.lanes); }

/// a0 b0 a1 b1 ... a7 b7 from the first 8 lanes of each: the two interleaved halves of their first blocks, joined.
RVX_INLINE V zip8(V a, V b) {
    constexpr int kWords = simd::kLanes<uint64_t>;
    return detail::pickFromTwo<uint64_t, 4>(detail::unpack<uint16_t, false>(a, b), detail::unpack<uint16_t, true>(a, b),
                                            [](int i) { return i < 2 ? i : kWords + i - 2; });
}

/// The first 8 lanes of 32-bit vectors, whose values fit 16 bits, as 16-bit lanes, transposed.
RVX_INLINE Lanes8<int16_t> narrowTransposed(const Lanes8<int32_t>& wide) {
    Lanes8<int16_t> narrow;
    simd::unroll<8>([&](auto k) RVX_INLINE_LAMBDA {
        // Packing works inside 16-byte blocks: lanes 0 to 3 land in the first block, 4 to 7 in the second.
        const auto packed = simd::bitCast<uint64_t>(simd::packInBlocks<int16_t>(wide[k], wide[k]));
        narrow[k] = simd::bitCast<int16_t>(simd::shuffle(packed, [](int i) { return i < 2 ? 2 * i : -1; }));
    });
    return transpose8<1, int16_t>(narrow);
}

/// The odd half of the inverse column pass, from columns 1, 3, 5 and 7 of rows r: b0 to b3, saturating.
RVX_INLINE std::array<V, 4> inverseOddColumns(const Lanes8<int16_t>& r) {
    using simd::addSaturated, simd::subSaturated;
    const V tp17 = addSaturated(r[1], hi(r[7], 13036)), tm17 = subSaturated(hi(r[1], 13036), r[7]);
    const V tp35 = addSaturated(r[3], hi43790(r[5])), tm35 = subSaturated(r[5], hi43790(r[3]));
    const V u = subSaturated(tp17, tp35), t = subSaturated(tm17, tm35);
    return {addSaturated(tp17, tp35), hi46341(addSaturated(u, t)), hi46341(subSaturated(u, t)),
            addSaturated(tm17, tm35)};
}

}  // namespace rvx::dct
