// Any mask: the value of rank n / 2 among the n values of each window, for each channel on its own.
#include <algorithm>
#include <array>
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

/// Each lane's value of rank n / 2 among n kept keys, found bit by bit from the top: a bit is set when fewer than
/// n / 2 + 1 keys lie below the bits found so far with that bit set. Keys have their sign bit flipped, as signed lanes
/// compare faster, and so has the result.
template <class S>
RVX_INLINE simd::Vec<S> rankInLanes(const S (*keys)[simd::kLanes<S>], int64_t n) {
    using K = std::make_unsigned_t<S>;
    using V = simd::Vec<K>;
    const V sign(K(K(1) << (8 * sizeof(K) - 1))), rank(K(n / 2));
    V median(K(0));
    for (int bit = 8 * sizeof(K) - 1; bit >= 0; --bit) {
        const V candidate = median | V(K(K(1) << bit));
        const auto below = simd::bitCast<S>(candidate ^ sign);
        // Two counts, so that the additions do not wait for one another. A true lane is all ones, so that taking it
        // away counts one.
        V even(K(0)), odd(K(0));
        const auto tally = [&](V& count, simd::Vec<S> key) RVX_INLINE_LAMBDA {
            count = count - simd::select(simd::maskFor<K>(key < below), V(K(~K(0))), V(K(0)));
        };
        int64_t i = 0;
        for (; i + 2 <= n; i += 2) tally(even, simd::load(keys[i])), tally(odd, simd::load(keys[i + 1]));
        if (i < n) tally(even, simd::load(keys[i]));
        median = simd::select(even + odd <= rank, candidate, median);
    }
    return simd::bitCast<S>(median ^ sign);
}

/// The keys of a window's element at x, as signed lanes with the sign bit flipped.
template <class T, class Count>
RVX_INLINE auto signedKeysAt(const Job<T>& job, int64_t y, int64_t x, int64_t row, int64_t column, Count count) {
    using K = Key<T>;
    const auto values =
        simd::load<simd::kLanes<K>>(job.windows.src[y + row] + x + column * job.windows.channels, count);
    return simd::bitCast<std::make_signed_t<K>>(keysOf<T>(values) ^ simd::Vec<K>(K(K(1) << (8 * sizeof(K) - 1))));
}

template <class T, class Count>
RVX_INLINE void storeMedians(const Job<T>& job, T* out, simd::Vec<Key<T>> medians, Count count) {
    if (job.keepsAlpha) simd::storeBlended(out, valuesOf<T>(medians), colorLanes<T>(), count);
    else simd::store(out, valuesOf<T>(medians), count);
}

/// Each lane's median, with pixels in the lanes of its keys.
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
            V median;
            if (n <= kKeptKeys) {
                // The keys are made once for all the passes.
                for (int64_t row = 0; row < mh; ++row)
                    for (int64_t column = 0; column < mw; ++column)
                        simd::store(keys[row * mw + column], signedKeysAt(job, y, x, row, column, count));
                median = simd::bitCast<K>(rankInLanes(keys, n)) ^ sign;
            } else {
                median = V(K(0));
                for (int bit = 8 * sizeof(K) - 1; bit >= 0; --bit) {
                    const V candidate = median | V(K(K(1) << bit));
                    const auto below = simd::bitCast<S>(candidate ^ sign);
                    V even(K(0)), odd(K(0));
                    const auto tally = [&](V& total, simd::Vec<S> key) RVX_INLINE_LAMBDA {
                        total = total - simd::select(simd::maskFor<K>(key < below), V(K(~K(0))), V(K(0)));
                    };
                    for (int64_t row = 0; row < mh; ++row) {
                        int64_t column = 0;
                        for (; column + 2 <= mw; column += 2)
                            tally(even, signedKeysAt(job, y, x, row, column, count)),
                                tally(odd, signedKeysAt(job, y, x, row, column + 1, count));
                        if (column < mw) tally(even, signedKeysAt(job, y, x, row, column, count));
                    }
                    median = simd::select(even + odd <= rank, candidate, median);
                }
            }
            storeMedians(job, job.dst[y] + x, median, count);
        };
        int64_t x = 0;
        for (; x + kLanes <= windows.length; x += kLanes) step(x, simd::whole);
        if (x < windows.length) step(x, windows.length - x);
    }
}

/// The most window elements whose halves halvesInLanes keeps on the stack.
constexpr int64_t kKeptHalves = 8192 / simd::kVectorBytes;

/// Keys of 16 or 32 bits whose window fits the stack: the median's upper half first, as the median of the keys' upper
/// halves, then its lower half, as the median of the lower halves of the keys that share that upper half, the others
/// held at the least or greatest half. Halves have twice as many lanes and half as many bits, so this does half the
/// work of radixInLanes. Medians of a monotonic function of the keys are that function of their median.
template <class T>
void halvesInLanes(const Job<T>& job) {
    using K = Key<T>;
    using S = std::make_signed_t<K>;
    using D = std::conditional_t<sizeof(K) == 4, int16_t, int8_t>;
    using U = std::make_unsigned_t<D>;
    constexpr int kHalfBits = 4 * sizeof(K);
    constexpr int64_t kLanes = simd::kLanes<K>, kKeptKeys = kKeptHalves;
    const Windows<T>& windows = job.windows;
    const auto [mw, mh] = job.mask;
    const int64_t n = mw * mh;
    const simd::Vec<S> lowBits(S((K(1) << kHalfBits) - 1)), halfSign(S(K(1) << (kHalfBits - 1)));
    const simd::Vec<D> least(std::numeric_limits<D>::min()), greatest(std::numeric_limits<D>::max());
    alignas(64) D upper[kKeptKeys][simd::kLanes<D>], lower[kKeptKeys][simd::kLanes<D>];
    for (int64_t y = 0; y < windows.height; ++y) {
        // Two vectors of keys at a time, whose halves fill one vector each.
        const auto step = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            constexpr bool kWhole = std::is_same_v<decltype(count), simd::Whole>;
            const auto second = [&] {
                if constexpr (kWhole) return count;
                else return std::max<int64_t>(count - kLanes, 0);  // a count below 0 is not a count
            }();
            for (int64_t row = 0; row < mh; ++row)
                for (int64_t column = 0; column < mw; ++column) {
                    const auto a = signedKeysAt(job, y, x, row, column, count);
                    const auto b = signedKeysAt(job, y, x + kLanes, row, column, second);
                    const int64_t i = row * mw + column;
                    // Both halves are signed, the lower one by taking away half its range, so that packing is exact.
                    simd::store(upper[i], simd::packInBlocks<D>(a >> kHalfBits, b >> kHalfBits));
                    simd::store(lower[i], simd::packInBlocks<D>((a & lowBits) - halfSign, (b & lowBits) - halfSign));
                }
            const simd::Vec<D> high = rankInLanes(upper, n);
            for (int64_t i = 0; i < n; ++i) {
                const simd::Vec<D> u = simd::load(upper[i]);
                const simd::Vec<D> outside = simd::select(u > high, greatest, least);
                simd::store(lower[i], simd::select(u == high, simd::load(lower[i]), outside));
            }
            const simd::Vec<D> low = rankInLanes(lower, n);
            const auto keys =
                simd::joinInBlocks(simd::bitCast<U>(low) ^ U(U(1) << (kHalfBits - 1)), simd::bitCast<U>(high));
            const simd::Vec<K> sign(K(K(1) << (8 * sizeof(K) - 1)));
            T* const out = job.dst[y] + x;
            storeMedians(job, out, keys.lo ^ sign, count);
            if constexpr (kWhole) storeMedians(job, out + kLanes, keys.hi ^ sign, count);
            else if (second > 0) storeMedians(job, out + kLanes, keys.hi ^ sign, second);
        };
        int64_t x = 0;
        for (; x + 2 * kLanes <= windows.length; x += 2 * kLanes) step(x, simd::whole);
        if (x < windows.length) step(x, windows.length - x);
    }
}

/// The most window elements whose bytes bytesInLanes keeps on the stack.
constexpr int64_t kKeptBytes = 4096 / simd::kVectorBytes;

/// 32-bit keys whose window fits the stack, a byte at a time from the top, as halvesInLanes takes halves: each byte of
/// the median is the median of that byte of the keys that share all bytes above it, the others held at the least or
/// greatest byte. Bytes fill four times the lanes of the keys with a quarter of their bits.
template <class T>
void bytesInLanes(const Job<T>& job) {
    using K = Key<T>;
    static_assert(sizeof(K) == 4);
    using B = simd::Vec<int8_t>;
    constexpr int64_t kLanes = simd::kLanes<K>;
    const Windows<T>& windows = job.windows;
    const auto [mw, mh] = job.mask;
    const int64_t n = mw * mh;
    const B zero(int8_t(0)), least(int8_t(-128)), greatest(int8_t(127));
    // bytes[j]: byte j of each key (3 the top one) as a signed byte, the lower ones with their top bit flipped. state:
    // whether a key's bytes so far lie below (-1), at (0) or above (1) the median's.
    alignas(64) int8_t bytes[4][kKeptBytes][simd::kLanes<int8_t>], state[kKeptBytes][simd::kLanes<int8_t>];
    for (int64_t y = 0; y < windows.height; ++y) {
        // Four vectors of keys at a time, whose bytes fill one vector each.
        const auto step = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            constexpr bool kWhole = std::is_same_v<decltype(count), simd::Whole>;
            const auto countOf = [&](int k) {
                if constexpr (kWhole) return count;
                else return std::clamp<int64_t>(count - k * kLanes, 0, kLanes);  // a count below 0 is not a count
            };
            for (int64_t row = 0; row < mh; ++row)
                for (int64_t column = 0; column < mw; ++column) {
                    std::array<simd::Vec<uint8_t>, 4> keys;
                    for (int k = 0; k < 4; ++k)
                        keys[k] = simd::bitCast<uint8_t>(signedKeysAt(job, y, x + k * kLanes, row, column, countOf(k)));
                    const auto planes = simd::deinterleave(keys);
                    const int64_t i = row * mw + column;
                    for (int j = 0; j < 4; ++j)
                        simd::store(bytes[j][i], simd::bitCast<int8_t>(j == 3 ? planes[j] : planes[j] ^ uint8_t(0x80)));
                }
            B medians[4];
            for (int j = 3; j >= 0; --j) {
                medians[j] = rankInLanes(bytes[j], n);
                if (j == 0) break;
                for (int64_t i = 0; i < n; ++i) {
                    const B b = simd::load(bytes[j][i]), was = j == 3 ? zero : simd::load(state[i]);
                    const B order =
                        simd::select(b > medians[j], B(int8_t(1)), simd::select(b < medians[j], B(int8_t(-1)), zero));
                    const B now = simd::select(was == int8_t(0), order, was);
                    simd::store(state[i], now);
                    simd::store(bytes[j - 1][i], simd::select(now == int8_t(0), simd::load(bytes[j - 1][i]),
                                                              simd::select(now > int8_t(0), greatest, least)));
                }
            }
            std::array<simd::Vec<uint8_t>, 4> planes;
            for (int j = 0; j < 4; ++j) {
                const auto u = simd::bitCast<uint8_t>(medians[j]);
                planes[j] = j == 3 ? u : u ^ uint8_t(0x80);
            }
            const auto words = simd::interleave(planes);
            const simd::Vec<K> sign(K(K(1) << 31));
            const simd::Vec<K> keys[4] = {simd::bitCast<K>(words[0]), simd::bitCast<K>(words[1]),
                                          simd::bitCast<K>(words[2]), simd::bitCast<K>(words[3])};
            T* const out = job.dst[y] + x;
            for (int k = 0; k < 4; ++k) {
                if constexpr (kWhole) storeMedians(job, out + k * kLanes, keys[k] ^ sign, count);
                else if (countOf(k) > 0) storeMedians(job, out + k * kLanes, keys[k] ^ sign, countOf(k));
            }
        };
        int64_t x = 0;
        for (; x + 4 * kLanes <= windows.length; x += 4 * kLanes) step(x, simd::whole);
        if (x < windows.length) step(x, windows.length - x);
    }
}

}  // namespace

template <class T>
void filterGeneral(const Job<T>& job, void* scratch) {
    if constexpr (sizeof(T) <= 4) {
        if constexpr (sizeof(T) >= 2) {
            const int64_t n = job.mask.width * job.mask.height;
            if constexpr (sizeof(Key<T>) == 4)
                if (n <= kKeptBytes) return bytesInLanes(job);
            if (n <= kKeptHalves) return halvesInLanes(job);
        }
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
