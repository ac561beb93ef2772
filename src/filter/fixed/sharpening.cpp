// The buffer sizes of the Laplace, high-pass and sharpen filters.
#include "filter/fixed/sharpening.h"
#include "frame/export.h"

namespace rvx::filter::fixed::sharpening {
namespace {

// Answers how large a work buffer the filters need, by checking the arguments and passing a kernel
// shape to bufferBytes. The Laplace query does the full checking, and the 3 x 3 high-pass and
// sharpen queries end in it after checking the mask themselves. Only the 5 x 5 high-pass computes
// a size of its own. Checks return at the first failure, so their order decides which status a
// caller with several bad arguments sees.
RvxStatus laplaceBufferSize(RvxiSize roiSize, RvxiMaskSize mask, RvxDataType srcDataType, RvxDataType dstDataType,
                            int numChannels, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(mask == rvxMaskSize3x3 || mask == rvxMaskSize5x5, rvxStsBadMaskSize));
    const bool known = srcDataType == rvxDataType8u || srcDataType == rvxDataType16s || srcDataType == rvxDataType32f;
    RVX_CHECK(require(known && dstDataType == srcDataType, rvxStsBadDataType));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    const Shape shape = mask == rvxMaskSize3x3 ? Shape::laplace3 : Shape::laplace5;
    // For 8u, one channel, 3 x 3 and 100 x 50: bands 102 * 3 = 306, rounded to 320; sums 102 * 2 =
    // 204, rounded to 224; with 32 for aligning the pointer, 576 bytes.
    return reportBufferSize(bufferBytes(shape, roiSize.width, roiSize.height, numChannels, elementBytes(srcDataType)),
                            pBufferSize);
}

/// The 5 x 5 form looks at nothing but its pointer, and takes a type other than 16s and 32f as 8u.
RvxStatus hipassBufferSize(RvxiSize roiSize, RvxiMaskSize mask, RvxDataType srcDataType, RvxDataType dstDataType,
                           int numChannels, int* pBufferSize) {
    // Tested before the pointer, so a bad mask is reported even when pBufferSize is null.
    RVX_CHECK(require(mask == rvxMaskSize3x3 || mask == rvxMaskSize5x5, rvxStsBadMaskSize));
    if (mask == rvxMaskSize3x3)
        return laplaceBufferSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize);
    RVX_CHECK(notNull(pBufferSize));
    // One-byte elements get 2-byte accumulators in bufferBytes, the others 4-byte ones.
    const int bytes = dstDataType == rvxDataType16s || dstDataType == rvxDataType32f ? elementBytes(dstDataType) : 1;
    return reportBufferSize(bufferBytes(Shape::hipass5, roiSize.width, roiSize.height, numChannels, bytes),
                            pBufferSize);
}

RvxStatus sharpenBufferSize(RvxiSize roiSize, RvxiMaskSize mask, RvxDataType srcDataType, RvxDataType dstDataType,
                            int numChannels, int* pBufferSize) {
    RVX_CHECK(require(mask == rvxMaskSize3x3, rvxStsBadMaskSize));
    // Sharpen3 has the radius and the work area of laplace3, so the Laplace size fits it exactly.
    return laplaceBufferSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize);
}

}  // namespace

RVX_EXPORT(rvxiFilterLaplaceBorderGetBufferSize, laplaceBufferSize);
RVX_EXPORT(rvxiFilterHipassBorderGetBufferSize, hipassBufferSize);
RVX_EXPORT(rvxiFilterSharpenBorderGetBufferSize, sharpenBufferSize);

}  // namespace rvx::filter::fixed::sharpening
