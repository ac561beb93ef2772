// The smallest or largest term of each channel.
#pragma once

#include "stats/pixel_vectors.h"
#include "stats/reduce/term.h"

namespace rvx::stats {

/// One extreme to look for.
struct Extreme {
    Term term;
    bool largest;
    /// Whether the running value stays when it meets a NaN or an equal zero, or gives way.
    bool stays = false;
    /// Whether the two halves of the last combination first meet +0, so that a NaN gives way to the other half.
    bool neverNan = false;

    template <class V>
    RVX_INLINE V pick(V running, V next) const {
        const V first = stays ? next : running, second = stays ? running : next;
        return largest ? max(first, second) : min(first, second);
    }
};

template <Term Kind, class T>
using Measured = typename decltype(measure<Kind>(simd::Vec<T>{}, simd::Vec<T>{}))::Lane;

/// The running values of several extremes, which share one pass over the images.
template <class T, Extreme... Es>
using Running = std::array<PerChannel<std::common_type_t<Measured<Es.term, T>...>>, sizeof...(Es)>;

/// A pixel's channels, over and over.
template <int C, class T>
RVX_INLINE simd::Vec<T> repeatChannels(const PerChannel<T>& pixel) {
    if constexpr (C == 1) return pixel[0];
    else return shuffle(simd::load(pixel.data(), C), [](int i) { return i % C; });
}

namespace extremes {

/// Leaves the extreme of channel c in lane c. The lower lane enters last, so a channel of NaNs alone gives NaN.
template <Extreme E, int Distance, class T>
RVX_INLINE simd::Vec<T> fold(simd::Vec<T> v) {
    constexpr int N = simd::kLanes<T>;
    if constexpr (Distance >= N) {
        return v;
    } else {
        if constexpr (E.neverNan && 2 * Distance == N) v = E.pick(v, simd::Vec<T>(0));
        return fold<E, 2 * Distance>(E.pick(shuffle(v, [](int i) { return i + Distance < N ? i + Distance : i; }), v));
    }
}

}  // namespace extremes

enum class Scan {
    vectors,
    pixels,  ///< one running value for each channel, where callers can tell from NaNs and zeros
};

/// Combines a region into the running values.
template <Scan How, int C, Extreme... Es, class T>
[[gnu::noinline]] void scanExtremes(const Sources<T>& src, Size size, Running<T, Es...>& running) {
    constexpr Extreme kExtremes[] = {Es...};
    constexpr int kCount = sizeof...(Es), N = simd::kLanes<T>;
    constexpr int kStride = kPixelLanes<T, C>;
    constexpr int kSlots = How == Scan::pixels ? 1 : 4 / kCount;
    using V = simd::Vec<Measured<kExtremes[0].term, T>>;

    V partial[kCount][kSlots];
    simd::unroll<kCount * kSlots>(
        [&](auto i) RVX_INLINE_LAMBDA { partial[i / kSlots][i % kSlots] = repeatChannels<C>(running[i / kSlots]); });

    int64_t length = size.width * C, height = size.height;
    if (src.isContiguous(length)) length *= std::exchange(height, 1);
    for (int64_t y = 0; y < height; ++y) {
        const T *rowA = src.a[y], *rowB = src.b[y];
        const auto take = [&](int slot, int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto a = simd::load(rowA + x, count), b = simd::load(rowB + x, count);
            simd::unroll<kCount>([&](auto e) RVX_INLINE_LAMBDA {
                V& lanes = partial[e][slot];
                const V terms = measure<kExtremes[e].term>(a, b);
                const auto pickFrom = [&](V next) RVX_INLINE_LAMBDA { return kExtremes[e].pick(lanes, next); };
                if constexpr (How == Scan::pixels) {
                    simd::unroll<N / C>([&](auto pixel) RVX_INLINE_LAMBDA {
                        if (pixel * C < simd::countOf<N>(count)) lanes = pickFrom(lanesFrom<pixel * C, C>(terms));
                    });
                } else if constexpr (std::is_same_v<decltype(count), simd::Whole>) {
                    lanes = pickFrom(terms);
                } else {
                    lanes = select(simd::firstLanes<T>(count), pickFrom(terms), lanes);
                }
            });
        };
        int64_t x = 0;
        if constexpr (kSlots > 1) {
            for (; x + (kSlots - 1) * kStride + N <= length; x += kSlots * kStride)
                simd::unroll<kSlots>([&](auto slot) RVX_INLINE_LAMBDA { take(slot, x + slot * kStride, simd::whole); });
        }
        forEachPixelVector<T, C>(x, length, [&](int64_t at, auto count) RVX_INLINE_LAMBDA { take(0, at, count); });
    }

    simd::unroll<kCount>([&](auto e) RVX_INLINE_LAMBDA {
        V result = partial[e][0];
        simd::unroll<kSlots - 1>([&](auto slot)
                                     RVX_INLINE_LAMBDA { result = kExtremes[e].pick(partial[e][slot + 1], result); });
        if constexpr (How == Scan::vectors) result = extremes::fold<kExtremes[e], C>(result);
        simd::unroll<C>([&](auto c) RVX_INLINE_LAMBDA { running[e][c] = lane(result, c); });
    });
}

}  // namespace rvx::stats
