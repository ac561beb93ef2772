// What the copy family offers the rest of the library: moving the pixels of a region as bit patterns.
//
// Nothing is checked. Steps may have any sign, and an empty size does nothing. Regions must not overlap unless a
// function says so.
#pragma once

#include <array>

#include "base/geometry.h"
#include "base/layout.h"
#include "base/rows.h"

namespace rvx {

/// All that moving a pixel needs to know of it.
struct PixelFormat {
    int elementBytes;  ///< 1, 2, 4 or 8.
    int channels = 1;  ///< 1, 3 or 4.
    bool keepsAlpha = false;  ///< The destination's fourth channel keeps its value.

    constexpr int bytes() const { return elementBytes * channels; }
    constexpr int colors() const { return keepsAlpha ? 3 : channels; }
};

template <class T, class Layout = C1>
inline constexpr PixelFormat kFormat = {sizeof(T), Layout::kChannels, Layout::kKeepsAlpha};

/// Rows of any element type, counted in bytes.
template <class Byte>
struct UntypedRows : Rows<Byte> {
    template <class T>
    UntypedRows(T* first, int64_t rowStep) : Rows<Byte>{reinterpret_cast<Byte*>(first), rowStep} {}
    template <class T>
    UntypedRows(Rows<T> rows) : UntypedRows(rows.origin, rows.step) {}

    template <class T>
    auto as() const {
        return rowsOf<T>(this->origin, this->step);
    }
};
using SrcRows = UntypedRows<const uint8_t>;
using DstRows = UntypedRows<uint8_t>;

/// A source step of 0 repeats one row, and the source may be the destination itself.
void copyRegion(SrcRows src, DstRows dst, Size size, PixelFormat format);

/// pValue has an element for each channel that is written.
void fillRegion(const void* pValue, DstRows dst, Size size, PixelFormat format);

/// Fills each destination row with the first pixel of the same source row.
void repeatColumn(SrcRows src, DstRows dst, Size size, PixelFormat format);

/// Copies each row with its pixels in reverse order. To reverse the order of the rows, pass flipped ones.
void reverseColumns(SrcRows src, DstRows dst, Size size, PixelFormat format);

/// About rvxAxisHorizontal, rvxAxisVertical or rvxAxisBoth.
void mirrorInPlace(DstRows image, Size size, RvxiAxis axis, PixelFormat format);

/// Whole pixels only: the format must not keep alpha.
void transposeRegion(SrcRows src, DstRows dst, Size srcSize, PixelFormat format);

/// Where the channels of a destination pixel come from.
struct ChannelMap {
    static constexpr int kValue = -1, kKept = -2;

    int elementBytes;  ///< 1, 2 or 4.
    int srcChannels;  ///< 1, 3 or 4.
    int dstChannels;  ///< 3 or 4.
    std::array<int, 4> from;  ///< A source channel, kValue or kKept.
    uint32_t value = 0;

    /// From one channel into each that `format` writes.
    static constexpr ChannelMap duplicating(PixelFormat format) {
        return {format.elementBytes, 1, format.channels, {0, 0, 0, format.keepsAlpha ? kKept : 0}};
    }
};

/// Rows run forward and each pixel is read before it is written, so the destination may be the source.
void moveChannels(SrcRows src, DstRows dst, Size size, const ChannelMap& map);

}  // namespace rvx
