// Any mask: the value of rank n / 2 among the n values of each window, for each channel on its own.
#include <algorithm>
#include <cstring>

#include <limits>
#include "filter/median/kernels.h"

#include "base/map_rows.h"
#include "filter/median/keys.h"

namespace rvx::filter::median {
namespace {

/// One channel of a block: pixels `distance` elements apart, the first at `first`.
struct Channel {
    int64_t first, distance, pixels;
};

/// A histogram of the window, slid along each row. The median is the least value whose running count reaches the
/// rank, and moves only as far as the values that enter and leave move it.
void histogramRows(const Job<Rvx8u>& job, Channel channel) {
    const Windows<Rvx8u>& windows = job.windows;
    const auto [mw, mh] = job.mask;
    const int64_t rank = mw * mh / 2 + 1;
    for (int64_t y = 0; y < windows.height; ++y) {
        uint32_t counts[256] = {};
        const auto at = [&](int64_t row, int64_t column) {
            return windows.src[y + row][channel.first + column * channel.distance];
        };
        for (int64_t row = 0; row < mh; ++row)
            for (int64_t column = 0; column < mw; ++column) ++counts[at(row, column)];
        int median = 0;
        int64_t atOrBelow = counts[0];
        while (atOrBelow < rank) atOrBelow += counts[++median];
        Rvx8u* const out = job.dst[y] + channel.first;
        out[0] = Rvx8u(median);
        for (int64_t x = 1; x < channel.pixels; ++x) {
            for (int64_t row = 0; row < mh; ++row) {
                const Rvx8u leaving = at(row, x - 1), entering = at(row, x - 1 + mw);
                --counts[leaving], ++counts[entering];
                atOrBelow += (entering <= median) - (leaving <= median);
            }
            if (atOrBelow >= rank) {
                while (atOrBelow - counts[median] >= rank) atOrBelow -= counts[median--];
            } else {
                while (atOrBelow < rank) atOrBelow += counts[++median];
            }
            out[x * channel.distance] = Rvx8u(median);
        }
    }
}

/// The window's keys in order, kept so as each value leaves and enters.
template <class T>
void sortedRows(const Job<T>& job, Channel channel, Key<T>* keys) {
    using K = Key<T>;
    const Windows<T>& windows = job.windows;
    const auto [mw, mh] = job.mask;
    const int64_t n = mw * mh;
    for (int64_t y = 0; y < windows.height; ++y) {
        const auto at = [&](int64_t row, int64_t column) {
            return orderKey(loadValue(windows.src[y + row] + channel.first + column * channel.distance));
        };
        for (int64_t row = 0; row < mh; ++row)
            for (int64_t column = 0; column < mw; ++column) keys[row * mw + column] = at(row, column);
        std::sort(keys, keys + n);
        T* const out = job.dst[y] + channel.first;
        storeValue(out, valueOfKey<T>(keys[n / 2]));
        for (int64_t x = 1; x < channel.pixels; ++x) {
            for (int64_t row = 0; row < mh; ++row) {
                const K leaving = at(row, x - 1), entering = at(row, x - 1 + mw);
                K* const gone = std::lower_bound(keys, keys + n, leaving);
                if (entering > leaving) {
                    K* const end = std::lower_bound(gone + 1, keys + n, entering);
                    std::memmove(gone, gone + 1, (end - gone - 1) * sizeof(K));
                    end[-1] = entering;
                } else if (entering < leaving) {
                    K* const place = std::upper_bound(keys, gone, entering);
                    std::memmove(place + 1, place, (gone - place) * sizeof(K));
                    *place = entering;
                }
            }
            storeValue(out + x * channel.distance, valueOfKey<T>(keys[n / 2]));
        }
    }
}

/// The order keys of a vector of values.
template <class T, class V>
RVX_INLINE auto keysOf(V values) {
    using K = Key<T>;
    const auto bits = simd::bitCast<K>(values);
    if constexpr (std::is_floating_point_v<T>) {
        using S = std::make_signed_t<K>;
        const auto negative = simd::bitCast<K>(simd::bitCast<S>(bits) >> int(8 * sizeof(K) - 1));
        return bits ^ (negative | simd::Vec<K>(K(K(1) << (8 * sizeof(K) - 1))));
    } else if constexpr (std::is_signed_v<T>) {
        return bits ^ simd::Vec<K>(K(K(1) << (8 * sizeof(K) - 1)));
    } else {
        return bits;
    }
}

template <class T, class V>
RVX_INLINE auto valuesOf(V keys) {
    using K = Key<T>;
    constexpr K kSign = K(K(1) << (8 * sizeof(K) - 1));
    if constexpr (std::is_floating_point_v<T>) {
        using S = std::make_signed_t<K>;
        const auto negative = simd::bitCast<K>(simd::bitCast<S>(keys) >> int(8 * sizeof(K) - 1));
        return simd::bitCast<T>(keys ^ (~negative | simd::Vec<K>(kSign)));
    } else {
        return simd::bitCast<T>(std::is_signed_v<T> ? keys ^ simd::Vec<K>(kSign) : keys);
    }
}

/// Whether a window's count fits the lanes of its keys.
template <class T>
bool countsInLanes(Size mask) {
    return mask.width * mask.height <= int64_t{std::numeric_limits<Key<T>>::max()};
}

/// Each lane's median found bit by bit from the top: a bit is set when fewer than n / 2 + 1 keys lie below the bits
/// found so far with that bit set. Keys are compared with their sign bit flipped, as signed lanes compare faster.
template <class T>
void radixInLanes(const Job<T>& job) {
    using K = Key<T>;
    using S = std::make_signed_t<K>;
    using V = simd::Vec<K>;
    constexpr int64_t kLanes = simd::kLanes<K>, kKeptKeys = 16384 / simd::kVectorBytes;
    const V sign(K(K(1) << (8 * sizeof(K) - 1)));
    const Windows<T>& windows = job.windows;
    const auto [mw, mh] = job.mask;
    const int64_t n = mw * mh;
    const V rank(K(n / 2));
    alignas(64) S keys[kKeptKeys][kLanes];
    for (int64_t y = 0; y < windows.height; ++y) {
        const auto step = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto keysAt = [&](int64_t row, int64_t column) RVX_INLINE_LAMBDA {
                const auto values = simd::load<kLanes>(windows.src[y + row] + x + column * windows.channels, count);
                return simd::bitCast<S>(keysOf<T>(values) ^ sign);
            };
            // The keys are made once for all the passes, where they fit.
            const bool kept = n <= kKeptKeys;
            if (kept)
                for (int64_t row = 0; row < mh; ++row)
                    for (int64_t column = 0; column < mw; ++column)
                        simd::store(keys[row * mw + column], keysAt(row, column));
            V median(K(0));
            for (int bit = 8 * sizeof(K) - 1; bit >= 0; --bit) {
                const V candidate = median | V(K(K(1) << bit));
                const auto below = simd::bitCast<S>(candidate ^ sign);
                // Two counts, so that the additions do not wait for one another.
                V even(K(0)), odd(K(0));
                const auto tally = [&](V& count, simd::Vec<S> key) RVX_INLINE_LAMBDA {
                    // A true lane is all ones, so that taking it away counts one.
                    count = count - simd::select(simd::maskFor<K>(key < below), V(K(~K(0))), V(K(0)));
                };
                if (kept) {
                    int64_t i = 0;
                    for (; i + 2 <= n; i += 2) tally(even, simd::load(keys[i])), tally(odd, simd::load(keys[i + 1]));
                    if (i < n) tally(even, simd::load(keys[i]));
                } else {
                    for (int64_t row = 0; row < mh; ++row) {
                        int64_t column = 0;
                        for (; column + 2 <= mw; column += 2)
                            tally(even, keysAt(row, column)), tally(odd, keysAt(row, column + 1));
                        if (column < mw) tally(even, keysAt(row, column));
                    }
                }
                median = simd::select(even + odd <= rank, candidate, median);
            }
            T* const out = job.dst[y] + x;
            if (job.keepsAlpha) simd::storeBlended(out, valuesOf<T>(median), colorLanes<T>(), count);
            else simd::store(out, valuesOf<T>(median), count);
        };
        int64_t x = 0;
        for (; x + kLanes <= windows.length; x += kLanes) step(x, simd::whole);
        if (x < windows.length) step(x, windows.length - x);
    }
}

}  // namespace

template <class T>
void filterGeneral(const Job<T>& job, void* scratch) {
    if constexpr (sizeof(T) <= 4) {
        if (countsInLanes<T>(job.mask)) return radixInLanes(job);
    }
    const int64_t distance = job.windows.channels, colors = job.keepsAlpha ? 3 : distance;
    for (int64_t c = 0; c < colors; ++c) {
        const Channel channel{c, distance, job.windows.length / distance};
        if constexpr (sizeof(T) == 1) histogramRows(job, channel);
        else sortedRows(job, channel, static_cast<Key<T>*>(scratch));
    }
}

template void filterGeneral(const Job<Rvx8u>&, void*);
template void filterGeneral(const Job<Rvx16u>&, void*);
template void filterGeneral(const Job<Rvx16s>&, void*);
template void filterGeneral(const Job<Rvx32f>&, void*);
template void filterGeneral(const Job<Rvx64f>&, void*);

}  // namespace rvx::filter::median
