// Sums a block of windows in registers. Each source vector is loaded and converted once for all the destination rows of
// the block, and each sum still takes its taps in the order that its rule gives.
//
// A rule says how one step, of one or two taps, enters the sums:
//   Sum, kLeast      the type of a sum, and the fewest lanes that the rule works on
//   kernel, split    the kernel, and the column at which a second pass through its rows starts
//   kColumns         the kernel columns of a step
//   start            the value of an empty sum
//   column(i)        the kernel column that comes i-th
//   load<N>(p, ...)  the operand of a step
//   add(sum, operand, pTap)
//   inOrder(sum)     the finished sums, as they lie in a row
#pragma once

#include <algorithm>

#include "filter/linear/sums.h"
#include "simd/simd.h"

namespace rvx::filter {

/// Sums Height rows of N lanes. The kernel must have at least Height - 1 rows.
template <int Height, int N, class Rule, class T, class Count>
RVX_INLINE void sumBlock(const Rule& rule, Rows<const T> src, int64_t channels, Rows<typename Rule::Sum> out,
                         Count count) {
    const auto& kernel = rule.kernel;
    const int64_t stride = kernel.stride();
    simd::Vec<typename Rule::Sum, N> sums[Height];
    simd::unroll<Height>([&](auto y) RVX_INLINE_LAMBDA { sums[y] = rule.start; });

    for (int64_t first = 0, end = rule.split; first < kernel.width; first = end, end = kernel.width) {
        const T* row = src.origin;
        const auto* taps = kernel.taps;  // of the block's first row; each further row is one kernel row behind

        // The next source row enters the sums of the rows from Top to Bottom.
        const auto addRow = [&]<int Top, int Bottom>() RVX_INLINE_LAMBDA {
            int64_t i = first;
            do {
                const int64_t column = rule.column(i);
                const auto operand = rule.template load<N>(row + column * channels, column, channels, count);
                simd::unroll<Bottom - Top + 1>([&](auto k) RVX_INLINE_LAMBDA {
                    sums[Top + k] = rule.add(sums[Top + k], operand, taps + column - (Top + k) * stride);
                });
            } while ((i += Rule::kColumns) < end);
            row = addBytes(row, src.step);
            taps += stride;
        };
        simd::unroll<Height - 1>([&](auto y) RVX_INLINE_LAMBDA { addRow.template operator()<0, y>(); });
        for (int64_t r = Height - 1; r < kernel.height; ++r) addRow.template operator()<0, Height - 1>();
        simd::unroll<Height - 1>([&](auto y) RVX_INLINE_LAMBDA { addRow.template operator()<y + 1, Height - 1>(); });
    }
    simd::unroll<Height>([&](auto y) RVX_INLINE_LAMBDA { simd::store(out[y], rule.inOrder(sums[y]), count); });
}

/// Sums the rows from `y` on in bands of Height, and returns the first row that is left.
template <int Height, class Rule, class T>
[[gnu::noinline]] int64_t sumBands(const Rule rule, const Windows<T> windows, Rows<typename Rule::Sum> sums,
                                   int64_t y) {
    // The sums take half of the registers; four vectors a row are enough to hide the latency.
    constexpr int kVectors = std::min(4, simd::kVectorsInRegisters / 2 / Height);
    constexpr int N = std::max(kVectors * simd::kLanes<typename Rule::Sum>, Rule::kLeast);
    const int64_t length = windows.length;

    for (; y + Height <= windows.height; y += Height) {
        if (length >= N) {
            for (int64_t next = 0; next < length; next += N) {
                const int64_t x = std::min(next, length - N);  // the last block overlaps the one before
                sumBlock<Height, N>(rule, windows.src.from(x, y), windows.channels, sums.from(x, y), simd::whole);
            }
        } else {
            for (int64_t x = 0; x < length; x += Rule::kLeast)
                sumBlock<Height, Rule::kLeast>(rule, windows.src.from(x, y), windows.channels, sums.from(x, y),
                                               simd::countFrom<Rule::kLeast>(length, x));
        }
    }
    return y;
}

template <class Rule, class T>
void sumBlocks(const Rule& rule, const Windows<T>& windows, Rows<typename Rule::Sum> sums) {
    const int64_t y = rule.kernel.height >= kRowsTogether - 1 ? sumBands<kRowsTogether>(rule, windows, sums, 0) : 0;
    if (y < windows.height) sumBands<1>(rule, windows, sums, y);
}

}  // namespace rvx::filter
