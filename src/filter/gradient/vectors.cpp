// The buffer sizes of the gradient vectors and of the Sobel magnitude filters.
#include <rvxip/fixed_filter.h>
#include <rvxip/gradient.h>

#include <algorithm>

#include "base/checks.h"
#include "base/layout.h"
#include "filter/fixed/buffer_size.h"
#include "frame/export.h"

namespace rvx::filter::gradient {
namespace {

// Checks the request, then adds up the two parts that gradientVectors cuts the buffer into: two
// rows of gradients, then the strip for bordered copies. For a 640 x 480 one-channel 8-bit ROI
// under a 3 x 3 mask that is 2560 + 642 * 3 = 4486 bytes passed to reportBufferSize.
RvxStatus gradientBufferSize(RvxiSize roiSize, RvxiMaskSize mask, RvxDataType dataType, int numChannels,
                             int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(mask == rvxMaskSize3x3 || mask == rvxMaskSize5x5, rvxStsBadMaskSize));
    RVX_CHECK(require(dataType == rvxDataType8u || dataType == rvxDataType16s || dataType == rvxDataType16u ||
                          dataType == rvxDataType32f,
                      rvxStsBadDataType));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3, rvxStsBadChannelCount));
    // The largest bordered copy: the whole bordered ROI when a side is short, else a band along the longer side.
    const int64_t w = roiSize.width, h = roiSize.height, k = mask == rvxMaskSize3x3 ? 3 : 5;
    // Under a 3 x 3 mask a shorter side of 3 gives 5 rows, and one of 4 gives 3.
    const int64_t shorter = std::min(w, h), rows = shorter < (k == 3 ? 4 : 8) ? k + shorter - 1 : k + k / 2 - 1;
    // Must match sizeof(Grad) of the exports: 16-bit gradients for 8-bit sources, floats for the
    // others.
    const int64_t gradientBytes = dataType == rvxDataType8u ? 2 : 4;
    const ByteCount copy = ByteCount(numChannels) * (std::max(w, h) + k - 1) * rows * elementBytes(dataType);
    return fixed::reportBufferSize(copy + ByteCount(2 * w) * gradientBytes, pBufferSize);
}

RvxStatus sobelBufferSize(RvxiSize roiSize, RvxiMaskSize mask, RvxNormType normType, RvxDataType srcDataType,
                          RvxDataType dstDataType, int numChannels, int* pBufferSize) {
    // These checks precede the null and empty ones made in gradientBufferSize, so a bad mask is
    // reported even when pBufferSize is null.
    RVX_CHECK(require(mask == rvxMaskSize3x3 || mask == rvxMaskSize5x5, rvxStsBadMaskSize));
    RVX_CHECK(require(normType == 2 || normType == 4, rvxStsBadArgument));
    const bool pair =
        (srcDataType == rvxDataType8u && dstDataType == rvxDataType16s) ||
        (dstDataType == rvxDataType32f &&
         (srcDataType == rvxDataType16s || srcDataType == rvxDataType16u || srcDataType == rvxDataType32f));
    RVX_CHECK(require(pair, rvxStsBadDataType));
    RVX_CHECK(require(numChannels == 1, rvxStsBadChannelCount));
    // The destination type need not be passed on, since each accepted source type has just one.
    return gradientBufferSize(roiSize, mask, srcDataType, 1, pBufferSize);
}

}  // namespace

RVX_EXPORT(rvxiGradientVectorGetBufferSize, gradientBufferSize);
RVX_EXPORT(rvxiFilterSobelGetBufferSize, sobelBufferSize);

}  // namespace rvx::filter::gradient
