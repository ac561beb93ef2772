// The Roberts cross differences against their two pixels over the border rule.
#include "reference.h"

namespace rvx::test {
namespace {

// One function type serves both directions, since Down and Up differ in nothing the compiler can
// see.
template <class Src, class Dst>
using Filter = RvxStatus (*)(const Src*, int, Dst*, int, RvxiSize, RvxiMaskSize, RvxiBorderType, Src, Rvx8u*);

/// 8u16s reflects a mirror inside the ROI even where the opposite side is in memory.
template <class Src>
long double neighbour(const Framed<Src>& source, int x, int y, RvxiBorderType border, Src value) {
    // borderIndex turns -1 straight into 1 when the far side is in memory, but folds it inside the
    // ROI otherwise. Clearing the far side's flag picks the folding: in a ROI one row high, row -1
    // becomes row 0 instead of row 1. The row above is the one row asked for outside, so 0x20 can
    // always go, while the column flag depends on which side x left.
    if (std::is_same_v<Src, Rvx8u> && (border & 0xF0) != 0xF0 && (border & 0x0F) == rvxBorderMirror)
        border &= ~(0x20 | (x < 0 ? 0x80 : x >= source.width ? 0x40 : 0));
    return source.extended(x, y, border, value);
}

// Up picks both the size query and the side of the diagonal, so it must agree with the filter
// passed in.
template <bool Up, class Src, class Dst>
void check(Filter<Src, Dst> filter, Shape shape, RvxiBorderType border, bool inPlace) {
    // A frame of one pixel is enough, as the filter reads no further than one row up and one
    // column sideways.
    const Framed<Src> source(shape, 1, randomValue<Src>);
    const Src value = randomValue<Src>();
    int bytes = 0;
    const auto query = Up ? rvxiFilterRobertsUpBorderGetBufferSize : rvxiFilterRobertsDownBorderGetBufferSize;
    ASSERT_EQ(query(source.size(), 33, kDataType<Src>, kDataType<Dst>, 1, &bytes), rvxStsNoError);
    const Buffer buffer(bytes);
    // The filter reads this copy, so source still holds the input when an in-place call has
    // overwritten the pixels.
    Framed<Src> copy = source;
    Image<Dst> out(shape);
    Dst* pDst = out.data();
    int dstStep = out.step();
    // The assignment compiles for equal types alone, hence the constexpr test around the run-time
    // one.
    if constexpr (std::is_same_v<Src, Dst>)
        if (inPlace) pDst = copy.roi(), dstStep = copy.step();
    ASSERT_EQ(filter(copy.roi(), copy.step(), pDst, dstStep, source.size(), 33, border, value, buffer.data()),
              rvxStsNoError);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            Dst actual;
            // pDst may point into either image and steps count bytes, so the pixel is found by
            // byte offset and copied out.
            std::memcpy(&actual, reinterpret_cast<const char*>(pDst) + int64_t(y) * dstStep + x * sizeof(Dst),
                        sizeof actual);
            // Down subtracts the pixel up and to the left, Up the one up and to the right. One
            // subtraction is rounded once, so floats are compared exactly too.
            const long double expected = source.at(x, y) - neighbour(source, x + (Up ? 1 : -1), y - 1, border, value);
            ASSERT_EQ(actual, saturated<Dst>(expected)) << (Up ? "Up" : "Down") << " border " << border << " at " << x
                                                        << ", " << y << " of " << shape << (inPlace ? " in place" : "");
        }
}

// Axes of one pixel reach the n == 1 case of borderIndex, where a mirror has nothing to reflect.
const std::vector<Shape> kShapes = {
    {1, 1}, {1, 4}, {5, 1}, {2, 2, 1}, {17, 3, 0, Guard::inFront}, {40, 5, 0, Guard::behind, 0, true}};

template <bool Up, class Src, class Dst>
void checkAll(Filter<Src, Dst> filter) {
    for (const Shape& shape : kShapes)
        for (const RvxiBorderType border : kBorders)
            for (const bool inPlace : {false, true}) {
                // With differing types check would leave pDst on the separate image and repeat the
                // call before.
                if (inPlace && !std::is_same_v<Src, Dst>) continue;
                check<Up>(filter, shape, border, inPlace);
                // A failed ASSERT returns from check alone, so the loops have to stop themselves.
                if (testing::Test::HasFatalFailure()) return;
            }
}

TEST(Roberts, Down) {
    checkAll<false>(rvxiFilterRobertsDownBorder_16s_C1R);
    checkAll<false>(rvxiFilterRobertsDownBorder_32f_C1R);
    checkAll<false>(rvxiFilterRobertsDownBorder_8u16s_C1R);
}
TEST(Roberts, Up) {
    checkAll<true>(rvxiFilterRobertsUpBorder_16s_C1R);
    checkAll<true>(rvxiFilterRobertsUpBorder_32f_C1R);
    checkAll<true>(rvxiFilterRobertsUpBorder_8u16s_C1R);
}

TEST(Roberts, ChecksAndSizes) {
    Image<Rvx8u> src({4, 4});
    Image<Rvx16s> dst({4, 4});
    Rvx8u buffer[64];
    // The null buffer is reported although the source step of 3 is also shorter than a row of 4
    // bytes.
    EXPECT_EQ(rvxiFilterRobertsDownBorder_8u16s_C1R(src.data(), 3, dst.data(), 8, {4, 4}, 33, 1, 0, nullptr),
              rvxStsNullPointer);
    // The short source step stays, yet the odd destination step, no multiple of 2 bytes, is what
    // gets reported.
    EXPECT_EQ(rvxiFilterRobertsDownBorder_8u16s_C1R(src.data(), 3, dst.data(), 7, {4, 4}, 33, 1, 0, buffer),
              rvxStsStepNotMultiple);
    EXPECT_EQ(rvxiFilterRobertsUpBorder_8u16s_C1R(src.data(), 4, dst.data(), 8, {4, 4}, 55, 1, 0, buffer),
              rvxStsBadMaskSize);
    // Flags without a kind in the low four bits are refused unless all four sides are flagged.
    EXPECT_EQ(rvxiFilterRobertsUpBorder_8u16s_C1R(src.data(), 4, dst.data(), 8, {4, 4}, 33, 0x30, 0, buffer),
              rvxStsBadBorder);
    EXPECT_TRUE(dst.isUntouched());
    int bytes = 0;
    EXPECT_EQ(rvxiFilterRobertsUpBorderGetBufferSize({100, 2}, 33, 7, 7, 1, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 512);
    EXPECT_EQ(rvxiFilterRobertsDownBorderGetBufferSize({100, 2}, 33, 13, 13, 1, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 960);
    EXPECT_EQ(rvxiFilterRobertsDownBorderGetBufferSize({100, 2}, 33, 1, 7, 1, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 64);
    EXPECT_EQ(rvxiFilterRobertsDownBorderGetBufferSize({100, 2}, 33, 1, 1, 1, &bytes), rvxStsBadDataType);
    EXPECT_EQ(rvxiFilterRobertsDownBorderGetBufferSize({100, 2}, 33, 7, 7, 3, &bytes), rvxStsBadChannelCount);
    // Mask and channel count are both wrong here, which shows that the mask is tested first.
    EXPECT_EQ(rvxiFilterRobertsDownBorderGetBufferSize({100, 2}, 55, 7, 7, 3, &bytes), rvxStsBadMaskSize);
    EXPECT_EQ(rvxiFilterRobertsDownBorderGetBufferSize({0x7FFFFFF0, 2}, 33, 13, 13, 1, &bytes), rvxStsSizeOverflow);
    EXPECT_EQ(bytes, 64);  // left as it was
}

}  // namespace
}  // namespace rvx::test
