// In the Pack layout two neighbouring pixels are the real and imaginary parts of one value in each channel.
#pragma once

#include "base/map_rows.h"
#include "transform/fourier/complex_vector.h"

namespace rvx::fourier {

/// Moves as many pairs of pixels as a vector holds to and from complex values, ordered by pair and then by channel.
/// Alpha is neither read nor written. With one channel a pair is simply a complex value.
template <class Layout>
class PixelPairs {
public:
    static constexpr int kChannels = Layout::kChannels, kColors = Layout::kColors;
    static constexpr int kPairFloats = 2 * kChannels, kPairs = 2 * kWidth / kPairFloats;

    template <class Count>
    RVX_INLINE explicit PixelPairs(Count pairs)
        : pairs_(simd::countOf<kPairs>(pairs)), mask_(simd::firstLanes<float>(pairs_ * kPairFloats)) {
        if constexpr (Layout::kKeepsAlpha) mask_ &= colorLanes<float>();
    }

    RVX_INLINE int64_t values() const { return pairs_ * kColors; }
    /// The same as a count for a load or a store, given the count of pairs.
    template <class Count>
    RVX_INLINE auto valueCount(Count pairs) const {
        if constexpr (kPairs * kColors == kWidth) return pairs * kColors;
        else return values();
    }

    RVX_INLINE Cv load(const float* p) const {
        const Cv pixels = isWhole()             ? simd::load(p)
                          : Layout::kKeepsAlpha ? simd::loadMasked(p, mask_)
                                                : simd::load(p, pairs_ * kPairFloats);
        return simd::shuffle(pixels, [](int i) {
            const int value = i / 2;
            // Where values are left over, the last float has not been loaded and so gives them zeros.
            return value < kPairs * kColors ? value / kColors * kPairFloats + i % 2 * kChannels + value % kColors : 15;
        });
    }

    RVX_INLINE void store(float* p, Cv values) const {
        const Cv pixels = simd::shuffle(values, [](int i) {
            const int pair = i / kPairFloats, part = i / kChannels % 2, channel = i % kChannels;
            return pair < kPairs && channel < kColors ? 2 * (pair * kColors + channel) + part : -1;
        });
        if (isWhole()) simd::store(p, pixels);
        else if constexpr (Layout::kKeepsAlpha) simd::storeMasked(p, pixels, mask_);
        else simd::store(p, pixels, pairs_ * kPairFloats);
    }

private:
    RVX_INLINE bool isWhole() const { return kPairs * kColors == kWidth && pairs_ == kPairs; }

    int64_t pairs_;
    simd::Mask<float> mask_;
};

/// Calls block(pair, count) for the pairs of a Pack row, which start at its second pixel.
template <class Layout, class Block>
RVX_INLINE void forEachPairBlock(int64_t width, Block&& block) {
    simd::forEachBlock<PixelPairs<Layout>::kPairs>((width - 1) / 2, block);
}

/// The first float of a pair in a Pack row.
template <class Layout>
constexpr int64_t pairStart(int64_t pair) {
    return (1 + 2 * pair) * Layout::kChannels;
}

/// Calls column(x, bin) for the columns of a Pack image that hold a one-dimensional Pack spectrum from top to bottom.
template <class Column>
RVX_INLINE void forEachRealColumn(int64_t width, Column&& column) {
    column(0, 0);
    if (width % 2 == 0) column(width - 1, width / 2);
}

/// Whether a position of a one-dimensional Pack spectrum holds a bin without an imaginary part.
constexpr bool isRealBin(int64_t position, int64_t length) {
    return position == 0 || (position == length - 1 && length % 2 == 0);
}

}  // namespace rvx::fourier
