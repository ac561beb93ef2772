// The YUV 4:2:2 resize specification: one row table, and luma and chroma column tables, with weights for linear.
#pragma once

#include <rvxip/resize_yuv.h>

#include <cstdint>

#include "base/carver.h"
#include "base/checks.h"
#include "base/geometry.h"
#include "base/spec_tag.h"

namespace rvx::yuv422 {

inline constexpr uint32_t rvxTagResizeYuv422 = 0x4B61738B;

struct Yuv422Axis {
    uint32_t srcLen, dstLen, srcReduced, dstReduced;

    /// The source position of a destination offset, as the tables have it.
    double scale() const { return double(srcReduced) / double(dstReduced); }
};

/// Lies at the first multiple of 64 in the caller's block; the tables follow it.
struct Yuv422Spec {
    uint8_t tagRoom[8];  ///< Kept for the block's tag, which lies at or before it.
    uint32_t isLinear, zero;
    int32_t border[4];  ///< left, top, right, bottom
    Yuv422Axis rows;
    int32_t* rowIndex;  ///< source row
    float* rowWeight;
    uint32_t topCount, bottomCount;
    Yuv422Axis columns;
    int32_t* lumaOffset;  ///< 2 x source pixel
    int32_t* chromaOffset;  ///< 4 x source pair
    float* lumaWeight;
    float* chromaWeight;
    uint32_t leftCount, rightCount;
};
static_assert(sizeof(Yuv422Spec) == 128);

inline const Yuv422Spec& specIn(const RvxiResizeYuv422Spec* pSpec) {
    return *reinterpret_cast<const Yuv422Spec*>(alignedUp(reinterpret_cast<const char*>(pSpec), 64));
}

/// The kind of a specification is its interpolation, nearest or linear.
inline SpecTag tagFor(RvxiInterpolationType interpolation) {
    return {rvxTagResizeYuv422, kindOf({uint32_t(interpolation)})};
}

/// Whether a block holds a specification of this family, of either kind; reads only its tag.
inline RvxStatus checkFamily(const RvxiResizeYuv422Spec* pSpec) {
    return require(tagOf(pSpec).family == rvxTagResizeYuv422, rvxStsBadSpec);
}

/// A tile inside the destination image: even x, and clipped.
struct Tile {
    int64_t x, y, width, height;
    int64_t pairs() const { return width / 2; }
};

RvxStatus checkTileOffset(const Yuv422Spec& spec, RvxiPoint offset);
Tile clippedTile(const Yuv422Spec& spec, RvxiPoint offset, RvxiSize size);
/// +48 when the tile's width is odd or the tile reaches beyond the destination.
RvxStatus tileWarning(const Yuv422Spec& spec, RvxiSize size);
/// The source pixel of a tile's origin, x even.
Point srcOrigin(const Yuv422Spec& spec, Point offset);

}  // namespace rvx::yuv422
