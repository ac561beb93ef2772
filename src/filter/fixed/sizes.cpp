// Work buffers of the derivative filters.
#include <rvxip/fixed_filter.h>

#include "base/checks.h"
#include "filter/fixed/buffer_size.h"
#include "frame/export.h"

namespace rvx::filter::fixed {
namespace {

/// 2R + 1 rows of 32-bit values for the width rounded up to 16, and 32 bytes to align them; nothing for 8u to 16s.
RvxStatus derivativeBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                               RvxDataType dstDataType, int numChannels, int* pBufferSize) {
    // The order of the checks decides which status is returned when several arguments are bad:
    // pointer, size, mask, then types and channels.
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(maskSize == rvxMaskSize3x3 || maskSize == rvxMaskSize5x5, rvxStsBadMaskSize));
    // This pair has to be handled before the same-type test below, which would reject it. Its size
    // is 32 whatever the width and mask.
    if (dstDataType == rvxDataType16s && srcDataType == rvxDataType8u) {
        RVX_CHECK(require(numChannels == 1, rvxStsBadChannelCount));
        return reportBufferSize(32, pBufferSize);
    }
    const bool sameType = dstDataType == srcDataType;
    // Leaves 16s to 16s and 32f to 32f; 8u to 8u has equal types but still fails.
    RVX_CHECK(require(sameType && (dstDataType == rvxDataType16s || dstDataType == rvxDataType32f), rvxStsBadDataType));
    RVX_CHECK(require(numChannels == 1, rvxStsBadChannelCount));
    const ByteCount aligned = ByteCount(roiSize.width).roundedUp(16);
    // The factors are rows times 4 bytes: 3 * 4 = 12 and 5 * 4 = 20. A width of 100 rounds up to
    // 112, giving 112 * 12 + 32 = 1376 bytes for 3 x 3 and 2272 for 5 x 5. The height does not
    // matter beyond being non-empty.
    return reportBufferSize(aligned * (maskSize == rvxMaskSize3x3 ? 12 : 20) + 32, pBufferSize);
}

/// The forms that have only a 3 x 3 mask.
RvxStatus threeByThreeBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType,
                                 RvxDataType dstDataType, int numChannels, int* pBufferSize) {
    // Tested ahead of the shared checks, so a 5 x 5 mask with a null pBufferSize reports the mask.
    RVX_CHECK(require(maskSize == rvxMaskSize3x3, rvxStsBadMaskSize));
    return derivativeBufferSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

/// The Sobel forms that have no 16s source.
RvxStatus noWordBufferSize(RvxiSize roiSize, RvxiMaskSize maskSize, RvxDataType srcDataType, RvxDataType dstDataType,
                           int numChannels, int* pBufferSize) {
    // With 16s sources refused, 8u to 16s and 32f to 32f remain.
    RVX_CHECK(require(srcDataType != rvxDataType16s, rvxStsBadDataType));
    return derivativeBufferSize(roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

}  // namespace

RVX_EXPORT(rvxiFilterSobelVertBorderGetBufferSize, derivativeBufferSize);
RVX_EXPORT(rvxiFilterSobelHorizBorderGetBufferSize, derivativeBufferSize);
RVX_EXPORT(rvxiFilterSobelNegVertBorderGetBufferSize, noWordBufferSize);
RVX_EXPORT(rvxiFilterSobelHorizSecondBorderGetBufferSize, noWordBufferSize);
RVX_EXPORT(rvxiFilterSobelVertSecondBorderGetBufferSize, noWordBufferSize);
RVX_EXPORT(rvxiFilterPrewittHorizBorderGetBufferSize, threeByThreeBufferSize);
RVX_EXPORT(rvxiFilterPrewittVertBorderGetBufferSize, threeByThreeBufferSize);
RVX_EXPORT(rvxiFilterScharrHorizMaskBorderGetBufferSize, threeByThreeBufferSize);
RVX_EXPORT(rvxiFilterScharrVertMaskBorderGetBufferSize, threeByThreeBufferSize);

}  // namespace rvx::filter::fixed
