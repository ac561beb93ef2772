// Which source pixels a destination position takes does not depend on the caller's rounding mode.
#include "geometry/resize/spec.h"

#include <cmath>
#include <numeric>

#include "base/float_scope.h"
#include "geometry/resize/resize.h"

namespace rvx::resize {
namespace {

// A function of its own, so that roundingToNearest can run the division as a whole under its
// rounding mode.
RVX_OUT_OF_LINE double divide(double dividend, double divisor) { return dividend / divisor; }

// The AtNearest argument says that the rounding mode is already set; the overload without it sets
// the mode for the division itself.
double scaleOf(AtNearest, const RvxiResizeAxis& axis) { return divide(axis.srcReduced, axis.dstReduced); }
double scaleOf(const RvxiResizeAxis& axis) {
    return roundingToNearest<divide>(double(axis.srcReduced), double(axis.dstReduced));
}

int64_t srcOffsetOn(const RvxiResizeAxis& axis, int64_t dstOffset, bool isSuper) {
    // This maps the edge of the position, whereas findPositions maps its centre. At scale 0.5,
    // position 2 has offset 1 but index 0, so an index can lie before the offset.
    if (!isSuper) return int64_t(std::floor(double(dstOffset) * scaleOf(axis)));
    const int64_t taps = superTaps(axis.srcReduced, axis.dstReduced);
    // The table holds one period, so whole periods are added as multiples of srcReduced. With 3 to
    // 2, offset 5 gives 2 * 3 plus the first tap of position 1. The division must come before the
    // multiplication.
    return dstOffset / axis.dstReduced * axis.srcReduced + axis.pIndex[dstOffset % axis.dstReduced * taps];
}

// Lengths of 6 and 4 reduce to 3 and 2. Both must be positive. The table pointers and edge counts
// start out as zero.
RvxiResizeAxis axisOf(int64_t srcLen, int64_t dstLen) {
    const int64_t divisor = std::gcd(srcLen, dstLen);
    RvxiResizeAxis axis{};
    axis.srcLen = int32_t(srcLen), axis.srcReduced = int32_t(srcLen / divisor);
    axis.dstLen = int32_t(dstLen), axis.dstReduced = int32_t(dstLen / divisor);
    return axis;
}

RVX_OUT_OF_LINE void findNearest(int32_t* pIndex, int32_t count, double scale) {
    constexpr double kTieToLower = -1e-10;
    // At scale 2, position 0 has its centre at exactly 1.0, between pixels 0 and 1; the small
    // subtraction makes it truncate to 0.
    for (int32_t i = 0; i < count; ++i) pIndex[i] = int32_t(std::fma(i + 0.5, scale, kTieToLower));
}

void findPositions(AtNearest nearest, RvxiResizeAxis& axis, int radius, int64_t first, int64_t count,
                   double* pFractions) {
    const double scale = scaleOf(nearest, axis);
    for (int64_t i = 0; i < count; ++i) {
        // From 2 to 4 pixels, position 0 lies at 0.5 * 0.5 - 0.5 = -0.25. Rounding down gives
        // index -1 and fraction 0.75; truncation would give 0 and a negative fraction.
        const double x = std::fma(double(first + i) + 0.5, scale, -0.5), index = std::floor(x);
        axis.pIndex[first + i] = int32_t(index);
        pFractions[i] = x - index;
        // Counts positions whose first tap, index - (radius - 1), is below 0. The line after
        // counts those whose last tap, index + radius, is past the source: with length 100 and
        // radius 2, from x = 98 on.
        axis.lowEdgeCount += x < radius - 1;
        axis.highEdgeCount += x >= axis.srcLen - radius;
    }
}

/// Calls keep(position, fraction) for the whole axis.
template <class Keep>
void walkPositions(AtNearest nearest, RvxiResizeAxis& axis, int radius, Keep keep) {
    constexpr int64_t kBatch = 256;
    // findPositions adds to the counts batch by batch, so they must be cleared once for the walk.
    axis.lowEdgeCount = axis.highEdgeCount = 0;
    for (int64_t first = 0; first < axis.dstLen; first += kBatch) {
        const int64_t count = std::min(kBatch, axis.dstLen - first);
        double fractions[kBatch];
        findPositions(nearest, axis, radius, first, count, fractions);
        for (int64_t i = 0; i < count; ++i) keep(first + i, fractions[i]);
    }
}

}  // namespace

Point srcOffsetOf(const RvxiResizeSpec& spec, Point dstOffset) {
    const bool isSuper = spec.interpolation == rvxInterpSuper;
    return {srcOffsetOn(spec.axisX, dstOffset.x, isSuper), srcOffsetOn(spec.axisY, dstOffset.y, isSuper)};
}

Frame frameOf(const RvxiResizeSpec& spec, Point offset, Size size, RvxiBorderType border) {
    const RvxiResizeAxis &x = spec.axisX, &y = spec.axisY;
    const auto share = [border](RvxiBorderType inMemory, int64_t count, int64_t outsideTile, int64_t length) {
        // With 3 low edge positions, a tile at offset 2 holds one of them and a tile at offset 5
        // none. A side that the caller has in memory counts 0, so its taps are read in place.
        return border & inMemory ? 0 : std::clamp<int64_t>(count - outsideTile, 0, length);
    };
    return {.top = share(rvxBorderInMemTop, y.lowEdgeCount, offset.y, size.height),
            .bottom = share(rvxBorderInMemBottom, y.highEdgeCount, y.dstLen - offset.y - size.height, size.height),
            .left = share(rvxBorderInMemLeft, x.lowEdgeCount, offset.x, size.width),
            .right = share(rvxBorderInMemRight, x.highEdgeCount, x.dstLen - offset.x - size.width, size.width),
            .source = {x.srcLen, y.srcLen}};
}

// The type starts as 32f and sealSpec reads it, so another type has to be set before sealing. What
// a caller takes from the block afterwards lies behind the two index tables.
RvxiResizeSpec& startSpec(Carver& block, RvxiInterpolationType interpolation, int radius, Size src, Size dst) {
    const auto border = uint32_t(radius);
    RvxiResizeSpec& spec = *block.take<RvxiResizeSpec>(1);
    spec = {.tagRoom = {},
            .dataType = rvxDataType32f,
            .interpolation = interpolation,
            .radiusX = radius,
            .radiusY = radius,
            .antialiasing = 0,
            .borderSize = {border, border, border, border},
            .axisY = axisOf(src.height, dst.height),
            .axisX = axisOf(src.width, dst.width)};
    for (RvxiResizeAxis* axis : {&spec.axisY, &spec.axisX}) axis->pIndex = block.take<int32_t>(axis->dstLen, 4);
    return spec;
}

void sealSpec(void* pBlock, uint32_t family, const RvxiResizeSpec& spec) {
    // The y axis speaks for both, so its Q14 pointer must be set by now if such weights are used.
    const RvxDataType weights = spec.axisY.pWeightQ14 ? rvxDataType8u : spec.dataType;
    writeTag(pBlock, {family, SpecKind{spec.interpolation, spec.antialiasing != 0, weights}.word()});
}

void buildNearestTable(AtNearest nearest, RvxiResizeAxis& axis) {
    // The edge counts are left alone, since each index found lies inside the source.
    findNearest(axis.pIndex, axis.dstLen, scaleOf(nearest, axis));
}

template <class Real>
void ownResizeBuildPosTable(AtNearest nearest, RvxiResizeAxis& axis, Real* pFractions, int radius) {
    // Needs room for dstLen fractions. As a float, a fraction just below 1 may round to 1.
    walkPositions(nearest, axis, radius, [pFractions](int64_t i, double fraction) { pFractions[i] = Real(fraction); });
}

template void ownResizeBuildPosTable(AtNearest, RvxiResizeAxis&, float*, int);
template void ownResizeBuildPosTable(AtNearest, RvxiResizeAxis&, double*, int);

void ownResizeBuildPosTableQ14(AtNearest nearest, RvxiResizeAxis& axis, bool bothTaps) {
    walkPositions(nearest, axis, 1, [pWeights = axis.pWeightQ14, bothTaps](int64_t i, double fraction) {
        constexpr double kNudge = 1e-7;  // so that a fraction that came out a little short is not truncated
        // A fraction of 0.25 that came out as 4095.9999999999 still gives 4096. One just below 1
        // can reach 16384, which fits and leaves the first tap 0.
        const auto second = uint16_t(std::fma(fraction, kQ14One, kNudge));
        // Pairs sum to exactly kQ14One and need room for 2 * dstLen weights; otherwise dstLen is
        // enough.
        if (bothTaps) pWeights[2 * i] = uint16_t(kQ14One - second), pWeights[2 * i + 1] = second;
        else pWeights[i] = second;
    });
}

}  // namespace rvx::resize
