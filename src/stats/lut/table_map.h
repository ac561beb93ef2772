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

/// Up to 256 bytes fit in registers.
template <class Layout>
RVX_INLINE void mapBytes(Rows<const uint8_t> src, Rows<uint8_t> dst, Size size, const Tables<uint8_t>& tables,
                         int mask) {
    constexpr int C = Layout::kChannels;
    simd::Vec<uint8_t, 256> held[Layout::kColors];
    simd::unroll<Layout::kColors>([&](auto c) RVX_INLINE_LAMBDA { held[c] = simd::load<256>(tables[c], mask + 1); });
    int64_t length = size.width * C, height = size.height;
    if (src.isContiguous(length) && dst.isContiguous(length)) length *= std::exchange(height, 1);
    for (int64_t y = 0; y < height; ++y) {
        simd::forEachBlock<C * simd::kLanes<uint8_t>>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            auto planes = sortChannels<C>(loadVectors<C>(src[y] + x, count));
            simd::unroll<Layout::kColors>(
                [&](auto c) RVX_INLINE_LAMBDA { planes[c] = permute(held[c], planes[c] & uint8_t(mask)); });
            storeVectors<Layout>(dst[y] + x, unsortChannels<C>(planes), count);
        });
    }
}

/// Each element selects the entry `element & mask`. No other entry is read, which rules out gathers of narrow ones;
/// plain loads are as fast in any case.
template <class Layout, class T, class Entry>
[[gnu::noinline]] void mapThroughTables(Rows<const T> src, Rows<Entry> dst, Size size, Tables<Entry> tables, int mask) {
    if constexpr (sizeof(T) == 1 && sizeof(Entry) == 1) mapBytes<Layout>(src, dst, size, tables, mask);
    else
        mapEachElement<Layout>(src, dst, size, [tables, mask](int c, T element) RVX_INLINE_LAMBDA {
            return loadValue(tables[c] + (element & mask));
        });
}

}  // namespace rvx::stats
