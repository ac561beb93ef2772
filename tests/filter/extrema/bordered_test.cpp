// Sizes, statuses and results of the minimum and maximum filters, against the extremum of every window.
#include "harness.h"

namespace rvx::test {
namespace {

// The expected sizes are exact bytes, so a change in how the working buffer is laid out shows up
// here even when the filters still give right results.
TEST(ExtremumBufferSize, IsWhatCallersLayTheirBuffersOutBy) {
    const struct {
        RvxiSize roi, mask;
        RvxDataType type;
        int channels, bytes;
    } cases[] = {
        {{64, 48}, {5, 5}, rvxDataType8u, 1, 800},    {{64, 48}, {5, 5}, rvxDataType32f, 3, 8896},
        {{4, 4}, {5, 5}, rvxDataType8u, 1, 288},      {{10, 10}, {3, 1}, rvxDataType8u, 1, 128},
        {{10, 10}, {1, 1}, rvxDataType8u, 1, 96},     {{100, 100}, {4, 4}, rvxDataType16s, 4, 7392},
        {{640, 480}, {3, 3}, rvxDataType8u, 1, 3936}, {{8, 100}, {9, 3}, rvxDataType32f, 1, 6784},
    };
    // The maximum and minimum queries must agree on each row, as both are held to the same
    // expected size.
    for (const auto& c : cases)
        for (const auto query : {rvxiFilterMaxBorderGetBufferSize, rvxiFilterMinBorderGetBufferSize}) {
            // Starting from -1, which is no expected size, makes a query that reports success
            // without writing fail the comparison.
            int bytes = -1;
            EXPECT_EQ(query(c.roi, c.mask, c.type, c.channels, &bytes), 0);
            EXPECT_EQ(bytes, c.bytes) << c.roi.width << " x " << c.roi.height << ", type " << c.type;
        }
}

// Rows break several rules at once, and the expected status names the rule that must win: null
// pointer, ROI, mask, channel count, then data type. The first row breaks all five and must report
// the null pointer. Keep the extra bad arguments when editing a row, or it no longer tests the
// order.
TEST(ExtremumBufferSize, ChecksInTheStatedOrderAndWritesOnlyOnSuccess) {
    // The overflow rows sit at the edge of 32 bits: 46341 squared is 2147488281, just above the
    // largest int of 2147483647, and 1 << 28 pixels of four 4-byte channels make a row of 2^32
    // bytes, which would wrap to 0.
    const struct {
        RvxiSize roi, mask;
        RvxDataType type;
        int channels;
        bool null;
        RvxStatus status;
    } cases[] = {
        {{0, 1}, {0, 3}, 0, 2, true, rvxStsNullPointer},
        {{1, 0}, {0, 3}, 0, 2, false, rvxStsBadSize},
        {{4, 4}, {0, 3}, 0, 2, false, rvxStsBadMaskSize},
        {{4, 4}, {3, -1}, 0, 2, false, rvxStsBadMaskSize},
        {{4, 4}, {2, 2}, rvxDataType32u, 2, false, rvxStsBadChannelCount},
        {{4, 4}, {2, 2}, rvxDataType32u, 1, false, rvxStsBadDataType},
        {{4, 4}, {2, 2}, rvxDataType64f, 4, false, rvxStsBadDataType},
        // Sizes that wrapped in 32 bits: a huge mask, and a huge ROI.
        {{4, 4}, {46341, 46341}, rvxDataType8u, 1, false, rvxStsSizeOverflow},
        {{70000, 70000}, {70001, 3}, rvxDataType8u, 4, false, rvxStsSizeOverflow},
        {{1 << 28, 2}, {3, 3}, rvxDataType32f, 4, false, rvxStsSizeOverflow},
    };
    for (const auto& c : cases)
        for (const auto query : {rvxiFilterMaxBorderGetBufferSize, rvxiFilterMinBorderGetBufferSize}) {
            int bytes = -1;
            // The distance from the start of the table is the row's index, printed to find the
            // failing case.
            EXPECT_EQ(query(c.roi, c.mask, c.type, c.channels, c.null ? nullptr : &bytes), c.status) << &c - cases;
            EXPECT_EQ(bytes, -1) << &c - cases;
        }
}

/// A call whose arguments are replaced one by one.
struct Arguments {
    // The defaults form a valid call, so each table row names just what it changes. Designated
    // initializers must follow the order of declaration, so reordering these members breaks the
    // tables that use them.
    bool nullSrc = false, nullDst = false, nullBuffer = false, nullValue = false;
    RvxiSize roi = {4, 4}, mask = {3, 3};
    RvxiBorderType border = rvxBorderReplicate;
};

/// Fails the test if a failing call has written anything.
template <class T>
RvxStatus callWith(const Extremum<T>& filter, const Arguments& a) {
    // The source is sized for the widest pixel, 16 bytes, with its neighbours in memory. Starting
    // at byte 160 leaves one row of 128 above and 32 bytes to the left. A 4-pixel row then ends at
    // byte 96 at most, and with a 3 x 3 mask the next pixel ends at 112, still inside the row.
    const Buffer src(128 * 7), dst(128 * 4), buffer(4096);
    // Four elements serve the largest layout, and one-channel filters get the first of them by
    // value.
    const T value[4] = {};
    // Steps count bytes while pointers count elements, hence the division of 160 by the element
    // size. The destination step of 64 holds exactly four pixels of 16 bytes.
    const RvxStatus status =
        filter(a.nullSrc ? nullptr : src.data<T>() + 160 / sizeof(T), 128, a.nullDst ? nullptr : dst.data<T>(), 64,
               a.roi, a.mask, a.border, a.nullValue ? nullptr : value, a.nullBuffer ? nullptr : buffer.data());
    // A successful call may fill both blocks, so they are compared only after an error.
    if (status != rvxStsNoError) {
        EXPECT_TRUE(dst.isUntouched() && buffer.isUntouched()) << filter.name();
    }
    return status;
}

// Holds every filter of one element type to the same table. Null source, destination and buffer
// come first, then ROI, mask and border, and last the constant, whose null is an error only for
// pixel layouts with a constant border. A buffer and a constant are demanded even for a 1 x 1
// mask, which never reaches outside the ROI.
template <class T, size_t N>
void checkArguments(const Extremum<T> (&filters)[N]) {
    // In a border such as 0xF6 the low four bits give the kind and the high four the sides in
    // memory. Bad kinds must be refused with side bits (0x12, 0x70) and without them.
    const struct {
        Arguments arguments;
        RvxStatus one, pixels;  ///< Of C1, whose value is never null, and of the others.
    } cases[] = {
        {{.nullSrc = true, .roi = {0, 4}}, rvxStsNullPointer, rvxStsNullPointer},
        {{.nullDst = true, .mask = {0, 0}}, rvxStsNullPointer, rvxStsNullPointer},
        {{.nullBuffer = true, .mask = {1, 1}}, rvxStsNullPointer, rvxStsNullPointer},
        {{.roi = {0, 4}, .mask = {0, 3}}, rvxStsBadSize, rvxStsBadSize},
        {{.roi = {4, -2}, .border = -1}, rvxStsBadSize, rvxStsBadSize},
        {{.mask = {0, 3}, .border = 256}, rvxStsBadMaskSize, rvxStsBadMaskSize},
        {{.mask = {3, 0}}, rvxStsBadMaskSize, rvxStsBadMaskSize},
        {{.nullValue = true, .border = 256}, rvxStsBadBorder, rvxStsBadBorder},
        {{.border = -1}, rvxStsBadBorder, rvxStsBadBorder},
        {{.border = 0x70}, rvxStsBadBorder, rvxStsBadBorder},
        {{.border = rvxBorderTransparent}, rvxStsBadBorder, rvxStsBadBorder},
        {{.mask = {1, 1}, .border = 0x12}, rvxStsBadBorder, rvxStsBadBorder},
        {{.nullValue = true, .border = 0xF6}, rvxStsNoError, rvxStsNullPointer},
        {{.nullValue = true, .mask = {1, 1}, .border = rvxBorderConst}, rvxStsNoError, rvxStsNullPointer},
        {{.nullValue = true, .border = rvxBorderInMem}, rvxStsNoError, rvxStsNoError},
        {{.nullValue = true, .border = 0x11}, rvxStsNoError, rvxStsNoError},
        {{.nullValue = true, .border = 0x83}, rvxStsNoError, rvxStsNoError},
        {{.mask = {9, 2}, .border = rvxBorderMirror}, rvxStsNoError, rvxStsNoError},
    };
    for (const auto& c : cases) {
        // Failures raised inside callWith print only the filter's name, so the trace adds the
        // row's index.
        SCOPED_TRACE(&c - cases);
        for (const Extremum<T>& filter : filters)
            EXPECT_EQ(callWith(filter, c.arguments), filter.channels == 1 ? c.one : c.pixels) << filter.name();
    }
}

TEST(Extremum, ChecksInTheStatedOrderAndWritesNothingOnFailure) {
    checkArguments(kExtrema8u);
    checkArguments(kExtrema16u);
    checkArguments(kExtrema16s);
    checkArguments(kExtrema32f);
}

// Makes `count` random calls on each filter of the table, so 60 means 480 calls for eight filters.
// The first mismatch ends the whole run, including the filters not yet reached, to keep one defect
// from flooding the log.
template <class T, size_t N>
void runRandomCalls(const Extremum<T> (&filters)[N], int count) {
    for (const Extremum<T>& filter : filters)
        for (int i = 0; i < count; ++i) {
            // Braces evaluate the three draws from left to right. Passed as ordinary function
            // arguments they could run in any order, and the same random sequence could give
            // different cases on different compilers.
            const Call call{randomRoi(), randomMask(), randomBorder()};
            // Few distinct values make ties.
            const bool fewValues = randomIn(0, 1);
            // T is given explicitly because it could not be deduced from a lambda through
            // std::function. The choice between few and many values is made once per call, not per
            // element.
            if (!check<T>(filter, call, [&] { return fewValues ? T(randomIn(0, 3)) : plainValue<T>(); })) return;
        }
}

TEST(Extremum, TakesTheExtremumOfEveryWindowOnEveryRoadOf8u) { runRandomCalls(kExtrema8u, 60); }
TEST(Extremum, TakesTheExtremumOfEveryWindowOnEveryRoadOf16u) { runRandomCalls(kExtrema16u, 40); }
TEST(Extremum, TakesTheExtremumOfEveryWindowOnEveryRoadOf16s) { runRandomCalls(kExtrema16s, 40); }
TEST(Extremum, TakesTheExtremumOfEveryWindowOnEveryRoadOf32f) { runRandomCalls(kExtrema32f, 40); }

// Each mask meets one randomly drawn filter per element type. Results of the checks are ignored,
// so a mismatch in one type does not stop the others.
TEST(Extremum, FiltersLargeMasksAndLongRows) {
    const RvxiSize masks[] = {{15, 15}, {31, 31}, {4, 16}, {31, 1}, {1, 30}, {2, 2}, {5, 200}, {6, 4}};
    for (const RvxiSize mask : masks) {
        // The ROI has at most 50 rows, so the 5 x 200 mask, reaching 99 rows up and 100 down,
        // covers more than its full height from any row.
        const Call call{{randomIn(40, 300), randomIn(33, 50)}, mask, randomBorder()};
        check<Rvx8u>(kExtrema8u[randomIn(0, 7)], call, plainValue<Rvx8u>);
        check<Rvx16u>(kExtrema16u[randomIn(0, 7)], call, plainValue<Rvx16u>);
        check<Rvx16s>(kExtrema16s[randomIn(0, 7)], call, plainValue<Rvx16s>);
        check<Rvx32f>(kExtrema32f[randomIn(0, 7)], call, plainValue<Rvx32f>);
    }
}

/// Integer rows go through the source once, their edges built per row and their output rows made in pairs: widths
/// whose edges meet the vectors' tails, odd and even heights, and every kind with sides in memory.
TEST(Extremum, FiltersTheEdgesOfIntegerRowsInOnePass) {
    const RvxiSize masks[] = {{3, 3}, {2, 2}, {5, 3}, {1, 4}, {6, 6}};
    // 0x50 and 0xA0 are complementary pairs of side bits: a side read from memory under one is
    // built under the other.
    const RvxiBorderType borders[] = {rvxBorderReplicate,    rvxBorderMirror,        rvxBorderConst,
                                      rvxBorderConst | 0x50, rvxBorderMirror | 0xA0, rvxBorderInMem};
    for (const int width : {7, 17, 67, 130})
        for (const int height : {7, 8, 11})
            for (const RvxiSize mask : masks)
                for (const RvxiBorderType border : borders) {
                    // The nested loops give 360 geometries, and each is run once per element type
                    // on a filter drawn for it, which keeps the cost far below trying all eight.
                    const Call call{{width, height}, mask, border};
                    check<Rvx8u>(kExtrema8u[randomIn(0, 7)], call, plainValue<Rvx8u>);
                    check<Rvx16u>(kExtrema16u[randomIn(0, 7)], call, plainValue<Rvx16u>);
                }
}

/// 3 x 3 integer masks fold pairs of rows down and then across, taking the columns beyond a built side from the
/// border: rows from just over 32 bytes to a few vectors, in every layout, odd and even heights, and sides in memory.
template <class T, size_t N>
void checkSquaresOfThree(const Extremum<T> (&filters)[N]) {
    // The side bits appear singly (0x40, 0x20), as a pair (0x90) and not at all, so built and
    // stored sides meet in different combinations.
    const RvxiBorderType borders[] = {rvxBorderReplicate,     rvxBorderMirror,           rvxBorderReplicate | 0x40,
                                      rvxBorderMirror | 0x90, rvxBorderReplicate | 0x20, rvxBorderInMem};
    for (const Extremum<T>& filter : filters)
        for (const int bytes : {33, 50, 64, 65, 129, 200})
            for (const int height : {4, 5, 9})
                for (const RvxiBorderType border : borders) {
                    const int pixelBytes = filter.channels * int{sizeof(T)};
                    // Rounds the width up to whole pixels, so a row is never shorter than the
                    // wanted bytes: 50 bytes of 8-byte pixels give (50 + 7) / 8 = 7 pixels, or 56
                    // bytes.
                    const Call call{{(bytes + pixelBytes - 1) / pixelBytes, height}, {3, 3}, border};
                    if (!check<T>(filter, call, plainValue<T>)) return;
                }
}

TEST(Extremum, FiltersIntegerSquaresOfThreeByPairsOfRows) {
    checkSquaresOfThree(kExtrema8u);
    checkSquaresOfThree(kExtrema16u);
    checkSquaresOfThree(kExtrema16s);
}

/// Large integer masks take their rows from the source, or from pieces with the border where they reach it.
TEST(Extremum, FiltersIntegerRowsOfLargeMasksFromTheSource) {
    // On the narrowest ROI, 33 pixels, the 31-wide mask reaches 15 to either side and leaves only
    // three columns whose windows stay inside.
    const RvxiSize masks[] = {{15, 15}, {9, 2}, {7, 8}, {31, 3}, {2, 16}};
    const RvxiBorderType borders[] = {rvxBorderReplicate, rvxBorderMirror, rvxBorderConst, rvxBorderConst | 0x90,
                                      rvxBorderReplicate | 0x60};
    for (const int width : {33, 67, 130})
        for (const int height : {17, 30})
            for (const RvxiSize mask : masks)
                for (const RvxiBorderType border : borders) {
                    const Call call{{width, height}, mask, border};
                    check<Rvx8u>(kExtrema8u[randomIn(0, 7)], call, plainValue<Rvx8u>);
                    check<Rvx16s>(kExtrema16s[randomIn(0, 7)], call, plainValue<Rvx16s>);
                }
    // Rows wider than a tile on the stack: 8u rows take whole tiles from the caller's buffer, 16-bit rows a piece.
    for (const RvxiSize mask : {RvxiSize{15, 15}, RvxiSize{7, 8}})
        for (const RvxiBorderType border : {RvxiBorderType{rvxBorderReplicate}, rvxBorderConst | 0x90}) {
            const Call call{{randomIn(750, 900), 24}, mask, border};
            // Entry 0, the one-channel maximum, is always run here, and the next line draws among
            // the other seven.
            check<Rvx8u>(kExtrema8u[0], call, plainValue<Rvx8u>);
            check<Rvx8u>(kExtrema8u[randomIn(1, 7)], call, plainValue<Rvx8u>);
            check<Rvx16s>(kExtrema16s[randomIn(0, 7)], call, plainValue<Rvx16s>);
        }
}

// These results are written out by hand, so they also guard against a mistake shared by the
// filters and the harness's own window search.
TEST(Extremum, MatchesWorkedExamples) {
    // 1 2 3 / 4 5 6 / 7 8 9, filtered whole.
    const auto run = [](auto filter, RvxiSize mask, RvxiBorderType border) {
        // Rows are packed without padding, which makes the step 3 bytes.
        const Rvx8u src[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        Rvx8u dst[9] = {}, buffer[512];
        EXPECT_EQ(filter(src, 3, dst, 3, {3, 3}, mask, border, 0, buffer), rvxStsNoError);
        return std::vector<Rvx8u>(dst, dst + 9);
    };
    using V = std::vector<Rvx8u>;
    // The top left window repeats the edge and sees 1 1 2 / 1 1 2 / 4 4 5, hence 5.
    EXPECT_EQ(run(rvxiFilterMaxBorder_8u_C1R, {3, 3}, rvxBorderReplicate), V({5, 6, 6, 8, 9, 9, 8, 9, 9}));
    EXPECT_EQ(run(rvxiFilterMinBorder_8u_C1R, {3, 3}, rvxBorderReplicate), V({1, 1, 2, 1, 1, 2, 4, 4, 5}));
    // Every window but the centre one touches the constant 0, so only the centre keeps the true
    // minimum, 1.
    EXPECT_EQ(run(rvxiFilterMinBorder_8u_C1R, {3, 3}, rvxBorderConst), V({0, 0, 0, 0, 1, 0, 0, 0, 0}));
    // An even mask has its extra cell to the right and below: 2 x 2 covers the pixel, its right
    // neighbour and the two beneath. Values grow in both directions, so the minimum is the pixel
    // itself.
    EXPECT_EQ(run(rvxiFilterMinBorder_8u_C1R, {2, 2}, rvxBorderReplicate), V({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The maximum sits in the window's lower right corner, which 2 x 2 and 3 x 3 masks share, so
    // this equals the 3 x 3 result.
    EXPECT_EQ(run(rvxiFilterMaxBorder_8u_C1R, {2, 2}, rvxBorderReplicate), V({5, 6, 6, 8, 9, 9, 8, 9, 9}));
}

// The same bits 0x8000 mean 32768 unsigned and -32768 signed, so a comparison of the wrong
// signedness swaps the extremes.
TEST(Extremum, OrdersSixteenBitsBySignednessOfTheType) {
    const Rvx16u pair[2] = {0x7FFF, 0x8000};
    Rvx16u out[2];
    Rvx8u buffer[512];
    // The 2 x 1 window of the first pixel holds both values. The second pixel sees only itself and
    // its replica, which no comparison can get wrong, so out[1] is not looked at.
    EXPECT_EQ(rvxiFilterMaxBorder_16u_C1R(pair, 4, out, 4, {2, 1}, {2, 1}, rvxBorderReplicate, 0, buffer), 0);
    EXPECT_EQ(out[0], 0x8000);
    EXPECT_EQ(rvxiFilterMinBorder_16u_C1R(pair, 4, out, 4, {2, 1}, {2, 1}, rvxBorderReplicate, 0, buffer), 0);
    EXPECT_EQ(out[0], 0x7FFF);
    const Rvx16s signedPair[2] = {0x7FFF, -0x8000};
    Rvx16s signedOut[2];
    EXPECT_EQ(rvxiFilterMaxBorder_16s_C1R(signedPair, 4, signedOut, 4, {2, 1}, {2, 1}, rvxBorderReplicate, 0, buffer),
              0);
    // An unsigned comparison would have chosen -0x8000 here.
    EXPECT_EQ(signedOut[0], 0x7FFF);
}

}  // namespace
}  // namespace rvx::test
