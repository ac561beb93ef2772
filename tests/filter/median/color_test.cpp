// The colour medians, against the window sums of every pixel formed afresh.
#include <cfenv>
#include <cmath>
#include <vector>

#include "harness.h"
#include "support/every_mode.h"

namespace rvx::test {
namespace {

// Unlike the other medians, these take no work buffer and name the mask by a code instead of a
// size.
template <class T>
using Color = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiMaskSize)>;

template <class T>
struct ColorExport {
    Color<T> call;
    // With 4, the last channel is not filtered and must keep what the destination held.
    int channels;
};

/// Runs a colour median over noise from `pixel` and compares with the first least exact sum of each window.
template <class T>
void checkColors(const ColorExport<T>& filter, RvxiSize roi, RvxiMaskSize mask,
                 const std::type_identity_t<std::function<T()>>& pixel) {
    // The reach k to each side and the full width n of the window: 1 and 3, or 2 and 5. Any mask
    // other than 3 x 3 is taken as 5 x 5.
    const int k = mask == rvxMaskSize3x3 ? 1 : 2, n = 2 * k + 1, channels = filter.channels;
    const Shape shape{roi.width, roi.height, randomIn(0, 2), randomIn(0, 1) ? Guard::behind : Guard::inFront};
    const Image<T> src(shape.resized(roi.width + 2 * k, roi.height + 2 * k), channels, pixel);
    Image<T> dst(shape, channels);
    // A copy made before the call, since the expected fourth channel is the old content of the
    // destination.
    const Image<T> before(dst);
    EXPECT_EQ(filter.call(src.data(k, k), src.step(), dst.data(), dst.step(), roi, mask), 0);
    std::ostringstream what;
    what << filter.call.name << ", roi " << roi.width << " x " << roi.height << ", mask " << mask;
    expectPixels(what.str(), dst, [&](int x, int y, int c) {
        if (c == 3) return before(x, y, c);
        long double least = INFINITY;
        int chosen = 0;
        // Candidates are numbered row by row from the top left: in a 3 x 3 window, i = 5 is column
        // 2 of row 1.
        for (int i = 0; i < n * n; ++i) {
            long double sum = 0;
            // Each candidate's sum runs over all three channels, so the channels of a result come
            // from one source pixel. The cast widens before subtracting, which keeps the distances
            // of integers exact.
            for (int j = 0; j < n * n; ++j)
                for (int ch = 0; ch < 3; ++ch)
                    sum += std::fabs((long double)src(x + i % n, y + i / n, ch) - src(x + j % n, y + j / n, ch));
            // The strict comparison keeps the earlier candidate when sums are equal.
            if (sum < least) least = sum, chosen = i;
        }
        return src(x + chosen % n, y + chosen / n, c);
    });
}

/// Mostly short, sometimes more than one block of rows or several strips of columns.
RvxiSize colorRoi() {
    if (randomIn(0, 3) > 0) return {randomIn(1, 20), randomIn(1, 20)};
    if (randomIn(0, 1)) return {randomIn(60, 200), randomIn(1, 6)};
    return {randomIn(1, 70), randomIn(30, 40)};
}

TEST(ColorMedian, ChoosesThePixelOfTheFirstLeastSum) {
    const ColorExport<Rvx8u> bytes[] = {{RVX_NAMED(rvxiFilterMedianColor_8u_C3R), 3},
                                        {RVX_NAMED(rvxiFilterMedianColor_8u_AC4R), 4}};
    const ColorExport<Rvx16s> words[] = {{RVX_NAMED(rvxiFilterMedianColor_16s_C3R), 3},
                                         {RVX_NAMED(rvxiFilterMedianColor_16s_AC4R), 4}};
    const ColorExport<Rvx32f> floats[] = {{RVX_NAMED(rvxiFilterMedianColor_32f_C3R), 3},
                                          {RVX_NAMED(rvxiFilterMedianColor_32f_AC4R), 4}};
    for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5})
        for (int i = 0; i < 3; ++i) {
            // Few values make many equal sums.
            for (const auto& filter : bytes) {
                checkColors(filter, colorRoi(), mask, [] { return Rvx8u(randomIn(0, 2)); });
                checkColors(filter, colorRoi(), mask, randomValue<Rvx8u>);
            }
            for (const auto& filter : words) checkColors(filter, colorRoi(), mask, randomValue<Rvx16s>);
            // Whole numbers have exact sums in single precision, in any rounding.
            for (const auto& filter : floats) {
                // The direction stays in force while the expected sums are formed too. That is
                // harmless because they are exact: 25 pixels of 3 channels, at most 1000 apart,
                // add up to 75000 at most, far below the 2^24 up to which floats hold every whole
                // number.
                const CallerRounding rounding(oneOf({FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}));
                checkColors(filter, colorRoi(), mask, [] { return Rvx32f(randomIn(-500, 500)); });
            }
        }
}

TEST(ColorMedian, FloatsChooseTheSamePixelInEveryMode) {
    // Values of every scale make sums that round, and near-equal sums that a direction would order otherwise.
    const Image<Rvx32f> src({35, 13}, 3,
                            [] { return Rvx32f(randomIn(-1.0, 1.0) * std::ldexp(1.0, randomIn(-20, 20))); });
    for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        expectTheDefaultsInEveryMode([&] {
            Image<Rvx32f> dst({31, 9}, 3);
            EXPECT_EQ(rvxiFilterMedianColor_32f_C3R(src.data(2, 2), src.step(), dst.data(), dst.step(), {31, 9}, mask),
                      0);
            return dst;
        });
    }
}

// In each channel the centre's sum is 4 * 32767 + 4 * 32768 = 262140, below the 294907 of an edge
// and the 294908 of a corner. Were distances cut off at 32767, a corner would fall to 163835
// against 262136 for the centre, and the wrong pixel would win.
TEST(ColorMedian, CountsTheFullDistanceOfExtremeWords) {
    // Edges of 32767 and corners of -32768 around a zero centre.
    const Image<Rvx16s> src({3, 3}, 3, [](int x, int y, int) {
        return Rvx16s(x == 1 && y == 1 ? 0 : (x + y) % 2 ? 32767 : -32768);
    });
    Image<Rvx16s> dst({1, 1}, 3);
    EXPECT_EQ(rvxiFilterMedianColor_16s_C3R(src.data(1, 1), src.step(), dst.data(), dst.step(), {1, 1}, 33), 0);
    EXPECT_TRUE(dst(0, 0, 0) == 0 && dst(0, 0, 1) == 0 && dst(0, 0, 2) == 0);
}

TEST(ColorMedian, GivesTheTopLeftPixelOfAWindowWithANan) {
    for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5}) {
        const int n = mask == rvxMaskSize3x3 ? 3 : 5;
        Image<Rvx32f> src({n + 2, n}, 3, [](int x, int y, int c) { return Rvx32f(x * 7 + y * 3 + c); });
        // Column n - 1 belongs to all three windows, which start at columns 0, 1 and 2. Every sum
        // includes a distance to this pixel and becomes NaN, so none compares as less and the
        // first candidate stays. Row 1 keeps the NaN out of the expected pixels, which are all in
        // row 0.
        src.set(n - 1, 1, 1, std::numeric_limits<float>::quiet_NaN());
        Image<Rvx32f> dst({3, 1}, 3);
        EXPECT_EQ(
            rvxiFilterMedianColor_32f_C3R(src.data(n / 2, n / 2), src.step(), dst.data(), dst.step(), {3, 1}, mask), 0);
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(dst(x, 0, c), src(x, 0, c)) << x;
    }
}

// Each of the first three calls has a second fault that must not be reported: a null pointer goes
// before the mask, the ROI before the step, and the step before the mask.
TEST(ColorMedian, ChecksInTheStatedOrder) {
    const Buffer src(256), dst(256);
    const Rvx8u* s = src.data() + 100;
    Rvx8u* d = dst.data();
    EXPECT_EQ(rvxiFilterMedianColor_8u_C3R(s, 16, nullptr, 16, {2, 2}, 44), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterMedianColor_8u_AC4R(s, 0, d, 16, {0, 2}, 33), rvxStsBadSize);
    EXPECT_EQ(rvxiFilterMedianColor_16s_C3R(reinterpret_cast<const Rvx16s*>(s), 0, reinterpret_cast<Rvx16s*>(d), 16,
                                            {2, 2}, 44),
              rvxStsBadStep);
    for (const RvxiMaskSize mask : {35, 53, 13, 31, 44, 0})
        EXPECT_EQ(rvxiFilterMedianColor_32f_AC4R(reinterpret_cast<const Rvx32f*>(s), 16, reinterpret_cast<Rvx32f*>(d),
                                                 16, {2, 2}, mask),
                  rvxStsBadMaskSize);
    // One check serves all the calls, because each of them fails and none may write.
    EXPECT_TRUE(dst.isUntouched());
}

}  // namespace
}  // namespace rvx::test
