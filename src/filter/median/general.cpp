// Any mask: the value of rank n / 2 among the n values of each window, for each channel on its own.
#include <algorithm>
#include <cstring>

#include "filter/median/kernels.h"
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

}  // namespace

template <class T>
void filterGeneral(const Job<T>& job, void* scratch) {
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
