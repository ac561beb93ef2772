// Values worked by hand: the rounding of each kind, its edges, the smooth band and the lowering of small images.
#include "remap_support.h"

namespace rvx::test {
namespace {

template <class T>
const Remap<T>& oneChannel() {
    return std::get<std::vector<Remap<T>>>(kRemaps)[0];
}

/// An image whose rows all hold `row`, then zeros; `rows` rows.
template <class T>
Image<T> rowsOf(std::vector<double> row, int width, int height, int channels = 1) {
    row.resize(width);
    return Image<T>({width, height}, channels, [&](int x, int, int) { return T(row[x]); });
}

/// The value that the export writes at one point over a destination pixel that holds `background`.
template <class T>
T sampled(const Remap<T>& remap, const Image<T>& src, double x, double y, int kind,
          RvxiRect roi = {0, 0, 1 << 20, 1 << 20}, T background = 0, int channel = 0) {
    const auto [xs, ys] = mapsOf<MapOf<T>>({{x, y}});
    Image<T> dst(xs.shape, remap.channels, [&] { return background; });
    EXPECT_EQ(remap(src, roi, xs, ys, dst, kind), rvxStsNoError);
    return dst(0, 0, channel);
}

TEST(RemapValues, LinearRoundsAsEachTypeDoes) {
    const auto& r8 = oneChannel<Rvx8u>();
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 255}, 2, 2), 0.5, 0, rvxInterpLinear), 127);  // 127.5 rounds down
    Image<Rvx8u> square({2, 2}, 1, [](int x, int y, int) { return 10 + 10 * x + 20 * y; });
    EXPECT_EQ(sampled(r8, square, 0.5, 0.5, rvxInterpLinear), 25);
    // The +33 alone lifts a sum 24 units of 2^-20 below 1.
    Image<Rvx8u> corner({3, 3}, 1, [](int x, int y, int) { return x == 1 && y == 0 ? 0 : 1; });
    EXPECT_EQ(sampled(r8, corner, 16.0 / 16384, 16360.0 / 16384, rvxInterpLinear), 1);

    const auto& r16 = oneChannel<Rvx16u>();
    EXPECT_EQ(sampled(r16, rowsOf<Rvx16u>({1, 2, 0}, 3, 2), 0.5, 0, rvxInterpLinear), 2);
    EXPECT_EQ(sampled(r16, rowsOf<Rvx16u>({2, 3, 0}, 3, 2), 0.5, 0, rvxInterpLinear), 2);
    EXPECT_EQ(sampled(r16, rowsOf<Rvx16u>({100, 101, 0}, 3, 2), 0.5, 0, rvxInterpLinear), 100);

    // One channel combines weights, more channels differences: they part in the last bits.
    Image<Rvx32f> weights({3, 3}, 1, [](int x, int y, int) { return y == 0 ? (x == 0 ? 0.2f : 1.1f) : 3.3f; });
    EXPECT_EQ(sampled(oneChannel<Rvx32f>(), weights, 0.1f, 0.7f, rvxInterpLinear), 2.3969996f);
    const auto edge = rowsOf<Rvx32f>({3, 1e-8}, 2, 2, 3);
    EXPECT_EQ(sampled(oneChannel<Rvx32f>(), rowsOf<Rvx32f>({3, 1e-8}, 2, 2), 1, 0, rvxInterpLinear), 1e-8f);
    EXPECT_EQ(sampled(std::get<std::vector<Remap<Rvx32f>>>(kRemaps)[1], edge, 1, 0, rvxInterpLinear), 0.0f);

    // 16s rounds halves to even, from the image's last column.
    EXPECT_EQ(sampled(oneChannel<Rvx16s>(), rowsOf<Rvx16s>({-3, -4}, 2, 2), 0.5, 1, rvxInterpLinear), -4);
}

TEST(RemapValues, TheLagrangeCubicShiftsItsTapsInwardAndSaturates) {
    // Half-way between taps 1 and 2 of columns 0 to 3: 8u weights -1024, 9216, 9216, -1024.
    const auto& r8 = oneChannel<Rvx8u>();
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 0, 255, 255}, 8, 5), 1.5, 0, rvxInterpCubic), 128);
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 255, 255, 255}, 8, 5), 1.5, 0, rvxInterpCubic), 255);
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({255, 0, 0, 0}, 8, 5), 1.5, 0, rvxInterpCubic), 0);
    EXPECT_EQ(sampled(oneChannel<Rvx32f>(), rowsOf<Rvx32f>({255, 0, 0, 0}, 8, 5), 1.5, 0, rvxInterpCubic), -15.937502f);
    // In the first interval the window still starts at column 0: weights 5120, 15360, -5120, 1024 of 16384.
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 64, 0, 0}, 8, 5), 0.5, 0, rvxInterpCubic), 60);
    EXPECT_EQ(sampled(oneChannel<Rvx16u>(), rowsOf<Rvx16u>({0, 0, 255, 255}, 8, 5), 1.5, 0, rvxInterpCubic), 128);
    EXPECT_EQ(sampled(oneChannel<Rvx16s>(), rowsOf<Rvx16s>({255, 0, 0, 0}, 8, 5), 1.5, 0, rvxInterpCubic), -16);
    EXPECT_DOUBLE_EQ(sampled(oneChannel<Rvx64f>(), rowsOf<Rvx64f>({255, 0, 0, 0}, 8, 5), 1.5, 0, rvxInterpCubic),
                     -15.9375);
    // At the last column the window ends there.
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 0, 0, 0, 0, 1, 2, 99}, 8, 5), 7, 4, rvxInterpCubic), 99);
}

TEST(RemapValues, TheCatmullRomCubicRoundsTiesOneWayInsideAndAnotherAtTheEdge) {
    const auto& r8 = oneChannel<Rvx8u>();
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 10, 6), 0.5, 2, 6), 14);
    EXPECT_EQ(sampled(oneChannel<Rvx32f>(), rowsOf<Rvx32f>({10, 20, 30, 40}, 10, 6), 0.5, 2, 6), 14.375f);
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 0, 255, 255, 255}, 10, 6), 2.5, 2, 6), 255);
    EXPECT_EQ(sampled(oneChannel<Rvx32f>(), rowsOf<Rvx32f>({0, 0, 255, 255, 255}, 10, 6), 2.5, 2, 6), 270.9375f);
    EXPECT_EQ(sampled(oneChannel<Rvx16u>(), rowsOf<Rvx16u>({0, 255, 0, 0, 0}, 10, 6), 2.5, 2, 6), 0);
    EXPECT_EQ(sampled(oneChannel<Rvx16s>(), rowsOf<Rvx16s>({0, 255, 0, 0, 0}, 10, 6), 2.5, 2, 6), -16);
    // 126.5 inside rounds to even; at the edge halves go up.
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 1, 112, 113, 0}, 10, 6), 2.5, 2, 6), 126);
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({100, 136, 0}, 10, 6), 0.5, 2, 6), 127);
    EXPECT_EQ(sampled(oneChannel<Rvx16s>(), rowsOf<Rvx16s>({-2, -2, -2, -2}, 10, 6), 0, 0, 6), -2);
    // Tiny 32f results at the edge are +0, inside they stay.
    EXPECT_EQ(std::signbit(sampled(oneChannel<Rvx32f>(), rowsOf<Rvx32f>({-0.0, -0.0}, 10, 6), 0, 0, 6)), false);
    EXPECT_EQ(sampled(oneChannel<Rvx32f>(), rowsOf<Rvx32f>({1e-39, 1e-39}, 10, 6), 0, 0, 6), 0.0f);
    EXPECT_EQ(sampled(oneChannel<Rvx32f>(), rowsOf<Rvx32f>({0, 0, 0, 1e-39f, 0}, 10, 6), 3, 2, 6), 1e-39f);
}

TEST(RemapValues, LanczosNormalisesItsWindowInBothPaths) {
    // The weight of each tap at a fraction of 0.5, from a single 1 in an image of zeros.
    const double expected[] = {0.0244565, -0.1358696, 0.6114131, 0.6114131, -0.1358696, 0.0244565};
    for (int k = 0; k < 6; ++k) {
        Image<Rvx32f> one({20, 10}, 1, [&](int x, int y, int) { return x == 7 + k && y == 5 ? 1.0f : 0.0f; });
        EXPECT_NEAR(sampled(oneChannel<Rvx32f>(), one, 9.5, 5, rvxInterpLanczos), expected[k], 1e-6) << k;
        Image<Rvx64f> wide({20, 10}, 1, [&](int x, int y, int) { return x == 7 + k && y == 5 ? 1.0 : 0.0; });
        EXPECT_NEAR(sampled(oneChannel<Rvx64f>(), wide, 9.5, 5, rvxInterpLanczos), expected[k], 1e-6) << k;
    }
    // At the edge the window is exact, and column 0 stands for those before it.
    Image<Rvx32f> edge({20, 10}, 1, [](int x, int y, int) { return x == 3 && y == 5 ? 1.0f : 0.0f; });
    EXPECT_NEAR(sampled(oneChannel<Rvx32f>(), edge, 1.5, 5, rvxInterpLanczos), -0.1358696, 1e-6);
    const auto& r8 = oneChannel<Rvx8u>();
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 0, 0, 0, 0, 0, 255, 255, 255, 255}, 20, 10), 6.5, 5, 16), 255);
    EXPECT_EQ(sampled(r8, rowsOf<Rvx8u>({0, 0, 0, 0, 0, 255}, 20, 10), 6.5, 5, 16), 0);
    EXPECT_EQ(sampled(oneChannel<Rvx16s>(), rowsOf<Rvx16s>(std::vector<double>(20, -5), 20, 10), 0.3, 9, 16), -5);
    EXPECT_EQ(sampled(oneChannel<Rvx16s>(), rowsOf<Rvx16s>(std::vector<double>(20, -5), 20, 10), 9.3, 5, 16), -5);
}

TEST(RemapValues, TheSmoothEdgeBlendsTheNearestPixelOfTheRegion) {
    // Region columns 2 to 9 and rows 3 to 8.
    const RvxiRect roi{2, 3, 8, 6};
    Image<Rvx8u> src({12, 11}, 1, [](int x, int y, int) { return x == 9 && y == 5 ? 200 : x == 2 && y == 3 ? 40 : 7; });
    for (const int kind : kKinds) {
        SCOPED_TRACE(kind);
        const int smooth = kind | rvxSmoothEdge;
        EXPECT_EQ(sampled(oneChannel<Rvx8u>(), src, 9.25, 5.5, smooth, roi, Rvx8u{100}), 175);
        EXPECT_EQ(sampled(oneChannel<Rvx8u>(), src, 1.5, 2.5, smooth, roi, Rvx8u{200}), 160);
        EXPECT_EQ(sampled(oneChannel<Rvx8u>(), src, 9.5, 5.5, smooth, roi, Rvx8u{201}), 200);  // 200.5 to even
        EXPECT_EQ(sampled(oneChannel<Rvx8u>(), src, 10, 5.5, smooth, roi, Rvx8u{33}), 33);
        EXPECT_EQ(sampled(oneChannel<Rvx8u>(), src, 10.01, 5.5, smooth, roi, Rvx8u{33}), 33);
        Image<Rvx64f> wide({12, 11}, 1, [](int x, int y, int) { return x == 9 && y == 5 ? 200.0 : 7.0; });
        EXPECT_EQ(sampled(oneChannel<Rvx64f>(), wide, 9.25, 5.5, smooth, roi, 100.0), 175);
        EXPECT_EQ(sampled(oneChannel<Rvx64f>(), wide, 9.5, 8.5, smooth, roi, 100.0), 0.25 * 7 + 0.75 * 100);
    }
    // Along the edge a point in the band takes one pixel, not two.
    Image<Rvx8u> column({12, 11}, 1, [](int x, int y, int) { return x == 9 ? 100 + 10 * y : 0; });
    EXPECT_EQ(sampled(oneChannel<Rvx8u>(), column, 9, 5.5, rvxInterpLinear | rvxSmoothEdge, roi), 155);
    EXPECT_EQ(sampled(oneChannel<Rvx8u>(), column, 9.0625, 5.5, rvxInterpLinear | rvxSmoothEdge, roi, Rvx8u{150}), 150);
}

TEST(RemapValues, SmallImagesLowerTheKind) {
    const auto& r = oneChannel<Rvx32f>();
    const auto compare = [&](int width, int height, RvxiRect roi, int asked, int served, bool same) {
        const Image<Rvx32f> src({width, height}, 1, [] { return randomIn<float>(0, 100); });
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < 40; ++i)
            points.push_back({randomIn<double>(roi.x, std::min(width, roi.x + roi.width) - 1.0),
                              randomIn<double>(roi.y, std::min(height, roi.y + roi.height) - 1.0)});
        const auto [xs, ys] = mapsOf<float>(points);
        for (const int smooth : {0, int(rvxSmoothEdge)}) {
            Image<Rvx32f> a(xs.shape, 1, [] { return 1.0f; }), b(a);
            ASSERT_EQ(r(src, roi, xs, ys, a, asked | smooth), rvxStsNoError);
            ASSERT_EQ(r(src, roi, xs, ys, b, served | smooth), rvxStsNoError);
            bool equal = true;
            for (int i = 0; i < a.width(); ++i) equal &= a(i, 0) == b(i, 0);
            EXPECT_EQ(equal, same) << width << " x " << height << ", kind " << asked << " as " << served;
        }
    };
    compare(5, 100, {0, 0, 5, 100}, rvxInterpLanczos, rvxInterpCubic, true);
    compare(100, 3, {0, 0, 100, 3}, rvxInterpLanczos, rvxInterpLinear, true);
    compare(100, 3, {0, 0, 100, 3}, rvxInterpCubic3, rvxInterpLinear, true);
    compare(1, 100, {0, 0, 1, 100}, rvxInterpCubic, rvxInterpNearest, true);
    compare(100, 1, {0, 0, 100, 1}, rvxInterpLinear, rvxInterpNearest, true);
    // The image decides, not the region.
    compare(100, 100, {40, 40, 3, 3}, rvxInterpLanczos, rvxInterpCubic, false);
}

}  // namespace
}  // namespace rvx::test
