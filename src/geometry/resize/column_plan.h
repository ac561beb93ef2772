// The horizontal pass, prepared once for a strip of columns and then run on many rows.
//
// Each step of a plan makes one vector of the filtered row: it picks the taps of its lanes from windows of the source
// row, and has their weights ready in lane order. Where the taps lie too far apart for a window, the step fills fewer
// lanes. So one loop serves every ratio and channel count, and there is no gather.
#pragma once

#include <algorithm>

#include "geometry/resize/resize.h"
#include "simd/simd.h"

namespace rvx::resize {

/// See row_filters.h for what a Filter is.
template <class Filter, int MaxSteps>
class ColumnPlan {
    using T = typename Filter::Element;
    using Lane = typename Filter::Lane;
    static constexpr int kLanes = simd::kLanes<Lane>, kPartLanes = kLanes / simd::kPickParts;

public:
    /// The lanes that `run` may write.
    static constexpr int kRowLanes = (MaxSteps + 1) * kLanes;

    ColumnPlan(const Filter& filter, AxisTable<typename Filter::Weight> columns, int64_t width, int channels)
        : filter_(filter), columns_(columns), width_(width), channels_(channels), pixelBytes_(channels * sizeof(T)) {
        int32_t lowest = columns.index[0], highest = lowest;
        for (int64_t x = 1; x < width; ++x) {
            lowest = std::min(lowest, columns.index[x]);
            highest = std::max(highest, columns.index[x]);
        }
        lowestIndex_ = lowest;
        indexSpan_ = int64_t{highest} - lowest;
        // The longer window takes twice the loads, so it has to fill clearly more lanes.
        isWide_ = 2 * sampleLanes(2 * simd::kPartBytes) > 3 * sampleLanes(simd::kPartBytes);
    }

    /// The source pixels that the taps of all strips span.
    int64_t firstPixel() const { return lowestIndex_ - Filter::kTapsBefore; }
    int64_t pixelCount() const { return indexSpan_ + Filter::kTaps; }
    /// Whether those are too few to hold a window, so that `run` reads up to kMaxWindow bytes beyond them.
    bool overreads() const { return lastWindow() < 0; }
    static constexpr int kMaxWindow = 2 * simd::kPartBytes;

    /// Moves on to the next strip and returns its length in elements: 0 at the end of the row.
    int32_t nextStrip() {
        int32_t length = 0;
        for (stepCount_ = 0; stepCount_ < MaxSteps && next_.pixel < width_; ++stepCount_) {
            Step& step = steps_[stepCount_] = {};
            simd::store(step.pattern, simd::Vec<uint8_t>(simd::kPickZero));
            for (int part = 0; part < simd::kPickParts; ++part) {
                const Fit fit = fitLanes(next_, windowBytes());
                // A window never passes the last tap of the row.
                const int64_t window = std::clamp<int64_t>(lastWindow(), 0, fit.lowest);
                places_[stepCount_].windows[part] = window;
                places_[stepCount_].lanes[part] = length;
                for (int i = 0; i < fit.count; ++i, advance(next_)) describe(step, part * kPartLanes + i, window);
                length += fit.count;
            }
        }
        return length;
    }

    /// Filters the strip of the source row whose firstPixel is at pRow, and prefetches that of the row at pLater.
    void run(const uint8_t* pRow, const uint8_t* pLater, Lane* pOut) const {
        if (isWide_) runSteps<2>(pRow, pLater, pOut);
        else runSteps<1>(pRow, pLater, pOut);
    }

private:
    struct alignas(64) Step {
        uint8_t pattern[simd::kVectorBytes];
        Lane weights[Filter::kWeights][kLanes];
    };
    struct Places {
        int64_t windows[simd::kPickParts];  ///< In the source row, for the first tap.
        int32_t lanes[simd::kPickParts];  ///< In the filtered row.
    };
    struct Element {
        int64_t pixel = 0;
        int channel = 0;
    };
    struct Fit {
        int count;
        int64_t lowest;  ///< Of the elements' offsets.
    };

    int windowBytes() const { return isWide_ ? kMaxWindow : simd::kPartBytes; }
    int64_t lastWindow() const { return (indexSpan_ + Filter::kTapsPerPick) * pixelBytes_ - windowBytes(); }

    void advance(Element& e) const {
        if (++e.channel == channels_) e = {e.pixel + 1, 0};
    }

    /// The bytes from firstPixel to the first tap of a destination element.
    int64_t offsetOf(Element e) const {
        return (columns_.index[e.pixel] - lowestIndex_) * pixelBytes_ + e.channel * int64_t{sizeof(T)};
    }

    /// How many elements from `e` on can share a part with a window of the given bytes.
    Fit fitLanes(Element e, int window) const {
        if (e.pixel == width_) return {0, 0};
        const int64_t spread = window - (Filter::kTapsPerPick - 1) * pixelBytes_ - int64_t{sizeof(T)};
        Fit fit = {0, offsetOf(e)};
        for (int64_t highest = fit.lowest; fit.count < kPartLanes && e.pixel < width_; ++fit.count, advance(e)) {
            const int64_t offset = offsetOf(e), lowest = std::min(fit.lowest, offset);
            highest = std::max(highest, offset);
            if (highest - lowest > spread) break;
            fit.lowest = lowest;
        }
        return fit;
    }

    /// The lanes that the first few parts of the row would fill.
    int sampleLanes(int window) const {
        int lanes = 0;
        Element e;
        for (int part = 0; part < 3; ++part)
            for (int count = fitLanes(e, window).count; count > 0; --count, ++lanes) advance(e);
        return lanes;
    }

    /// Gives a lane to the next element.
    void describe(Step& step, int lane, int64_t window) const {
        const int64_t offset = offsetOf(next_) - window;
        uint8_t* pattern = step.pattern + lane * sizeof(Lane) + Filter::kFirstByte;
        for (int tap = 0; tap < Filter::kTapsPerPick; ++tap)
            for (int i = 0; i < int{sizeof(T)}; ++i) *pattern++ = uint8_t(offset + tap * pixelBytes_ + i);
        for (int k = 0; k < Filter::kWeights; ++k)
            step.weights[k][lane] = filter_.laneWeight(columns_.weightsOf(next_.pixel), k);
    }

    template <int Reach>
    void runSteps(const uint8_t* pRow, const uint8_t* pLater, Lane* pOut) const {
        constexpr int kPicks = Filter::kTaps / Filter::kTapsPerPick;
        const uint8_t* taps[kPicks];
        for (int k = 0; k < kPicks; ++k) taps[k] = pRow + filter_.tapOf(k) * pixelBytes_;
        for (int i = 0, count = stepCount_; i < count; ++i) {
            const Step& step = steps_[i];
            const Places& places = places_[i];
            for (int line = 0; line < Reach; ++line) simd::prefetch(pLater + places.windows[0] + 64 * line);
            const auto pattern = simd::load(step.pattern);
            const auto tap = [&](int k)
                                 RVX_INLINE_LAMBDA { return simd::pick<Reach>(taps[k], places.windows, pattern); };
            const auto weight = [&](int k) RVX_INLINE_LAMBDA { return simd::load(step.weights[k]); };
            simd::storeParts(pOut, places.lanes, Filter::across(tap, weight));
        }
    }

    Step steps_[MaxSteps];
    Places places_[MaxSteps];
    int stepCount_ = 0;
    Element next_;

    const Filter& filter_;
    AxisTable<typename Filter::Weight> columns_;
    int64_t width_;
    int channels_;
    int64_t pixelBytes_, lowestIndex_, indexSpan_;
    bool isWide_;
};

}  // namespace rvx::resize
