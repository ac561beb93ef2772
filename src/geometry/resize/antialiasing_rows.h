// The horizontal pass of antialiasing resizing, for a number of taps that only the specification knows. Each filter
// makes the filtered row of a strip of destination columns from one source row, with the destination elements in the
// lanes, and reads no source pixel but those of its taps.
#pragma once

#include <array>

#include "geometry/resize/ring_body.h"
#include "geometry/resize/weighted_sum.h"

namespace rvx::resize {

inline constexpr int kFloatLanes = simd::kLanes<float>;

/// One axis of a part of a tile: the tables from its first position on, and the source indices that may be read.
struct AxisTaps {
    const int32_t* index;
    const float* weights;  ///< 2 * radius for each position
    int64_t radius;
    Limits limits;

    int64_t count() const { return 2 * radius; }
    int64_t firstTap(int64_t position) const { return index[position] - (radius - 1); }
    AxisTaps from(int64_t position) const { return {index + position, weights + position * count(), radius, limits}; }
};

/// The body blends two taps by the second one's weight; a frame takes both weights, as for any other count.
enum class Pass { body, frame };

struct Lerp {
    RVX_INLINE static auto sum(auto value, auto weight) { return simd::lerp(value(0), value(1), weight(1)); }
};

/// Up to six taps, in the groupings that cubic and Lanczos resizing fix. Each tap is gathered from a copy of the
/// source pixels that the strip spans, converted to floats, with replicated edge pixels where the limits say.
template <class T, int C>
class FewTaps {
public:
    static constexpr int64_t kMostElements = 512, kSpanFloats = 4096;

    /// The columns from `first` on that one strip can take.
    static int64_t widthFrom(const AxisTaps& x, int64_t first, int64_t width) {
        const int64_t most = std::min(width - first, kMostElements / C);
        int64_t n = 1;
        while (n < most && C * (x.index[first + n] - x.index[first] + x.count()) <= kSpanFloats) ++n;
        return n;
    }

    FewTaps(const AxisTaps& x, Pass pass, int64_t width) : limits_(x.limits), elements_(width * C) {
        const int64_t taps = x.count();
        first_ = x.firstTap(0);
        span_ = x.firstTap(width - 1) + taps - first_;
        for (int64_t e = 0; e < (elements_ + kFloatLanes - 1) / kFloatLanes * kFloatLanes; ++e) {
            const bool isLane = e < elements_;
            const int64_t column = isLane ? e / C : 0;
            offsets_[e] = isLane ? int32_t(((x.firstTap(column) - first_) * C + e % C) * int64_t{sizeof(float)}) : 0;
            for (int64_t k = 0; k < taps; ++k) weights_[k][e] = isLane ? x.weights[column * taps + k] : 0;
        }
        run_ = taps == 2   ? (pass == Pass::body ? runWith<Lerp> : runWith<Grouping<Chain<0, 1>>>)
               : taps == 4 ? runWith<std::conditional_t<C == 4 && std::is_integral_v<T>, Across4IntegerC4, Across4>>
                           : runWith<std::conditional_t<C == 1, Across6C1, Across6>>;
    }

    void run(const T* pRow, float* pOut) { run_(*this, pRow, pOut); }

private:
    /// Converts the pixels from first_ on: those within the limits as they lie, the others from the nearest edge.
    void convert(const T* pRow) {
        const int64_t begin = limits_.first <= first_ ? 0 : std::min(limits_.first - first_, span_);
        const int64_t end = limits_.last >= first_ + span_ - 1 ? span_ : std::max(limits_.last - first_ + 1, begin);
        const T* pFirst = pRow + first_ * C;
        for (int64_t e = begin * C; e < end * C; e += kFloatLanes)
            simd::store(values_ + e, simd::loadAs<float>(pFirst + e, std::min<int64_t>(kFloatLanes, end * C - e)));
        const auto replicate = [&](int64_t from, int64_t to) {
            for (int64_t i = from; i < to; ++i)
                for (int c = 0; c < C; ++c)
                    values_[i * C + c] = float(loadValue(pRow + limits_.clamp(first_ + i) * C + c));
        };
        replicate(0, begin);
        replicate(end, span_);
    }

    template <class Sum>
    static void runWith(FewTaps& plan, const T* pRow, float* pOut) {
        plan.convert(pRow);
        for (int64_t e = 0; e < plan.elements_; e += kFloatLanes) {
            const auto offsets = simd::load(plan.offsets_ + e);
            const auto tap = [&](int k)
                                 RVX_INLINE_LAMBDA { return simd::gather<float>(plan.values_ + k * C, offsets); };
            const auto weight = [&](int k) RVX_INLINE_LAMBDA { return simd::load(plan.weights_[k] + e); };
            simd::store(pOut + e, Sum::sum(tap, weight), std::min<int64_t>(kFloatLanes, plan.elements_ - e));
        }
    }

    alignas(64) float values_[kSpanFloats + C * 8];
    alignas(64) int32_t offsets_[kMostElements];
    alignas(64) float weights_[6][kMostElements];
    Limits limits_;
    int64_t elements_, first_ = 0, span_ = 0;
    void (*run_)(FewTaps&, const T*, float*) = nullptr;
};

namespace detail {

/// Lane j of the half-length sums of two vectors that hold 16 / Width pixels each, Width lanes a pixel.
template <int Width, bool Upper>
struct FoldLane {
    constexpr int operator()(int j) const {
        constexpr int kHalf = Width / 2, kPixels = kFloatLanes / Width;
        const int pixel = j / kHalf, inPixel = j % kHalf + (Upper ? kHalf : 0);
        return (pixel < kPixels ? pixel * Width : kFloatLanes + (pixel - kPixels) * Width) + inPixel;
    }
};

template <int Width>
RVX_INLINE simd::Vec<float> fold(simd::Vec<float> a, simd::Vec<float> b) {
    const auto both = simd::join(a, b);
    return simd::shuffle<kFloatLanes>(both, FoldLane<Width, false>{}) +
           simd::shuffle<kFloatLanes>(both, FoldLane<Width, true>{});
}

}  // namespace detail

/// Lane i is the sum of the lanes of v[i], by the same tree for every i: each half onto the other, then each quarter.
RVX_INLINE simd::Vec<float> sumEach(std::array<simd::Vec<float>, kFloatLanes>& v) {
    simd::unroll<4>([&](auto level) RVX_INLINE_LAMBDA {
        constexpr int kWidth = kFloatLanes >> level, kPairs = 8 >> level;
        for (int i = 0; i < kPairs; ++i) v[i] = detail::fold<kWidth>(v[2 * i], v[2 * i + 1]);
    });
    return v[0];
}

/// More taps: the taps of one pixel lie in the lanes, loaded straight from the source row with its weights, and
/// sixteen pixels are added up at once.
template <class T, int C>
class ManyTaps {
public:
    ManyTaps(const AxisTaps& x, int64_t width)
        : x_(x), width_(width), lastTap_(x.firstTap(width - 1) + x.count() - 1) {}

    void run(const T* pRow, float* pOut) const {
        for (int64_t first = 0; first < width_; first += kFloatLanes) {
            const int64_t pixels = std::min<int64_t>(kFloatLanes, width_ - first);
            std::array<simd::Vec<float>, kFloatLanes> sums;
            for (int64_t i = 0; i < kFloatLanes; ++i) sums[i] = 0;
            for (int64_t i = 0; i < pixels; ++i) sums[i] = sumOf(pRow, first + i);
            if constexpr (C == 1) {
                simd::store(pOut + first, sumEach(sums), pixels);
            } else {
                simd::unroll<C>([&](auto c) RVX_INLINE_LAMBDA {
                    std::array<simd::Vec<float>, kFloatLanes> channel;
                    const auto isChannel = channelOfLane() == int32_t{c};
                    for (int i = 0; i < kFloatLanes; ++i) channel[i] = simd::select(isChannel, sums[i], 0);
                    simd::storeStrided<C>(pOut + first * C + c, sumEach(channel), pixels);
                });
            }
        }
    }

private:
    /// The taps that one vector holds, each with its C channels.
    static constexpr int kTapsPerVector = kFloatLanes / C;

    /// lane / C, and lanes past the whole taps take a weight of 0.
    static simd::Vec<int32_t> tapOfLane() { return simd::iota<int32_t>() * (256 / C + 1) >> 8; }
    static simd::Vec<int32_t> channelOfLane() {
        const auto lane = simd::iota<int32_t>();
        return simd::select(lane < kTapsPerVector * C, lane - tapOfLane() * C, -1);
    }

    /// The partial sums of one pixel's taps, lane by lane.
    RVX_INLINE simd::Vec<float> sumOf(const T* pRow, int64_t column) const {
        const int64_t taps = x_.count(), first = x_.firstTap(column);
        const float* pWeights = x_.weights + column * taps;
        simd::Vec<float> sum = 0;
        for (int64_t k = 0; k < taps; k += kTapsPerVector) {
            const int64_t count = std::min<int64_t>(kTapsPerVector, taps - k);
            auto weights = simd::load(pWeights + k, count);
            if constexpr (C > 1) weights = simd::permute(weights, tapOfLane());
            sum = simd::fma(valuesOf(pRow, first + k, count), weights, sum);
        }
        return sum;
    }

    RVX_INLINE simd::Vec<float> valuesOf(const T* pRow, int64_t first, int64_t count) const {
        // Whole vectors are cheaper, where the pixels beyond the taps are those of other columns.
        if (first + kTapsPerVector - 1 <= lastTap_ && !x_.limits.cut(first, kTapsPerVector)) {
            const auto values = simd::loadAs<float>(pRow + first * C, kTapsPerVector * C);
            return count == kTapsPerVector ? values : simd::select(simd::iota<int32_t>() < count * C, values, 0);
        }
        if (!x_.limits.cut(first, count)) return simd::loadAs<float>(pRow + first * C, count * C);
        alignas(64) float values[kFloatLanes] = {};
        for (int64_t i = 0; i < count * C; ++i)
            values[i] = float(loadValue(pRow + x_.limits.clamp(first + i / C) * C + i % C));
        return simd::load(values);
    }

    AxisTaps x_;
    int64_t width_, lastTap_;
};

}  // namespace rvx::resize
