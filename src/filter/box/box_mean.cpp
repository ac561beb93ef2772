// The box means of floats, by mask width: each row sum a running sum along its window row (any mask), a sum carried
// over groups of columns, or a direct sum; the column sums the box filter's column scheme, out of place in the
// destination rows and in place in a ring of rows of the buffer.
#include "filter/box/box_mean.h"

#include <cmath>

#include "base/rows.h"
#include "filter/box/box.h"
#include "filter/box/column_frame.h"
#include "simd/simd.h"

namespace rvx::filter::box {
namespace {

/// The side as a float, rounded to nearest even in integers: it may exceed 2^24.
uint64_t asFloat(int64_t side) {
    int shift = 0;
    return uint64_t(detail::leadingBits(uint64_t(side), 24, false, shift)) << shift;
}

/// The kernel's scale: 1 / (float(mw) * float(mh)) as a float, each step rounded to the nearest float whatever the
/// caller's mode, but for the widths 3 and 5 built in.
template <int Width>
float recipOf(RvxiSize mask) {
    const uint64_t mh = uint64_t(mask.height);
    if constexpr (Width == 3) return nearestFloat(reciprocalOf<double>(3 * mh));
    // 0.2f is 13421773 / 2^26.
    else if constexpr (Width == 5) return std::ldexp(quotientOf<float>(13421773, mh), -26);
    else return reciprocalOf<float>(asFloat(Width ? Width : mask.width) * asFloat(mask.height));
}

/// The row sums of the window row s, by the kernel's rule.
template <RowRule Rule, int Width>
auto sumsOf(const float* s, int64_t w, int64_t mw, bool lastRow) {
    if constexpr (Width > 0) return DirectSums<float, Width>(s);
    else if constexpr (Rule == RowRule::fours) return CarriedSums<float, 4>(s, w, mw, lastRow);
    else if constexpr (Rule == RowRule::eights) return CarriedSums<float, 8>(s, w, mw, lastRow);
    else return RowSums<float>(mw == 1 ? RowRule::direct : RowRule::running, s, w, mw);
}

/// Calls f(x, count, R) over the row sums of the window row s, a block at a time.
template <RowRule Rule, int Width>
RVX_INLINE void overSums(const float* s, int64_t w, int64_t mw, bool lastRow, auto&& f) {
    auto sums = sumsOf<Rule, Width>(s, w, mw, lastRow);
    simd::forEachBlock<kFrameLanes>(w,
                                    [&](int64_t x, auto count) RVX_INLINE_LAMBDA { f(x, count, sums.take(x, count)); });
}

/// The ring rows lie a multiple of this many floats apart.
template <RowRule Rule>
constexpr int64_t kRingStride = Rule == RowRule::running ? 1
                                : Rule == RowRule::fours ? 4
                                                         : 8;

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

void boxMean(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RvxiSize roi, RvxiSize mask) {
    mean<RowRule::running>(src, srcStep, dst, dstStep, roi, mask);
}

void boxMeanInPlace(float* srcDst, int32_t step, RvxiSize roi, RvxiSize mask, float* buffer) {
    meanInPlace<RowRule::running>(srcDst, step, roi, mask, buffer);
}

constexpr std::array<BoxMeanKernel, 24> boxMeanTab = {
    mean<RowRule::running>, mean<RowRule::fours>,   mean<RowRule::fours>,  mean<RowRule::sum, 3>,
    mean<RowRule::fours>,   mean<RowRule::sum, 5>,  mean<RowRule::fours>,  mean<RowRule::sum, 7>,
    mean<RowRule::eights>,  mean<RowRule::sum, 9>,  mean<RowRule::eights>, mean<RowRule::sum, 11>,
    mean<RowRule::eights>,  mean<RowRule::sum, 13>, mean<RowRule::eights>, mean<RowRule::sum, 15>,
    mean<RowRule::eights>,  mean<RowRule::eights>,  mean<RowRule::eights>, mean<RowRule::eights>,
    mean<RowRule::eights>,  mean<RowRule::eights>,  mean<RowRule::eights>, mean<RowRule::eights>,
};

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
