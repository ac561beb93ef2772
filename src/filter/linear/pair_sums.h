// Exact integer sums of pixel pairs. Their instances take long to compile, so those for 8-bit and 16-bit pixels are
// made in two files.
#pragma once

#include "filter/linear/block_sums.h"

namespace rvx::filter {

/// Multiplies two neighbouring taps with their two pixels in each 32-bit lane.
struct PairedTaps {
    using Sum = int32_t;
    static constexpr int kColumns = 2;
    static constexpr Sum start = 0;
    Kernel<int16_t> kernel;
    int64_t split;

    RVX_INLINE int64_t column(int64_t i) const { return i; }

    template <int N>
    RVX_INLINE simd::Vec<int16_t, 2 * N> load(const auto* p, int64_t column, int64_t channels, auto count) const {
        // The zero that ends an odd row meets the last pixel again, not the one beyond the window.
        return simd::loadPairs<N>(p, column + 1 < kernel.width ? int(channels) : 0, count);
    }
    template <int N>
    RVX_INLINE simd::Vec<Sum, N> add(simd::Vec<Sum, N> sum, simd::Vec<int16_t, 2 * N> pairs,
                                     const int16_t* pTaps) const {
        const simd::Vec<int32_t, N> taps = loadValue(reinterpret_cast<const int32_t*>(pTaps));
        // Regrouped, the additions would need more registers than there are.
        return simd::inRegisters(simd::addDotPairs(sum, pairs, simd::bitCast<int16_t>(taps)));
    }
};

template <class T>
void sumPairs(const Windows<T>& windows, const Kernel<int16_t>& kernel, Rows<int32_t> sums) {
    sumBlocks<Shape<3, 3>, Shape<3>, Shape<5>>(PairedTaps{kernel, kernel.width}, windows, sums);
}

}  // namespace rvx::filter
