// Shifts by whole pixels, maps that only scale, and smooth edges.
#include "warp_support.h"

namespace rvx::test {
namespace {

// The last map shifts by INT32_MIN, whose negation does not fit an int and which puts the source
// out of reach of the destination. The tiles include the whole destination, one inside the shifted
// source and some beside it: under the forward map the source covers columns 20 to 42 and rows 3
// to 7, which the tile at (50, 1) misses.
TEST(WarpShift, CopiesAndCompletesTheBorder) {
    forEachForm([]<class T>(const Form<T>& form) {
        const Image<T> src({23, 5, 1}, form.channels, hostileValue<T>);
        for (const Map& map : {Map{{{1, 0, 20}, {0, 1, 3}}, rvxWarpForward},
                               {{{1, 0, 4}, {0, 1, -9}}},
                               {{{1, 0, INT32_MIN}, {0, 1, 2}}}})
            for (const RvxiBorderType border : {0x01, 0x06, 0x07, 0xF0, 0x41, 0x16}) {
                const Warp warp(form, src.size(), {70, 12}, map, border);
                // A forward map sends source to destination, so its shift is subtracted to find
                // the source pixel: with a shift of 20, column 25 comes from column 5. A backward
                // map already gives source positions, so its shift is added.
                const double sign = map.direction == rvxWarpForward ? -1 : 1;
                for (const Area tile :
                     {Area{0, 0, 70, 12}, {22, 4, 9, 2}, {50, 1, 20, 9}, {10, 9, 40, 3}, {0, 0, 7, 2}}) {
                    // `before` keeps the destination's initial pixels, which must survive wherever
                    // the border mode writes nothing.
                    const Image<T> dst({tile.width, tile.height, 2}, form.channels), before = dst;
                    const RvxStatus status = warp(src, dst, tile.x, tile.y);
                    bool wrote = false;
                    expectPixels(warp.what, dst, [&](int x, int y, int c) {
                        const double u = tile.x + x + sign * map.c[0][2], v = tile.y + y + sign * map.c[1][2];
                        // Border values above rvxBorderConst leave pixels whose position is
                        // outside the source alone; the others fill them from the edge or the
                        // constant.
                        if (border > rvxBorderConst && (u < 0 || u >= src.width() || v < 0 || v >= src.height()))
                            return before(x, y, c);
                        // Set while the pixels are compared, so the status can only be judged
                        // after expectPixels has gone over the tile.
                        wrote = true;
                        return tapOf(src, u, v, c, border == rvxBorderConst);
                    });
                    // A status from the set-up takes precedence. Otherwise success needs at least
                    // one written pixel in this tile, and a tile without one reports the form's
                    // own status for a miss.
                    EXPECT_EQ(status, warp.status ? warp.status
                                      : wrote     ? rvxStsNoError
                                                  : form.missStatus())
                        << warp.what;
                }
                // The set-up itself reports that nothing is covered only when both hold: the
                // source lies out of reach, and the border is transparent. The other borders
                // listed are not reported so, even with the far shift.
                EXPECT_EQ(warp.status == rvxStsNothingCovered,
                          border == rvxBorderTransparent && map.c[0][2] == INT32_MIN);
            }
    });
}

TEST(WarpShift, BorderValuesRoundAndSaturate) {
    const double values[] = {2.5, 3.5, 300.7, -5, 1e10, -1e10, NAN};
    forEachForm([&]<class T>(const Form<T>& form) {
        // `value` points to a single number, which is enough for one channel only.
        if (form.channels != 1) return;
        const Image<T> src({2, 2}), dst({3, 1});
        for (const double value : values) {
            // Shifted by 9, the source of two columns is never reached, so the three pixels hold
            // nothing but the constant.
            ASSERT_EQ(Warp(form, src.size(), dst.size(), {{{1, 0, 9}, {0, 1, 0}}}, rvxBorderConst, &value)(src, dst),
                      rvxStsNoError);
            expectPixels(form.name, dst, [&](int, int, int) {
                // For integers NaN is expected to end like a hugely negative value, at the bottom
                // of the range. The values 2.5 and 3.5 tell rounding to even, 2 and 4, from
                // rounding away from zero, 3 and 4.
                return roundedTo<T>(std::is_integral_v<T> && std::isnan(value) ? -1e10 : value);
            });
        }
    });
}

/// A pixel of a scaling warp whose taps include the constant, with each operation in its place.
template <class T>
T bandPixel(const Image<T>& src, double u, double v, int c, bool mirroredY) {
    const float b = float(kBorderValue[c]);
    // One pixel beyond the source the constant has full weight, so farther positions are pulled
    // back to there. At u = -1, `left` is -1 and wx is 0; at u = width, `left` is the last column
    // and wx is 1.
    u = std::clamp<double>(u, -1, src.width()), v = std::clamp<double>(v, -1, src.height());
    const double left = std::min<double>(std::floor(u), src.width() - 1),
                 upper = std::min<double>(std::floor(v), src.height() - 1);
    const float wx = float(u - left), wy = float(v - upper);
    const bool integers = std::is_integral_v<T>, single = src.channels == 1, low = left < 0,
               high = left == src.width() - 1;
    // Both blend between the constant and a value, but start from opposite ends. In exact
    // arithmetic they agree; in floats the starting point decides the rounding, so the branches
    // below must choose the right one.
    const auto fromBorder = [b](float w, float distance) { return roundedTo<T>(std::fma(distance, w, b)); };
    const auto toBorder = [b](float w, float value) { return roundedTo<T>(std::fma(b - value, w, value)); };

    // Both rows lie in the source, so only the left or right side fades: first the two rows are
    // blended, then the result with the constant. Integers of several channels subtract b before
    // adding p, which rounds differently from p - b taken first.
    if (upper >= 0 && upper < src.height() - 1) {
        const float p = tapOf(src, left, upper, c, false), d = float(tapOf(src, left, upper + 1, c, false)) - p;
        if (high) return toBorder(wx, std::fma(d, wy, p));
        return fromBorder(wx, integers && !single ? std::fma(d, wy, -b) + p : std::fma(d, wy, p - b));
    }
    // Above or below the source just one row of it takes part. The taps along it now use the
    // constant beyond its ends, so a corner fades in both directions.
    const double row = std::max(upper, 0.0);
    const float p = tapOf(src, left, row, c, true), d = float(tapOf(src, left + 1, row, c, true)) - p,
                w = mirroredY ? 1 - wy : wy;
    if ((upper < 0) == mirroredY) return toBorder(w, std::fma(d, wx, p));
    if (single && (low || high)) return fromBorder(w, std::fma(d, wx, p) - b);
    // Left of the source p is the constant itself, so p - b drops out and only d * wx remains.
    if (low) return fromBorder(w, d * wx);
    if (integers) return fromBorder(w, std::fma(d, wx, -b) + p);
    // Right of the source the second tap is the constant, so d = b - p. The distance p - b + d *
    // wx is then d * (wx - 1), and with w it becomes (w * wx - w) * d.
    return high ? fromBorder(std::fma(w, wx, -w), d) : fromBorder(w, std::fma(d, wx, p - b));
}

TEST(WarpScale, BlendsInsideAndFadesIntoTheConstant) {
    // The maps stretch, mirror both axes, shrink one axis while mirroring the other, and stretch
    // so far that the source runs out of the destination on the right.
    const Map maps[] = {{{{5.3, 0, 9.1}, {0, 3.7, 6.2}}, rvxWarpForward},
                        {{{-4.9, 0, 66.3}, {0, -2.3, 20.9}}, rvxWarpForward},
                        {{{0.6, 0, 30.2}, {0, -6.1, 28.4}}, rvxWarpForward},
                        {{{21.7, 0, 19.3}, {0, 4.1, 3.3}}, rvxWarpForward}};
    forEachForm([&]<class T>(const Form<T>& form) {
        if (!form.isLinear() || sizeof(T) == 1 || sizeof(T) == 8) return;
        const Image<T> src({12, 6, 0, form.isL ? Guard::inFront : Guard::behind}, form.channels, randomValue<T>);
        for (const Map& map : maps)
            for (const RvxiBorderType border : {0x06, 0x01, 0x07, 0xF0, 0x16, 0xF6, 0x21}) {
                const Warp warp(form, src.size(), {80, 33}, map, border);
                for (const Area tile : {Area{0, 0, 80, 33}, {31, 9, 45, 17}, {6, 4, 1, 1}, {78, 31, 2, 2}}) {
                    const Image<T> dst({tile.width, tile.height, 1}, form.channels), before = dst;
                    ASSERT_EQ(warp(src, dst, tile.x, tile.y), rvxStsNoError) << warp.what;
                    // The inverse is a product with the reciprocal, not a quotient. The two may
                    // differ in the last bit, which matters to the closer comparison of the bands
                    // below.
                    const auto position = [&](int x, int y) {
                        return std::pair{1 / map.c[0][0] * (tile.x + x - map.c[0][2]),
                                         1 / map.c[1][1] * (tile.y + y - map.c[1][2])};
                    };
                    const auto expected = [&](int x, int y, int c) {
                        const auto [u, v] = position(x, y);
                        // The last pixel centres are at 11 and 5 in the source of 12 x 6, so a
                        // position beyond them counts as outside for the borders that leave such
                        // pixels alone.
                        if (border > rvxBorderConst && (u < 0 || u > 11 || v < 0 || v > 5)) return before(x, y, c);
                        const double i = std::floor(u), j = std::floor(v);
                        const auto along = [&](double row) {
                            return std::lerp<double, double>(tapOf(src, i, row, c, border == 6),
                                                             tapOf(src, i + 1, row, c, border == 6), u - i);
                        };
                        return roundedTo<T>(std::lerp(along(j), along(j + 1), v - j));
                    };
                    // A plain bilinear blend in double, held to a tolerance because the order of
                    // operations is not modelled.
                    expectPixels(warp.what, dst, expected, {.tolerance = std::is_integral_v<T> ? 1 : 1e-3});
                    // The second pass models the order of operations and applies to the constant
                    // border alone. Interior pixels are compared with themselves, since the first
                    // pass has covered them; beyond one pixel from the source the plain constant
                    // is expected, and between the two bandPixel decides.
                    if (border != rvxBorderConst) continue;
                    expectPixels(warp.what, dst, [&](int x, int y, int c) {
                        const auto [u, v] = position(x, y);
                        if (u < -1 || u > 12 || v < -1 || v > 6) return T(kBorderValue[c]);
                        return u >= 0 && u < 11 && v >= 0 && v < 5 ? dst(x, y, c)
                                                                   : bandPixel(src, u, v, c, map.c[1][1] < 0);
                    });
                }
            }
    });
}

TEST(WarpScale, HugeScalesKeepTheirDirection) {
    // The reciprocals are 0 as floats. Every pixel lies a hair from the source's first, on one side or the other.
    const Image<float> src({3, 3}, 1, [](int x, int y, int) { return 10 + x + 3 * y; });
    for (const double scale : {1e50, -1e50}) {
        const Image<float> dst({5, 5});
        // Pixel x lies at (x - 2) / 1e50, so at most 2e-50 from column 0. Neighbours or constant
        // get so small a weight that 10 stays 10.
        const Warp warp(kLinear32f, src.size(), dst.size(), {{{scale, 0, 2}, {0, scale, 2}}, rvxWarpForward},
                        rvxBorderConst);
        // Without tables the warp would have taken another path, and the test would say nothing
        // about scaling.
        ASSERT_NE(warp.contents().scaleTables, nullptr);
        ASSERT_EQ(warp(src, dst), rvxStsNoError);
        expectPixels(warp.what, dst, [](int, int, int) { return 10.0f; });
    }
}

TEST(WarpScale, AMirroredFirstColumnKeepsANegativeZero) {
    // Its position, and so its weight, is -0.
    const Image<float> src({2, 2}, 1, [](int x, int y, int) { return x + y ? 1 : -0.0f; }), dst({2, 2});
    ASSERT_EQ(Warp(kLinear32f, src.size(), dst.size(), {{{-1, 0, 1}, {0, -1, 1}}}, rvxBorderReplicate)(src, dst),
              rvxStsNoError);
    // The sign has to be asked for, as -0 == 0 holds. A weight of +0 times the difference 1 would
    // add +0, and -0 + 0 is +0; with a weight of -0 the sum stays -0.
    EXPECT_TRUE(std::signbit(dst(1, 1)));
}

TEST(WarpSmoothEdge, BlendsThePixelsJustOutside) {
    // The source's sides land on x = 2 + y / 4 and x = 6 + y / 4, for y from 0 to 8; mirrored, they only change places.
    forEachForm([]<class T>(const Form<T>& form) {
        const Image<T> src({5, 9}, form.channels, [](int, int, int c) { return 200 + c; });
        for (const bool mirrored : {false, true})
            for (const bool flat : {false, true}) {
                Map map{{{mirrored ? -1.0 : 1.0, 0.25, mirrored ? 6.0 : 2.0}, {0, 1, 0}}, rvxWarpForward};
                // Swapping the rows of the map swaps x and y in the destination, so the slanted
                // sides become the upper and lower ones. The expectation swaps its coordinates
                // back.
                if (flat) std::swap(map.c[0], map.c[1]);
                const Image<T> dst({11, 11}, form.channels, [] { return 100; });
                const Warp warp(form, src.size(), dst.size(), map, mirrored ? rvxBorderInMem : rvxBorderTransparent,
                                nullptr, 1);
                ASSERT_EQ(warp(src, dst), rvxStsNoError);
                expectPixels(warp.what, dst, [&](int x, int y, int c) {
                    if (flat) std::swap(x, y);
                    // The strip is centred on 4 + y / 4 and reaches 2 to each side; the distance
                    // beyond that, up to 1, is the share of the old pixel. At (7, 2) the centre is
                    // 4.5, so the share is 0.5 and channel 0 gets 50 + 100 = 150. Adding 0.5
                    // before the cast rounds integers.
                    const double outside = y > 8 ? 1 : std::clamp(std::abs(x - 4 - y / 4.0) - 2, 0.0, 1.0);
                    return T(100 * outside + (200 + c) * (1 - outside) + (std::is_integral_v<T> ? 0.5 : 0));
                });
            }
    });
}

TEST(WarpSmoothEdge, RoundsNegativeHalvesAwayFromZero) {
    const Form<Rvx16s> form{RVX_NAMED(rvxiWarpAffineNearest_16s_C1R), rvxInterpNearest, 1};
    const Image<Rvx16s> src({3, 5}, 1, [] { return -4; }), dst({6, 5}, 1, [] { return -3; });
    ASSERT_EQ(Warp(form, src.size(), dst.size(), {{{1, 0.25, 1}, {0, 1, 0}}, rvxWarpForward}, rvxBorderTransparent,
                   nullptr, 1)(src, dst),
              rvxStsNoError);
    // The left side crosses row 2 at x = 1.5, so the pixel at 1 is half outside: (-3 - 4) / 2 =
    // -3.5, which becomes -4. In row 3 it crosses at 1.75, and -3 * 0.75 - 4 * 0.25 = -3.25
    // becomes -3.
    EXPECT_EQ(dst(1, 2), -4);
    EXPECT_EQ(dst(1, 3), -3);
}

TEST(WarpSmoothEdge, BlendsASharedVertexOnceButTheClosingOneTwice) {
    // A diamond with a vertex at (6.5, 4): the second of the quadrangle, and then its first.
    const auto warpOf = [](Map map) {
        const Image<Rvx8u> src({2, 2}, 1, [] { return 200; }), dst({12, 12}, 1, [] { return 0; });
        EXPECT_EQ(Warp(kNearest8u, src.size(), dst.size(), map, rvxBorderTransparent, nullptr, 1)(src, dst),
                  rvxStsNoError);
        return dst;
    };
    // Pixel (7, 4) is half a pixel right of the vertex, so one blend of 200 over 0 gives 100. A
    // second blend, from 100, gives 100 + 0.5 * (200 - 100) = 150. Which one occurs depends only
    // on where the map puts the source's first corner.
    EXPECT_EQ(warpOf({{{2, -2, 4.5}, {4, 4, 0}}, rvxWarpForward})(7, 4), 100);
    EXPECT_EQ(warpOf({{{-2, -2, 6.5}, {4, -4, 4}}, rvxWarpForward})(7, 4), 150);
}

}  // namespace
}  // namespace rvx::test
