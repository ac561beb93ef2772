// Exact sums of a term over 8- and 16-bit images.
#pragma once

#include <algorithm>

#include "stats/pixel_vectors.h"
#include "stats/reduce/term.h"

namespace rvx::stats {

namespace exact {

using Words = simd::Vec<int32_t>;

/// Lanes of the value low + 65536 * high. One vector of elements adds at most 4 * 255 * 255 to either digit.
struct Digits {
    Words low, high = 0;
};

RVX_INLINE Words addUp(simd::Vec<int16_t> v) { return dotPairs(v, 1); }
RVX_INLINE Words addUp(simd::Vec<uint8_t> v) { return addUp(dotPairs(v, 1)); }
RVX_INLINE Words addUp(simd::Vec<uint16_t> v) { return addUp(simd::bitCast<int16_t>(v ^ 0x8000)) + 0x10000; }

template <class T>
RVX_INLINE Digits addUpProducts(simd::Vec<T> a, simd::Vec<T> b) {
    const auto wordsA = simd::bitCast<uint16_t>(a), wordsB = simd::bitCast<uint16_t>(b);
    if constexpr (sizeof(T) == 2) {
        return {addUp(wordsA * wordsB), addUp(mulHigh(a, b))};
    } else {
        const auto dot = [](auto x, auto y) RVX_INLINE_LAMBDA {
            return dotPairs(simd::bitCast<int16_t>(x), simd::bitCast<int16_t>(y));
        };
        return {dot(wordsA & 0xFF, wordsB & 0xFF) + dot(wordsA >> 8, wordsB >> 8)};
    }
}

template <Term Kind, class T>
RVX_INLINE void add(Digits& sum, simd::Vec<T> a, simd::Vec<T> b) {
    Digits term;
    if constexpr (Kind == Term::product) term = addUpProducts(a, b);
    else if constexpr (Kind == Term::square || Kind == Term::squaredDistance)
        term = addUpProducts(measure<Kind>(a, b), measure<Kind>(a, b));
    else term = {addUp(measure<Kind>(a, b))};
    sum = {sum.low + term.low, sum.high + term.high};
}

RVX_INLINE simd::Vec<int64_t, Words::kSize> widen(Digits d) {
    return simd::convert<int64_t>(d.low) + (simd::convert<int64_t>(d.high) << 16);
}

/// A tile is at most this many blocks of at least two vectors, which keeps the digits inside 32 bits.
inline constexpr int64_t kTileBlocks = 6144;

/// Adds the sums of one tile, `length` elements wide, to totals[term][channel].
template <class T, int C, Term... Kinds>
void addTile(const Sources<T>& src, int64_t length, int64_t height, PerChannel<int64_t>* totals) {
    constexpr int kVectors = std::max(C, 2), N = simd::kLanes<T>;
    constexpr Term kKinds[] = {Kinds...};
    Digits sums[sizeof...(Kinds)][kVectors] = {};
    for (int64_t y = 0; y < height; ++y) {
        const T *rowA = src.a[y], *rowB = src.b[y];
        simd::forEachBlock<kVectors * N>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto a = sortChannels<C>(loadVectors<kVectors, T>(rowA + x, count));
            const auto b = sortChannels<C>(loadVectors<kVectors, T>(rowB + x, count));
            simd::unroll<kVectors>([&](auto k) RVX_INLINE_LAMBDA {
                simd::unroll<sizeof...(Kinds)>([&](auto t)
                                                   RVX_INLINE_LAMBDA { add<kKinds[t]>(sums[t][k], a[k], b[k]); });
            });
        });
    }
    simd::unroll<sizeof...(Kinds)>([&](auto t) RVX_INLINE_LAMBDA {
        simd::unroll<kVectors>([&](auto k) RVX_INLINE_LAMBDA { totals[t][k % C] += reduceSum(widen(sums[t][k])); });
    });
}

/// The most pixels whose 16-bit products are sure to add up below 2^63.
inline constexpr int64_t kBandPixels = 2'147'549'185;

/// Sums each band of rows in 64 bits, tile by tile, and adds the bands in double precision.
template <size_t Terms, class T, class AddTile>
[[gnu::noinline]] Sums<Terms> sumBands(const Sources<T>& src, Size size, int channels, AddTile* addTile) {
    constexpr int64_t kBlock = 2 * simd::kLanes<T>, kTile = kTileBlocks * kBlock;
    static_assert(kTile % 12 == 0, "tiles start at whole pixels");
    const int64_t bandRows = kBandPixels / size.width;
    Sums<Terms> sums{};
    for (int64_t top = 0; top < size.height; top += bandRows) {
        int64_t length = size.width * channels, height = std::min(bandRows, size.height - top);
        if (src.isContiguous(length)) length *= std::exchange(height, 1);
        const int64_t tileRows = std::max<int64_t>(kTile / (length + kBlock), 1);
        PerChannel<int64_t> totals[Terms] = {};
        for (int64_t y = 0; y < height; y += tileRows)
            for (int64_t x = 0; x < length; x += kTile)
                addTile(src.from(x, top + y), std::min(kTile, length - x), std::min(tileRows, height - y), totals);
        for (size_t t = 0; t < Terms; ++t)
            for (int c = 0; c < channels; ++c) sums[t][c] += double(totals[t][c]);
    }
    return sums;
}

}  // namespace exact

template <int C, Term... Kinds, class T>
Sums<sizeof...(Kinds)> exactSums(const Sources<T>& src, Size size) {
    return exact::sumBands<sizeof...(Kinds)>(src, size, C, exact::addTile<T, C, Kinds...>);
}

}  // namespace rvx::stats
