// Sizes, statuses and the regions of a specification.
#include "support/every_mode.h"
#include "warp_support.h"

namespace rvx::test {
namespace {

// Calls the warp size queries, set-ups, buffer queries and tile functions with valid arguments and
// then with spoiled ones, and checks the statuses, sizes and pixel regions that come back.
// Arguments holds one valid call, which query and setUp pass to several variants of a function
// that must agree, so a case states only what it changes. The fault lists spoil one shared
// Arguments step by step, so their order is part of the test. Later tests compare regions with an
// independent inverse of the map, compare set-ups across modes, and check how tile calls validate
// their arguments and cut the tile.
constexpr int kTooLong = 1 << 25;

/// Valid arguments of the size query and the set-ups, for a case to spoil.
struct Arguments {
    // Cases override fields with designated initialisers, which C++ accepts only in declaration
    // order, and fields left out keep these defaults. Changing a default therefore changes the
    // sizes that ReportsSizes expects.
    RvxiSize src{10, 10}, dst{200, 200};
    RvxDataType type = rvxDataType16u;
    // Source rows 0 to 9 go to 11 * y + 10, which is destination rows 10 to 109, well inside the
    // height of 200.
    Map map{{{1, 0, 0.5}, {0, 11, 10}}, rvxWarpForward};
    RvxiInterpolationType interpolation = rvxInterpNearest;
    RvxiBorderType border = rvxBorderReplicate;
    int channels = 1, smoothEdge = 0;
    const double* value = kBorderValue;
    bool hasCoeffs = true, hasResult = true;

    /// The status and both sizes, on which the two forms must agree.
    std::array<int64_t, 3> query() const {
        // No size can be -1, so a value still at -1 after the call shows that a refused query left
        // its outputs alone.
        int spec = -1, init = -1;
        int64_t specL = -1, initL = -1;
        // With hasResult off, this form gets no pointer for the second size, while the _L form
        // below gets none for the first. One fault thus covers both missing pointers.
        const RvxStatus status = rvxiWarpAffineGetSize(src, dst, type, hasCoeffs ? map.c : nullptr, interpolation,
                                                       map.direction, border, &spec, hasResult ? &init : nullptr);
        EXPECT_EQ(
            rvxiWarpAffineGetSize_L({src.width, src.height}, {dst.width, dst.height}, type, hasCoeffs ? map.c : nullptr,
                                    interpolation, map.direction, border, 99, hasResult ? &specL : nullptr, &initL),
            status);
        EXPECT_EQ(std::pair(specL, initL), (std::pair<int64_t, int64_t>(spec, init)));
        return {status, spec, init};
    }

    RvxStatus setUp(const Buffer& block) const {
        // The braced sizes let one call expression fit both the plain and the _L functions, since
        // each pair converts to the size type that the chosen function declares.
        const auto call = [&](auto init) {
            return init({src.width, src.height}, {dst.width, dst.height}, type, hasCoeffs ? map.c : nullptr,
                        map.direction, channels, border, value, smoothEdge,
                        hasResult ? block.data<RvxiWarpSpec>() : nullptr);
        };
        const RvxStatus status = call(rvxiWarpAffineNearestInit);
        // The calls run from left to right into the same block, so after success it holds what
        // rvxiWarpAffineLinearInit_L wrote. The interpolation field plays no part here; it matters
        // to query alone.
        for (const RvxStatus other :
             {call(rvxiWarpAffineNearestInit_L), call(rvxiWarpAffineLinearInit), call(rvxiWarpAffineLinearInit_L)})
            EXPECT_EQ(other, status);
        return status;
    }
};

struct Fault {
    RvxStatus status;
    void (*spoil)(Arguments&);
};

// In the two lists each fault is added to those before it, and is checked earlier than they are.
TEST(WarpSetup, ChecksInOrder) {
    // At the third entry the destination is still too high and the source still one pixel wide,
    // yet rvxStsNotSupported is expected, which shows that this check precedes both. A new entry
    // belongs below every fault whose check runs after its own.
    const Fault faults[] = {
        {rvxStsSizeOverflow, [](Arguments& a) { a.dst.height = kTooLong; }},
        {rvxStsBadSize, [](Arguments& a) { a.src.width = 1; }},
        {rvxStsNotSupported, [](Arguments& a) { a.smoothEdge = 1, a.border = 0x16; }},
        {rvxStsBadChannelCount, [](Arguments& a) { a.channels = 2; }},
        {rvxStsNullPointer, [](Arguments& a) { a.value = nullptr; }},
        {rvxStsBadCoefficients, [](Arguments& a) { a.map.c[1][2] = INFINITY; }},
        {rvxStsBadCoefficients,
         [](Arguments& a) {
             // Replaces the infinite coefficient with finite ones whose determinant is 1 * (1 +
             // 1e-11) - 1 * 1, about 1e-11, so this entry tests a nearly singular map rather than
             // a non-finite one.
             a.map = {{{1, 1, 0}, {1, 1 + 1e-11, 0}}};
         }},
        {rvxStsBadDirection, [](Arguments& a) { a.map.direction = 2; }},
        {rvxStsBadDataType, [](Arguments& a) { a.type = rvxDataType32s; }},
        {rvxStsBadSize, [](Arguments& a) { a.dst.width = 0; }},
        {rvxStsNullPointer, [](Arguments& a) { a.hasCoeffs = false; }},
        {rvxStsNullPointer, [](Arguments& a) { a.hasCoeffs = true, a.hasResult = false; }},
        {rvxStsBadBorder, [](Arguments& a) { a.border = rvxBorderInMemTop; }},
        {rvxStsBadBorder, [](Arguments& a) { a.border = 0x101; }},
        {rvxStsBadBorder, [](Arguments& a) { a.border = rvxBorderReplicate - 0x100; }},
    };
    // Faults pile up here and are not reset between entries. An entry that needs an earlier fault
    // gone must undo it, as the missing result does by setting hasCoeffs back to true; otherwise
    // the null coefficients could account for the same status.
    Arguments arguments;
    const Buffer block(8192);
    for (const Fault& fault : faults) {
        fault.spoil(arguments);
        EXPECT_EQ(arguments.setUp(block), fault.status) << &fault - faults;
    }
    // A set-up refused for any of these faults must not have written to the block, not even to
    // clear a tag.
    EXPECT_TRUE(block.isUntouched());
}

TEST(WarpSetup, SizeQueryChecksInOrder) {
    // The order differs from that of the set-ups. The query checks for a size overflow before the
    // data type and for a null result before the border, while the set-ups check the overflow last
    // of all and the border before the null result.
    const Fault faults[] = {
        {rvxStsBadSize, [](Arguments& a) { a.src.height = 1; }},
        {rvxStsBadCoefficients, [](Arguments& a) { a.map.c[0][1] = NAN; }},
        {rvxStsBadDirection, [](Arguments& a) { a.map.direction = -1; }},
        {rvxStsBadInterpolation, [](Arguments& a) { a.interpolation = rvxInterpCubic; }},
        {rvxStsBadDataType, [](Arguments& a) { a.type = 0; }},
        {rvxStsSizeOverflow, [](Arguments& a) { a.src.width = kTooLong; }},
        {rvxStsBadSize, [](Arguments& a) { a.dst.height = -1; }},
        {rvxStsNullPointer, [](Arguments& a) { a.hasCoeffs = false; }},
        {rvxStsBadBorder, [](Arguments& a) { a.border = rvxBorderMirror; }},
        {rvxStsBadBorder, [](Arguments& a) { a.border = INT32_MIN + rvxBorderConst; }},
        {rvxStsNullPointer, [](Arguments& a) { a.hasResult = false; }},
    };
    Arguments arguments;
    for (const Fault& fault : faults) {
        fault.spoil(arguments);
        EXPECT_EQ(arguments.query(), (std::array<int64_t, 3>{fault.status, -1, -1})) << &fault - faults;
    }
}

TEST(WarpSetup, RefusesMapsThatVanishOrOverflow) {
    // These coefficients are finite, but values derived from them are not usable. Inverting the
    // third map needs an offset of -1e308 / 1e-3, or -1e311, beyond the range of a double; the
    // determinant of the last contains 1e170 * 1e170 = 1e340, which becomes infinite.
    const Map maps[] = {
        {{{1e-9, 0, 0}, {0, 1e-9, 0}}, rvxWarpForward},  {{{1e-9, 0, 0}, {0, 1e-9, 0}}, rvxWarpBackward},
        {{{1e-3, 0, 1e308}, {0, 1, 0}}, rvxWarpForward}, {{{1e308, 0, 0}, {0, 1, 0}}, rvxWarpForward},
        {{{1, 0, 1e300}, {0, 1, 0}}, rvxWarpForward},    {{{1e170, 1e170, 5}, {-1e130, 1e170, 5}}, rvxWarpForward}};
    for (const Map& map : maps) {
        const Buffer block(8192);
        // A valid specification is written first so that the refused set-up has something to
        // invalidate. Unlike the refusals in ChecksInOrder, this one must reset the tag, or a
        // caller who ignored the status could go on with the old map.
        ASSERT_EQ(Arguments{}.setUp(block), rvxStsNoError);
        EXPECT_EQ(Arguments{.map = map}.query()[0], rvxStsBadCoefficients) << &map - maps;
        EXPECT_EQ(Arguments{.map = map}.setUp(block), rvxStsBadCoefficients);
        EXPECT_EQ(tagOf(block.data<RvxiWarpSpec>()), SpecTag{});
    }
}

// Rounding flattens the source under this map, but not the source widened by the cubic taps' reach.
TEST(WarpSetup, SizeQueryRefusesWhatTheSetUpsRefuse) {
    // Near 1.48e17 neighbouring doubles are 32 apart, while the nine by six source spans only
    // 0.548 * 8 + 3 * 5, about 19.4, in that coordinate. Distinct corners can therefore round to
    // the same value.
    const Map flattening{{{-0.548, -3.0, 1.48e17}, {-720.5, -77.0, -0.896}}, rvxWarpForward};
    const Arguments flat{.src = {9, 6}, .dst = {58, 25}, .type = rvxDataType8u, .map = flattening, .border = 0x27};
    const Buffer block(8192), init(8192);
    EXPECT_EQ(flat.setUp(block), rvxStsBadCoefficients);
    EXPECT_EQ(rvxiWarpAffineCubicInit(flat.src, flat.dst, flat.type, flat.map.c, flat.map.direction, 1, 0, 0.5,
                                      flat.border, kBorderValue, 0, block.data<RvxiWarpSpec>(), init.data()),
              rvxStsBadCoefficients);
    // The query must refuse for each kind, including cubic, whose wider reach would hide the
    // flattening if the query tested only the widened source.
    for (const RvxiInterpolationType kind : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3}) {
        Arguments query = flat;
        query.interpolation = kind;
        EXPECT_EQ(query.query(), (std::array<int64_t, 3>{rvxStsBadCoefficients, -1, -1})) << kind;
    }
}

TEST(WarpSetup, ReportsSizes) {
    const Map identity{{{1, 0, 0}, {0, 1, 0}}}, doubling{{{2, 0, 0}, {0, 2, 0}}, rvxWarpForward},
        away{{{2, 0, 500}, {0, 1, 0}}, rvxWarpForward};
    // Bytes that the expected sizes count for a region of the given number of rows; 19 rows take 8
    // * 19 + 16 = 168.
    constexpr auto spans = [](int rows) { return 8 * rows + 16; };
    constexpr int kCubicTables = 240 + 4 * (32 + 32) + 64;
    // Row counts follow from mapping the source edges. Under doubling, a linear inner region
    // covers source rows 0 to 9, so destination rows 0 to 18, which is 19. With a constant border
    // the outer region reaches from -1 to 10, so -2 to 20, cut to 0 to 20, which is 21. Cubic
    // needs a neighbour on each side, so its inner region covers 1 to 8, giving rows 2 to 16, or
    // 15. Nearest reaches half a pixel: -0.5 to 9.5 under the default map gives rows 5 to 114, or
    // 110.
    const std::pair<Arguments, std::array<int64_t, 3>> cases[] = {
        {{}, {0, 336 + spans(100), 64}},
        {{.border = rvxBorderConst}, {0, 336 + spans(100) + spans(110), 64}},
        {{.map = identity, .interpolation = rvxInterpLinear}, {0, 416, 64}},
        {{.map = {{{1, 0, -200}, {0, 1, 0}}}, .border = rvxBorderTransparent}, {rvxStsNothingCovered, 416, 64}},
        {{.map = away}, {0, 360, 64}},
        {{.map = away, .border = 0x11}, {rvxStsNothingCovered, 360, 64}},
        {{.map = away, .border = rvxBorderInMem}, {rvxStsNothingCovered, 360, 64}},
        {{.type = rvxDataType8u, .map = doubling, .interpolation = rvxInterpLinear}, {0, 336 + spans(19), 64}},
        {{.map = doubling, .interpolation = rvxInterpLinear}, {0, 336 + spans(19) + 304 + 8 * (224 + 224), 64}},
        {{.map = doubling, .interpolation = rvxInterpLinear, .border = rvxBorderConst},
         {0, 336 + spans(19) + spans(21) + 304 + 8 * 64, 64}},
        {{.type = rvxDataType64f, .map = identity, .interpolation = rvxInterpCubic3}, {0, 416 + spans(8), 64}},
        {{.map = doubling, .interpolation = rvxInterpCubic3, .border = rvxBorderConst},
         {0, 336 + spans(15) + spans(23) + kCubicTables + 8 * 192, 320}},
        {{.map = doubling, .interpolation = rvxInterpCubic3, .border = rvxBorderTransparent},
         {0, 336 + spans(15) + spans(19) + kCubicTables + 8 * 192, 320}},
        {{.map = {{{0.6, 0, 0}, {0, 2, 0}}, rvxWarpForward}, .interpolation = rvxInterpCubic3, .border = 0x17},
         {0, 336 + spans(17) + spans(23), 64}},
        {{.src = {3, 3}, .map = doubling, .interpolation = rvxInterpCubic3}, {0, 360, 64}},
        // Every side in memory: the inner region is the source itself, whatever the kind.
        {{.src = {3, 3}, .map = doubling, .interpolation = rvxInterpCubic3, .border = 0xF1}, {0, 1976, 320}},
    };
    for (const auto& one : cases) EXPECT_EQ(one.first.query(), one.second) << &one - cases;

    // Exactly the size the query reports for this map. With border 0x11 the query warns that
    // nothing is covered, but the set-ups return no error, so the two statuses need not match.
    const Buffer block(360);
    EXPECT_EQ((Arguments{.map = away, .border = 0x11}.setUp(block)), rvxStsNoError);
    EXPECT_EQ((Arguments{.map = away, .border = 0x17}.setUp(block)), rvxStsNothingCovered);
}

TEST(WarpSetup, RegionsHoldThePixelsThatMapIntoTheSource) {
    for (int round = 0; round < 400; ++round) {
        // Every other map has coefficients in halves, so that edges and corners fall on pixels.
        const auto random = [&](double limit) {
            return round % 2 ? randomIn(-limit, limit) : std::round(randomIn(-limit, limit) * 2) / 2;
        };
        const Map map{{{random(2), random(2), random(40)}, {random(2), random(2), random(40)}}, rvxWarpForward};
        const auto& c = map.c;
        const double det = c[0][0] * c[1][1] - c[0][1] * c[1][0];
        // The inverse below divides by the determinant, so nearly singular maps would make the
        // reference itself unreliable.
        if (std::abs(det) < 0.1) continue;
        const Warp warp(kLinear32f, {21, 13}, {30, 25}, map, rvxBorderConst);
        const warp::Spec spec = warp.contents();
        // A specification marked as a shift skips the comparison, because the condition ends the
        // loop before its first row.
        for (int y = 0; y < 25 && !spec.isShift; ++y)
            for (int x = 0; x < 30; ++x) {
                // Solves the forward map for the source point (u, v) of this pixel by Cramer's
                // rule, independently of the regions being tested.
                const double dx = x - c[0][2], dy = y - c[1][2], u = (c[1][1] * dx - c[0][1] * dy) / det,
                             v = (c[0][0] * dy - c[1][0] * dx) / det;
                // Distance outside the source, whose columns 0 to 20 centre on 10 and rows 0 to 12
                // on 6; it is zero or negative inside. For u = 20.5 and v = 6 it is max(0.5, -6) =
                // 0.5, so the pixel belongs to the outer region but not to the inner one.
                const double beyond = std::max(std::abs(u - 10) - 10, std::abs(v - 6) - 6);
                // Rows have no tolerance, so a pixel exactly on an edge may be lost at the destination's sides.
                if ((x == 0 || x == 29) && (beyond == 0 || beyond == 1)) continue;
                ASSERT_EQ(spec.inner.columnsIn(y).contains(x), beyond <= 0) << warp.what << " at " << x << ' ' << y;
                ASSERT_EQ(spec.outer.columnsIn(y).contains(x), beyond <= 1) << warp.what << " at " << x << ' ' << y;
            }
    }
}

TEST(WarpSetup, ColumnsHaveAToleranceAndRowsNone) {
    const auto innerOf = [](double offset) {
        const Warp warp(kNearest8u, {4, 4}, {9, 9}, {{{1, 0, offset}, {0, 1, offset}}, rvxWarpForward},
                        rvxBorderTransparent);
        const warp::Region inner = warp.contents().inner;
        // Row 3 lies within the region for each offset tried below, so its columns can be compared
        // even when the first or last row drops out.
        return std::array{inner.columnsIn(3).first, inner.columnsIn(3).last, inner.rows.first, inner.rows.last};
    };
    // A shift of exactly 2 would give columns and rows 2 to 5. With 1e-14 more, row 2 maps to
    // -1e-14 and is lost, while column 2 is kept by the tolerance. With 1e-14 less, row 5 maps
    // just past 3 and is lost instead. An error of 1e-7 exceeds the tolerance, so column 2 goes
    // too.
    EXPECT_EQ(innerOf(2 + 1e-14), (std::array<int64_t, 4>{2, 5, 3, 5}));
    EXPECT_EQ(innerOf(2 - 1e-14), (std::array<int64_t, 4>{2, 5, 2, 4}));
    EXPECT_EQ(innerOf(2 + 1e-7), (std::array<int64_t, 4>{3, 5, 3, 5}));
}

/// Expects a size query's two sizes, and the bytes that a set-up writes into one block of that size with its status,
/// to be the same in every mode. A specification holds addresses within its block.
template <class Query, class SetUp>
void expectSetUpsInEveryMode(Query query, SetUp setUp) {
    int bytes = 0, initBytes = 0;
    ASSERT_GE(query(&bytes, &initBytes), 0);
    // One block serves all modes, so the addresses stored in a specification come out the same
    // each time. A block allocated per mode would make equal specifications differ.
    Buffer block(bytes), initBuffer(initBytes);
    expectTheDefaultsInEveryMode([&] {
        int spec = 0, init = 0;
        EXPECT_GE(query(&spec, &init), 0);
        // Bytes that a set-up leaves unwritten then compare equal, and nothing from the previous
        // mode can pass for its output.
        std::memset(block.data(), 0xA5, bytes);
        const RvxStatus status = setUp(block.data<RvxiWarpSpec>(), initBuffer.data());
        std::vector<uint8_t> result(block.data(), block.data() + bytes);
        // Appends the sizes and the status to the bytes, lowest byte first, so that one comparison
        // covers them all: 0x0250 is stored as 50, 02, 00, 00.
        for (const int value : {spec, init, int(status)})
            for (int k = 0; k < 4; ++k) result.push_back(uint8_t(value >> 8 * k));
        return result;
    });
}

TEST(WarpSetup, SizesAndSpecificationsAreTheSameInEveryMode) {
    const RvxiSize src{37, 19}, dst{25, 13};
    const Map maps[] = {{{{0.83, -0.31, 4.3}, {0.27, 0.91, -1.7}}, rvxWarpForward},
                        {{{0.61, 0, 0.3}, {0, 0.7, -0.45}}, rvxWarpForward},  // a scale, warped as a resize
                        {{{1.3, 0.2, -3.1}, {-0.1, 1.7, 2.9}}, rvxWarpBackward}};
    const double perspective[3][3] = {{0.9, -0.2, 5.5}, {0.15, 1.05, -3.5}, {0.0011, -0.0007, 1}};
    for (const int kind : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3})
        for (const RvxDataType type : {rvxDataType8u, rvxDataType32f})
            for (const RvxiBorderType border : {int(rvxBorderTransparent), rvxBorderInMem | rvxBorderReplicate}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", type " << type << ", border " << border);
                for (const Map& m : maps) {
                    SCOPED_TRACE(testing::Message() << "affine map " << &m - maps);
                    expectSetUpsInEveryMode(
                        [&](int* spec, int* init) {
                            return rvxiWarpAffineGetSize(src, dst, type, m.c, kind, m.direction, border, spec, init);
                        },
                        [&](RvxiWarpSpec* spec, Rvx8u* init) {
                            // Only the cubic set-up takes the initialisation buffer; the other two
                            // ignore it, though the query still reports a size for it.
                            return kind == rvxInterpCubic3
                                       ? rvxiWarpAffineCubicInit(src, dst, type, m.c, m.direction, 3, 0, 0.5, border,
                                                                 kBorderValue, 0, spec, init)
                                   : kind == rvxInterpLinear
                                       ? rvxiWarpAffineLinearInit(src, dst, type, m.c, m.direction, 3, border,
                                                                  kBorderValue, 0, spec)
                                       : rvxiWarpAffineNearestInit(src, dst, type, m.c, m.direction, 3, border,
                                                                   kBorderValue, 0, spec);
                        });
                }
                SCOPED_TRACE("perspective");
                const RvxiRect roi{1, 2, 33, 16};
                expectSetUpsInEveryMode(
                    [&](int* spec, int* init) {
                        return rvxiWarpPerspectiveGetSize(src, roi, dst, type, perspective, kind, rvxWarpForward,
                                                          border, spec, init);
                    },
                    [&](RvxiWarpSpec* spec, Rvx8u* init) {
                        return kind == rvxInterpCubic3
                                   ? rvxiWarpPerspectiveCubicInit(src, roi, dst, type, perspective, rvxWarpForward, 3,
                                                                  0, 0.5, border, kBorderValue, 0, spec, init)
                               : kind == rvxInterpLinear
                                   ? rvxiWarpPerspectiveLinearInit(src, roi, dst, type, perspective, rvxWarpForward, 3,
                                                                   border, kBorderValue, 0, spec)
                                   : rvxiWarpPerspectiveNearestInit(src, roi, dst, type, perspective, rvxWarpForward, 3,
                                                                    border, kBorderValue, 0, spec);
                    });
            }
}

TEST(WarpBuffer, SizesAndStatuses) {
    const Map doubling{{{2, 0, 0}, {0, 2, 0}}, rvxWarpForward};
    const Warp nearest(kNearest8u, {10, 10}, {100, 50}, doubling, rvxBorderConst);
    const Warp scaled(kLinear32f, {10, 10}, {100, 50}, doubling, rvxBorderConst);
    const auto query = [](const RvxiWarpSpec* spec, RvxiSize tile) {
        int bytes = -1;
        const RvxStatus status = rvxiWarpGetBufferSize(spec, tile, &bytes);
        return std::pair(status, bytes);
    };
    const auto queryL = [](const RvxiWarpSpec* spec, RvxiSizeL tile) {
        int64_t bytes = -1;
        const RvxStatus status = rvxiWarpGetBufferSize_L(spec, tile, &bytes);
        return std::array<int64_t, 2>{status, bytes};
    };
    const auto is = [](RvxStatus status, int bytes) { return std::pair(status, bytes); };
    const auto isL = [](RvxStatus status, int64_t bytes) { return std::array<int64_t, 2>{status, bytes}; };
    // The statuses show the order of checks: a null pointer, then a specification of the wrong
    // form, then a negative side, then an empty tile. Hence {0, -1} is a bad size rather than no
    // operation, and {-1, 1} with the other form's specification is a bad specification.
    EXPECT_EQ(query(nearest.spec(), {100, 50}), is(rvxStsNoError, 128));
    EXPECT_EQ(query(nearest.spec(), {101, 1}), is(rvxStsSizeReduced, 128));
    EXPECT_EQ(query(nearest.spec(), {0, 5}), is(rvxStsNoOperation, 0));
    EXPECT_EQ(query(nearest.spec(), {0, -1}), is(rvxStsBadSize, -1));
    EXPECT_EQ(query(scaled.spec(), {-1, 1}), is(rvxStsBadSpec, -1));
    EXPECT_EQ(query(nullptr, {-1, 1}), is(rvxStsNullPointer, -1));
    EXPECT_EQ(rvxiWarpGetBufferSize(scaled.spec(), {1, 1}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(queryL(nearest.spec(), {1, 1}), isL(rvxStsBadSpec, -1));
    EXPECT_EQ(queryL(scaled.spec(), {100, 50}), isL(rvxStsNoError, 1600));
    // The size follows the width asked for, not the width left after cutting to the destination:
    // 12 bytes for each of 2^30 columns plus 160. That exceeds an int, and at 2^62 columns the
    // product exceeds even int64_t.
    EXPECT_EQ(queryL(scaled.spec(), {int64_t{1} << 30, 1}), isL(rvxStsSizeReduced, (int64_t{12} << 30) + 160));
    EXPECT_EQ(queryL(scaled.spec(), {int64_t{1} << 62, 1}), isL(rvxStsSizeOverflow, -1));

    // The scaled tables of a cubic warp of three channels, and a perspective header, which serves no `_L` function.
    warp::Spec spec = scaled.contents();
    // The new tag also drops the mark of the _L form, so from here on the plain query accepts this
    // specification and the _L query refuses it.
    spec.tag = warp::warpTag(warp::rvxTagWarpAffine, rvxInterpCubic3, rvxDataType32f, 3);
    spec.writeTo(scaled.spec());
    EXPECT_EQ(query(scaled.spec(), {100, 50}), is(rvxStsNoError, 5632));
    EXPECT_EQ(query(scaled.spec(), {1 << 26, 1}), is(rvxStsSizeOverflow, -1));
    spec.tag.family = warp::rvxTagWarpPersp;
    spec.writeTo(scaled.spec());
    EXPECT_EQ(query(scaled.spec(), {150, 1}), is(rvxStsSizeReduced, 13056));
    EXPECT_EQ(queryL(scaled.spec(), {5, 1}), isL(rvxStsBadSpec, -1));
}

TEST(WarpTile, ChecksInOrder) {
    forEachForm([]<class T>(const Form<T>& form) {
        const Map turn{{{0, 1, 0}, {1, 0, 0}}};
        const auto specFor = [&](auto change) {
            Form<T> other = form;
            change(other);
            return Warp(other, {4, 4}, {8, 8}, turn, rvxBorderConst);
        };
        const Warp own(form, {4, 4}, {8, 8}, turn, rvxBorderConst);
        const auto otherWidth = specFor([](Form<T>& f) { f.isL ^= true; });
        const auto otherChannels = specFor([](Form<T>& f) { f.channels = f.channels == 1 ? 3 : 1; });
        // Exclusive or with both values turns nearest into linear and linear into nearest, which
        // relies on the two sharing no bit.
        const auto otherKind = specFor([](Form<T>& f) { f.interpolation ^= rvxInterpNearest | rvxInterpLinear; });
        const Image<T> src({4, 4}, form.channels), dst({8, 8}, form.channels);
        Rvx8u buffer[128];
        const auto call = [&](const Warp<T>& warp, Area tile, int srcOdd = 0, int dstOdd = 0) {
            return form.call(src.data(), src.step() + srcOdd, dst.data(), dst.step() + dstOdd, tile, warp.spec(),
                             buffer);
        };
        // A specification of the other form is reported even when the pointers are null. With a
        // matching one, each null pointer is reported although the tile is empty.
        EXPECT_EQ(form.call(nullptr, 0, nullptr, 0, {}, otherWidth.spec(), nullptr), rvxStsBadSpec);
        EXPECT_EQ(form.call(nullptr, 0, dst.data(), 0, {}, own.spec(), buffer), rvxStsNullPointer);
        EXPECT_EQ(form.call(src.data(), 0, nullptr, 0, {}, own.spec(), buffer), rvxStsNullPointer);
        EXPECT_EQ(form.call(src.data(), 0, dst.data(), 0, {}, nullptr, buffer), rvxStsNullPointer);
        EXPECT_EQ(form.call(src.data(), 0, dst.data(), 0, {}, own.spec(), nullptr), rvxStsNullPointer);
        // An empty tile ends the call before the kind is compared, but a negative side does not
        // count as empty, so the next call gets as far as the mismatch.
        EXPECT_EQ(call(otherKind, {0, 0, 5, 0}), rvxStsNoOperation);
        EXPECT_EQ(call(otherKind, {0, 0, 0, -1}), rvxStsBadSpec);
        EXPECT_EQ(call(otherChannels, {0, 0, 1, 1}), rvxStsBadSpec);
        EXPECT_EQ(call(own, {8, 0, 0, -1}, 1), rvxStsBadSize);
        // Half an element makes the step indivisible by the element size. For one-byte types it is
        // 0, so the step stays valid and the call goes on to the tile, whose x of 8 is already
        // past the last column.
        EXPECT_EQ(call(own, {8, 0, 1, 1}, sizeof(T) / 2), sizeof(T) > 1 ? rvxStsBadStep : rvxStsOutOfRange);
        EXPECT_EQ(call(own, {0, -1, 1, 1}, 0, 1), sizeof(T) > 1 ? rvxStsBadStep : rvxStsOutOfRange);
        EXPECT_TRUE(dst.isUntouched());
    });
    const Image<Rvx16u> image({4, 4});
    Rvx8u buffer[128];
    const Warp bytes(kNearest8u, {4, 4}, {4, 4}, {{{1, 0, 0}, {0, 1, 0}}}, rvxBorderConst);
    // The specification was made for 8-bit pixels, so the 16-bit function must refuse it although
    // kind, channels and form agree.
    EXPECT_EQ(rvxiWarpAffineNearest_16u_C1R(image.data(), 8, image.data(), 8, {0, 0}, {1, 1}, bytes.spec(), buffer),
              rvxStsBadSpec);
}

TEST(WarpTile, IsCutToTheDestination) {
    forEachForm([]<class T>(const Form<T>& form) {
        const Image<T> src({4, 4}, form.channels), dst({3, 2}, form.channels);
        const auto statusOf = [&](double shift, RvxiBorderType border) {
            // The tile starts at (17, 6) in a 20 by 8 destination, so it is cut to 3 by 2, the
            // size of dst. Adding the height INT32_MAX to 6 would overflow an int, so the cut
            // cannot rely on that sum.
            return Warp(form, src.size(), {20, 8}, {{{1, 0.1, shift}, {0, 1, 0}}}, border)(
                src.data(), src.step(), dst.data(), dst.step(), {17, 6, 4, INT32_MAX});
        };
        // Without a shift the map covers part of the destination but misses this tile, and forms
        // differ in whether they report that. With a shift of 99 the whole destination is missed,
        // and that status takes precedence over the reduced size.
        EXPECT_EQ(statusOf(0, rvxBorderTransparent), form.missStatus() ? rvxStsNothingCovered : rvxStsSizeReduced);
        EXPECT_EQ(statusOf(99, rvxBorderTransparent), rvxStsNothingCovered);
        EXPECT_TRUE(dst.isUntouched());
        // A constant border has pixels to write even where the source is missed, so the cut is the
        // only thing to report and all of dst receives the border value.
        EXPECT_EQ(statusOf(99, rvxBorderConst), rvxStsSizeReduced);
        expectPixels(form.name, dst, [](int, int, int c) { return T(kBorderValue[c]); });
    });
}

}  // namespace
}  // namespace rvx::test
