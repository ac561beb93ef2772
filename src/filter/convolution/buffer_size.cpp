/*
 * Reports how many bytes of work buffer a convolution needs, by making the plan that the
 * convolution itself makes from the same sizes, type, channels and algorithm, without reading a
 * pixel. The arguments are checked in a fixed order, and the first failure decides the status.
 */
#include <rvxip/convolution.h>

#include "base/checks.h"
#include "base/rows.h"
#include "filter/convolution/plan.h"
#include "frame/export.h"

namespace rvx::convolution {
namespace {

RvxStatus getBufferSize(RvxiSize src1Size, RvxiSize src2Size, RvxDataType dataType, int numChannels, RvxAlgType algType,
                        int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(src1Size));
    RVX_CHECK(notEmpty(src2Size));
    RVX_CHECK(require(algorithmOf(algType) <= 2, rvxStsBadAlgType));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    // Failures that return by another way, such as a bad channel count or a size beyond int, leave
    // the caller's value unwritten.
    const auto failWith = [&](RvxStatus status) {
        storeValue(pBufferSize, 0);
        return status;
    };
    if (shapeOf(algType) != 0 && shapeOf(algType) != kValidShape) return failWith(rvxStsBadAlgType);
    if (dataType != rvxDataType8u && dataType != rvxDataType16s && dataType != rvxDataType32f)
        return failWith(rvxStsBadDataType);
    Plan plan;
    if (const RvxStatus status = makePlan(dataType, numChannels, src1Size, src2Size, algType, plan))
        return status == rvxStsBadSize ? failWith(status) : status;
    // The size goes out through an int, so a larger one is an error instead of a truncated number.
    RVX_CHECK(require(plan.bufferBytes().fits<int>(), rvxStsSizeOverflow));
    storeValue(pBufferSize, plan.bufferBytes().as<int>());
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::convolution

RVX_EXPORT(rvxiConvGetBufferSize, rvx::convolution::getBufferSize);
