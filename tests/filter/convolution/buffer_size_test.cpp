// The work-buffer sizes of convolution plans, worked out from their pieces.
#include <rvxip/convolution.h>
#include <rvxip/filter.h>
#include <rvxip/fourier.h>

#include "support/support.h"

namespace rvx::test {
namespace {

// Checks the size that a convolution plan asks for against sums put together from the library's
// own transform and filter size queries, with most pieces rounded up to 64 bytes (1 gives 64, 64
// stays 64, 65 gives 128). One helper queries the convolution and expects success, and two others
// build the expected totals for transform and general filter plans. The overflow and argument
// tests call the query directly, because they expect failures and also look at what is left in the
// output.
int up64(int64_t bytes) { return int((bytes + 63) / 64 * 64); }

// The size starts at -1, which no plan can ask for, so a query that reports success without
// writing its result still fails the comparison.
int querySize(RvxiSize a, RvxiSize b, RvxDataType type, int channels, RvxAlgType alg) {
    int size = -1;
    EXPECT_EQ(rvxiConvGetBufferSize(a, b, type, channels, alg, &size), rvxStsNoError);
    return size;
}

// The orders are powers of two: orders 6 and 5 stand for a transform of 64 x 32.
int transformSize(int orderX, int orderY, int channels) {
    int spec = 0, init = 0, work = 0;
    EXPECT_EQ(rvxiFFTGetSize_R_32f(orderX, orderY, rvxFftDivInvByN, 0, &spec, &init, &work), rvxStsNoError);
    // Each piece is rounded on its own before adding, which can give more than rounding the total
    // once. The data part holds two float arrays of the transform's size for each channel: with
    // orders 6 and 6 and one channel, 2 * (4 << 12) = 32768 bytes.
    return up64(spec) + up64(init) + up64(work) + up64(int64_t{2} * channels * (4 << (orderX + orderY))) + 64;
}

// The two sizes are added without rounding, and the channel count is fixed at one, so this serves
// the single-channel filter plans only.
int filterSize(RvxiSize kernel, RvxiSize dst, RvxDataType type) {
    int spec = 0, buffer = 0;
    EXPECT_EQ(rvxiFilterBorderGetSize(kernel, dst, type, rvxDataType32f, 1, &spec, &buffer), rvxStsNoError);
    return spec + buffer;
}

TEST(ConvBufferSize, CountsThePiecesOfEachPlan) {
    EXPECT_EQ(querySize({300, 200}, {9, 9}, rvxDataType32f, 1, rvxAlgDirect), 64);
    EXPECT_EQ(querySize({40, 30}, {14, 15}, rvxDataType32f, 3, rvxConvValid), 64);
    // The integer types need a float row of the full output: 90 + 11 - 1 = 100 pixels, 400 bytes,
    // rounded to 448. With four channels the row is 1600 bytes, already a multiple of 64.
    EXPECT_EQ(querySize({90, 5}, {11, 3}, rvxDataType8u, 1, rvxAlgDirect), 448 + 64);
    EXPECT_EQ(querySize({90, 5}, {11, 3}, rvxDataType16s, 4, rvxAlgDirect), up64(16 * 100) + 64);
    EXPECT_EQ(querySize({40, 30}, {5, 4}, rvxDataType8u, 1, rvxConvValid), 528);
    // Swapping the operands and setting the extra bit 0x100 both leave the size of the line above
    // unchanged.
    EXPECT_EQ(querySize({5, 4}, {40, 30}, rvxDataType8u, 1, rvxConvValid | 0x100), 528);
    // The filter is asked about the valid output, 40 - 5 + 1 = 36 by 30 - 4 + 1 = 27, not about
    // the image.
    EXPECT_EQ(querySize({40, 30}, {5, 4}, rvxDataType32f, 1, rvxConvValid),
              filterSize({5, 4}, {36, 27}, rvxDataType32f) + up64(80) + 20 + 64);
    EXPECT_EQ(querySize({40, 30}, {5, 4}, rvxDataType16s, 1, rvxConvValid),
              filterSize({5, 4}, {36, 27}, rvxDataType16s) + up64(80) + 20 + 64);
    // A 15 x 15 kernel on a 25 x 27 image: 143 destination pixels, summed row by row.
    EXPECT_EQ(querySize({25, 27}, {15, 15}, rvxDataType32f, 1, rvxConvValid),
              filterSize({15, 15}, {11, 13}, rvxDataType32f) + 64 * 13 + 60 + 64);
    // The valid output is 11 pixels wide, so a row of three float channels takes 132 bytes,
    // rounded to 192.
    EXPECT_EQ(querySize({25, 27}, {15, 15}, rvxDataType16s, 3, rvxConvValid), up64(4 * 3 * 11) + 64);
    // One pixel past the 143 above: the output is 12 x 12 = 144, and the plan changes to a
    // transform of 32 x 32, the smallest power of two that holds 26.
    EXPECT_EQ(querySize({26, 26}, {15, 15}, rvxDataType32f, 1, rvxConvValid), transformSize(5, 5, 1));
    // Tiles of 64 for a 15 x 15 kernel on a 512 x 512 image; one transform where the image is small against it.
    EXPECT_EQ(querySize({512, 512}, {15, 15}, rvxDataType32f, 1, rvxAlgAuto), transformSize(6, 6, 1));
    EXPECT_EQ(querySize({15, 15}, {512, 512}, rvxDataType8u, 3, rvxAlgAuto), transformSize(6, 6, 3));
    // The full outputs of this case and the next are 49 x 59 and 49 x 60, which both fit a single
    // transform of 64 x 64.
    EXPECT_EQ(querySize({35, 45}, {15, 15}, rvxDataType32f, 4, rvxAlgFFT), transformSize(6, 6, 4));
    EXPECT_EQ(querySize({35, 46}, {15, 15}, rvxDataType32f, 4, rvxAlgFFT), transformSize(6, 6, 4));
    // Each side gets its own order: the full output is 39 x 21, which needs 64 x 32.
    EXPECT_EQ(querySize({25, 7}, {15, 15}, rvxDataType32f, 1, rvxAlgFFT), transformSize(6, 5, 1));
    // 11 x 11 kernels: 2960 destination pixels are summed directly, 2961 go through transforms.
    EXPECT_EQ(querySize({30, 64}, {11, 11}, rvxDataType32f, 1, rvxAlgAuto), 64);
    // The full output is 63 x 47 = 2961, against 40 x 74 = 2960 in the case before.
    EXPECT_EQ(querySize({53, 37}, {11, 11}, rvxDataType32f, 1, rvxAlgAuto), transformSize(6, 6, 1));
    // A large output alone does not lead to transforms: this 10 x 12 kernel is still summed
    // directly.
    EXPECT_EQ(querySize({500, 500}, {10, 12}, rvxDataType32f, 1, rvxAlgAuto), 64);
    EXPECT_EQ(querySize({2, 2}, {1, 1}, rvxDataType32f, 1, rvxAlgFFT), transformSize(1, 1, 1));
}

TEST(ConvBufferSize, OverflowsAtTheTopOfItsTypes) {
    // The plans whose pieces grow with the operands: transforms of the whole full output, and the general filter of a
    // valid output, for a small kernel or for equal operands, whose kernel is the whole image. The filter's pieces
    // grow with a row, which leaves 31 bits from the second side on.
    struct Case {
        RvxiSize src1, src2;
        RvxDataType type;
        int channels;
        RvxAlgType alg;
    };
    for (const int side : kTopSides) {
        const RvxiSize square = {side, side};
        std::vector<Case> cases;
        // A row of four-byte floats passes 31 bits only when its side is above INT_MAX / 4, so the
        // filter cases would not overflow on smaller sides.
        if (side > INT_MAX / 4)
            cases = {{square, {3, 3}, rvxDataType32f, 1, rvxConvValid},
                     {square, {3, 3}, rvxDataType32f, 1, rvxConvValid | rvxAlgDirect},
                     {square, {3, 3}, rvxDataType16s, 1, rvxConvValid},
                     {{2, side}, {2, side}, rvxDataType32f, 1, rvxConvValid},
                     {{side, 2}, {side, 2}, rvxDataType32f, 1, rvxConvValid}};
        // These cases apply to every side, since the full output of two equal squares is 2 * side
        // - 1 in each direction.
        for (const RvxDataType type : {rvxDataType8u, rvxDataType16s, rvxDataType32f})
            for (const int channels : {1, 3, 4})
                for (const RvxAlgType alg : {0, int(rvxAlgFFT)}) cases.push_back({square, square, type, channels, alg});
        for (const Case& c : cases) {
            int size = -1;
            EXPECT_EQ(rvxiConvGetBufferSize(c.src1, c.src2, c.type, c.channels, c.alg, &size), rvxStsSizeOverflow)
                << c.src1.width << " x " << c.src1.height << " and " << c.src2.width << " x " << c.src2.height
                << ", type " << c.type << ", " << c.channels << " channels, algorithm " << c.alg;
            // An overflow must leave the caller's value alone.
            EXPECT_EQ(size, -1);
        }
    }
}
// Most calls carry several bad arguments at once, and the status shows which is checked first.
// Later calls correct that argument to reach the next check.
TEST(ConvBufferSize, ChecksArgumentsInOrder) {
    int size = -1;
    EXPECT_EQ(rvxiConvGetBufferSize({1, 1}, {1, 1}, 1, 1, 0, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiConvGetBufferSize({1, 0}, {1, 1}, 5, 2, 3, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiConvGetBufferSize({1, 1}, {0, 1}, 5, 2, 3, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiConvGetBufferSize({1, 1}, {1, 1}, 5, 2, 3, &size), rvxStsBadAlgType);
    // The value 0x20000 passes the first algorithm check, where 3 did not, so the channel count is
    // reported. Up to this point the output has not been touched.
    EXPECT_EQ(rvxiConvGetBufferSize({1, 1}, {1, 1}, 5, 2, 0x20000, &size), rvxStsBadChannelCount);
    EXPECT_EQ(size, -1);
    // With a good channel count the same algorithm value is refused by a later check, which comes
    // after the output was set to 0.
    EXPECT_EQ(rvxiConvGetBufferSize({1, 1}, {1, 1}, 5, 1, 0x20000, &size), rvxStsBadAlgType);
    EXPECT_EQ(size, 0);
    size = -1;
    EXPECT_EQ(rvxiConvGetBufferSize({1, 1}, {1, 1}, 5, 1, 0, &size), rvxStsBadDataType);
    EXPECT_EQ(size, 0);
    size = -1;
    // Neither operand fits inside the other, as 10 > 3 but 2 < 5, so there is no valid output.
    EXPECT_EQ(rvxiConvGetBufferSize({10, 2}, {3, 5}, rvxDataType32f, 1, rvxConvValid, &size), rvxStsBadSize);
    EXPECT_EQ(size, 0);
    size = -1;
    // The full width is INT32_MAX + 1, too large for an int. In the next call the width of 2^30
    // still fits, but its row of four floats a pixel does not.
    EXPECT_EQ(rvxiConvGetBufferSize({INT32_MAX, 1}, {2, 1}, rvxDataType32f, 1, rvxAlgDirect, &size),
              rvxStsSizeOverflow);
    EXPECT_EQ(rvxiConvGetBufferSize({INT32_MAX / 2, 1}, {2, 1}, rvxDataType8u, 4, rvxAlgDirect, &size),
              rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);
}

}  // namespace
}  // namespace rvx::test
