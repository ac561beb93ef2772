// The box means of floats in place, by mask width, as out of place, but with the column sums in a ring of rows of the
// buffer.
#include "filter/box/box_mean.h"

#include "filter/box/mean_sums.h"

namespace rvx::filter::box {
namespace {

/// The ring rows lie a multiple of this many floats apart.
template <RowRule Rule>
constexpr int64_t kRingStride = Rule == RowRule::running ? 1
                                : Rule == RowRule::fours ? 4
                                                         : 8;

/// A mask one row high: the row is overwritten as it is summed, so the values still to leave the window wait in a
/// ring of mw floats, the value of column c in slot c mod mw.
void rowMeansInPlace(const Rows<float>& image, const Rows<const float>& window, int64_t w, int64_t h, int64_t mw,
                     float recip, float* buffer) {
    for (int64_t y = 0; y < h; ++y) {
        const float* const v = window[y];
        float s = loadValue(v);
        storeValue(buffer, s);
        if (mw >= 3) {
            float inner = loadValue(v + 1);
            storeValue(buffer + 1, inner);
            for (int64_t k = 2; k + 1 < mw; ++k) {
                storeValue(buffer + k, loadValue(v + k));
                inner += loadValue(v + k);
            }
            s += inner;
        }
        int64_t entering = mw - 1, leaving = 0;
        simd::forEachBlock<kFrameLanes>(w, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            float sums[kFrameLanes] = {};
            const int64_t n = std::min<int64_t>(kFrameLanes, w - x);
            for (int64_t i = 0; i < n; ++i) {
                const float e = loadValue(v + x + i + mw - 1);
                sums[i] = s + e;
                storeValue(buffer + entering, e);
                s = sums[i] - loadValue(buffer + leaving);
                entering = entering + 1 == mw ? 0 : entering + 1;
                leaving = leaving + 1 == mw ? 0 : leaving + 1;
            }
            simd::store(image[y] + x, simd::load<kFrameLanes>(sums, count) * recip, count);
        });
    }
}

template <RowRule Rule, int Width = 0>
void meanInPlace(float* srcDst, int32_t step, RvxiSize roi, RvxiSize mask, float* buffer) {
    const int64_t w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
    if (mh <= 1 && (mw <= 1 || h <= 0)) return;
    const Rows<float> image{srcDst, step};
    const Rows<const float> window{image[-((mh - 1) / 2)] - (mw - 1) / 2, step};
    if (mh == 1) return rowMeansInPlace(image, window, w, h, mw, recipOf<0>(mask), buffer);
    const int64_t stride = (w + kRingStride<Rule> - 1) / kRingStride<Rule> * kRingStride<Rule>;
    const auto overRow = [&](int64_t i, auto&& f)
                             RVX_INLINE_LAMBDA { overSums<Rule, Width>(window[i], w, mw, i == h + mh - 2, f); };
    runColumns<float>(
        h, mh, recipOf<Width>(mask), overRow, [&](int64_t k) { return buffer + (k % mh) * stride; },
        [&](int64_t y) { return image[y]; });
}

}  // namespace

void boxMeanInPlace(float* srcDst, int32_t step, RvxiSize roi, RvxiSize mask, float* buffer) {
    meanInPlace<RowRule::running>(srcDst, step, roi, mask, buffer);
}

constexpr std::array<BoxMeanInPlaceKernel, 24> boxMeanInPlaceTab = {
    meanInPlace<RowRule::running>, meanInPlace<RowRule::fours>,   meanInPlace<RowRule::fours>,
    meanInPlace<RowRule::sum, 3>,  meanInPlace<RowRule::fours>,   meanInPlace<RowRule::sum, 5>,
    meanInPlace<RowRule::fours>,   meanInPlace<RowRule::sum, 7>,  meanInPlace<RowRule::eights>,
    meanInPlace<RowRule::sum, 9>,  meanInPlace<RowRule::eights>,  meanInPlace<RowRule::sum, 11>,
    meanInPlace<RowRule::eights>,  meanInPlace<RowRule::sum, 13>, meanInPlace<RowRule::eights>,
    meanInPlace<RowRule::sum, 15>, meanInPlace<RowRule::eights>,  meanInPlace<RowRule::eights>,
    meanInPlace<RowRule::eights>,  meanInPlace<RowRule::eights>,  meanInPlace<RowRule::eights>,
    meanInPlace<RowRule::eights>,  meanInPlace<RowRule::eights>,  meanInPlace<RowRule::eights>,
};

}  // namespace rvx::filter::box
