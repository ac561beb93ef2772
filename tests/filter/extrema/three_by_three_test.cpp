// The 3 x 3 dilation and erosion of doubles: their values, and which pixel's NaN or zero each position passes on.
#include <rvxip/extrema.h>

#include <bit>
#include <cstring>

#include "support/support.h"

namespace rvx::test {
namespace {

using Filter = RvxStatus (*)(const Rvx64f*, int, Rvx64f*, int, RvxiSize);

/// A framed source of exactly its size and a destination, with `gap` further bytes between rows of either.
struct Framed {
    // Steps count bytes. They must stay declared before the buffers, because members are
    // initialised in declaration order and the buffer sizes are computed from the steps.
    int width, height, srcStep, dstStep;
    Buffer src, dst;

    // The last row of either buffer has no gap after it, so the memory ends with the last pixel.
    // With w = 3, h = 1 and no gaps, srcStep is 40 and the source takes 40 * 2 + 40 = 120 bytes
    // for its three rows.
    Framed(int w, int h, int srcGap, int dstGap, Guard guard)
        : width(w),
          height(h),
          srcStep(8 * (w + 2) + srcGap),
          dstStep(8 * w + dstGap),
          src(int64_t{srcStep} * (h + 1) + 8 * (w + 2), guard),
          dst(int64_t{dstStep} * (h - 1) + 8 * w, guard) {}

    /// Frame rows and columns count from -1.
    void set(int r, int c, double v) { std::memcpy(src.data() + int64_t{r + 1} * srcStep + 8 * (c + 1), &v, 8); }
    // Copied byte by byte because a gap of 4 leaves odd rows off the 8-byte alignment of a double.
    double at(int r, int c) const {
        double v;
        std::memcpy(&v, src.data() + int64_t{r + 1} * srcStep + 8 * (c + 1), 8);
        return v;
    }
    double out(int y, int x) const {
        double v;
        std::memcpy(&v, dst.data() + int64_t{y} * dstStep + 8 * x, 8);
        return v;
    }
    // The pointer passed on skips one frame row (srcStep) and one frame column (8 bytes), so the
    // filter sees pixel (0, 0) and finds the frame at negative offsets.
    RvxStatus run(Filter filter) {
        return filter(reinterpret_cast<const double*>(src.data() + srcStep + 8), srcStep,
                      reinterpret_cast<double*>(dst.data()), dstStep, {width, height});
    }
    // The last row is left out because the constructor allocates no gap behind it.
    bool gapsUntouched() const {
        for (int y = 0; y + 1 < height; ++y)
            if (!dst.isUntouched(int64_t{y} * dstStep + 8 * width, dstStep - 8 * width)) return false;
        return true;
    }
};

const RvxiSize kSizes[] = {{1, 1}, {2, 5}, {1, 7},  {9, 1}, {3, 2},  {3, 3}, {5, 4},
                           {7, 6}, {9, 5}, {17, 9}, {8, 3}, {23, 7}, {4, 2}, {12, 4}};

/// The pixel whose NaN or zero a position passes on, from the order of its steps.
std::pair<int, int> designated(int x, int y, int w, int h) {
    // Returns {row, column}, where row -1 or h lies in the frame. The order of the tests matters:
    // with h = 2, row 0 is also row h - 2 and must take row 1, not its own. In the last row of a
    // width of 9, columns 0 to 3 take x + 1 (4 * 2 - 4 = 4) and the others take x, both from row
    // h.
    if (h == 1 || w < 3) return {y - 1, x + 1};
    const int xc = w % 2 == 1 && x == w - 1 ? x - 1 : x + 1;
    if (y == h - 1) return x < std::max(4 * (w / 4) - 4, 0) ? std::pair{h, x + 1} : std::pair{h, x};
    if (h == 2) return {1, xc};
    if (y == 0) return {0, xc};
    if (y == h - 2) return {y + 1, xc};
    return {y - 1, xc};
}

TEST(Extremum3x3, TakesTheExtremumOfEachWindow) {
    for (const RvxiSize size : kSizes)
        for (const bool dilate : {true, false})
            for (const int gap : {0, 4, 20}) {
                // The guard goes at random behind or in front of the buffers, so that reads and
                // writes past either end get their turn.
                Framed image(size.width, size.height, gap, gap / 2, randomIn(0, 1) ? Guard::behind : Guard::inFront);
                for (int r = -1; r <= size.height; ++r)
                    for (int c = -1; c <= size.width; ++c)
                        image.set(r, c, randomIn(0, 3) ? randomValue<double>() : 0.0);
                ASSERT_EQ(image.run(dilate ? rvxiDilate3x3_64f_C1R : rvxiErode3x3_64f_C1R), 0);
                for (int y = 0; y < size.height; ++y)
                    for (int x = 0; x < size.width; ++x) {
                        double best = image.at(y, x);
                        for (int r = y - 1; r <= y + 1; ++r)
                            for (int c = x - 1; c <= x + 1; ++c)
                                best = dilate ? std::max(best, image.at(r, c)) : std::min(best, image.at(r, c));
                        // Equality of doubles takes -0 and +0 as the same; which zero comes out is
                        // left to the next test.
                        ASSERT_EQ(image.out(y, x), best)
                            << size.width << " x " << size.height << " at " << x << ", " << y;
                    }
                EXPECT_TRUE(image.gapsUntouched());
            }
}

TEST(Extremum3x3, PassesOnTheNanOrZeroOfTheDesignatedPixel) {
    for (const RvxiSize size : kSizes)
        for (const bool zeros : {true, false})
            for (const Filter filter : {rvxiDilate3x3_64f_C1R, rvxiErode3x3_64f_C1R}) {
                // Among zeros, or among NaNs, no value compares greater or less than another, so
                // the result shows the order of the steps alone and one table serves both filters.
                // The NaN payloads differ by pixel: row 0, column 2 holds 1 * 1000 + 3 = 1003, and
                // c + 1 stays far below 1000.
                Framed image(size.width, size.height, 0, 0, Guard::behind);
                // Every pixel a NaN of its own, or a zero of either sign.
                for (int r = -1; r <= size.height; ++r)
                    for (int c = -1; c <= size.width; ++c)
                        image.set(
                            r, c,
                            zeros ? (randomIn(0, 1) ? -0.0 : 0.0)
                                  : std::bit_cast<double>(0x7FF8'0000'0000'0000ull | uint64_t((r + 1) * 1000 + c + 1)));
                ASSERT_EQ(image.run(filter), 0);
                for (int y = 0; y < size.height; ++y)
                    for (int x = 0; x < size.width; ++x) {
                        const auto [r, c] = designated(x, y, size.width, size.height);
                        // Compared as bits, since a NaN never equals itself and -0 equals +0.
                        ASSERT_EQ(std::bit_cast<uint64_t>(image.out(y, x)), std::bit_cast<uint64_t>(image.at(r, c)))
                            << size.width << " x " << size.height << " at " << x << ", " << y;
                    }
            }
}

TEST(Extremum3x3, CombinesTheCentreAsItsFormSays) {
    // L = 5, C = NaN, R = 1 around a finite window: the thin form drops C and L.
    Framed image(1, 1, 0, 0, Guard::behind);
    // With a > b ? a : b, folding 5 with NaN gives NaN, and NaN with 1 gives 1, as a comparison
    // with NaN is false. The zeros above and below then lose to 1, although the window holds a 5.
    const double rows[3][3] = {{0, 0, 0}, {5, NAN, 1}, {0, 0, 0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) image.set(r - 1, c - 1, rows[r][c]);
    ASSERT_EQ(image.run(rvxiDilate3x3_64f_C1R), 0);
    EXPECT_EQ(image.out(0, 0), 1.0);
}

TEST(Extremum3x3, ChecksInTheStatedOrder) {
    // Most cases carry a later fault as well, so the status shows which check comes first. A width
    // of 3 needs 8 * 5 = 40 source bytes and 24 destination bytes. The last case needs 2.4e9 bytes
    // a row, which does not fit an int, so the comparison has to be made in a wider type. Element
    // 6 of src is pixel (0, 0): one framed row of 5 and one column.
    const double src[64] = {};
    double dst[16];
    const struct {
        bool nullSrc;
        int srcStep, dstStep, width;
        RvxStatus status;
    } cases[] = {
        {true, 0, 0, 0, rvxStsNullPointer},     {false, 0, 8, 0, rvxStsBadStep},
        {false, 40, -8, 3, rvxStsBadStep},      {false, 40, 24, 0, rvxStsBadSize},
        {false, 39, 24, 3, rvxStsStepBelowRow}, {false, 40, 23, 3, rvxStsStepBelowRow},
        {false, 40, 24, 3, rvxStsNoError},      {false, 2000000000, 2000000000, 300000000, rvxStsStepBelowRow},
    };
    for (const auto& c : cases)
        for (const Filter filter : {rvxiDilate3x3_64f_C1R, rvxiErode3x3_64f_C1R})
            EXPECT_EQ(filter(c.nullSrc ? nullptr : src + 6, c.srcStep, dst, c.dstStep, {c.width, 1}), c.status)
                << &c - cases;
}

}  // namespace
}  // namespace rvx::test
