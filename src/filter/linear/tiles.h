// From sums to integer pixels. Going through a tile in the first-level cache costs little, and lets every way of
// summing meet every way of rounding without a kernel for each pair.
#pragma once

#include <algorithm>

#include "base/float_scope.h"
#include "filter/linear/sums.h"
#include "simd/simd.h"

namespace rvx::filter {

/// Calls sumTile(windows, sums, firstElement) for one tile after another, and stores toIntegers(N sums), saturated.
/// The tiles are a multiple of `rowsTogether` rows high, where the windows have that many. Any type of windows with a
/// length, a height and parts will do.
template <class Sum, int N, class W, class T, class SumTile, class ToIntegers>
RVX_OUT_OF_LINE void filterInTiles(const W windows, Rows<T> dst, const SumTile sumTile, const ToIntegers toIntegers,
                                   int64_t rowsTogether = kRowsTogether) {
    constexpr int64_t kCapacity = 16384 / sizeof(Sum);
    alignas(64) Sum tile[kCapacity];
    const int64_t longest = kCapacity / rowsTogether / N * N;
    // Tiles of equal length leave no sliver at the end of the rows.
    const int64_t length = roundUp(divideUp(windows.length, divideUp(windows.length, longest)), N);
    const int64_t height = longest / length * rowsTogether;
    const Rows<Sum> sums{tile, length * int64_t{sizeof(Sum)}};

    for (int64_t top = 0; top < windows.height; top += height) {
        for (int64_t left = 0; left < windows.length; left += length) {
            const Size size{std::min(length, windows.length - left), std::min(height, windows.height - top)};
            sumTile(windows.part({left, top}, size), sums, left);
            for (int64_t y = 0; y < size.height; ++y) {
                const Sum* const from = sums[y];
                T* const to = dst[top + y] + left;
                simd::forEachBlock<N>(size.width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                    simd::storeAs(to + x, toIntegers(simd::load<N>(from + x, count)), count);
                });
            }
        }
    }
}

}  // namespace rvx::filter
