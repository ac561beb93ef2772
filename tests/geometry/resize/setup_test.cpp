// Sizes, queries, and the statuses of all functions.
#include <array>
#include <cstring>
#include <vector>

#include "geometry/resize/spec.h"
#include "prepared.h"
#include "support/every_mode.h"

namespace rvx::test {
namespace {

/// For standing in for the kinds whose Init is not part of this family.
RvxiResizeSpec& fieldsOf(const Prepared& prepared) {
    // The cast only removes the const that specIn adds; the block underneath is writable. Changes
    // go straight into the prepared specification, and nothing checks them for consistency with
    // its other fields.
    return const_cast<RvxiResizeSpec&>(resize::specIn(prepared.spec()));
}

/// Marks a specification as one of another kind of its family.
void markAs(const Prepared& prepared, resize::SpecKind kind) {
    // Replaces the word for the kind and keeps the family, so the specification still passes as
    // one of its own 32-bit or _L family.
    writeTag(prepared.spec(), {tagOf(prepared.spec()).family, kind.word()});
}

TEST(ResizeSetup, ReportsTheSizesOfASpecification) {
    // The failing rows also fix the order of the checks. A zero side gives rvxStsNoOperation even
    // beside a negative side and an interpolation of 3, and with the zero gone the negative side
    // is reported before the interpolation.
    const struct {
        AnySize src, dst;
        int interpolation, antialiasing;
        RvxStatus status;
        // Rows that fail leave these at -1, the value the outputs start with, so such a call must
        // not write them. Warnings do deliver sizes.
        int spec = -1, initBuffer = -1;
    } cases[] = {
        {{1, 1}, {1, 1}, rvxInterpNearest, 0, rvxStsNoError, 552, 64},
        {{1, 1}, {1, 1}, rvxInterpNearest, 1, rvxStsAntialiasingIgnored, 552, 64},
        {{2, 2}, {1, 1}, rvxInterpLinear, 0, rvxStsNoError, 808, 64},
        {{4, 4}, {33, 8}, rvxInterpCubic3, 0, rvxStsNoError, 384 + 296 + 4 * (256 + 128), 448},
        {{4, 5}, {33, 8}, rvxInterpLanczos, 0, rvxStsNoError, 384 + 296 + 4 * (384 + 224), 448},
        {{30, 8}, {20, 3}, rvxInterpSuper, 1, rvxStsAntialiasingIgnored, 4 * (64 + 4 + 12) + 296, 64},
        {{10, 25}, {20, 10}, rvxInterpLinear, 1, rvxStsNoError, 256 + 296 + 160 + 416 + 96, 576},
        {{21, 9}, {20, 10}, rvxInterpLanczos, 1, rvxStsNoError, 256 + 296 + 1120 + 256, 576},
        {{4, -4}, {0, 4}, 3, 0, rvxStsNoOperation},
        {{4, -4}, {4, 4}, 3, 0, rvxStsBadSize},
        {{1, 1}, {4, 4}, rvxInterpCubic, 0, rvxStsBadInterpolation},
        {{1, 1}, {4, 4}, 0, 0, rvxStsNotSupported},
        {{1, 9}, {4, 4}, rvxInterpLinear, 0, rvxStsBadSize},
        {{9, 3}, {4, 4}, rvxInterpLanczos, 1, rvxStsBadSize},
        {{9, 3}, {4, 4}, rvxInterpSuper, 0, rvxStsBadSize},
        {{9, 9}, {1 << 29, 1}, rvxInterpNearest, 0, rvxStsSizeOverflow},
    };
    for (const auto& c : cases) {
        // Labels a failure with the index of its row.
        SCOPED_TRACE(&c - cases);
        int spec = -1, initBuffer = -1;
        int64_t specL = -1, initBufferL = -1;
        // The exports for 16s and the _L function with 8u must agree: the reported sizes do not
        // differ between these types.
        EXPECT_EQ(rvxiResizeGetSize_16s(c.src, c.dst, c.interpolation, c.antialiasing, &spec, &initBuffer), c.status);
        EXPECT_EQ(
            rvxiResizeGetSize_L(c.src, c.dst, rvxDataType8u, c.interpolation, c.antialiasing, &specL, &initBufferL),
            c.status);
        EXPECT_TRUE(spec == c.spec && specL == c.spec) << spec << ' ' << specL;
        EXPECT_TRUE(initBuffer == c.initBuffer && initBufferL == c.initBuffer) << initBuffer << ' ' << initBufferL;
    }

    int size[2];
    int64_t sizeL[2];
    // The null pointer is reported before the empty source.
    EXPECT_EQ(rvxiResizeGetSize_8u({0, 0}, {1, 1}, rvxInterpLinear, 0, size, nullptr), rvxStsNullPointer);
    // Doubles support linear resizing without antialiasing and nothing else, so each of these two
    // calls breaks one half of that.
    EXPECT_EQ(rvxiResizeGetSize_64f({1, 1}, {1, 1}, rvxInterpNearest, 0, size, size + 1), rvxStsNotSupported);
    EXPECT_EQ(rvxiResizeGetSize_64f({1, 1}, {1, 1}, rvxInterpLinear, 1, size, size + 1), rvxStsNotSupported);
    // The _L function is told the type at run time and blames the type, where the _64f export
    // above answers rvxStsNotSupported.
    EXPECT_EQ(rvxiResizeGetSize_L({1 << 25, 1}, {1, 1}, rvxDataType64f, rvxInterpNearest, 0, sizeL, sizeL + 1),
              rvxStsBadDataType);
    EXPECT_EQ(rvxiResizeGetSize_64f({2, 2}, {33, 1}, rvxInterpLinear, 0, size, size + 1), rvxStsNoError);
    EXPECT_EQ(size[0], 12 * 96 + 256);
}

TEST(ResizeSetup, ReportsTheSizeOfTheWorkBuffer) {
    // The tile is 100 rows high but the destination only 9. The query answers with a warning,
    // which workBytes accepts.
    EXPECT_EQ(Prepared(kNearest, {9, 9}, {20, 9}).workBytes({17, 100}, 3), 96 + 64 + 64);
    EXPECT_EQ(Prepared(kLanczos3, {9, 9}, {20, 9}).workBytes({17, 5}, 3), 96 + 32 + 6 * 224 + 64);
    EXPECT_EQ(Prepared(kLinear, {9, 9}, {20, 9}, kExportsOf<double>).workBytes({17, 5}, 4), 32 * 96 + 256 + 64);

    const Prepared prepared(kCubic, {8, 8}, {16, 16});
    int bytes = -1;
    // The next calls put one argument right at a time, which shows the order of the checks: null
    // pointer, empty tile, specification, channel count, negative size.
    EXPECT_EQ(rvxiResizeGetBufferSize_8u(prepared.spec(), {0, 1}, 2, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiResizeGetBufferSize_64f(prepared.spec(), {0, -1}, 2, &bytes), rvxStsNoOperation);
    // A specification for 8u is refused by the query for doubles.
    EXPECT_EQ(rvxiResizeGetBufferSize_64f(prepared.spec(), {1, -1}, 2, &bytes), rvxStsBadSpec);
    EXPECT_EQ(rvxiResizeGetBufferSize_8u(prepared.spec(), {1, -1}, 2, &bytes), rvxStsBadChannelCount);
    EXPECT_EQ(rvxiResizeGetBufferSize_8u(prepared.spec(), {1, -1}, 1, &bytes), rvxStsBadSize);
    // None of the refused calls has written the result.
    EXPECT_EQ(bytes, -1);
    fieldsOf(prepared).antialiasing = 1;
    // The tile is one column wider than the destination of 16, hence the warning, yet the size is
    // still delivered.
    EXPECT_EQ(rvxiResizeGetBufferSize_8u(prepared.spec(), {17, 8}, 1, &bytes), rvxStsSizeReduced);
    EXPECT_EQ(bytes, 64 + 32 + 5 * 64 + 64 + 4 * 96 + 64);
    // Raising the stored length keeps the wide tile from being clipped to 16 columns, so its full
    // width enters the calculation and the result no longer fits.
    fieldsOf(prepared).axisX.dstLen = 1 << 27;
    EXPECT_EQ(rvxiResizeGetBufferSize_8u(prepared.spec(), {1 << 27, 8}, 1, &bytes), rvxStsSizeOverflow);

    // Kinds that no Init makes.
    fieldsOf(prepared).interpolation = 0;
    EXPECT_EQ(rvxiResizeGetBufferSize_16s(prepared.spec(), {17, 8}, 1, &bytes), rvxStsNotSupported);
    // On an unsupported kind this query writes zero, unlike its earlier refusals, which left the
    // result alone.
    EXPECT_EQ(bytes, 0);
    const Prepared for64f(kLinear, {9, 9}, {20, 9}, kExportsOf<double>),
        wide(kLinear, {9, 9}, {20, 9}, kExportsOf<Rvx8u>, true);
    fieldsOf(for64f).interpolation = rvxInterpCubic3;
    EXPECT_EQ(rvxiResizeGetBufferSize_64f(for64f.spec(), {17, 8}, 1, &bytes), rvxStsNotSupported);
    fieldsOf(wide).interpolation = 0;
    int64_t bytesL = -1;
    EXPECT_EQ(rvxiResizeGetBufferSize_L(wide.spec(), {17, 8}, 1, &bytesL), rvxStsNotSupported);
    // The _L query leaves its result alone in the same situation.
    EXPECT_EQ(bytesL, -1);
}

using Region = std::array<int, 5>;  // The status, the offset and the size.

Region regionOf(const TypedExports& exports, const Prepared& prepared, RvxiPoint offset, RvxiSize size) {
    // Starting from -1 makes it visible in the returned array whether a refused query wrote
    // anything.
    RvxiPoint from = {-1, -1};
    RvxiSize region = {-1, -1};
    const RvxStatus status = exports.getSrcRoi(prepared.spec(), offset, size, &from, &region);
    return {status, from.x, from.y, region.width, region.height};
}

TEST(ResizeSetup, ReportsSourceRegionsAndBorders) {
    for (const TypedExports* exports :
         {&kExportsOf<Rvx8u>, &kExportsOf<Rvx16u>, &kExportsOf<Rvx16s>, &kExportsOf<float>, &kExportsOf<double>}) {
        const Prepared prepared(kLinear, {130, 4}, {30, 8}, *exports);
        // 27 * (130 / 30) falls just short of 117, and the first row lies wholly in the border.
        EXPECT_EQ(regionOf(*exports, prepared, {27, 0}, {1, 1}), (Region{rvxStsNoError, 116, 0, 3, 0}));
        // The tile is clipped to the 1 by 6 pixels left in the destination. Column 29 * 130 / 30 =
        // 125.67 starts at 125 and runs to the edge at 130, which is 5 wide; row 2 * 4 / 8 = 1
        // leaves 3 rows.
        EXPECT_EQ(regionOf(*exports, prepared, {29, 2}, {5, 9}), (Region{rvxStsSizeReduced, 125, 1, 5, 3}));
        // Column 30 is outside the destination as well, but the empty size is reported first.
        EXPECT_EQ(regionOf(*exports, prepared, {30, 0}, {0, 1}), (Region{rvxStsBadSize, -1, -1, -1, -1}));
        EXPECT_EQ(regionOf(*exports, prepared, {30, 0}, {1, 1}), (Region{rvxStsOutOfRange, -1, -1, -1, -1}));
        RvxiBorderSize border = {};
        EXPECT_EQ(exports->getBorderSize(prepared.spec(), &border), rvxStsNoError);
        // Linear resizing has radius 1, so one pixel on each of the four sides.
        EXPECT_EQ(border.borderLeft + border.borderTop + border.borderRight + border.borderBottom, 4u);
        EXPECT_EQ(rvxiResizeGetBorderSize_L(prepared.spec(), &border), rvxStsBadSpec);
    }

    const Prepared wide(kLanczos3, {130, 6}, {30, 8}, kExportsOf<float>, true);
    RvxiPointL from;
    RvxiSizeL region;
    // Even the largest width must not overflow when the offset is added; it is clipped like any
    // other, to source columns 125 to 129.
    EXPECT_EQ(rvxiResizeGetSrcRoi_L(wide.spec(), {29, 2}, {INT64_MAX, 1}, &from, &region), rvxStsSizeReduced);
    EXPECT_EQ(region.width, 5);
    RvxiBorderSize border = {};
    EXPECT_EQ(rvxiResizeGetBorderSize_L(wide.spec(), &border), rvxStsNoError);
    // The border equals the three lobes.
    EXPECT_EQ(border.borderBottom, 3u);
    // The offset is negative too, but the family of the specification is checked before it.
    EXPECT_EQ(regionOf(kExportsOf<float>, wide, {-1, 0}, {1, 1})[0], rvxStsBadSpec);
}

TEST(ResizeSetup, QueriesFollowThePeriodOfSuperSampling) {
    const Prepared prepared(kNearest, {30, 30}, {20, 20});
    RvxiResizeSpec& spec = fieldsOf(prepared);
    spec.interpolation = rvxInterpSuper;
    // From 30 to 20 pixels the pattern repeats after 2 destination and 3 source pixels. The pairs
    // are the first and last source pixel of each: 0 to 1, then 1 to 2. The list copies the axes,
    // but pIndex still points into the specification, so the writes arrive there.
    for (const RvxiResizeAxis& axis : {spec.axisX, spec.axisY}) std::ranges::copy(std::array{0, 1, 1, 2}, axis.pIndex);
    // Column 3 is the second of period 1 and starts at 3 + 1 = 4; column 4 is the first of period
    // 2 and ends at 6 + 1 = 7, so 4 wide. Rows 4 and 5 cover 6 to 8, so 3 high.
    EXPECT_EQ(regionOf(kExportsOf<Rvx8u>, prepared, {3, 4}, {2, 2}), (Region{rvxStsNoError, 4, 6, 4, 3}));
    EXPECT_EQ(prepared.workBytes({20, 5}, 3), 96 + 32 + 32 + 2 * (8 + 12 * 32) + 64);
}

TEST(ResizeSetup, InitsCheckInOrderAndWriteNothing) {
    const Buffer block(4096), scratch(4096);
    auto* pSpec = block.data<RvxiResizeSpec>();
    Rvx8u* pInit = scratch.data();
    // Long enough to overflow the 32-bit limit of a specification, so that a call can be wrong in
    // this way besides another.
    constexpr int64_t kLong = 1 << 25;
    EXPECT_EQ(rvxiResizeNearestInit_8u({0, 1}, {1, 1}, nullptr), rvxStsNullPointer);
    // An empty destination outranks a negative source.
    EXPECT_EQ(rvxiResizeNearestInit_8u({-1, 1}, {1, 0}, pSpec), rvxStsNoOperation);
    EXPECT_EQ(rvxiResizeNearestInit_L({1, 1}, {1, -1}, rvxDataType64f, pSpec), rvxStsBadSize);
    // The type is tested before the length, so the overflow goes unreported here; the linear call
    // below, whose type is accepted, reports it.
    EXPECT_EQ(rvxiResizeNearestInit_L({1, 1}, {1, kLong}, rvxDataType64f, pSpec), rvxStsBadDataType);
    EXPECT_EQ(rvxiResizeLinearInit_L({2, 1}, {1, 1}, rvxDataType32s, pSpec), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeLinearInit_L({2, 2}, {1, kLong}, rvxDataType64f, pSpec), rvxStsSizeOverflow);
    EXPECT_EQ(rvxiResizeCubicInit_8u({0, 4}, {1, 1}, 0, 0, pSpec, nullptr), rvxStsNullPointer);
    // Cubic needs four pixels along each axis and tests this before the type.
    EXPECT_EQ(rvxiResizeCubicInit_L({3, 4}, {1, 1}, rvxDataType64f, 0, 0, pSpec, pInit), rvxStsBadSize);
    // Four lobes are not accepted either, but the negative size is reported first.
    EXPECT_EQ(rvxiResizeLanczosInit_8u({-1, 4}, {1, 1}, 4, pSpec, pInit), rvxStsBadSize);
    // Lanczos tests the number of lobes next, then the type and only then the least size, unlike
    // cubic: a width of 3 is too small for two lobes, yet the next call is told about its type.
    EXPECT_EQ(rvxiResizeLanczosInit_L({3, 4}, {1, 1}, rvxDataType64f, 4, pSpec, pInit), rvxStsNotSupported);
    EXPECT_EQ(rvxiResizeLanczosInit_L({3, 4}, {1, 1}, rvxDataType64f, 2, pSpec, pInit), rvxStsBadDataType);
    // Three lobes need six rows; five are refused before the width counts as an overflow.
    EXPECT_EQ(rvxiResizeLanczosInit_L({kLong, 5}, {1, 1}, rvxDataType8u, 3, pSpec, pInit), rvxStsBadSize);
    EXPECT_TRUE(block.isUntouched() && scratch.isUntouched());
}

TEST(ResizeSetup, ResizingChecksInOrderAndWritesNothing) {
    const Image<float> src({8, 8}), dst({16, 16});
    const Buffer work(4096);
    const Prepared wide(kLinear, {8, 8}, {16, 16}, kExportsOf<float>, true), cubic(kCubic, {8, 8}, {16, 16});
    const Prepared for8u(kLinear, {8, 8}, {16, 16}), for64f(kLinear, {8, 8}, {16, 16}, kExportsOf<double>);
    // Makes the linear function answer rvxStsNotSupported at the end of the sequence. The plain
    // cubic mark is put back afterwards to reach rvxStsBadSpec.
    markAs(cubic, {rvxInterpCubic3, true});

    // Everything is wrong, and is put right one argument at a time.
    RvxiBorderType border = 0;
    Rvx8u* pBuffer = nullptr;
    RvxiSize size = {0, -1};
    const RvxiResizeSpec* pSpec = wide.spec();
    // Not a multiple of the four bytes of a float, although wide enough for the tile.
    int dstStep = 66;
    // The destination has columns 0 to 15, so this is the first one outside.
    RvxiPoint offset = {16, 0};
    const auto call = [&] {
        return rvxiResizeLinear_32f_C1R(src.data(), src.step(), dst.data(), dstStep, offset, size, border, nullptr,
                                        pSpec, pBuffer);
    };
    // Includes side flags without a border type, a wrong type beside all four flags, and a bit
    // above the flags.
    for (const RvxiBorderType refused : {0, 3, 6, 0x70, 0xF6, 0x101, -1}) {
        border = refused;
        EXPECT_EQ(call(), rvxStsBadBorder) << refused;
    }
    // Claims that all four sides are in memory, which src does not provide. That is acceptable
    // only because each call below is refused.
    border = 0xF1;
    EXPECT_EQ(call(), rvxStsNullPointer);
    pBuffer = work.data();
    EXPECT_EQ(call(), rvxStsNoOperation);
    size.width = 4;
    // The specification belongs to the _L family. This is noticed before the negative height,
    // while the mismatch of the kind comes up only after size, step and offset.
    EXPECT_EQ(call(), rvxStsBadSpec);
    pSpec = cubic.spec();
    EXPECT_EQ(call(), rvxStsBadSize);
    size.height = 4;
    EXPECT_EQ(call(), rvxStsBadStep);
    dstStep = dst.step();
    EXPECT_EQ(call(), rvxStsOutOfRange);
    offset = {};
    EXPECT_EQ(call(), rvxStsNotSupported);
    markAs(cubic, {rvxInterpCubic3});
    // A cubic specification does not fit the linear function, even with each other argument
    // correct.
    EXPECT_EQ(call(), rvxStsBadSpec);

    // Weights of another format are refused, but only after every other test.
    for (const Prepared* other : {&for8u, &for64f}) {
        pSpec = other->spec();
        offset = {0, -1};
        EXPECT_EQ(call(), rvxStsOutOfRange);
        offset = {};
        EXPECT_EQ(call(), rvxStsBadSpec);
    }
    EXPECT_EQ(rvxiResizeLinear_8u_C1R_L(pBuffer, 8, pBuffer, 16, {}, {4, 4}, border, nullptr, wide.spec(), pBuffer),
              rvxStsBadSpec);
    auto* pDoubles = work.data<double>();
    // The function for doubles refuses a foreign specification before it looks at the size, unlike
    // the 32f form above, which checks the format last.
    EXPECT_EQ(rvxiResizeLinear_64f_C1R(pDoubles, 8, pDoubles, 8, {}, {-1, 4}, border, nullptr, for8u.spec(), pBuffer),
              rvxStsBadSpec);
    EXPECT_TRUE(dst.isUntouched() && work.isUntouched());
}

/// Resizes one pixel, at the start of the images, through a function with 32-bit or with 64-bit sizes.
template <class T, auto Function, class PointType = RvxiPointL, class SizeType = RvxiSizeL>
RvxStatus resizePixel(const void* pSrc, void* pDst, int64_t step, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
    // The untyped pointers give each instantiation the same signature, so forms of different
    // element types fit into one table of function pointers.
    const auto* src = static_cast<const T*>(pSrc);
    auto* dst = static_cast<T*>(pDst);
    using Step = std::conditional_t<std::is_same_v<SizeType, RvxiSize>, int, int64_t>;
    // The nearest forms take neither a border nor a border value, so whether the short argument
    // list is accepted decides which call is compiled.
    if constexpr (std::is_invocable_v<decltype(Function), const T*, Step, T*, Step, PointType, SizeType,
                                      const RvxiResizeSpec*, Rvx8u*>)
        return Function(src, Step(step), dst, Step(step), {}, {1, 1}, pSpec, pBuffer);
    else return Function(src, Step(step), dst, Step(step), {}, {1, 1}, rvxBorderReplicate, nullptr, pSpec, pBuffer);
}
// Supplying the 32-bit point and size types also switches the step to int.
template <class T, auto Function>
constexpr auto resizePixel32 = resizePixel<T, Function, RvxiPoint, RvxiSize>;

TEST(ResizeSetup, EachFormTakesTheKindsBuiltForItsElements) {
    // Rows of 64 bytes hold the taps of one pixel of any type.
    const Image<Rvx8u> src({64, 4});
    const Buffer work(4096);
    // The linear rows show the three groups: 8u alone, 16u, 16s and 32f together, and 64f alone. A
    // specification works within its group and is refused by the others.
    const struct {
        Kind kind;
        const TypedExports& exports;
        bool wide;
        RvxStatus (*call)(const void* pSrc, void* pDst, int64_t step, const RvxiResizeSpec*, Rvx8u*);
        RvxStatus status;
    } cases[] = {
        // One specification serves every element type but for linear resizing, which has three kinds.
        {kNearest, kExportsOf<Rvx8u>, false, resizePixel32<Rvx32f, rvxiResizeNearest_32f_C1R>, rvxStsNoError},
        {kCubic, kExportsOf<Rvx16s>, false, resizePixel32<Rvx8u, rvxiResizeCubic_8u_C1R>, rvxStsNoError},
        {kLanczos2, kExportsOf<Rvx16s>, true, resizePixel<Rvx16u, rvxiResizeLanczos_16u_C1R_L>, rvxStsNoError},
        {kLinear, kExportsOf<float>, false, resizePixel32<Rvx16s, rvxiResizeLinear_16s_C1R>, rvxStsNoError},
        {kLinear, kExportsOf<Rvx16u>, true, resizePixel<float, rvxiResizeLinear_32f_C1R_L>, rvxStsNoError},
        {kLinear, kExportsOf<float>, false, resizePixel32<Rvx8u, rvxiResizeLinear_8u_C1R>, rvxStsBadSpec},
        {kLinear, kExportsOf<Rvx8u>, false, resizePixel32<Rvx16u, rvxiResizeLinear_16u_C1R>, rvxStsBadSpec},
        {kLinear, kExportsOf<Rvx8u>, true, resizePixel<Rvx64f, rvxiResizeLinear_64f_C1R_L>, rvxStsBadSpec},
        {kLinear, kExportsOf<float>, false, resizePixel32<Rvx64f, rvxiResizeLinear_64f_C1R>, rvxStsBadSpec},
        {kLinear, kExportsOf<double>, false, resizePixel32<Rvx64f, rvxiResizeLinear_64f_C1R>, rvxStsNoError},
        {kLinear, kExportsOf<double>, true, resizePixel<Rvx64f, rvxiResizeLinear_64f_C1R_L>, rvxStsNoError},
        {kLinear, kExportsOf<double>, false, resizePixel32<float, rvxiResizeLinear_32f_C1R>, rvxStsBadSpec},
        {kLinear, kExportsOf<double>, true, resizePixel<Rvx8u, rvxiResizeLinear_8u_C1R_L>, rvxStsBadSpec},
        // The forms with 32-bit and with 64-bit sizes do not stand in for each other.
        {kCubic, kExportsOf<float>, true, resizePixel32<float, rvxiResizeCubic_32f_C1R>, rvxStsBadSpec},
        {kCubic, kExportsOf<float>, false, resizePixel<float, rvxiResizeCubic_32f_C1R_L>, rvxStsBadSpec},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Four pixels per side are the least for the four taps of kCubic and kLanczos2, the widest
        // kinds in the table.
        const Prepared prepared(c.kind, {4, 4}, {4, 4}, c.exports, c.wide);
        const Image<Rvx8u> dst(src.shape);
        EXPECT_EQ(c.call(src.data(), dst.data(), src.step(), prepared.spec(), work.data()), c.status);
        // Errors are negative. An accepted call must have written its pixel, and a refused one
        // must have written nothing.
        EXPECT_EQ(dst.isUntouched(), c.status < 0);
    }
}

TEST(ResizeSetup, LanczosTakesTwoOrThreeLobesOnly) {
    const Image<float> src({8, 8}), dst({8, 8});
    const Buffer work(4096);
    const Prepared prepared(kLanczos3, {8, 8}, {8, 8}, kExportsOf<float>);
    // Init refuses four lobes, so the number is planted in a finished specification to reach the
    // check in the resize function itself.
    fieldsOf(prepared).radiusX = 4;
    EXPECT_EQ(rvxiResizeLanczos_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), {}, {8, 8}, rvxBorderReplicate,
                                        nullptr, prepared.spec(), work.data()),
              rvxStsNotSupported);
    EXPECT_TRUE(dst.isUntouched());
}

/// Runs `init` into one block at the defaults and then in each of the caller's modes, and expects the same bytes and
/// sizes every time. A specification points into itself, so each rebuild reuses the block.
template <class Init>
void expectTheSameInEveryMode(RvxiSize src, RvxiSize dst, RvxiInterpolationType interpolation, uint32_t antialiasing,
                              Init init) {
    SCOPED_TRACE(testing::Message() << src.width << "x" << src.height << " to " << dst.width << "x" << dst.height
                                    << ", interpolation " << interpolation << ", antialiasing " << antialiasing);
    const auto sizes = [&] {
        std::array<int, 3> result{};
        result[0] = rvxiResizeGetSize_8u(src, dst, interpolation, antialiasing, &result[1], &result[2]);
        return result;
    };
    // Taken before any mode is changed, because the blocks allocated from it serve each rebuild.
    const std::array<int, 3> expectedSizes = sizes();
    // The lower limit of 1 keeps the scratch block from being empty should a kind report that it
    // needs none.
    const Buffer spec(expectedSizes[1]), initBuf(std::max(expectedSizes[2], 1));
    const auto built = [&] {
        // The layout is the specification, one byte for the status of init, and then the size of
        // the work buffer, appended below.
        std::vector<uint8_t> bytes(spec.size() + 1);
        // Has to run before the copy, since it fills the block that is copied. Only the low eight
        // bits of the status are kept.
        bytes.back() = uint8_t(init(spec.data<RvxiResizeSpec>(), initBuf.data()));
        std::memcpy(bytes.data(), spec.data(), spec.size());
        int workBytes = 0;
        // Queries the fresh specification, so that its use as well as its bytes is compared across
        // the modes.
        EXPECT_EQ(rvxiResizeGetBufferSize_8u(spec.data<RvxiResizeSpec>(), dst, 3, &workBytes), rvxStsNoError);
        bytes.resize(bytes.size() + sizeof workBytes);
        std::memcpy(bytes.data() + spec.size() + 1, &workBytes, sizeof workBytes);
        return bytes;
    };
    // Sizes and specification are produced anew on each run, so both are subject to the mode in
    // force.
    expectTheDefaultsInEveryMode([&] { return bytesOf(sizes(), built()); });
}

TEST(ResizeSetup, SpecificationsAreTheSameInEveryCallersMode) {
    // One moderate reduction, one enlargement and one strong reduction. The shortest source side
    // is 7, enough for the six taps of three lobes.
    const struct { RvxiSize src, dst; } cases[] = {{{37, 19}, {25, 13}}, {{13, 25}, {47, 70}}, {{100, 7}, {30, 3}}};
    for (const auto& [src, dst] : cases) {
        expectTheSameInEveryMode(src, dst, rvxInterpLinear, 0, [&](RvxiResizeSpec* pSpec, Rvx8u*) {
            return rvxiResizeLinearInit_8u(src, dst, pSpec);
        });
        expectTheSameInEveryMode(src, dst, rvxInterpCubic3, 0, [&](RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
            return rvxiResizeCubicInit_8u(src, dst, 0, 0.5f, pSpec, pInitBuf);
        });
        // Both lobe counts share one interpolation type, and the size query is not told which one
        // follows, so its answer has to be enough for three.
        for (const uint32_t lobes : {2u, 3u})
            expectTheSameInEveryMode(src, dst, rvxInterpLanczos, 0, [&](RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
                return rvxiResizeLanczosInit_8u(src, dst, lobes, pSpec, pInitBuf);
            });
        // The antialiasing flag of 1 must go with the antialiasing Init functions, because the
        // blocks are allocated from sizes queried with that flag.
        expectTheSameInEveryMode(src, dst, rvxInterpLinear, 1, [&](RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
            return rvxiResizeAntialiasingLinearInit(src, dst, pSpec, pInitBuf);
        });
        expectTheSameInEveryMode(src, dst, rvxInterpCubic3, 1, [&](RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
            return rvxiResizeAntialiasingCubicInit(src, dst, 0.5f, 0.25f, pSpec, pInitBuf);
        });
        expectTheSameInEveryMode(src, dst, rvxInterpLanczos, 1, [&](RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
            return rvxiResizeAntialiasingLanczosInit(src, dst, 3, pSpec, pInitBuf);
        });
    }
}

}  // namespace
}  // namespace rvx::test
