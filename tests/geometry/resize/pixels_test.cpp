/*
 * Checks the exported resize functions against the scalar model and against each other. For one
 * export, expectModel builds a source with the margins its border promises, prepares a
 * specification, resizes tile by tile and then compares the destination with modelValue, fed from
 * positions computed once per column and row. An overload repeats this over forms, kinds, fixed
 * geometries and random ones. The later tests use resizeWhole for a result in one call, which they
 * compare with constants worked by hand, with a single tile or with bands made by several threads.
 */
#include <cfenv>

#include "forms.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

struct Geometry {
    Shape src, dst;
    RvxiBorderType border = rvxBorderReplicate;
    // Larger than the fixed destinations, so by default one call covers the whole image.
    RvxiSize tile = {1 << 20, 1 << 20};
};

// The second entry is also picked by index, for hostile floating-point values and for the
// saturation test, so it must keep its place. No source side is below 6, the six taps that
// kLanczos3 needs.
const Geometry kGeometries[] = {
    {{6, 6}, {1, 1}},
    {{6, 7, 0, Guard::inFront}, {67, 23, 3}},  // mostly frame
    {{9, 8}, {9, 8, 0, Guard::inFront}, rvxBorderReplicate, {1, 1}},
    {{200, 13, 1}, {133, 9}},
    {{200, 13, 0, Guard::inFront}, {133, 9}, rvxBorderReplicate, {50, 4}},
    {{130, 50, 2, Guard::inFront, 0, true}, {30, 6, 1, Guard::behind, 0, true}, rvxBorderReplicate, {27, 5}},
    {{1500, 6}, {19, 7}},  // a window holds one pixel or two
    {{150, 6}, {211, 14}, rvxBorderInMem},
    {{20, 9, 0, Guard::inFront}, {45, 20}, rvxBorderReplicate | rvxBorderInMemTop | rvxBorderInMemLeft, {16, 7}},
    {{20, 9}, {45, 20}, rvxBorderReplicate | rvxBorderInMemBottom | rvxBorderInMemRight},
    {{20, 9}, {45, 20}, rvxBorderReplicate | rvxBorderInMemBottom | rvxBorderInMemLeft},
};
/// Several strips, whatever the filter.
const Geometry kLongRows = {{14001, 6}, {16500, 2}};

/// Sizes from the least that a kind takes, with any border, tiling, direction of rows and guarded end.
Geometry randomGeometry(Kind kind) {
    const auto shape = [](int least) {
        // The random exponent picks a scale first, so narrow images come up often beside wide
        // ones.
        return Shape{.width = least + randomIn(0, 1 << randomIn(0, 8)),
                     .height = least + randomIn(0, 9),
                     .padding = randomIn(0, 2),
                     .guard = randomIn(0, 1) ? Guard::inFront : Guard::behind,
                     .bottomUp = randomIn(0, 3) == 0};
    };
    // Nearest has radius 0 but still needs one pixel; three lobes need six.
    const Shape src = shape(std::max(2 * kind.radius, 1)), dst = shape(1);
    // The shift places four random bits where the flags for the sides in memory lie, above the
    // border type itself.
    const RvxiBorderType border = rvxBorderReplicate | randomIn(0, 15) << 4;
    return {src, dst, border, {randomIn(1, 2 * dst.width), randomIn(1, 2 * dst.height)}};
}

/// Resizes tile by tile from a source that has a margin only on the sides that are in memory.
template <class T>
void expectModel(const Export<T>& function, Kind kind, const Geometry& g, T (*value)() = randomValue<T>,
                 int rounding = FE_TONEAREST) {
    // A margin is as wide as the radius, because taps reach at most that far past an edge.
    const auto margin = [&](RvxiBorderType side) { return g.border & side ? kind.radius : 0; };
    const int left = margin(rvxBorderInMemLeft), right = margin(rvxBorderInMemRight);
    const int top = margin(rvxBorderInMemTop), bottom = margin(rvxBorderInMemBottom);
    const Image<T> src(g.src.resized(left + g.src.width + right, top + g.src.height + bottom), function.channels,
                       value);
    const Image<T> dst(g.dst, function.channels);
    const Prepared prepared(kind, {g.src.width, g.src.height}, {g.dst.width, g.dst.height}, kExportsOf<T>,
                            function.wide);
    // The margins double as flags: a nonzero one tells positionsOf not to clamp on that side.
    // Nearest has no margins and no taps, so there the flags have no effect.
    const auto columns = positionsOf(kind, g.src.width, g.dst.width, left, right);
    const auto rows = positionsOf(kind, g.src.height, g.dst.height, top, bottom);

    // Stays in force to the end of the function, so the model in expectPixels is evaluated in this
    // mode too. The specification and the positions are made before it, in the mode of the test.
    const CallerRounding callerRounding(rounding);
    const AnySize tile = {std::min(g.tile.width, g.dst.width), std::min(g.tile.height, g.dst.height)};
    const Buffer work(prepared.workBytes(tile, function.channels));
    for (int y = 0; y < g.dst.height; y += g.tile.height)
        for (int x = 0; x < g.dst.width; x += g.tile.width) {
            // The source pointer of a tile is not the image origin but the pixel the specification
            // reports for the tile's first column and row, moved past the margins.
            const RvxiPoint from = prepared.srcOffset(x, y);
            ASSERT_EQ(function.call(src.data(left + from.x, top + from.y), src.step(), dst.data(x, y), dst.step(),
                                    {x, y}, tile, g.border, prepared.spec(), work.data()),
                      rvxStsNoError)
                << function.name;
        }
    expectPixels(function.name, dst,
                 [&](int x, int y, int c) {
                     // Taps count from the first pixel inside the margins and can be negative on a
                     // side in memory, hence the shift by left and top.
                     return modelValue<T>(kind, function.channels, columns[x], rows[y],
                                          [&](int i, int j) { return src(left + i, top + j, c); });
                 },
                 {.anyNan = kind.radius > 0});
}

template <class T>
void expectModel(std::initializer_list<Kind> kinds, const std::vector<Export<T>>& functions) {
    for (const Export<T>& function : functions)
        for (const Kind& kind : kinds) {
            for (const Geometry& geometry : kGeometries) expectModel(function, kind, geometry);
            // The test is a plain if, so hostileValue has to be usable with integer types too,
            // although only floating-point ones run it.
            if (std::is_floating_point_v<T>) expectModel(function, kind, kGeometries[1], hostileValue<T>);
            for (int i = 0; i < 10; ++i) expectModel(function, kind, randomGeometry(kind));
            // The long rows are left to the forms with 32-bit sizes.
            if (!function.wide) expectModel(function, kind, kLongRows);
        }
}

TEST(Resize, NearestMatchesTheModel) {
    expectModel<Rvx8u>({kNearest}, nearestForms<Rvx8u>());
    expectModel<Rvx16u>({kNearest}, nearestForms<Rvx16u>());
    expectModel<Rvx16s>({kNearest}, nearestForms<Rvx16s>());
    expectModel<Rvx32f>({kNearest}, nearestForms<Rvx32f>());
}

TEST(Resize, LinearMatchesTheModel) {
    expectModel<Rvx8u>({kLinear}, linearForms<Rvx8u>());
    expectModel<Rvx16u>({kLinear}, linearForms<Rvx16u>());
    expectModel<Rvx16s>({kLinear}, linearForms<Rvx16s>());
    expectModel<Rvx32f>({kLinear}, linearForms<Rvx32f>());
    expectModel<Rvx64f>({kLinear}, linearForms<Rvx64f>());
}

TEST(Resize, CubicMatchesTheModel) {
    // B and C differ and neither is zero or the default, so ignoring one or swapping them would
    // change the weights.
    constexpr Kind kSharp = {rvxInterpCubic3, 2, 0.25f, 0.875f};
    expectModel<Rvx8u>({kSharp}, cubicForms<Rvx8u>());
    expectModel<Rvx16u>({kSharp}, cubicForms<Rvx16u>());
    expectModel<Rvx16s>({kSharp}, cubicForms<Rvx16s>());
    expectModel<Rvx32f>({kSharp}, cubicForms<Rvx32f>());
}

// Two lobes take the four-tap groupings of the model and three lobes the six-tap ones.
TEST(Resize, LanczosMatchesTheModel) {
    expectModel<Rvx8u>({kLanczos2, kLanczos3}, lanczosForms<Rvx8u>());
    expectModel<Rvx16u>({kLanczos2, kLanczos3}, lanczosForms<Rvx16u>());
    expectModel<Rvx16s>({kLanczos2, kLanczos3}, lanczosForms<Rvx16s>());
    expectModel<Rvx32f>({kLanczos2, kLanczos3}, lanczosForms<Rvx32f>());
}

TEST(Resize, RoundsInTheCallersMode) {
    // Doubling gives only the fractions 0.25 and 0.75. Linear results are then whole sixteenths,
    // many of them not integers, so the rounding mode shows in the pixels.
    const Geometry doubling = {{40, 8}, {80, 16}};
    for (const int rounding : {FE_UPWARD, FE_TOWARDZERO}) {
        expectModel<Rvx16s>(RVX_NAMED(rvxiResizeLinear_16s_C1R), kLinear, doubling, randomValue<Rvx16s>, rounding);
        expectModel<Rvx8u>(RVX_NAMED(rvxiResizeCubic_8u_C3R), kCubic, doubling, randomValue<Rvx8u>, rounding);
    }
}

/// The whole of one channel, with a replicated border.
template <class T>
void resizeWhole(const Export<T>& function, Kind kind, const Image<T>& src, const Image<T>& dst) {
    const AnySize size = {dst.width(), dst.height()};
    // The specification comes from the exports with 32-bit sizes, so the function must be such a
    // form as well, not an _L one.
    const Prepared prepared(kind, {src.width(), src.height()}, size, kExportsOf<T>);
    const Buffer work(prepared.workBytes(size, 1));
    // A failed ASSERT_EQ leaves only this helper; the calling test goes on to its own comparisons.
    ASSERT_EQ(function.call(src.data(), src.step(), dst.data(), dst.step(), {}, size, rvxBorderReplicate,
                            prepared.spec(), work.data()),
              rvxStsNoError);
}

TEST(Resize, CubicCornerWorkedByHand) {
    // Only the corner pixel is 100, so a result is 100 times the weight that falls on column 0,
    // times the weight that falls on row 0.
    const Image<float> src({8, 8}, 1, [](int x, int y, int) { return x + y ? 0 : 100; }), dst({16, 16});
    resizeWhole<float>(RVX_NAMED(rvxiResizeCubic_32f_C1R), kCubic, src, dst);
    // At -0.25 the taps -2 to 1 clamp to 0, 0, 0, 1. The weights on pixel 0 are -0.0234375 +
    // 0.2265625 + 0.8671875 = 1.0703125, and its square times 100 is the value.
    EXPECT_EQ(dst(0, 0), 114.556884765625f);
    // Column 1 lies at 0.25, where taps -1 and 0 carry -0.0703125 + 0.8671875 = 0.796875; times
    // 1.0703125 for the row.
    EXPECT_EQ(dst(1, 0), 85.29052734375f);
    // Position 0.75 leaves -0.0234375 + 0.2265625 = 0.203125 on pixel 0 along each axis.
    EXPECT_EQ(dst(2, 2), 4.1259765625f);
}

TEST(Resize, SumsBeyond32BitsSaturateByTheirSign) {
    // Outer cubic weights grow with C: halfway between pixels they are -0.125 * C, so -125000
    // here, and two passes multiply such weights.
    const Kind extreme = {rvxInterpCubic3, 2, 0, 1e6f}, notANumber = {rvxInterpCubic3, 2, NAN, 0};
    expectModel<Rvx8u>(RVX_NAMED(rvxiResizeCubic_8u_C1R), extreme, kGeometries[1]);
    expectModel<Rvx16s>(RVX_NAMED(rvxiResizeCubic_16s_C1R), extreme, kGeometries[1]);
    const Image<Rvx16s> src({8, 8}), dst({16, 16});
    resizeWhole<Rvx16s>(RVX_NAMED(rvxiResizeCubic_16s_C1R), notANumber, src, dst);
    // One NaN in the weights reaches each sum whatever the source holds, and the conversion is
    // expected to give the least value.
    expectPixels("NaN", dst, [](int, int, int) { return INT16_MIN; });
}

TEST(Resize, ATileNeedsOnlyItsSourceRegionAndBorder) {
    const Prepared prepared(kLanczos3, {300, 40}, {200, 90});
    const Image<Rvx8u> src({300, 40}), whole({200, 90});
    resizeWhole<Rvx8u>(RVX_NAMED(rvxiResizeLanczos_8u_C1R), kLanczos3, src, whole);
    for (const Guard guard : {Guard::inFront, Guard::behind}) {
        const Image<Rvx8u> tile({100, 9});
        RvxiPoint from;
        RvxiSize region;
        ASSERT_EQ(rvxiResizeGetSrcRoi_8u(prepared.spec(), {31, 18}, tile.size(), &from, &region), rvxStsNoError);
        // The piece holds the reported region and three pixels around it, the radius of kLanczos3,
        // and nothing more. The tile lies far enough inside the image that these pixels exist in
        // src.
        const Image<Rvx8u> piece({region.width + 6, region.height + 6, 0, guard}, 1,
                                 [&](int x, int y, int) { return src(from.x - 3 + x, from.y - 3 + y); });
        const Buffer work(prepared.workBytes({100, 9}, 1));
        ASSERT_EQ(rvxiResizeLanczos_8u_C1R(piece.data(3, 3), piece.step(), tile.data(), tile.step(), {31, 18},
                                           tile.size(), rvxBorderReplicate, nullptr, prepared.spec(), work.data()),
                  rvxStsNoError);
        expectPixels("tile", tile, [&](int x, int y, int) { return whole(31 + x, 18 + y); });
    }
}

TEST(Resize, ThreadsShareASpecification) {
    constexpr RvxiSize kBand = {333, 11};
    const Image<Rvx8u> src({500, 60}), alone({kBand.width, kBand.height * kThreads}), together(alone.shape);
    resizeWhole<Rvx8u>(RVX_NAMED(rvxiResizeLanczos_8u_C1R), kLanczos3, src, alone);
    const Prepared prepared(kLanczos3, {src.width(), src.height()}, {alone.width(), alone.height()});
    const int64_t workBytes = prepared.workBytes({kBand.width, kBand.height}, 1);
    // The specification is shared and only read, while each thread needs a work area and a band of
    // rows of its own. Bands span the full width, so they differ only in y.
    const Buffer work(workBytes * kThreads);
    runTogether([&](int thread) {
        const int y = thread * kBand.height;
        const RvxiPoint from = prepared.srcOffset(0, y);
        for (int i = 0; i < 50; ++i)
            rvxiResizeLanczos_8u_C1R(src.data(from.x, from.y), src.step(), together.data(0, y), together.step(), {0, y},
                                     kBand, rvxBorderReplicate, nullptr, prepared.spec(),
                                     work.data() + thread * workBytes);
    });
    expectPixels("bands", together, [&](int x, int y, int) { return alone(x, y); });
}

TEST(Resize, ClipsAHugeTileWithAWarning) {
    const Prepared prepared(kCubic, {8, 8}, {16, 16}, kExportsOf<Rvx8u>, true);
    // A flat source stays 7 under weights that sum to 1, so only the clipping matters. From offset
    // {10, 14} a 16 by 16 destination has 6 by 2 pixels left, the exact size of dst.
    const Image<Rvx8u> src({8, 8}, 1, [] { return 7; }), dst({6, 2});
    const Buffer work(prepared.workBytes({INT64_MAX, INT64_MAX}, 1));
    // At half scale, destination pixel {10, 14} starts at source pixel {5, 7}, which is where the
    // source pointer stands.
    EXPECT_EQ(
        rvxiResizeCubic_8u_C1R_L(src.data(5, 7), src.step(), dst.data(), dst.step(), {10, 14}, {INT64_MAX, INT64_MAX},
                                 rvxBorderReplicate, nullptr, prepared.spec(), work.data()),
        rvxStsSizeReduced);
    expectPixels("clipped", dst, [](int, int, int) { return 7; });
}

}  // namespace
}  // namespace rvx::test
