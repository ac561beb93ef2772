// What the forward and the inverse wavelet transforms share: the filter bank as a specification keeps it, and the
// column pass that moves down a window of rows.
#pragma once

#include <rvxip/wavelet.h>

#include <array>
#include <type_traits>

#include "base/byte_count.h"
#include "base/rows.h"
#include "base/spec_tag.h"
#include "simd/simd.h"

namespace rvx::wavelet {

/// 48 forward and 49 inverse for one channel, 50 and 51 for three.
constexpr SpecTag bankTag(bool inverse, int channels) {
    return {(channels == 1 ? 48U : 50U) + (inverse ? 1U : 0U), kindOf({uint32_t(channels)})};
}

struct Filter {
    int32_t len, anchor;
};

/// The header at the block's tag, within its first 32 bytes at any alignment; the low taps and then the high ones
/// follow 64 bytes after the block's first byte.
struct Bank {
    SpecTag tagRoom;  ///< kept for the block's tag, which lies at or before it
    Filter low, high;

    static constexpr int64_t kTapsOffset = 64;
};
static_assert(7 + sizeof(Bank) <= Bank::kTapsOffset);

/// rvxStsBadSize for a length below 2, then rvxStsBadAnchor for an anchor outside its filter.
RvxStatus checkFilters(int lowLen, int lowAnchor, int highLen, int highAnchor);

using SizeQuery = RvxStatus (*)(int numChannels, int lowLen, int lowAnchor, int highLen, int highAnchor, int* pSpecSize,
                                int* pBufSize);

/// The body of every Init: the checks in their order, including that the sizes fit, then the bank.
RvxStatus initBank(SizeQuery query, int channels, SpecTag tag, void* pSpec, const float* pLowTaps, int lowLen,
                   int lowAnchor, const float* pHighTaps, int highLen, int highAnchor);

/// The bank of a specification with this tag, or rvxStsBadSpec; nothing but the tag is read of another kind.
RvxStatus readBank(const void* pSpec, SpecTag tag, Bank& bank);

inline const float* lowTaps(const void* pSpec) {
    return reinterpret_cast<const float*>(static_cast<const char*>(pSpec) + Bank::kTapsOffset);
}
inline const float* highTaps(const void* pSpec, const Bank& bank) { return lowTaps(pSpec) + bank.low.len; }

/// Stores two sizes that fit an int, or returns rvxStsSizeOverflow.
RvxStatus reportSizes(ByteCount spec, ByteCount work, int* pSpecSize, int* pBufSize);

/// Asks for the cache lines of `floats` floats, which the next row of a pass will read: the caller's, though a prefetch
/// never faults.
inline void prefetchRow(const float* row, int64_t floats) {
    for (int64_t i = 0; i < floats; i += 16) simd::prefetch(row + i);
}

/// Rows that a column pass sums: row e lies e steps below the top and is weighed by taps[e * tapStride].
struct Window {
    const float* top;
    int64_t rowStep, rows;
    const float* taps;
    int64_t tapStride;
};

/// out[c] = the sum over the windows, in turn, of rows[e][c] * taps[e], from the first row down: a product, then an
/// addition, per row.
template <size_t W>
void columnSums(const std::array<Window, W>& windows, float* out, int64_t count) {
    constexpr int kLanes = simd::kLanes<float>, kWide = 4;
    // Four vectors a row while they last, so that each tap and each row address serves four.
    const auto sums = [&]<int V>(int64_t c, auto lanes, std::integral_constant<int, V>) RVX_INLINE_LAMBDA {
        std::array<simd::Vec<float>, V> sum;
        sum.fill(0.0F);
        for (const Window& w : windows)
            for (int64_t e = 0; e < w.rows; ++e) {
                const float* const row = addBytes(w.top, e * w.rowStep) + c;
                const float tap = loadValue(w.taps + e * w.tapStride);
                simd::unroll<V>([&](auto v)
                                    RVX_INLINE_LAMBDA { sum[v] = sum[v] + simd::load(row + v * kLanes, lanes) * tap; });
            }
        simd::unroll<V>([&](auto v) RVX_INLINE_LAMBDA { simd::store(out + c + v * kLanes, sum[v], lanes); });
    };
    int64_t c = 0;
    for (; c + kWide * kLanes <= count; c += kWide * kLanes) sums(c, simd::whole, std::integral_constant<int, kWide>{});
    simd::forEachBlock<kLanes>(count - c, [&](int64_t x, auto lanes) RVX_INLINE_LAMBDA {
        sums(c + x, lanes, std::integral_constant<int, 1>{});
    });
}

/// The same for pixels of three interleaved floats, whose sums go to three planes.
template <size_t W>
void columnSumsToPlanes(const std::array<Window, W>& windows, Rows<float> planes, int64_t pixels) {
    constexpr int kLanes = simd::kLanes<float>;
    simd::forEachBlock<kLanes>(pixels, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        std::array<simd::Vec<float>, 3> sums = {0.0F, 0.0F, 0.0F};
        for (const Window& w : windows)
            for (int64_t e = 0; e < w.rows; ++e) {
                const float* row = addBytes(w.top, e * w.rowStep) + 3 * x;
                const float tap = loadValue(w.taps + e * w.tapStride);
                simd::unroll<3>([&](auto k) RVX_INLINE_LAMBDA {
                    sums[k] =
                        sums[k] + simd::load(row + k * kLanes, simd::countFrom<kLanes>(count * 3, k * kLanes)) * tap;
                });
            }
        const auto channels = simd::deinterleave(sums);
        simd::unroll<3>([&](auto c) RVX_INLINE_LAMBDA { simd::store(planes[c] + x, channels[c], count); });
    });
}

}  // namespace rvx::wavelet
