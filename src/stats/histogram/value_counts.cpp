#include "stats/histogram/value_counts.h"

#include "base/rounding.h"
#include "stats/element_types.h"
#include "stats/histogram/bit_planes.h"

namespace rvx::stats {
namespace {

/// Counts element i of each row in table i % Tables. `counters` is the first table's counter for the value 0.
template <int Tables, int TableStride, class T>
[[gnu::noinline]] void countOneByOne(Rows<const T> src, int64_t length, int64_t height, uint32_t* counters) {
    constexpr int kBlock = 24;
    static_assert(kBlock % Tables == 0);
    for (int64_t y = 0; y < height; ++y) {
        const T* p = src[y];
        const auto count = [&](int i)
                               RVX_INLINE_LAMBDA { increment(counters + i % Tables * TableStride + loadValue(p + i)); };
        for (int64_t blocks = length / kBlock; blocks; --blocks, p += kBlock) {
            if constexpr (sizeof(T) == 1) {
                // Eight bytes a load: each pixel then costs the load and the store of its counter alone.
                simd::unroll<kBlock / 8>([&](auto w) RVX_INLINE_LAMBDA {
                    uint64_t word;
                    std::memcpy(&word, p + 8 * w, 8);
                    simd::unroll<8>([&](auto b) RVX_INLINE_LAMBDA {
                        constexpr int i = 8 * w + b;
                        increment(counters + i % Tables * TableStride + (word >> 8 * b & 0xFF));
                    });
                });
            } else {
                simd::unroll<kBlock>(count);
            }
        }
        for (int i = 0; i < length % kBlock; ++i) count(i);
    }
}

/// Equal neighbours would wait for each other's increments, so they are counted in different tables.
[[gnu::noinline]] void countInManyTables(Rows<const uint8_t> src, int64_t length, int64_t height, int channels,
                                         uint32_t* counters) {
    constexpr int kTables = 12, kValues = kValueCount<uint8_t>;
    constexpr int kStride = kValues + 16;  // keeps the counters of one value from lying 4096 bytes apart
    alignas(64) uint32_t tables[kTables * kStride] = {};
    countOneByOne<kTables, kStride>(src, length, height, tables);
    for (int t = 0; t < kTables; ++t) {
        uint32_t* const total = counters + t % channels * kValues;
        simd::store(total, simd::load<kValues>(total) + simd::load<kValues>(tables + t * kStride));
    }
}

}  // namespace

template <int C, class T>
void countValues(Rows<const T> src, Size size, uint32_t* table) {
    std::memset(table, 0, C * kValueCount<T> * sizeof(uint32_t));
    if (src.isContiguous(size.width * C)) size = {size.width * size.height, 1};
    const int64_t length = size.width * C;
    if constexpr (sizeof(T) == 1) {
        // What it takes to repay each way's set-up, and the part of a vector that is wasted at the end of a row.
        const int64_t pixels = size.width * size.height;
        if (pixels >= 8192 && size.width >= 2 * simd::kVectorBytes && simd::canCountBits()) {
            for (int c = 0; c < C; ++c) countByBitPlanes<C>(src, length, size.height, c, table + c * kValueCount<T>);
            return;
        }
        if (pixels >= 2048) return countInManyTables(src, length, size.height, C, table);
    }
    countOneByOne<C, kValueCount<T>>(src, length, size.height, table - kLowest<T>);
}

template void countValues<1>(Rows<const uint8_t>, Size, uint32_t*);
template void countValues<3>(Rows<const uint8_t>, Size, uint32_t*);
template void countValues<4>(Rows<const uint8_t>, Size, uint32_t*);
template void countValues<1>(Rows<const uint16_t>, Size, uint32_t*);
template void countValues<3>(Rows<const uint16_t>, Size, uint32_t*);
template void countValues<4>(Rows<const uint16_t>, Size, uint32_t*);
template void countValues<1>(Rows<const int16_t>, Size, uint32_t*);
template void countValues<3>(Rows<const int16_t>, Size, uint32_t*);
template void countValues<4>(Rows<const int16_t>, Size, uint32_t*);

}  // namespace rvx::stats
