#include "filter/border/regions.h"

#include <algorithm>

#include "core/border/border.h"

namespace rvx::filter {
namespace {

/// Counts of pixels at the two ends of an axis.
struct Margins {
    int64_t before, after;
};

/// How far a mask reaches from its anchor.
Margins reachOf(int64_t mask) { return {(mask - 1) / 2, mask / 2}; }

/// The destination pixels that are filtered from strips. A widened mirrored strip must hold the pixel that it
/// reflects, which the last window of a mask of two does not.
Margins bandsOf(int64_t mask, int kind, MirrorOfTwo rule = MirrorOfTwo::widened) {
    return mask == 2 && kind == rvxBorderMirror && rule == MirrorOfTwo::widened ? Margins{0, 2} : reachOf(mask);
}

/// Keeps the margins on the sides that are not in memory.
Margins whereBuilt(Margins margins, Border border, int sideBefore, int sideAfter) {
    return {border.inMemory(sideBefore) ? 0 : margins.before, border.inMemory(sideAfter) ? 0 : margins.after};
}

}  // namespace

std::array<Region, 5> BorderedSource::regions() const {
    if (!exceeds(roi, mask)) return {{{}, {}, {}, {}, {{0, 0}, roi}}};
    const auto [left, right] =
        whereBuilt(bandsOf(mask.width, border.kind(), mirrorOfTwo), border, rvxBorderInMemLeft, rvxBorderInMemRight);
    const auto [top, bottom] =
        whereBuilt(bandsOf(mask.height, border.kind(), mirrorOfTwo), border, rvxBorderInMemTop, rvxBorderInMemBottom);
    const Size interior{roi.width - left - right, roi.height - top - bottom};
    return {{{{0, 0}, {roi.width, top}},
             {{0, roi.height - bottom}, {roi.width, bottom}},
             {{0, top}, {left, interior.height}},
             {{roi.width - right, top}, {right, interior.height}},
             {{left, top}, interior}}};
}

SrcRows BorderedSource::windowsOf(Region region, uint8_t* strip) const {
    const auto [corner, size] = region;
    const Margins across = reachOf(mask.width), down = reachOf(mask.height);
    const auto overhang = [](Margins reach, int64_t first, int64_t count, int64_t length) {
        return Margins{std::max<int64_t>(reach.before - first, 0),
                       std::max<int64_t>(first + count + reach.after - length, 0)};
    };
    auto [left, right] =
        whereBuilt(overhang(across, corner.x, size.width, roi.width), border, rvxBorderInMemLeft, rvxBorderInMemRight);
    auto [top, bottom] =
        whereBuilt(overhang(down, corner.y, size.height, roi.height), border, rvxBorderInMemTop, rvxBorderInMemBottom);
    // A shifted band of one line reads the line that the reflection would repeat, in place of building it.
    const auto shift = [&](int64_t maskSide, int64_t count, int64_t& after) -> int64_t {
        const bool shifted = mirrorOfTwo == MirrorOfTwo::shifted && border.kind() == rvxBorderMirror && maskSide == 2 &&
                             count == 1 && after == 1 && exceeds(roi, mask);
        if (shifted) after = 0;
        return shifted;
    };
    const int64_t backX = shift(mask.width, size.width, right), backY = shift(mask.height, size.height, bottom);

    const Size whole{size.width + mask.width - 1, size.height + mask.height - 1};
    const Size present{whole.width - left - right, whole.height - top - bottom};
    const auto first =
        pixels.from((corner.x - across.before + left - backX) * format.bytes(), corner.y - down.before + top - backY);
    if (present == whole) return first;

    const Rows<uint8_t> copy{strip, whole.width * format.bytes()};
    copyWithBorder(first, copy, {present, whole, top, left}, {border.kind(), border.value}, format);
    return copy;
}

ByteCount stripPixels(Size roi, Size mask) {
    const Size whole{roi.width + mask.width - 1, roi.height + mask.height - 1};
    if (!exceeds(roi, mask)) return ByteCount(whole.width) * whole.height;
    const auto thickness = [](int64_t side) { return side == 1 ? 0 : bandsOf(side, rvxBorderMirror).after + side - 1; };
    return max(ByteCount(whole.width) * thickness(mask.height), ByteCount(whole.height) * thickness(mask.width));
}

ByteCount rowBlockBytes(Size roi, Size mask, int pixelBytes) {
    return ByteCount(2 * mask.height) * ByteCount(roi.width * pixelBytes).roundedUp(32);
}

ByteCount edgeResultBytes(Size roi, Size mask, int pixelBytes) {
    const ByteCount band = (ByteCount(roi.width) * reachOf(mask.height).after * pixelBytes).roundedUp(32);
    const ByteCount strip = (ByteCount(roi.height) * reachOf(mask.width).after * pixelBytes).roundedUp(32);
    return ByteCount(2) * band + ByteCount(2) * strip;
}

}  // namespace rvx::filter
