// The look-up of 32f values, which finds each value's segment and evaluates it.
#pragma once

#include "stats/level_search.h"
#include "stats/lut/spec.h"

namespace rvx::stats {

/// One channel of a specification, made ready for sixteen values at a time.
class FloatCurve {
public:
    using Values = simd::Vec<float>;

    FloatCurve() = default;
    // The members are initialised in the order of their declaration, so segments_ and pLevels_
    // must stay ahead of the readers built from them. The readers cover one entry per segment; the
    // closing level is read through pLevels_ alone.
    FloatCurve(const RvxiLutSpec& spec, int c, RvxiInterpolationType interpolation)
        : interpolation_(interpolation),
          inOrder_(spec.levelsInOrder),
          segments_(spec.levelCount[c] - 1),
          pLevels_(static_cast<const float*>(spec.pLevelCopy[c])),
          search_(pLevels_, segments_),
          levels_(pLevels_, segments_),
          values_(static_cast<const float*>(spec.pValueCopy[c]), segments_) {
        if (interpolation == rvxInterpLinear) coef1_ = {spec.pSlope[c], segments_};
        if (interpolation == rvxInterpCubic3)
            coef1_ = {spec.pCoef1[c], segments_}, coef2_ = {spec.pCoef2[c], segments_},
            coef3_ = {spec.pCoef3[c], segments_};
    }

    RVX_INLINE Values operator()(Values x) const {
        // The search yields a segment even for values outside the levels, so the range test turns
        // those into -1. A NaN fails both comparisons and also gets -1.
        const Indices segment = inOrder_ ? select(isBetween(x, 0, segments_), search_(x), -1) : firstSegmentHolding(x);
        // Lanes with -1 are evaluated too, at segment 0 to keep the index valid, and then replaced
        // by x itself.
        return select(segment >= 0, evaluate(x, max(segment, 0)), x);
    }

private:
    RVX_INLINE simd::Mask<float> isBetween(Values x, int first, int end) const {
        return (x >= pLevels_[first]) & (x < pLevels_[end]);
    }

    /// Or -1. Levels out of order leave nothing to bisect.
    RVX_INLINE Indices firstSegmentHolding(Values x) const {
        Indices segment = -1;
        // Running downwards lets the lowest matching segment win. With levels 0, 10, 5, 20, the
        // value 7 lies in segments 2 and 0, and ends with 0.
        for (int k = segments_ - 1; k >= 0; --k) segment = select(isBetween(x, k, k + 1), k, segment);
        return segment;
    }

    RVX_INLINE Values evaluate(Values x, Indices segment) const {
        if (interpolation_ == rvxInterpNearest) return values_[segment];
        const bool cubic = interpolation_ == rvxInterpCubic3;
        // The bounds cross unless there are at least four levels, which cubic mode requires.
        const Indices base = cubic ? clamp(segment, 1, segments_ - 2) : segment;
        const auto t = simd::convert<double>(x - levels_[base]);
        auto slope = coef1_[segment];
        if (cubic) slope = fma(t, fma(t, coef3_[segment], coef2_[segment]), slope);
        return simd::convert<float>(fma(t, slope, simd::convert<double>(values_[base])));
    }

    RvxiInterpolationType interpolation_;
    bool inOrder_;
    int segments_;
    const float* pLevels_;
    SegmentSearch search_;
    ArrayReader<float> levels_, values_;
    ArrayReader<double> coef1_, coef2_, coef3_;
};

}  // namespace rvx::stats
