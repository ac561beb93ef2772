// Sums a block of windows in registers. Each source vector is loaded and converted once for all the destination rows of
// the block, and each sum still takes its taps in the order that its rule gives.
//
// A rule says how one step, of one or two taps, enters the sums:
//   Sum, start       the type of a sum, and its value before the first step
//   kernel, split    the kernel, and the column at which a second pass through its rows starts
//   kColumns         the kernel columns of a step
//   column(i)        the kernel column that comes i-th
//   load<N>(p, ...)  the pixels of a step, for N sums
//   add(sums, pixels, pTap)
#pragma once

#include <algorithm>

#include "filter/linear/sums.h"
#include "simd/simd.h"

namespace rvx::filter {

/// In place of a kernel width that is known when compiling, which unrolls the kernel's rows and allows no split.
inline constexpr int kAnyWidth = 0;

/// Sums Height rows of N lanes. The kernel must have at least Height - 1 rows.
template <int KernelWidth, int Height, int N, class Rule, class T, class Count>
RVX_INLINE void sumBlock(Rule rule, Rows<const T> src, int64_t channels, Rows<typename Rule::Sum> out, Count count) {
    if constexpr (KernelWidth != kAnyWidth) rule.split = rule.kernel.width = KernelWidth;
    const int64_t width = rule.kernel.width, stride = rule.kernel.stride();
    simd::Vec<typename Rule::Sum, N> sums[Height];
    simd::unroll<Height>([&](auto y) RVX_INLINE_LAMBDA { sums[y] = rule.start; });

    for (int64_t first = 0, end = rule.split; first < width; first = end, end = width) {
        const T* row = src.origin;
        const auto* taps = rule.kernel.taps;  // for the block's first row; each further row is one kernel row behind

        // The next source row enters the sums of the rows from Top to Bottom.
        const auto addRow = [&]<int Top, int Bottom>() RVX_INLINE_LAMBDA {
            const auto addStep = [&](int64_t i) RVX_INLINE_LAMBDA {
                const int64_t column = rule.column(i);
                const auto pixels = rule.template load<N>(row + column * channels, column, channels, count);
                simd::unroll<Bottom - Top + 1>([&](auto k) RVX_INLINE_LAMBDA {
                    sums[Top + k] = rule.add(sums[Top + k], pixels, taps + column - (Top + k) * stride);
                });
            };
            if constexpr (KernelWidth != kAnyWidth) {
                constexpr int kSteps = divideUp(KernelWidth, Rule::kColumns);
                simd::unroll<kSteps>([&](int step) RVX_INLINE_LAMBDA { addStep(step * Rule::kColumns); });
            } else {
                int64_t i = first;
                do addStep(i);
                while ((i += Rule::kColumns) < end);
            }
            row = addBytes(row, src.step);
            taps += stride;
        };
        simd::unroll<Height - 1>([&](auto y) RVX_INLINE_LAMBDA { addRow.template operator()<0, y>(); });
        for (int64_t r = Height - 1; r < rule.kernel.height; ++r) addRow.template operator()<0, Height - 1>();
        simd::unroll<Height - 1>([&](auto y) RVX_INLINE_LAMBDA { addRow.template operator()<y + 1, Height - 1>(); });
    }
    simd::unroll<Height>([&](auto y) RVX_INLINE_LAMBDA { simd::store(out[y], sums[y], count); });
}

/// Sums a multiple of Height rows. With Whole blocks the rows must have at least N elements.
template <int KernelWidth, int Height, int N, bool Whole, class Rule, class T>
[[gnu::noinline]] void sumBands(const Rule rule, const Windows<T> windows, Rows<typename Rule::Sum> sums) {
    for (int64_t y = 0; y < windows.height; y += Height) {
        const auto block = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            sumBlock<KernelWidth, Height, N>(rule, windows.src.from(x, y), windows.channels, sums.from(x, y), count);
        };
        for (int64_t x = 0; x < windows.length; x += N) {
            if constexpr (Whole) block(std::min(x, windows.length - N), simd::whole);  // the last two overlap
            else block(x, simd::countFrom<N>(windows.length, x));
        }
    }
}

/// Sums a multiple of Height rows, in blocks that suit their length.
template <int KernelWidth, int Height, class Rule, class T>
void sumRows(const Rule& rule, const Windows<T>& windows, Rows<typename Rule::Sum> sums) {
    // The sums take half of the registers; four vectors a row are enough to hide the latency.
    constexpr int kFew = simd::kLanes<typename Rule::Sum>;
    constexpr int kMany = kFew * std::min(4, simd::kVectorsInRegisters / 2 / Height);
    if (windows.length >= kMany) sumBands<KernelWidth, Height, kMany, true>(rule, windows, sums);
    else sumBands<KernelWidth, Height, kFew, false>(rule, windows, sums);
}

/// Sums any number of rows. The loop over a kernel row costs too much if it is short: those of Unrolled widths have
/// none.
template <int... Unrolled, class Rule, class T>
void sumBlocks(const Rule& rule, const Windows<T>& windows, Rows<typename Rule::Sum> sums) {
    auto sumUpperRows = sumRows<kAnyWidth, kRowsTogether, Rule, T>;
    ((sumUpperRows = rule.kernel.width == Unrolled ? sumRows<Unrolled, kRowsTogether, Rule, T> : sumUpperRows), ...);

    const int64_t y = rule.kernel.height < kRowsTogether - 1 ? 0 : windows.height - windows.height % kRowsTogether;
    sumUpperRows(rule, windows.part({0, 0}, {windows.length, y}), sums);
    if (y < windows.height)
        sumRows<kAnyWidth, 1>(rule, windows.part({0, y}, {windows.length, windows.height - y}), sums.from(0, y));
}

}  // namespace rvx::filter
