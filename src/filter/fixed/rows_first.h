// Separable filters that work in place: each source row is filtered along the row into a ring of rows in the work
// buffer, and each destination row combines the ring down the columns.
#pragma once

#include <algorithm>
#include <cstring>

#include "base/rows.h"
#include "filter/fixed/border_rule.h"
#include "filter/fixed/stores.h"
#include "filter/fixed/taps.h"
#include "simd/simd.h"

namespace rvx::filter::fixed {

/// Filters one row along itself: the pixels between the row's ends from memory, the ends through the border rule.
template <class Op, class Mid, class Src>
void filterAlong(const Src* row, Mid* out, int64_t width, const BorderRule& rule, Src value) {
    constexpr int R = Op::kRadius;
    constexpr int kLanes = simd::kLanes<Mid>;
    // An operator with ends of its own takes them wherever a side is built, and then also at a side in memory.
    constexpr bool kOwnEnds = requires(Mid out) { Op::end(row, int64_t{}, width, rule, value, out); };
    const bool plain = rule.left && rule.right;
    const int64_t first = rule.left && (plain || !kOwnEnds) ? 0 : std::min<int64_t>(R, width);
    const int64_t last = rule.right && (plain || !kOwnEnds) ? width : std::max<int64_t>(width - R, first);
    const auto block = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const auto at = [&](int k) RVX_INLINE_LAMBDA { return simd::loadAs<Mid, kLanes>(row + x + k, count); };
        simd::store(out + x, Op::template apply<simd::Vec<Mid>>(at), count);
    };
    simd::forEachBlock<kLanes>(last - first, [&](int64_t x, auto count) { block(first + x, count); });

    const auto end = [&](int64_t x) {
        Mid result = 0;  // a difference across a mirrored end is exactly zero, NaN or not
        const bool mirrored = (x == 0 && !rule.left) || (x == width - 1 && !rule.right);
        if constexpr (kOwnEnds)
            if (Op::end(row, x, width, rule, value, result)) return storeValue(out + x, result);
        if (!(Op::kAntisymmetric && rule.mirror() && mirrored))
            result = Op::template apply<Mid>([&](int k) {
                const int64_t c = rule.column(x + k, width);
                return c == kConstant ? Mid(value) : Mid(loadValue(row + c));
            });
        storeValue(out + x, result);
    };
    for (int64_t x = 0; x < first; ++x) end(x);
    for (int64_t x = last; x < width; ++x) end(x);
}

/// Combines 2R + 1 rows down the columns into a destination row, saturating to an integer destination.
template <class Op, class Mid, class Dst>
void combineDown(Mid* const* ring, Dst* out, int64_t width, bool stream) {
    constexpr int R = Op::kRadius;
    constexpr int kLanes = simd::kLanes<Mid>;
    const auto sum = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const auto at = [&](int k) RVX_INLINE_LAMBDA { return simd::load<kLanes>(ring[R + k] + x, count); };
        return Op::template apply<simd::Vec<Mid>>(at);
    };
    if constexpr (std::is_same_v<Mid, Dst>) {
        storeRow(out, width, stream, sum);
    } else {
        simd::forEachBlock<kLanes>(
            width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA { simd::storeAs<Dst>(out + x, sum(x, count), count); });
    }
}

/// Elements of a ring row: whole vectors of 8 floats or integers.
constexpr int64_t ringStride(int64_t width) { return (width + 7) & ~int64_t{7}; }

/// Filters the ROI with RowOp along the rows and then ColOp down the columns, keeping 2R + 1 rows of ringStride(width)
/// elements at `rows`. The destination may be the source (with the same step): every source row is in the ring before
/// the destination row at its address is written, and rows below a built bottom come from the ring.
///
/// `smallPath` marks the per-pixel path of the ROIs too narrow or too low for the ring, whose last row under a mirror
/// is written from the rows held: a difference down the columns is 0 there.
template <class RowOp, class ColOp, class Mid, class Src, class Dst>
void filterRowsFirst(Rows<const Src> src, Rows<Dst> dst, Size roi, const BorderRule& rule, Src value, Mid* rows,
                     bool smallPath) {
    static_assert(RowOp::kRadius == ColOp::kRadius);
    constexpr int R = RowOp::kRadius, N = 2 * R + 1;
    const int64_t width = roi.width, height = roi.height, stride = ringStride(width);
    Mid* ring[N];
    for (int i = 0; i < N; ++i) ring[i] = rows + i * stride;

    // E-row v into ring position `slot`, which holds the window's rows from v - slot on.
    const auto build = [&](int64_t v, int slot) {
        const int64_t r = rule.row(v, height);
        if (r == kConstant) {
            Mid along;
            if constexpr (requires { RowOp::ofConstant(Mid{}); }) along = RowOp::ofConstant(Mid(value));
            // The ring takes a derivative along a constant row as +0, even of an infinity or a NaN; the per-pixel
            // path computes it.
            else if (RowOp::kCancels && !smallPath) along = 0;
            else along = RowOp::template apply<Mid>([&](int) { return Mid(value); });
            std::fill_n(ring[slot], width, along);
        } else if (v >= height && !rule.bottom) {
            // The edge row, or its reflection, which is already in the ring: in place, the source row is gone.
            const int64_t same = rule.mirror() ? 2 * (height - 1) - v : height - 1;
            std::memcpy(ring[slot], ring[slot - (v - same)], width * sizeof(Mid));
        } else {
            filterAlong<RowOp>(src[r], ring[slot], width, rule, value);
        }
    };
    for (int slot = 0; slot < N - 1; ++slot) build(slot - R, slot);
    // The last row of the per-pixel path under a mirror comes from the rows held.
    const bool mirroredLast = smallPath && rule.mirror() && !rule.bottom;
    const bool stream = streamsRows(src, dst, roi);
    for (int64_t y = 0; y < height; ++y) {
        build(y + R, N - 1);
        if (mirroredLast && y == height - 1 && ColOp::kAntisymmetric)
            std::memset(static_cast<void*>(dst[y]), 0, width * sizeof(Dst));
        else if constexpr (requires { ColOp::mirroredLast(ring, dst[y], width); })
            if (mirroredLast && y == height - 1) ColOp::mirroredLast(ring, dst[y], width);
            else combineDown<ColOp>(ring, dst[y], width, stream);
        else combineDown<ColOp>(ring, dst[y], width, stream);
        std::rotate(ring, ring + 1, ring + N);
    }
    if (stream) simd::fenceStreams();
}

}  // namespace rvx::filter::fixed
