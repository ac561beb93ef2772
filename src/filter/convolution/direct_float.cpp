// Full convolution of one-channel floats by direct sums, in the order that fixes every result: the kernel's blocks of
// eight columns for all image rows, then its remaining columns; within a pass, taps in ascending order, each term one
// fused multiply-add onto the stored value.
#include <algorithm>

#include "base/checks.h"
#include "core/copy/regions.h"
#include "filter/convolution/drivers.h"
#include "simd/simd.h"

namespace rvx::convolution {
namespace {

using V = simd::Vec<float>;
constexpr int kLanes = simd::kLanes<float>;

/// Lanes l of S[x0 + l - t]: zero outside the row, and nothing outside it read.
RVX_INLINE V shifted(const float* row, int64_t width, int64_t x0, int64_t t) {
    const int64_t first = x0 - t;
    if (first >= 0 && first + kLanes <= width) return simd::load(row + first);
    const auto lane = simd::iota<int32_t>() + int32_t(first);
    const auto inside = (lane >= 0) & (lane < int32_t(width));
    return simd::loadMasked(row + first, inside);
}

/// One pass: image row `src` with kernel row `taps` (n of them) onto destination row `dst`, over its W + n - 1 columns.
/// An opening pass stores its first term as a plain product; the tail columns leave out tap 0.
void pass(const float* src, int64_t width, const float* taps, int n, float* dst, bool opening) {
    const int64_t span = width + n - 1;
    float k[8];
    for (int t = 0; t < n; ++t) k[t] = loadValue(taps + t);
    simd::forEachBlock<kLanes>(span, [&](int64_t x0, auto count) RVX_INLINE_LAMBDA {
        const auto tail = simd::iota<int32_t>() + int32_t(x0) >= int32_t(width);
        V acc;
        if (opening) {
            const V first = shifted(src, width, x0, 0) * k[0];
            acc = n == 1 ? first : simd::select(tail, shifted(src, width, x0, 1) * k[1], first);
            if (n > 1) acc = simd::select(tail, acc, simd::fma(shifted(src, width, x0, 1), V(k[1]), acc));
        } else {
            acc = simd::load(dst + x0, count);
            acc = simd::select(tail, acc, simd::fma(shifted(src, width, x0, 0), V(k[0]), acc));
            if (n > 1) acc = simd::fma(shifted(src, width, x0, 1), V(k[1]), acc);
        }
        for (int t = 2; t < n; ++t) acc = simd::fma(shifted(src, width, x0, t), V(k[t]), acc);
        simd::store(dst + x0, acc, count);
    });
}

}  // namespace

RvxStatus directFull_32f_C1(const Plan& p, const Target& target) {
    const Rows<const float> image = {static_cast<const float*>(p.pImage), p.imageStep};
    const Rows<const float> kernel = {static_cast<const float*>(p.pKernel), p.kernelStep};
    const Rows<float> dst = {static_cast<float*>(target.pDst), target.dstStep};
    constexpr float kZero = 0;
    fillRegion(&kZero, dst, p.dst, kFormat<float>);
    const int64_t w = p.image.width, h = p.image.height, kw = p.kernel.width, kh = p.kernel.height;
    const int64_t blocks = kw / 8, rest = kw % 8;
    // Rows are addressed in bytes, whatever their steps.
    for (int64_t j = 0; j < h; ++j)
        for (int64_t b = 0; b < blocks; ++b)
            for (int64_t i = 0; i < kh; ++i)
                pass(image[j], w, kernel[i] + 8 * b, 8, dst[j + i] + 8 * b, j == 0 && b == 0);
    if (rest)
        for (int64_t j = 0; j < h; ++j)
            for (int64_t i = 0; i < kh; ++i)
                pass(image[j], w, kernel[i] + 8 * blocks, int(rest), dst[j + i] + 8 * blocks, j == 0 && blocks == 0);
    return rvxStsNoError;
}

}  // namespace rvx::convolution
