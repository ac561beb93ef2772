/*
 * Runs the copying exports on images of bytes and works out each expected byte from the source,
 * the old destination or both. The tables in exports.h group exports by what they copy, so one
 * loop serves a whole group. Where an export must leave bytes alone, such as alpha, unselected
 * pixels or other channels, the test keeps the destination as it was before the call. Planes
 * written by a split are the input of the matching merge, so the split has to run first.
 */
#include <rvxip/copy.h>
#include <rvxip/mirror.h>

#include <memory>

#include "exports.h"

namespace rvx::test {
namespace {

TEST(Copy, MovesShortRowsOfEveryLength) {
    for (int width = 1; width <= 17; ++width) {
        const Bytes src({width, 3, 1}), dst({width, 3, 2, Guard::inFront});
        ASSERT_EQ(rvxiCopy_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), dst.size()), rvxStsNoError);
        expectPixels("rvxiCopy_8u_C1R", dst, [&](int x, int y, int) { return src(x, y); });
    }
}

TEST(Copy, MovesTheColors) {
    for (const auto& f : kColorCopies) {
        for (const Shape& shape : shapesFor(f, "rvxiCopy_32f_AC4C3R")) {
            const Bytes src = f.src.image(shape), dst = f.dst.image(shape), before = dst;
            ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), sizeOf(shape)), rvxStsNoError);
            // The remainder lets one formula serve differing pixel sizes. For rvxiDup_8u_C1C3R the
            // source pixel has one byte, so destination bytes 0, 1 and 2 all come from byte 0.
            expectColors(f, dst, before, [&](int x, int y, int b) { return src(x, y, b % f.src.bytes()); });
        }
    }
}

TEST(Copy, RepeatsARowAndCopiesOntoItself) {
    const Bytes row({700, 1}), dst({700, 3, 9});
    // A source step of 0 reads the same row for each of the three destination rows. The second
    // call has equal pointers and steps, and must leave the image as it is.
    ASSERT_EQ(rvxiCopy_8u_C1R(row.data(), 0, dst.data(), dst.step(), dst.size()), rvxStsNoError);
    ASSERT_EQ(rvxiCopy_8u_C1R(dst.data(), dst.step(), dst.data(), dst.step(), dst.size()), rvxStsNoError);
    expectPixels("step 0", dst, [&](int x, int, int) { return row(x, 0); });
}

TEST(Copy, RowOffsetsHave64Bits) {
    // Two steps are 2^31 + 32 bytes, past the largest int, so the third row is reached only if the
    // offset is computed in 64 bits. The 12 extra bytes hold a last row of three four-byte pixels.
    constexpr int kStep = (1 << 30) + 16;
    const std::unique_ptr<Rvx8u[]> far(new Rvx8u[2 * int64_t{kStep} + 12]);  // only three of its pages are ever touched
    const Rvx8u src[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_EQ(rvxiCopy_8u_C1R(src, 3, far.get(), kStep, {3, 3}), rvxStsNoError);
    ASSERT_EQ(rvxiMirror_8u_C1IR(far.get(), kStep, {3, 3}, rvxAxisBoth), rvxStsNoError);
    const Bytes dst({3, 3});
    ASSERT_EQ(rvxiMirror_8u_C1R(far.get(), kStep, dst.data(), dst.step(), {3, 3}, rvxAxisAntiDiagonal), rvxStsNoError);
    // Mirroring on both axes leaves src[8 - 3 * y - x] at (x, y), and the anti-diagonal then swaps
    // and reverses the coordinates, giving src[3 * x + y]. The pixel (1, 0) is src[3], which is 4.
    expectPixels("far rows", dst, [&](int x, int y, int) { return src[3 * x + y]; });

    ASSERT_EQ(rvxiCopy_8u_AC4R(src, 0, far.get(), kStep, {3, 3}), rvxStsNoError);
    // Starting two bytes in selects the third channel, a colour that the AC4 copy has written, so
    // each row reads 3, 7, 11.
    ASSERT_EQ(rvxiCopy_8u_C4C1R(far.get() + 2, kStep, dst.data(), dst.step(), {3, 3}), rvxStsNoError);
    expectPixels("far pixels", dst, [&](int x, int, int) { return src[4 * x + 2]; });
}

TEST(Copy, ManagedFlagsChangeNoByte) {
    for (const int flags : {0, 1, 2, 3, -4}) {
        for (const Shape& shape : kAllShapes) {
            // Extra padding on the destination alone tries images whose steps may differ as well
            // as those of one layout.
            for (const int morePadding : {0, 3}) {
                Shape dstShape = shape;
                dstShape.padding += morePadding;
                const Bytes src(shape), dst(dstShape);
                ASSERT_EQ(rvxiCopyManaged_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), dst.size(), flags),
                          rvxStsNoError);
                expectPixels("flags " + std::to_string(flags), dst, std::cref(src));
            }
        }
    }
}

// The last channel is the one from which an access of whole pixels would overrun the image.
TEST(Copy, MovesOneChannel) {
    for (const auto& f : kChannelCopies) {
        // Byte offsets of the last channel in each pixel. For rvxiCopy_16u_C3C1R they are 4 and 0,
        // and for rvxiCopy_8u_C1C4R 0 and 3, so there the first three destination bytes must stay
        // as before.
        const int e = f.src.elementBytes, from = f.src.bytes() - e, to = f.dst.bytes() - e;
        for (const Shape& shape : kAllShapes) {
            const Bytes src = f.src.image(shape), dst = f.dst.image(shape), before = dst;
            ASSERT_EQ(f(src.data(0, 0, from), src.step(), dst.data(0, 0, to), dst.step(), sizeOf(shape)),
                      rvxStsNoError);
            expectPixels(f.name, dst,
                         [&](int x, int y, int b) { return b < to ? before(x, y, b) : src(x, y, from + b - to); });
        }
    }
}

TEST(Copy, MovesSelectedPixels) {
    for (const auto& f : kMaskedCopies) {
        for (const Shape& shape : kAllShapes) {
            const Bytes src = f.src.image(shape), dst = f.dst.image(shape), before = dst, mask = randomMask(shape);
            ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), sizeOf(shape), mask.data(), mask.step()),
                      rvxStsNoError);
            // Any nonzero mask byte selects its pixel, whichever bit is set. A kept alpha stays
            // even in selected pixels.
            expectColors(f, dst, before, [&](int x, int y, int b) { return (mask(x, y) ? src : before)(x, y, b); });
        }
        const Bytes image = f.dst.image({1, 1});
        // The size is empty too, so this also shows that a null mask is reported before the size.
        EXPECT_EQ(f(image.data(), 1, image.data(), 1, {0, 0}, nullptr, 1), rvxStsNullPointer);
    }
}

TEST(Copy, SplitsIntoPlanesAndMergesThem) {
    for (size_t i = 0; i < kSplits.size(); ++i) {
        // The two tables are paired by index, so entry i must have the same element type and
        // channel count in both.
        const auto &split = kSplits[i], &merge = kMerges[i];
        const int e = split.src.elementBytes, channels = split.src.channels;
        for (const Shape& shape : shapesFor(split, "rvxiCopy_32f_C3P3R")) {
            const Bytes src = split.src.image(shape), dst = merge.dst.image(shape);
            const Bytes planes[] = {Bytes(shape, e), Bytes(shape, e), Bytes(shape, e), Bytes(shape, e)};
            // With three channels the fourth pointer stays null. The planes share one shape, which
            // is why the step of the first serves for all.
            void* pointers[4] = {};
            for (int c = 0; c < channels; ++c) pointers[c] = planes[c].data();

            ASSERT_EQ(split(src.data(), src.step(), pointers, planes[0].step(), sizeOf(shape)), rvxStsNoError);
            for (int c = 0; c < channels; ++c)
                expectPixels(split.name, planes[c], [&](int x, int y, int b) { return src(x, y, c * e + b); });
            ASSERT_EQ(merge(pointers, planes[0].step(), dst.data(), dst.step(), sizeOf(shape)), rvxStsNoError);
            expectPixels(merge.name, dst, std::cref(src));

            // Only the last plane is missing, so a check of the first pointer alone would not
            // pass.
            pointers[channels - 1] = nullptr;
            EXPECT_EQ(split(src.data(), 1, pointers, 1, {0, 0}), rvxStsNullPointer);
            EXPECT_EQ(merge(pointers, 1, dst.data(), 1, {0, 0}), rvxStsNullPointer);
        }
    }
}

TEST(Copy, ChecksPointersThenSizes) {
    for (const auto& forms : {kColorCopies, kChannelCopies, kSplits, kMerges}) expectPointersThenSize(forms);
    // The literal merely supplies a mask pointer that is not null; each of these calls is to fail
    // on its images or size.
    expectPointersThenSize(kMaskedCopies, "mask", 1);
    expectPointersThenSize(std::vector<TwoImages<int>>{RVX_NAMED(rvxiCopyManaged_8u_C1R)}, 0);
}

}  // namespace
}  // namespace rvx::test
