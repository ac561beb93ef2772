// The walk over a block that every interpolation shares.
//
// The block is cut into strips of columns so narrow that the plan of a strip and its ring of filtered rows stay in the
// first-level cache. Within a strip each source row is filtered once, whichever way the row table runs; a single tap
// is picked straight into each destination row instead.
#pragma once

#include <numeric>
#include <span>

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
    /// Whether any of `count` indices from `index` on lies beyond them.
    bool cut(int64_t index, int64_t count) const { return index < first || index + count - 1 > last; }
};

/// The bytes that a plan which overreads may span with `taps` taps of `pixelBytes`: less than a window, which is two
/// parts at most (simd/pick.h), and up to all but one of its taps further.
constexpr int64_t overreadBytes(int64_t taps, int64_t pixelBytes) {
    return 2 * simd::kPartBytes + (taps - 1) * pixelBytes;
}

/// A copy of the few pixels that a row's taps span, where they cannot be read in place: with replicated edge pixels,
/// and with room for a window behind them. It is stored in whole vectors, because a load that straddles several recent
/// stores stalls.
class StagedRow {
public:
    /// The most bytes of a side of the frame that a caller may ask it to hold.
    static constexpr int64_t kBytes = 4 * simd::kVectorBytes;
    /// The most taps of a row filter, antialiasing's at radius 7, and the largest pixel that a filter of so many takes:
    /// four floats.
    static constexpr int64_t kMostTaps = 14, kWidestPixel = 16;
    /// The most bytes that it holds, what a plan that overreads spans at most.
    static constexpr int64_t kMostBytes =
        std::max(kBytes, roundUp(overreadBytes(kMostTaps, kWidestPixel), simd::kVectorBytes));

    /// Whether it holds what a plan of the filter spans, of any channel count, where the plan overreads, and where a
    /// side is one destination pixel: a wider side can then be cut into parts that fit.
    template <class Filter>
    static constexpr bool kHolds = (overreadBytes(Filter::kTaps, 4 * sizeof(typename Filter::Element)) <= kMostBytes) &&
                                   (Filter::kTaps * 4 * sizeof(typename Filter::Element) <= kBytes);

    /// Either a side of the frame of at most kBytes, or what a plan that overreads spans.
    StagedRow(int64_t firstPixel, int64_t pixelCount, int64_t pixelBytes, Limits limits) {
        int16_t places[kMostBytes];  // For each byte, its place in the row.
        int64_t total = 0;
        for (int64_t x = firstPixel; x < firstPixel + pixelCount; ++x, total += pixelBytes)
            std::iota(places + total, places + total + pixelBytes,
                      int16_t((limits.clamp(x) - firstPixel) * pixelBytes));
        for (int64_t first = 0; first < total; first += kPieceBytes) {
            const int64_t count = std::min(kPieceBytes, total - first);
            const auto [lowest, highest] = std::ranges::minmax(std::span(places + first, count));
            uint8_t pattern[kPieceBytes] = {};
            for (int64_t i = 0; i < count; ++i) pattern[i] = uint8_t(places[first + i] - lowest);
            pieces_[pieceCount_++] = {simd::load(pattern), lowest, highest - lowest + 1};
        }
    }

    RVX_INLINE const uint8_t* of(const uint8_t* pRow) {
        for (int i = 0; i < pieceCount_; ++i) {
            const auto& [pattern, first, count] = pieces_[i];
            simd::store(bytes_ + i * kPieceBytes, simd::permute(simd::load(pRow + first, count), pattern));
        }
        return bytes_;
    }
    const uint8_t* bytes() const { return bytes_; }

private:
    static constexpr int64_t kPieces = kMostBytes / simd::kVectorBytes, kPieceBytes = simd::kVectorBytes;
    /// A vector of the copy, picked from `count` bytes of the row.
    struct Piece {
        simd::Vec<uint8_t> pattern;
        int first, count;
    };

    Piece pieces_[kPieces];
    alignas(64) uint8_t bytes_[kPieces * kPieceBytes] = {};
    int pieceCount_ = 0;
};

/// The filtered forms of `Taps` consecutive source rows. Row r is kept in slot r mod Taps.
template <class Lane, int Taps, int RowLanes>
class Ring {
public:
    Ring() {
        for (int k = 0; k < 2 * Taps; ++k) slots_[k] = lanes_[k % Taps];
    }

    void forget() { top_ = INT64_MIN; }

    /// Gives the rows from `top` on, after calling fill(row, pOut) for those that it did not hold.
    RVX_INLINE const Lane* const* moveTo(int64_t top, auto fill) {
        // The multiple of Taps makes every row number positive.
        Lane* const* rows = slots_ + uint64_t(top + (int64_t{Taps} << 32)) % Taps;
        const int64_t begin = top > top_ ? std::max(top, top_ + Taps) : top;
        const int64_t end = top > top_ ? top + Taps : std::min(top + Taps, top_);
        for (int64_t row = begin; row < end; ++row) fill(row, rows[row - top]);
        top_ = top;
        return rows;
    }

private:
    alignas(64) Lane lanes_[Taps][RowLanes];
    Lane* slots_[2 * Taps];  ///< Twice round, so that the rows lie in order from any slot on.
    int64_t top_ = INT64_MIN;
};

/// Column limits may cut off taps only in a block that is one side of a frame. One whose taps span more than a staged
/// copy holds is resampled in narrower parts, which give the same pixels.
template <class Filter, class D>
[[gnu::noinline]] void resample(const Block<typename Filter::Element, typename Filter::Weight, D>& block,
                                const Filter& filter, Limits columnLimits = {}, Limits rowLimits = {}) {
    using Lane = typename Filter::Lane;
    constexpr int kTaps = Filter::kTaps;
    // A step has a pattern, its weights, its places and a vector in each row of the ring. Four steps make whole vectors
    // of the narrowest destination.
    constexpr int kStripBytes = 28 * 1024, kRowsAhead = 2;
    constexpr int kStepBytes = (1 + Filter::kWeights + kTaps) * simd::kVectorBytes + 16 * simd::kPickParts;
    using Plan = ColumnPlan<Filter, kStripBytes / kStepBytes / 4 * 4>;
    static_assert(StagedRow::kHolds<Filter>);

    if (isEmpty(block.size)) return;
    Plan plan(block.columns, block.size.width, block.channels);
    const int64_t pixelBytes = block.channels * int64_t{sizeof(typename Filter::Element)};
    const bool isCut = columnLimits.cut(plan.firstPixel(), plan.pixelCount());
    if (isCut && plan.pixelCount() * pixelBytes > StagedRow::kBytes) {
        const int64_t half = block.size.width / 2, height = block.size.height;
        resample(block.part({0, 0}, {half, height}), filter, columnLimits, rowLimits);
        resample(block.part({half, 0}, {block.size.width - half, height}), filter, columnLimits, rowLimits);
        return;
    }
    const auto src = rowsOf<uint8_t>(block.src.origin, block.src.step).from(plan.firstPixel() * pixelBytes, 0);
    const bool isStaged = plan.overreads() || isCut;
    StagedRow staged(plan.firstPixel(), isStaged ? plan.pixelCount() : 0, pixelBytes, columnLimits);

    Ring<Lane, kTaps, Plan::kRowLanes> ring;
    const AxisTable rows = block.rows;
    const int64_t height = block.size.height;
    auto dst = block.dst;
    while (const int64_t length = plan.nextStrip()) {
        ring.forget();
        for (int64_t y = 0; y < height; ++y) {
            const int64_t later = heldWithin(y + kRowsAhead, height), ahead = rows.index[later] - rows.index[y];
            // A source row as the plan reads it. A staged one is asked for in its copy, which spans what the plan reads.
            const auto rowAt = [&](int64_t row) RVX_INLINE_LAMBDA {
                const uint8_t* pRow = src[rowLimits.clamp(row)];
                return isStaged ? staged.of(pRow) : pRow;
            };
            const auto laterRow = [&](int64_t row) RVX_INLINE_LAMBDA {
                return isStaged ? staged.bytes() : src[rowLimits.clamp(row + ahead)];
            };
            if constexpr (kTaps == 1 && std::is_same_v<Lane, typename Filter::Element>) {
                // One tap needs no ring: its filtered row is the destination's.
                plan.runInto(rowAt(rows.index[y]), laterRow(rows.index[y]), dst[y]);
            } else {
                const Lane* const* taps =
                    ring.moveTo(rows.index[y] - Filter::kTapsBefore,
                                [&](int64_t row, Lane* pOut) { plan.run(rowAt(row), laterRow(row), pOut); });
                filter.down(taps, rows.weightsOf(y), y, length, dst[y]);
            }
        }
        dst = dst.from(length, 0);
    }
}

}  // namespace rvx::resize
