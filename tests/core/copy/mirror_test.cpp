/*
 * Checks mirroring and transposing against formulas that name, for a destination pixel, the source
 * pixel it must come from. The tests call a form on fresh images and hand the result to
 * expectMirrored or expectTransposed. Where the work is done in place, a copy taken before the
 * call serves as the source, since the call overwrites the image. Further tests pin the order of
 * the argument checks and, with random regions, which overlaps are refused.
 */
#include <rvxip/mirror.h>

#include <set>

#include "exports.h"

namespace rvx::test {
namespace {

// The horizontal axis keeps x and reverses y, the vertical axis keeps y and reverses x, and any
// other axis reverses both. In an image 5 wide, column 0 mirrored about the vertical axis must
// hold source column 4. In-place callers pass the same copy as before and as src.
void expectMirrored(const Form& f, const Bytes& dst, const Bytes& before, const Bytes& src, RvxiAxis axis) {
    SCOPED_TRACE(axis);
    expectColors(f, dst, before, [&](int x, int y, int b) {
        return src(axis == rvxAxisHorizontal ? x : src.width() - 1 - x,
                   axis == rvxAxisVertical ? y : src.height() - 1 - y, b);
    });
}

// Coordinates change places, so the source must be as wide as the destination is high.
void expectTransposed(const Form& f, const Bytes& dst, const Bytes& src) {
    expectPixels(f.name, dst, [&](int x, int y, int b) { return src(y, x, b); });
}

TEST(Mirror, ReversesRowsAndColumns) {
    for (const RvxiAxis axis : {rvxAxisHorizontal, rvxAxisVertical, rvxAxisBoth}) {
        for (const auto& f : kMirrors) {
            for (const Shape& shape : shapesFor(f, axis == rvxAxisBoth ? "rvxiMirror_32f_C3R" : "")) {
                const Bytes src = f.src.image(shape), dst = f.dst.image(shape), before = dst;
                ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), sizeOf(shape), axis), rvxStsNoError);
                expectMirrored(f, dst, before, src, axis);
            }
        }
        for (const auto& f : kInPlaceMirrors) {
            for (const Shape& shape : kAllShapes) {
                const Bytes image = f.dst.image(shape), before = image;
                ASSERT_EQ(f(image.data(), image.step(), sizeOf(shape), axis), rvxStsNoError);
                expectMirrored(f, image, before, before, axis);
            }
        }
    }
}

TEST(Mirror, ThreeChannelRowsOfEveryWidthAroundAGroupOfRegisters) {
    // Long three-channel rows of 8u and 16u are reversed by shuffles inside blocks, bottom row first.
    for (const int index : {5, 6}) {
        // The form is picked by its position, so reordering kMirrors would point this test at
        // other forms.
        const auto& f = kMirrors[index];
        for (int width = 16; width <= 140; ++width) {
            // The layout follows from the width to vary it without more loops: 16 gives
            // Guard::behind, 1 and true, 17 gives Guard::inFront, 2 and false. The pattern repeats
            // after 12 widths, so the 125 widths go through it ten times.
            const Shape shape{width, 3, 1, width % 2 ? Guard::inFront : Guard::behind, width % 3, width % 4 == 0};
            // The horizontal axis is left out because it moves whole rows and reverses nothing
            // within them.
            for (const RvxiAxis axis : {rvxAxisVertical, rvxAxisBoth}) {
                const Bytes src = f.src.image(shape), dst = f.dst.image(shape), before = dst;
                ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), sizeOf(shape), axis), rvxStsNoError);
                expectMirrored(f, dst, before, src, axis);
            }
        }
    }
}

TEST(Mirror, EqualPointersAndStepsMeanInPlace) {
    const auto& f = kMirrors[0];
    const Bytes image({200, 5, 1}), before = image;
    // This form takes a source and a destination; giving both the same pointer and step must work
    // like the in-place form, without reading pixels it has already overwritten.
    ASSERT_EQ(f(image.data(), image.step(), image.data(), image.step(), sizeOf(image.shape), rvxAxisBoth),
              rvxStsNoError);
    expectMirrored(f, image, before, before, rvxAxisBoth);
}

TEST(Mirror, ChecksTheAxisLast) {
    expectPointersThenSize(kMirrors, -1);
    const Buffer src(16), dst(16);
    // The zero steps bring no status of their own here. One-channel forms also take the two
    // diagonals, so 5 is tried on them, while 3 is already refused by the others.
    for (const auto& f : kMirrors)
        for (const RvxiAxis axis : {-1, f.has("C1R") ? 5 : 3})
            EXPECT_EQ(f(src.data(), 0, dst.data(), 0, {1, 1}, axis), rvxStsBadAxis) << f.name;
    for (const auto& f : kInPlaceMirrors)
        EXPECT_EQ(f(dst.data(), 16, {1, 1}, rvxAxisDiagonal), rvxStsBadAxis) << f.name;
    EXPECT_TRUE(dst.isUntouched());
}

TEST(Mirror, DiagonalsTakeTheSizeOfTheDestination) {
    for (const auto& f : kMirrors) {
        if (!f.has("C1R")) continue;
        // The source is 37 wide and 70 high, the destination the reverse, and the size passed
        // below is that of the destination.
        const Bytes src = f.src.image({37, 70, 4}), dst = f.dst.image({70, 37, 8});
        const auto call = [&](RvxiAxis axis) {
            return f(src.data(), src.step(), dst.data(), dst.step(), {70, 37}, axis);
        };
        ASSERT_EQ(call(rvxAxisDiagonal), rvxStsNoError);
        expectTransposed(f, dst, src);
        ASSERT_EQ(call(rvxAxisAntiDiagonal), rvxStsNoError);
        // Both coordinates count from the far end: destination (0, 0) takes source (36, 69), the
        // last pixel, and destination (69, 36) takes source (0, 0).
        expectPixels(f.name, dst, [&](int x, int y, int b) { return src(36 - y, 69 - x, b); });

        // With a zero size throughout, these three show the order for diagonals: pointers, then
        // steps, then size. A step of 5 is a whole number of 8u elements, so there the size is
        // reported; wider elements make the step itself bad.
        EXPECT_EQ(f(nullptr, 0, dst.data(), 4, {0, 0}, rvxAxisDiagonal), rvxStsNullPointer);
        EXPECT_EQ(f(src.data(), 4, dst.data(), -4, {0, 0}, rvxAxisDiagonal), rvxStsBadStep);
        EXPECT_EQ(f(src.data(), 5, dst.data(), 4, {0, 0}, rvxAxisDiagonal),
                  f.has("8u") ? rvxStsBadSize : rvxStsBadStep);
    }
}

// Among the trials are regions that cross, that interleave without touching, and that share half an element.
TEST(Mirror, DiagonalsRefuseExactlyTheRegionsThatShareAByte) {
    for (int trial = 0; trial < 2000; ++trial) {
        // Large enough for the extremes: offset 80, four steps of 40 and a last row of 10 bytes
        // end at 250.
        const Buffer memory(512);
        const int width = randomIn(1, 5), height = randomIn(1, 5);
        const int src = randomIn(0, 80), srcStep = 2 * randomIn(1, 20), dst = randomIn(0, 80),
                  dstStep = 2 * randomIn(1, 20);
        std::set<int> read;
        bool shared = false;
        // Source rows hold height elements of two bytes, and there are width of them. With width
        // 2, height 3, offset 10 and step 20, i = 7 is row 1, byte 1, address 31. A step may be
        // shorter than a row; the set absorbs the repeated addresses.
        for (int i = 0; i < 2 * width * height; ++i) read.insert(src + i / (2 * height) * srcStep + i % (2 * height));
        for (int i = 0; i < 2 * width * height; ++i)
            shared |= read.contains(dst + i / (2 * width) * dstStep + i % (2 * width));
        ASSERT_EQ(rvxiMirror_16u_C1R(AnyData(memory.data() + src), srcStep, AnyData(memory.data() + dst), dstStep,
                                     {width, height}, rvxAxisDiagonal),
                  shared ? rvxStsNotSupported : rvxStsNoError);
        // A refusal must come before the first write.
        ASSERT_TRUE(!shared || memory.isUntouched());
    }
}

TEST(Transpose, ExchangesRowsAndColumns) {
    auto shapes = kAllShapes;
    shapes.insert(shapes.end(), {{5, 70}, {6, 16}, {64, 64}, {259, 275, 1, Guard::inFront}});
    for (const auto& f : kTransposes) {
        for (const Shape& shape : shapes) {
            const Bytes src = f.src.image(shape), dst = f.dst.image(shape.resized(shape.height, shape.width));
            // Unlike the diagonal mirrors, these forms take the size of the source.
            ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), sizeOf(shape)), rvxStsNoError);
            expectTransposed(f, dst, src);
        }
    }
    expectPointersThenSize(kTransposes);
}

TEST(Transpose, WorksInPlaceOnSquares) {
    for (const auto& f : kInPlaceTransposes) {
        for (const Shape& shape :
             {Shape{1, 1}, Shape{64, 64}, Shape{.width = 131, .height = 131, .padding = 3, .bottomUp = true}}) {
            const Bytes image = f.dst.image(shape), before = image;
            // A size that is not square is refused. The same image is used for the real call, so
            // bytes altered here would spoil the comparison below.
            EXPECT_EQ(f(image.data(), image.step(), {1, 2}), rvxStsBadSize);
            ASSERT_EQ(f(image.data(), image.step(), sizeOf(shape)), rvxStsNoError);
            expectTransposed(f, image, before);
        }
        EXPECT_EQ(f(nullptr, 1, {0, 0}), rvxStsNullPointer);
    }
}

TEST(Transpose, EqualPointersMeanInPlace) {
    for (const auto& f : kTransposes) {
        const Bytes image = f.dst.image({20, 20, 1}), before = image;
        ASSERT_EQ(f(image.data(), image.step(), image.data(), image.step(), {20, 20}), rvxStsNoError);
        expectTransposed(f, image, before);
        // These forms go by the pointers alone, so a source step of 1 still means in place and 2
        // by 1 is refused for not being square. The others return no error when the steps differ,
        // so the rule of squares does not hold there.
        const bool ignoresSrcStep = f.has("C1R") || f.has("8u_C4R");
        EXPECT_EQ(f(image.data(), 1, image.data(), image.step(), {2, 1}),
                  ignoresSrcStep ? rvxStsBadSize : rvxStsNoError)
            << f.name;
    }
}

}  // namespace
}  // namespace rvx::test
