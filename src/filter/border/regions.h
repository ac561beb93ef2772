// Borders for the filters that slide a mask over an image. The interior is read where it lies; the edges are filtered
// from small bordered copies, called strips.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/byte_count.h"
#include "base/checks.h"
#include "core/copy/regions.h"

namespace rvx::filter {

/// The kinds of border that a family builds, as bits 1 << kind.
using BorderKinds = unsigned;
inline constexpr BorderKinds kReplicateOrConst = 1u << rvxBorderReplicate | 1u << rvxBorderConst;
inline constexpr BorderKinds kReplicateMirrorOrConst = kReplicateOrConst | 1u << rvxBorderMirror;

/// A filter's two border arguments.
struct Border {
    RvxiBorderType type;
    const void* value;  ///< One pixel, for the constant kind.

    constexpr int kind() const { return type & 0x0F; }
    /// For one of the flags rvxBorderInMemTop, Bottom, Left and Right.
    constexpr bool inMemory(int side) const { return type & side; }

    /// The type is compared as unsigned, so that a negative one is above 255.
    constexpr RvxStatus checkType(BorderKinds kinds = kReplicateMirrorOrConst) const {
        const bool knownKind = kind() != 0 && (kinds >> kind() & 1);
        return require(uint32_t(type) <= 0xFF && (knownKind || type == rvxBorderInMem), rvxStsBadBorder);
    }
    constexpr RvxStatus checkValue() const { return require(value || kind() != rvxBorderConst, rvxStsNullPointer); }
};

/// How a mirrored end is filtered under a mask two lines long, which reaches one line beyond it.
enum class MirrorOfTwo {
    widened,  ///< The band is two lines, filtered over the built reflection.
    shifted,  ///< The band is the last line, whose windows are the last two lines of the source: nothing is built.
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
    MirrorOfTwo mirrorOfTwo = MirrorOfTwo::widened;

    /// Covers the ROI: whole rows at the top and at the bottom, columns at the left and at the right, and the interior.
    /// A side that needs no strip has an empty region. A ROI that does not exceed the mask both ways is all interior.
    std::array<Region, 5> regions() const;

    /// The pixels under the mask as it moves over one of the regions, from their top left on. If they are not all in
    /// memory, they are built at `strip`, without gaps between the rows.
    SrcRows windowsOf(Region region, uint8_t* strip) const;
};

/// Whether the ROI is larger than the mask both ways, which the strips of the edges need.
constexpr bool exceeds(Size roi, Size mask) { return roi.width > mask.width && roi.height > mask.height; }

/// The line that a border names in place of one the constant fills.
inline constexpr int64_t kConstantLine = INT64_MIN;

/// The source line that stands at index i of an axis of `length` lines, before or after which the memory may hold
/// lines: the line itself where it lies in the ROI or in memory, else the one that the kind repeats or reflects, or
/// kConstantLine. A reflection stays inside the ROI where the ROI exceeds the mask.
constexpr int64_t borderedLine(int64_t i, int64_t length, bool beforeInMemory, bool afterInMemory, int kind) {
    const bool before = i < 0 && !beforeInMemory, after = i >= length && !afterInMemory;
    if (!before && !after) return i;
    if (kind == rvxBorderReplicate) return before ? 0 : length - 1;
    if (kind == rvxBorderMirror) return before ? -i : 2 * (length - 1) - i;
    return kConstantLine;
}

/// The most pixels that windowsOf builds, for any border.
ByteCount stripPixels(Size roi, Size mask);

/// Where a bordered pass keeps what it builds. Each area is the caller's, of the size that the functions below give.
struct PassBuffer {
    uint8_t* strip;
    /// A filter that may run in place needs these. Its interior goes through two blocks of mask.height rows, and the
    /// results of the edges wait until the interior has been read.
    uint8_t* rowBlocks = nullptr;
    uint8_t* results = nullptr;
};

/// The two row blocks, each row rounded up to 32 bytes.
ByteCount rowBlockBytes(Size roi, Size mask, int pixelBytes);
/// The results of the four edges, each rounded up to 32 bytes.
ByteCount edgeResultBytes(Size roi, Size mask, int pixelBytes);

/// One part of a pass: the windows of a region and where its pixels go.
struct Pass {
    SrcRows windows;
    DstRows dst;
    Size size;
    /// The step of the area that receives the results: the destination's, a row block's, or that of an edge, whose
    /// rows have no gaps. A filter that pairs rows by the step follows this one, so that all roads agree.
    int64_t resultStep;
};

/// Filters every region of `source` into `dst` through `filter(const Pass&)`, which writes exactly the region. With
/// row blocks and results in the buffer, `dst` may be the source itself, with the same step.
template <class Filter>
void filterBordered(const BorderedSource& source, DstRows dst, const PassBuffer& buffer, Filter&& filter) {
    const int64_t pixelBytes = source.format.bytes();
    const bool inPlace = buffer.rowBlocks && source.pixels.origin == dst.origin;
    const std::array<Region, 5> regions = source.regions();
    const auto placed = [&](const Region& region) {
        return DstRows(dst.from(region.corner.x * pixelBytes, region.corner.y));
    };
    std::array<uint8_t*, 4> kept{};
    const auto results = [&](int i) { return DstRows(kept[i], regions[i].size.width * pixelBytes); };
    uint8_t* nextResult = buffer.results;
    for (int i = 0; i < 4; ++i) {
        const auto [corner, size] = regions[i];
        if (isEmpty(size)) continue;
        const int64_t rowBytes = size.width * pixelBytes;
        const SrcRows windows = source.windowsOf(regions[i], buffer.strip);
        if (!inPlace) {
            filter(Pass{windows, placed(regions[i]), size, rowBytes});
            continue;
        }
        kept[i] = nextResult;
        nextResult += ByteCount(rowBytes * size.height).roundedUp(32).as();
        filter(Pass{windows, results(i), size, rowBytes});
    }

    const Region& interior = regions[4];
    const SrcRows windows = source.windowsOf(interior, buffer.strip);
    const DstRows target = placed(interior);
    if (isEmpty(interior.size)) {
    } else if (!inPlace || windows.origin == buffer.strip) {
        filter(Pass{windows, target, interior.size, dst.step});
    } else {
        // Block i reads rows from mask.height / 2 above its own, which block i - 1 holds until block i is done.
        const int64_t rows = source.mask.height, width = interior.size.width;
        const int64_t step = ByteCount(width * pixelBytes).roundedUp(32).as();
        const DstRows blocks[2] = {DstRows(buffer.rowBlocks, step), DstRows(buffer.rowBlocks + rows * step, step)};
        for (int64_t y = 0, i = 0; y < interior.size.height; y += rows, ++i) {
            const int64_t height = std::min(rows, interior.size.height - y);
            filter(Pass{SrcRows(windows.from(0, y)), blocks[i % 2], {width, height}, step});
            if (i > 0) copyRegion(blocks[(i - 1) % 2], DstRows(target.from(0, y - rows)), {width, rows}, source.format);
            if (y + rows >= interior.size.height)
                copyRegion(blocks[i % 2], DstRows(target.from(0, y)), {width, height}, source.format);
        }
    }
    for (int i = 0; i < 4 && inPlace; ++i)
        if (!isEmpty(regions[i].size)) copyRegion(results(i), placed(regions[i]), regions[i].size, source.format);
}

}  // namespace rvx::filter
