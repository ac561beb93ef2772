// Separable filters of 8-bit sources into 16-bit destinations: for each destination row, the column values down the
// window, then the row weights across them, all exact in 16-bit lanes. No work buffer, and no overlap allowed.
#pragma once

#include <algorithm>

#include "base/rows.h"
#include "filter/fixed/border_rule.h"
#include "filter/fixed/stores.h"
#include "filter/fixed/taps.h"
#include "simd/simd.h"

namespace rvx::filter::fixed {

/// Filters the ROI with ColOp down the columns and then RowOp along the rows, exactly in Lane. Rows and columns
/// beyond the ROI follow the border rule; only window pixels are read.
template <class RowOp, class ColOp, class Lane, class Src, class Dst>
void filterColumnsFirst(Rows<const Src> src, Rows<Dst> dst, Size roi, const BorderRule& rule, Src value) {
    static_assert(RowOp::kRadius == ColOp::kRadius);
    constexpr int R = RowOp::kRadius, N = 2 * R + 1;
    constexpr int kLanes = simd::kLanes<Lane>;
    constexpr int64_t kChunk = 2048;
    using V = simd::Vec<Lane>;
    const int64_t width = roi.width, height = roi.height;
    // Columns beyond the ROI that lie in memory.
    const int64_t low = rule.left ? -R : 0, high = rule.right ? width + R : width;
    alignas(64) Lane columns[kChunk + 2 * R + kLanes];
    static_assert(std::is_same_v<Lane, Dst>);
    const bool stream = streamsRows(src, dst, roi);

    for (int64_t y = 0; y < height; ++y) {
        const Src* rows[N];  // null for a constant row
        for (int j = 0; j < N; ++j) {
            const int64_t r = rule.row(y + j - R, height);
            rows[j] = r == kConstant ? nullptr : src[r];
        }
        for (int64_t x0 = 0; x0 < width; x0 += kChunk) {
            const int64_t n = std::min(kChunk, width - x0);
            const int64_t from = x0 - R, to = x0 + n + R;  // the column values that the chunk needs
            const int64_t inFrom = std::clamp(from, low, high), inTo = std::clamp(to, inFrom, high);
            simd::forEachBlock<kLanes>(inTo - inFrom, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                const int64_t x = inFrom + i;
                const auto at = [&](int k) RVX_INLINE_LAMBDA {
                    const Src* row = rows[R + k];
                    return row ? simd::loadAs<Lane, kLanes>(row + x, count) : V(Lane(value));
                };
                simd::store(columns + (x - from), ColOp::template apply<V>(at), count);
            });
            const auto outside = [&](int64_t x) {
                const int64_t c = rule.column(x, width);
                columns[x - from] = ColOp::template apply<Lane>([&](int k) {
                    const Src* row = rows[R + k];
                    return Lane(row && c != kConstant ? loadValue(row + c) : value);
                });
            };
            for (int64_t x = from; x < inFrom; ++x) outside(x);
            for (int64_t x = inTo; x < to; ++x) outside(x);

            storeRow(dst[y] + x0, n, stream, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                const auto at = [&](int k) RVX_INLINE_LAMBDA { return simd::load<kLanes>(columns + i + R + k, count); };
                return RowOp::template apply<V>(at);
            });
        }
    }
    if (stream) simd::fenceStreams();
}

}  // namespace rvx::filter::fixed
