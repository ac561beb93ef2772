// Mirrors and transpositions.
#include <rvxip/mirror.h>

#include <algorithm>

#include "base/checks.h"
#include "core/copy/regions.h"
#include "frame/export.h"

namespace rvx {
namespace {

/// The addresses that a region with a positive step covers, from some row on.
struct Footprint {
    // Address of the first byte of the first row still counted. It is kept as an integer, since
    // ordering pointers into different images has no defined meaning.
    uintptr_t first;
    // step and rowBytes are in bytes, and rows is the number of rows left. The padding between
    // rowBytes and step does not count as covered.
    int64_t step, rowBytes, rows;

    Footprint(SrcRows image, Size size, PixelFormat format)
        : first(reinterpret_cast<uintptr_t>(image.origin)),
          step(image.step),
          rowBytes(size.width * format.bytes()),
          rows(size.height) {}

    /// Drops the rows that end at or before an address, and tells whether there were any.
    bool dropRowsBefore(uintptr_t address) {
        // The end of a row is exclusive, so a row that ends exactly at the address is dropped.
        // This test also keeps the unsigned difference below from wrapping.
        if (first + rowBytes > address) return false;
        // With first = 1000, rowBytes = 50, step = 100 and address = 1250, this is (1250 - 1000 -
        // 50) / 100 + 1 = 3: the rows ending at 1050, 1150 and 1250 go, and first moves to 1300.
        // The division needs a step above zero.
        const int64_t dropped = std::min<int64_t>(rows, (address - first - rowBytes) / step + 1);
        first += dropped * step;
        rows -= dropped;
        return true;
    }
};

// Walks both regions upwards in memory, on copies, dropping rows of one that end before the
// other's next row begins. If neither can drop a row, each one's first row ends after the other's
// begins, so the two overlap. Two 50-byte-wide regions at 1000 and 1050 with a step of 100 lie
// side by side: they drop rows in turn until one runs out, and the answer is false.
bool shareAByte(Footprint a, Footprint b) {
    // Each pass either drops at least one row or returns, so the loop ends.
    while (a.rows > 0 && b.rows > 0)
        if (!a.dropRowsBefore(b.first) && !b.dropRowsBefore(a.first)) return true;
    return false;
}

// The size given is that of the destination, and the source is read with width and height
// exchanged: a 640 x 480 destination takes a source 480 wide and 640 high.
RvxStatus mirrorDiagonally(SrcRows src, DstRows dst, Size dstSize, RvxiAxis axis, PixelFormat format) {
    const Size srcSize{dstSize.height, dstSize.width};
    RVX_CHECK(notNull(src.origin, dst.origin));
    RVX_CHECK(positiveSteps(src.step, dst.step));
    RVX_CHECK(require(src.step % format.elementBytes == 0 && dst.step % format.elementBytes == 0, rvxStsBadStep));
    RVX_CHECK(notEmpty(dstSize));
    // Has to come after the step and size checks, because Footprint counts on positive steps and
    // rows that are not empty. Overlap is refused since writing the destination would change
    // source pixels still to be read, so a diagonal mirror in place is refused too.
    RVX_CHECK(require(!shareAByte({src, srcSize, format}, {dst, dstSize, format}), rvxStsNotSupported));
    // The other diagonal is a plain transposition between images that are both read from the
    // bottom row up. In a source 3 wide and 2 high, the pixel at column 0, row 0 then lands at
    // column 1, row 2 of the destination, its opposite corner.
    if (axis == rvxAxisDiagonal) transposeRegion(src, dst, srcSize, format);
    else transposeRegion(src.flipped(srcSize.height), dst.flipped(dstSize.height), srcSize, format);
    return rvxStsNoError;
}

RvxStatus mirrorStraight(SrcRows src, DstRows dst, Size size, RvxiAxis axis, PixelFormat format) {
    RVX_CHECK(notNull(src.origin, dst.origin));
    RVX_CHECK(notEmpty(size));
    // This relies on the numeric order of the RvxiAxis values, and the last branch below takes
    // whatever passes here and is neither horizontal nor vertical.
    RVX_CHECK(require(axis >= rvxAxisHorizontal && axis <= rvxAxisBoth, rvxStsBadAxis));
    // In place means the same origin and the same step. Otherwise a horizontal axis just reverses
    // the order of the rows, which a copy from the flipped source does, and mirroring about both
    // axes adds the reversal of the columns.
    if (src.origin == dst.origin && src.step == dst.step) mirrorInPlace(dst, size, axis, format);
    else if (axis == rvxAxisHorizontal) copyRegion(src.flipped(size.height), dst, size, format);
    else if (axis == rvxAxisVertical) reverseColumns(src, dst, size, format);
    else reverseColumns(src.flipped(size.height), dst, size, format);
    return rvxStsNoError;
}

template <class Layout, class T>
RvxStatus mirror(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, RvxiAxis flip) {
    // Diagonal axes are taken up for one channel alone. With more channels they go to
    // mirrorStraight and are left to its check of the axis.
    const bool diagonal = Layout::kChannels == 1 && (flip == rvxAxisDiagonal || flip == rvxAxisAntiDiagonal);
    return (diagonal ? mirrorDiagonally : mirrorStraight)({pSrc, srcStep}, {pDst, dstStep}, roiSize, flip,
                                                          kFormat<T, Layout>);
}

// Passing the same rows twice makes mirrorStraight choose mirrorInPlace once its checks have
// passed.
template <class Layout, class T>
RvxStatus mirrorItself(T* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxiAxis flip) {
    return mirrorStraight({pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize, flip, kFormat<T, Layout>);
}

/// Each block waits in a buffer while its counterpart across the diagonal takes its place.
void transposeSquare(DstRows image, int64_t side, PixelFormat format) {
    // Holds 16384 bytes, one full block at either block size: 64 * 64 pixels of 4 bytes, or 32 *
    // 32 pixels of 16 bytes, the largest pixel used here. A larger pixel would overrun it.
    alignas(64) uint8_t buffer[64 * 64 * 4];
    const int64_t bytes = format.bytes(), block = bytes <= 4 ? 64 : 32;
    const DstRows held{buffer, block * bytes};
    for (int64_t y = 0; y < side; y += block) {
        // Starts at the diagonal, so each pair of blocks is exchanged once. Starting at 0 would
        // visit each pair twice and undo the exchange.
        for (int64_t x = y; x < side; x += block) {
            // Blocks at the right and bottom edges are cut to fit. With side = 100 and blocks of
            // 64, the block at x = 64, y = 0 is 36 wide and 64 high, and its counterpart is 64
            // wide and 36 high.
            const Size upperSize{std::min(block, side - x), std::min(block, side - y)};
            const Size lowerSize{upperSize.height, upperSize.width};
            const DstRows upper = image.from(x * bytes, y), lower = image.from(y * bytes, x);
            // The lower block must be saved first, as the next step overwrites it.
            copyRegion(lower, held, lowerSize, format);
            // On the diagonal both names mean the same block, so the saved copy alone is enough.
            if (x != y) transposeRegion(upper, lower, upperSize, format);
            transposeRegion(held, upper, lowerSize, format);
        }
    }
}

template <class Layout, class T>
RvxStatus transposeItself(T* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    RVX_CHECK(notNull(pSrcDst));
    RVX_CHECK(notEmpty(roiSize));
    // The result must fit the rows it came from, so just a square can be transposed in place. An
    // empty size has been reported by its own status before this.
    RVX_CHECK(require(roiSize.width == roiSize.height, rvxStsBadSize));
    transposeSquare({pSrcDst, srcDstStep}, roiSize.width, kFormat<T, Layout>);
    return rvxStsNoError;
}

// Here roiSize is the size of the source, unlike the diagonal mirrors, where it is that of the
// destination.
template <class Layout, class T>
RvxStatus transpose(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize) {
    // For one channel, and for 8u C4 with its 4-byte pixels, equal pointers are enough to mean in
    // place, and srcStep is then not looked at. The other formats must also have equal steps, or
    // they take the path between two images.
    constexpr bool kIgnoresSrcStep = Layout::kChannels == 1 || kPixelBytes<T, Layout> == 4;
    // Two null pointers are equal as well and may go this way, where transposeItself reports them.
    if (pSrc == pDst && (kIgnoresSrcStep || srcStep == dstStep)) return transposeItself<Layout>(pDst, dstStep, roiSize);
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    transposeRegion({pSrc, srcStep}, {pDst, dstStep}, roiSize, kFormat<T, Layout>);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiMirror_8u_C1R, mirror<C1>);
RVX_EXPORT(rvxiMirror_16u_C1R, mirror<C1>);
RVX_EXPORT(rvxiMirror_16s_C1R, mirror<C1>);
RVX_EXPORT(rvxiMirror_32s_C1R, mirror<C1>);
RVX_EXPORT(rvxiMirror_32f_C1R, mirror<C1>);
RVX_EXPORT(rvxiMirror_8u_C3R, mirror<C3>);
RVX_EXPORT(rvxiMirror_16u_C3R, mirror<C3>);
RVX_EXPORT(rvxiMirror_16s_C3R, mirror<C3>);
RVX_EXPORT(rvxiMirror_32s_C3R, mirror<C3>);
RVX_EXPORT(rvxiMirror_32f_C3R, mirror<C3>);
RVX_EXPORT(rvxiMirror_8u_C4R, mirror<C4>);
RVX_EXPORT(rvxiMirror_16u_C4R, mirror<C4>);
RVX_EXPORT(rvxiMirror_16s_C4R, mirror<C4>);
RVX_EXPORT(rvxiMirror_32s_C4R, mirror<C4>);
RVX_EXPORT(rvxiMirror_32f_C4R, mirror<C4>);
RVX_EXPORT(rvxiMirror_8u_AC4R, mirror<AC4>);
RVX_EXPORT(rvxiMirror_16u_AC4R, mirror<AC4>);
RVX_EXPORT(rvxiMirror_16s_AC4R, mirror<AC4>);
RVX_EXPORT(rvxiMirror_32s_AC4R, mirror<AC4>);
RVX_EXPORT(rvxiMirror_32f_AC4R, mirror<AC4>);
RVX_EXPORT(rvxiMirror_8u_C1IR, mirrorItself<C1>);
RVX_EXPORT(rvxiMirror_16u_C1IR, mirrorItself<C1>);
RVX_EXPORT(rvxiMirror_16s_C1IR, mirrorItself<C1>);
RVX_EXPORT(rvxiMirror_32s_C1IR, mirrorItself<C1>);
RVX_EXPORT(rvxiMirror_32f_C1IR, mirrorItself<C1>);
RVX_EXPORT(rvxiMirror_8u_C3IR, mirrorItself<C3>);
RVX_EXPORT(rvxiMirror_16u_C3IR, mirrorItself<C3>);
RVX_EXPORT(rvxiMirror_16s_C3IR, mirrorItself<C3>);
RVX_EXPORT(rvxiMirror_32s_C3IR, mirrorItself<C3>);
RVX_EXPORT(rvxiMirror_32f_C3IR, mirrorItself<C3>);
RVX_EXPORT(rvxiMirror_8u_C4IR, mirrorItself<C4>);
RVX_EXPORT(rvxiMirror_16u_C4IR, mirrorItself<C4>);
RVX_EXPORT(rvxiMirror_16s_C4IR, mirrorItself<C4>);
RVX_EXPORT(rvxiMirror_32s_C4IR, mirrorItself<C4>);
RVX_EXPORT(rvxiMirror_32f_C4IR, mirrorItself<C4>);
RVX_EXPORT(rvxiMirror_8u_AC4IR, mirrorItself<AC4>);
RVX_EXPORT(rvxiMirror_16u_AC4IR, mirrorItself<AC4>);
RVX_EXPORT(rvxiMirror_16s_AC4IR, mirrorItself<AC4>);
RVX_EXPORT(rvxiMirror_32s_AC4IR, mirrorItself<AC4>);
RVX_EXPORT(rvxiMirror_32f_AC4IR, mirrorItself<AC4>);

RVX_EXPORT(rvxiTranspose_8u_C1R, transpose<C1>);
RVX_EXPORT(rvxiTranspose_16u_C1R, transpose<C1>);
RVX_EXPORT(rvxiTranspose_16s_C1R, transpose<C1>);
RVX_EXPORT(rvxiTranspose_32s_C1R, transpose<C1>);
RVX_EXPORT(rvxiTranspose_32f_C1R, transpose<C1>);
RVX_EXPORT(rvxiTranspose_8u_C3R, transpose<C3>);
RVX_EXPORT(rvxiTranspose_16u_C3R, transpose<C3>);
RVX_EXPORT(rvxiTranspose_16s_C3R, transpose<C3>);
RVX_EXPORT(rvxiTranspose_32s_C3R, transpose<C3>);
RVX_EXPORT(rvxiTranspose_32f_C3R, transpose<C3>);
RVX_EXPORT(rvxiTranspose_8u_C4R, transpose<C4>);
RVX_EXPORT(rvxiTranspose_16u_C4R, transpose<C4>);
RVX_EXPORT(rvxiTranspose_16s_C4R, transpose<C4>);
RVX_EXPORT(rvxiTranspose_32s_C4R, transpose<C4>);
RVX_EXPORT(rvxiTranspose_32f_C4R, transpose<C4>);
RVX_EXPORT(rvxiTranspose_8u_C1IR, transposeItself<C1>);
RVX_EXPORT(rvxiTranspose_16u_C1IR, transposeItself<C1>);
RVX_EXPORT(rvxiTranspose_16s_C1IR, transposeItself<C1>);
RVX_EXPORT(rvxiTranspose_32s_C1IR, transposeItself<C1>);
RVX_EXPORT(rvxiTranspose_32f_C1IR, transposeItself<C1>);
RVX_EXPORT(rvxiTranspose_8u_C3IR, transposeItself<C3>);
RVX_EXPORT(rvxiTranspose_16u_C3IR, transposeItself<C3>);
RVX_EXPORT(rvxiTranspose_16s_C3IR, transposeItself<C3>);
RVX_EXPORT(rvxiTranspose_32s_C3IR, transposeItself<C3>);
RVX_EXPORT(rvxiTranspose_32f_C3IR, transposeItself<C3>);
RVX_EXPORT(rvxiTranspose_8u_C4IR, transposeItself<C4>);
RVX_EXPORT(rvxiTranspose_16u_C4IR, transposeItself<C4>);
RVX_EXPORT(rvxiTranspose_16s_C4IR, transposeItself<C4>);
RVX_EXPORT(rvxiTranspose_32s_C4IR, transposeItself<C4>);
RVX_EXPORT(rvxiTranspose_32f_C4IR, transposeItself<C4>);

}  // namespace rvx
