// The bordered medians: the pixels that a mask needs beyond the ROI are built in the caller's buffer, side by side.
#include <rvxip/median.h>

#include <algorithm>

#include "base/checks.h"
#include "base/layout.h"
#include "filter/border/regions.h"
#include "filter/median/kernels.h"
#include "frame/export.h"

namespace rvx::filter::median {
namespace {

// Both sides must be odd, so that the window has a centre pixel: 3 x 5 passes, 3 x 4 does not. A 1
// x 1 mask passes too, and both filters answer it with a copy.
RvxStatus checkMask(Size mask) {
    return require(!isEmpty(mask) && mask.width % 2 == 1 && mask.height % 2 == 1, rvxStsBadMaskSize);
}

/// The room that the query reports for the kernel of a one-channel mask, at the start of the buffer; the regions
/// behind it start where it ends. The selection on keys uses at most n keys of it. A 32f window of 51 to 624 values
/// also counts a radix sort's room, one row or column wide or not.
ByteCount kernelArea(Size mask, int elementBytes) {
    const auto [w, h] = mask;
    // Single rows and columns of up to five pixels, 3 x 3 and 5 x 5 need no room. 3 x 5 and 5 x 3
    // go on with n = 15: 60 bytes become 64 for 8u, and 120 become 128 for 16-bit elements.
    if (w <= 5 && h <= 5 && (w == 1 || h == 1 || w == h)) return 0;
    const ByteCount n = ByteCount(w) * h;
    if (elementBytes == 1) return (ByteCount(4) * n).roundedUp(32);
    if (elementBytes == 2) return (ByteCount(8) * n).roundedUp(32);
    const auto up16 = [](ByteCount v) { return v.roundedUp(16); };
    const int64_t count = w * h;
    ByteCount bytes = ByteCount(4) * n;
    // A 7 x 7 window takes 12 x 64 + 4 x 16 = 832 bytes. At 25 x 25, which is 625 values, the
    // other formula starts: 28672 + 8 x 640 = 33792.
    if (w != 1 && h != 1)
        bytes = count < 625 ? ByteCount(12) * up16(n) + ByteCount(4) * up16(std::max(w, h))
                            : ByteCount(28672) + ByteCount(8) * up16(n);
    // For 9 x 9 the 1216 bytes so far grow by 324 + 20576 to 22116, which round up to 22144.
    if (count >= 51 && count <= 624) bytes += ByteCount(4) * n + 20576;
    return bytes.roundedUp(32);
}

// Both sides must be strictly smaller than the ROI's. If one is not, the whole bordered image is
// sized instead of strips. The size query and the filter both ask here, so that they agree on the
// buffer's layout.
bool isBanded(Size roi, Size mask) { return mask.width < roi.width && mask.height < roi.height; }

// Must add up the same areas, in the same order, as filterWithBorder lays out: kernel room, row
// blocks, edge results, strip. A change to one needs the same change in the other.
ByteCount oneChannelBytes(Size roi, Size mask, int e) {
    const Size whole{roi.width + mask.width - 1, roi.height + mask.height - 1};
    const ByteCount blocks = rowBlockBytes(roi, mask, e);
    // Without bands the filter starts the strip, blocks and results at one address, so the larger
    // need is enough and the two are not added.
    if (!isBanded(roi, mask))
        return kernelArea(mask, e) + max((ByteCount(whole.width) * whole.height * e).roundedUp(32), blocks);
    const int64_t ax = mask.width / 2, ay = mask.height / 2;
    // The strip is sized for the longer need of the horizontal and vertical edges. An 8u ROI of
    // 100 x 50 with a 5 x 5 mask gives max(104 x 7, 7 x 54) = 728 bytes, rounded up to 736.
    const ByteCount strip =
        max(ByteCount(whole.width) * (mask.height + ay) * e, ByteCount(mask.width + ax) * whole.height * e);
    return kernelArea(mask, e) + blocks + edgeResultBytes(roi, mask, e) + strip.roundedUp(32);
}

/// The bordered block of a multi-channel image, and the general kernel's scratch behind it.
ByteCount pixelsBytes(Size roi, Size mask, int e, int channels) {
    const Size whole{roi.width + mask.width - 1, roi.height + mask.height - 1};
    const int64_t ax = mask.width / 2, ay = mask.height / 2;
    // The ay output rows at an edge read mask.height + ay - 1 source rows: 2 rows under a 5 x 5
    // mask read 6. For a 100 x 50 ROI of 8u C3 that is 3 x 104 x 6 = 1872 bytes, rounded up to
    // 1888.
    const ByteCount core = isBanded(roi, mask)
                               ? ByteCount(channels) * max(ByteCount(whole.width) * (mask.height + ay - 1),
                                                           ByteCount(mask.width + ax - 1) * whole.height)
                               : ByteCount(whole.width) * channels * whole.height;
    // With odd sides of at most 5, a sum of 8 can only be 3 x 5 or 5 x 3, the same small masks
    // that kernelArea gives room to.
    const bool general = mask.width > 5 || mask.height > 5 || mask.width + mask.height == 8;
    return (core * e).roundedUp(32) + (e == 2 && general ? ByteCount(8) * mask.width * mask.height : ByteCount(0));
}

RvxStatus getBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkMask(maskSize));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    const bool integer = dataType == rvxDataType8u || dataType == rvxDataType16u || dataType == rvxDataType16s;
    // 32f is accepted with one channel only, in line with the exported filters.
    RVX_CHECK(require(integer || (dataType == rvxDataType32f && numChannels == 1), rvxStsBadDataType));
    const int e = dataType == rvxDataType8u ? 1 : dataType == rvxDataType32f ? 4 : 2;
    return report(
        numChannels == 1 ? oneChannelBytes(roiSize, maskSize, e) : pixelsBytes(roiSize, maskSize, e, numChannels),
        pBufferSize);
}

/// Filters a ROI whose arguments have passed their checks. Only a one-channel image may be filtered in place.
template <class T>
void filterWithBorder(SrcRows src, DstRows dst, Size roi, Size mask, Border border, PixelFormat format,
                      uint8_t* pBuffer) {
    const Shape shape = shapeOf(mask);
    const bool banded = isBanded(roi, mask);
    PassBuffer buffer{};
    uint8_t* scratch = pBuffer;
    if (format.channels == 1) {
        // The kernel's scratch stays at the start of the buffer and everything else follows it.
        // For 8u and 7 x 7, rest lies 224 bytes in.
        uint8_t* const rest = pBuffer + kernelArea(mask, sizeof(T)).as();
        const int64_t blocks = banded ? rowBlockBytes(roi, mask, sizeof(T)).as() : 0;
        buffer = {rest + blocks + (banded ? edgeResultBytes(roi, mask, sizeof(T)).as() : 0), rest, rest + blocks};
    } else {
        buffer.strip = pBuffer;
        // With several channels the order is reversed: the strip comes first and the scratch
        // follows at the next multiple of 32 bytes, as pixelsBytes counts it.
        scratch = pBuffer + (stripPixels(roi, mask) * format.bytes()).roundedUp(32).as();
    }
    const BorderedSource source{src, roi, format, mask, border};
    filterBordered(source, dst, buffer, [&](const Pass& pass) {
        const int64_t channels = format.channels;
        // The job's width counts elements, not pixels: 100 pixels of four channels make 400.
        const Job<T> job{{pass.windows.as<T>(), pass.size.width * channels, pass.size.height, channels},
                         mask,
                         pass.dst.as<T>(),
                         format.keepsAlpha,
                         pass.resultStep % 64 == 0};
        // Only the general kernel receives scratch, so each mask that shapeOf calls general must
        // have its room counted in the query.
        if (shape == Shape::general) filterGeneral(job, scratch);
        else filterFixed(shape, job);
    });
}

template <class T>
RvxStatus filterOneChannel(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize, RvxiSize maskSize,
                           RvxiBorderType borderType, T borderValue, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(require(wholeElements<T>(srcStep, dstStep), rvxStsStepNotMultiple));
    RVX_CHECK(checkMask(maskSize));
    // The border keeps the address of this by-value parameter, which lives until the filter has
    // returned.
    const Border border{borderType, &borderValue};
    RVX_CHECK(border.checkType(kReplicateOrConst));
    // The median of one pixel is the pixel itself. The checks above still apply, so pBuffer must
    // not be null even though the copy does not use it.
    if (maskSize.width == 1 && maskSize.height == 1) {
        if (pSrc != pDst) copyRegion(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, dstRoiSize, kFormat<T>);
        return rvxStsNoError;
    }
    filterWithBorder<T>(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, dstRoiSize, maskSize, border, kFormat<T>, pBuffer);
    return rvxStsNoError;
}

template <class Layout, class T>
RvxStatus filterPixels(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize, RvxiSize maskSize,
                       RvxiBorderType borderType, const T* borderValue, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(checkMask(maskSize));
    RVX_CHECK(Border{borderType, borderValue}.checkType(kReplicateOrConst));
    RVX_CHECK(Border{borderType, borderValue}.checkValue());
    constexpr PixelFormat kPixel = kFormat<T, Layout>;
    if (maskSize.width == 1 && maskSize.height == 1) {
        copyRegion(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, dstRoiSize, kPixel);
        return rvxStsNoError;
    }
    // The bordered block has four channels; alpha is never filtered, so a constant one is 0.
    T value[4] = {};
    // Only the low four bits name the border kind here, so further flags do not hide a constant
    // border. For other kinds borderValue is not read here.
    if ((borderType & 0x0F) == rvxBorderConst)
        for (int c = 0; c < Layout::kColors; ++c) value[c] = loadValue(borderValue + c);
    filterWithBorder<T>(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, dstRoiSize, maskSize, {borderType, value}, kPixel,
                        pBuffer);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiFilterMedianBorderGetBufferSize, getBufferSize);
RVX_EXPORT(rvxiFilterMedianBorder_8u_C1R, filterOneChannel<Rvx8u>);
RVX_EXPORT(rvxiFilterMedianBorder_16u_C1R, filterOneChannel<Rvx16u>);
RVX_EXPORT(rvxiFilterMedianBorder_16s_C1R, filterOneChannel<Rvx16s>);
RVX_EXPORT(rvxiFilterMedianBorder_32f_C1R, filterOneChannel<Rvx32f>);
// AC4 and C4 run the same code and differ only in the Layout, which sets the pixel format and how
// many border values are read.
RVX_EXPORT(rvxiFilterMedianBorder_8u_C3R, filterPixels<C3, Rvx8u>);
RVX_EXPORT(rvxiFilterMedianBorder_8u_AC4R, filterPixels<AC4, Rvx8u>);
RVX_EXPORT(rvxiFilterMedianBorder_8u_C4R, filterPixels<C4, Rvx8u>);
RVX_EXPORT(rvxiFilterMedianBorder_16u_C3R, filterPixels<C3, Rvx16u>);
RVX_EXPORT(rvxiFilterMedianBorder_16u_AC4R, filterPixels<AC4, Rvx16u>);
RVX_EXPORT(rvxiFilterMedianBorder_16u_C4R, filterPixels<C4, Rvx16u>);
RVX_EXPORT(rvxiFilterMedianBorder_16s_C3R, filterPixels<C3, Rvx16s>);
RVX_EXPORT(rvxiFilterMedianBorder_16s_AC4R, filterPixels<AC4, Rvx16s>);
RVX_EXPORT(rvxiFilterMedianBorder_16s_C4R, filterPixels<C4, Rvx16s>);

}  // namespace rvx::filter::median
