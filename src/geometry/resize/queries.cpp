// The reported sizes are part of the interface, so they keep their formulas whatever the kernels use of them.
#include <cmath>
#include <numeric>

#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/resize/spec.h"

namespace rvx::resize {
namespace {

/// Every block has room for rounding its address up.
constexpr int64_t kSlack = 64;

// Serves for entry counts as well as byte counts, so where it stands matters: for n = 100, 4 *
// align32(n) is 512 but align32(4 * n) is 416.
constexpr int64_t align32(int64_t n) { return roundUp(n, 32); }

/// A result of 32 bits stops one short of the largest value.
template <class Int>
constexpr RvxStatus fits(int64_t bytes) {
    return require(sizeof(Int) == 8 || bytes < INT32_MAX, rvxStsSizeOverflow);
}

/// The most taps that a kind has without antialiasing.
constexpr int64_t plainTaps(RvxiInterpolationType interpolation) {
    // The 6 is for Lanczos. Nearest and super fall into it too, but axisBytes returns for them
    // before it uses the value.
    return interpolation == rvxInterpLinear ? 2 : interpolation == rvxInterpCubic3 ? 4 : 6;
}

struct SetupBytes {
    // The init buffer stays at 0 for the kinds whose return in axisBytes names a single value.
    int64_t spec, initBuffer = 0;
};

/// What one axis adds to the two blocks.
SetupBytes axisBytes(int64_t src, int64_t dst, RvxDataType dataType, RvxiInterpolationType interpolation,
                     bool antialiasing) {
    // An entry takes four bytes and the entry count is rounded up, so 100 positions take 4 * 128 =
    // 512 bytes.
    const int64_t table = 4 * align32(dst), taps = plainTaps(interpolation);
    // Twelve bytes a position, enough for a four-byte index and a double. checkKind has let 64f
    // through for plain linear alone, so the kind need not be looked at here.
    if (dataType == rvxDataType64f) return {3 * table};
    if (interpolation == rvxInterpNearest) return {table};
    if (interpolation == rvxInterpSuper) {
        // The tap pattern repeats after dst / divisor positions, so one period is counted. From 6
        // to 4 pixels the divisor is 2, which leaves two positions of superTaps(3, 2) entries
        // each.
        const int64_t divisor = std::gcd(src, dst), entries = dst / divisor * superTaps(src / divisor, dst / divisor);
        // Two arrays of four-byte entries, the first rounded up and the second not: 40 entries
        // make 4 * (64 + 40) = 416 bytes.
        return {4 * (align32(entries) + entries)};
    }
    if (antialiasing) {
        const double ratio = double(src) / double(dst);
        // Shrinking by 2.5 with the 2 taps of linear gives 2 * ceil(5.0) = 10 taps. An axis that
        // grows or keeps its length is not widened.
        const int64_t widenedTaps = ratio <= 1 ? taps : 2 * int64_t(std::ceil(double(taps) * ratio));
        // The init buffer gets eight bytes a position, the size of the double fractions that
        // ownResizeAntialiasingCoefs reads.
        return {table + align32(4 * widenedTaps * dst), 2 * table};
    }
    if (interpolation == rvxInterpLinear) return {2 * table};
    // For Cubic3 and 100 positions the weights count 4 * 100 + 32 * 3 = 496 entries, rounded to
    // 512. With the index table that is 512 + 2048 = 2560 bytes, and the init buffer takes another
    // 512.
    return {table + 4 * align32(taps * dst + 32 * (taps - 1)), table};
}

RvxStatus checkKind(Size src, Size dst, RvxDataType dataType, RvxiInterpolationType interpolation, bool antialiasing) {
    if (dataType == rvxDataType64f && (antialiasing || interpolation != rvxInterpLinear)) return rvxStsNotSupported;
    switch (interpolation) {
    case rvxInterpNearest: return rvxStsNoError;
    case rvxInterpSuper: return atLeast(src, dst);
    case rvxInterpLinear: return atLeast(src, {2, 2});
    case rvxInterpCubic3:
    case rvxInterpLanczos: return atLeast(src, {4, 4});
    // Interpolation 0 ends here: getSize counts it as a known kind, so it is reported as not
    // supported and not as a bad interpolation.
    default: return rvxStsNotSupported;
    }
}

// The order of the checks decides which status a call with several faults gets. Both results are
// stored after the last check, so a failing call leaves them untouched.
template <class SizeType, class Int>
RvxStatus getSize(SizeType srcSize, SizeType dstSize, RvxDataType dataType, RvxiInterpolationType interpolation,
                  uint32_t antialiasing, Int* pSpecSize, Int* pInitBufSize) {
    const Size src = srcSize, dst = dstSize;
    const bool ignoresAntialiasing = interpolation == rvxInterpNearest || interpolation == rvxInterpSuper;
    const bool isKnown = ignoresAntialiasing || interpolation == 0 || interpolation == rvxInterpLinear ||
                         interpolation == rvxInterpCubic3 || interpolation == rvxInterpLanczos;
    RVX_CHECK(notNull(pSpecSize, pInitBufSize));
    RVX_CHECK(checkImageSizes(src, dst));
    RVX_CHECK(require(isKnown, rvxStsBadInterpolation));
    // The wide form takes its data type from the caller at run time, whereas getSizeOf fixes it at
    // compile time.
    if (kTagOf<SizeType> == rvxTagResizeL) RVX_CHECK(checkDataType(dataType, interpolation));
    RVX_CHECK(checkLengthLimit(src, dst, kTagOf<SizeType>));
    RVX_CHECK(checkKind(src, dst, dataType, interpolation, antialiasing));

    // A stretched kernel's taps are the same in every rounding mode, as in its Init.
    const SetupBytes x = roundingToNearest<axisBytes>(src.width, dst.width, dataType, interpolation, antialiasing);
    const SetupBytes y = roundingToNearest<axisBytes>(src.height, dst.height, dataType, interpolation, antialiasing);
    int64_t spec = (dataType == rvxDataType64f ? kHeaderBytes64f : kHeaderBytes) + x.spec + y.spec + kSlack;
    // The width alone decides this extra table, even if the height shrinks. A destination 100 wide
    // adds align32(400) = 416 bytes.
    if (antialiasing && interpolation == rvxInterpLinear && src.width <= dst.width) spec += align32(4 * dst.width);
    const int64_t initBuffer = x.initBuffer + y.initBuffer + kSlack;
    // Testing the larger of the two covers both, so neither narrowing below can lose bits.
    RVX_CHECK(fits<Int>(std::max(spec, initBuffer)));
    storeValue(pSpecSize, Int(spec));
    storeValue(pInitBufSize, Int(initBuffer));
    // A warning and not a failure: the sizes are already stored, and the flag had no part in them,
    // since axisBytes returns for these two kinds before it tests it.
    return antialiasing && ignoresAntialiasing ? rvxStsAntialiasingIgnored : rvxStsNoError;
}

template <RvxDataType Type>
RvxStatus getSizeOf(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation, uint32_t antialiasing,
                    int* pSpecSize, int* pInitBufSize) {
    return getSize(srcSize, dstSize, Type, interpolation, antialiasing, pSpecSize, pInitBufSize);
}

/// The specifications that a query accepts.
enum class Form { plain, only64f, wide };

// Reads the tag, so pSpec must already be known not to be null. The 64f form also wants double
// weights, while the plain form accepts a specification of any weight type in its family.
RvxStatus checkSpec(const RvxiResizeSpec* pSpec, Form form) {
    const SpecTag tag = tagOf(pSpec);
    RVX_CHECK(require(tag.family == (form == Form::wide ? rvxTagResizeL : rvxTagResize), rvxStsBadSpec));
    return require(form != Form::only64f || SpecKind::of(tag).weights == rvxDataType64f, rvxStsBadSpec);
}

int64_t bufferBytes(const RvxiResizeSpec& spec, Size tile, int64_t channels) {
    const auto [w, h] = tile;
    // One channel and a tile of 100 by 50 take 8 * 256 bytes for the doubles and 4 * (128 + 64)
    // for the tables, 2816 in all.
    if (spec.dataType == rvxDataType64f) return 8 * channels * align32(2 * w + 32) + 4 * (align32(w) + align32(h));

    const RvxiResizeAxis &x = spec.axisX, &y = spec.axisY;
    const int64_t tables = align32(4 * w) + align32(4 * h);
    if (spec.interpolation == rvxInterpSuper) {
        // Single precision loses columns from 2^24 on; w pixels never read more than the exact bound.
        const int64_t exact = (int64_t{x.srcReduced} * w + x.dstReduced - 1) / x.dstReduced + 1;
        // For a reduced ratio of 3 to 2 and w = 100, the float formula gives 153 and the exact
        // bound 151, so 153 is kept. The next line cuts it to the source length.
        const auto columns = std::max(int64_t(float(x.srcReduced) * float(w) / float(x.dstReduced) + 3), exact);
        const int64_t row = 4 * channels * align32(std::min<int64_t>(x.srcLen, columns));
        // The row count stops at one period of the destination, however tall the tile is.
        return tables + 32 + std::min<int64_t>(y.dstReduced, h) * (8 + row);
    }
    // A row has four bytes for each channel of each pixel, and there are as many rows as vertical
    // taps: radius 2 means 4 rows.
    const int64_t row = align32(4 * channels * w), rows = 2 * int64_t{spec.radiusY};
    if (spec.antialiasing != 1) return tables + rows * row;
    // Eight bytes for each of the 2 * radius taps of an edge position. The sides are rounded
    // separately, and one without edge positions adds nothing. The counts are those of the whole
    // axis, not of the tile.
    const auto edges = [](const RvxiResizeAxis& axis, int64_t radius) {
        return align32(16 * radius * axis.lowEdgeCount) + align32(16 * radius * axis.highEdgeCount);
    };
    // Antialiasing takes one row more than it has taps, and eight bytes for each of those rows.
    return tables + (rows + 1) * row + align32(8 * (rows + 1)) + edges(x, spec.radiusX) + edges(y, spec.radiusY);
}

template <Form F, class SizeType, class Int>
RvxStatus getBufferSize(const RvxiResizeSpec* pSpec, SizeType dstSize, uint32_t numChannels, Int* pBufSize) {
    RVX_CHECK(notNull(pSpec, pBufSize));
    // The size is tested here and again after the channel count, so a zero size is reported ahead
    // of a bad specification.
    RVX_CHECK(notZero(dstSize));
    RVX_CHECK(checkSpec(pSpec, F));
    const RvxiResizeSpec& spec = specIn(pSpec);
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    RVX_CHECK(notEmpty(dstSize));
    // No Init makes such a specification; the 32-bit forms still write a size for it.
    const bool isKnown =
        spec.dataType == rvxDataType64f ? spec.interpolation == rvxInterpLinear : spec.interpolation != 0;
    if (!isKnown && sizeof(Int) == 4) storeValue(pBufSize, Int(0));
    RVX_CHECK(require(isKnown, rvxStsNotSupported));
    // The bytes are those of the tile that clipTile leaves at offset 0, while the status at the
    // end is judged from the caller's own dstSize.
    const int64_t bytes =
        roundingToNearest<bufferBytes>(spec, clipTile(spec, {}, dstSize), int64_t{numChannels}) + kSlack;
    RVX_CHECK(fits<Int>(bytes));
    storeValue(pBufSize, Int(bytes));
    return warnIfOversized(spec, dstSize);
}

template <Form F>
RvxStatus getBorderSize(const RvxiResizeSpec* pSpec, RvxiBorderSize* pBorderSize) {
    RVX_CHECK(notNull(pSpec, pBorderSize));
    RVX_CHECK(checkSpec(pSpec, F));
    storeValue(pBorderSize, specIn(pSpec).borderSize);
    return rvxStsNoError;
}

template <Form F, class PointType>
RvxStatus getSrcOffset(const RvxiResizeSpec* pSpec, PointType dstOffset, PointType* srcOffset) {
    RVX_CHECK(notNull(pSpec, srcOffset));
    RVX_CHECK(checkSpec(pSpec, F));
    const RvxiResizeSpec& spec = specIn(pSpec);
    // Has to come before srcOffsetOf, which indexes the table of the super kind by this offset
    // without testing it.
    RVX_CHECK(checkOffset(spec, dstOffset));
    const Point offset = srcOffsetOf(spec, dstOffset);
    storeValue(srcOffset, {int32_t(offset.x), int32_t(offset.y)});
    return rvxStsNoError;
}

/// One past the last source index of a tile that ends before destination position `dstEnd`.
int64_t srcEndOn(const RvxiResizeAxis& axis, int64_t dstEnd, bool isSuper) {
    // Reads the entry before dstEnd, so dstEnd must be at least 1. Taps to the right of that index
    // are not counted.
    if (!isSuper) return dstEnd == axis.dstLen ? axis.srcLen : axis.pIndex[dstEnd - 1] + 1;
    // With a reduced ratio of 3 to 2, dstEnd = 5 is two periods and one position: 2 * 3 plus one
    // past the last tap of position 0. dstEnd = 4 is whole periods and gives 6 without the table.
    const int64_t periods = dstEnd / axis.dstReduced, rest = dstEnd % axis.dstReduced;
    const int64_t taps = superTaps(axis.srcReduced, axis.dstReduced);
    return periods * axis.srcReduced + (rest == 0 ? 0 : axis.pIndex[rest * taps - 1] + 1);
}

template <Form F, class PointType, class SizeType>
RvxStatus getSrcRoi(const RvxiResizeSpec* pSpec, PointType dstRoiOffset, SizeType dstRoiSize, PointType* srcRoiOffset,
                    SizeType* srcRoiSize) {
    RVX_CHECK(notNull(pSpec, srcRoiOffset, srcRoiSize));
    RVX_CHECK(notEmpty(dstRoiSize));
    // This also checks the specification and the offset, so the code below can use both. It leaves
    // the start in srcRoiOffset, from where it is read back.
    RVX_CHECK(getSrcOffset<F>(pSpec, dstRoiOffset, srcRoiOffset));
    const RvxiResizeSpec& spec = specIn(pSpec);
    const bool isSuper = spec.interpolation == rvxInterpSuper;
    const Point start = loadValue(srcRoiOffset);
    const Size tile = clipTile(spec, dstRoiOffset, dstRoiSize);
    // From 100 to 50 pixels, a tile of 10 at offset 10 starts at 20. Position 19 has index 38, so
    // the end is 39 and the size 19.
    storeValue(srcRoiSize, {int32_t(srcEndOn(spec.axisX, dstRoiOffset.x + tile.width, isSuper) - start.x),
                            int32_t(srcEndOn(spec.axisY, dstRoiOffset.y + tile.height, isSuper) - start.y)});
    return warnIfOversized(spec, dstRoiSize);
}

}  // namespace

RVX_EXPORT(rvxiResizeGetSize_8u, getSizeOf<rvxDataType8u>);
RVX_EXPORT(rvxiResizeGetSize_16u, getSizeOf<rvxDataType16u>);
RVX_EXPORT(rvxiResizeGetSize_16s, getSizeOf<rvxDataType16s>);
RVX_EXPORT(rvxiResizeGetSize_32f, getSizeOf<rvxDataType32f>);
RVX_EXPORT(rvxiResizeGetSize_64f, getSizeOf<rvxDataType64f>);
RVX_EXPORT(rvxiResizeGetSize_L, getSize);

// The plain forms share one instance because the size follows from the data type stored in the
// specification, not from the function's name.
RVX_EXPORT(rvxiResizeGetBufferSize_8u, getBufferSize<Form::plain>);
RVX_EXPORT(rvxiResizeGetBufferSize_16u, getBufferSize<Form::plain>);
RVX_EXPORT(rvxiResizeGetBufferSize_16s, getBufferSize<Form::plain>);
RVX_EXPORT(rvxiResizeGetBufferSize_32f, getBufferSize<Form::plain>);
RVX_EXPORT(rvxiResizeGetBufferSize_64f, getBufferSize<Form::only64f>);
RVX_EXPORT(rvxiResizeGetBufferSize_L, getBufferSize<Form::wide>);

RVX_EXPORT(rvxiResizeGetBorderSize_8u, getBorderSize<Form::plain>);
RVX_EXPORT(rvxiResizeGetBorderSize_16u, getBorderSize<Form::plain>);
RVX_EXPORT(rvxiResizeGetBorderSize_16s, getBorderSize<Form::plain>);
RVX_EXPORT(rvxiResizeGetBorderSize_32f, getBorderSize<Form::plain>);
RVX_EXPORT(rvxiResizeGetBorderSize_64f, getBorderSize<Form::only64f>);
RVX_EXPORT(rvxiResizeGetBorderSize_L, getBorderSize<Form::wide>);

RVX_EXPORT(rvxiResizeGetSrcOffset_8u, getSrcOffset<Form::plain>);
RVX_EXPORT(rvxiResizeGetSrcOffset_16u, getSrcOffset<Form::plain>);
RVX_EXPORT(rvxiResizeGetSrcOffset_16s, getSrcOffset<Form::plain>);
RVX_EXPORT(rvxiResizeGetSrcOffset_32f, getSrcOffset<Form::plain>);
RVX_EXPORT(rvxiResizeGetSrcOffset_64f, getSrcOffset<Form::only64f>);
RVX_EXPORT(rvxiResizeGetSrcOffset_L, getSrcOffset<Form::wide>);

RVX_EXPORT(rvxiResizeGetSrcRoi_8u, getSrcRoi<Form::plain>);
RVX_EXPORT(rvxiResizeGetSrcRoi_16u, getSrcRoi<Form::plain>);
RVX_EXPORT(rvxiResizeGetSrcRoi_16s, getSrcRoi<Form::plain>);
RVX_EXPORT(rvxiResizeGetSrcRoi_32f, getSrcRoi<Form::plain>);
RVX_EXPORT(rvxiResizeGetSrcRoi_64f, getSrcRoi<Form::only64f>);
RVX_EXPORT(rvxiResizeGetSrcRoi_L, getSrcRoi<Form::wide>);

}  // namespace rvx::resize
