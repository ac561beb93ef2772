// The plane forms against the interleaved exports: each plane is one channel of a pixel.
#include "geometry/remap/planar.h"

#include "remap_support.h"

namespace rvx::test {
namespace {

using remap::Planar;

/// Planes of an interleaved image, or a blank plane for each channel.
template <class T>
std::vector<Image<T>> planesOf(const Image<T>& image, bool copied = true) {
    std::vector<Image<T>> planes;
    for (int c = 0; c < image.channels; ++c)
        planes.emplace_back(image.shape, 1, [&](int x, int y, int) { return copied ? image(x, y, c) : T(0); });
    return planes;
}

template <class P>
auto pointersOf(std::vector<P>& planes) {
    std::vector<decltype(planes[0].data())> pointers;
    for (auto& p : planes) pointers.push_back(p.data());
    return pointers;
}

/// Points over the region and around it, the region's last column and row, and NaN.
std::vector<std::pair<double, double>> planePoints(int width, int height) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 90; ++i) points.push_back({randomIn(-1.5, width + 0.5), randomIn(-1.5, height + 0.5)});
    for (int i = 0; i < 20; ++i) points.push_back({randomIn(0, width - 1), randomIn(0, height - 1)});
    points.push_back({24, randomIn(1.0, 20.0)}), points.push_back({randomIn(2.0, 24.0), 20});
    points.push_back({NAN, 4}), points.push_back({24, 20});
    return points;
}

bool insideOf(const std::pair<double, double>& p, const remap::Bounds& b) {
    return p.first >= b.xMin && p.first <= b.xMax && p.second >= b.yMin && p.second <= b.yMax;
}

/// Each row kernel of `count` planes writes what the interleaved export writes in that channel, or the one-channel
/// export in each plane; the nearest kernel walks maps of several rows.
template <class T>
void expectPlanesAsChannels(int count) {
    SCOPED_TRACE(testing::Message() << sizeof(T) << "-byte elements, " << count << " planes");
    const auto& remaps = std::get<std::vector<Remap<T>>>(kRemaps);
    const Remap<T>& one = remaps[0];
    const Remap<T>& interleaved = remaps[count == 3 ? 1 : 2];
    const Image<T> colour({29, 23, 3}, count, randomValue<T>);
    auto src = planesOf(colour);
    const RvxiRect roi{2, 1, 23, 20};  // columns 2 to 24, rows 1 to 20
    const remap::Bounds region{2, 1, 24, 20, 28, 22}, image{0, 0, 28, 22, 28, 22};
    const auto points = planePoints(29, 23);
    // Without a test the points lie in the image, or are NaN.
    std::vector<std::pair<double, double>> within;
    for (const auto& p : points) within.push_back(insideOf(p, image) ? p : std::pair{double(NAN), p.second});

    const auto expectSame = [&](const char* what, const std::vector<Image<T>>& actual,
                                const std::vector<Image<T>>& expected) {
        for (int c = 0; c < count; ++c)
            expectPixels<T>(what, actual[c], [&](int x, int y, int) { return expected[c](x, y); });
    };
    // The row kernel against the export's channels, from the interleaved image or from each plane alone.
    const auto expectRow = [&](const char* what, auto kernel, const remap::Bounds& b,
                               const std::vector<std::pair<double, double>>& at, const Remap<T>& remap, RvxiRect r,
                               int kind) {
        const auto [xs, ys] = mapsOf<float>(at);
        const Image<T> background(xs.shape, count, randomValue<T>);
        auto dst = planesOf(background);
        kernel(pointersOf(src).data(), src[0].step(), pointersOf(dst).data(), xs.data(), ys.data(), xs.width(), b,
               count);
        Image<T> whole(background);
        auto expected = planesOf(background);
        if (remap.channels == count) {
            EXPECT_EQ(remap(colour, r, xs, ys, whole, kind), rvxStsNoError);
            expected = planesOf(whole);
        } else {
            for (int c = 0; c < count; ++c) EXPECT_EQ(remap(src[c], r, xs, ys, expected[c], kind), rvxStsNoError);
        }
        expectSame(what, dst, expected);
    };
    expectRow("linear", Planar<T>::linear, region, points, interleaved, roi, rvxInterpLinear);
    expectRow("linear inside", Planar<T>::linearInside, image, within, interleaved, {0, 0, 29, 23}, rvxInterpLinear);
    if constexpr (!std::is_same_v<T, Rvx16u>)
        expectRow("cubic", Planar<T>::cubic, region, points, one, roi, rvxInterpCubic);

    const Image<float> mx({17, 4}, 1, [] { return float(randomIn(0.0, 30.0)); }),
        my({17, 4}, 1, [] { return float(randomIn(0.0, 24.0)); });
    auto nearest = planesOf(Image<T>(mx.shape, count, randomValue<T>));
    std::vector<Image<T>> expected;
    for (int c = 0; c < count; ++c) {
        expected.emplace_back(nearest[c]);
        EXPECT_EQ(one(src[c], roi, mx, my, expected[c], rvxInterpNearest), rvxStsNoError);
    }
    Planar<T>::nearest(pointersOf(src).data(), src[0].step(), pointersOf(nearest).data(), nearest[0].step(), mx.data(),
                       mx.step(), my.data(), my.step(), 17, 4, region, count);
    expectSame("nearest", nearest, expected);
}

TEST(RemapPlanes, EachPlaneIsTheChannelOfAnInterleavedPixel) {
    randomState = 46;
    for (const int count : {3, 4}) {
        expectPlanesAsChannels<Rvx8u>(count);
        expectPlanesAsChannels<Rvx16u>(count);
        expectPlanesAsChannels<Rvx32f>(count);
    }
}

}  // namespace
}  // namespace rvx::test
