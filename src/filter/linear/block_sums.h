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
/// In place of a kernel height that is known when compiling, which unrolls the loop over the source rows of a block and
/// lets the block be higher than the kernel.
inline constexpr int kAnyHeight = 0;

/// The size of the kernels that a block serves, where it is known when compiling, and the rows of its blocks where
/// fewer and wider suit it better than the most that the sums allow.
template <int Width, int Height = kAnyHeight, int BlockRows = 0>
struct Shape {
    static constexpr int kWidth = Width, kHeight = Height, kBlockRows = BlockRows;
};
using AnyShape = Shape<kAnyWidth>;

/// The rows of a shape's blocks, where the sums allow `most`.
template <class S>
constexpr int blockRows(int most) {
    return S::kBlockRows ? S::kBlockRows : most;
}

/// Sums Height rows of N lanes. A kernel of any height must have at least Height - 1 rows.
template <class KernelShape, int Height, int N, class Rule, class T, class Count>
RVX_INLINE void sumBlock(Rule rule, Rows<const T> src, int64_t channels, Rows<typename Rule::Sum> out, Count count) {
    constexpr int KernelWidth = KernelShape::kWidth, KernelHeight = KernelShape::kHeight;
    if constexpr (KernelWidth != kAnyWidth) rule.split = rule.kernel.width = KernelWidth;
    if constexpr (KernelHeight != kAnyHeight) rule.kernel.height = KernelHeight;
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
        if constexpr (KernelHeight != kAnyHeight) {
            simd::unroll<Height + KernelHeight - 1>([&](auto r) RVX_INLINE_LAMBDA {
                addRow.template operator()<std::max(0, r - KernelHeight + 1), std::min(int(r), Height - 1)>();
            });
        } else {
            simd::unroll<Height - 1>([&](auto y) RVX_INLINE_LAMBDA { addRow.template operator()<0, y>(); });
            for (int64_t r = Height - 1; r < rule.kernel.height; ++r) addRow.template operator()<0, Height - 1>();
            simd::unroll<Height - 1>([&](auto y)
                                         RVX_INLINE_LAMBDA { addRow.template operator()<y + 1, Height - 1>(); });
        }
    }
    simd::unroll<Height>([&](auto y) RVX_INLINE_LAMBDA { simd::store(out[y], sums[y], count); });
}

/// Sums a multiple of Height rows. With Whole blocks the rows must have at least N elements.
template <class KernelShape, int Height, int N, bool Whole, class Rule, class T>
[[gnu::noinline]] void sumBands(const Rule rule, const Windows<T> windows, Rows<typename Rule::Sum> sums) {
    for (int64_t y = 0; y < windows.height; y += Height) {
        const auto block = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            sumBlock<KernelShape, Height, N>(rule, windows.src.from(x, y), windows.channels, sums.from(x, y), count);
        };
        for (int64_t x = 0; x < windows.length; x += N) {
            if constexpr (Whole) block(std::min(x, windows.length - N), simd::whole);  // the last two overlap
            else block(x, simd::countFrom<N>(windows.length, x));
        }
    }
}

/// Sums a multiple of Height rows, in blocks that suit their length.
template <class KernelShape, int Height, class Rule, class T>
void sumRows(const Rule& rule, const Windows<T>& windows, Rows<typename Rule::Sum> sums) {
    // The sums take half of the registers or more; four vectors a row are enough to hide the latency.
    constexpr int kFew = simd::kLanes<typename Rule::Sum>;
    constexpr int kMany = kFew * std::clamp(simd::kVectorsInRegisters / 2 / Height, 1, 4);
    if (windows.length >= kMany) sumBands<KernelShape, Height, kMany, true>(rule, windows, sums);
    else sumBands<KernelShape, Height, kFew, false>(rule, windows, sums);
}

/// Sums any number of rows. The loop over a kernel row costs too much if it is short: those of Unrolled shapes have
/// none. Float sums are formed kMostRowsTogether rows at a time where the kernel allows it, others kRowsTogether, but
/// for shapes that name their own.
template <class... Unrolled, class Rule, class T>
void sumBlocks(const Rule& rule, const Windows<T>& windows, Rows<typename Rule::Sum> sums) {
    using Sum = typename Rule::Sum;
    constexpr int kTall = sizeof(Sum) == 4 ? kMostRowsTogether : kRowsTogether;
    const Kernel kernel = rule.kernel;
    void (*sumUpperRows)(const Rule&, const Windows<T>&, Rows<Sum>) = nullptr;
    int64_t height = 1;
    // The first shape that serves the kernel, in blocks of the first height that it allows.
    const auto consider = [&]<class S, int Height>() {
        const bool serves = S::kWidth == kAnyWidth || S::kWidth == kernel.width;
        const bool fits = S::kHeight == kAnyHeight ? kernel.height >= Height - 1 : S::kHeight == kernel.height;
        if (!sumUpperRows && serves && fits) {
            sumUpperRows = sumRows<S, Height, Rule, T>;
            height = Height;
        }
    };
    (consider.template operator()<Unrolled, blockRows<Unrolled>(kTall)>(), ...);
    if constexpr (kTall != kRowsTogether) {
        ((Unrolled::kHeight == kAnyHeight ? consider.template operator()<Unrolled, kRowsTogether>() : void()), ...);
        consider.template operator()<AnyShape, kTall>();
    }
    consider.template operator()<AnyShape, kRowsTogether>();

    const int64_t y = sumUpperRows ? windows.height - windows.height % height : 0;
    if (y > 0) sumUpperRows(rule, windows.part({0, 0}, {windows.length, y}), sums);
    if (y < windows.height)
        sumRows<AnyShape, 1>(rule, windows.part({0, y}, {windows.length, windows.height - y}), sums.from(0, y));
}

}  // namespace rvx::filter
