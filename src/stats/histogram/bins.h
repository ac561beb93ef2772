// Counting values by finding the bin of each.
#pragma once

#include <cmath>

#include "stats/histogram/spec.h"
#include "stats/histogram/value_counts.h"
#include "stats/level_search.h"

namespace rvx::stats {

/// The bins of one channel. Integer levels must be uniform.
template <class Level>
class Bins {
public:
    using Values = simd::Vec<Level, kSearchLanes>;

    Bins() = default;
    /// Clears the counts.
    Bins(const HistogramSpec& spec, bool uniform, int channel, uint32_t* counts)
        : levels_(spec.levelsOf<Level>(channel)),
          bins_(spec.levelCount[channel] - 1),
          counts_(counts),
          low_(loadValue(levels_)),
          high_(loadValue(levels_ + bins_)),
          uniform_(uniform) {
        std::memset(counts, 0, bins_ * sizeof(uint32_t));
        if (uniform_) measureScale();
        else if constexpr (std::is_floating_point_v<Level>) search_ = {levels_, bins_};
    }

    /// Counts the lanes whose bits are set in `present`.
    [[gnu::noinline]] void count(const Values& values, uint64_t present) const {
        const uint64_t inside = present & toBits((values >= low_) & (values < high_));
        uint64_t sure = inside;
        Indices bin = 0;
        if (uniform_) {
            const Floats scaled = scale(values);
            bin = clamp(simd::toInt32<simd::Rounding::towardZero>(scaled), 0, bins_ - 1);
            const Floats fraction = scaled - simd::convert<float>(bin);
            sure &= toBits((fraction > sureAbove_) & (fraction < sureBelow_));
        } else if constexpr (std::is_floating_point_v<Level>) {
            bin = search_(values);
        }

        const simd::Spilled bins(bin);
        uint32_t* const counts = counts_;
        if (std::popcount(sure) == kSearchLanes)
            return simd::unroll<kSearchLanes>([&](int i) RVX_INLINE_LAMBDA { increment(counts + bins[i]); });
        const simd::Spilled lanes(values);
        for (uint64_t left = sure; left; left &= left - 1) increment(counts + bins[std::countr_zero(left)]);
        for (uint64_t left = inside & ~sure; left; left &= left - 1)
            increment(counts + findSegment(levels_, bins_, lanes[std::countr_zero(left)]));
    }

private:
    /// Roughly the number of bins below a value. It never decreases as the value grows.
    RVX_INLINE Floats scale(Values values) const { return (simd::convert<float>(values) - float(low_)) * binsPerUnit_; }

    RVX_INLINE static Values justBelow(Values levels) {
        if constexpr (std::is_integral_v<Level>) {
            return max(levels, INT32_MIN + 1) - 1;
        } else {
            const auto bits = simd::bitCast<int32_t>(levels);
            return simd::bitCast<float>(select(levels > 0, bits - 1, (bits | INT32_MIN) + 1));
        }
    }

    /// The stored levels decide, and rounding moves them against the scale. This finds how far, so that only values
    /// that near a level need to be compared with it.
    void measureScale() {
        binsPerUnit_ = high_ > low_ ? float(bins_ / (double(high_) - double(low_))) : 0;
        Floats above = -1, below = 2;
        bool measurable = bins_ < 1 << 24;
        for (int64_t first = 0; first < bins_; first += kSearchLanes) {
            const int64_t count = std::min<int64_t>(kSearchLanes, bins_ - first);
            const auto present = simd::firstLanes<float, kSearchLanes>(count);
            const Floats bin = simd::iota<float, kSearchLanes>() + float(first);
            const Floats before = scale(justBelow(simd::load<kSearchLanes>(levels_ + first, count))) - bin;
            const Floats after = scale(simd::load<kSearchLanes>(levels_ + first + 1, count)) - bin;
            above = select(present, max(above, before), above);
            below = select(present, min(below, after), below);
            measurable &= !any(present & (isNan(before) | isNan(after)));
        }
        sureAbove_ = reduceMax(above);
        sureBelow_ = measurable ? reduceMin(below) : sureAbove_;
    }

    const Level* levels_;
    int bins_;
    uint32_t* counts_;
    Level low_, high_;
    bool uniform_;
    float binsPerUnit_;
    float sureAbove_, sureBelow_;  ///< Scaled values between these distances from a bin's number lie in that bin.
    SegmentSearch search_;
};

}  // namespace rvx::stats
