/*
 * Maps float pixels through one curve per colour channel. mapFloats prepares the curves from the
 * specification once per call, then splits blocks of pixels into planes, maps the planes in place
 * and interleaves them again. A curve finds the segment of each value, by bisection or by a scan
 * if the levels are out of order, and evaluates that segment's constant, line or cubic. Values
 * that no segment holds come out unchanged.
 */
#include "stats/lut/float_map.h"

#include "stats/level_search.h"
#include "stats/pixel_vectors.h"

namespace rvx::stats {
namespace {

/// One channel of a specification, made ready for a vector of values at a time.
class FloatCurve {
public:
    FloatCurve() = default;
    FloatCurve(const LutSpec& spec, int c, RvxiInterpolationType interpolation)
        : interpolation_(interpolation),
          inOrder_(spec.levelsInOrder),
          segments_(spec.levelCount[c] - 1),
          pLevels_(static_cast<const float*>(spec.pLevelCopy[c])),
          search_(pLevels_, segments_),
          levels_(pLevels_, segments_),
          values_(static_cast<const float*>(spec.pValueCopy[c]), segments_) {
        // In linear mode pCoef1 holds the slopes. Arrays the mode does not use stay unset, and
        // evaluate must not read them.
        if (interpolation != rvxInterpNearest) coef1_ = {spec.pCoef1[c], segments_};
        if (interpolation == rvxInterpCubic3) {
            coef2_ = {spec.pCoef2[c], segments_};
            coef3_ = {spec.pCoef3[c], segments_};
        }
    }

    [[gnu::noinline]] void map(Floats& values) const {
        const Floats x = values;
        // One out-of-order channel clears levelsInOrder for the whole specification, so its other
        // channels are scanned as well. In either branch NaN ends up with -1, because it fails
        // both comparisons.
        const Indices segment = inOrder_ ? select(isBetween(x, 0, segments_), search_(x), -1) : firstSegmentHolding(x);
        values = select(segment >= 0, evaluate(x, max(segment, 0)), x);
    }

private:
    RVX_INLINE simd::Mask<float, kSearchLanes> isBetween(Floats x, int first, int end) const {
        return (x >= pLevels_[first]) & (x < pLevels_[end]);
    }

    /// Or -1. Levels out of order leave nothing to bisect.
    RVX_INLINE Indices firstSegmentHolding(Floats x) const {
        Indices segment = -1;
        // The scan visits each segment, and the lowest match is written last and stays.
        for (int k = segments_ - 1; k >= 0; --k) segment = select(isBetween(x, k, k + 1), k, segment);
        return segment;
    }

    RVX_INLINE Floats evaluate(Floats x, Indices segment) const {
        if (interpolation_ == rvxInterpNearest) return values_[segment];
        const bool cubic = interpolation_ == rvxInterpCubic3;
        // Coefficients belong to the segment itself, but the origin is the base. With five levels
        // there are four segments: segment 0 uses base 1, so t is negative there, and segment 3
        // uses base 2.
        const Indices base = cubic ? clamp(segment, 1, segments_ - 2) : segment;
        // The difference is taken in single precision and only then widened, like the differences
        // from which fillCubics gets its coefficients.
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

}  // namespace

template <class Layout>
void mapFloats(Rows<const float> src, Rows<float> dst, Size size, const LutSpec& spec, LutKind kind) {
    constexpr int C = Layout::kChannels;
    // Initialisation derives the mode from the same level counts, so the coefficients read here
    // are those that were written.
    const RvxiInterpolationType interpolation = kind.effectiveInterpolation([&](int c) { return spec.levelCount[c]; });
    FloatCurve curves[Layout::kColors];
    for (int c = 0; c < Layout::kColors; ++c) curves[c] = {spec, c, interpolation};
    for (int64_t y = 0; y < size.height; ++y) {
        simd::forEachBlock<kSearchLanes>(size.width, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
            auto planes = simd::deinterleave(loadVectors<C, float, kSearchLanes>(src[y] + x * C, pixels * C));
            // Planes beyond the colours are handed to storeVectors as loaded.
            for (int c = 0; c < Layout::kColors; ++c) curves[c].map(planes[c]);
            storeVectors<Layout>(dst[y] + x * C, simd::interleave(planes), pixels * C);
        });
    }
}

// The template's body is visible only here, so a new layout needs its own line.
template void mapFloats<C1>(Rows<const float>, Rows<float>, Size, const LutSpec&, LutKind);
template void mapFloats<C3>(Rows<const float>, Rows<float>, Size, const LutSpec&, LutKind);
template void mapFloats<C4>(Rows<const float>, Rows<float>, Size, const LutSpec&, LutKind);
template void mapFloats<AC4>(Rows<const float>, Rows<float>, Size, const LutSpec&, LutKind);

}  // namespace rvx::stats
