#include "geometry/warp/scale_tables.h"

namespace rvx::warp {
namespace {

/// With a constant border the taps reach one pixel beyond each end of the source, and stand for the constant there.
ScaleAxis ownWarpLinearScaleAxis(Range range, double scale, double shift, int64_t sourceLength, bool bordered,
                                 Carver& tail) {
    int32_t* const index = tail.take<int32_t>(range.length(), alignof(int32_t));
    float* const weight = tail.take<float>(range.length(), alignof(float));
    const double inverse = 1 / scale, last = double(sourceLength - 1);
    const int reach = bordered ? 1 : 0;  // Whole numbers here and below, so that only the position can be -0.
    Range inside{range.last + 1, range.last};
    for (int64_t d = range.first; d <= range.last; ++d) {
        const double position = inverse * (double(d) - shift);
        const double limited = position >= -reach ? std::min(position, last + reach) : double(-reach);
        const int32_t tap = int32_t(std::min(std::floor(limited), last + reach - 1));
        index[d - range.first] = tap;
        weight[d - range.first] = float(limited - tap);
        if (tap >= 0 && tap < last) inside = {std::min(inside.first, d), d};
    }
    return {range, inside, index, weight, scale < 0};
}

}  // namespace

const ScaleTables* ownWarpLinearScaleTables(const Request& request, const Plan& plan, Carver& tail) {
    const AffineMap& map = plan.toDestination;
    const bool bordered = request.border.type == rvxBorderConst;
    ScaleTables* const tables = tail.take<ScaleTables>(1, alignof(ScaleTables));
    tables->x = ownWarpLinearScaleAxis(plan.scaleBox->columns, map.c00, map.c02, request.srcSize.width, bordered, tail);
    tables->y = ownWarpLinearScaleAxis(plan.scaleBox->rows, map.c11, map.c12, request.srcSize.height, bordered, tail);
    return tables;
}

}  // namespace rvx::warp
