#include "core/border/border.h"

#include <algorithm>

namespace rvx {
namespace {

/// Extends the lines (columns or rows) from `first` to `first + count` over all `total` lines. derive(kind, from, to,
/// n) makes the n lines at `to` from those at `from`: by repeating one, by reversing them, or by copying them.
template <class Derive>
void extend(RvxiBorderType kind, int64_t first, int64_t count, int64_t total, Derive derive) {
    const int64_t end = first + count;
    if (kind == rvxBorderConst || kind == rvxBorderReplicate || count == 1) {
        const RvxiBorderType uniform = kind == rvxBorderConst ? kind : rvxBorderReplicate;
        derive(uniform, first, 0, first);
        derive(uniform, end - 1, end, total - end);
        return;
    }
    // What has been built is a whole number of periods, so each pass may take all of it, less a mirror's pivot.
    const bool mirrors = kind == rvxBorderMirror;
    for (int64_t edge = first, n; edge > 0; edge -= n) {
        n = std::min(edge, end - edge - mirrors);
        derive(kind, mirrors ? edge + 1 : end - n, edge - n, n);
    }
    for (int64_t edge = end, n; edge < total; edge += n) {
        n = std::min(total - edge, edge - first - mirrors);
        derive(kind, mirrors ? edge - 1 - n : first, edge, n);
    }
}

}  // namespace

void copyWithBorder(SrcRows src, DstRows dst, const BorderGeometry& geometry, BorderFill fill, PixelFormat format) {
    static constexpr uint64_t kZeros[4] = {};
    const void* const pValue = fill.pValue ? fill.pValue : kZeros;
    const auto [srcSize, dstSize, top, left] = geometry;
    const bool inPlace = src.origin == dst.from(left * format.bytes(), top).origin;
    // The strips at the sides of a filtered image have a few columns, and are built fastest one column at a time.
    const bool thin = dstSize.width <= 12;

    // Each band of rows gets its sides while it is still in the cache.
    constexpr int64_t kBand = 32;
    for (int64_t y = 0; y < srcSize.height; y += kBand) {
        const int64_t rows = std::min(kBand, srcSize.height - y);
        const auto column = [&, row = top + y](int64_t x) { return dst.from(x * format.bytes(), row); };
        const auto copyColumns = [&](SrcRows from, int64_t advance, int64_t to, int64_t n) {
            for (int64_t i = 0; i < n; ++i)
                copyRegion(from.from(i * advance * format.bytes(), 0), column(to + i), {1, rows}, format);
        };
        if (!inPlace) copyRegion(src.from(0, y), column(left), {srcSize.width, rows}, format);
        extend(fill.kind, left, srcSize.width, dstSize.width,
               [&](RvxiBorderType kind, int64_t from, int64_t to, int64_t n) {
                   const Size strip{n, rows};
                   if (thin && kind == rvxBorderReplicate) copyColumns(column(from), 0, to, n);
                   else if (thin && kind == rvxBorderMirror) copyColumns(column(from + n - 1), -1, to, n);
                   else if (kind == rvxBorderConst) fillRegion(pValue, column(to), strip, format);
                   else if (kind == rvxBorderReplicate) repeatColumn(column(from), column(to), strip, format);
                   else if (kind == rvxBorderMirror) reverseColumns(column(from), column(to), strip, format);
                   else copyRegion(column(from), column(to), strip, format);
               });
    }
    extend(fill.kind, top, srcSize.height, dstSize.height,
           [&](RvxiBorderType kind, int64_t from, int64_t to, int64_t n) {
               const Size band{geometry.dstSize.width, n};
               if (kind == rvxBorderConst) fillRegion(pValue, dst.from(0, to), band, format);
               else if (kind == rvxBorderReplicate) copyRegion({dst[from], 0}, dst.from(0, to), band, format);
               else if (kind == rvxBorderMirror)
                   copyRegion(dst.from(0, from).flipped(n), dst.from(0, to), band, format);
               else copyRegion(dst.from(0, from), dst.from(0, to), band, format);
           });
}

void ownCopyBorderToBuf(SrcRows src, void* pDst, const BorderGeometry& geometry, BorderFill fill, PixelFormat format) {
    const bool known = fill.kind == rvxBorderReplicate || fill.kind == rvxBorderMirror || fill.kind == rvxBorderConst;
    if (known && fits(geometry))
        copyWithBorder(src, {pDst, geometry.dstSize.width * format.bytes()}, geometry, fill, format);
}

void ownCopyBorderPiece(Side side, SrcRows src, void* pDst, Size roiSize, int64_t radius, RvxiBorderType sideFlags,
                        BorderFill fill, PixelFormat format) {
    const int64_t r = radius;
    BorderGeometry geometry;
    Point first;
    if (side == Side::top || side == Side::bottom) {
        const int64_t leftInMemory = sideFlags & rvxBorderInMemLeft ? r : 0;
        const int64_t rightInMemory = sideFlags & rvxBorderInMemRight ? r : 0;
        first = {-leftInMemory, side == Side::top ? 0 : roiSize.height - 2 * r};
        geometry = {.srcSize = {leftInMemory + roiSize.width + rightInMemory, 2 * r},
                    .dstSize = {roiSize.width + 2 * r, 3 * r},
                    .top = side == Side::top ? r : 0,
                    .left = r - leftInMemory};
    } else {
        first = {side == Side::left ? 0 : roiSize.width - 2 * r, -r};
        geometry = {.srcSize = {2 * r, roiSize.height + 2 * r},
                    .dstSize = {3 * r, roiSize.height + 2 * r},
                    .top = 0,
                    .left = side == Side::left ? r : 0};
    }
    ownCopyBorderToBuf(src.from(first.x * format.bytes(), first.y), pDst, geometry, fill, format);
}

}  // namespace rvx
