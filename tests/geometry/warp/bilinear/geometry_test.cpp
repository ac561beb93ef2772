// The geometry of bilinear maps and the buffer sizes of their warps, with values worked by hand.
#include <rvxip/bilinear.h>

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "geometry/warp/bilinear/warp.h"
#include "support/exact.h"
#include "support/support.h"

namespace rvx::test {
namespace {

constexpr double kIdentity[2][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}};

TEST(BilinearGeometry, QuadBoundAndTransform) {
    double quad[4][2], bound[2][2], coeffs[2][4];
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearQuad)({2, 3, 4, 5}, quad, kIdentity), rvxStsNoError);
    const double expected[4][2] = {{2, 3}, {5, 3}, {5, 7}, {2, 7}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad[i][0], expected[i][0]);
        EXPECT_EQ(quad[i][1], expected[i][1]);
    }
    // One pixel maps to one point: degenerate, but written.
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearQuad)({4, 4, 1, 1}, quad, kIdentity), rvxStsBadCoefficients);
    EXPECT_EQ(quad[2][0], 4);
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearBound)({4, 4, 1, 1}, bound, kIdentity), rvxStsBadCoefficients);
    EXPECT_EQ(bound[1][1], 4);
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearQuad)({-1, 0, 3, 3}, quad, kIdentity), rvxStsBadSize);
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearQuad)({0, 0, 3, 3}, nullptr, kIdentity), rvxStsNullPointer);
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearBound)({0, 0, 3, 3}, bound, nullptr), rvxStsNullPointer);

    const double target[4][2] = {{10, 5}, {90, 12}, {85, 70}, {3, 60}};
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearTransform)({4, 6, 30, 20}, target, coeffs), rvxStsNoError);
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearQuad)({4, 6, 30, 20}, quad, coeffs), rvxStsNoError);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i][0], target[i][0], 1e-9);
        EXPECT_NEAR(quad[i][1], target[i][1], 1e-9);
    }
    // The other turn works as well, and a parallelogram gives an affine map.
    const double reversed[4][2] = {{3, 60}, {85, 70}, {90, 12}, {10, 5}};
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearTransform)({0, 0, 9, 9}, reversed, coeffs), rvxStsNoError);
    const double parallelogram[4][2] = {{0, 0}, {10, 2}, {13, 12}, {3, 10}};
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearTransform)({0, 0, 9, 9}, parallelogram, coeffs), rvxStsNoError);
    EXPECT_NEAR(coeffs[0][0], 0, 1e-15);
    EXPECT_NEAR(coeffs[1][0], 0, 1e-15);
    // The quadrangle is tested before the region's width.
    const double line[4][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearTransform)({0, 0, 1, 9}, line, coeffs), rvxStsBadQuad);
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearTransform)({0, 0, 1, 9}, target, coeffs), rvxStsBadSrcRoi);
    // A region past 2^31 - 1 keeps its true corners.
    EXPECT_EQ(RVX_NAMED(rvxiGetBilinearQuad)({INT32_MAX - 1, 0, 10, 2}, quad, kIdentity), rvxStsNoError);
    EXPECT_EQ(quad[1][0], double(INT32_MAX) + 8);
}

constexpr int kRoundingModes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

/// A convex quadrangle near the image of a rectangle of about 30 x 20 at (x, y), with coordinates that are no short
/// binary fractions. `parallel` 1 makes the images of the top and bottom sides parallel, 2 those of the left and right.
warp::Quad nearRectangle(double x, double y, int parallel = 0) {
    const auto near = [&](double px, double py) {
        return warp::Position{px + randomIn<double>(-3, 3), py + randomIn<double>(-3, 3)};
    };
    warp::Quad q;
    // The side that is copied keeps off the axes: where one of its components is near 0, the rounding of the copy is
    // large beside it, and the set-up is right to call the sides general.
    const auto offAxis = [](warp::Position side) { return std::min(std::abs(side.x), std::abs(side.y)) >= 1.0 / 16; };
    do q = {near(x, y), near(x + 30, y), near(x + 30, y + 20), near(x, y + 20)};
    while ((parallel == 1 && !offAxis(q[1] - q[0])) || (parallel == 2 && !offAxis(q[3] - q[0])));
    if (parallel == 1) q[2] = {q[3].x + 0.75 * (q[1].x - q[0].x), q[3].y + 0.75 * (q[1].y - q[0].y)};
    if (parallel == 2) q[2] = {q[1].x + 0.75 * (q[3].x - q[0].x), q[1].y + 0.75 * (q[3].y - q[0].y)};
    return q;
}

// Where the coefficients and the inverse terms negate a fused sum, they negate it after rounding, in every mode. The
// expected values work each step exactly and round it once in that mode.
TEST(BilinearGeometry, NegatedSumsAreRoundedFirstInEveryMode) {
    for (const int mode : kRoundingModes) {
        const auto fused = [mode](double a, double b, double c) { return exactFma(a, b, c, mode); };
        const auto product = [mode](double a, double b) { return exactFma(a, b, 0, mode); };
        for (int k = 0; k < 100; ++k) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", case " << k);
            // The inputs are built at nearest: in another mode, the edges built parallel would miss by a bit.
            const RvxiRect roi{randomIn<int>(0, 50), randomIn<int>(0, 50), randomIn<int>(10, 40),
                               randomIn<int>(10, 40)};
            const warp::Quad q = nearRectangle(randomIn<double>(-7, 7), randomIn<double>(-7, 7));
            const double x0 = roi.x, y0 = roi.y;
            const warp::Quad inverted[3] = {nearRectangle(x0, y0, 0), nearRectangle(x0, y0, 1),
                                            nearRectangle(x0, y0, 2)};

            const CallerRounding rounding(mode);
            const double corners[4][2] = {{q[0].x, q[0].y}, {q[1].x, q[1].y}, {q[2].x, q[2].y}, {q[3].x, q[3].y}};
            double coeffs[2][4];
            ASSERT_EQ(rvxiGetBilinearTransform(roi, corners, coeffs), rvxStsNoError);
            EXPECT_EQ(coeffs[0][3],
                      fused(-y0, fused(coeffs[0][0], x0, coeffs[0][2]), -fused(coeffs[0][1], x0, -q[0].x)));

            // The inverse, in the three cases whose terms negate sums.
            const warp::Bounds rect{{x0, y0}, {x0 + roi.width - 1, y0 + roi.height - 1}};
            for (const int parallel : {0, 1, 2}) {
                const warp::Quad& p = inverted[parallel];
                const warp::BilinearInverse inv = warp::ownBilinearInverseSetup_64f(rect, p);
                const double* t = inv.t;
                const double X0 = p[0].x, Y0 = p[0].y;
                ASSERT_EQ(inv.kind, parallel);
                if (parallel < 2) {
                    EXPECT_EQ(t[8], -fused(t[4], X0, product(t[6], Y0)));
                } else {
                    EXPECT_EQ(t[9], -fused(t[5], X0, product(t[7], Y0)));
                    const warp::Position e01 = p[1] - p[0], e03 = p[0] - p[3];
                    const double k = fused(e01.y, e03.x, -product(e03.y, e01.x));
                    EXPECT_EQ(t[2], fused(-t[0], X0, -fused(t[1], Y0, k)));
                }
            }
        }
    }
}

struct SizeCase {
    RvxiSize srcSize;
    RvxiRect srcRoi, dstRoi;
    RvxiWarpDirection direction;
    double coeffs[2][4];
    int interpolation;
    RvxStatus status;
    int size;
};

TEST(BilinearGeometry, BufferSizes) {
    const double bent[2][4] = {{1e-3, 1, 0, 0}, {0, 0, 1, 0}};
    // The identity's quadrangle covers the rows of its region.
    const SizeCase cases[] = {
        {{200, 200}, {0, 0, 50, 50}, {0, 0, 100, 100}, rvxWarpBackward, {{1e-3, 1, 0, 0}, {0, 0, 1, 0}}, 2, 0, 928},
        {{200, 200}, {0, 10, 100, 10}, {0, 0, 100, 100}, rvxWarpForward, {{0, 1, 0, 0}, {0, 0, 1, 0}}, 2, 0, 1024},
        {{200, 200}, {0, 10, 100, 10}, {0, 0, 100, 100}, rvxWarpForward, {{0, 1, 0, 0}, {0, 0, 1, 0}}, 6, 0, 1024},
        {{200, 200}, {0, 10, 100, 10}, {0, 0, 100, 11}, rvxWarpForward, {{0, 1, 0, 0}, {0, 0, 1, 0}}, 1, 0, 960},
        {{200, 200}, {0, 10, 100, 10}, {0, 0, 100, 100}, rvxWarpBackward, {{0, 1, 0, 0}, {0, 0, 1, 0}}, 1, 0, 160},
        {{200, 200}, {0, 10, 100, 10}, {0, 0, 100, 100}, rvxWarpBackward, {{0, 1, 0, 0}, {0, 0, 1, 0}}, 4, 0, 1024},
        {{200, 200}, {0, 10, 100, 10}, {0, 0, 100, 100}, 2, {{0, 1, 0, 0}, {0, 0, 1, 0}}, 1, rvxStsBadDirection, 0},
        {{200, 200},
         {0, 10, 100, 10},
         {0, 0, 100, 100},
         rvxWarpForward,
         {{1e-30, 1, 0, 0}, {0, 0, 1, 0}},
         6,
         rvxStsBadInterpolation,
         0},
        {{200, 200},
         {0, 10, 100, 10},
         {0, 0, 100, 100},
         rvxWarpBackward,
         {{0, 1, 0, 0}, {0, 0, 1, 0}},
         6,
         rvxStsBadInterpolation,
         0},
        {{200, 200},
         {199, 10, 100, 10},
         {0, 0, 100, 100},
         rvxWarpForward,
         {{0, 1, 0, 0}, {0, 0, 1, 0}},
         2,
         rvxStsBadSrcRoi,
         0},
        {{200, 200},
         {200, 10, 100, 10},
         {0, 0, 100, 100},
         rvxWarpForward,
         {{0, 1, 0, 0}, {0, 0, 1, 0}},
         2,
         rvxStsNoIntersection,
         0},
        {{200, 200},
         {0, 10, 100, 10},
         {0, 150, 100, 10},
         rvxWarpForward,
         {{0, 1, 0, 0}, {0, 0, 1, 0}},
         2,
         rvxStsNothingCovered,
         0},
        {{200, 200},
         {0, 10, 100, 10},
         {0, 0, 100, 100},
         rvxWarpForward,
         {{0, 1, 0, 0}, {0, 1e-201, 0, 0}},
         2,
         rvxStsBadCoefficients,
         0},
        {{200, 200},
         {0, 10, 100, 10},
         {0, 0, 100, 100},
         rvxWarpForward,
         {{0, 1, 0, 0}, {0, 0, NAN, 0}},
         2,
         rvxStsBadCoefficients,
         0},
        {{200, 200},
         {0, 10, 100, 10},
         {0, -1, 100, 100},
         rvxWarpForward,
         {{0, 1, 0, 0}, {0, 0, 1, 0}},
         2,
         rvxStsBadSize,
         0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SizeCase& c = cases[i];
        int size = -1;
        EXPECT_EQ(RVX_NAMED(rvxiWarpBilinearGetBufferSize)(c.srcSize, c.srcRoi, c.dstRoi, c.direction, c.coeffs,
                                                           c.interpolation, &size),
                  c.status)
            << "case " << i;
        EXPECT_EQ(size, c.status == 0 ? c.size : -1) << "case " << i;
    }
    int size = 0;
    EXPECT_EQ(RVX_NAMED(rvxiWarpBilinearGetBufferSize)({9, 9}, {0, 0, 9, 9}, {0, 0, 9, 9}, 2, nullptr, 1, &size),
              rvxStsNullPointer);
    EXPECT_EQ(RVX_NAMED(rvxiWarpBilinearGetBufferSize)({9, 9}, {0, 0, 1, 9}, {0, 0, 9, 9}, rvxWarpBackward, bent,
                                                       1 | rvxSmoothEdge, &size),
              rvxStsNoError);

    const double from[4][2] = {{0, 0}, {99, 0}, {99, 99}, {0, 99}}, to[4][2] = {{0, 10}, {99, 10}, {99, 19}, {0, 19}};
    EXPECT_EQ(RVX_NAMED(rvxiWarpBilinearQuadGetBufferSize)({200, 200}, {0, 0, 100, 100}, from, {0, 0, 100, 100}, to, 2,
                                                           &size),
              rvxStsNoError);
    EXPECT_EQ(size, 1168);
    EXPECT_EQ(
        RVX_NAMED(rvxiWarpBilinearQuadGetBufferSize)({200, 200}, {0, 0, 100, 100}, from, {0, 0, 96, 100}, to, 2, &size),
        rvxStsNoError);
    EXPECT_EQ(size, 912);
    const double flat[4][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    EXPECT_EQ(
        RVX_NAMED(rvxiWarpBilinearQuadGetBufferSize)({200, 200}, {0, 0, 100, 100}, flat, {0, 0, 96, 100}, to, 2, &size),
        rvxStsBadQuad);
    const double far[4][2] = {{300, 0}, {399, 0}, {399, 99}, {300, 99}};
    EXPECT_EQ(
        RVX_NAMED(rvxiWarpBilinearQuadGetBufferSize)({200, 200}, {0, 0, 100, 100}, far, {0, 0, 96, 100}, to, 2, &size),
        rvxStsNothingCovered);
}

}  // namespace
}  // namespace rvx::test
