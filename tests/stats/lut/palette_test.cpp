/*
 * Compares palette look-ups with a plain model: the low bits of a source element index a table,
 * and channels without a table keep their old content. One template covers the family, driven by
 * the numbers of channels, colors and elements per entry, over several bit widths and shapes. A
 * second test passes several bad arguments at once, so that the status shows which check comes
 * first, and ends by checking that nothing was written.
 */
#include <rvxip/lut.h>

#include <deque>

#include "support/support.h"

namespace rvx::test {
namespace {

/// An entry is `parts` elements of the destination: three for 24u, else one.
template <class T, class Out, class Table>
void checkPalette(Named<RvxStatus(const T*, int, Out*, int, RvxiSize, Table, int)> f, int channels = 1, int colors = 1,
                  int parts = 1) {
    for (const int bits : {1, 5, 7, int(8 * sizeof(T))}) {
        // A deque leaves its elements in place as it grows, so pointers taken from earlier
        // palettes stay valid.
        std::deque<Image<Out>> palettes;
        const Out* pointers[4];
        for (int c = 0; c < colors; ++c) pointers[c] = palettes.emplace_back(Shape{1 << bits, 1}, parts).data();
        for (const Shape& shape : kOddShapes) {
            const Image<T> src(shape, channels, randomValue<T>);
            const Image<Out> before(shape, channels * parts), dst = before;
            Table table;
            if constexpr (std::is_same_v<Table, const Out*>) table = pointers[0];
            else table = pointers;
            ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), src.size(), table, bits), rvxStsNoError);
            expectPixels(f.name, dst, [&](int x, int y, int i) {
                const int c = i / parts;
                // With AC4, i = 3 gives c = 3, which has no palette and keeps its old value. With
                // 24u, i = 0 to 2 all give c = 0 and pick the three parts of one entry.
                return c < colors ? palettes[c](src(x, y, c) % (1 << bits), 0, i % parts) : before(x, y, c);
            });
        }
    }
}

TEST(LutPalette, TheLowBitsSelectTheEntry) {
    checkPalette(RVX_NAMED(rvxiLUTPalette_8u_C1R));
    checkPalette(RVX_NAMED(rvxiLUTPalette_8u32u_C1R));
    checkPalette(RVX_NAMED(rvxiLUTPalette_16u_C1R));
    checkPalette(RVX_NAMED(rvxiLUTPalette_16u8u_C1R));
    checkPalette(RVX_NAMED(rvxiLUTPalette_16u32u_C1R));
    checkPalette(RVX_NAMED(rvxiLUTPalette_8u24u_C1R), 1, 1, 3);
    checkPalette(RVX_NAMED(rvxiLUTPalette_16u24u_C1R), 1, 1, 3);
    checkPalette(RVX_NAMED(rvxiLUTPalette_8u_C3R), 3, 3);
    checkPalette(RVX_NAMED(rvxiLUTPalette_8u_C4R), 4, 4);
    checkPalette(RVX_NAMED(rvxiLUTPalette_8u_AC4R), 4, 3);
    checkPalette(RVX_NAMED(rvxiLUTPalette_16u_C3R), 3, 3);
    checkPalette(RVX_NAMED(rvxiLUTPalette_16u_C4R), 4, 4);
    checkPalette(RVX_NAMED(rvxiLUTPalette_16u_AC4R), 4, 3);
}

TEST(LutPalette, ChecksComeInOrder) {
    const uint8_t src[4] = {}, *all[] = {src, src, src}, *some[] = {src, nullptr, src};
    const Image<uint8_t> dst({1, 1}, 4);
    EXPECT_EQ(rvxiLUTPalette_8u_C1R(src, 0, dst.data(), 0, {0, 1}, nullptr, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLUTPalette_8u_AC4R(src, 0, dst.data(), 0, {0, 1}, some, 0), rvxStsBadSize);
    EXPECT_EQ(rvxiLUTPalette_8u_AC4R(src, 0, dst.data(), 0, {1, 1}, some, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiLUTPalette_8u_AC4R(src, 0, dst.data(), 0, {1, 1}, all, 0), rvxStsOutOfRange);
    EXPECT_EQ(rvxiLUTPalette_8u_AC4R(src, 0, dst.data(), 0, {1, 1}, all, 9), rvxStsOutOfRange);
    EXPECT_EQ(rvxiLUTPalette_8u_AC4R(src, 3, dst.data(), 4, {1, 1}, all, 1), rvxStsBadStep);
    // A row of 2^30 four-byte pixels takes 2^32 bytes, more than an int holds; a product that
    // wrapped to 0 would accept the step of 4.
    EXPECT_EQ(rvxiLUTPalette_8u_AC4R(src, 4, dst.data(), 4, {1 << 30, 1}, all, 1), rvxStsBadStep);
    EXPECT_EQ(rvxiLUTPalette_8u24u_C1R(src, 1, dst.data(), 2, {1, 1}, src, 1), rvxStsBadStep);
    EXPECT_TRUE(dst.isUntouched());
}

}  // namespace
}  // namespace rvx::test
