// Placing regions into zero-filled transform images.
#include "filter/convolution/transform_image.h"

#include "support/support.h"

namespace rvx::test {
namespace {

template <int Channels, class T>
void expectPlaced(Shape shape, Size transform) {
    const Image<T> src(shape, Channels, randomValue<T>);
    const int64_t count = Channels * transform.width * transform.height;
    Buffer dst(count * int64_t{sizeof(float)});
    ownConvPad<Channels>(src.data(), src.step(), Size{src.size()}, dst.data<float>(), transform);
    for (int64_t i = 0; i < count; ++i) {
        // Undoes the interleaved layout: with 3 channels and a width of 5 a row is 15 floats, so i
        // = 22 is row 1, column (22 % 15) / 3 = 2, channel 22 % 3 = 1.
        const int64_t y = i / (Channels * transform.width), x = i % (Channels * transform.width) / Channels;
        const float expected = y < shape.height && x < shape.width ? float(src(x, y, i % Channels)) : 0.0F;
        const float actual = loadValue(dst.data<float>() + i);
        // Compared as bits, so that a fill of -0 fails, which == would accept.
        ASSERT_EQ(std::bit_cast<uint32_t>(actual), std::bit_cast<uint32_t>(expected))
            << shape << " into " << transform.width << " x " << transform.height << " at " << i;
    }
}

template <int Channels, class T>
void expectPlacedEverywhere() {
    // Zeros are needed nowhere, then below the region, to its right, and on both sides.
    for (const Shape& shape : kAllShapes)
        for (const auto& [dx, dy] : {std::pair{0, 0}, {0, 3}, {5, 0}, {1, 2}})
            expectPlaced<Channels, T>(shape, {shape.width + dx, shape.height + dy});
}

TEST(TransformImage, HoldsTheRegionAndZeros) {
    expectPlacedEverywhere<1, float>();
    expectPlacedEverywhere<3, float>();
    expectPlacedEverywhere<4, float>();
    expectPlacedEverywhere<1, Rvx8u>();
    expectPlacedEverywhere<3, Rvx8u>();
    expectPlacedEverywhere<4, Rvx8u>();
    expectPlacedEverywhere<1, Rvx16s>();
    expectPlacedEverywhere<3, Rvx16s>();
    expectPlacedEverywhere<4, Rvx16s>();
}

template <class T>
void expectPlacedAt(Shape shape, Size transform, Point offset) {
    const Image<T> src(shape, 1, randomValue<T>);
    const int64_t count = transform.width * transform.height;
    Buffer dst(count * int64_t{sizeof(float)});
    ownConvPadAt(src.data(), src.step(), Size{src.size()}, dst.data<float>(), transform, offset);
    for (int64_t i = 0; i < count; ++i) {
        // Coordinates within the region, negative above it or to its left. With a width of 8 and
        // an offset of (3, 1), element 12 is src(1, 0). Pixels cut off by the transform's edge
        // have no element to compare.
        const int64_t x = i % transform.width - offset.x, y = i / transform.width - offset.y;
        const bool inside = x >= 0 && y >= 0 && x < shape.width && y < shape.height;
        const float expected = inside ? float(src(int(x), int(y))) : 0.0F;
        ASSERT_EQ(std::bit_cast<uint32_t>(loadValue(dst.data<float>() + i)), std::bit_cast<uint32_t>(expected))
            << shape << " at " << offset.x << ", " << offset.y << ": element " << i;
    }
}

TEST(TransformImage, PlacesAtAnOffsetAndCutsOffTheRest) {
    // Pieces that fit, that reach past the right or the bottom edge, or past both.
    for (const Shape& shape : kAllShapes)
        for (const auto& [w, h, left, top] :
             {std::array<int, 4>{8, 8, 0, 0}, {8, 4, 3, 1}, {4, 8, 1, 5}, {2, 2, 1, 1}}) {
            // The max keeps at least one column and one row of the region inside. For shapes at
            // least 2 x 2, the first setting fits with 8 to spare, the second overruns the right
            // edge by a column, the third the bottom, and the last both by one. A shape 3 high
            // with top = 5 gets 6 rows and keeps one of its own.
            const Size transform = {std::max(left + 1, shape.width + w - 2 * left),
                                    std::max(top + 1, shape.height + h - 2 * top)};
            expectPlacedAt<float>(shape, transform, {left, top});
            expectPlacedAt<Rvx8u>(shape, transform, {left, top});
            expectPlacedAt<Rvx16u>(shape, transform, {left, top});
        }
    expectPlacedAt<Rvx16u>({1, 1}, {2, 2}, {0, 0});
}

TEST(TransformImage, NamedFormsServeOneChannel) {
    const Image<float> floats({2, 2}, 1, [](int x, int y, int) { return -0.5F * float(x + 3 * y); });
    const Image<Rvx8u> bytes({1, 1}, 1, [](int, int, int) { return 255; });
    Buffer dst(4 * 3 * 3);
    ownConvPadCopy_32f(floats.data(), floats.step(), {2, 2}, dst.data<float>(), {3, 3});
    // Element 4 is column 1 of row 1, -0.5 * (1 + 3) = -2; element 2 lies to the right of the
    // region.
    EXPECT_EQ(loadValue(dst.data<float>() + 4), -2.0F);
    EXPECT_EQ(std::bit_cast<uint32_t>(loadValue(dst.data<float>() + 2)), 0U);
    // The buffer still holds the float image, so zeros after the first element show that old
    // values are overwritten.
    ownConvPadConvert_8u32f(bytes.data(), bytes.step(), {1, 1}, dst.data<float>(), {3, 3});
    EXPECT_EQ(loadValue(dst.data<float>()), 255.0F);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(std::bit_cast<uint32_t>(loadValue(dst.data<float>() + i)), 0U);
}

}  // namespace
}  // namespace rvx::test
