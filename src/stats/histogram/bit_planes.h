// Counting bytes without a store for each, which is what limits a table of counters to one pixel a cycle.
//
// Eight vectors of bytes are transposed into eight planes that hold one bit of each of 512 pixels. Logic on the planes
// marks the pixels whose low four bits have a given value, and likewise the high four. The count of a value is then the
// number of bits that two such marks have in common.
#pragma once

#include "simd/bit_count.h"
#include "stats/pixel_vectors.h"

namespace rvx::stats {

class BitPlaneCounter {
public:
    RVX_INLINE void add(simd::Vec<uint8_t> pixels) {
        vectors_[filled_++] = simd::bitCast<uint32_t>(pixels);
        if (filled_ == 8 * kGroups) countBatch();
    }

    /// Writes the 256 counts. All but `pixels` of the bytes that were added must be zeros, which are left out.
    void finish(int64_t pixels, uint32_t* counters) {
        while (filled_) add(0);
        auto zeros = uint32_t(pixels);
        for (int value = 1; value < 256; ++value) {
            const uint32_t count = reduceSum(totals_[value]);
            storeValue(counters + value, count);
            zeros -= count;
        }
        storeValue(counters, zeros);
    }

private:
    using Bits = simd::Vec<uint32_t>;
    static constexpr int kGroups = 8;

    /// Plane k gets bit k of every byte of the eight vectors.
    RVX_INLINE static Vectors<uint32_t, 8> planesOf(const Bits* vectors) {
        Vectors<uint32_t, 8> v;
        simd::unroll<8>([&](auto k) RVX_INLINE_LAMBDA { v[k] = vectors[k]; });
        simd::unroll<3 * 8>([&](auto step) RVX_INLINE_LAMBDA {
            constexpr int kDistance = 1 << step / 8, k = step % 8;
            constexpr uint32_t kLowBits = 0xFFFF'FFFF / ((1 << kDistance) + 1);
            if constexpr ((k & kDistance) == 0) {
                const Bits exchanged = ((v[k] >> kDistance) ^ v[k + kDistance]) & kLowBits;
                v[k] ^= exchanged << kDistance;
                v[k + kDistance] ^= exchanged;
            }
        });
        return v;
    }

    /// For each value of two bits, the pixels that have it in these planes.
    RVX_INLINE static Vectors<uint32_t, 4> marksOf(Bits low, Bits high) {
        return {~(low | high), low & ~high, ~low & high, low & high};
    }

    [[gnu::noinline]] void countBatch() {
        filled_ = 0;
        Bits low[kGroups][16];
        for (int g = 0; g < kGroups; ++g) {
            Bits* const group = vectors_ + 8 * g;
            const auto planes = planesOf(group);
            const auto bits01 = marksOf(planes[0], planes[1]), bits23 = marksOf(planes[2], planes[3]);
            const auto bits45 = marksOf(planes[4], planes[5]), bits67 = marksOf(planes[6], planes[7]);
            simd::unroll<16>([&](auto l) RVX_INLINE_LAMBDA { low[g][l] = bits01[l % 4] & bits23[l / 4]; });
            // The factors of the high marks take the pixels' place, which keeps everything in the first cache.
            simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA { group[k] = bits45[k], group[4 + k] = bits67[k]; });
        }
        for (int h = 0; h < 16; ++h) {
            Bits sums[16];
            simd::unroll<16>([&](auto l) RVX_INLINE_LAMBDA { sums[l] = totals_[16 * h + l]; });
            for (int g = 0; g < kGroups; ++g) {
                const Bits high = vectors_[8 * g + h % 4] & vectors_[8 * g + 4 + h / 4];
                simd::unroll<16>([&](auto l) RVX_INLINE_LAMBDA { sums[l] += simd::countBits(high & low[g][l]); });
            }
            simd::unroll<16>([&](auto l) RVX_INLINE_LAMBDA { totals_[16 * h + l] = sums[l]; });
        }
    }

    Bits vectors_[8 * kGroups];
    Bits totals_[256] = {};
    int filled_ = 0;
};

/// Writes the 256 counters of one channel, at a speed that does not depend on the pixels. Needs simd::canCountBits().
template <int C>
[[gnu::noinline]] void countByBitPlanes(Rows<const uint8_t> src, int64_t length, int64_t height, int channel,
                                        uint32_t* counters) {
    BitPlaneCounter counter;
    for (int64_t y = 0; y < height; ++y) {
        simd::forEachBlock<C * simd::kVectorBytes>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            counter.add(sortChannels<C>(loadVectors<C, uint8_t>(src[y] + x, count))[channel]);
        });
    }
    counter.finish(length / C * height, counters);
}

}  // namespace rvx::stats
