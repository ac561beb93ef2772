// The separable convolution of four to fourteen taps that cubic, Lanczos and antialiasing resizing share: a body in
// its own groupings, inside a frame whose taps take the nearest edge pixel.
#pragma once

#include "geometry/resize/ring_body.h"
#include "geometry/resize/weighted_sum.h"

namespace rvx::resize {
namespace convolution {

// The frame fixes the horizontal groupings. The inside has the same ones, so that a band can share its filtered rows.
template <int Taps>
using DownInFrame =
    std::conditional_t<Taps == 4, Grouping<Chain<1, 0, 2, 3>>, Grouping<Chain<0, 3, 5>, Chain<1, 2, 4>>>;

/// How the rows of a frame are combined, and how their integers are rounded.
template <int Taps>
struct CubicFrame {
    using Sum = DownInFrame<Taps>;
    static constexpr simd::Rounding kRounding = simd::Rounding::current;
};
template <int Taps>
struct AntialiasingFrame {
    using Sum = ChainFromZero<Taps>;
    static constexpr simd::Rounding kRounding = simd::Rounding::towardZero;
};

template <class T, int Taps, class Across, class InFrame>
struct Convolution : RowFilter<T, float, float, Taps> {
    /// Above six rows, which only antialiasing has, integers go by fours and floats in one chain.
    using Inside = std::conditional_t<(Taps <= 6), Down<Taps>,
                                      std::conditional_t<std::is_integral_v<T>, ByFours<Taps>, ChainFromZero<Taps>>>;

    /// The rows of the block from the first to before the second are not in the frame.
    int64_t innerBegin = 0, innerEnd = 0;

    RVX_INLINE static simd::Vec<float> across(auto tap, auto weight) {
        return Across::sum([&](int k) RVX_INLINE_LAMBDA { return Convolution::valuesOf(tap(k)); }, weight);
    }

    void down(const float* const* rows, const float* pWeights, int64_t y, int64_t length, T* pDst) const {
        if (y >= innerBegin && y < innerEnd) combineRows<Taps, Inside>(rows, pWeights, length, pDst);
        else combineRows<Taps, typename InFrame::Sum, InFrame::kRounding>(rows, pWeights, length, pDst);
    }
};

template <int Taps, class Across, template <int> class InFrame, class T>
void convolve(const Block<T>& block, const Frame& frame) {
    const auto [width, height] = block.size;
    const Limits columnLimits(frame.left, frame.right, frame.source.width);
    const Limits rowLimits(frame.top, frame.bottom, frame.source.height);
    const auto columns = [&](int64_t begin, int64_t end, const Convolution<T, Taps, Across, InFrame<Taps>>& filter) {
        resample(block.part({begin, 0}, {end - begin, height}), filter, columnLimits, rowLimits);
    };
    columns(frame.left, width - frame.right, {{}, frame.top, height - frame.bottom});
    columns(0, frame.left, {});
    columns(width - frame.right, width, {});
}

template <template <int> class InFrame, class T>
void convolveByRadius(const Block<T>& block, int radius, const Frame& frame) {
    using Across4C4 = std::conditional_t<std::is_integral_v<T>, Across4IntegerC4, Across4>;
    // Above six taps the columns' order is free.
    if constexpr (std::is_same_v<InFrame<4>, AntialiasingFrame<4>>) {
        if (radius > 3) {
            const auto wide = [&](auto r) { convolve<2 * r, ChainFromZero<2 * r>, InFrame>(block, frame); };
            if (radius == 4) return wide(std::integral_constant<int, 4>{});
            if (radius == 5) return wide(std::integral_constant<int, 5>{});
            if (radius == 6) return wide(std::integral_constant<int, 6>{});
            return wide(std::integral_constant<int, 7>{});
        }
    }
    if (radius == 2 && block.channels == 4) convolve<4, Across4C4, InFrame>(block, frame);
    else if (radius == 2) convolve<4, Across4, InFrame>(block, frame);
    else if (block.channels == 1) convolve<6, Across6C1, InFrame>(block, frame);
    else convolve<6, Across6, InFrame>(block, frame);
}

}  // namespace convolution

template <class T>
void ownResizeAntialiasingConvolve(const Block<T>& block, int radius, const Frame& frame) {
    convolution::convolveByRadius<convolution::AntialiasingFrame>(block, radius, frame);
}

}  // namespace rvx::resize
