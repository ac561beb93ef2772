// The partial sums that the taps are dealt out to are called lanes here. Each is a whole vector, of up to 16 elements
// of the destination row.
#include <algorithm>

#include "base/carver.h"
#include "filter/linear/sums.h"
#include "simd/simd.h"

namespace rvx::filter {
namespace {

using Floats = simd::Vec<float>;

/// One-channel kernel rows of at least this many taps start their lanes at a multiple of 64 bytes.
template <class T>
constexpr int64_t kAlignedFrom = sizeof(T) == 1 ? 4800 : 2193;

RVX_INLINE Floats fold(auto lane) {
    const auto pair = [&](int i) RVX_INLINE_LAMBDA { return lane(i) + lane(i + 8); };
    return ((pair(7) + pair(1)) + (pair(5) + pair(3))) + ((pair(6) + pair(0)) + (pair(4) + pair(2)));
}

/// Adds one kernel row to `count` sums. The `head` taps in front of the lanes and those behind them enter one by one.
template <class T>
RVX_INLINE Floats addRow(Floats sum, const T* row, int64_t count, int64_t channels, const float* taps, int64_t width,
                         int64_t head) {
    const auto addTaps = [&](Floats total, int64_t first, int64_t end, int64_t step) RVX_INLINE_LAMBDA {
        for (int64_t c = first; c < end; c += step)
            total = simd::fma(simd::loadAs<float>(row + c * channels, count), taps[c], total);
        return total;
    };
    const int64_t block = std::is_integral_v<T> && channels == 1 ? 32 : 16;
    const int64_t tail = std::is_floating_point_v<T> ? width : width - (width - head) % block;

    const auto lane = [&](int i) RVX_INLINE_LAMBDA {
        const Floats first = addTaps(0, head + i, tail, block);
        return block == 32 ? first + addTaps(0, head + 16 + i, tail, block) : first;
    };
    return fold(lane) + addTaps(addTaps(sum, 0, head, 1), tail, width, 1);
}

}  // namespace

template <class T>
void sumInLanes(const Windows<T>& windows, const Kernel<float>& kernel, Rows<float> sums) {
    const bool aligns = windows.channels == 1 && kernel.width >= kAlignedFrom<T>;
    const auto headOf = [&](const T* row) -> int64_t {
        if (!aligns) return 0;
        const int64_t gap = bytesToAlignment(row);
        return gap % sizeof(T) == 0 ? gap / sizeof(T) : kernel.width;
    };
    const int64_t together = aligns ? 1 : Floats::kSize;  // aligning gives each pixel a head of its own

    for (int64_t y = 0; y < windows.height; ++y) {
        for (int64_t x = 0; x < windows.length; x += together) {
            const int64_t count = std::min(together, windows.length - x);
            Floats sum = 0;
            for (int64_t r = 0; r < kernel.height; ++r) {
                const T* row = windows.src[y + r] + x;
                sum = addRow(sum, row, count, windows.channels, kernel[r], kernel.width, headOf(row));
            }
            simd::store(sums[y] + x, sum, count);
        }
    }
}

template void sumInLanes(const Windows<uint8_t>&, const Kernel<float>&, Rows<float>);
template void sumInLanes(const Windows<uint16_t>&, const Kernel<float>&, Rows<float>);
template void sumInLanes(const Windows<int16_t>&, const Kernel<float>&, Rows<float>);
template void sumInLanes(const Windows<float>&, const Kernel<float>&, Rows<float>);

}  // namespace rvx::filter
