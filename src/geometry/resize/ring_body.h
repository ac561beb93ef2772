// The walk over a block that every interpolation shares.
//
// The block is cut into strips of columns so narrow that the plan of a strip and its ring of filtered rows stay in the
// first-level cache. Within a strip each source row is filtered once, whichever way the row table runs.
#pragma once

#include "geometry/resize/column_plan.h"

namespace rvx::resize {

/// The source indices that may be read on one axis. A tap beyond them takes the nearest one.
struct Limits {
    int64_t first = INT64_MIN, last = INT64_MAX;

    Limits() = default;
    /// For an axis with the given counts of frame positions.
    Limits(int64_t lowCount, int64_t highCount, int64_t srcLength) {
        if (lowCount > 0) first = 0;
        if (highCount > 0) last = srcLength - 1;
    }
    int64_t clamp(int64_t index) const { return std::clamp(index, first, last); }
};

/// A copy of the few pixels that a row's taps span, where they cannot be read in place: with replicated edge pixels,
/// and with room for a window behind them.
class StagedRow {
public:
    /// Holds the 8 pixels of a side of the frame, or less than a window and 5 more pixels, and then another window.
    static constexpr int kBytes = 384;

    StagedRow(int64_t firstPixel, int64_t pixelCount, int64_t pixelBytes, Limits limits)
        : pixelBytes_(pixelBytes),
          before_((limits.clamp(firstPixel) - firstPixel) * pixelBytes),
          end_((limits.clamp(firstPixel + pixelCount - 1) - firstPixel + 1) * pixelBytes),
          total_(pixelCount * pixelBytes) {}

    bool replicates() const { return before_ > 0 || end_ < total_; }

    const uint8_t* of(const uint8_t* pRow) {
        std::memcpy(bytes_ + before_, pRow + before_, end_ - before_);
        for (int64_t i = before_ - 1; i >= 0; --i) bytes_[i] = bytes_[i + pixelBytes_];
        for (int64_t i = end_; i < total_; ++i) bytes_[i] = bytes_[i - pixelBytes_];
        return bytes_;
    }

private:
    int64_t pixelBytes_, before_, end_, total_;
    uint8_t bytes_[kBytes] = {};
};

/// Column limits may cut off taps only in a block that is one side of a frame.
template <class Filter>
[[gnu::noinline]] void resample(const Block<typename Filter::Element, typename Filter::Weight>& block,
                                const Filter& filter, Limits columnLimits = {}, Limits rowLimits = {}) {
    using Lane = typename Filter::Lane;
    constexpr int kTaps = Filter::kTaps;
    // A step has a pattern, its weights, its places and a vector in each row of the ring. Four steps make whole vectors
    // of the narrowest destination.
    constexpr int kStripBytes = 28 * 1024, kRowsAhead = 2;
    constexpr int kStepBytes = (1 + Filter::kWeights + kTaps) * simd::kVectorBytes + 16 * simd::kPickParts;
    using Plan = ColumnPlan<Filter, kStripBytes / kStepBytes / 4 * 4>;

    if (isEmpty(block.size)) return;
    Plan plan(filter, block.columns, block.size.width, block.channels);
    const int64_t pixelBytes = block.channels * int64_t{sizeof(typename Filter::Element)};
    const auto src = rowsOf<uint8_t>(block.src.origin, block.src.step).from(plan.firstPixel() * pixelBytes, 0);
    StagedRow staged(plan.firstPixel(), plan.pixelCount(), pixelBytes, columnLimits);
    const bool isStaged = plan.overreads() || staged.replicates();

    alignas(64) Lane ring[kTaps][Plan::kRowLanes];
    int64_t x = 0;
    while (const int64_t length = plan.nextStrip()) {
        int64_t held[kTaps];  // Source row r is kept in slot r mod kTaps.
        std::fill_n(held, kTaps, INT64_MIN);
        for (int64_t y = 0; y < block.size.height; ++y) {
            const int64_t index = block.rows.index[y], top = index - Filter::kTapsBefore;
            const int64_t ahead = block.rows.index[std::min(y + kRowsAhead, block.size.height - 1)] - index;
            const Lane* rows[kTaps];
            int slot = int((top % kTaps + kTaps) % kTaps);
            for (int k = 0; k < kTaps; ++k, slot = slot + 1 == kTaps ? 0 : slot + 1) {
                rows[k] = ring[slot];
                if (held[slot] == top + k) continue;
                held[slot] = top + k;
                const uint8_t* pRow = src[rowLimits.clamp(top + k)];
                plan.run(isStaged ? staged.of(pRow) : pRow, src[top + k + ahead], ring[slot]);
            }
            filter.down(rows, block.rows.weightsOf(y), y, length, block.dst[y] + x);
        }
        x += length;
    }
}

}  // namespace rvx::resize
