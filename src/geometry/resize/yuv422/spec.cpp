// The YUV 4:2:2 specification: its Inits and its queries.
#include <algorithm>
#include <cmath>

#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/resize/yuv422/spec.h"

namespace rvx::yuv422 {

// A negative coordinate is refused before the cast to unsigned, and the range is tested before
// parity, so an offset that is both outside and odd reports the range. An odd x would start in the
// middle of a Cb/Cr pair.
RvxStatus checkTileOffset(const Yuv422Spec& spec, RvxiPoint offset) {
    RVX_CHECK(require(offset.x >= 0 && offset.y >= 0 && uint32_t(offset.x) < spec.columns.dstLen &&
                          uint32_t(offset.y) < spec.rows.dstLen,
                      rvxStsOutOfRange));
    return require(offset.x % 2 == 0, rvxStsOddSize);
}

// Needs an offset that has passed the range check: dstLen is unsigned, so a larger offset would
// wrap the difference instead of making it negative. The width may stay odd; Tile::pairs() then
// drops the last column.
Tile clippedTile(const Yuv422Spec& spec, RvxiPoint offset, RvxiSize size) {
    const int64_t width = std::min<int64_t>(size.width, spec.columns.dstLen - offset.x);
    const int64_t height = std::min<int64_t>(size.height, spec.rows.dstLen - offset.y);
    return {offset.x, offset.y, width, height};
}

// Compares the size with the whole destination; the offset of the tile plays no part.
RvxStatus tileWarning(const Yuv422Spec& spec, RvxiSize size) {
    const bool reduced =
        size.width % 2 != 0 || uint32_t(size.width) > spec.columns.dstLen || uint32_t(size.height) > spec.rows.dstLen;
    return reduced ? rvxStsSizeReduced : rvxStsNoError;
}

// Scales the offset and takes the floor, then clears the low bit of x so that the source starts on
// a whole pair. With 6 columns resized to 4, offset 2 gives 3, which becomes 2.
Point srcOrigin(const Yuv422Spec& spec, Point offset) {
    const auto x = int64_t(std::floor(double(offset.x) * spec.columns.scale()));
    return {x & ~int64_t{1}, int64_t(std::floor(double(offset.y) * spec.rows.scale()))};
}

namespace {

constexpr int64_t up32(int64_t n) { return roundUp(n, 32); }
constexpr int64_t kLargest = 0x7FFFFFBF;  // with the 64 bytes of slack, the largest int

// A zero dimension is reported as nothing to do before the minimum sizes are looked at, so width 0
// and width 1 give different statuses.
RvxStatus checkSizes(RvxiSize src, RvxiSize dst) {
    RVX_CHECK(require(src.width != 0 && src.height != 0 && dst.width != 0 && dst.height != 0, rvxStsNoOperation));
    return require(src.width >= 2 && src.height >= 1 && dst.width >= 2 && dst.height >= 1, rvxStsBadSize);
}

// Linear takes two samples on each axis, so it needs two rows and, for chroma, two pairs, which
// are four pixels.
RvxStatus checkLinearSource(RvxiSize src) { return require(src.width >= 4 && src.height >= 2, rvxStsBadSize); }

// The result is a warning: the Inits return it with the specification already complete.
RvxStatus oddWidths(RvxiSize src, RvxiSize dst) {
    return src.width % 2 != 0 || dst.width % 2 != 0 ? rvxStsSizeReduced : rvxStsNoError;
}

RvxStatus getSize(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation, Rvx32u antialiasing,
                  int* pSpecSize, int* pInitBufSize) {
    RVX_CHECK(notNull(pSpecSize, pInitBufSize));
    RVX_CHECK(checkSizes(srcSize, dstSize));
    constexpr RvxiInterpolationType kKnown[] = {
        0, rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3, rvxInterpSuper, rvxInterpLanczos};
    // A listed kind that is not implemented here passes this test and fails the next one, so
    // callers can tell an unsupported kind from an unknown one.
    RVX_CHECK(require(std::ranges::count(kKnown, interpolation) != 0, rvxStsBadInterpolation));
    const bool isLinear = interpolation == rvxInterpLinear;
    RVX_CHECK(require(interpolation == rvxInterpNearest || (isLinear && antialiasing == 0), rvxStsNotSupported));
    if (isLinear) RVX_CHECK(checkLinearSource(srcSize));
    const int64_t tables = up32(dstSize.height) + up32(dstSize.width) + up32(dstSize.width) / 2;
    // Four bytes for an index, and four more for a weight when linear. A linear 100 x 50
    // destination has 64 + 128 + 64 = 256 entries, so 2240 bytes here and 2304 stored.
    const int64_t bytes = (isLinear ? 8 : 4) * tables + 192;
    RVX_CHECK(require(bytes < kLargest, rvxStsSizeOverflow));
    storeValue(pSpecSize, int(bytes + 64));
    storeValue(pInitBufSize, 64);
    // One status can be returned, and the odd width takes precedence over the ignored
    // antialiasing.
    if (const RvxStatus odd = oddWidths(srcSize, dstSize)) return odd;
    return antialiasing != 0 && interpolation == rvxInterpNearest ? rvxStsAntialiasingIgnored : rvxStsNoError;
}

// Euclid's algorithm leaves the greatest common divisor in a: 1920 to 1280 ends with 640, so the
// reduced lengths are 3 and 2. Two zero lengths would divide by zero; the Inits check sizes first.
Yuv422Axis axisOf(uint32_t srcLen, uint32_t dstLen) {
    uint32_t a = srcLen, b = dstLen;
    while (b != 0) {
        const uint32_t rest = a % b;
        a = b, b = rest;
    }
    return {srcLen, dstLen, srcLen / a, dstLen / a};
}

/// The header and the table pointers; the tables are filled by the Init of each kind.
Yuv422Spec& startSpec(RvxiResizeYuv422Spec* pSpec, Size src, Size dst, bool isLinear) {
    Carver block(pSpec);
    Yuv422Spec& spec = *block.take<Yuv422Spec>(1);
    // Must come before the fields are set: linearInit counts up from these zeros, and nearest
    // keeps its zero border and null weight pointers.
    spec = {};
    spec.isLinear = isLinear;
    spec.rows = axisOf(uint32_t(src.height), uint32_t(dst.height));
    spec.columns = axisOf(uint32_t(src.width), uint32_t(dst.width));
    // The pointers are absolute addresses in the caller's block, so a bytewise copy of the block
    // would still refer to the tables of the first one.
    spec.rowIndex = block.take<int32_t>(dst.height, 4);
    spec.lumaOffset = block.take<int32_t>(dst.width, 4);
    spec.chromaOffset = block.take<int32_t>(dst.width / 2, 4);
    if (isLinear) {
        spec.rowWeight = block.take<float>(dst.height, 4);
        spec.lumaWeight = block.take<float>(dst.width, 4);
        spec.chromaWeight = block.take<float>(dst.width / 2, 4);
    }
    return spec;
}

RvxStatus nearestInit(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeYuv422Spec* pSpec) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(checkSizes(srcSize, dstSize));
    Yuv422Spec& spec = startSpec(pSpec, srcSize, dstSize, false);
    // Positions exactly between two sources go to the lower one.
    const auto nearest = [](int64_t i, double scale) { return int32_t(std::fma(double(i) + 0.5, scale, -1e-10)); };
    const double rowScale = double(srcSize.height) / dstSize.height,
                 columnScale = double(srcSize.width) / dstSize.width;
    for (int64_t i = 0; i < dstSize.height; ++i) spec.rowIndex[i] = nearest(i, rowScale);
    for (int64_t j = 0; j < dstSize.width; ++j) {
        const int32_t v = nearest(j, columnScale);
        spec.lumaOffset[j] = 2 * v;
        // The same position serves as a pair number, since pairs scale as pixels do. From 8
        // columns to 4, j = 1 gives v = 2: luma from pixel 2 at byte 4, chroma from pair 2 at byte
        // 8.
        if (j < dstSize.width / 2) spec.chromaOffset[j] = 4 * v;
    }
    // Follows startSpec, because clearing the header could wipe a tag written earlier.
    writeTag(pSpec, tagFor(rvxInterpNearest));
    return oddWidths(srcSize, dstSize);
}

// Stores the floor of each centre-aligned position and its fraction, unclamped. From 4 rows to 8,
// row 0 lies at -0.25, giving index -1 and weight 0.75.
RvxStatus linearInit(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeYuv422Spec* pSpec) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(checkSizes(srcSize, dstSize));
    RVX_CHECK(checkLinearSource(srcSize));
    Yuv422Spec& spec = startSpec(pSpec, srcSize, dstSize, true);
    const auto position = [](int64_t i, double scale) { return std::fma(double(i) + 0.5, scale, -0.5); };
    const double rowScale = double(srcSize.height) / dstSize.height,
                 columnScale = double(srcSize.width) / dstSize.width;
    for (int64_t i = 0; i < dstSize.height; ++i) {
        const double y = position(i, rowScale), index = std::floor(y);
        spec.rowIndex[i] = int32_t(index), spec.rowWeight[i] = float(y - index);
        spec.topCount += y < 0;
        // From the last source row on, the second tap falls outside the image, even where its
        // weight is 0. At equal heights this counts one row, and topCount none.
        spec.bottomCount += y >= srcSize.height - 1;
    }
    const int64_t half = dstSize.width / 2;
    for (int64_t j = 0; j < dstSize.width; ++j) {
        const double x = position(j, columnScale), index = std::floor(x);
        spec.lumaOffset[j] = 2 * int32_t(index), spec.lumaWeight[j] = float(x - index);
        if (j < half) {
            spec.chromaOffset[j] = 4 * int32_t(index), spec.chromaWeight[j] = spec.lumaWeight[j];
            // Testing one half for each side misses nothing: with at least four source columns,
            // positions below 0 lie in the first eighth of the destination and those past the last
            // column in the last eighth.
            spec.leftCount += x < 0;
        } else {
            spec.rightCount += x >= srcSize.width - 1;
        }
    }
    // One sample beyond the image is one row, but two pixels across, as a chroma sample spans a
    // pair.
    spec.border[0] = 2, spec.border[1] = 1, spec.border[2] = 2, spec.border[3] = 1;
    writeTag(pSpec, tagFor(rvxInterpLinear));
    return oddWidths(srcSize, dstSize);
}

RvxStatus getBufSize(const RvxiResizeYuv422Spec* pSpec, RvxiSize dstSize, int* pBufSize) {
    RVX_CHECK(notNull(pSpec, pBufSize));
    RVX_CHECK(require(dstSize.width != 0 && dstSize.height != 0, rvxStsNoOperation));
    RVX_CHECK(checkFamily(pSpec));
    const Yuv422Spec& spec = specIn(pSpec);
    RVX_CHECK(require(dstSize.width >= 2 && dstSize.height >= 1, rvxStsBadSize));
    const int64_t width = dstSize.width, even = width & ~int64_t{1};
    // Counted in four-byte words from the size as asked, not clipped. A 100 x 50 tile takes 256
    // words for nearest, 832 for linear.
    int64_t words = up32(width) + up32(dstSize.height) + up32(width / 2);
    if (spec.isLinear) words += up32(2 * width + 32) + 2 * up32(even + 32);
    RVX_CHECK(require(4 * words < kLargest, rvxStsSizeOverflow));
    storeValue(pBufSize, int(4 * words + 64));
    return tileWarning(spec, dstSize);
}

RvxStatus getBorderSize(const RvxiResizeYuv422Spec* pSpec, RvxiBorderSize* pBorderSize) {
    RVX_CHECK(notNull(pSpec, pBorderSize));
    RVX_CHECK(checkFamily(pSpec));
    const Yuv422Spec& spec = specIn(pSpec);
    storeValue(pBorderSize,
               {Rvx32u(spec.border[0]), Rvx32u(spec.border[1]), Rvx32u(spec.border[2]), Rvx32u(spec.border[3])});
    return rvxStsNoError;
}

RvxStatus getSrcOffset(const RvxiResizeYuv422Spec* pSpec, RvxiPoint dstOffset, RvxiPoint* pSrcOffset) {
    RVX_CHECK(notNull(pSpec, pSrcOffset));
    RVX_CHECK(checkFamily(pSpec));
    const Yuv422Spec& spec = specIn(pSpec);
    RVX_CHECK(checkTileOffset(spec, dstOffset));
    const Point origin = srcOrigin(spec, dstOffset);
    storeValue(pSrcOffset, {int(origin.x), int(origin.y)});
    return rvxStsNoError;
}

RvxStatus getSrcRoi(const RvxiResizeYuv422Spec* pSpec, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                    RvxiPoint* pSrcRoiOffset, RvxiSize* pSrcRoiSize) {
    RVX_CHECK(notNull(pSpec, pSrcRoiOffset, pSrcRoiSize));
    RVX_CHECK(checkFamily(pSpec));
    const Yuv422Spec& spec = specIn(pSpec);
    // Written out instead of calling checkTileOffset, so that a bad size is reported before an odd
    // x.
    RVX_CHECK(require(dstRoiOffset.x >= 0 && dstRoiOffset.y >= 0 && uint32_t(dstRoiOffset.x) < spec.columns.dstLen &&
                          uint32_t(dstRoiOffset.y) < spec.rows.dstLen,
                      rvxStsOutOfRange));
    RVX_CHECK(require(dstRoiSize.width >= 2 && dstRoiSize.height >= 1, rvxStsBadSize));
    RVX_CHECK(require(dstRoiOffset.x % 2 == 0, rvxStsOddSize));
    const Tile tile = clippedTile(spec, dstRoiOffset, dstRoiSize);
    const Point origin = srcOrigin(spec, dstRoiOffset);
    // Luma offsets are twice the pixel, hence the halving. For linear this is the floor sample,
    // without the second tap.
    const int64_t lastPixel = spec.lumaOffset[tile.x + tile.width - 1] / 2;
    const int64_t lastRow = spec.rowIndex[tile.y + tile.height - 1];
    storeValue(pSrcRoiOffset, {int(origin.x), int(origin.y)});
    // The end is rounded up to a whole pair: last pixel 2 or 3 both give 4.
    storeValue(pSrcRoiSize, {int(((lastPixel + 2) & ~int64_t{1}) - origin.x), int(lastRow - origin.y + 1)});
    const bool beyond =
        uint32_t(dstRoiSize.width) > spec.columns.dstLen || uint32_t(dstRoiSize.height) > spec.rows.dstLen;
    return beyond || dstRoiSize.width % 2 != 0 ? rvxStsSizeReduced : rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiResizeYUV422GetSize, getSize);
RVX_EXPORT(rvxiResizeYUV422GetBufSize, getBufSize);
RVX_EXPORT(rvxiResizeYUV422GetBorderSize, getBorderSize);
// The wrapped calls compute in floating point, where the rounding mode can change a result; the
// three above use integers alone.
RVX_EXPORT(rvxiResizeYUV422GetSrcOffset, roundingToNearest<getSrcOffset>);
RVX_EXPORT(rvxiResizeYUV422GetSrcRoi, roundingToNearest<getSrcRoi>);
RVX_EXPORT(rvxiResizeYUV422NearestInit, roundingToNearest<nearestInit>);
RVX_EXPORT(rvxiResizeYUV422LinearInit, roundingToNearest<linearInit>);

}  // namespace rvx::yuv422
