// Statuses, and what every kind does at whole-numbered points, outside the region and at NaN, for every export.
#include <cfenv>

#include "remap_support.h"
#include "support/every_mode.h"

namespace rvx::test {
namespace {

// Runs bad calls against each export. A row of the table often holds several faults at once, and
// the expected status is that of the check that comes first.
TEST(Remap, StatusesComeInTheirOrderAndWriteNothing) {
    forEachRemap([](const auto& remap) {
        using T = typename std::decay_t<decltype(remap)>::Element;
        using M = MapOf<T>;
        SCOPED_TRACE(remap.function.name);
        const Image<T> src({8, 6}, remap.channels, randomValue<T>);
        // The six points are all (2, 2), inside the region, so a call that passed its checks would
        // have pixels to write.
        const Image<M> xs({3, 2}, 1, [] { return M(2); }), ys(xs);
        Image<T> dst({3, 2}, remap.channels);
        const RvxiRect roi{0, 0, 8, 6};
        // Takes raw arguments, because the operator of Remap derives steps and sizes from images
        // and could not pass a wrong one.
        const auto call = [&](const T* s, RvxiSize size, int step, RvxiRect r, const M* x, int xStep, const M* y,
                              int yStep, T* d, int dStep, RvxiSize dSize, int kind) {
            return remap.function(s, size, step, r, x, xStep, y, yStep, d, dStep, dSize, kind);
        };
        const int ss = src.step(), xt = xs.step(), yt = ys.step(), dt = dst.step();
        const RvxiSize size = src.size(), dsize = dst.size();
        const auto *s = src.data(), *x = xs.data(), *y = ys.data();
        T* d = dst.data();
        struct Case {
            RvxStatus expected;
            RvxStatus actual;
        };
        // The order shown is null pointers, sizes, interpolation, steps, then the intersection.
        // The fifth row has width 0, step 0 and kind 3 and still gives the size; the first bad
        // step comes with a region at column 8 of an image whose last column is 7. The calls run
        // while the array is being filled, before any result is compared.
        const Case cases[] = {
            {rvxStsNullPointer, call(nullptr, {0, 0}, 0, {-1, 0, 0, 0}, x, 0, y, 0, d, 0, dsize, 3)},
            {rvxStsNullPointer, call(s, size, ss, roi, nullptr, xt, y, yt, d, dt, dsize, 1)},
            {rvxStsNullPointer, call(s, size, ss, roi, x, xt, nullptr, yt, d, dt, dsize, 1)},
            {rvxStsNullPointer, call(s, size, ss, roi, x, xt, y, yt, nullptr, dt, dsize, 1)},
            {rvxStsBadSize, call(s, {0, 6}, 0, roi, x, xt, y, yt, d, dt, dsize, 3)},
            {rvxStsBadSize, call(s, {8, 0}, ss, roi, x, xt, y, yt, d, dt, dsize, 1)},
            {rvxStsBadSize, call(s, size, ss, {-1, 0, 8, 6}, x, xt, y, yt, d, dt, dsize, 1)},
            {rvxStsBadSize, call(s, size, ss, {0, -1, 8, 6}, x, xt, y, yt, d, dt, dsize, 1)},
            {rvxStsBadSize, call(s, size, ss, {0, 0, 0, 6}, x, xt, y, yt, d, dt, dsize, 1)},
            {rvxStsBadSize, call(s, size, ss, {0, 0, 8, 0}, x, xt, y, yt, d, dt, dsize, 1)},
            {rvxStsBadSize, call(s, size, ss, roi, x, xt, y, yt, d, dt, {0, 2}, 1)},
            {rvxStsBadSize, call(s, size, ss, roi, x, xt, y, yt, d, dt, {3, 0}, 1)},
            {rvxStsBadInterpolation, call(s, size, 0, roi, x, xt, y, yt, d, dt, dsize, 3)},
            {rvxStsBadInterpolation, call(s, size, ss, roi, x, xt, y, yt, d, dt, dsize, 0)},
            {rvxStsBadInterpolation, call(s, size, ss, roi, x, xt, y, yt, d, dt, dsize, rvxSmoothEdge)},
            {rvxStsBadInterpolation, call(s, size, ss, roi, x, xt, y, yt, d, dt, dsize, 5)},
            {rvxStsBadInterpolation, call(s, size, ss, roi, x, xt, y, yt, d, dt, dsize, 7)},
            {rvxStsBadInterpolation, call(s, size, ss, roi, x, xt, y, yt, d, dt, dsize, 8)},
            {rvxStsBadInterpolation, call(s, size, ss, roi, x, xt, y, yt, d, dt, dsize, 0x1000 | 2)},
            {rvxStsBadStep, call(s, size, 0, {8, 0, 1, 1}, x, xt, y, yt, d, dt, dsize, 2)},
            {rvxStsBadStep, call(s, size, ss, roi, x, 0, y, yt, d, dt, dsize, 2)},
            {rvxStsBadStep, call(s, size, ss, roi, x, xt, y, -yt, d, dt, dsize, 2)},
            {rvxStsBadStep, call(s, size, ss, roi, x, xt, y, yt, d, 0, dsize, 2)},
            {rvxStsNoIntersection, call(s, size, ss, {8, 0, 1, 1}, x, xt, y, yt, d, dt, dsize, 2)},
            {rvxStsNoIntersection, call(s, size, ss, {0, 6, 100, 100}, x, xt, y, yt, d, dt, dsize, 16)},
        };
        for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
        // One check serves for the whole table, as all its calls were given the same dst.
        EXPECT_TRUE(dst.isUntouched());
        // A region that reaches past the image is cut to it.
        EXPECT_EQ(call(s, size, ss, {7, 0, 100, 100}, x, xt, y, yt, d, dt, dsize, 2 | rvxSmoothEdge), rvxStsNoError);
    });
}

/// Whether a kind gives exactly the source pixel at a whole-numbered point of type T.
template <class T>
double toleranceAtWholePoints(int kind) {
    // An integer result is rounded at the end, which removes an error far below a half, so it has
    // to match exactly.
    if constexpr (std::is_integral_v<T>) return 0;
    // Differences reach the last column as p + (q - p) 1, the Lagrange 32f weights are polynomials in floats, and the
    // edge window takes sines of multiples of pi.
    return kind == rvxInterpNearest ? 0 : 1e-3;
}

TEST(Remap, WholePointsOfTheRegionCopyTheirPixelAndOthersAreLeftAlone) {
    forEachRemap([](const auto& remap) {
        using T = typename std::decay_t<decltype(remap)>::Element;
        using M = MapOf<T>;
        // The image reaches past the region on all sides, so reading it is possible at some points
        // where nothing may be written.
        const Image<T> src({13, 11}, remap.channels, randomValue<T>);
        const RvxiRect roi{1, 2, 10, 8};  // columns 1 to 10, rows 2 to 9
        // Whole points across the region and its edges, points beyond the band, and one just beyond the region.
        std::vector<std::pair<double, double>> points;
        // Integer bounds are used to get whole numbers; between two pixels the expected value
        // would not be a source pixel.
        for (int i = 0; i < 60; ++i) points.push_back({randomIn(1, 10), randomIn(2, 9)});
        points.push_back({1, 2}), points.push_back({10, 9}), points.push_back({10, 2}), points.push_back({1, 9});
        // These lie 1.5 to 2.5 pixels outside the region, too far for the smooth edge to blend
        // them.
        points.push_back({-1.5, 5}), points.push_back({12.5, 5}), points.push_back({5, 0.5}), points.push_back({5, 11});
        points.push_back({INFINITY, 5}), points.push_back({5, -INFINITY});
        // The check below counts back 6 from this index: four points beyond the band and two
        // infinite ones. Adding a point to that group means changing the 6 too.
        const int plainlyOutside = int(points.size());
        // The step is taken in the map's own type, since the next double above 10 would round back
        // to 10 in a float map and lie inside.
        points.push_back({std::nextafter(M(10), M(11)), 5});
        const auto [xs, ys] = mapsOf<M>(points);
        for (const int kind : kKinds)
            for (const int smooth : {0, int(rvxSmoothEdge)}) {
                SCOPED_TRACE(testing::Message() << remap.function.name << " kind " << kind << " smooth " << smooth);
                // A random background shows a pixel that should have been left alone but was
                // written.
                Image<T> dst(xs.shape, remap.channels, randomValue<T>);
                const Image<T> before(dst);
                ASSERT_EQ(remap(src, roi, xs, ys, dst, kind | smooth), rvxStsNoError);
                expectPixels<T>("dst", dst,
                                [&](int x, int, int c) {
                                    if (c >= remap.colors || (x >= plainlyOutside - 6 && x < plainlyOutside))
                                        return before(x, 0, c);
                                    if (x == plainlyOutside) {
                                        // Beyond the region by a float's last bit: left alone, or blended with a share that rounds
                                        // integers to the source pixel.
                                        if (!smooth) return before(x, 0, c);
                                        // A float pixel is compared with itself here, so the test
                                        // makes no claim about its blended value.
                                        return std::is_integral_v<T> ? src(10, 5, c) : dst(x, 0, c);
                                    }
                                    return src(int(points[x].first), int(points[x].second), c);
                                },
                                {.tolerance = toleranceAtWholePoints<T>(kind)});
            }
    });
}

TEST(Remap, NanPointsAreLeftAloneButByTheCatmullRomCubicAndLanczos) {
    forEachRemap([](const auto& remap) {
        using T = typename std::decay_t<decltype(remap)>::Element;
        using M = MapOf<T>;
        const Image<T> src({9, 8}, remap.channels, randomValue<T>);
        const M nan = std::numeric_limits<M>::quiet_NaN();
        // Three points have NaN on x, on y or on both. The fourth has y = 0.5, half a pixel above
        // the region's first row, so y alone already puts it outside.
        const auto [xs, ys] = mapsOf<M>({{nan, 3}, {3, nan}, {nan, nan}, {nan, 0.5}});
        for (const int kind : kKinds)
            for (const int smooth : {0, int(rvxSmoothEdge)}) {
                SCOPED_TRACE(testing::Message() << remap.function.name << " kind " << kind << " smooth " << smooth);
                Image<T> dst(xs.shape, remap.channels, randomValue<T>);
                const Image<T> before(dst);
                ASSERT_EQ(remap(src, {1, 1, 7, 6}, xs, ys, dst, kind | smooth), rvxStsNoError);
                // Lanczos writes at NaN for the types with float maps but leaves a 64f pixel as it
                // was; the Catmull-Rom cubic writes for every type.
                const bool written =
                    kind == rvxInterpCubic3 || (kind == rvxInterpLanczos && !std::is_same_v<T, double>);
                // NaN is unequal to itself, so the comparison has to be told to accept it.
                expectPixels<T>("dst", dst,
                                [&](int x, int, int c) {
                                    if (c >= remap.colors || !written) return before(x, 0, c);
                                    // Where a kind writes, the NaN carries through to a float
                                    // pixel and becomes 0 in an integer one.
                                    if (x < 3) return std::is_floating_point_v<T> ? T(nan) : T(0);
                                    // The last point lies in the band along y: a smooth edge blends column 1 of row 1 into it.
                                    if (!smooth) return before(x, 0, c);
                                    using R = std::conditional_t<std::is_same_v<T, double>, double, float>;
                                    // The NaN column counts as the region's first, and half a
                                    // pixel outside gives the background a share of a half. With s
                                    // = 7 and d = 10 the blend is 8.5, which an integer rounds to
                                    // the even 8.
                                    const R s = R(src(1, 1, c)), d = R(before(x, 0, c)), v = s + (d - s) * R(0.5);
                                    return std::is_integral_v<T> ? T(std::nearbyint(v)) : T(v);
                                },
                                {.anyNan = true});
            }
    });
}

/// One-channel rows run sixteen points at a time; three channels one point at a time. Where both forms compute alike,
/// channel 0 of the second must match the first at any point.
template <class T>
void expectOneChannelAsThree(const std::vector<int>& kinds) {
    using M = MapOf<T>;
    const auto& one = std::get<std::vector<Remap<T>>>(kRemaps)[0];
    const auto& three = std::get<std::vector<Remap<T>>>(kRemaps)[1];
    // The region used below covers columns 3 to 32 and rows 2 to 26, so the points fall inside it,
    // around it and beyond the image.
    const Image<T> colour({37, 29}, 3, randomValue<T>);
    const Image<T> grey({37, 29}, 1, [&](int x, int y, int) { return colour(x, y, 0); });
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 200; ++i) points.push_back({randomIn(-2.0, 38.0), randomIn(-2.0, 30.0)});
    // That makes 220 points, thirteen groups of sixteen and twelve left over, so the end of a row
    // is covered as well.
    for (int i = 0; i < 20; ++i) points.push_back({randomIn(0, 36), randomIn(0, 28)});
    const auto [xs, ys] = mapsOf<M>(points);
    for (const int kind : kinds) {
        SCOPED_TRACE(testing::Message() << one.function.name << " kind " << kind);
        // The three channels of b start with a's background, so a point that both forms leave
        // alone also compares equal.
        Image<T> a(xs.shape, 1, randomValue<T>), b(xs.shape, 3, [&](int x, int, int) { return a(x, 0); });
        ASSERT_EQ(one(grey, {3, 2, 30, 25}, xs, ys, a, kind), rvxStsNoError);
        ASSERT_EQ(three(colour, {3, 2, 30, 25}, xs, ys, b, kind), rvxStsNoError);
        expectPixels<T>("one channel", a, [&](int x, int, int) { return b(x, 0, 0); });
    }
}

TEST(Remap, EachChannelOf8uPixelsMatchesItsPlaneAlone) {
    // A fixed state gives the same pixels and points in each run, whichever tests ran before.
    randomState = 45;
    const auto& remaps = std::get<std::vector<Remap<Rvx8u>>>(kRemaps);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 200; ++i) points.push_back({randomIn(-2.0, 38.0), randomIn(-2.0, 30.0)});
    const auto [xs, ys] = mapsOf<float>(points);
    for (const auto& remap : remaps)
        for (const int kind : {rvxInterpNearest, rvxInterpLinear}) {
            SCOPED_TRACE(testing::Message() << remap.function.name << " kind " << kind);
            const Image<Rvx8u> src({37, 29}, remap.channels, randomValue<Rvx8u>);
            Image<Rvx8u> dst(xs.shape, remap.channels, randomValue<Rvx8u>);
            const Image<Rvx8u> before(dst);
            ASSERT_EQ(remap(src, {3, 2, 30, 25}, xs, ys, dst, kind), rvxStsNoError);
            for (int c = 0; c < remap.channels; ++c) {
                const Image<Rvx8u> plane({37, 29}, 1, [&](int x, int y, int) { return src(x, y, c); });
                // The plane starts from the same background as its channel, so points outside the
                // region agree too.
                Image<Rvx8u> alone(xs.shape, 1, [&](int x, int, int) { return before(x, 0, c); });
                ASSERT_EQ(remaps[0](plane, {3, 2, 30, 25}, xs, ys, alone, kind), rvxStsNoError);
                // Each pass judges channel c alone and lets the others match themselves. An alpha
                // channel must equal the background, not the remapped plane.
                expectPixels<Rvx8u>("channel", dst, [&](int x, int, int k) {
                    return k != c ? dst(x, 0, k) : c < remap.colors ? alone(x, 0) : before(x, 0, k);
                });
            }
        }
}

/// Nearest and linear for pixels of several channels, and linear of one 16s channel, worked point by point: linear
/// steps back from the region's last column (from the image's for 16s) and takes differences in floats.
template <class T>
void expectChannelsAsWorked() {
    // Four channels are enough for each layout; an export with fewer takes the first ones.
    const Image<T> src({41, 23}, 4, randomValue<T>);
    const RvxiRect roi{2, 1, 36, 21};  // columns 2 to 37, rows 1 to 21
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 230; ++i) points.push_back({randomIn(0.0, 40.0), randomIn(0.0, 22.0)});
    // The region's last corner, its first corner and a point on its last row test the step back
    // from the edge, where a right or lower neighbour would lie outside.
    points.push_back({37, 21}), points.push_back({2, 1}), points.push_back({36.5, 21});
    points.push_back({NAN, 3}), points.push_back({3, NAN});
    const auto [xs, ys] = mapsOf<float>(points);
    forEachRemapOf<T>([&](const auto& remap) {
        // One-channel exports of the other types are skipped, as this working is not claimed for
        // their linear.
        if (remap.channels == 1 && !std::is_same_v<T, Rvx16s>) return;
        // The same pixels are stored in two layouts, and the result must not depend on which.
        for (const Shape shape : {Shape{41, 23}, Shape{41, 23, 3, Guard::inFront, 1}}) {
            const Image<T> image(shape, remap.channels, [&](int x, int y, int c) { return src(x, y, c); });
            const bool imageEdge = std::is_same_v<T, Rvx16s>;
            // At x = 37 most types start from column 36 with fx = 1, and the value is a + (b - a).
            // For 16s the start is column 37 with fx = 0, which gives the pixel itself. In floats
            // the first can be off in the last bit.
            const int lastX = imageEdge ? 40 : 37, lastY = imageEdge ? 22 : 21;
            for (const int kind : {rvxInterpNearest, rvxInterpLinear}) {
                SCOPED_TRACE(testing::Message() << remap.function.name << " kind " << kind);
                Image<T> dst(xs.shape, remap.channels, randomValue<T>);
                const Image<T> before(dst);
                ASSERT_EQ(remap(image, roi, xs, ys, dst, kind), rvxStsNoError);
                expectPixels<T>("dst", dst, [&](int i, int, int c) {
                    const float x = xs(i, 0), y = ys(i, 0);
                    // The test is written as the negation of being inside, so a NaN, for which
                    // each comparison is false, counts as outside.
                    if (c >= remap.colors || !(x >= 2 && x <= 37 && y >= 1 && y <= 21)) return before(i, 0, c);
                    // Adding a half and cutting sends halves up: 2.5 reads column 3. The inclusive
                    // bounds keep the index within the region, as 37 gives 37.
                    if (kind == rvxInterpNearest) return image(int(x + 0.5f), int(y + 0.5f), c);
                    const int ix = std::min(int(x), lastX - 1), iy = std::min(int(y), lastY - 1);
                    const float fx = x - float(ix), fy = y - float(iy);
                    const float a = float(image(ix, iy, c)), b = float(image(ix + 1, iy, c)),
                                d = float(image(ix, iy + 1, c)), e = float(image(ix + 1, iy + 1, c));
                    // Along x first, then along y, each step rounded in floats; the other order
                    // could differ in the last bit. With a = 10, b = 20, d = 30, e = 40, fx = 0.25
                    // and fy = 0.5, top is 12.5, bottom 32.5 and v 22.5, which rounds to 22.
                    const float top = a + (b - a) * fx, bottom = d + (e - d) * fx, v = top + (bottom - top) * fy;
                    return std::is_integral_v<T> ? T(std::nearbyint(v)) : T(v);
                });
            }
        }
    });
}

TEST(Remap, PixelsOfSeveralChannelsMatchTheWorkedPoints) {
    randomState = 46;
    expectChannelsAsWorked<Rvx16u>();
    expectChannelsAsWorked<Rvx16s>();
    expectChannelsAsWorked<Rvx32f>();
}

TEST(Remap, OneChannelRowsMatchTheOnePointRows) {
    randomState = 44;
    // Linear is missing from this list and is compared only for 8u, where both forms compute
    // alike.
    const std::vector<int> kinds = {rvxInterpNearest, rvxInterpCubic, rvxInterpCubic3, rvxInterpLanczos};
    expectOneChannelAsThree<Rvx8u>(
        {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic3, rvxInterpLanczos});
    expectOneChannelAsThree<Rvx16u>(kinds);
    expectOneChannelAsThree<Rvx16s>(kinds);
    expectOneChannelAsThree<Rvx32f>(kinds);
}

TEST(Remap, OnlyLinearOfTheWideTypesFollowsTheCallersMode) {
    randomState = 50;
    forEachRemap([](const auto& remap) {
        using T = typename std::decay_t<decltype(remap)>::Element;
        using M = MapOf<T>;
        const Image<T> src({23, 19}, remap.channels, randomValue<T>);
        // Points over the region and a pixel beyond it, some at halves and some a hair off them.
        const auto point = [](int last) {
            const double v = randomIn(-1.0, last + 1.0);
            // Values near a half are where a rounding mode can change the pixel that nearest
            // picks; 7.3 becomes 7.5 before its small shift.
            return randomBits() % 3 ? v : std::round(2 * v) / 2 + (randomBits() % 3 - 1) * 1e-6;
        };
        // The maps are made once, outside the lambda, so that each mode sees the same points.
        const Image<M> xs({41, 7}, 1, [&] { return M(point(21)); }), ys({41, 7}, 1, [&] { return M(point(17)); });
        for (const int kind : kKinds) {
            // Linear is skipped for types wider than a byte, since it does follow the mode; for 8u
            // it stays in.
            if (kind == rvxInterpLinear && sizeof(T) > 1) continue;
            for (const int smooth : {0, int(rvxSmoothEdge)}) {
                SCOPED_TRACE(testing::Message() << remap.function.name << " kind " << kind << " smooth " << smooth);
                expectTheDefaultsInEveryMode([&] {
                    // The background depends on the coordinates alone. Random values would differ
                    // between the calls, and pixels left alone would then look like an effect of
                    // the mode.
                    Image<T> dst({41, 7}, remap.channels, [](int x, int y, int c) { return T(x + y + c); });
                    EXPECT_EQ(remap(src, {1, 2, 20, 15}, xs, ys, dst, kind | smooth), rvxStsNoError);
                    if constexpr (std::is_integral_v<T>) {
                        // The blend of a smooth edge rounds in the caller's direction: the points outside the region
                        // are left out.
                        for (int y = 0; y < 7; ++y)
                            for (int x = 0; x < 41; ++x)
                                if (smooth && (xs(x, y) < 1 || xs(x, y) > 20 || ys(x, y) < 2 || ys(x, y) > 16))
                                    for (int c = 0; c < remap.channels; ++c) dst.set(x, y, c, T(0));
                    }
                    return bytesOf(dst);
                });
            }
        }
    });
    // A cubic that a small image lowers to linear keeps the cubic's rule.
    const auto& r16u = std::get<std::vector<Remap<Rvx16u>>>(kRemaps)[0];
    // Three columns are fewer than the four that a cubic takes along x.
    const Image<Rvx16u> small({3, 5}, 1, randomValue<Rvx16u>);
    const auto [xs3, ys3] = mapsOf<float>({{0.5, 1.5}, {1.25, 3.5}, {0.75, 0.5}, {1.5, 2.25}});
    for (const int kind : {rvxInterpCubic, rvxInterpCubic3, rvxInterpLanczos})
        expectTheDefaultsInEveryMode([&] {
            Image<Rvx16u> dst({4, 1}, 1, [] { return Rvx16u{0}; });
            EXPECT_EQ(r16u(small, {0, 0, 3, 5}, xs3, ys3, dst, kind), rvxStsNoError);
            return bytesOf(dst);
        });
    // Linear of the other types, and the blend of a smooth edge, follow it: 3.5 goes down.
    const CallerRounding down(FE_DOWNWARD);
    const auto& r16 = std::get<std::vector<Remap<Rvx16u>>>(kRemaps)[0];
    // Both rows are alike, so the y of a point has no effect on the value, and the column pattern
    // is 3, 4, 3.
    const Image<Rvx16u> row({3, 2}, 1, [](int x, int, int) { return Rvx16u(x == 1 ? 4 : 3); });
    const auto [xs, ys] = mapsOf<float>({{0.5, 0}, {1.5, 0.5}});
    Image<Rvx16u> dst({2, 1}, 1, [] { return Rvx16u{3}; });
    // The region ends at column 1, so x = 1.5 is half a pixel beyond it. The blend is 4 + (3 - 4)
    // * 0.5 = 3.5, which nearest would make 4.
    ASSERT_EQ(r16(row, {0, 0, 2, 2}, xs, ys, dst, rvxInterpCubic3 | rvxSmoothEdge), rvxStsNoError);
    EXPECT_EQ(dst(1, 0), 3);
    // Now the region holds all three columns, and x = 0.5 lies midway between 3 and 4.
    ASSERT_EQ(r16(row, {0, 0, 3, 2}, xs, ys, dst, rvxInterpLinear), rvxStsNoError);
    EXPECT_EQ(dst(0, 0), 3);
}

}  // namespace
}  // namespace rvx::test
