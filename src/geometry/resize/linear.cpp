#include <cmath>

#include "geometry/resize/ring_body.h"
#include "geometry/resize/row_filters.h"

namespace rvx::resize {
namespace {

template <class T, class Real = LinearWeight<T>>
struct Linear : RowFilter<T, Real, Real, 2> {
    RVX_INLINE static simd::Vec<Real> across(auto tap, auto weight) {
        return simd::lerp(Linear::valuesOf(tap(0)), Linear::valuesOf(tap(1)), weight(0));
    }

    static void down(const Real* const* rows, const Real* pWeight, int64_t, int64_t length, T* pDst) {
        blendRows(rows[0], rows[1], *pWeight, length, pDst);
    }

    /// A value of the frame. It lies between its taps, so it needs no saturation.
    static T alongEdge(T first, T second, Real t) {
        const Real value = std::fma(t, Real(second) - Real(first), Real(first));
        if constexpr (std::is_integral_v<T>) return T(std::lrint(value));
        else return value;
    }
};

/// Filtered rows hold 64 times the pixel, and both passes round halves up. Written as a + w * (b - a), both fit 16-bit
/// lanes without losing a bit; w is doubled and negated for that, because 2w may be 32768.
template <>
struct Linear<uint8_t> : RowFilter<uint8_t, int16_t, uint16_t, 2> {
    static constexpr int kTapsPerPick = 2;

    static int16_t laneWeight(const uint16_t* pWeight, int) { return int16_t(-2 * *pWeight); }

    /// (a * (16384 - w) + b * w + 128) >> 8
    RVX_INLINE static simd::Vec<int16_t> across(auto tap, auto weight) {
        const auto pairs = tap(0);
        const auto first = simd::dotPairs(pairs, simd::generate<int8_t>([](int i) { return i % 2 ? 0 : 64; }));
        const auto difference = simd::dotPairs(pairs, simd::generate<int8_t>([](int i) { return i % 2 ? -64 : 64; }));
        return first + simd::mulRoundQ15(difference, weight(0));
    }

    /// (a * (16384 - w) + b * w + 2^19) >> 20
    static void down(const int16_t* const* rows, const uint16_t* pWeight, int64_t, int64_t length, uint8_t* pDst) {
        const int16_t *pFirst = rows[0], *pSecond = rows[1], weight = laneWeight(pWeight, 0);
        writeRow(pDst, length, [=](auto at) RVX_INLINE_LAMBDA {
            const auto first = at(pFirst), difference = first - at(pSecond);
            return simd::mulRoundQ15(first + simd::mulHigh(difference + difference, weight), 1 << (15 - 6));
        });
    }

    /// The frame rounds once, and an odd result rounds up from just below the half.
    static uint8_t alongEdge(uint8_t first, uint8_t second, uint16_t w) {
        const int sum = first * (kQ14One - w) + second * w;
        return uint8_t((sum + kQ14One / 2 + (sum >> 14 & 1)) >> 14);
    }
};

/// The frame is blended along its edge alone, so all rows of a band are the same, and so are all columns of a side.
template <class T>
void writeFrame(const Block<T, LinearWeight<T>>& block, const Frame& frame) {
    const int channels = block.channels;
    const auto [width, height] = block.size;
    const auto blendPixel = [channels](const T* pFirst, const T* pSecond, LinearWeight<T> t, T* pDst, int64_t copies) {
        for (int c = 0; c < channels; ++c) {
            const T value = Linear<T>::alongEdge(loadValue(pFirst + c), loadValue(pSecond + c), t);
            for (int64_t i = 0; i < copies; ++i) storeValue(pDst + i * channels + c, value);
        }
    };

    const Limits limits(frame.left, frame.right, frame.source.width);
    const auto band = [&](int64_t firstRow, int64_t count, int64_t srcRow) {
        if (count == 0) return;
        const T* pRow = block.src[srcRow];
        T* pDst = block.dst[firstRow];
        for (int64_t x = 0; x < width; ++x) {
            const int64_t index = block.columns.index[x];
            blendPixel(pRow + limits.clamp(index) * channels, pRow + limits.clamp(index + 1) * channels,
                       *block.columns.weightsOf(x), pDst + x * channels, 1);
        }
        for (int64_t y = 1; y < count; ++y) std::memmove(block.dst[firstRow + y], pDst, width * channels * sizeof(T));
    };
    band(0, frame.top, 0);
    band(height - frame.bottom, frame.bottom, frame.source.height - 1);

    const auto side = [&](int64_t firstColumn, int64_t count, int64_t srcColumn) {
        if (count == 0) return;
        const Rows<const T> src = block.src.from(srcColumn * channels, 0);
        for (int64_t y = frame.top; y < height - frame.bottom; ++y) {
            const int64_t index = block.rows.index[y];
            blendPixel(src[index], src[index + 1], *block.rows.weightsOf(y), block.dst[y] + firstColumn * channels,
                       count);
        }
    };
    side(0, frame.left, 0);
    side(width - frame.right, frame.right, frame.source.width - 1);
}

}  // namespace

template <class T>
void ownResizeLinear(const Block<T, LinearWeight<T>>& block, const Frame& frame) {
    const Size inner = {block.size.width - frame.left - frame.right, block.size.height - frame.top - frame.bottom};
    resample(block.part({frame.left, frame.top}, inner), Linear<T>{});
    writeFrame(block, frame);
}

template void ownResizeLinear(const Block<uint8_t, uint16_t>&, const Frame&);
template void ownResizeLinear(const Block<uint16_t>&, const Frame&);
template void ownResizeLinear(const Block<int16_t>&, const Frame&);
template void ownResizeLinear(const Block<float>&, const Frame&);
template void ownResizeLinear(const Block<double, double>&, const Frame&);

}  // namespace rvx::resize
