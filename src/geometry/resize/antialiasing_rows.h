// The horizontal pass of antialiasing resizing where no column plan serves: above 14 taps, or where a plan would stage
// more pixels than it holds. It makes the filtered row of a strip of destination columns from one source row, and reads
// no source pixel but those of its taps.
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

/// The source pixels that the taps of a strip span, converted to floats, with the nearest edge pixel in place of any
/// beyond the limits. It has room for a whole vector past the end.
template <class T, int C, int64_t Floats>
class SpanCopy {
public:
    /// The columns from `first` on whose taps fit, or 0 if the first one's do not.
    static int64_t widthFrom(const AxisTaps& x, int64_t first, int64_t width, int64_t most) {
        int64_t n = 0;
        while (n < std::min(width - first, most) && C * (x.index[first + n] - x.index[first] + x.count()) <= Floats)
            ++n;
        return n;
    }

    SpanCopy(const AxisTaps& x, int64_t width)
        : limits_(x.limits), first_(x.firstTap(0)), span_(x.firstTap(width - 1) + x.count() - first_) {}

    int64_t offsetOf(const AxisTaps& x, int64_t column) const { return (x.firstTap(column) - first_) * C; }
    const float* values() const { return values_; }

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

private:
    alignas(64) float values_[Floats + 2 * kFloatLanes] = {};
    Limits limits_;
    int64_t first_, span_;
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

/// More taps: the taps of one pixel lie in the lanes, with its weights, and sixteen pixels are added up at once. The
/// taps come from the strip's span, with the weights laid out once in whole vectors, or straight from the source row
/// when one pixel's taps do not fit.
template <class T, int C>
class ManyTaps {
public:
    /// The columns from `first` on that one strip can take; all of them if not even one fits.
    static int64_t widthFrom(const AxisTaps& x, int64_t first, int64_t width) {
        const int64_t n = std::min(Span::widthFrom(x, first, width, width), kWeightFloats / weightFloats(x));
        return n ? n : width - first;
    }

    ManyTaps(const AxisTaps& x, int64_t width)
        : x_(x),
          width_(width),
          lastTap_(x.firstTap(width - 1) + x.count() - 1),
          isSpanned_(widthFrom(x, 0, width) == width && width * weightFloats(x) <= kWeightFloats),
          span_(x, width) {
        if (!isSpanned_) return;
        const int64_t taps = x.count(), floats = weightFloats(x);
        for (int64_t column = 0; column < width; ++column)
            for (int64_t k = 0; k < floats; ++k) {
                const int64_t tap = k / kFloatLanes * kTapsPerVector + k % kFloatLanes / C;
                const bool isTap = k % kFloatLanes < kTapsPerVector * C && tap < taps;
                weights_[column * floats + k] = isTap ? x.weights[column * taps + tap] : 0;
            }
    }

    void run(const T* pRow, float* pOut) {
        if (!isSpanned_) return runWith(pOut, [&](int64_t column) RVX_INLINE_LAMBDA { return sumOf(pRow, column); });
        span_.convert(pRow);
        // Up to four vectors a pixel, their loop unrolled.
        const auto spanned = [&](auto blocks) RVX_INLINE_LAMBDA {
            runWith(pOut, [&](int64_t column) RVX_INLINE_LAMBDA { return sumOfSpanned<blocks>(column); });
        };
        switch (weightFloats(x_) / kFloatLanes) {
        case 1: return spanned(std::integral_constant<int, 1>{});
        case 2: return spanned(std::integral_constant<int, 2>{});
        case 3: return spanned(std::integral_constant<int, 3>{});
        case 4: return spanned(std::integral_constant<int, 4>{});
        default: return spanned(std::integral_constant<int, 0>{});
        }
    }

private:
    using Span = SpanCopy<T, C, 4096>;
    static constexpr int64_t kWeightFloats = 3072;
    /// The taps that one vector holds, each with its C channels.
    static constexpr int kTapsPerVector = kFloatLanes / C;

    /// Each column's weights in whole vectors, one for each channel of a tap.
    static int64_t weightFloats(const AxisTaps& x) {
        return (x.count() + kTapsPerVector - 1) / kTapsPerVector * kFloatLanes;
    }

    /// lane / C, and lanes past the whole taps take a weight of 0.
    static simd::Vec<int32_t> tapOfLane() { return simd::iota<int32_t>() * (256 / C + 1) >> 8; }
    static simd::Vec<int32_t> channelOfLane() {
        const auto lane = simd::iota<int32_t>();
        return simd::select(lane < kTapsPerVector * C, lane - tapOfLane() * C, -1);
    }

    template <class Sum>
    RVX_INLINE void runWith(float* pOut, Sum sumOfColumn) const {
        for (int64_t first = 0; first < width_; first += kFloatLanes) {
            const int64_t pixels = std::min<int64_t>(kFloatLanes, width_ - first);
            if constexpr (C == 1) {
                // The tree of sumEach, a subtree at a time, so that the sums stay in registers.
                const auto sum = [&](int64_t i) RVX_INLINE_LAMBDA {
                    return i < pixels ? sumOfColumn(first + i) : simd::Vec<float>(0);
                };
                simd::store(pOut + first, foldedFrom<4>(sum, 0), pixels);
            } else {
                std::array<simd::Vec<float>, kFloatLanes> sums;
                for (int64_t i = 0; i < pixels; ++i) sums[i] = sumOfColumn(first + i);
                for (int64_t i = pixels; i < kFloatLanes; ++i) sums[i] = 0;
                simd::unroll<C>([&](auto c) RVX_INLINE_LAMBDA {
                    std::array<simd::Vec<float>, kFloatLanes> channel;
                    const auto isChannel = channelOfLane() == int32_t{c};
                    for (int i = 0; i < kFloatLanes; ++i) channel[i] = simd::select(isChannel, sums[i], 0);
                    simd::storeStrided<C>(pOut + first * C + c, sumEach(channel), pixels);
                });
            }
        }
    }

    /// The sums of the 2^Level pixels from `first` on, in lanes from 0, as sumEach adds them.
    template <int Level>
    RVX_INLINE static simd::Vec<float> foldedFrom(auto sum, int64_t first) {
        if constexpr (Level == 0) return sum(first);
        else
            return detail::fold<(kFloatLanes >> (Level - 1))>(foldedFrom<Level - 1>(sum, first),
                                                              foldedFrom<Level - 1>(sum, first + (1 << (Level - 1))));
    }

    /// The partial sums of one pixel's taps, lane by lane, from the span, in `Blocks` vectors (0: as many as it takes).
    /// Lanes past the taps hold other pixels, which weigh 0; only floats can make NaN of that.
    template <int Blocks>
    RVX_INLINE simd::Vec<float> sumOfSpanned(int64_t column) const {
        const int64_t floats = Blocks ? Blocks * kFloatLanes : weightFloats(x_);
        const float* pValues = span_.values() + span_.offsetOf(x_, column);
        const float* pWeights = weights_ + column * floats;
        simd::Vec<float> sum = 0;
        for (int64_t k = 0, block = 0; k < floats; k += kFloatLanes, ++block) {
            auto values = simd::load(pValues + block * kTapsPerVector * C);
            if constexpr (std::is_floating_point_v<T>) {
                const int64_t taps = std::min<int64_t>(kTapsPerVector, x_.count() - block * kTapsPerVector);
                values = simd::select(simd::iota<int32_t>() < int32_t(taps * C), values, 0);
            }
            sum = simd::fma(values, simd::load(pWeights + k), sum);
        }
        return sum;
    }

    /// The same, straight from the source row.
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
    bool isSpanned_;
    Span span_;
    alignas(64) float weights_[kWeightFloats];
};

}  // namespace rvx::resize
