// The rows that run sixteen points at a time against the kernels of one point, bit for bit, at points across the
// region, its band and beyond, and NaN.
#include "geometry/remap/catmull_rom.h"
#include "geometry/remap/cubic.h"
#include "geometry/remap/gathers.h"
#include "geometry/remap/lanczos.h"
#include "geometry/remap/linear.h"
#include "remap_support.h"

namespace rvx::test {
namespace {

/// What a remap row writes at one point, from the kernels of one point.
template <class T, class Layout>
void modelPixel(int kind, bool smooth, const remap::Source<T, Layout>& src, remap::Real<T> x, remap::Real<T> y,
                const remap::Bounds& b, T* dst) {
    using namespace remap;
    constexpr bool kDouble = std::is_same_v<T, double>;
    // A NaN is the one value unequal to itself. computesNan marks the kinds whose kernel still
    // runs on a NaN coordinate: the Catmull-Rom cubic for all types, Lanczos for all but double.
    const bool nan = x != x || y != y, computesNan = kind == rvxInterpCubic3 || (kind == rvxInterpLanczos && !kDouble);
    if (!inside(x, y, b)) {
        // Both tests are asked because a NaN can fail the two of them. A point with a NaN that
        // outside does claim goes on to the band test instead.
        if (nan && computesNan && !outside(x, y, b)) {
            if (kind == rvxInterpLanczos) lanczosPixel(src, x, y, b, dst);
            else catmullRomPixel(src, x, y, b, dst);
        } else if (smooth && !beyondBand(x, y, b) && (computesNan || !nan)) {
            // Lanczos on doubles has its own blend and must return at once, or blendBand would
            // blend the same pixel again.
            if constexpr (kDouble)
                if (kind == rvxInterpLanczos) return blendBandWeighted(src, x, y, b, dst);
            blendBand(src, x, y, b, dst);
        }
        // A pixel that no branch wrote keeps what dst held, so the caller must start dst with the
        // same values as the remap's own destination.
        return;
    }
    switch (kind) {
    case rvxInterpNearest:
        // Adding a half and truncating rounds halves up: 4.5 gives 5, where rounding to even would
        // give 4. Only kColors elements are copied, so a channel beyond them keeps its value.
        std::memcpy(static_cast<void*>(dst), src.pixel(truncated(x + Real<T>(0.5)), truncated(y + Real<T>(0.5))),
                    sizeof(T) * Layout::kColors);
        break;
    case rvxInterpLinear:
        // The smooth edge changes the form even for points inside the region, and with it the
        // limits handed to the kernel: the image's last column and row here, the region's in the
        // other branch.
        if (smooth || std::is_same_v<T, Rvx16s> || std::is_same_v<T, Rvx64f>)
            linearPixel<LinearForm::differences, false>(src, x, y, b.xLast, b.yLast, dst);
        else linearPixel<kLinearForm<T, Layout>, true>(src, x, y, b.xMax, b.yMax, dst);
        break;
    case rvxInterpCubic:
        // The flag picks the form inside the region here too; Catmull-Rom and Lanczos below ignore
        // it there.
        if (smooth) cubicPixel<CubicForm::factored>(src, x, y, b, dst);
        else cubicPixel<kPlainCubicForm<T>>(src, x, y, b, dst);
        break;
    case rvxInterpCubic3: catmullRomPixel(src, x, y, b, dst); break;
    default: lanczosPixel(src, x, y, b, dst);
    }
}

template <class T, class Layout>
void expectRowsAsPoints(const Remap<T>& remap) {
    using M = MapOf<T>;
    for (const Shape shape : {Shape{37, 29, 2}, Shape{37, 29, 0, Guard::inFront, 1}})
        for (const RvxiRect roi : {RvxiRect{3, 2, 30, 25}, RvxiRect{0, 0, 37, 29}}) {
            const Image<T> src(shape, Layout::kChannels, randomValue<T>);
            // The region's limits are inclusive: {3, 2, 30, 25} gives columns 3 to 32 and rows 2
            // to 26. The 36 and 28 are the last column and row of the 37 by 29 image and must
            // change with the shapes above.
            const remap::Bounds b{roi.x, roi.y, roi.x + roi.width - 1, roi.y + roi.height - 1, 36, 28};
            // Points everywhere, whole, half and hundredth points, the edges of the band, and NaN.
            std::vector<std::pair<double, double>> points;
            for (int i = 0; i < 300; ++i) points.push_back({randomIn(-2.0, 39.0), randomIn(-2.0, 31.0)});
            for (int i = 0; i < 40; ++i) points.push_back({randomIn(-2, 38) / 2.0, randomIn(-2, 30) / 2.0});
            for (int i = 0; i < 40; ++i) points.push_back({randomIn(200, 3400) / 100.0, randomIn(200, 2600) / 100.0});
            // For columns 3 to 32 these x are 2, 33, 1.99, 32.5, 32 and NaN: the rims of the band,
            // just past it, within it, and the last column. The 36 pairs bring the points to 416,
            // a multiple of sixteen.
            for (const double x :
                 {b.xMin - 1.0, b.xMax + 1.0, b.xMin - 1.01, b.xMax + 0.5, double(b.xMax), double(NAN)})
                for (const double y : {b.yMin - 1.0, b.yMax + 1.0, b.yMin - 0.5, 5.7, double(b.yMax), double(NAN)})
                    points.push_back({x, y});
            const auto [xs, ys] = mapsOf<M>(points);
            const remap::Source<T, Layout> source{{src.data(), src.step()}};
            for (const int kind : kKinds)
                for (const bool smooth : {false, true}) {
                    SCOPED_TRACE(testing::Message() << remap.function.name << " kind " << kind << " smooth " << smooth
                                                    << " region " << roi.x << " shape " << shape);
                    // The copy is made after the noise is drawn, so both images start alike: a
                    // pixel that the remap leaves alone compares equal, and a blend mixes with the
                    // same background.
                    Image<T> dst(xs.shape, Layout::kChannels, randomValue<T>), expected(dst);
                    // A failed call leaves this function, so the kinds, regions and shapes after
                    // it are not run for this remap.
                    ASSERT_EQ(remap(src, roi, xs, ys, dst, kind | (smooth ? rvxSmoothEdge : 0)), rvxStsNoError);
                    // The model reads the coordinates back from the maps, because a float map may
                    // hold a value other than the double that was drawn.
                    for (int i = 0; i < xs.width(); ++i)
                        modelPixel(kind, smooth, source, xs(i, 0), ys(i, 0), b, expected.data(i, 0));
                    expectPixels<T>("dst", dst, [&](int x, int y, int c) { return expected(x, y, c); },
                                    {.anyNan = true});
                }
        }
}

TEST(RemapRows, SixteenPointsAtATimeGiveTheBitsOfOnePoint) {
    randomState = 47;
    // The fold calls the inner lambda once for each list in kRemaps, in order, and takes T from
    // the list's first entry.
    std::apply(
        [](const auto&... lists) {
            (..., [](const auto& list) {
                using T = typename std::decay_t<decltype(list[0])>::Element;
                // The index stands for the layout, so a list in another order would pair a remap
                // with the wrong kernels.
                expectRowsAsPoints<T, C1>(list[0]);
                expectRowsAsPoints<T, C3>(list[1]);
                expectRowsAsPoints<T, C4>(list[2]);
                expectRowsAsPoints<T, AC4>(list[3]);
            }(lists));
        },
        kRemaps);
}

/// The warps' nearest rows round in the current mode and clamp their taps; the clipped ones test the region.
template <class T, int C>
void expectNearestGathersAsPoints() {
    using Layout = Interleaved<C>;
    const Image<T> src({23, 17, 1}, C, randomValue<T>);
    // The region is smaller than the image, so clipping to the one and clamping to the other give
    // different results.
    const remap::Bounds b{2, 3, 20, 14, 22, 16};
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 200; ++i) points.push_back({randomIn(-3.0, 26.0), randomIn(-3.0, 20.0)});
    // Each value is tried once as x and once as y. With the 200 above that makes 216 points,
    // thirteen sixteens and eight over, so the row also ends in a partial batch.
    for (const double v : {2.5, 3.5, -0.5, 22.5, 1e20, -1e20, double(NAN), double(INFINITY)})
        points.push_back({v, 5.5}), points.push_back({7.5, v});
    const auto [xs, ys] = mapsOf<float>(points);
    const remap::Source<T, Layout> source{{src.data(), src.step()}};
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(testing::Message() << sizeof(T) << "-byte elements, " << C << " channels, clipped " << clipped);
        Image<T> dst(xs.shape, C, randomValue<T>), expected(dst);
        (clipped ? remap::nearestGatherRow<T, Layout, true>
                 : remap::nearestGatherRow<T, Layout, false>)(src.data(), src.step(), dst.data(), xs.data(), ys.data(),
                                                              xs.width(), b);
        for (int i = 0; i < xs.width(); ++i) {
            const float x = xs(i, 0), y = ys(i, 0);
            // A skipped point leaves its noise in expected, so the row must not write there. The
            // unclipped row skips NaN alone: infinities and 1e20 still get a tap.
            if (clipped ? !remap::inside(x, y, b) : x != x || y != y) continue;
            const auto index = [](float v, int32_t last) {
                // nearbyint follows the rounding mode, to even by default: 2.5 gives 2 and 3.5
                // gives 4. The clamp comes last and uses the image's ends, so as x, -0.5 takes
                // column 0 and 22.5 column 22.
                return std::clamp(remap::truncated(std::nearbyint(v)), 0, last);
            };
            std::memcpy(static_cast<void*>(expected.data(i, 0)), source.pixel(index(x, b.xLast), index(y, b.yLast)),
                        sizeof(T) * C);
        }
        expectPixels<T>("dst", dst, [&](int x, int y, int c) { return expected(x, y, c); }, {.anyNan = true});
    }
}

TEST(RemapRows, TheWarpsNearestRowsRoundHalvesToEvenAndClampTheirTaps) {
    randomState = 48;
    expectNearestGathersAsPoints<Rvx8u, 1>();
    expectNearestGathersAsPoints<Rvx8u, 3>();
    expectNearestGathersAsPoints<Rvx8u, 4>();
    expectNearestGathersAsPoints<Rvx16u, 1>();
    expectNearestGathersAsPoints<Rvx16u, 3>();
    expectNearestGathersAsPoints<Rvx32f, 1>();
    expectNearestGathersAsPoints<Rvx32f, 4>();
}

/// Rows of points close together, as a warp's are, that run either way and cross source rows, up to the last column
/// and row of an image that ends at an inaccessible page: the linear rows of the warps and of remap take their taps
/// from whole source rows where they can, with the bits of one point.
template <class T, int C>
void expectLinearRunsAsPoints() {
    using Layout = Interleaved<C>;
    // The model must use the row's own form, since the forms part in the last bits: a full step
    // from 3 to 1e-8 in 32f gives 1e-8 by weights, but 0 by 3 + (1e-8 - 3).
    constexpr remap::LinearForm kForm = remap::kLinearForm<T, Layout>;
    for (const Shape shape : {Shape{61, 19, 3}, Shape{45, 12, 0, Guard::behind, 1}}) {
        const Image<T> src(shape, C, randomValue<T>);
        const int32_t xLast = shape.width - 1, yLast = shape.height - 1;
        // In the 61 by 19 image the region is columns 1 to 57 and rows 2 to 17, so runs that reach
        // the image's sides cross its limits.
        const remap::Bounds whole{0, 0, xLast, yLast, xLast, yLast}, region{1, 2, xLast - 3, yLast - 1, xLast, yLast};
        std::vector<std::pair<double, double>> points;
        // An entry is a start and a step, followed for 61 points. The fifth starts 60 steps short
        // of the last corner, so in the wider image it runs from column 24 to 60. The last has no
        // step and repeats one point.
        for (const auto [x, y, sx, sy] : {std::array{0.0, 0.0, 0.97, 0.01},
                                          {2.3, 1.2, 1.0, 0.3},
                                          {40.7, 3.1, -0.9, 0.12},
                                          {3.5, yLast - 1.6, 0.5, 0.04},
                                          {xLast - 60 * 0.6, yLast - 60 * 0.02, 0.6, 0.02},
                                          {5.2, 7.9, 1.6, -0.2},
                                          {1.9, 2.2, 1.25, 0.05},
                                          {0.3, 4.0, 0.0, 0.0}})
            for (int i = 0; i < 61; ++i)
                points.push_back(
                    {std::clamp(x + i * sx, 0.0, double(xLast)), std::clamp(y + i * sy, 0.0, double(yLast))});
        // The last batch is whole, and ends at the destination's last byte.
        while (points.size() % 16) points.push_back({points.size() % 16 * 0.93, 1.5});
        // Eight runs of 61 make 488 points, and eight more fill them to 496, thirty-one batches of
        // sixteen.
        const auto [xs, ys] = mapsOf<float>(points);
        const remap::Source<T, Layout> source{{src.data(), src.step()}};
        for (const bool bounded : {false, true}) {
            SCOPED_TRACE(testing::Message() << sizeof(T) << "-byte elements, " << C << " channels, bounded " << bounded
                                            << " shape " << shape);
            const remap::Bounds& b = bounded ? region : whole;
            Image<T> dst(xs.shape, C, randomValue<T>), expected(dst);
            (bounded ? remap::linearBoundedRow<T, Layout>
                     : remap::linearGatherRow<T, Layout>)(src.data(), src.step(), dst.data(), xs.data(), ys.data(),
                                                          xs.width(), b);
            for (int i = 0; i < xs.width(); ++i) {
                const float x = xs(i, 0), y = ys(i, 0);
                if (bounded) {
                    // Points outside the region keep their noise; in the unbounded case below no
                    // point is skipped.
                    if (remap::inside(x, y, b))
                        remap::linearPixel<kForm, true>(source, x, y, b.xMax, b.yMax, expected.data(i, 0));
                } else if (kForm == remap::LinearForm::weights && i == xs.width() - 1) {
                    // With the weights form, the last point of the row takes another variant of
                    // the kernel than those before it, so the expected bits depend on where the
                    // row ends.
                    remap::linearPixel<kForm, true, true>(source, x, y, xLast, yLast, expected.data(i, 0));
                } else {
                    remap::linearPixel<kForm, true, false, true>(source, x, y, xLast, yLast, expected.data(i, 0));
                }
            }
            expectPixels<T>("dst", dst, [&](int x, int y, int c) { return expected(x, y, c); });
        }
    }
}

TEST(RemapRows, LinearRowsOfPointsCloseTogetherGiveTheBitsOfOnePoint) {
    randomState = 49;
    expectLinearRunsAsPoints<Rvx8u, 1>();
    expectLinearRunsAsPoints<Rvx8u, 3>();
    expectLinearRunsAsPoints<Rvx8u, 4>();
    expectLinearRunsAsPoints<Rvx16u, 1>();
    expectLinearRunsAsPoints<Rvx32f, 1>();
    expectLinearRunsAsPoints<Rvx32f, 4>();
}

}  // namespace
}  // namespace rvx::test
