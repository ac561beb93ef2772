/*
 * Checks the LBP code images and the windowed bit distances between two such images against
 * per-pixel rules written out in the tests. Sources are larger than the ROI, so that a side
 * flagged as in memory has real pixels beyond it, while the other sides repeat the edge. The code
 * tests compare each neighbour of a fixed list with the centre and let the mode choose its bit;
 * the distance tests count differing bits over 5 x 5 pixels. Small worked examples pin the same
 * rules with literal results, independent of the random comparisons.
 */
#include <rvxip/features.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/support.h"

namespace rvx::test {
namespace {

struct Offset {
    int dx, dy;
};
using List = std::vector<Offset>;

// Neighbours run clockwise from the upper left, with y growing downwards. The position in the list
// is the k from which the bit is derived, so reordering a list changes every expected code.
const List kRing = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
const List kShort = {{-1, -1}, {0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}};
const List kLong = {{-2, -1}, {-1, -1}, {-1, -2}, {0, -2}, {1, -2}, {1, -1}, {2, -1}, {2, 0},
                    {2, 1},   {1, 1},   {1, 2},   {0, 2},  {-1, 2}, {-1, 1}, {-2, 1}, {-2, 0}};

// Only the bits 0x10, 0x20, 0x40 and 0x80 matter to the expected result. Values such as 0x100 and
// 0x7FFFFF0F have none of them and must act like 0, while -1 has all four.
const int kBorderTypes[] = {0, 1, 3, 6, 0x10, 0x20, 0x50, 0xA0, 0x70, 0xF0, 0xFF, 0x1F0, -1, 0x100, 0x7FFFFF0F};

/// The rule for a position beyond the ROI: a built side repeats the edge.
int64_t place(int64_t i, int64_t length, bool lowInMemory, bool highInMemory) {
    if (i < 0 && !lowInMemory) return 0;
    if (i > length - 1 && !highInMemory) return length - 1;
    return i;
}

/// A source whose ROI lies `margin` pixels inside it, so that in-memory sides have pixels to read.
template <class T>
struct Framed {
    Image<T> image;
    int margin;
    Framed(Shape roi, int frame, T (*value)())
        : image(roi.resized(roi.width + 2 * frame, roi.height + 2 * frame), 1, value), margin(frame) {}
    const T* roi() const { return image.data(margin, margin); }
    T at(int64_t x, int64_t y) const { return image(int(x) + margin, int(y) + margin); }
};

// The flags stand for the top, bottom, left and right side in that order; a set flag leaves the
// coordinate as it is, so the read lands in the frame.
struct Place {
    int width, height, borderType;
    int64_t row(int64_t y) const { return place(y, height, borderType & 0x10, borderType & 0x20); }
    int64_t column(int64_t x) const { return place(x, width, borderType & 0x40, borderType & 0x80); }
};

template <class Src, class Code>
using LbpExport = Named<RvxStatus(const Src*, int, Code*, int, RvxiSize, int, RvxiBorderType)>;

// Gives the bit for neighbour k of n. Mode 1 counts up from bit 0, mode 2 down from the top bit,
// mode 3 is mode 1 rotated by one, and mode 0 runs backwards with neighbour 0 kept at bit 0. Only
// the low two bits of the mode count, so 5 acts as 1 and -1 as 3.
int codeBit(int mode, int k, int n) {
    const int bits[] = {(n - k) % n, k, n - 1 - k, (k + 1) % n};
    return bits[mode & 3];
}

template <class Src, class Code>
void checkCodes(LbpExport<Src, Code> f, const List& list, Src (*value)()) {
    // The list is recognised by its address, so callers must pass kRing itself; a copy would get a
    // reach of 2.
    const int reach = &list == &kRing ? 1 : 2;
    std::vector<Shape> shapes = kAllShapes;
    // Shapes smaller than the neighbourhood, where both opposite sides of one pixel can lie beyond
    // the ROI.
    shapes.push_back({2, 2});
    shapes.push_back({4, 4});
    shapes.push_back({3, 1});
    shapes.push_back({1, 5});
    shapes.push_back({130, 7, 0, Guard::inFront});
    for (const Shape& shape : shapes)
        for (const int borderType : kBorderTypes)
            for (const int mode : {0, 1, 2, 3, 5, -1}) {
                const Framed<Src> src(shape, reach, value);
                Image<Code> dst(shape);
                ASSERT_EQ(f(src.roi(), src.image.step(), dst.data(), dst.step(), dst.size(), mode, borderType),
                          rvxStsNoError);
                const Place at{shape.width, shape.height, borderType};
                const bool same = expectPixels(f.name, dst, [&](int x, int y, int) {
                    const Src centre = src.at(x, y);
                    int code = 0;
                    for (int k = 0; k < int(list.size()); ++k)
                        if (src.at(at.column(x + list[k].dx), at.row(y + list[k].dy)) >= centre)
                            code |= 1 << codeBit(mode, k, int(list.size()));
                    return Code(code);
                });
                ASSERT_TRUE(same) << shape << " border type " << borderType << " mode " << mode;
            }
}

/// Small integers, so that neighbours are often equal.
template <class T>
T fewLevels() {
    return T(randomIn(0, 3));
}
float hostileFloat() { return randomBits() % 2 ? float(randomIn(-2, 2)) : hostileValue<float>(); }

TEST(LbpImage, EachCodeFollowsThePixelRule) {
    checkCodes(RVX_NAMED(rvxiLBPImageMode3x3_8u_C1R), kRing, randomValue<uint8_t>);
    checkCodes(RVX_NAMED(rvxiLBPImageMode3x3_8u_C1R), kRing, fewLevels<uint8_t>);
    checkCodes(RVX_NAMED(rvxiLBPImageMode3x3_32f8u_C1R), kRing, hostileFloat);
    checkCodes(RVX_NAMED(rvxiLBPImageMode5x5_8u_C1R), kShort, fewLevels<uint8_t>);
    checkCodes(RVX_NAMED(rvxiLBPImageMode5x5_32f8u_C1R), kShort, hostileFloat);
    checkCodes(RVX_NAMED(rvxiLBPImageMode5x5_8u16u_C1R), kLong, randomValue<uint8_t>);
    checkCodes(RVX_NAMED(rvxiLBPImageMode5x5_8u16u_C1R), kLong, fewLevels<uint8_t>);
    checkCodes(RVX_NAMED(rvxiLBPImageMode5x5_32f16u_C1R), kLong, hostileFloat);
}

/// Runs f on rows of values given as a whole ROI, every side built, and returns the codes.
template <class Src, class Code>
std::vector<int> codesOf(LbpExport<Src, Code> f, int width, const std::vector<int>& values, int mode) {
    // The values are read row by row and the height follows from their number, so 9 values of
    // width 3 put the centre at index 4.
    const int height = int(values.size()) / width;
    const Image<Src> src({width, height}, 1, [&](int x, int y, int) { return Src(values[y * width + x]); });
    Image<Code> dst({width, height});
    EXPECT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), dst.size(), mode, 0), rvxStsNoError);
    std::vector<int> codes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) codes.push_back(dst(x, y));
    return codes;
}

TEST(LbpImage, WorkedExamples) {
    const std::vector<int> block = {10, 20, 30, 40, 25, 50, 60, 70, 80};
    // The centre is 25, and all neighbours but the first two, 10 and 20, reach it, so k = 2 to 7
    // are set. Mode 1 puts them at bits 2 to 7, which is 252; mode 0 at bits 6 to 1, which is 126.
    const int expected3x3[] = {126, 252, 63, 249};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode3x3_8u_C1R), 3, block, mode)[4], expected3x3[mode]);
        EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode3x3_32f8u_C1R), 3, block, mode)[4], expected3x3[mode]);
    }
    // Repeated edges count as equal. For the pixel 2 at the upper right, only the neighbours that
    // fall on the 1 to its left fail, k = 0 and k = 7, which leaves bits 1 to 6, or 126.
    EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode3x3_8u_C1R), 2, {1, 2, 3, 4}, 1), (std::vector{255, 126, 248, 56}));

    const std::vector<int> window = {12, 90, 33, 71, 5,  64, 40, 55, 20, 88, 17, 80, 50,
                                     49, 60, 99, 51, 10, 77, 30, 25, 66, 50, 45, 70};
    // The centre is 50. The neighbours 60, 77, 50 and 51 at k = 3 to 6 reach it, one of them by
    // equality, so mode 1 gives 8 + 16 + 32 + 64 = 120.
    const int expectedShort[] = {60, 120, 30, 240};
    const std::vector<int> longBits[] = {{0, 2, 3, 4, 5, 7, 9, 10, 12, 14},
                                         {0, 2, 4, 6, 7, 9, 11, 12, 13, 14},
                                         {1, 2, 3, 4, 6, 8, 9, 11, 13, 15},
                                         {1, 3, 5, 7, 8, 10, 12, 13, 14, 15}};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode5x5_8u_C1R), 5, window, mode)[12], expectedShort[mode]);
        EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode5x5_32f8u_C1R), 5, window, mode)[12], expectedShort[mode]);
        int code = 0;
        for (const int bit : longBits[mode]) code |= 1 << bit;
        EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode5x5_8u16u_C1R), 5, window, mode)[12], code);
        EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode5x5_32f16u_C1R), 5, window, mode)[12], code);
    }
    // Values grow to the right and downwards, so an inner pixel gets only k = 3 to 6, which is
    // 120. In the last row the lower left neighbour repeats that row and is smaller, which leaves
    // 56. Mode 2 gives the same codes with their bits reversed: 120 becomes 30 and 56 becomes 28.
    std::vector<int> ramp(16);
    for (int i = 0; i < 16; ++i) ramp[i] = i + 1;
    EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode5x5_8u_C1R), 4, ramp, 1),
              (std::vector{255, 126, 126, 126, 248, 120, 120, 120, 248, 120, 120, 120, 248, 56, 56, 56}));
    EXPECT_EQ(codesOf(RVX_NAMED(rvxiLBPImageMode5x5_8u_C1R), 4, ramp, 2),
              (std::vector{255, 126, 126, 126, 31, 30, 30, 30, 31, 30, 30, 30, 31, 28, 28, 28}));
}

TEST(LbpImage, NanCentresGiveNoBits) {
    const float nan = std::nanf("");
    Image<float> src({3, 3}, 1, [](int, int, int) { return 1.0f; });
    src.set(1, 1, 0, nan);
    Image<uint8_t> dst({3, 3});
    ASSERT_EQ(rvxiLBPImageMode3x3_32f8u_C1R(src.data(), src.step(), dst.data(), dst.step(), dst.size(), 1, 0),
              rvxStsNoError);
    EXPECT_EQ(dst(1, 1), 0);
    EXPECT_EQ(dst(0, 0), 255 & ~(1 << 4));  // only the bottom-right neighbour, the NaN, clears its bit
}

template <class T>
using DistanceExport = Named<RvxStatus(const T*, int, const T*, int, T*, int, RvxiSize, int, RvxiBorderType)>;

template <class T>
void checkDistances(DistanceExport<T> f) {
    std::vector<Shape> shapes = kAllShapes;
    shapes.push_back({4, 4});
    shapes.push_back({9, 2});
    shapes.push_back({300, 6, 0, Guard::inFront});
    shapes.push_back({2100, 5, 3});
    for (const Shape& shape : shapes)
        for (const int borderType : {0, 6, 0x10, 0x60, 0xA0, 0xF0, -1})
            for (const int shift : {0, 1, -3, 7, -20, shape.width, shape.width + 5, -shape.width, INT32_MIN}) {
                // Shifts beyond the width act like the width itself. Clamping in 64 bits comes
                // first, so that INT32_MIN can then be negated by std::abs.
                const int64_t s = std::clamp<int64_t>(shift, -shape.width, shape.width);
                if (shape.width > 100 && std::abs(s) > 20) continue;  // the wide images only for the bulk
                // Two pixels for the window and |s| for the shift, so that the shifted reads of
                // the second source stay inside its frame.
                const int frame = 2 + int(std::abs(s));
                const Framed<T> src1(shape, frame, randomValue<T>), src2(shape, frame, randomValue<T>);
                Image<T> dst(shape);
                ASSERT_EQ(f(src1.roi(), src1.image.step(), src2.roi(), src2.image.step(), dst.data(), dst.step(),
                            dst.size(), shift, borderType),
                          rvxStsNoError);
                const Place at{shape.width, shape.height, borderType};
                const bool same = expectPixels(f.name, dst, [&](int x, int y, int) {
                    // The shift applies to the second source only, and its column is placed after
                    // shifting, so a built side repeats the edge at the shifted position. The
                    // largest sums, 25 * 8 = 200 and 25 * 16 = 400, fit the 8-bit and 16-bit
                    // results.
                    int sum = 0;
                    for (int i = -2; i <= 2; ++i)
                        for (int j = -2; j <= 2; ++j)
                            sum += __builtin_popcount(unsigned(src1.at(at.column(x + j), at.row(y + i)) ^
                                                               src2.at(at.column(x + s + j), at.row(y + i))));
                    return T(sum);
                });
                ASSERT_TRUE(same) << shape << " border type " << borderType << " shift " << shift;
            }
}

TEST(LbpHorizCorr, EachSumFollowsThePixelRule) {
    checkDistances(RVX_NAMED(rvxiLBPImageHorizCorr_8u_C1R));
    checkDistances(RVX_NAMED(rvxiLBPImageHorizCorr_16u_C1R));
}

TEST(LbpHorizCorr, OneDifferingBitSpreadsOverTheWindow) {
    const Image<uint8_t> src1({6, 6}, 1, [](int, int, int) { return 0x5A; });
    Image<uint8_t> src2 = src1, dst({6, 6});
    src2.set(0, 0, 0, 0x5B);
    ASSERT_EQ(rvxiLBPImageHorizCorr_8u_C1R(src1.data(), src1.step(), src2.data(), src2.step(), dst.data(), dst.step(),
                                           dst.size(), 0, 0),
              rvxStsNoError);
    // 0x5A and 0x5B differ in one bit, at the corner pixel. At (0, 0) the columns -2, -1 and 0 all
    // fall on column 0, and the rows do likewise, so the bit counts 3 * 3 = 9 times. One column
    // further only two fall on it, giving 2 * 3 = 6.
    const int expected[3][3] = {{9, 6, 3}, {6, 4, 2}, {3, 2, 1}};
    expectPixels("one bit", dst, [&](int x, int y, int) { return uint8_t(x < 3 && y < 3 ? expected[y][x] : 0); });
}

TEST(LbpImage, ChecksComeInOrder) {
    const uint8_t src[4] = {};
    const Image<uint8_t> dst({2, 2});
    const Image<uint16_t> wide({2, 2});
    // The width of 0 is wrong as well, so this shows that null pointers are reported before a bad
    // size.
    EXPECT_EQ(rvxiLBPImageMode3x3_8u_C1R(nullptr, 1, dst.data(), 2, {0, 1}, 0, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLBPImageMode3x3_8u_C1R(src, 1, nullptr, 2, {0, 1}, 0, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLBPImageMode3x3_8u_C1R(src, 1, dst.data(), 2, {0, 1}, 0, 0), rvxStsBadSize);
    EXPECT_EQ(rvxiLBPImageMode5x5_32f8u_C1R(nullptr, 1, dst.data(), 2, {1, 1}, 0, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLBPImageMode5x5_8u_C1R(src, 1, dst.data(), 2, {1, -1}, 0, 0), rvxStsBadSize);
    EXPECT_EQ(rvxiLBPImageMode5x5_8u16u_C1R(src, 1, wide.data(), 2, {-3, 1}, 0, 0), rvxStsBadSize);
    EXPECT_EQ(rvxiLBPImageMode5x5_32f16u_C1R(nullptr, 1, wide.data(), 2, {1, 1}, 0, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLBPImageMode3x3_32f8u_C1R(nullptr, 1, dst.data(), 2, {1, 1}, 0, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLBPImageHorizCorr_8u_C1R(src, 1, nullptr, 1, dst.data(), 2, {0, 0}, 0, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLBPImageHorizCorr_8u_C1R(src, 1, src, 1, nullptr, 2, {0, 0}, 0, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLBPImageHorizCorr_16u_C1R(nullptr, 1, nullptr, 1, wide.data(), 2, {1, 1}, 0, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLBPImageHorizCorr_16u_C1R(reinterpret_cast<const uint16_t*>(src), 2,
                                            reinterpret_cast<const uint16_t*>(src), 2, wide.data(), 4, {2, 0}, 0, 0),
              rvxStsBadSize);
    // The refused calls must not have written a single pixel.
    EXPECT_TRUE(dst.isUntouched());
    EXPECT_TRUE(wide.isUntouched());
}

}  // namespace
}  // namespace rvx::test
