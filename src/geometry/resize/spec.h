// The specification structure that all kinds of resizing share, and the geometry that follows from it.
#pragma once

#include <rvxip/resize.h>

#include <algorithm>

#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "base/spec_tag.h"
#include "geometry/resize/resize.h"

/// Destination position i lies at the source position (i + 0.5) * srcReduced / dstReduced - 0.5.
struct RvxiResizeAxis {
    int32_t srcLen, dstLen;
    int32_t srcReduced, dstReduced;  ///< The lengths in their lowest terms.
    int32_t* pIndex;  ///< For each position; for super-sampling, for each tap of one period.
    // A kind leaves null the tables that it does not use.
    float* pWeight;
    double* pWeight64;
    uint16_t* pWeightQ14;  ///< The second tap's weight for each row, and both taps' weights for each column.
    float* pFrac;  ///< For linear antialiasing without a horizontal reduction.
    int32_t lowEdgeCount, highEdgeCount;  ///< The first and the last positions, whose taps leave the source.
};

/// Lies at the first multiple of 64 in the caller's block. The tables follow it.
struct RvxiResizeSpec {
    uint8_t tagRoom[8];  ///< Kept for the block's tag, which lies at or before it.
    RvxDataType dataType;  ///< rvxDataType64f for 64f images, otherwise rvxDataType32f.
    RvxiInterpolationType interpolation;
    int32_t radiusX, radiusY;
    int32_t antialiasing;
    RvxiBorderSize borderSize;
    RvxiResizeAxis axisY, axisX;
};

namespace rvx::resize {

/// The families of the specifications with 32-bit and with 64-bit sizes.
inline constexpr uint32_t rvxTagResize = 0x4B617389, rvxTagResizeL = 0x4B61738C;

/// What the tag of a specification tells apart within its family. The weights have the element type of the structure's
/// dataType, except the fixed-point weights of 8u linear resizing, which count as 8u.
struct SpecKind {
    RvxiInterpolationType interpolation;
    bool antialiasing = false;
    RvxDataType weights = rvxDataType32f;

    constexpr uint32_t word() const {
        return kindOf({uint32_t(interpolation), uint32_t(antialiasing), uint32_t(weights)});
    }
    static constexpr SpecKind of(SpecTag tag) {
        return {RvxiInterpolationType(attributeOf(tag.kind, 0)), attributeOf(tag.kind, 1) != 0,
                RvxDataType(attributeOf(tag.kind, 2))};
    }
};

/// Marks a block as holding the structure that an Init has built in it, of the kind that the structure describes.
void sealSpec(void* pBlock, uint32_t family, const RvxiResizeSpec& spec);

/// The tag for the functions that take the given size or point type.
template <class Geometry>
inline constexpr uint32_t kTagOf = sizeof(Geometry) == sizeof(RvxiSizeL) ? rvxTagResizeL : rvxTagResize;

/// The reported sizes allow this much for the structure, or for that of 64f images.
inline constexpr int64_t kHeaderBytes = 232, kHeaderBytes64f = 192;
static_assert(sizeof(RvxiResizeSpec) <= kHeaderBytes64f);

inline const RvxiResizeSpec& specIn(const void* pBlock) {
    return *static_cast<const RvxiResizeSpec*>(alignedUp(pBlock));
}

// Checks that the queries, the Inits and the resize functions share.

constexpr RvxStatus notZero(Size size) { return require(size.width != 0 && size.height != 0, rvxStsNoOperation); }

/// A zero anywhere wins over a negative length.
constexpr RvxStatus checkImageSizes(Size src, Size dst) {
    RVX_CHECK(notZero(src));
    RVX_CHECK(notZero(dst));
    return require(!isEmpty(src) && !isEmpty(dst), rvxStsBadSize);
}

constexpr RvxStatus atLeast(Size size, Size least) {
    return require(size.width >= least.width && size.height >= least.height, rvxStsBadSize);
}

constexpr RvxStatus checkDataType(RvxDataType type, RvxiInterpolationType interpolation) {
    return require(isCommonType(type) || (type == rvxDataType64f && interpolation == rvxInterpLinear),
                   rvxStsBadDataType);
}

/// Only the functions with 64-bit sizes have this limit.
constexpr RvxStatus checkLengthLimit(Size src, Size dst, uint32_t tag) {
    const int64_t longest = std::max({src.width, src.height, dst.width, dst.height});
    return require(tag != rvxTagResizeL || longest < 1 << 25, rvxStsSizeOverflow);
}

/// Whether a form refuses a specification of its family when it first looks at the tag: the forms for 64f images take
/// only those for 64f, and the other `_L` forms refuse those.
constexpr bool refusesWeights(RvxDataType weights, uint32_t family, bool for64fImages) {
    const bool for64f = weights == rvxDataType64f;
    return for64fImages ? !for64f : family == rvxTagResizeL && for64f;
}

inline RvxStatus checkOffset(const RvxiResizeSpec& spec, Point offset) {
    return require(offset.x >= 0 && offset.y >= 0 && offset.x < spec.axisX.dstLen && offset.y < spec.axisY.dstLen,
                   rvxStsOutOfRange);
}

/// A tile that is clipped only because of its offset gets no warning.
inline RvxStatus warnIfOversized(const RvxiResizeSpec& spec, Size tile) {
    return require(tile.width <= spec.axisX.dstLen && tile.height <= spec.axisY.dstLen, rvxStsSizeReduced);
}

/// Replicated edge pixels, with any sides in memory, or every side in memory.
constexpr RvxStatus checkBorder(RvxiBorderType border) {
    return require(border == rvxBorderInMem || (border & ~rvxBorderInMem) == rvxBorderReplicate, rvxStsBadBorder);
}

inline Size clipTile(const RvxiResizeSpec& spec, Point offset, Size tile) {
    return {std::min(tile.width, spec.axisX.dstLen - offset.x), std::min(tile.height, spec.axisY.dstLen - offset.y)};
}

/// The entries that each position of a super-sampling period has in the index table.
constexpr int64_t superTaps(int64_t srcReduced, int64_t dstReduced) {
    return srcReduced / dstReduced + std::min<int64_t>(srcReduced % dstReduced, 2);
}

/// The source pixel at which the caller's pointer for a tile points.
Point srcOffsetOf(const RvxiResizeSpec& spec, Point dstOffset);

/// The tile's share of the positions whose taps leave the source, on the sides that are not in memory. It belongs to
/// the whole destination, so that every tiling gives the same pixels.
Frame frameOf(const RvxiResizeSpec& spec, Point offset, Size size, RvxiBorderType border);

/// Antialiasing resizing of the tile of `size` destination pixels at `offset`, whose first source and destination
/// pixels the rows start at, for 8u, 16u, 16s and 32f of 1, 3 and 4 channels. The buffer is the caller's.
template <class T, int Channels>
void ownResizeAntialiasingTile(const RvxiResizeSpec& spec, Rows<const T> src, Rows<T> dst, Point offset, Size size,
                               RvxiBorderType border, Rvx8u* pBuffer);

/// Writes the structure, without weights, and takes the index tables of one entry a position from `block`.
RvxiResizeSpec& startSpec(Carver& block, RvxiInterpolationType interpolation, int radius, Size src, Size dst);

void buildNearestTable(AtNearest, RvxiResizeAxis& axis);

/// Fills the index table and the edge counts, and gives each position's fraction, as a float or a double.
template <class Real>
void ownResizeBuildPosTable(AtNearest, RvxiResizeAxis& axis, Real* pFractions, int radius);

/// The same for radius 1, with the weight of the second tap or of both.
void ownResizeBuildPosTableQ14(AtNearest, RvxiResizeAxis& axis, bool bothTaps);

}  // namespace rvx::resize
