// Four and six taps: cubic and Lanczos resizing.
#include <array>

#include "geometry/resize/ring_body.h"
#include "geometry/resize/row_filters.h"

namespace rvx::resize {
namespace {

/// The order in which taps enter a sum, which callers see in its last bit. The first half of them makes one chain, a
/// product followed by fused steps; the second half makes another, and the two are added.
template <int Taps>
using Order = std::array<uint8_t, Taps>;

template <class T, int Taps>
constexpr Order<Taps> orderAcross(int channels) {
    if constexpr (Taps == 4)
        return channels == 4 && std::is_integral_v<T> ? Order<4>{2, 1, 3, 0} : Order<4>{1, 3, 2, 0};
    else return channels == 1 ? Order<6>{2, 1, 5, 3, 4, 0} : Order<6>{4, 2, 1, 5, 3, 0};
}

/// In the frame, four rows make a single chain.
template <int Taps>
constexpr Order<Taps> orderDown(bool inFrame) {
    if constexpr (Taps == 4) return inFrame ? Order<4>{1, 0, 2, 3} : Order<4>{1, 0, 3, 2};
    else return inFrame ? Order<6>{0, 3, 5, 1, 2, 4} : Order<6>{4, 2, 0, 5, 3, 1};
}

template <int First, int Count>
RVX_INLINE auto chain(auto value, auto weight) {
    constexpr int kLast = First + Count - 1;
    if constexpr (Count == 1) return value(First) * weight(First);
    else return simd::fma(value(kLast), weight(kLast), chain<First, Count - 1>(value, weight));
}

template <int Taps, int Chains>
RVX_INLINE auto weightedSum(auto value, auto weight) {
    if constexpr (Chains == 1) return chain<0, Taps>(value, weight);
    else return chain<0, Taps / 2>(value, weight) + chain<Taps / 2, Taps / 2>(value, weight);
}

template <class T, int Taps>
struct Convolution : RowFilter<T, float, float, Taps> {
    Order<Taps> order;
    /// The rows of the block from the first to before the second are not in the frame.
    int64_t innerBegin = 0, innerEnd = 0;

    int tapOf(int k) const { return order[k]; }
    float laneWeight(const float* pWeights, int k) const { return pWeights[order[k]]; }

    RVX_INLINE static simd::Vec<float> across(auto tap, auto weight) {
        return weightedSum<Taps, 2>([&](int k) RVX_INLINE_LAMBDA { return Convolution::valuesOf(tap(k)); }, weight);
    }

    void down(const float* const* rows, const float* pWeights, int64_t y, int64_t length, T* pDst) const {
        if (y >= innerBegin && y < innerEnd) combine<false>(rows, pWeights, length, pDst);
        else combine<true>(rows, pWeights, length, pDst);
    }

    template <bool InFrame>
    RVX_INLINE static void combine(const float* const* rows, const float* pWeights, int64_t length, T* pDst) {
        constexpr Order<Taps> kOrder = orderDown<Taps>(InFrame);
        // Copies, which a store to the destination cannot change, stay in registers.
        const float* ordered[Taps];
        float weights[Taps];
        simd::unroll<Taps>([&](auto k)
                               RVX_INLINE_LAMBDA { ordered[k] = rows[kOrder[k]], weights[k] = pWeights[kOrder[k]]; });
        writeRow(pDst, length, [&](auto at) RVX_INLINE_LAMBDA {
            return weightedSum < Taps, InFrame && Taps == 4
                                           ? 1
                                           : 2 > ([&](int k) RVX_INLINE_LAMBDA { return at(ordered[k]); },
                                                  [&](int k) { return weights[k]; });
        });
    }
};

template <class T, int Taps>
void convolve(const Block<T>& block, const Frame& frame) {
    const auto [width, height] = block.size;
    const Limits columnLimits(frame.left, frame.right, frame.source.width);
    const Limits rowLimits(frame.top, frame.bottom, frame.source.height);
    const auto columns = [&](int64_t begin, int64_t end, const Convolution<T, Taps>& filter) {
        resample(block.part({begin, 0}, {end - begin, height}), filter, columnLimits, rowLimits);
    };
    const Order<Taps> order = orderAcross<T, Taps>(block.channels);
    columns(frame.left, width - frame.right, {{}, order, frame.top, height - frame.bottom});
    columns(0, frame.left, {{}, order});
    columns(width - frame.right, width, {{}, order});
}

}  // namespace

template <class T>
void ownResizeConvolve(const Block<T>& block, int radius, const Frame& frame) {
    if (radius == 2) convolve<T, 4>(block, frame);
    else convolve<T, 6>(block, frame);
}

template void ownResizeConvolve(const Block<uint8_t>&, int, const Frame&);
template void ownResizeConvolve(const Block<uint16_t>&, int, const Frame&);
template void ownResizeConvolve(const Block<int16_t>&, int, const Frame&);
template void ownResizeConvolve(const Block<float>&, int, const Frame&);

}  // namespace rvx::resize
