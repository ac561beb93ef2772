// The size queries. Callers lay their memory out by these numbers, so they are fixed, although the filter uses less: of
// a work buffer, only the strip at its start.
#include "base/checks.h"
#include "base/layout.h"
#include "filter/border/regions.h"
#include "filter/linear/linear.h"
#include "filter/linear/spec.h"
#include "frame/export.h"

namespace rvx::filter {
namespace {

constexpr int64_t down4(int64_t value) { return value & ~3; }

int64_t workForIntegers(Size kernel, int64_t width, RvxDataType dataType, int channels) {
    const auto [kw, kh] = kernel;
    const int64_t length = channels * width;
    if (dataType == rvxDataType16s) return 4 * roundUp(4 * kw * kh + length, 4);
    // Of the formats that getSize lets through, only 32f images get this far, since it has already
    // turned the kernels of 16u images into floats. For the 0, workBytes adds no padding either.
    if (dataType != rvxDataType8u) return 0;
    if (kw == 1) return channels * (80 * kh + 8 * roundUp(width, 4));
    if (channels == 1 && kh > 1) return 4 * roundUp(8 * roundUp(kw, 2) * kh + length, 8);
    return 4 * roundUp(4 * kw * kh + length, 4);
}

int64_t workForFloats(Size kernel, int64_t width, RvxDataType dataType, int channels) {
    const auto [kw, kh] = kernel;
    const int64_t length = channels * width;
    if (dataType == rvxDataType32f) return (channels == 1 ? 32 : 16) * kw * kh;
    if (dataType == rvxDataType8u) {
        if (kw == 1 && channels == 4) return 16 * (roundUp(kh, 2) + width) + 48;
        if (kw == 1) return 4 * down4(3 * width + 4 * roundUp(kh, 2) + 14);
        if (kh == 1) return 16 * length;
    } else {
        if (kw == 1 && channels == 1 && dataType == rvxDataType16s) return 4 * down4(width + 7);
        if (kh == 1) return 8 * length;
        if (kw == 1) return 4 * roundUp(length + 4 * kh, 4);
        if (channels == 1 && dataType == rvxDataType16u) return 4 * down4(width + 10);
    }
    if (channels == 4) return 16 * (kw * kh + length);
    // One and three channels end here, as workBytes answers for two by itself. For a 3 x 3 float
    // kernel and one-channel 16s pixels, 10 wide: 8 * 12 = 96 plus 4 * down4(36 + 20 + 10) = 256
    // makes 352, which workBytes rounds up to 384 and extends to 512.
    return 8 * roundUp(length, 4) + 4 * down4(4 * kw * kh + 2 * length + 10);
}

ByteCount workForDoubles(Size kernel) { return ByteCount(kernel.width) * kernel.height * 64 + 128; }

/// For a kernel whose specification fits an int, which keeps every product here small.
ByteCount workBytes(Size kernel, int64_t width, RvxDataType dataType, RvxDataType kernelType, int channels) {
    if (kernelType == rvxDataType64f) return workForDoubles(kernel) + 63;
    if (channels == 2) return 0;
    const int64_t bytes =
        (kernelType == rvxDataType16s ? workForIntegers : workForFloats)(kernel, width, dataType, channels);
    return bytes == 0 ? 0 : roundUp(bytes, 64) + 128;
}

ByteCount specBytes(Size kernel, RvxDataType dataType, RvxDataType kernelType, int channels) {
    const ByteCount taps = kernel.width * kernel.height;
    // The 63 bytes let Spec::in round the caller's block up to 64. A 3 x 3 float kernel counts 64
    // + 128 + 63 = 255 here.
    ByteCount bytes = (taps * elementBytes(kernelType)).roundedUp(64) + Spec::kTapsOffset + 63;
    // This also covers the zeros that end integer rows of odd width: for a 16s kernel 1 wide and
    // 100 high, build writes 400 bytes of taps, while the line above counts 200, rounded up to
    // 256.
    if (kernelType != rvxDataType64f) bytes += (ByteCount(roundUp(kernel.width, 2)) * kernel.height * 16).roundedUp(64);
    if (kernelType == rvxDataType32f && dataType == rvxDataType32f && channels == 1) bytes += taps * 64;
    return bytes;
}

// The width is checked but has no part in the result: a 3 x 3 kernel gives 9 * 64 + 128 = 704 for
// any width.
RvxStatus getConvolutionBufferSize(RvxiSize kernelSize, int dstWidth, int* pSize) {
    RVX_CHECK(notNull(pSize));
    RVX_CHECK(notEmpty(kernelSize));
    RVX_CHECK(require(dstWidth >= 1, rvxStsBadSize));
    return report(workForDoubles(kernelSize), pSize);
}

}  // namespace

RvxStatus getSize(RvxiSize kernelSize, RvxiSize dstRoiSize, RvxDataType dataType, RvxDataType kernelType,
                  int numChannels, int* pSpecSize, int* pBufferSize) {
    RVX_CHECK(notEmpty(kernelSize));
    RVX_CHECK(notEmpty(dstRoiSize));
    // A 16s kernel for 32f images has sizes too, although no Init function builds it.
    RVX_CHECK(checkFormat(dataType, kernelType == rvxDataType16s ? rvxDataType32f : kernelType, numChannels));
    RVX_CHECK(notNull(pSpecSize, pBufferSize));
    // Must come before both sizes are computed, because Init stores such a kernel as 4-byte floats
    // and not as 2-byte integers.
    if (kernelType == rvxDataType16s && foldsDivisor(kernelSize, dataType, numChannels)) kernelType = rvxDataType32f;

    const ByteCount spec = specBytes(kernelSize, dataType, kernelType, numChannels);
    // Leaving here keeps the plain int64_t products of workBytes in range, as a specification that
    // fits an int bounds the number of taps.
    if (!spec.fits<int>()) return report(spec, pBufferSize);
    const ByteCount strip = stripPixels(dstRoiSize, kernelSize) * (elementBytes(dataType) * numChannels);
    const ByteCount work = workBytes(kernelSize, dstRoiSize.width, dataType, kernelType, numChannels);
    RVX_CHECK(report(strip.roundedUp(kStripAlignment) + kStripAlignment + work + 63, pBufferSize));
    return report(spec, pSpecSize);
}

RVX_EXPORT(rvxiFilterBorderGetSize, getSize);
RVX_EXPORT(rvxiFilterGetBufSize_64f_C1R, getConvolutionBufferSize);

}  // namespace rvx::filter
