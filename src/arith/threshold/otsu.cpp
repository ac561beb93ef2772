// Otsu's threshold.
#include <rvxip/threshold.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/checks.h"
#include "frame/export.h"
#include "stats/histogram/value_counts.h"

namespace rvx::threshold {
namespace {

constexpr int kLevels = 256;
using Histogram = std::array<int64_t, kLevels>;

Histogram histogramOf(Rows<const Rvx8u> src, Size size) {
    Histogram totals{};
    const int64_t rowsAtOnce = UINT32_MAX / size.width;  // so that no counter overflows
    for (int64_t y = 0; y < size.height; y += rowsAtOnce) {
        uint32_t counters[kLevels];
        stats::countValues<1>(src.from(0, y), {size.width, std::min(rowsAtOnce, size.height - y)}, counters);
        for (int level = 0; level < kLevels; ++level) totals[level] += counters[level];
    }
    return totals;
}

/// A level stands for the middle of its bin. A level that is passed over adds to the lower class's weight but not to
/// its moment. Near-ties depend on this and on the order of operations.
Rvx8u bestLevel(const Histogram& counts, int64_t pixels) {
    constexpr double kSmallestClass = 0x1p-23;
    double moment = 0;
    for (int level = 0; level < kLevels; ++level) moment += (level + 0.5) * double(counts[level]);
    const double perPixel = 1 / double(pixels), mean = moment * perPixel;

    int best = 0;
    double lower = 0, lowerMoment = 0, bestVariance = 0;
    for (int level = 0; level < kLevels; ++level) {
        const double share = perPixel * double(counts[level]);
        lower += share;
        const double upper = 1 - lower;
        if (std::min(lower, upper) < kSmallestClass || std::max(lower, upper) > 1 - kSmallestClass) continue;
        lowerMoment = std::fma(level + 0.5, share, lowerMoment);
        const double spread = std::fma(lower + upper, lowerMoment, -(mean * lower));
        const double variance = spread * spread / (lower * upper);
        if (variance > bestVariance) best = level, bestVariance = variance;
    }
    return Rvx8u(best);
}

RvxStatus computeThreshold(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, Rvx8u* pThreshold) {
    RVX_CHECK(notNull(pSrc, pThreshold));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(srcStep >= roiSize.width, rvxStsBadStep));
    *pThreshold = bestLevel(histogramOf({pSrc, srcStep}, roiSize), int64_t{roiSize.width} * roiSize.height);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiComputeThreshold_Otsu_8u_C1R, computeThreshold);

}  // namespace rvx::threshold
