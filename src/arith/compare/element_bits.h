// Testing the elements of an image, 64 pixels at a time, with one bit for each answer.
#pragma once

#include <array>

#include "base/map_rows.h"

namespace rvx::compare {

inline constexpr int kBlock = 64;

/// The answers for a block of pixels: bit i of word k belongs to its element 64 k + i.
template <int Channels>
using ElementBits = std::array<uint64_t, Channels>;

/// The bits of word K that belong to one channel.
template <int Channels, int Channel, int K>
inline constexpr uint64_t kChannelBits = [] {
    uint64_t bits = 0;
    for (int i = 0; i < kBlock; ++i) bits |= uint64_t{(kBlock * K + i) % Channels == Channel} << i;
    return bits;
}();

/// What a block of `pixels` pixels leaves for the 64 elements of word k.
template <int Channels>
RVX_INLINE auto elementsOfWord(auto pixels, int k) {
    return simd::countFrom<kBlock>(pixels * Channels, kBlock * k);
}

/// The lowest `count` bits, from none to all.
RVX_INLINE uint64_t lowBits(auto count) { return toBits(simd::firstLanes<uint8_t>(count)); }

/// In word K, the first bit of each pixel whose C channels have all passed.
template <int C, int K>
RVX_INLINE uint64_t passedPixels(const ElementBits<C>& bits) {
    uint64_t passed = bits[K] & kChannelBits<C, 0, K>;
    simd::unroll<C - 1>([&](int before) RVX_INLINE_LAMBDA {
        uint64_t channel = bits[K] >> (before + 1);
        if constexpr (kBlock % C != 0 && K + 1 < C) channel |= bits[K + 1] << (63 - before);
        passed &= channel;
    });
    return passed;
}

/// A constant is the same in every block.
template <class Source>
inline constexpr bool kIsImage = requires(Source source) {
    source.step;
};

/// Calls use(x, y, pixels, bits) for each block of each row, with the bits of test(sources...). The sources are those
/// of mapRows. `pixels` is a count as loads take it, and the bits behind that many pixels mean nothing.
template <int Channels, class Test, class Use, class... Sources>
RVX_INLINE void forEachTestedBlock(Size size, Test test, Use&& use, Sources... sources) {
    const auto walk = [&](const auto&... readers) RVX_INLINE_LAMBDA {
        for (int64_t y = 0; y < size.height; ++y) {
            simd::forEachBlock<kBlock>(size.width, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
                ElementBits<Channels> bits;
                simd::unroll<Channels>([&](auto k) RVX_INLINE_LAMBDA {
                    const auto count = elementsOfWord<Channels>(pixels, k);
                    bits[k] =
                        toBits(test(readers.read((kIsImage<Sources> ? x * Channels : 0) + kBlock * k, y, count)...));
                });
                use(x, y, pixels, bits);
            });
        }
    };
    walk(detail::Reader<Sources, kBlock>(sources)...);
}

}  // namespace rvx::compare
