/*
 * Runs the set functions over images of many shapes and compares the destination with a copy taken
 * before the call. Each of the first three tests draws one pixel value, calls a form and states
 * byte by byte what must be found: a byte of the value, or the byte that was there before. The
 * last test looks at the status alone.
 */
#include <rvxip/fill.h>

#include "exports.h"

namespace rvx::test {
namespace {

/// Exactly as many bytes as may be read. A float among them begins as a signalling NaN.
Bytes valueFor(Pixel pixel) {
    // Read low byte first this is 0xFF830201: exponent all ones, quiet bit clear. Code that
    // quieted the NaN on its way through would turn 0x83 into 0xC3 and fail the comparison.
    constexpr uint8_t kSignalling[] = {1, 2, 0x83, 0xFF};
    return Bytes({1, 1}, pixel.colors * pixel.elementBytes,
                 [&](int, int, int b) { return b < 4 ? kSignalling[b] : randomBits(); });
}

TEST(Fill, SetsTheColors) {
    for (const auto& f : kFills) {
        for (const Shape& shape : shapesFor(f, "rvxiSet_32f_C3R")) {
            const Bytes value = valueFor(f.dst), dst = f.dst.image(shape), before = dst;
            ASSERT_EQ(f(value.data(), dst.data(), dst.step(), sizeOf(shape)), rvxStsNoError);
            expectColors(f, dst, before, [&](int, int, int b) { return value(0, 0, b); });
        }
    }
}

TEST(Fill, SetsSelectedPixels) {
    for (const auto& f : kMaskedFills) {
        for (const Shape& shape : kAllShapes) {
            const Bytes value = valueFor(f.dst), dst = f.dst.image(shape), before = dst, mask = randomMask(shape);
            ASSERT_EQ(f(value.data(), dst.data(), dst.step(), sizeOf(shape), mask.data(), mask.step()), rvxStsNoError);
            expectColors(f, dst, before,
                         [&](int x, int y, int b) { return mask(x, y) ? value(0, 0, b) : before(x, y, b); });
        }
    }
}

TEST(Fill, SetsOneChannel) {
    for (const auto& f : kChannelFills) {
        // Byte offset of the last channel: three channels of two bytes give 6 - 2 = 4.
        const int last = f.dst.bytes() - f.dst.elementBytes;
        for (const Shape& shape : kAllShapes) {
            const Bytes value = valueFor(f.dst), dst = f.dst.image(shape), before = dst;
            ASSERT_EQ(f(value.data(), dst.data(0, 0, last), dst.step(), sizeOf(shape)), rvxStsNoError);
            // Bytes below the offset must survive, as the form is handed a pointer into the middle
            // of a pixel.
            expectPixels(f.name, dst,
                         [&](int x, int y, int b) { return b < last ? before(x, y, b) : value(0, 0, b - last); });
        }
    }
}

TEST(Fill, ChecksPointersThenSizes) {
    const Rvx16u value[3] = {};
    expectPointersThenSize(Form("rvxiSet_16u_C3R"), [](AnyData pValue, AnyData dst, AnySize size) {
        return rvxiSet_16u_C3R(pValue, dst, 16, size);
    });
    expectPointersThenSize(Form("rvxiSet_16u_C3MR"), [&](AnyData mask, AnyData dst, AnySize size) {
        return rvxiSet_16u_C3MR(value, dst, 16, size, mask, 1);
    });
    Rvx16u pixel[3];
    // The size is bad here as well, so the status shows that the null pointer is noticed first.
    EXPECT_EQ(rvxiSet_16u_C3MR(nullptr, pixel, 6, {0, 0}, AnyData("mask"), 1), rvxStsNullPointer);
    EXPECT_EQ(rvxiSet_16u_C3CR(0, nullptr, 6, {0, 0}), rvxStsNullPointer);
    EXPECT_EQ(rvxiSet_16u_C3CR(0, pixel, 6, {1, 0}), rvxStsBadSize);
}

}  // namespace
}  // namespace rvx::test
