// The pieces of super-sampling that the YUV super-sampling resize shares: the period tables, the vertical pass and the
// bodies that reduce a tile.
//
// An axis that shrinks by sP:dP in lowest terms repeats every dP destination pixels. Each of those phases has `taps`
// entries: a source index counted from the period's first pixel, and the area of that pixel that the phase covers.
// The areas of a phase add up to sP / dP; they are not normalised.
#pragma once

#include <cstdint>

#include "base/geometry.h"

struct RvxiResizeSpec;

namespace rvx::resize {

/// Fills dP * taps entries of both tables, for sP > dP >= 1 coprime. The areas follow the current rounding mode; the
/// pixel's width alone is rounded to nearest.
void ownResizeSuperBuildTable(uint32_t srcPeriod, uint32_t dstPeriod, uint32_t taps, int32_t* pIndex, float* pWeight);

/// Adds into accumulation row (i / taps) each source row indexTable[start + i] times its weight, for i below
/// end - start, over len elements: acc = fma(w, x, acc) in table order. A weight of 0 leaves its row unread. The rows
/// are given from src, srcStep bytes apart; the results follow the current rounding mode.
template <class T>
void ownResizeSuperAccumRows(const T* src, int64_t srcStep, int64_t len, int64_t taps, int64_t start, int64_t end,
                             const int32_t* indexTable, const float* weightTable, float* const* rows);
/// The same into rows of any content, as if they held zeros, which are never read: the same bits.
template <class T>
void ownResizeSuperSumRows(const T* src, int64_t srcStep, int64_t len, int64_t taps, int64_t start, int64_t end,
                           const int32_t* indexTable, const float* weightTable, float* const* rows);

/// One axis of a resize: its period in lowest terms, and the tables of one period. An unscaled axis has the single
/// entry (0, 1).
struct SuperAxis {
    int64_t src, dst, taps;
    const int32_t* index;
    const float* weight;

    /// The first and the last source pixel that destination pixel i reads.
    int64_t firstOf(int64_t i) const { return i / dst * src + index[i % dst * taps]; }
    int64_t lastOf(int64_t i) const {
        const int64_t end = i + 1, phase = end % dst;
        return i / dst * src + (phase ? index[phase * taps - 1] : src - 1);
    }
};

/// A destination tile and the source under it. Periods start at pixel 0 of both images on both axes.
template <class T>
struct SuperTile {
    const T* src;  ///< Source pixel (x0, y0), the first that the tile reads; only those up to its last are read.
    int64_t srcStep;
    T* dst;  ///< The tile's first pixel.
    int64_t dstStep;
    int64_t offX, offY, width, height;  ///< In the whole destination image.
    int64_t x0, y0, columns;  ///< The first source column and row, and the number of source columns read.
    SuperAxis x, y;
    float factor;  ///< The reciprocal of a destination pixel's source area, which multiplies each weighted sum.
    /// min(y.dst, height) rows of channels * columns floats each, whose contents do not matter; one for a tile that
    /// is not scaled vertically.
    float* const* rows;
};

/// The bodies, for interleaved pixels of 1 to 4 channels. Each writes the whole tile, reads only its source pixels and
/// uses its rows. Integer results are rounded in the current mode and saturated.
///
/// For a tile whose columns are not scaled (x.src == x.dst), as one row of channels * width elements.
template <class T, int Channels>
void ownResizeSuperVert(const SuperTile<T>& tile);
/// For a tile whose rows are not scaled; every tap count takes the lane sum.
template <class T, int Channels>
void ownResizeSuperHorz(const SuperTile<T>& tile);
/// For any tile that is scaled on both axes: the reference result, which does not depend on the tiling.
template <class T, int Channels>
void ownResizeSuperGeneric(const SuperTile<T>& tile);
/// The body for the horizontal ratio of a tile that is scaled on both axes, with weights of its own for whole periods.
/// Returns false, having done nothing, for a ratio that has none.
template <class T, int Channels>
bool ownResizeSuperRatio(const SuperTile<T>& tile);

/// How the factor of a tile scaled on both axes is rounded: as the product of the axes' quotients, or, for a
/// horizontal period of one destination pixel, as the vertical quotient divided by the horizontal source period.
enum class SuperFactor { perAxis, byPeriodForOnePhase };

/// Resizes a tile of the destination through the one body that suits its ratios; a tile that neither axis scales is
/// copied. pSrc points at the tile's first source pixel. The buffer holds min(y.dst, height) rows of channels times
/// the tile's source columns, rounded up to 32, floats each, on 32-byte boundaries, after their pointers.
template <class T, int Channels>
void ownResizeSuperTile(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, Point offset, Size size,
                        const RvxiResizeSpec& spec, uint8_t* pBuffer, SuperFactor rule);

}  // namespace rvx::resize
