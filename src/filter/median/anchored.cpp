// The medians whose mask is placed by an anchor, of 32f pixels of three and four channels and of 64f values. They
// build no border: the caller's source holds every pixel that the mask reaches.
#include <rvxip/median.h>

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/layout.h"
#include "core/copy/regions.h"
#include "filter/median/kernels.h"
#include "frame/export.h"

namespace rvx::filter::median {
namespace {

RvxStatus checkMask(Size mask) {
    return require(!isEmpty(mask) && mask.width % 2 == 1 && mask.height % 2 == 1, rvxStsBadMaskSize);
}

RvxStatus checkAnchor(Point anchor, Size mask) {
    return require(anchor.x >= 0 && anchor.x < mask.width && anchor.y >= 0 && anchor.y < mask.height, rvxStsBadAnchor);
}

/// The query's checks, and its size for n values of a mask.
template <class Bytes>
RvxStatus reportSize(RvxiSize roiSize, RvxiSize maskSize, Rvx32u nChannels, int* pBufferSize, Bytes bytes) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkMask(maskSize));
    RVX_CHECK(require(nChannels == 1 || nChannels == 3 || nChannels == 4, rvxStsBadChannelCount));
    return report(bytes(ByteCount(maskSize.width) * maskSize.height), pBufferSize);
}

RvxStatus getFloatBufferSize(RvxiSize roiSize, RvxiSize maskSize, Rvx32u nChannels, int* pBufferSize) {
    return reportSize(roiSize, maskSize, nChannels, pBufferSize, [](ByteCount n) { return ByteCount(4) * n; });
}

RvxStatus getDoubleBufferSize(RvxiSize roiSize, RvxiSize maskSize, Rvx32u nChannels, int* pBufferSize) {
    // 136 n + 208 rounded down to a multiple of 16: for odd n, 136 n + 200.
    return reportSize(roiSize, maskSize, nChannels, pBufferSize, [](ByteCount n) { return ByteCount(136) * n + 200; });
}

/// Filters with the window of pixel (x, y) at columns x - anchor.x on and rows y - anchor.y on.
template <class Layout, class T>
void filterAnchored(const T* pSrc, int srcStep, T* pDst, int dstStep, Size roi, Size mask, Point anchor,
                    Rvx8u* pBuffer) {
    constexpr int64_t kChannels = Layout::kChannels;
    const Job<T> job{
        {Rows{pSrc, srcStep}.from(-anchor.x * kChannels, -anchor.y), roi.width * kChannels, roi.height, kChannels},
        mask,
        Rows{pDst, dstStep}};
    const Shape shape = shapeOf(mask);
    if (shape == Shape::general) filterGeneral(job, pBuffer);
    else filterFixed(shape, job);
}

template <class Layout>
RvxStatus filterFloatPixels(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize dstRoiSize,
                            RvxiSize maskSize, RvxiPoint anchor, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(checkMask(maskSize));
    RVX_CHECK(checkAnchor(anchor, maskSize));
    constexpr int64_t kPixelBytes = Layout::kChannels * sizeof(Rvx32f);
    RVX_CHECK(require(srcStep >= (int64_t{dstRoiSize.width} + maskSize.width - 1) * kPixelBytes, rvxStsBadStep));
    if (maskSize.width == 1 && maskSize.height == 1) {
        copyRegion(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, dstRoiSize, kFormat<Rvx32f, Layout>);
        return rvxStsNoError;
    }
    RVX_CHECK(require(pBuffer || shapeOf(maskSize) != Shape::general, rvxStsNullPointer));
    filterAnchored<Layout>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pBuffer);
    return rvxStsNoError;
}

RvxStatus filterDoubles(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize dstRoiSize,
                        RvxiSize maskSize, RvxiPoint anchor, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(checkMask(maskSize));
    RVX_CHECK(checkAnchor(anchor, maskSize));
    // A 1 x 1 mask selects too, and passes every bit pattern unchanged.
    filterAnchored<C1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pBuffer);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiFilterMedianGetBufferSize_32f, getFloatBufferSize);
RVX_EXPORT(rvxiFilterMedian_32f_C3R, filterFloatPixels<C3>);
RVX_EXPORT(rvxiFilterMedian_32f_C4R, filterFloatPixels<C4>);
RVX_EXPORT(rvxiFilterMedianGetBufferSize_64f, getDoubleBufferSize);
RVX_EXPORT(rvxiFilterMedian_64f_C1R, filterDoubles);

}  // namespace rvx::filter::median
