// The paths that walk a tile: as one shifted block, or row by row.
#include "geometry/warp/tile.h"

#include "base/float_scope.h"
#include "core/border/border.h"

namespace rvx::warp {

void Tile::fill(const Box& part) const {
    if (!part.empty()) fillRegion(borderPixel, {at(part), dstStep}, part.size(), src.format);
}

void Tile::fillAround(const Box& part) const {
    for (const Box& side : box.around(part)) fill(side);
}

bool warpShift(const Tile& tile) {
    const Spec& spec = tile.spec;
    Box block = (tile.src.box() + spec.shift) & tile.box;
    if (spec.border.type == rvxBorderReplicate) {
        // Where the tile lies beside the source, its first column or row stands in for the covered part.
        if (block.columns.empty()) block.columns = {tile.box.columns.first, tile.box.columns.first};
        if (block.rows.empty()) block.rows = {tile.box.rows.first, tile.box.rows.first};
    }
    if (block.empty()) {
        if (spec.border.type == rvxBorderConst) tile.fill(tile.box);
        return spec.border.fillsEverySide();
    }
    const SrcRows from{tile.src.nearestTo(block.columns.first - spec.shift.x, block.rows.first - spec.shift.y),
                       tile.src.step};
    if (spec.border.fillsEverySide()) {
        const BorderGeometry geometry{block.size(), tile.box.size(), block.rows.first - tile.box.rows.first,
                                      block.columns.first - tile.box.columns.first};
        copyWithBorder(from, {tile.dst, tile.dstStep}, geometry, {spec.border.type, tile.borderPixel}, tile.src.format);
    } else {
        copyRegion(from, {tile.at(block), tile.dstStep}, block.size(), tile.src.format);
    }
    return true;
}

namespace {

/// Returns whether any row had pixels to write.
RVX_OUT_OF_LINE bool sampleRows(const Tile& tile, RowKernel kernel, const Region& region, Range rows, bool writesAll,
                                bool fills) {
    const Spec& spec = tile.spec;
    // Row starts are summed from the first row that is walked, except for linear 64f and the wide cubic 64f rows.
    const bool mapsEachRow =
        spec.dataType() == rvxDataType64f &&
        (spec.interpolation() == rvxInterpLinear || (spec.interpolation() == rvxInterpCubic3 && hasWideStep(tile)));
    const ProjectiveMap& map = spec.toSource;
    Position start = map.rowStart(double(rows.first));
    std::array<double, 2> denominators = map.rowDenominators(double(rows.first));
    bool sampled = false;
    for (int64_t y = rows.first; y <= rows.last; ++y) {
        const Range written = writesAll ? tile.box.columns : region.columnsIn(y) & tile.box.columns;
        if (fills) tile.fill({tile.box.columns.before(written), {y, y}});
        if (!written.empty()) kernel(tile, {y, start, denominators, written, spec.inner.columnsIn(y) & written});
        if (fills) tile.fill({tile.box.columns.after(written), {y, y}});
        sampled |= !written.empty();
        start = mapsEachRow ? map.rowStart(double(y + 1)) : Position{start.x + map.c01, start.y + map.c11};
        denominators = {denominators[0] + map.c21, denominators[1] + map.c21};
    }
    return sampled;
}

}  // namespace

bool warpRows(const Tile& tile, RowKernel kernel) {
    const Spec& spec = tile.spec;
    const bool hasRim = spec.perPixelCheck || (spec.border.fillsOutside() && !spec.border.inMemory(rvxBorderInMem));
    // With every side in memory a constant border has no rim, but still fills what the source does not cover. From a
    // source region, a perspective warp leaves that alone.
    const bool isConstant = spec.border.kind() == rvxBorderConst, writesAll = hasRim && !isConstant,
               fills = isConstant && !spec.srcRoiFinite;
    // A transparent border writes its outer region where it has one, with the inner one as its interior.
    const Region& region = hasRim ? spec.outer : spec.border.inMemory(rvxBorderInMem) ? spec.inner : spec.covered();
    const Range rows = writesAll ? tile.box.rows : region.rows & tile.box.rows;
    if (fills) tile.fillAround({tile.box.columns, rows});

    bool sampled = false;
    // A perspective warp smooths its edges under the scope of its rows too.
    const bool smoothsUnderScope = spec.smoothEdge && spec.transformKind() == rvxWarpTransformPerspective;
    if (spec.interpolation() == rvxInterpCubic3) {
        // Cubic weights that would be subnormal are zero, whatever the caller's setting.
        const FloatScope flushing = FloatScope::flushingToZero();
        sampled = sampleRows(tile, kernel, region, rows, writesAll, fills);
        if (smoothsUnderScope) ownWarpSmoothEdge(tile);
    } else {
        sampled = sampleRows(tile, kernel, region, rows, writesAll, fills);
    }
    if (spec.smoothEdge && !(smoothsUnderScope && spec.interpolation() == rvxInterpCubic3)) ownWarpSmoothEdge(tile);
    return sampled || hasRim;
}

}  // namespace rvx::warp
