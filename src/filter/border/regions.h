// Borders for the filters that slide a mask over an image. The interior is read where it lies; the edges are filtered
// from small bordered copies, called strips.
#pragma once

#include <array>

#include "base/byte_count.h"
#include "base/checks.h"
#include "core/copy/regions.h"

namespace rvx::filter {

/// A filter's two border arguments.
struct Border {
    RvxiBorderType type;
    const void* value;  ///< One pixel, for the constant kind.

    constexpr int kind() const { return type & 0x0F; }
    /// For one of the flags rvxBorderInMemTop, Bottom, Left and Right.
    constexpr bool inMemory(int side) const { return type & side; }

    constexpr RvxStatus checkType() const {
        const bool knownKind = kind() == rvxBorderReplicate || kind() == rvxBorderMirror || kind() == rvxBorderConst;
        return require((type & ~0xFF) == 0 && (knownKind || type == rvxBorderInMem), rvxStsBadBorder);
    }
    constexpr RvxStatus checkValue() const { return require(value || kind() != rvxBorderConst, rvxStsNullPointer); }
};

/// A rectangle of destination pixels.
struct Region {
    Point corner;
    Size size;
};

/// A source ROI with what a mask sees around it. The mask's anchor is its centre, rounded up and to the left.
struct BorderedSource {
    SrcRows pixels;
    Size roi;
    PixelFormat format;
    Size mask;
    Border border;

    /// Covers the ROI: whole rows at the top and at the bottom, columns at the left and at the right, and the interior.
    /// A side that needs no strip has an empty region. A ROI that does not exceed the mask both ways is all interior.
    std::array<Region, 5> regions() const;

    /// The pixels under the mask as it moves over one of the regions, from their top left on. If they are not all in
    /// memory, they are built at `strip`, without gaps between the rows.
    SrcRows windowsOf(Region region, uint8_t* strip) const;
};

/// The most pixels that windowsOf builds, for any border.
ByteCount stripPixels(Size roi, Size mask);

}  // namespace rvx::filter
