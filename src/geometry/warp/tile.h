// One checked call of a warp, and the ways of carrying it out. Columns and rows are those of the whole destination.
#pragma once

#include <cstddef>

#include "core/copy/regions.h"
#include "geometry/warp/spec.h"

namespace rvx::warp {

struct Source {
    const std::byte* origin;  ///< Pixel (0, 0) of the source image.
    int64_t step;
    /// The pixels that may be read: all of the image, or the region that a perspective warp was given.
    int64_t firstColumn = 0, firstRow = 0, lastColumn, lastRow;
    PixelFormat format;

    Box box() const { return {{firstColumn, lastColumn}, {firstRow, lastRow}}; }
    const std::byte* nearestTo(int64_t x, int64_t y) const {
        return origin + std::clamp(y, firstRow, lastRow) * step +
               std::clamp(x, firstColumn, lastColumn) * format.bytes();
    }
};

struct Tile {
    const Spec& spec;
    Source src;
    std::byte* dst;  ///< The first pixel of `box`.
    int64_t dstStep;
    Box box;
    std::byte borderPixel[4 * sizeof(double)];
    double* positions = nullptr;  ///< Room for the coordinates of a row of a perspective warp, 16 pairs more.

    std::byte* at(int64_t x, int64_t y) const {
        return dst + (y - box.rows.first) * dstStep + (x - box.columns.first) * src.format.bytes();
    }
    std::byte* at(const Box& part) const { return at(part.columns.first, part.rows.first); }

    /// Sets a part of the tile, which may be empty, to the border pixel.
    void fill(const Box& part) const;
    /// Sets everything else.
    void fillAround(const Box& part) const;
};

/// The pixels of one row that are sampled.
struct Row {
    int64_t y;
    Position start;  ///< The source position of column 0, or its numerators in a perspective warp.
    std::array<double, 2> denominators;  ///< Of columns 0 and 1, in a perspective warp.
    Range written;
    Range interior;  ///< The part of `written` whose positions lie in the source.
};

using RowKernel = void (*)(const Tile&, const Row&);
RowKernel nearestKernel(const Spec& spec);
RowKernel linearKernel(const Spec& spec);
RowKernel wideStepKernel(const Spec& spec);
/// Tests every pixel of a perspective warp against the source, where the covered pixels form no convex region.
RowKernel perPixelKernel(const Spec& spec);
RowKernel cubicKernel(const Spec& spec);
RowKernel cubicWideStepKernel(const Spec& spec);

/// Rows this far apart are addressed with 64-bit arithmetic throughout, pixel by pixel.
inline bool isWideStep(int64_t step) { return step > INT32_MAX || step < -INT32_MAX; }
inline bool hasWideStep(const Tile& tile) { return isWideStep(tile.src.step) || isWideStep(tile.dstStep); }

/// Positions outside the source are limited to this magnitude, which keeps their side and fits any index.
inline constexpr double kPositionLimit = 0x1p30;

// The paths. Those that return a value say false when the source misses the tile and the border samples nothing.
bool warpShift(const Tile& tile);
bool warpRows(const Tile& tile, RowKernel kernel);
void warpScaled(const Tile& tile);
/// The separable part of a cubic tile, and the general rows around it.
bool warpCubicScaled(const Tile& tile);

void ownWarpSmoothEdge(const Tile& tile);

}  // namespace rvx::warp
