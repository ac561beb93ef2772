// Decimation and deinterlacing against the stated sums.
#include <rvxip/restoration.h>

#include <algorithm>

#include "factors.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using Decimate = RvxStatus (*)(const Rvx8u*, int, RvxiSize, Rvx8u*, int, RvxiFraction);

/// Decimates a ROI of `length` pixels along the axis, in an image that holds just the pixels that the taps reach, so
/// that a read past them meets the inaccessible page behind the image, or before it in front.
void expectDecimated(bool rows, int fraction, int length, int across, int (*value)(int, int),
                     Guard guard = Guard::behind) {
    const Factor& f = kFactors[fraction];
    // A group is f.in pixels in and f.out pixels out, and pixels past the last whole group yield
    // none. The image spans f.before pixels in front of the ROI, then the longer of the ROI itself
    // and the last group's reach of f.after past its end.
    const int groups = length / f.in, extent = f.before + std::max(length, groups * f.in + f.after);
    const int w = rows ? extent : across, h = rows ? across : extent;
    const Image<Rvx8u> src({w, h, 3, guard}, 1, [&](int x, int y, int) { return value(x, y); });
    const int dstW = rows ? groups * f.out : across, dstH = rows ? across : groups * f.out;
    const Image<Rvx8u> dst({std::max(dstW, 1), std::max(dstH, 1), 2});
    const Image<Rvx8u> before(dst);
    const Decimate decimate = rows ? rvxiDecimateFilterRow_8u_C1R : rvxiDecimateFilterColumn_8u_C1R;
    const RvxiSize roi = rows ? RvxiSize{length, across} : RvxiSize{across, length};
    const int x0 = rows ? f.before : 0, y0 = rows ? 0 : f.before;
    ASSERT_EQ(decimate(src.data(x0, y0), src.step(), roi, dst.data(), dst.step(), fraction), rvxStsNoError);
    if (groups == 0) {
        expectPixels("nothing", dst, [&](int x, int y, int) { return before(x, y); });
        return;
    }
    expectPixels("decimated", dst, [&](int x, int y, int) {
        const int j = rows ? x : y, other = rows ? y : x;
        const Phase& phase = f.phases[j % f.out];
        int sum = 0;
        for (size_t t = 0; t < phase.weights.size(); ++t) {
            // Offset of the tap from the ROI's start. Output j belongs to group j / f.out, and
            // phase.first places the first tap relative to that group's start. The pixel is read
            // back from src, since noise() would give another value on a second call.
            const int at = j / f.out * f.in + phase.first + int(t);
            sum += phase.weights[t] * (rows ? src(x0 + at, other) : src(other, y0 + at));
        }
        // Weights are in 1/256. Adding 128 rounds to nearest, and a negative sum shifts to a
        // negative value that the clamp turns to 0: -300 gives -172 >> 8 = -1, then 0.
        return Rvx8u(std::clamp((sum + 128) >> 8, 0, 255));
    });
}

int noise(int, int) { return int(randomBits() & 0xFF); }

TEST(Decimation, FollowsThePhaseTable) {
    for (const bool rows : {true, false})
        for (int fraction = 0; fraction < 5; ++fraction)
            for (const int length : {1, 7, 9, 19, 25, 40, 83, 161})
                for (const int across : {1, 17, 3})
                    for (const Guard guard : {Guard::behind, Guard::inFront})
                        expectDecimated(rows, fraction, length, across, noise, guard);
}

TEST(Decimation, KeepsConstantsAndSaturates) {
    for (const bool rows : {true, false})
        for (int fraction = 0; fraction < 5; ++fraction) {
            expectDecimated(rows, fraction, 50, 2, [](int, int) { return 201; });
            // Full swings: each phase sees sums far beyond the range.
            expectDecimated(rows, fraction, 60, 2, [](int x, int y) { return (x + y) % 3 == 0 ? 255 : 0; });
        }
}

// Several calls hold more than one bad argument, and the status tells which is tested first:
// pointers, then steps, then sizes, then the fraction. A step of 1 for 8 pixels still gets as far
// as the fraction.
TEST(Decimation, ChecksArgumentsInOrder) {
    Rvx8u pixels[64] = {};
    Rvx8u* p = pixels + 8;
    const auto row = rvxiDecimateFilterRow_8u_C1R;
    EXPECT_EQ(row(nullptr, 0, {0, 0}, p, 0, 9), rvxStsNullPointer);
    EXPECT_EQ(row(p, 16, {8, 1}, nullptr, 16, 0), rvxStsNullPointer);
    EXPECT_EQ(row(p, 0, {0, 0}, p, 16, 9), rvxStsBadStep);
    EXPECT_EQ(rvxiDecimateFilterColumn_8u_C1R(p, 16, {8, 1}, p, -1, 0), rvxStsBadStep);
    EXPECT_EQ(row(p, 16, {0, 1}, p, 16, 9), rvxStsBadSize);
    EXPECT_EQ(row(p, 16, {8, 0}, p, 16, 9), rvxStsBadSize);
    EXPECT_EQ(row(p, 1, {8, 1}, p, 1, 5), rvxStsBadFraction);
    EXPECT_EQ(rvxiDecimateFilterColumn_8u_C1R(p, 1, {8, 1}, p, 1, -1), rvxStsBadFraction);
}

/// The rebuilt pixel of odd row r, by the stated sums and the replacement of rows outside the frame.
Rvx8u deinterlaced(const Image<Rvx8u>& src, int x, int r, int threshold) {
    const int h = src.height();
    // A row outside the frame becomes the nearest one of the same parity: even rows clamp to 0..h
    // - 2, odd ones to 1..h - 1. With h = 8, row -2 reads row 0 and row 9 reads row 7.
    const auto at = [&](int k) { return int(src(x, std::clamp(k, k & 1, h - 2 + (k & 1)))); };
    // t weighs the odd rows by 8, -4 and -4, so it is 0 on a flat column and lies in -2040..2040.
    const int t = 8 * at(r) - 4 * at(r - 2) - 4 * at(r + 2);
    // The weights 7, 7, 1 and 1 sum to 16 and those in t to 0, so a flat 100 gives (1600 + 8) >> 4
    // = 100.
    int v = (7 * (at(r - 1) + at(r + 1)) + at(r - 3) + at(r + 3) + t + 8) >> 4;
    if (std::abs(t) < threshold) v = std::clamp(v, std::min(at(r - 1), at(r + 1)), std::max(at(r - 1), at(r + 1)));
    return Rvx8u(std::clamp(v, 0, 255));
}

TEST(Deinterlacing, KeepsEvenRowsAndRebuildsOddOnes) {
    // Column 0 holds 255 and 0 in alternate odd rows, which drives t to both 2040 and -2040. The
    // comparison with the threshold is strict, so 2040 leaves these pixels unlimited, 2041 limits
    // every rebuilt pixel to the range of its two even neighbours, and 0 limits none.
    const auto comb = [](int x, int y, int) { return y % 2 ? (y % 4 == 1 ? 255 : (x * 37) & 0xFF) : (x * 11) & 0x3F; };
    for (const Shape& shape : {Shape{1, 8}, Shape{31, 10, 1}, Shape{33, 12, 0, Guard::inFront}, Shape{67, 8},
                               Shape{64, 14, 3, Guard::behind, 0, true}})
        for (const int threshold : {0, 1, 300, 1020, 1021, 2040, 2041, 65535})
            for (const bool noisy : {true, false}) {
                const Image<Rvx8u> src =
                    noisy ? Image<Rvx8u>(shape, 1, randomValue<Rvx8u>) : Image<Rvx8u>(shape, 1, comb);
                Image<Rvx8u> dst(shape.resized(shape.width, shape.height));
                ASSERT_EQ(rvxiDeinterlaceFilterCAVT_8u_C1R(src.data(), src.step(), dst.data(), dst.step(),
                                                           Rvx16u(threshold), src.size()),
                          rvxStsNoError);
                expectPixels("deinterlaced", dst,
                             [&](int x, int y, int) { return y % 2 ? deinterlaced(src, x, y, threshold) : src(x, y); });
            }
}

TEST(Deinterlacing, ChecksArguments) {
    Rvx8u pixels[16 * 10] = {};
    EXPECT_EQ(rvxiDeinterlaceFilterCAVT_8u_C1R(nullptr, 16, pixels, 16, 0, {0, 0}), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeinterlaceFilterCAVT_8u_C1R(pixels, 16, nullptr, 16, 0, {0, 0}), rvxStsNullPointer);
    for (const RvxiSize size : {RvxiSize{0, 8}, {16, 6}, {16, 9}, {16, -2}})
        EXPECT_EQ(rvxiDeinterlaceFilterCAVT_8u_C1R(pixels, 16, pixels, 16, 0, size), rvxStsBadSize);
}

}  // namespace
}  // namespace rvx::test
