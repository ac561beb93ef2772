/*
 * Sums or averages the first three channels of a four-channel float image and leaves the fourth
 * out. Each row is summed in lanes, and the row sums are added up in double. The mean is built on
 * the sum and relies on its checks.
 */
#include "core/rows/color_sums.h"

#include "base/checks.h"
#include "base/map_rows.h"

namespace rvx {
namespace {

constexpr int N = simd::kLanes<float>;

/// The first three lanes are the sums of the colours.
template <class Sum>
simd::Vec<double, N> sumRow(const float* row, int64_t width) {
    simd::Vec<Sum, N> sums(0);
    simd::forEachBlock<N>(4 * width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const auto pixels = simd::convert<Sum>(simd::select(colorLanes<float>(), simd::load(row + x, count), 0));
        // Folding the halves together leaves each half with the whole sum, so one more fold by
        // four lanes completes it after the loop.
        sums = sums + pixels + simd::swapLanes<8>(pixels);
    });
    return simd::convert<double>(sums + simd::swapLanes<4>(sums));
}

}  // namespace

RvxStatus ownSum_32f_AC4(const float* pSrc, int64_t srcStep, Size roiSize, double sum[3], RvxHint hint) {
    RVX_CHECK(notNull(pSrc, sum));
    RVX_CHECK(notEmpty(roiSize));
    const Rows src{pSrc, srcStep};
    simd::Vec<double, N> totals(0);
    // Without the accurate hint, float rounding builds up only within a row.
    for (int64_t y = 0; y < roiSize.height; ++y)
        totals +=
            hint == rvxHintAccurate ? sumRow<double>(src[y], roiSize.width) : sumRow<float>(src[y], roiSize.width);
    simd::store(sum, totals, 3);
    return rvxStsNoError;
}

RvxStatus ownMean_32f_AC4(const float* pSrc, int64_t srcStep, Size roiSize, double mean[3], RvxHint hint) {
    RVX_CHECK(notNull(mean));
    double sum[3];
    RVX_CHECK(ownSum_32f_AC4(pSrc, srcStep, roiSize, sum, hint));
    // The sum has already rejected an empty region, so the divisor is not zero.
    const double reciprocal = 1 / double(roiSize.width * roiSize.height);
    for (int c = 0; c < 3; ++c) storeValue(mean + c, sum[c] * reciprocal);
    return rvxStsNoError;
}

}  // namespace rvx
