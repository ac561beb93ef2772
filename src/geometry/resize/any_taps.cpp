// The row filters for a number of taps that is known only at run time, and may be too large for a column plan.
#include <cmath>

#include "geometry/resize/resize.h"
#include "geometry/resize/weighted_sum.h"

namespace rvx::resize {
namespace {

// Filters rows with 2 * radius taps per pixel in two passes: ownResizeHorz weighs neighbouring
// source pixels into a row of floats, and ownResizeVert combines 2 * radius such rows into a row
// of destination elements. In both, radius 1 is a blend by a single weight. The horizontal length
// counts pixels and the vertical one elements, as only the former is told the channels.
constexpr int kLanes = simd::kLanes<float>;

/// The taps of one pixel go through the lanes, as many whole pixels at a time as fit.
template <class T>
void sumTaps(const T* pTaps, int channels, const float* pWeights, int64_t taps, float* pOut) {
    const int perVector = kLanes / channels;
    // A multiplication and a shift replace the division: with 3 channels the factor is 86, so lane
    // 2 gives 172 >> 8 = 0 and lane 3 gives 258 >> 8 = 1.
    const auto tapOfLane = simd::iota<int32_t>() * (256 / channels + 1) >> 8;  // lane / channels
    simd::Vec<float> sums = 0;
    for (int64_t k = 0; k < taps; k += perVector) {
        // Lanes left idle by a short last round, or by 3 channels, still enter the sums, so the
        // partial loads must leave zeros there.
        const int64_t count = std::min<int64_t>(perVector, taps - k);
        const auto weights = simd::permute(simd::load(pWeights + k, count), tapOfLane);
        sums = simd::fma(simd::loadAs<float>(pTaps + k * channels, count * channels), weights, sums);
    }
    const auto channelOfLane = simd::iota<int32_t>() - tapOfLane * channels;
    for (int c = 0; c < channels; ++c) pOut[c] = simd::reduceSum(simd::select(channelOfLane == c, sums, 0));
}

}  // namespace

template <class T>
void ownResizeHorz(const T* pRow, int channels, int64_t radius, AxisTable<float> columns, int64_t length, float* pOut) {
    for (int64_t x = 0; x < length; ++x, pOut += channels) {
        // The index names the last tap of the left half: with radius 3 and index 10 the taps are
        // pixels 8 to 13, which must all be readable.
        const T* pTaps = pRow + (columns.index[x] - (radius - 1)) * channels;
        const float* pWeights = columns.weightsOf(x);
        if (radius > 1) {
            sumTaps(pTaps, channels, pWeights, 2 * radius, pOut);
        } else {
            const auto tap = [&](int k)
                                 RVX_INLINE_LAMBDA { return simd::loadAs<float>(pTaps + k * channels, channels); };
            simd::store(pOut, simd::lerp(tap(0), tap(1), *pWeights), channels);
        }
    }
}

template <class T>
void ownResizeVert(const float* const* pRows, int64_t radius, const float* pWeights, int64_t length, T* pDst) {
    if (radius == 1) return blendRows(pRows[0], pRows[1], *pWeights, length, pDst);
    if (radius == 2) return combineRows<4>(pRows, pWeights, length, pDst);
    if (radius == 3) return combineRows<6>(pRows, pWeights, length, pDst);
    writeRow(pDst, length, [=](auto at) RVX_INLINE_LAMBDA {
        // The first product starts the sum, so the loop begins at row 1.
        auto sum = at(pRows[0]) * pWeights[0];
        for (int64_t k = 1; k < 2 * radius; ++k) sum = simd::fma(at(pRows[k]), pWeights[k], sum);
        return sum;
    });
}

template void ownResizeHorz(const uint8_t*, int, int64_t, AxisTable<float>, int64_t, float*);
template void ownResizeHorz(const uint16_t*, int, int64_t, AxisTable<float>, int64_t, float*);
template void ownResizeHorz(const int16_t*, int, int64_t, AxisTable<float>, int64_t, float*);
template void ownResizeHorz(const float*, int, int64_t, AxisTable<float>, int64_t, float*);
template void ownResizeVert(const float* const*, int64_t, const float*, int64_t, uint8_t*);
template void ownResizeVert(const float* const*, int64_t, const float*, int64_t, uint16_t*);
template void ownResizeVert(const float* const*, int64_t, const float*, int64_t, int16_t*);
template void ownResizeVert(const float* const*, int64_t, const float*, int64_t, float*);

}  // namespace rvx::resize
