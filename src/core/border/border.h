// What the border family offers the rest of the library: bordered copies of an image, and of one side of it.
#pragma once

#include "core/copy/regions.h"

namespace rvx {

/// A kind that only the bordered copies know: the image repeats.
inline constexpr RvxiBorderType kBorderWrap = 2;

/// Where a source lies in its bordered copy.
struct BorderGeometry {
    Size srcSize, dstSize;
    int64_t top, left;
};

/// What the frame is filled with.
struct BorderFill {
    RvxiBorderType kind;  ///< Replicate, mirror, constant or wrap, without flags.
    const void* pValue = nullptr;  ///< The constant's elements; null means zeros.
};

/// Copies the source into `dst`, which is the corner of the frame, and fills the frame. Nothing is checked. A source
/// that already lies in its place is left there.
void copyWithBorder(SrcRows src, DstRows dst, const BorderGeometry& geometry, BorderFill fill, PixelFormat format);

/// As copyWithBorder, into rows without gaps. Writes nothing if the sizes do not fit, or if the kind is not replicate,
/// mirror or constant.
void ownCopyBorderToBuf(SrcRows src, void* pDst, const BorderGeometry& geometry, BorderFill fill, PixelFormat format);

enum class Side { top, bottom, left, right };

/// Builds, in rows without gaps, all that a filter of radius r reads for the r rows or columns along one side of a
/// region. That is a band of (width + 2r) x 3r pixels, or a strip of 3r x (height + 2r).
///
/// A band takes its left and right ends from memory where `sideFlags` says so. A strip always reads the r rows above
/// and below the region.
void ownCopyBorderPiece(Side side, SrcRows src, void* pDst, Size roiSize, int64_t radius, RvxiBorderType sideFlags,
                        BorderFill fill, PixelFormat format);

/// Whether the source is not empty and lies inside the destination.
constexpr bool fits(const BorderGeometry& g) {
    return !isEmpty(g.srcSize) && !isEmpty(g.dstSize) && g.top >= 0 && g.left >= 0 &&
           g.left <= g.dstSize.width - g.srcSize.width && g.top <= g.dstSize.height - g.srcSize.height;
}

}  // namespace rvx
