// What a set-up leaves in the caller's block: a header that begins with the block's tag, and tables behind it.
#pragma once

#include <rvxip/perspective.h>

#include "base/spec_tag.h"
#include "geometry/warp/polygon.h"
#include "geometry/warp/projective_map.h"

namespace rvx::warp {

/// The families of warp specification: affine for the 32-bit and for the `_L` functions, and perspective, which the
/// perspective and the quadrangle set-ups build alike.
inline constexpr uint32_t rvxTagWarpAffine = 0x4B617394, rvxTagWarpAffineL = 0x4B617395;
inline constexpr uint32_t rvxTagWarpPersp = 0x4B617396;

/// The family of the affine specifications that are set up, and used, with sizes of this type.
template <class PublicSize>
inline constexpr uint32_t kAffineFamily = std::is_same_v<PublicSize, RvxiSizeL> ? rvxTagWarpAffineL : rvxTagWarpAffine;

/// The tag of a specification: its family, and the interpolation, element type and channel count that its warps take.
inline constexpr SpecTag warpTag(uint32_t family, int interpolation, RvxDataType dataType, int numChannels) {
    return {family, kindOf({uint32_t(interpolation), uint32_t(dataType), uint32_t(numChannels)})};
}

inline constexpr int64_t kMaxSide = (1 << 25) - 1;
inline bool isTooLarge(Size size) { return size.width > kMaxSide || size.height > kMaxSide; }

inline bool isDirection(RvxiWarpDirection direction) {
    return direction == rvxWarpForward || direction == rvxWarpBackward;
}

// A set-up copies these structures into the caller's block whole, padding and all, and padding holds whatever its
// stack held. So they have none: where the layout needs bytes, a member holds zeros there.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wpadded"

struct Border {
    RvxiBorderType type;

    int kind() const { return type & 0x0F; }
    bool inMemory(int sides) const { return (type & sides) == sides; }
    /// Whether the kind gives a value to pixels that the source does not cover.
    bool fillsOutside() const { return kind() == rvxBorderReplicate || kind() == rvxBorderConst; }
    /// The same, and no side is in memory.
    bool fillsEverySide() const { return type == rvxBorderReplicate || type == rvxBorderConst; }
    bool isValid() const {
        return uint32_t(type) <= 0xFF && (type == rvxBorderInMem || fillsOutside() || kind() == rvxBorderTransparent);
    }
};

/// The destination pixels that a mapped rectangle covers.
struct Region {
    Range rows;
    const Span* spans = nullptr;

    Range columnsIn(int64_t row) const {
        return rows.contains(row) ? Range{spans[row - rows.first].first, spans[row - rows.first].last} : Range{};
    }
};

/// One axis of a linear warp that only scales and shifts. The tables have an entry for each coordinate of `range`.
struct ScaleAxis {
    Range range;
    Range inside;  ///< Where both taps lie in the source.
    const int32_t* index;  ///< The first tap; with a constant border from -1 on. Cubic: the second of four.
    const float* weight;  ///< Of the second tap. Cubic: of all four.
    bool mirrored;
    uint8_t zeros[7] = {};

    int64_t indexAt(int64_t coordinate) const { return index[coordinate - range.first]; }
    float weightAt(int64_t coordinate) const { return weight[coordinate - range.first]; }
};

struct ScaleTables {
    ScaleAxis x, y;
};

/// The block may have any alignment, so its header, which begins with the tag, is copied in and out at the block's
/// start. The tables are aligned within the block.
struct Spec {
    SpecTag tag;  ///< Written last, by writeTo. Its kind is all that says which warps take the block.
    Border border;
    RvxStatus status;  ///< Of the set-up; unless it is 0, every warp returns it at once.
    bool smoothEdge;
    bool isShift;  ///< The map moves by whole pixels: `shift` is all there is, and the regions are empty.
    bool srcRoiFinite;  ///< A perspective set-up was given a source region; its constant border then fills nothing.
    bool perPixelCheck;  ///< Every row is covered at full width, and each pixel is tested against the source.
    uint8_t zeros[4] = {};
    Size srcSize;  ///< To nearest and linear warps of a source region, the image ends with the region.
    Size dstSize;
    Point shift;  ///< From the source to the destination.
    Point srcOrigin;  ///< The pixel of the source that a warp's source pointer points at.
    ProjectiveMap toSource;  ///< An affine map leaves the last row zero.
    double cubicB, cubicC;
    Region inner;  ///< Pixels whose positions lie in the source.
    Region outer;  ///< Pixels that take anything from the source; a constant border has them.
    Quad edgeQuad;
    double borderValue[4];
    const ScaleTables* scaleTables;

    /// The header of a block whose tag has been checked.
    static Spec of(const RvxiWarpSpec* block) { return loadValue(reinterpret_cast<const Spec*>(block)); }
    /// Stores the header, then its tag: a zero tag leaves a block that every reader refuses.
    void writeTo(RvxiWarpSpec* block) const {
        Spec untagged = *this;
        untagged.tag = {};
        storeValue(reinterpret_cast<Spec*>(block), untagged);
        writeTag(block, tag);
    }

    RvxiWarpTransform transformKind() const {
        return tag.family == rvxTagWarpPersp ? rvxWarpTransformPerspective : rvxWarpTransformAffine;
    }
    RvxiInterpolationType interpolation() const { return RvxiInterpolationType(attributeOf(tag.kind, 0)); }
    RvxDataType dataType() const { return RvxDataType(attributeOf(tag.kind, 1)); }
    int numChannels() const { return int(attributeOf(tag.kind, 2)); }

    /// The pixels that take anything from the source, whatever the border.
    const Region& covered() const { return outer.spans ? outer : inner; }
};

#pragma GCC diagnostic pop

// The room that the size query reports for each part.
inline constexpr int64_t kHeaderBytes = 336, kShiftBytes = 80, kScaleHeaderBytes = 240;
static_assert(sizeof(Spec) <= kHeaderBytes && sizeof(ScaleTables) <= kScaleHeaderBytes);

}  // namespace rvx::warp
