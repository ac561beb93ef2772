// The specification of super-sampling: one period of area tables for each axis.
#include <numeric>

#include "frame/export.h"
#include "geometry/resize/spec.h"
#include "geometry/resize/super.h"

namespace rvx::resize {
namespace {

// Builds a super-sampling specification inside the caller's block. The entry points check their
// arguments, then each axis is reduced to one period, which gives the table sizes; the tables are
// carved behind the structure, filled, and the result sealed. The axis is held by reference, so
// table pointers set after the reduction are seen when the tables are filled.
struct SuperAxis {
    RvxiResizeAxis& axis;
    int64_t taps;
};

// Divides both lengths by their greatest common divisor, so 1920 to 1280 becomes 3:2 and one
// period serves the whole axis. The lengths must not both be zero, or the divisor is 0. Clearing
// the axis also wipes its table pointers, so this runs before they are set.
SuperAxis periodOf(RvxiResizeAxis& axis, int64_t srcLen, int64_t dstLen) {
    axis = {};
    const int64_t divisor = std::gcd(srcLen, dstLen);
    axis.srcLen = int32_t(srcLen), axis.srcReduced = int32_t(srcLen / divisor);
    axis.dstLen = int32_t(dstLen), axis.dstReduced = int32_t(dstLen / divisor);
    return {axis, superTaps(axis.srcReduced, axis.dstReduced)};
}

void fillAxis(const SuperAxis& a) {
    // Equal lengths reduce to 1:1, so a single entry of weight 1 is enough.
    if (a.axis.srcLen == a.axis.dstLen) {
        a.axis.pIndex[0] = 0, a.axis.pWeight[0] = 1.0f;
        return;
    }
    ownResizeSuperBuildTable(uint32_t(a.axis.srcReduced), uint32_t(a.axis.dstReduced), uint32_t(a.taps), a.axis.pIndex,
                             a.axis.pWeight);
}

/// The index tables follow the structure directly; each weight table starts on a 32-byte boundary.
void ownResizeSuperInit(Size src, Size dst, uint32_t tag, RvxiResizeSpec* pSpec) {
    Carver block(pSpec);
    RvxiResizeSpec& spec = *block.take<RvxiResizeSpec>(1);
    spec.dataType = rvxDataType32f, spec.interpolation = rvxInterpSuper;
    spec.radiusX = spec.radiusY = spec.antialiasing = 0;
    const SuperAxis y = periodOf(spec.axisY, src.height, dst.height);
    const SuperAxis x = periodOf(spec.axisX, src.width, dst.width);
    // The 64-bit taps widen these products beyond int32_t.
    const int64_t entriesY = spec.axisY.dstReduced * y.taps, entriesX = spec.axisX.dstReduced * x.taps;
    // The order of these calls fixes the layout of the block.
    spec.axisY.pIndex = block.take<int32_t>(entriesY, 4);
    spec.axisX.pIndex = block.take<int32_t>(entriesX, 4);
    spec.axisY.pWeight = block.take<float>(entriesY, 32);
    spec.axisX.pWeight = block.take<float>(entriesX, 32);
    fillAxis(y);
    fillAxis(x);
    spec.borderSize = {};
    // Sealing comes last, when every field and table is in place.
    sealSpec(pSpec, tag, spec);
}

RvxStatus superInit(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(checkImageSizes(srcSize, dstSize));
    RVX_CHECK(atLeast(srcSize, dstSize));
    ownResizeSuperInit(srcSize, dstSize, rvxTagResize, pSpec);
    return rvxStsNoError;
}

RvxStatus superInitL(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, RvxiResizeSpec* pSpec) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(checkImageSizes(srcSize, dstSize));
    RVX_CHECK(atLeast(srcSize, dstSize));
    // Checked before periodOf narrows the 64-bit lengths to int32_t.
    RVX_CHECK(checkLengthLimit(srcSize, dstSize, rvxTagResizeL));
    RVX_CHECK(require(isCommonType(dataType), rvxStsBadDataType));
    ownResizeSuperInit(srcSize, dstSize, rvxTagResizeL, pSpec);
    return rvxStsNoError;
}

}  // namespace

// The pixel types share one function, because the tables depend only on the sizes.
RVX_EXPORT(rvxiResizeSuperInit_8u, superInit);
RVX_EXPORT(rvxiResizeSuperInit_16u, superInit);
RVX_EXPORT(rvxiResizeSuperInit_16s, superInit);
RVX_EXPORT(rvxiResizeSuperInit_32f, superInit);
RVX_EXPORT(rvxiResizeSuperInit_L, superInitL);

}  // namespace rvx::resize
