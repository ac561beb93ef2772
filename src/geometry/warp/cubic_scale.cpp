// The cubic warp of a map that only scales and shifts: a resize where every tap lies in the source, and the general
// rows in strips around it.
#include "geometry/resize/resize.h"
#include "geometry/warp/pixel.h"
#include "geometry/warp/tile.h"

namespace rvx::warp {
namespace {

/// Below this many columns or rows the resize is not worth its set-up.
inline constexpr int64_t kLeastSide = 33;

bool warpCubicRows(const Tile& tile, const Box& part) {
    Tile strip{tile.spec, tile.src, tile.at(part), tile.dstStep, part, {}};
    std::memcpy(strip.borderPixel, tile.borderPixel, sizeof strip.borderPixel);
    return warpRows(strip, hasWideStep(tile) ? cubicWideStepKernel(tile.spec) : cubicKernel(tile.spec));
}

resize::AxisTable<float> tableFrom(const ScaleAxis& axis, int64_t first) {
    return resize::AxisTable<float>{axis.index, axis.weight, 4}.from(first - axis.range.first);
}

}  // namespace

bool warpCubicScaled(const Tile& tile) {
    const auto& [columns, rows] = *tile.spec.scaleTables;
    const Box inner = tile.box & Box{columns.range, rows.range};
    if (inner.columns.length() < kLeastSide || inner.rows.length() < kLeastSide) return warpCubicRows(tile, tile.box);

    withPixelType(tile.spec, [&]<class T, int C>() {
        if constexpr (!std::is_same_v<T, double>)
            resize::ownResizeConvolve<T>(
                {rowsOf<T>(tile.src.origin, tile.src.step), rowsOf<T>(tile.at(inner), tile.dstStep), inner.size(), C,
                 tableFrom(columns, inner.columns.first), tableFrom(rows, inner.rows.first)},
                2);
    });
    // The side strips take the inner rectangle's first and last columns too, which they write again.
    const Range all = tile.box.columns;
    const Box top{all, tile.box.rows.before(inner.rows)}, bottom{all, tile.box.rows.after(inner.rows)};
    if (!top.empty()) warpCubicRows(tile, top);
    if (all.first < inner.columns.first) warpCubicRows(tile, {{all.first, inner.columns.first}, inner.rows});
    if (inner.columns.last < all.last) warpCubicRows(tile, {{inner.columns.last, all.last}, inner.rows});
    if (!bottom.empty()) warpCubicRows(tile, bottom);
    return true;
}

}  // namespace rvx::warp
