// The box means of floats out of place, by mask width: each row sum a running sum along its window row (any mask), a
// sum carried over groups of columns, or a direct sum; the column sums the box filter's column scheme, in the
// destination rows.
#include "filter/box/box_mean.h"

#include "filter/box/mean_sums.h"

namespace rvx::filter::box {
namespace {

template <RowRule Rule, int Width = 0>
void mean(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RvxiSize roi, RvxiSize mask) {
    const int64_t w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
    if constexpr (Rule != RowRule::running)
        if (mh <= 1) return mean<RowRule::running>(src, srcStep, dst, dstStep, roi, mask);
    if (mh <= 1 && (mw <= 1 || h <= 0)) return;
    const float recip = recipOf<Width>(mask);
    const Rows<const float> window{src, srcStep};
    const Rows<float> out{dst, dstStep};
    const auto overRow = [&](int64_t i, auto&& f)
                             RVX_INLINE_LAMBDA { overSums<Rule, Width>(window[i], w, mw, i == h + mh - 2, f); };
    if (mh == 1) {
        for (int64_t y = 0; y < h; ++y)
            overRow(y, [&](int64_t x, auto count, RowSums<float>::Block r)
                           RVX_INLINE_LAMBDA { simd::store(out[y] + x, r * recip, count); });
        return;
    }
    runColumns<float>(
        h, mh, recip, overRow, [&](int64_t k) { return out[k]; }, [&](int64_t y) { return out[y]; });
}

}  // namespace

void boxMean(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RvxiSize roi, RvxiSize mask) {
    mean<RowRule::running>(src, srcStep, dst, dstStep, roi, mask);
}

constexpr std::array<BoxMeanKernel, 24> boxMeanTab = {
    mean<RowRule::running>, mean<RowRule::fours>,   mean<RowRule::fours>,  mean<RowRule::sum, 3>,
    mean<RowRule::fours>,   mean<RowRule::sum, 5>,  mean<RowRule::fours>,  mean<RowRule::sum, 7>,
    mean<RowRule::eights>,  mean<RowRule::sum, 9>,  mean<RowRule::eights>, mean<RowRule::sum, 11>,
    mean<RowRule::eights>,  mean<RowRule::sum, 13>, mean<RowRule::eights>, mean<RowRule::sum, 15>,
    mean<RowRule::eights>,  mean<RowRule::eights>,  mean<RowRule::eights>, mean<RowRule::eights>,
    mean<RowRule::eights>,  mean<RowRule::eights>,  mean<RowRule::eights>, mean<RowRule::eights>,
};

}  // namespace rvx::filter::box
