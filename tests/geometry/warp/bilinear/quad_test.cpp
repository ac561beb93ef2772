// The quadrangle warps: statuses, its three paths against a direct solve, the source region, and a random life cycle
// on buffers of exactly the reported size.
#include <rvxip/bilinear.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "geometry/warp/bilinear/bilinear_forms.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

struct QuadPoints {
    double v[4][2];
};

// Asks for the buffer size with the same arguments as the warp, then warps with a buffer of just
// that length. A query that reports anything but success, even that nothing is covered, ends the
// call there, so the warp function is not run and `dst` stays as it was.
template <class T>
RvxStatus warp(const QuadWarp<T>& w, const Image<T>& src, RvxiRect srcRoi, const QuadPoints& from, Image<T>& dst,
               RvxiRect dstRoi, const QuadPoints& to, int interpolation) {
    int size = 0;
    const RvxStatus query =
        rvxiWarpBilinearQuadGetBufferSize(src.size(), srcRoi, from.v, dstRoi, to.v, interpolation, &size);
    if (query != rvxStsNoError) return query;
    Buffer buffer(size);
    return w.function(src.data(), src.size(), src.step(), srcRoi, from.v, dst.data(), dst.step(), dstRoi, to.v,
                      interpolation, buffer.data());
}

/// The point of the unit square that the bilinear map onto `q` carries onto (x, y), by Newton's method.
std::pair<double, double> unitPoint(const QuadPoints& q, double x, double y) {
    // A 2 x 2 region has its corner pixels at 0 and 1, so these coefficients map the unit square
    // onto `q`. Each row holds the factors of uv, u, v and 1.
    double c[2][4];
    EXPECT_EQ(rvxiGetBilinearTransform({0, 0, 2, 2}, q.v, c), rvxStsNoError);
    double u = 0.5, v = 0.5;
    for (int i = 0; i < 60; ++i) {
        const double fx = c[0][0] * u * v + c[0][1] * u + c[0][2] * v + c[0][3] - x,
                     fy = c[1][0] * u * v + c[1][1] * u + c[1][2] * v + c[1][3] - y;
        // The partial derivatives of both coordinates: a and d by u, b and e by v. Their
        // determinant must not be 0 where a step is taken, as the step divides by it.
        const double a = c[0][0] * v + c[0][1], b = c[0][0] * u + c[0][2], d = c[1][0] * v + c[1][1],
                     e = c[1][0] * u + c[1][2], det = a * e - b * d;
        // Solves the 2 x 2 system for the step by Cramer's rule. For the upright rectangle from
        // (10, 8) to (70, 58) and the point (25, 33), the start at (0.5, 0.5) gives fx = 15, fy =
        // 0 and det = 60 * 50 = 3000; u becomes 0.5 - 50 * 15 / 3000 = 0.25 and v stays 0.5.
        u -= (e * fx - b * fy) / det, v -= (a * fy - d * fx) / det;
    }
    return {u, v};
}

// Mixes the corners with weights that add up to 1, so that (0, 0), (1, 0), (1, 1) and (0, 1) give
// corners 0 to 3. With corners (6, 5), (52, 9), (50, 44), (8, 40), the point (0.25, 0.5) has
// weights 0.375, 0.125, 0.125, 0.375 and lands on (18, 23.5).
std::pair<double, double> along(const QuadPoints& q, double u, double v) {
    const auto mix = [&](int k) {
        return (1 - u) * (1 - v) * q.v[0][k] + u * (1 - v) * q.v[1][k] + u * v * q.v[2][k] + (1 - u) * v * q.v[3][k];
    };
    return {mix(0), mix(1)};
}

TEST(QuadrangleWarp, StatusesComeInTheirOrder) {
    const Image<Rvx8u> src({20, 20}, 1, randomValue<Rvx8u>);
    Image<Rvx8u> dst({20, 20});
    Rvx8u buffer[4096];
    const QuadPoints good{{{1, 1}, {15, 2}, {14, 16}, {2, 12}}}, flat{{{0, 0}, {5, 0}, {9, 0}, {0, 3}}};
    const auto call = [&](const QuadPoints* from, const QuadPoints* to, const Rvx8u* s, int step, RvxiRect roi,
                          int interpolation) {
        return rvxiWarpBilinearQuad_8u_C1R(s, src.size(), step, roi, from ? from->v : nullptr, dst.data(), dst.step(),
                                           {0, 0, 20, 20}, to ? to->v : nullptr, interpolation, buffer);
    };
    const RvxiRect all{0, 0, 20, 20};
    // The calls before the one with a smooth edge are wrong in more than one way, and the expected
    // status names the check that comes first. This one also has a bad region, step and
    // interpolation.
    EXPECT_EQ(call(nullptr, &good, nullptr, 0, {-1, 0, 0, 0}, 0), rvxStsNullPointer);
    EXPECT_EQ(call(&good, &good, nullptr, 0, all, 0), rvxStsNullPointer);
    EXPECT_EQ(call(&good, &good, src.data(), 0, {0, 0, 0, 20}, 0), rvxStsBadSize);
    EXPECT_EQ(call(&good, &good, src.data(), 0, all, 0), rvxStsBadStep);
    EXPECT_EQ(call(&flat, &flat, src.data(), src.step(), all, 6), rvxStsBadInterpolation);
    EXPECT_EQ(call(&flat, &good, src.data(), src.step(), {20, 0, 1, 1}, 2), rvxStsBadQuad);
    EXPECT_EQ(call(&good, &flat, src.data(), src.step(), {20, 0, 1, 1}, 2), rvxStsBadQuad);
    EXPECT_EQ(call(&good, &good, src.data(), src.step(), {20, 0, 1, 1}, 2 | rvxSmoothEdge), rvxStsNoIntersection);
    // Columns 16 to 19 lie in the image, but the source quadrangle ends at column 15.
    EXPECT_EQ(call(&good, &good, src.data(), src.step(), {16, 0, 4, 20}, 2), rvxStsNothingCovered);
    // Its corners lie between y = 3.2 and 3.8, so it contains no whole row.
    const QuadPoints thin{{{2, 3.2}, {12, 3.3}, {13, 3.8}, {3, 3.7}}};
    EXPECT_EQ(call(&good, &thin, src.data(), src.step(), all, 2), rvxStsNothingCovered);
    EXPECT_TRUE(dst.isUntouched());
}

TEST(QuadrangleWarp, EachPathTakesTheSourceAtTheComposedPoint) {
    // Linear interpolation reproduces a plane up to rounding, so a pixel's value can be checked
    // against the point it should come from. The ramp is never negative, which frees -1 to mark
    // pixels that were not written.
    const Image<Rvx32f> src({60, 50}, 1, [](int x, int y, int) { return 0.5f * x + 0.25f * y; });
    const QuadPoints rectangle{{{5, 4}, {54, 4}, {54, 43}, {5, 43}}}, general{{{6, 5}, {52, 9}, {50, 44}, {8, 40}}},
        turned{{{12, 5}, {70, 15}, {62, 58}, {4, 44}}}, upright{{{10, 8}, {70, 8}, {70, 58}, {10, 58}}};
    // Destination rectangle; source rectangle; neither.
    const std::pair<const QuadPoints*, const QuadPoints*> pairs[] = {
        {&general, &upright}, {&rectangle, &turned}, {&general, &turned}};
    for (const auto& [from, to] : pairs) {
        Image<Rvx32f> dst({80, 64}, 1, [] { return -1.0f; });
        ASSERT_EQ(
            warp(std::get<2>(kQuadWarps)[0], src, {0, 0, 60, 50}, *from, dst, {0, 0, 80, 64}, *to, rvxInterpLinear),
            rvxStsNoError);
        int written = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 80; ++x) {
                if (dst(x, y) == -1.0f) continue;
                ++written;
                // For the first pair at (25, 33), the unit point is (0.25, 0.5), the source point
                // (18, 23.5) and the expected value 9 + 5.875 = 14.875.
                const auto [u, v] = unitPoint(*to, x, y);
                const auto [sx, sy] = along(*from, u, v);
                ASSERT_NEAR(dst(x, y), 0.5 * sx + 0.25 * sy, 2e-3) << x << ", " << y;
                // A written pixel must also lie in the destination quadrangle, the image of the
                // unit square, up to a small margin.
                ASSERT_TRUE(u > -1e-6 && u < 1 + 1e-6 && v > -1e-6 && v < 1 + 1e-6) << x << ", " << y;
            }
        // Unwritten pixels are skipped above, so without this count an empty result would pass.
        EXPECT_GT(written, 1500);
    }
}

TEST(QuadrangleWarp, AnUprightRectangleOntoItselfCopiesAndASourceVertexOutsideTestsEachPoint) {
    forEachQuadWarp([](const auto& w) {
        using T = typename std::decay_t<decltype(w)>::Element;
        const Image<T> src({120, 80}, w.channels, randomValue<T>);
        const QuadPoints rect{{{10, 20}, {110, 20}, {110, 70}, {10, 70}}};
        // Source and destination corners are the same, so the map is the identity and whole pixels
        // are hit; each interpolation then has to give back the source pixel.
        for (const int kind : {1, 2, 4, 2 | int(rvxSmoothEdge)}) {
            SCOPED_TRACE(testing::Message() << w.function.name << " kind " << kind);
            Image<T> dst({120, 80}, w.channels, randomValue<T>);
            const Image<T> before(dst);
            ASSERT_EQ(warp(w, src, {0, 0, 120, 80}, rect, dst, {0, 0, 120, 80}, rect, kind), rvxStsNoError);
            // 32f cubic weights miss 0 and 1 a little, and differences reach a last column as p + (q - p) 1.
            const double tolerance = std::is_floating_point_v<T> && (kind & 7) != 1 ? 1e-3 : 0;
            expectPixels<T>("dst", dst,
                            [&](int x, int y, int c) {
                                return x >= 10 && x <= 110 && y >= 20 && y <= 70 ? src(x, y, c) : before(x, y, c);
                            },
                            {.tolerance = tolerance});
            // With the source region cut to columns 30 to 59, only those points are written.
            Image<T> part({120, 80}, w.channels, randomValue<T>);
            const Image<T> old(part);
            ASSERT_EQ(warp(w, src, {30, 0, 30, 80}, rect, part, {0, 0, 120, 80}, rect, kind), rvxStsNoError);
            expectPixels<T>("part", part,
                            [&](int x, int y, int c) {
                                return x >= 30 && x <= 59 && y >= 20 && y <= 70 ? src(x, y, c) : old(x, y, c);
                            },
                            {.tolerance = tolerance});
        }
    });
}

// A rectangle whose top side rises by rounding is still upright to the warp, which then fills its first row from the
// source: the size query counts that row as well.
TEST(QuadrangleWarp, SizesTheRowsOfARectangleThatIsUprightUpToRounding) {
    const QuadWarp<Rvx8u> w{RVX_NAMED(rvxiWarpBilinearQuad_8u_C1R), 1};
    const Image<Rvx8u> src({40, 8}, 1, randomValue<Rvx8u>);
    Image<Rvx8u> dst({40, 1});
    // At column 8, where the region starts, the top side is at about 3e-15 * 8 / 37.3 = 6e-16,
    // just past row 0. Taken strictly, the region's only row would lie outside the rectangle; a
    // query that reported nothing covered would end the helper early with that status.
    const QuadPoints from{{{0, 0}, {39, 0}, {39, 7}, {0, 7}}}, to{{{0, 0}, {37.3, 3e-15}, {37.3, 7.5}, {0, 7.5}}};
    EXPECT_EQ(warp(w, src, {0, 0, 40, 8}, from, dst, {8, 0, 32, 1}, to, rvxInterpLinear), rvxStsNoError);
}

TEST(QuadrangleWarp, EveryPixelAndSizeIsTheSameInEveryMode) {
    const QuadPoints general{{{6, 5}, {52, 9}, {50, 44}, {8, 40}}}, turned{{{12, 5}, {70, 15}, {62, 58}, {4, 44}}},
        upright{{{10, 8}, {70, 8}, {70, 58}, {10, 58}}}, rectangle{{{5, 4}, {54, 4}, {54, 43}, {5, 43}}};
    // Each path: a destination rectangle, a source rectangle, neither, and a source vertex outside the image.
    const QuadPoints* pairs[][2] = {
        {&general, &upright}, {&rectangle, &turned}, {&general, &turned}, {&turned, &general}};
    forEachQuadWarp([&](const auto& w) {
        using T = typename std::decay_t<decltype(w)>::Element;
        const Image<T> src({60, 50}, w.channels, randomValue<T>);
        for (const auto& [from, to] : pairs)
            for (const int kind : {1, 2, 4, 2 | int(rvxSmoothEdge)}) {
                SCOPED_TRACE(testing::Message() << w.function.name << " kind " << kind);
                expectTheDefaultsInEveryMode([&] {
                    int size = 0;
                    EXPECT_EQ(rvxiWarpBilinearQuadGetBufferSize(src.size(), {0, 0, 60, 50}, from->v, {0, 0, 80, 64},
                                                                to->v, kind, &size),
                              0);
                    // The background has to be the same for each mode, so it is computed from the
                    // position and not drawn at random.
                    Image<T> dst({80, 64}, w.channels, [](int x, int y, int c) { return T(x + 2 * y + c); });
                    EXPECT_EQ(warp(w, src, {0, 0, 60, 50}, *from, dst, {0, 0, 80, 64}, *to, kind), 0);
                    std::vector<uint8_t> bytes = bytesOf(dst);
                    bytes.push_back(uint8_t(size)), bytes.push_back(uint8_t(size >> 8));
                    return bytes;
                });
            }
    });
}

TEST(QuadrangleWarp, RandomCallsStayInTheirImagesAndBuffers) {
    randomState = 53;
    forEachQuadWarp([](const auto& w) {
        using T = typename std::decay_t<decltype(w)>::Element;
        for (int round = 0; round < 40; ++round) {
            const int sw = randomIn(1, 30), sh = randomIn(1, 30);
            const Image<T> src({sw, sh, randomIn(0, 2)}, w.channels, hostileValue<T>);
            // The origin may be sw or sh, one past the last pixel, and the extent may run over the
            // edge, so regions that miss the image or stick out of it come up as well.
            const RvxiRect srcRoi{randomIn(0, sw), randomIn(0, sh), randomIn(1, 35), randomIn(1, 35)};
            QuadPoints from, to;
            const auto corner = [](QuadPoints& q, int i, double cx, double cy, double r) {
                const double angle = i * M_PI / 2 + randomIn(-0.6, 0.6) + M_PI / 4;
                q.v[i][0] = cx + r * std::cos(angle), q.v[i][1] = cy + r * std::sin(angle);
            };
            for (int i = 0; i < 4; ++i) corner(from, i, sw / 2.0, sh / 2.0, randomIn(0.5, 25.0));
            // The centre is drawn anew for each corner, so the four may cross or fold in. The
            // statuses accepted below leave room for such corners to be refused.
            for (int i = 0; i < 4; ++i) corner(to, i, randomIn(0, 40), randomIn(0, 40), randomIn(0.5, 30.0));
            if (randomBits() % 8 == 0) to = {{{5, 5}, {25, 5}, {25, 30}, {5, 30}}};
            const int kinds[] = {1, 2, 4};
            const int kind = kinds[randomBits() % 3] | (randomBits() % 2 ? int(rvxSmoothEdge) : 0);
            Image<T> dst({randomIn(1, 40), randomIn(1, 40), randomIn(0, 1)}, w.channels, randomValue<T>);
            const int dx = randomIn(0, dst.width() - 1), dy = randomIn(0, dst.height() - 1);
            // The extent is drawn from what is left beyond the origin, so the region stays in the
            // image: with width 40 and dx = 39 it is 1 wide.
            const RvxiRect dstRoi{dx, dy, randomIn(1, dst.width() - dx), randomIn(1, dst.height() - dy)};
            const Image<T> before(dst);
            const RvxStatus status = warp(w, src, srcRoi, from, dst, dstRoi, to, kind);
            EXPECT_TRUE(status <= 0 || status == rvxStsNoIntersection || status == rvxStsNothingCovered) << status;
            // Inside the region of a successful call a pixel is compared with itself, so its value
            // is free. Outside it, and everywhere after any other status, the old pixel must still
            // be there.
            expectPixels<T>("outside the region", dst, [&](int x, int y, int c) {
                const bool in =
                    x >= dstRoi.x && x < dstRoi.x + dstRoi.width && y >= dstRoi.y && y < dstRoi.y + dstRoi.height;
                return in && status == 0 ? dst(x, y, c) : before(x, y, c);
            });
        }
    });
}

}  // namespace
}  // namespace rvx::test
