// The crosses, the weighted centre and the three planes, against the ranked values that they stand for.
#include "harness.h"

namespace rvx::test {
namespace {

// There is no border type and no buffer in this signature, so the caller must have the pixels
// around the ROI in memory.
template <class T>
using Cross = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiMaskSize)>;

template <class T>
struct CrossExport {
    Cross<T> call;
    // As in Bordered: 4 and 3 mean that the last element of each pixel is not to be written.
    int channels, colors;
};

/// Fills a source that reaches `reach` pixels beyond the ROI, runs `call` and compares every element with `model` of
/// the source around it, at(dx, dy).
template <class T, class Call, class Model>
void checkCentred(int channels, int colors, int reach, RvxiSize roi, Call call, Model model) {
    const Shape shape{roi.width, roi.height, randomIn(0, 2), randomIn(0, 1) ? Guard::behind : Guard::inFront};
    // The source exceeds the ROI by exactly `reach` on each side, just enough for the mask at the
    // corners.
    const Image<T> src(shape.resized(roi.width + 2 * reach, roi.height + 2 * reach), channels, randomValue<T>);
    Image<T> dst(shape, channels);
    const Image<T> before(dst);
    // `call` gets the ROI's first pixel, not the image's. Its status is kept for `model`, so a
    // test whose expected status depends on its arguments can check it there.
    const RvxStatus status = call(src.data(reach, reach), src.step(), dst.data(), dst.step());
    expectPixels("centred", dst, [&](int x, int y, int c) {
        if (c >= colors) return before(x, y, c);
        // (dx, dy) is relative to the current pixel and must stay within `reach`; adding `reach`
        // turns ROI coordinates into source coordinates.
        return model([&](int dx, int dy) { return src(x + reach + dx, y + reach + dy, c); }, status);
    });
}

template <class T>
void checkCrosses(const CrossExport<T> (&exports)[3]) {
    for (const auto& cross : exports)
        for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5})
            for (int i = 0; i < 6; ++i) {
                const int reach = mask == rvxMaskSize3x3 ? 1 : 2;
                const RvxiSize roi = randomRoi();
                checkCentred<T>(
                    cross.channels, cross.colors, reach, roi,
                    [&](const T* src, int srcStep, T* dst, int dstStep) {
                        // The status is checked here, and the 0 returned only satisfies
                        // checkCentred(), as the model below ignores it.
                        EXPECT_EQ(cross.call(src, srcStep, dst, dstStep, roi, mask), 0);
                        return 0;
                    },
                    [&](auto at, RvxStatus) {
                        // The centre is pushed once, outside the loop over the arms. A 3 x 3 cross
                        // ranks 1 + 4 = 5 values and a 5 x 5 cross 1 + 8 = 9, so there is always a
                        // single middle value.
                        std::vector<T> values{at(0, 0)};
                        for (int d = 1; d <= reach; ++d)
                            for (const T v : {at(-d, 0), at(d, 0), at(0, -d), at(0, d)}) values.push_back(v);
                        return medianOf(values);
                    });
            }
}

TEST(CrossMedian, RanksTheCentreRowAndColumn) {
    checkCrosses<Rvx8u>({{RVX_NAMED(rvxiFilterMedianCross_8u_C1R), 1, 1},
                         {RVX_NAMED(rvxiFilterMedianCross_8u_C3R), 3, 3},
                         {RVX_NAMED(rvxiFilterMedianCross_8u_AC4R), 4, 3}});
    checkCrosses<Rvx16u>({{RVX_NAMED(rvxiFilterMedianCross_16u_C1R), 1, 1},
                          {RVX_NAMED(rvxiFilterMedianCross_16u_C3R), 3, 3},
                          {RVX_NAMED(rvxiFilterMedianCross_16u_AC4R), 4, 3}});
    checkCrosses<Rvx16s>({{RVX_NAMED(rvxiFilterMedianCross_16s_C1R), 1, 1},
                          {RVX_NAMED(rvxiFilterMedianCross_16s_C3R), 3, 3},
                          {RVX_NAMED(rvxiFilterMedianCross_16s_AC4R), 4, 3}});
}

TEST(WeightedCentreMedian, CountsTheCentreAsOftenAsItsOddWeight) {
    for (int weight = 1; weight <= 12; ++weight) {
        // An even weight counts as the odd one below it: 2 acts as 1 and 12 as 11.
        const int odd = weight % 2 ? weight : weight - 1;
        const RvxiSize roi = randomRoi();
        checkCentred<Rvx8u>(
            1, 1, 1, roi,
            [&](const Rvx8u* src, int srcStep, Rvx8u* dst, int dstStep) {
                // The status is handed on unchecked, because even weights are expected to give
                // rvxStsEvenWeight and still filter.
                return rvxiFilterMedianWeightedCenter3x3_8u_C1R(src, srcStep, dst, dstStep, roi, weight);
            },
            [&](auto at, RvxStatus status) {
                EXPECT_EQ(status, weight == odd ? rvxStsNoError : rvxStsEvenWeight);
                // The centre's copies and the eight neighbours make an odd total. From a weight of
                // 9 the centre has 9 of 17 places and is the median whatever surrounds it.
                std::vector<Rvx8u> values(odd, at(0, 0));
                // i runs over the square row by row; i = 4 is the centre, already in the vector.
                for (int i = 0; i < 9; ++i)
                    if (i != 4) values.push_back(at(i % 3 - 1, i / 3 - 1));
                return medianOf(values);
            });
    }
}

TEST(WeightedCentreMedian, GivesAWeightOfThreeAPlaceAmongItsNeighbours) {
    // The neighbours are five zeros and three 255s. With a weight of 3 there are 11 values and
    // index 5 falls on the first 200; with a weight of 1 there are 9 and index 4 is still the last
    // zero.
    const Rvx8u square[] = {0, 0, 0, 0, 200, 0, 255, 255, 255};
    const Image<Rvx8u> src({3, 3}, 1, [&](int x, int y, int) { return square[3 * y + x]; });
    Image<Rvx8u> dst({1, 1});
    EXPECT_EQ(rvxiFilterMedianWeightedCenter3x3_8u_C1R(src.data(1, 1), src.step(), dst.data(), 1, {1, 1}, 3), 0);
    EXPECT_EQ(dst(0, 0), 200);
    EXPECT_EQ(rvxiFilterMedianWeightedCenter3x3_8u_C1R(src.data(1, 1), src.step(), dst.data(), 1, {1, 1}, 1), 0);
    EXPECT_EQ(dst(0, 0), 0);
}

TEST(PlaneMedian, TakesTheMiddleOfThreePlanes) {
    for (const Shape& shape : kPlainShapes) {
        const Image<Rvx8u> a(shape, 1, randomValue<Rvx8u>), b(shape, 1, randomValue<Rvx8u>),
            c(shape, 1, randomValue<Rvx8u>);
        // The planes share a step: they are three rows of blocks of one image.
        const Image<Rvx8u> planes(shape.resized(shape.width, 3 * shape.height), 1, [&](int x, int y, int) {
            // Rows 0 to h - 1 come from a, the next h from b and the last h from c, with y % h
            // giving the row within each plane.
            const Image<Rvx8u>& from = y < shape.height ? a : y < 2 * shape.height ? b : c;
            return from(x, y % shape.height);
        });
        Image<Rvx8u> dst(shape.resized(shape.width, shape.height));
        // With one step for the three planes, only the start pointers differ, each h rows after
        // the one before.
        const Rvx8u* const sources[3] = {planes.data(0, 0), planes.data(0, shape.height),
                                         planes.data(0, 2 * shape.height)};
        EXPECT_EQ(rvxiMedian_8u_P3C1R(sources, planes.step(), dst.data(), dst.step(), {shape.width, shape.height}), 0);
        expectPixels("three planes", dst, [&](int x, int y, int) {
            return medianOf(std::vector<Rvx8u>{a(x, y), b(x, y), c(x, y)});
        });
    }
}

// Most cases break several rules at once, and the status shows which check comes first: pointers,
// then size, then steps, then mask or weight. The first case has a null source, a zero width, a
// zero step and a bad mask, and must report the pointer.
TEST(MedianWithoutBorder, ChecksInTheStatedOrder) {
    const Buffer src(256), dst(256);
    const Rvx8u* s = src.data() + 100;
    Rvx8u* d = dst.data();
    const struct {
        bool nullSrc, nullDst;
        RvxiSize roi;
        int srcStep, dstStep;
        RvxiMaskSize mask;
        int weight;
        RvxStatus status;
    } cases[] = {
        {true, false, {0, 2}, 0, 16, 35, 0, rvxStsNullPointer},
        {false, true, {2, 2}, 16, 16, 35, 0, rvxStsNullPointer},
        {false, false, {2, 0}, 0, 16, 35, 0, rvxStsBadSize},
        {false, false, {2, 2}, 0, 16, 35, 0, rvxStsBadStep},
        {false, false, {2, 2}, 16, -16, 35, 0, rvxStsBadStep},
        {false, false, {2, 2}, 16, 16, 53, 0, rvxStsBadMaskSize},
        {false, false, {2, 2}, 16, 16, 13, -1, rvxStsBadMaskSize},
    };
    for (const auto& c : cases) {
        const Rvx8u* const from = c.nullSrc ? nullptr : s;
        Rvx8u* const to = c.nullDst ? nullptr : d;
        EXPECT_EQ(rvxiFilterMedianCross_8u_C1R(from, c.srcStep, to, c.dstStep, c.roi, c.mask), c.status);
        // Two pixels of four 16-bit elements fill 16 bytes, so the step of 16 used in the later
        // cases is long enough for this layout too.
        EXPECT_EQ(rvxiFilterMedianCross_16s_AC4R(reinterpret_cast<const Rvx16s*>(from), c.srcStep,
                                                 reinterpret_cast<Rvx16s*>(to), c.dstStep, c.roi, c.mask),
                  c.status);
        // This filter has a weight where the crosses have a mask size, so the last check reports
        // rvxStsBadWeight in the same cases.
        EXPECT_EQ(rvxiFilterMedianWeightedCenter3x3_8u_C1R(from, c.srcStep, to, c.dstStep, c.roi, c.weight),
                  c.status == rvxStsBadMaskSize ? rvxStsBadWeight : c.status);
    }
    // The array pointer is checked before the size, but the pointers inside it after: an empty ROI
    // hides the null plane, and a valid one reveals it.
    const Rvx8u* planes[3] = {s, nullptr, s};
    EXPECT_EQ(rvxiMedian_8u_P3C1R(nullptr, 16, d, 16, {0, 0}), rvxStsNullPointer);
    EXPECT_EQ(rvxiMedian_8u_P3C1R(planes, 16, d, 16, {0, 1}), rvxStsBadSize);
    EXPECT_EQ(rvxiMedian_8u_P3C1R(planes, 16, d, 16, {2, 2}), rvxStsNullPointer);
    // Covers all calls above: a rejected call must not have written anything.
    EXPECT_TRUE(dst.isUntouched());
}

}  // namespace
}  // namespace rvx::test
