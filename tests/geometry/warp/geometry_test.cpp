// The functions that plan a warp.
#include <rvxip/warp.h>

#include <array>
#include <cfenv>
#include <cmath>

#include "geometry/warp/cubic_matrix.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using Values = std::vector<double>;

// The array extents are deduced, so the result holds Rows x Columns values in row order: a
// double[4][2] gives x0, y0, x1, y1 and so on. Vectors compare by value, and by length too, where
// plain arrays would compare as pointers.
template <size_t Rows, size_t Columns>
Values flat(const double (&matrix)[Rows][Columns]) {
    Values values;
    for (const auto& row : matrix) values.insert(values.end(), row, row + Columns);
    return values;
}

// kSkew sends (x, y) to (2x - y + 10, 0.5x + 3y - 4); its determinant is 2 * 3 + 1 * 0.5 = 6.5.
// The two rows of kSingular have equal factors, so its determinant is 0 and it has no inverse.
constexpr double kIdentity[2][3] = {{1, 0, 0}, {0, 1, 0}}, kSkew[2][3] = {{2, -1, 10}, {0.5, 3, -4}},
                 kSingular[2][3] = {{1, 1, 0}, {1, 1, 0}};

TEST(AffineGeometry, QuadAndBound) {
    // Generic, so that the 32-bit exports and the _L ones go through the same expectations; each
    // braced region becomes the rectangle type of the export that is passed in.
    const auto check = [](auto getQuad, auto getBound) {
        double quad[4][2] = {}, bound[2][2] = {};
        // The origin of -1 is an error of its own, so these three also show that a null pointer is
        // reported ahead of a bad region.
        EXPECT_EQ(getQuad({-1, 0, 1, 1}, nullptr, kSkew), rvxStsNullPointer);
        EXPECT_EQ(getBound({-1, 0, 1, 1}, nullptr, kSkew), rvxStsNullPointer);
        EXPECT_EQ(getBound({-1, 0, 1, 1}, bound, nullptr), rvxStsNullPointer);
        EXPECT_EQ(getQuad({0, -1, 2, 2}, quad, kSkew), rvxStsBadSize);
        EXPECT_EQ(getBound({1, 1, 0, 2}, bound, kSkew), rvxStsBadSize);
        // The refusals above must leave the output as it was, which is four zeros.
        EXPECT_EQ(flat(bound), Values(4));

        // Corners are the first and last pixels, not the far edges: columns 2 to 5 and rows 3 to
        // 7. The last pixel (5, 7) lands on (10 - 7 + 10, 2.5 + 21 - 4) = (13, 19.5), the third
        // corner. The bound below takes the least and greatest of the four corners, 7 to 17 and 6
        // to 19.5.
        EXPECT_EQ(getQuad({2, 3, 4, 5}, quad, kSkew), rvxStsNoError);
        EXPECT_EQ(flat(quad), (Values{11, 6, 17, 7.5, 13, 19.5, 7, 18}));
        EXPECT_EQ(getBound({2, 3, 4, 5}, bound, kSkew), rvxStsNoError);
        EXPECT_EQ(flat(bound), (Values{7, 6, 17, 19.5}));
        EXPECT_EQ(getQuad({2, 3, 4, 5}, quad, kSingular), rvxStsBadCoefficients);
        // A region one column wide lands on a segment. The status says so, yet the bound is still
        // written: x from 2 to 2, y from 3 to 7.
        EXPECT_EQ(getBound({2, 3, 1, 5}, bound, kIdentity), rvxStsBadCoefficients);
        EXPECT_EQ(flat(bound), (Values{2, 3, 2, 7}));
        // The last column is 2 * (2^31 - 1) - 1 = 2^32 - 3, which only comes out right if the sum
        // is not formed in 32 bits.
        EXPECT_EQ(getBound({INT32_MAX, 0, INT32_MAX, 2}, bound, kIdentity), rvxStsNoError);
        EXPECT_EQ(bound[1][0], 0x1p32 - 3);
    };
    check(rvxiGetAffineQuad, rvxiGetAffineBound);
    check(rvxiGetAffineQuad_L, rvxiGetAffineBound_L);

    double bound[2][2];
    // The same for 64 bits: the last row is 2^64 - 3, beyond int64_t. As doubles, the first row
    // 2^63 - 1 and this one round to 2^63 and 2^64.
    EXPECT_EQ(rvxiGetAffineBound_L({int64_t{1} << 40, INT64_MAX, 2, INT64_MAX}, bound, kIdentity), rvxStsNoError);
    EXPECT_EQ(flat(bound), (Values{0x1p40, 0x1p63, 0x1p40 + 1, 0x1p64}));
}

TEST(AffineGeometry, TransformFitsThreeCorners) {
    // `exact` is where kSkew puts the corners of {2, 3, 5, 9}, that is columns 2 to 6 and rows 3
    // to 11. `bent` and `trapezium` differ from it in the fourth corner alone.
    const double exact[4][2] = {{11, 6}, {19, 8}, {11, 32}, {3, 30}},
                 bent[4][2] = {{11, 6}, {19, 8}, {11, 32}, {4, 30}};
    // The first and third sides of `crossed` meet at (5, 10), so it is no simple quadrangle. The
    // fourth corner of `trapezium` is the midpoint of the third side of `exact`, which keeps two
    // sides parallel.
    const double crossed[4][2] = {{0, 0}, {10, 20}, {10, 0}, {0, 20}},
                 trapezium[4][2] = {{11, 6}, {19, 8}, {11, 32}, {7, 31}};
    const auto check = [&](auto getTransform) {
        double c[2][3] = {};
        // Each call drops the defect that the one before reported, which pins the order of the
        // checks: pointer, origin, quadrangle, then a region only one row high.
        EXPECT_EQ(getTransform({-1, 3, 5, 9}, nullptr, c), rvxStsNullPointer);
        EXPECT_EQ(getTransform({-1, 3, 5, 9}, crossed, c), rvxStsBadSize);
        EXPECT_EQ(getTransform({2, 3, 5, 1}, crossed, c), rvxStsBadQuad);
        EXPECT_EQ(getTransform({2, 3, 5, 1}, bent, c), rvxStsBadSrcRoi);
        EXPECT_EQ(flat(c), Values(6));
        // Three corners settle an affine map, so the fourth decides the status and not the
        // coefficients: the map is written even when the status is rvxStsNotParallelogram. From
        // the first three, x grows by (19 - 11) / 4 = 2 per column and (11 - 19) / 8 = -1 per row.
        for (const auto* quad : {exact, bent, trapezium}) {
            EXPECT_EQ(getTransform({2, 3, 5, 9}, quad, c), quad == exact ? rvxStsNoError : rvxStsNotParallelogram);
            EXPECT_EQ(flat(c), flat(kSkew));
        }
    };
    check(rvxiGetAffineTransform);
    check(rvxiGetAffineTransform_L);

    double c[2][3];
    // The width does not fit 32 bits. The top side spans 8 in x over 2^32 columns, hence 2^-29.
    EXPECT_EQ(rvxiGetAffineTransform_L({0, 0, (int64_t{1} << 32) + 1, 9}, exact, c), rvxStsNoError);
    EXPECT_EQ(c[0][0], 0x1p-29);
}

TEST(AffineGeometry, SourceRegionOfATile) {
    const double half[2][3] = {{0.5, 0, 0}, {0, 0.5, 0}}, huge[2][3] = {{1e30, 0, 0}, {0, 1, 0}},
                 tenfold[2][3] = {{10, 0, 0}, {0, 10, 0}};
    // `expected` holds the status and then x, y, width and height. Where only a status is given
    // the rest are zero, which is what the region holds before the call, so a refusal must not
    // write.
    struct Case {
        const double (*coeffs)[3];
        RvxiWarpDirection direction;
        RvxiRect tile;
        std::array<int64_t, 5> expected;
    };
    // For the identity, the tile's pixels 10 to 14 need one more on each side, 9 to 15, so 7. The
    // forward half is inverted: columns 10 to 14 come from 20 to 28, widened to 19 to 29. Results
    // are clipped to the source of 100 x 100, and a tile far beyond it still gets the last two
    // columns and rows. From the first kSingular row on, the cases add defects to show which is
    // reported first: size overflow, null, range, empty size, direction, coefficients.
    const Case cases[] = {
        {kIdentity, rvxWarpBackward, {10, 10, 5, 5}, {0, 9, 9, 7, 7}},
        {kIdentity, rvxWarpBackward, {0, 0, 100, 100}, {0, 0, 0, 100, 100}},
        {half, rvxWarpForward, {10, 5, 5, 8}, {0, 19, 9, 11, 17}},
        {kIdentity, rvxWarpBackward, {500, INT32_MAX, 5, 5}, {0, 98, 98, 2, 2}},
        {tenfold, rvxWarpBackward, {5, 0, 1, 1}, {0, 41, 0, 11, 11}},
        {huge, rvxWarpBackward, {1, 10, 5, 5}, {0, 0, 9, 100, 7}},
        {kSingular, rvxWarpBackward, {0, 0, 1, 1}, {rvxStsBadCoefficients}},
        {kSingular, rvxWarpForward, {0, 0, 1, 1}, {rvxStsBadCoefficients}},
        {kSingular, 2, {0, 0, 1, 1}, {rvxStsBadDirection}},
        {kSingular, 2, {0, 0, 0, 1}, {rvxStsBadSize}},
        {kSingular, 2, {0, -1, 0, 1}, {rvxStsOutOfRange}},
        {nullptr, 2, {0, -1, 0, 1}, {rvxStsNullPointer}},
        {nullptr, 2, {0, -1, 0, 1 << 25}, {rvxStsSizeOverflow}},
    };
    for (const Case& one : cases) {
        // `roi` comes by value: its type selects the rectangle that the export fills, and each
        // case starts from a zeroed one.
        const auto check = [&](auto getSrcRoi, auto roi) {
            const RvxStatus status = getSrcRoi({100, 100}, one.coeffs, one.direction, {one.tile.x, one.tile.y},
                                               {one.tile.width, one.tile.height}, &roi);
            EXPECT_EQ((std::array<int64_t, 5>{status, roi.x, roi.y, roi.width, roi.height}), one.expected)
                << &one - cases;
        };
        check(rvxiGetAffineSrcRoi, RvxiRect{});
        check(rvxiGetAffineSrcRoi_L, RvxiRectL{});
    }
    // With no place for the result and too wide a tile, the two exports answer differently: the
    // 32-bit one names the pointer, the _L one the size.
    EXPECT_EQ(rvxiGetAffineSrcRoi({9, 9}, half, 0, {0, 0}, {1 << 25, 1}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiGetAffineSrcRoi_L({9, 9}, half, 0, {0, 0}, {1 << 25, 1}, nullptr), rvxStsSizeOverflow);

    RvxiRectL roi;
    // The tile's columns map to 2^33 + 0.5 up to 2^33 + 4.5, positions that 32-bit arithmetic
    // cannot hold. Six columns from 2^33 on surround them.
    EXPECT_EQ(rvxiGetAffineSrcRoi_L({INT64_MAX, 9}, half, rvxWarpBackward, {(int64_t{1} << 34) + 1, 0}, {9, 1}, &roi),
              rvxStsNoError);
    EXPECT_EQ(roi.x, int64_t{1} << 33);
    EXPECT_EQ(roi.width, 6);
}

TEST(Rotation, TurnsAboutTheCentre) {
    const auto check = [](auto getTransform, auto getShift) {
        double c[2][3], x = 0, y = 0;
        for (const double angle :
             {0.0, 720.0, 90.0, -270.0, -180.0, 270.0, -90.0, 30.0, 360.5, -89.999, 360 * 0x1p40 + 90, 1e300}) {
            // The shift is made for the centre (10, 20) and handed to the transform, so the pair
            // must leave that point in place: 10 * cosine + 20 * sine + shift is 10 again.
            ASSERT_EQ(getShift(10, 20, angle, &x, &y), rvxStsNoError);
            ASSERT_EQ(getTransform(angle, x, y, c), rvxStsNoError);
            // fmod is exact, so whole turns are removed without error before the multiplication by
            // M_PI, even for an angle of 1e300.
            const double radians = std::fmod(angle, 360) * M_PI / 180, cosine = std::cos(radians),
                         sine = std::sin(radians);
            const Values expected{cosine, sine,   10 - 10 * cosine - 20 * sine,
                                  -sine,  cosine, 20 + 10 * sine - 20 * cosine};
            for (int i = 0; i < 6; ++i) {
                // Quarter turns must give exact whole numbers. The cosine of M_PI / 2 is about
                // 6e-17 and not 0, so the expectation is rounded here; other angles get a
                // tolerance.
                if (std::fmod(angle, 90) == 0) EXPECT_EQ(flat(c)[i], std::round(expected[i])) << angle;
                else EXPECT_NEAR(flat(c)[i], expected[i], 1e-13) << angle;
            }
        }
        // The angle is judged before the pointer. The shift, in contrast, takes a NaN angle as
        // valid and passes it on to both results.
        EXPECT_EQ(getTransform(INFINITY, 0, 0, nullptr), rvxStsOutOfRange);
        EXPECT_EQ(getTransform(1, 0, 0, nullptr), rvxStsNullPointer);
        EXPECT_EQ(getShift(1, 1, 1, &x, nullptr), rvxStsNullPointer);
        EXPECT_EQ(getShift(1, 1, NAN, &x, &y), rvxStsNoError);
        EXPECT_TRUE(std::isnan(x) && std::isnan(y));
    };
    check(rvxiGetRotateTransform, rvxiGetRotateShift);
    check(rvxiGetRotateTransform_L, rvxiGetRotateShift_L);
}

TEST(WarpGeometry, InfiniteRectangle) {
    // The far end is -2^30 + 2^31 - 1 = 2^30 - 1, so origin plus size stays within int32_t.
    const RvxiRect rect = rvxiWarpGetRectInfinite();
    EXPECT_EQ((std::array{rect.x, rect.y, rect.width, rect.height}),
              (std::array{-(1 << 30), -(1 << 30), INT32_MAX, INT32_MAX}));
}

TEST(WarpGeometry, CubicMatrices) {
    // Rows run from the cube of the fraction down to the constant, columns over the four taps. The
    // last row is thus the weights at fraction 0: the pixel alone for (0, 0.5), and 1/6, 4/6, 1/6
    // for the B-spline (1, 0).
    constexpr float kSixth = 1.0f / 6;
    EXPECT_EQ(
        warp::ownCubicCoeffsBC(0, 0.5),
        (warp::CubicMatrix<float>{{{-0.5, 1.5, -1.5, 0.5}, {1, -2.5, 2, -0.5}, {-0.5, 0, 0.5, 0}, {0, 1, 0, 0}}}));
    EXPECT_EQ(
        warp::ownCubicCoeffsBC(1, 0),
        (warp::CubicMatrix<float>{
            {{-kSixth, 0.5, -0.5, kSixth}, {0.5, -1, 0.5, 0}, {-0.5, 0, 0.5, 0}, {kSixth, 4 * kSixth, kSixth, 0}}}));
    // Rounded upwards, a coefficient and its negation stay opposite.
    const warp::CubicMatrix<float> upwards = [] {
        // Its scope ends with the lambda, so it is gone before the comparisons below run.
        const CallerRounding up(FE_UPWARD);
        return warp::ownCubicCoeffsBC(0.3, 0.35);
    }();
    // Upward rounding moves a positive value away from zero and a negative one towards it. Two
    // coefficients computed separately could therefore differ in size; negating one rounded value
    // keeps them opposite.
    EXPECT_EQ(upwards[0][2], -upwards[0][1]);
    EXPECT_EQ(upwards[0][3], -upwards[0][0]);
    EXPECT_EQ(upwards[2][0], -upwards[2][2]);
}

// The t² coefficient of offset +1 negates fma(2.5, B, C) after rounding it, in every rounding mode.
TEST(WarpGeometry, CubicMatricesNegateARoundedSum) {
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        const CallerRounding rounding(mode);
        for (int k = 0; k < 100; ++k) {
            const double b = randomIn<double>(-2, 2), c = randomIn<double>(-2, 2);
            const volatile double sum = std::fma(2.5, b, c);  // volatile, so that the negation is not fused into it
            // For B = 0 and C = 0.5 this is -0.5 + 2.5 = 2, the entry in the first matrix above.
            const double expected = -sum - (c - 3.0);
            EXPECT_EQ(warp::ownCubicCoeffsBC<double>(b, c)[1][2], expected) << mode << ": " << b << ", " << c;
            // The float matrix must equal the double result rounded once to float, under the same
            // mode, and not a calculation done in float.
            EXPECT_EQ(warp::ownCubicCoeffsBC<float>(b, c)[1][2], float(expected)) << mode << ": " << b << ", " << c;
        }
    }
}

}  // namespace
}  // namespace rvx::test
