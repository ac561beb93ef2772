// 8 x 8 blocks held in eight vectors, one row in the first eight lanes of each. The other lanes carry nothing, and on
// the back end of two halves no instruction computes them.
#pragma once

#include <array>

#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::dct {

template <class T>
using Lanes8 = std::array<simd::Vec<T>, 8>;

namespace detail {

/// The first `Used` lanes of type U of a shuffle of two vectors, a's lanes being 0 on and b's from U's lane count on,
/// picking from the first half of each only. The two halves are first set side by side, which costs nothing where a
/// vector is two registers, and then shuffled as one, which the compiler can do in one instruction.
template <class U, int Used, class T, class Pick>
RVX_INLINE simd::Vec<T> pickFromTwo(simd::Vec<T> a, simd::Vec<T> b, Pick) {
    constexpr int kN = simd::kLanes<U>;
    const auto halves = simd::shuffle<kN>(simd::join(simd::bitCast<U>(a), simd::bitCast<U>(b)),
                                          [](int i) { return i < kN / 2 ? i : kN + i - kN / 2; });
    return simd::bitCast<T>(simd::shuffle(halves, [](int i) {
        const int from = i < Used ? Pick{}(i) : -1;
        return from < kN ? from : from - kN / 2;
    }));
}

/// Interleaves the lower (High false) or upper halves of each 16-byte block of the first halves of a and b, as lanes
/// of type U: where a row fills the first block or two, a step of the transposition in one instruction.
template <class U, bool High, class T>
RVX_INLINE simd::Vec<T> unpack(simd::Vec<T> a, simd::Vec<T> b) {
    constexpr int kN = simd::kLanes<U>;
    return pickFromTwo<U, kN / 2>(a, b, [](int i) {
        constexpr int kBlock = 16 / sizeof(U);
        const int j = i % kBlock;
        return (j % 2 ? kN : 0) + i / kBlock * kBlock + j / 2 + (High ? kBlock / 2 : 0);
    });
}

}  // namespace detail

/// Lane r of vector c becomes lane c of vector r. The input's element c may lie at lane Stride * c, as the low halves
/// of wider lanes do.
template <int Stride = 1, class T, class From>
RVX_INLINE Lanes8<T> transpose8(const Lanes8<From>& rows) {
    // Pairs of elements, then pairs of pairs, move as single lanes of twice and four times the size.
    using Pair = simd::Unsigned<simd::Wider<std::make_signed_t<simd::Unsigned<T>>>>;
    using Quad = std::conditional_t<sizeof(T) <= 2, uint64_t, T>;
    constexpr int kN = simd::kLanes<T>, kPairs = simd::kLanes<Pair>, kQuads = simd::kLanes<Quad>;
    constexpr int kQuadWidth = sizeof(Quad) / sizeof(T);  // 4, or 1 where no lane holds four elements
    Lanes8<T> pairs, quads, columns;
    if constexpr (sizeof(T) == 2 && Stride == 1) {
        simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA {
            pairs[k] = detail::unpack<uint16_t, false>(rows[2 * k], rows[2 * k + 1]);
            pairs[k + 4] = detail::unpack<uint16_t, true>(rows[2 * k], rows[2 * k + 1]);
        });
        simd::unroll<4>([&](auto gh) RVX_INLINE_LAMBDA {
            constexpr int g = gh / 2, h = gh % 2;
            const auto p = pairs[4 * h + 2 * g], q = pairs[4 * h + 2 * g + 1];
            quads[4 * g + 2 * h] = detail::unpack<uint32_t, false>(p, q);
            quads[4 * g + 2 * h + 1] = detail::unpack<uint32_t, true>(p, q);
        });
        simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA {
            columns[2 * k] = detail::unpack<uint64_t, false>(quads[k], quads[4 + k]);
            columns[2 * k + 1] = detail::unpack<uint64_t, true>(quads[k], quads[4 + k]);
        });
        return columns;
    } else if constexpr (sizeof(T) == 4 && Stride == 1) {
        // A row spans two 16-byte blocks: interleave inside them, then join the blocks of two halves of the rows.
        simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA {
            pairs[2 * k] = detail::unpack<uint32_t, false>(rows[2 * k], rows[2 * k + 1]);
            pairs[2 * k + 1] = detail::unpack<uint32_t, true>(rows[2 * k], rows[2 * k + 1]);
        });
        // quads[4g + j] holds, in block b, column 4b + j of rows 4g to 4g + 3.
        simd::unroll<2>([&](auto g) RVX_INLINE_LAMBDA {
            simd::unroll<2>([&](auto h) RVX_INLINE_LAMBDA {
                const auto p = pairs[4 * g + h], q = pairs[4 * g + h + 2];
                quads[4 * g + 2 * h] = detail::unpack<uint64_t, false>(p, q);
                quads[4 * g + 2 * h + 1] = detail::unpack<uint64_t, true>(p, q);
            });
        });
        constexpr int kWords = simd::kLanes<uint64_t>;
        simd::unroll<8>([&](auto c) RVX_INLINE_LAMBDA {
            constexpr int j = c % 4, b = c / 4;
            columns[c] = detail::pickFromTwo<uint64_t, 4>(quads[j], quads[4 + j],
                                                          [](int i) { return (i / 2 ? kWords : 0) + 2 * b + i % 2; });
        });
        return columns;
    }
    simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA {
        const auto a = simd::bitCast<T>(rows[2 * k]), b = simd::bitCast<T>(rows[2 * k + 1]);
        // a0 b0 a1 b1 a2 b2 a3 b3, and the same from lane 4.
        pairs[k] = detail::pickFromTwo<T, 8>(a, b, [](int i) { return (i % 2 ? kN : 0) + Stride * (i / 2); });
        pairs[k + 4] = detail::pickFromTwo<T, 8>(a, b, [](int i) { return (i % 2 ? kN : 0) + Stride * (4 + i / 2); });
    });
    // Rows 0 to 3 and 4 to 7 of columns 0 and 1, 2 and 3, 4 and 5, 6 and 7.
    simd::unroll<4>([&](auto gh) RVX_INLINE_LAMBDA {
        constexpr int g = gh / 2, h = gh % 2;
        const auto p = pairs[4 * h + 2 * g], q = pairs[4 * h + 2 * g + 1];
        quads[4 * g + 2 * h] = detail::pickFromTwo<Pair, 4>(p, q, [](int i) { return (i % 2 ? kPairs : 0) + i / 2; });
        quads[4 * g + 2 * h + 1] =
            detail::pickFromTwo<Pair, 4>(p, q, [](int i) { return (i % 2 ? kPairs : 0) + 2 + i / 2; });
    });
    simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA {
        const auto e = quads[k], f = quads[4 + k];
        constexpr int kUsed = 8 / kQuadWidth, kHalf = 4 / kQuadWidth;
        columns[2 * k] =
            detail::pickFromTwo<Quad, kUsed>(e, f, [](int i) { return (i / kHalf ? kQuads : 0) + i % kHalf; });
        columns[2 * k + 1] =
            detail::pickFromTwo<Quad, kUsed>(e, f, [](int i) { return (i / kHalf ? kQuads : 0) + kHalf + i % kHalf; });
    });
    return columns;
}

/// Rows at a step in bytes.
template <class T>
RVX_INLINE Lanes8<T> loadRows(const T* p, int64_t step) {
    Lanes8<T> rows;
    simd::unroll<8>([&](auto r) RVX_INLINE_LAMBDA { rows[r] = simd::load(addBytes(p, r * step), 8); });
    return rows;
}

template <class T>
RVX_INLINE void storeRows(T* p, const Lanes8<T>& rows, int64_t step) {
    simd::unroll<8>([&](auto r) RVX_INLINE_LAMBDA { simd::store(addBytes(p, r * step), rows[r], 8); });
}

namespace detail {
/// A row is this many 64-bit lanes, and a vector holds this many rows.
template <class T>
inline constexpr int kRowWords = sizeof(T);
template <class T>
inline constexpr int kRowsPerVector = 8 / sizeof(T);
}  // namespace detail

/// A contiguous block in whole vectors: partial accesses would cost more, and the processor does not prefetch for
/// masked ones.
template <class T>
RVX_INLINE Lanes8<T> loadBlock(const T* p) {
    constexpr int kR = detail::kRowsPerVector<T>;
    Lanes8<T> rows;
    simd::unroll<8 / kR>([&](auto q) RVX_INLINE_LAMBDA {
        const auto words = simd::bitCast<uint64_t>(simd::load(p + q * kR * 8));
        simd::unroll<kR>([&](auto s) RVX_INLINE_LAMBDA {
            rows[q * kR + s] = simd::bitCast<T>(simd::shuffle(words, [](int i) {
                constexpr int kWords = detail::kRowWords<T>, kFirst = decltype(s)::value * kWords;
                return i < kWords ? kFirst + i : -1;
            }));
        });
    });
    return rows;
}

template <class T>
RVX_INLINE void storeBlock(T* p, const Lanes8<T>& rows) {
    constexpr int kR = detail::kRowsPerVector<T>;
    simd::unroll<8 / kR>([&](auto q) RVX_INLINE_LAMBDA {
        std::array<simd::Vec<uint64_t>, kR> group;
        simd::unroll<kR>([&](auto s) RVX_INLINE_LAMBDA { group[s] = simd::bitCast<uint64_t>(rows[q * kR + s]); });
        const auto words = simd::shuffle<8>(simd::joinAll(group), [](int i) {
            constexpr int kWords = detail::kRowWords<T>;
            return i / kWords * 8 + i % kWords;
        });
        simd::store(p + q * kR * 8, simd::bitCast<T>(words));
    });
}

/// The 8 x 8 transforms of 32f blocks, for contiguous blocks that may be the same.
void ownDct8x8Fwd_32f(const float* pSrc, float* pDst);
void ownDct8x8Inv_32f(const float* pSrc, float* pDst);

}  // namespace rvx::dct
