// The separable tables of a cubic warp that only scales and shifts.
#include "base/float_scope.h"
#include "geometry/resize/resize.h"
#include "geometry/warp/scale_tables.h"

namespace rvx::warp {
namespace {

/// For each destination coordinate of `range`, the source index that the resize calls the second of four taps, and the
/// fraction beyond it. Indices stay within `lowest` to `highest`, the extremes taking the fractions 0 and 1.
RVX_OUT_OF_LINE void ownWarpCubicScaleIndices(Range range, double scale, double shift, int64_t lowest, int64_t highest,
                                              int32_t* index, float* fractions) {
    const double inverse = 1 / scale;
    for (int64_t d = range.first; d <= range.last; ++d) {
        const double position = (double(d) - shift) * inverse;
        int64_t tap = lowest;
        float fraction = 0;
        if (position >= double(lowest)) {
            tap = int64_t(position);
            fraction = tap > highest ? 1.0f : float(position - double(tap));
            tap = std::min(tap, highest);
        }
        index[d - range.first] = int32_t(tap);
        fractions[d - range.first] = fraction;
    }
}

ScaleAxis ownWarpCubicScaleAxis(Range range, double scale, double shift, int64_t sourceLength, bool lowInMemory,
                                bool highInMemory, Carver& tail, Carver& scratch) {
    int32_t* const index = tail.take<int32_t>(range.length(), alignof(int32_t));
    float* const fractions = scratch.take<float>(range.length(), alignof(float));
    ownWarpCubicScaleIndices(range, scale, shift, lowInMemory ? 0 : 1, sourceLength - (highInMemory ? 0 : 1) - 2, index,
                             fractions);
    return {range, range, index, fractions, scale < 0};
}

RVX_OUT_OF_LINE void ownWarpCubicScaleWeights(ScaleAxis& axis, float valueB, float valueC, Carver& tail) {
    float* const weights = tail.take<float>(4 * axis.range.length(), 32);
    resize::ownResizeCubicCoefs(axis.weight, axis.range.length(), valueB, valueC, weights);
    axis.weight = weights;
}

}  // namespace

const ScaleTables* ownWarpCubicScaleTables(const Request& request, const Plan& plan, float valueB, float valueC,
                                           Rvx8u* pInitBuf, Carver& tail) {
    const AffineMap& map = plan.toDestination;
    const Border border = request.border;
    Carver scratch(pInitBuf);
    // Weights, and fractions, that would be subnormal are stored as zero.
    const FloatScope scope = FloatScope::flushingToZero();
    ScaleTables* const tables = tail.take<ScaleTables>(1, alignof(ScaleTables));
    tables->y =
        ownWarpCubicScaleAxis(plan.scaleBox->rows, map.c11, map.c12, request.srcSize.height,
                              border.inMemory(rvxBorderInMemTop), border.inMemory(rvxBorderInMemBottom), tail, scratch);
    tables->x =
        ownWarpCubicScaleAxis(plan.scaleBox->columns, map.c00, map.c02, request.srcSize.width,
                              border.inMemory(rvxBorderInMemLeft), border.inMemory(rvxBorderInMemRight), tail, scratch);
    ownWarpCubicScaleWeights(tables->x, valueB, valueC, tail);
    ownWarpCubicScaleWeights(tables->y, valueB, valueC, tail);
    return tables;
}

}  // namespace rvx::warp
