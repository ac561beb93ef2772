// Replacing the elements of an image by table entries. The destination may be the source.
#pragma once

#include <array>

#include "base/geometry.h"
#include "base/layout.h"
#include "base/rows.h"
#include "stats/pixel_vectors.h"

namespace rvx::stats {

/// For each colour, its entry for the value 0.
template <class Entry>
using Tables = std::array<const Entry*, 4>;

/// Stores map(c, element) in each colour c of each pixel.
template <class Layout, class T, class Entry, class F>
RVX_INLINE void mapEachElement(Rows<const T> src, Rows<Entry> dst, Size size, F map) {
    for (int64_t y = 0; y < size.height; ++y) {
        const T* from = src[y];
        Entry* to = dst[y];
#pragma GCC unroll 4
        for (int64_t x = 0; x < size.width; ++x, from += Layout::kChannels, to += Layout::kChannels)
            simd::unroll<Layout::kColors>([&](auto c)
                                              RVX_INLINE_LAMBDA { storeValue(to + c, map(c, loadValue(from + c))); });
    }
}

using ByteTable = simd::Vec<uint8_t, 256>;

/// Calls block(from, to, count) for `Block` elements of the source at a time.
template <int Block, class Entry, class F>
RVX_INLINE void forEachByteBlock(Rows<const uint8_t> src, Rows<Entry> dst, int64_t length, int64_t height, F block) {
    if (src.isContiguous(length) && dst.isContiguous(length)) length *= std::exchange(height, 1);
    for (int64_t y = 0; y < height; ++y)
        simd::forEachBlock<Block>(
            length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA { block(src[y] + x, dst[y] + x, count); });
}

/// Bytes to bytes, with each channel's table in registers.
template <class Layout>
RVX_INLINE void mapBytes(Rows<const uint8_t> src, Rows<uint8_t> dst, Size size, const Tables<uint8_t>& tables,
                         uint8_t mask) {
    constexpr int C = Layout::kChannels;
    ByteTable held[Layout::kColors];
    simd::unroll<Layout::kColors>([&](auto c) RVX_INLINE_LAMBDA { held[c] = simd::load<256>(tables[c], mask + 1); });
    forEachByteBlock<C * simd::kVectorBytes>(
        src, dst, size.width * C, size.height, [&](const uint8_t* from, uint8_t* to, auto count) RVX_INLINE_LAMBDA {
            auto planes = sortChannels<C>(loadVectors<C, uint8_t>(from, count));
            simd::unroll<Layout::kColors>([&](auto c)
                                              RVX_INLINE_LAMBDA { planes[c] = permute(held[c], planes[c] & mask); });
            storeVectors<Layout>(to, unsortChannels<C>(planes), count);
        });
}

/// Bytes to wider entries, with a table in registers for each byte of an entry.
template <class Entry>
RVX_INLINE void expandBytes(Rows<const uint8_t> src, Rows<Entry> dst, Size size, const Entry* table, uint8_t mask) {
    constexpr int kBytes = sizeof(Entry);
    uint8_t parts[kBytes][256] = {};
    for (int i = 0; i <= mask; ++i)
        for (int k = 0; k < kBytes; ++k) parts[k][i] = reinterpret_cast<const uint8_t*>(table)[i * kBytes + k];
    const auto held = loadVectors<kBytes, uint8_t, 256>(parts[0], simd::whole);
    forEachByteBlock<simd::kVectorBytes>(
        src, dst, size.width, size.height, [&](const uint8_t* from, Entry* to, auto count) RVX_INLINE_LAMBDA {
            const auto index = simd::load(from, count) & mask;
            Vectors<uint8_t, kBytes> planes;
            simd::unroll<kBytes>([&](auto k) RVX_INLINE_LAMBDA { planes[k] = permute(held[k], index); });
            storeVectors<C1>(reinterpret_cast<uint8_t*>(to), simd::interleave(planes), count * kBytes);
        });
}

/// Each element selects the entry `element & mask`, and no entry beyond `mask` is read. Tables for 16-bit elements are
/// too large for registers, and plain loads read them faster than gathers do.
template <class Layout, class T, class Entry>
[[gnu::noinline]] void mapThroughTables(Rows<const T> src, Rows<Entry> dst, Size size, Tables<Entry> tables, int mask) {
    if constexpr (sizeof(T) > 1 || (sizeof(Entry) == 4 && !simd::kPermutesQuickly))
        mapEachElement<Layout>(src, dst, size, [tables, mask](int c, T element) RVX_INLINE_LAMBDA {
            return loadValue(tables[c] + (element & mask));
        });
    else if constexpr (sizeof(Entry) > 1) expandBytes(src, dst, size, tables[0], uint8_t(mask));
    else mapBytes<Layout>(src, dst, size, tables, uint8_t(mask));
}

}  // namespace rvx::stats
