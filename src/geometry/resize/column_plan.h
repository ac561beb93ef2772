// The horizontal pass, prepared once for a strip of columns and then run on many rows.
//
// Each step of a plan makes one vector of the filtered row: it picks the taps of its lanes from windows of the source
// row, and has their weights ready in lane order. Where the taps lie too far apart for a window, the step fills fewer
// lanes. So one loop serves every ratio and channel count, and there is no gather.
#pragma once

#include <algorithm>
#include <span>

#include "base/streaming.h"
#include "geometry/resize/resize.h"
#include "simd/simd.h"

namespace rvx::resize {

/// See row_filters.h for what a Filter is.
template <class Filter, int MaxSteps>
class ColumnPlan {
    using T = typename Filter::Element;
    using Lane = typename Filter::Lane;
    using Weight = typename Filter::Weight;
    static constexpr int kLanes = simd::kLanes<Lane>, kPartLanes = kLanes / simd::kPickParts;
    static constexpr int kPicks = Filter::kTaps / Filter::kTapsPerPick;

public:
    /// The lanes that `run` may write.
    static constexpr int kRowLanes = (MaxSteps + 1) * kLanes;

    ColumnPlan(AxisTable<Weight> columns, int64_t width, int channels)
        : columns_(columns), width_(width), channels_(channels), pixelBytes_(channels * sizeof(T)) {
        int32_t lowest = columns.index[0], highest = lowest;
        for (int64_t x = 1; x < width; ++x) {
            lowest = std::min(lowest, columns.index[x]);
            highest = std::max(highest, columns.index[x]);
        }
        lowestIndex_ = lowest;
        indexSpan_ = int64_t{highest} - lowest;
        mode_ = cheapestMode();
    }

    /// The source pixels that the taps of all strips span.
    int64_t firstPixel() const { return lowestIndex_ - Filter::kTapsBefore; }
    int64_t pixelCount() const { return indexSpan_ + Filter::kTaps; }
    /// Whether those are too few to hold a window, so that `run` reads up to a window beyond them.
    bool overreads() const { return lastWindow() < 0; }

    /// Moves on to the next strip and returns its length in elements: 0 at the end of the row.
    int32_t nextStrip() {
        int32_t length = 0;
        fittingSteps_ = 0;
        for (stepCount_ = 0; stepCount_ < MaxSteps && next_.pixel < width_; ++stepCount_) {
            Step& step = steps_[stepCount_] = {};
            simd::store(step.pattern, simd::Vec<uint8_t>(simd::kPickZero));
            for (int part = 0; part < simd::kPickParts; ++part) {
                const Fit fit = fitLanes(next_, mode_);
                // A window never passes the last tap of the row.
                const int64_t window = std::clamp<int64_t>(lastWindow(), 0, fit.lowest);
                places_[stepCount_].windows[part] = window;
                places_[stepCount_].lanes[part] = length;
                describe(step, part * kPartLanes, fit, window);
                length += fit.count;
            }
        }
        // The stores of each part reach a part beyond its first lane.
        while (fittingSteps_ < stepCount_ && places_[fittingSteps_].lanes[simd::kPickParts - 1] + kPartLanes <= length)
            ++fittingSteps_;
        wholeSteps_ = 0;
        while (wholeSteps_ < stepCount_ && simd::partsSideBySide<Lane>(places_[wholeSteps_].lanes)) ++wholeSteps_;
        length_ = length;
        return length;
    }

    /// Filters the strip of the source row whose firstPixel is at pRow, and prefetches that of the row at pLater, which
    /// holds the pixels that the taps span as pRow does.
    void run(const uint8_t* pRow, const uint8_t* pLater, Lane* pOut) const {
        mode_.run(*this, 0, stepCount_, pRow, pLater, pOut);
    }

    /// The same, into a row that has room for the strip alone.
    void runInto(const uint8_t* pRow, const uint8_t* pLater, Lane* pOut) const {
        mode_.run(*this, 0, fittingSteps_, pRow, pLater, pOut);
        if (fittingSteps_ == stepCount_) return;
        // The last steps would store beyond the end, so they go through a copy. They lie within a vector of it.
        alignas(64) Lane spare[2 * kLanes];
        const int32_t first = places_[fittingSteps_].lanes[0];
        mode_.run(*this, fittingSteps_, stepCount_, pRow, pLater, spare - first);
        simd::store(pOut + first, simd::load(spare), length_ - first);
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
    struct Mode {
        int reach;
        /// So many neighbouring taps come from one window. The next ones have the same window, that many pixels on.
        int tapsInWindow;
        void (*run)(const ColumnPlan&, int begin, int end, const uint8_t* pRow, const uint8_t* pLater, Lane* pOut);

        int windowBytes() const { return reach * simd::kPartBytes; }
        /// Roughly the cycles of a step: its permutes, its unaligned loads, and storing its parts.
        int cost() const {
            return 2 + simd::kPartStoreCost + kPicks * (reach == 1 ? 1 : simd::kLongPickCost) +
                   reach * (Filter::kTaps / tapsInWindow);
        }
    };
    struct Element {
        int64_t pixel = 0;
        int channel = 0;
    };
    struct Fit {
        int count;
        int64_t lowest;  ///< The least of the offsets.
        /// For each lane: the bytes from firstPixel to its first tap, of which a pattern needs the low eight bits.
        uint8_t offsets[kPartLanes];
        const Weight* weights[kPartLanes];
    };

    int64_t lastWindow() const { return (indexSpan_ + mode_.tapsInWindow) * pixelBytes_ - mode_.windowBytes(); }

    /// Takes as many destination elements from `next` on as can share a part.
    Fit fitLanes(Element& next, Mode mode) const {
        const int64_t spread = mode.windowBytes() - (mode.tapsInWindow - 1) * pixelBytes_ - int64_t{sizeof(T)};
        Fit fit;
        Element e = next;
        int count = 0;
        int64_t lowest = INT64_MAX, highest = 0;
        for (; count < kPartLanes && e.pixel < width_; ++count) {
            const int64_t offset = (columns_.index[e.pixel] - lowestIndex_) * pixelBytes_ + e.channel * int{sizeof(T)};
            highest = std::max(highest, offset);
            if (highest - std::min(lowest, offset) > spread) break;
            lowest = std::min(lowest, offset);
            fit.offsets[count] = uint8_t(offset);
            if constexpr (Filter::kWeights > 0) fit.weights[count] = columns_.weightsOf(e.pixel);
            if (++e.channel == channels_) e = {e.pixel + 1, 0};
        }
        next = e, fit.count = count, fit.lowest = lowest;
        return fit;
    }

    template <int Reach, int TapsInWindow>
    static constexpr Mode modeOf() {
        return {Reach, TapsInWindow, runSteps<Reach, TapsInWindow>};
    }

    /// Judges by the lanes that each mode fills in the first few parts of the row.
    Mode cheapestMode() const {
        constexpr int kAll = Filter::kTaps, kOne = Filter::kTapsPerPick, kHalf = std::max(kAll / 2, kOne);
        static constexpr Mode kModes[] = {modeOf<1, kAll>(),  modeOf<2, kAll>(), modeOf<1, kHalf>(),
                                          modeOf<2, kHalf>(), modeOf<1, kOne>(), modeOf<2, kOne>()};
        constexpr int kDifferentModes = 2 * std::min(kPicks, 3), kParts = 3;
        const int64_t mostLanes = std::min<int64_t>(kPartLanes, width_ * channels_);
        Mode best = {};
        int64_t bestLanes = 0, bestCost = 1;
        for (const Mode& mode : std::span(kModes, kDifferentModes)) {
            if (mostLanes * bestCost <= bestLanes * mode.cost()) continue;  // even if it filled every part
            int64_t lanes = 0, cost = 0;
            Element e;
            for (int part = 0; part < kParts && e.pixel < width_; ++part, cost += mode.cost())
                lanes += fitLanes(e, mode).count;
            if (lanes * bestCost > bestLanes * cost) best = mode, bestLanes = lanes, bestCost = cost;
        }
        return best;
    }

    /// Writes the pattern and the weights of a part.
    void describe(Step& step, int firstLane, const Fit& fit, int64_t window) const {
        // A copy, which the stores to the pattern cannot change.
        const int64_t pixelBytes = pixelBytes_;
        for (int i = 0, count = fit.count; i < count; ++i) {
            uint8_t* pattern = step.pattern + (firstLane + i) * sizeof(Lane) + Filter::kFirstByte;
            const int64_t first = fit.offsets[i] - window;
            simd::unroll<Filter::kTapsPerPick * sizeof(T)>([&](int byte) RVX_INLINE_LAMBDA {
                pattern[byte] = uint8_t(first + byte / int{sizeof(T)} * pixelBytes + byte % int{sizeof(T)});
            });
            simd::unroll<Filter::kWeights>([&](auto k) RVX_INLINE_LAMBDA {
                step.weights[k][firstLane + i] = Filter::laneWeight(fit.weights[i], k);
            });
        }
    }

    template <int Reach, int TapsInWindow>
    static void runSteps(const ColumnPlan& plan, int begin, int end, const uint8_t* pRow, const uint8_t* pLater,
                         Lane* pOut) {
        const int64_t pixelBytes = plan.pixelBytes_, spanned = plan.pixelCount() * pixelBytes;
        const auto runRange = [&](int first, int last, auto isWhole) RVX_INLINE_LAMBDA {
            for (int i = first; i < last; ++i) {
                const Step& step = plan.steps_[i];
                const Places& places = plan.places_[i];
                for (int line = 0; line < Reach; ++line)
                    simd::prefetch(pLater + heldWithin(places.windows[0] + 64 * line, spanned));
                const auto pattern = simd::load(step.pattern);
                const auto tap = [&](int k) RVX_INLINE_LAMBDA {
                    const int inWindow = k % TapsInWindow;
                    return simd::pick<Reach>(pRow + (k - inWindow) * pixelBytes, places.windows, pattern,
                                             uint8_t(inWindow * pixelBytes));
                };
                const auto weight = [&](int k) RVX_INLINE_LAMBDA { return simd::load(step.weights[k]); };
                const auto value = Filter::across(tap, weight);
                if constexpr (decltype(isWhole)::value) simd::store(pOut + places.lanes[0], value);
                else simd::storeParts(pOut, places.lanes, value);
            }
        };
        // Steps whose parts lie side by side, which most are, need not ask so at every row.
        const int whole = std::clamp(plan.wholeSteps_, begin, end);
        runRange(begin, whole, std::true_type{});
        runRange(whole, end, std::false_type{});
    }

    Step steps_[MaxSteps];
    Places places_[MaxSteps];
    int stepCount_ = 0, fittingSteps_ = 0;
    int wholeSteps_ = 0;  ///< The leading steps whose parts lie side by side.
    int32_t length_ = 0;
    Element next_;

    AxisTable<Weight> columns_;
    int64_t width_;
    int channels_;
    int64_t pixelBytes_, lowestIndex_, indexSpan_;
    Mode mode_;
};

}  // namespace rvx::resize
