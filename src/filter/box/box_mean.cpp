// The general box means of floats: any mask, each row sum a running sum along its window row, the column sums the
// box filter's column scheme, out of place in the destination rows and in place in a ring of rows of the buffer.
#include "filter/box/box_mean.h"

#include "base/rows.h"
#include "filter/box/box.h"
#include "filter/box/column_frame.h"
#include "simd/simd.h"

namespace rvx::filter::box {
namespace {

/// The side as a float, rounded to nearest even in integers: it may exceed 2^24.
uint64_t asFloat(int64_t side) {
    uint64_t v = uint64_t(side);
    int shift = 0;
    while (v >> 24 >> shift) ++shift;
    if (shift == 0) return v;
    const uint64_t half = uint64_t{1} << (shift - 1), rest = v & ((half << 1) - 1);
    uint64_t kept = v >> shift;
    if (rest > half || (rest == half && (kept & 1))) ++kept;
    return kept << shift;
}

/// 1 / (float(mw) * float(mh)), each step rounded to the nearest float whatever the caller's mode.
float recipOf(RvxiSize mask) { return reciprocalOf<float>(asFloat(mask.width) * asFloat(mask.height)); }

/// Calls f(x, count, R) over the row sums of the window row s, a block at a time.
RVX_INLINE void overSums(const float* s, int64_t w, int64_t mw, auto&& f) {
    RowSums<float> sums(mw == 1 ? RowRule::direct : RowRule::running, s, w, mw);
    simd::forEachBlock<kFrameLanes>(w,
                                    [&](int64_t x, auto count) RVX_INLINE_LAMBDA { f(x, count, sums.take(x, count)); });
}

}  // namespace

void boxMean(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RvxiSize roi, RvxiSize mask) {
    const int64_t w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
    if (mh <= 1 && (mw <= 1 || h <= 0)) return;
    const float recip = recipOf(mask);
    const Rows<const float> window{src, srcStep};
    const Rows<float> out{dst, dstStep};
    const auto overRow = [&](int64_t i, auto&& f) RVX_INLINE_LAMBDA { overSums(window[i], w, mw, f); };
    if (mh == 1) {
        for (int64_t y = 0; y < h; ++y)
            overRow(y, [&](int64_t x, auto count, RowSums<float>::Block r)
                           RVX_INLINE_LAMBDA { simd::store(out[y] + x, r * recip, count); });
        return;
    }
    runColumns<float>(
        h, mh, recip, overRow, [&](int64_t k) { return out[k]; }, [&](int64_t y) { return out[y]; });
}

void boxMeanInPlace(float* srcDst, int32_t step, RvxiSize roi, RvxiSize mask, float* buffer) {
    const int64_t w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
    if (mh <= 1 && (mw <= 1 || h <= 0)) return;
    const float recip = recipOf(mask);
    const Rows<float> image{srcDst, step};
    const Rows<const float> window{image[-((mh - 1) / 2)] - (mw - 1) / 2, step};
    if (mh == 1) {
        // The row is overwritten as it is summed, so the values still to leave the window wait in a ring of mw
        // floats: the value of column c in slot c mod mw.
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
        return;
    }
    const auto overRow = [&](int64_t i, auto&& f) RVX_INLINE_LAMBDA { overSums(window[i], w, mw, f); };
    runColumns<float>(
        h, mh, recip, overRow, [&](int64_t k) { return buffer + (k % mh) * w; }, [&](int64_t y) { return image[y]; });
}

}  // namespace rvx::filter::box
