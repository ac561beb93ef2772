// Valid convolution of one-channel floats through the general filter, which correlates: it is given the kernel
// reversed, and the image from the filter's anchor on.
#include "base/checks.h"
#include "base/layout.h"
#include "core/convert/convert.h"
#include "core/copy/regions.h"
#include "core/rows/arithmetic.h"
#include "core/rows/moves.h"
#include "filter/convolution/drivers.h"
#include "filter/linear/linear.h"
#include "simd/simd.h"

namespace rvx::convolution {
namespace {

constexpr float kZero = 0;

RvxiSize narrow(Size size) { return {int(size.width), int(size.height)}; }

/// Builds a specification of the coefficients, reversed already, at `block` and filters with it; returns the
/// filter's status.
template <class T>
RvxStatus filterReversed(float* coefficients, Size kernel, const T* src, int64_t srcStep, Rows<T> dst, Size dstSize,
                         uint8_t* block, simd::Rounding rounding) {
    // The block holds the specification first, then the filter's working buffer from specBytes on,
    // so the caller's buffer must have room for both after the coefficients.
    int specBytes = 0, bufferBytes = 0;
    filter::getSize(narrow(kernel), narrow(dstSize), kDataType<T>, rvxDataType32f, 1, &specBytes, &bufferBytes);
    auto* spec = reinterpret_cast<RvxiFilterBorderSpec*>(block);
    filter::initWithFloats(coefficients, narrow(kernel), kDataType<T>, 1, rvxRndNear, spec);
    // The filter reads around its anchor, so the source pointer moves to the anchor pixel and the
    // border mode lets it read the neighbours from memory. With width 5 the anchor is 2, and
    // output 0 reads samples 0 to 4; with width 4 it is 1, and output 0 reads 0 to 3.
    const Point anchor = {(kernel.width - 1) / 2, (kernel.height - 1) / 2};
    constexpr T kBorder = 0;
    return filter::filterRounded<C1>(addBytes(src, anchor.y * srcStep) + anchor.x, int(srcStep), dst.origin,
                                     int(dst.step), narrow(dstSize), rvxBorderInMem, &kBorder, spec, block + specBytes,
                                     rounding);
}

}  // namespace

RvxStatus filterValid_32f_C1(const Plan& p, const Target& target) {
    const int64_t count = p.kernel.width * p.kernel.height;
    auto* coefficients = reinterpret_cast<float*>(target.pBuffer);
    // The rows are packed without padding, because the flip below treats the whole kernel as one
    // array.
    copyRegion({p.pKernel, p.kernelStep}, {coefficients, 4 * p.kernel.width}, p.kernel, kFormat<float>);
    // Reversing the packed array turns the kernel in both directions at once: in a kernel 3 wide
    // and 2 high, tap 0 goes to index 5, the last column of the last row.
    ownsFlip(coefficients, coefficients, count);
    return filterReversed(coefficients, p.kernel, static_cast<const float*>(p.pImage), p.imageStep,
                          {static_cast<float*>(target.pDst), target.dstStep}, p.dst, target.pBuffer + 4 * count,
                          target.rounding);
}

RvxStatus filterValid_16s_C1(const Plan& p, const Target& target) {
    // The divisor goes into the coefficients: the filter rounds the sum of pixels times (tap / divisor).
    const int64_t count = p.kernel.width * p.kernel.height;
    auto* coefficients = reinterpret_cast<float*>(target.pBuffer);
    ownConvert(p.kernel, Rows{static_cast<const int16_t*>(p.pKernel), p.kernelStep},
               Rows{coefficients, 4 * p.kernel.width});
    ownMulC_32f(coefficients, target.invDivisor, coefficients, count);
    ownsFlip(coefficients, coefficients, count);
    return filterReversed(coefficients, p.kernel, static_cast<const int16_t*>(p.pImage), p.imageStep,
                          {static_cast<int16_t*>(target.pDst), target.dstStep}, p.dst, target.pBuffer + 4 * count,
                          target.rounding);
}

// Filters with one kernel row at a time and adds up the passes in the destination. The buffer
// holds a pass's output, then the reversed row, then the filter's block.
RvxStatus filterRowsValid_32f_C1(const Plan& p, const Target& target) {
    const Rows<float> dst = {static_cast<float*>(target.pDst), target.dstStep};
    // Each pass adds to the destination, so it must start at zero. It is cleared before the image
    // is read, so the two must not overlap.
    fillRegion(&kZero, dst, p.dst, kFormat<float>);
    const int64_t kw = p.kernel.width, kh = p.kernel.height;
    const Rows<float> sums = {reinterpret_cast<float*>(target.pBuffer), roundUp(4 * p.dst.width, 64)};
    // The first address past the rows of sums.
    float* row = sums[p.dst.height];
    const Rows<const float> kernel = {static_cast<const float*>(p.pKernel), p.kernelStep};
    RvxStatus status = rvxStsNoError;
    for (int64_t j = 0; j < kh; ++j) {
        // Image row y + j meets kernel row kh - 1 - j, which gives the vertical reversal; the flip
        // gives the horizontal one.
        ownsFlip(kernel[kh - 1 - j], row, kw);
        status = filterReversed(row, {kw, 1}, addBytes(static_cast<const float*>(p.pImage), j * p.imageStep),
                                p.imageStep, sums, p.dst, reinterpret_cast<uint8_t*>(row + kw), target.rounding);
        // Float sums depend on their order: the kernel's last row enters first.
        for (int64_t y = 0; y < p.dst.height; ++y)
            simd::forEachBlock<16>(p.dst.width, [&](int64_t x, auto n) RVX_INLINE_LAMBDA {
                simd::store(dst[y] + x, simd::load(sums[y] + x, n) + simd::load(dst[y] + x, n), n);
            });
    }
    return status;
}

}  // namespace rvx::convolution
