// Adaptive thresholds over whole life cycles with random sizes, masks, borders and values, on memory of exactly the
// reported sizes, and one specification shared by several threads.
#include <rvxip/threshold.h>

#include <cmath>
#include <deque>
#include <optional>

#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

#ifndef RVX_RANDOM_ROUNDS
// A build can define this beforehand to run more or fewer rounds.
#define RVX_RANDOM_ROUNDS 60
#endif

constexpr RvxiBorderType kKinds[] = {rvxBorderReplicate, rvxBorderConst};

RvxiBorderType randomBorder() {
    // One draw in eight takes the type with all sides in memory. The others combine one of the two
    // kinds with any set of the four bits above it, from 0 up to 15 << 4 = 240.
    if (randomIn(0, 7) == 0) return rvxBorderInMem;
    return kKinds[randomIn(0, 1)] | randomIn(0, 15) << 4;
}

/// A region with the pixels around it that its border type reads, in an image of random layout.
struct Region {
    RvxiSize size;
    // The margins before the region, in rows and pixels. They must stay declared ahead of `image`,
    // because members are initialised in order of declaration and the image's size is computed
    // from both.
    int top, left;
    Image<Rvx8u> image;

    // `r` is the mask's radius. A side gets a margin of that width only if its bit is set: a
    // region 10 wide with r = 3 and just the left bit makes an image 13 wide with left = 3.
    Region(RvxiSize roi, int r, RvxiBorderType border)
        : size(roi),
          top(border & rvxBorderInMemTop ? r : 0),
          left(border & rvxBorderInMemLeft ? r : 0),
          image({left + roi.width + (border & rvxBorderInMemRight ? r : 0),
                 top + roi.height + (border & rvxBorderInMemBottom ? r : 0), randomIn(0, 1) * randomIn(0, 40),
                 Guard(randomIn(0, 1)), 0, randomIn(0, 3) == 0},
                1, [] { return randomValue<Rvx8u>(); }) {}

    // Takes the image as an argument so that the margins also locate the region in a copy of
    // `image`.
    Rvx8u* roi(const Image<Rvx8u>& in) const { return in.data(left, top); }
};

float randomDelta() { return randomIn(0, 3) ? randomIn(-300.0f, 300.0f) : hostileValue<float>(); }

/// Calls `apart` and `inPlace` on the region and expects the same pixels from both.
void expectSameInPlace(const char* name, const Region& region, auto apart, auto inPlace) {
    const Image<Rvx8u> dst({region.size.width, region.size.height, randomIn(0, 9), Guard(randomIn(0, 1))}, 1);
    ASSERT_EQ(apart(region.roi(region.image), region.image.step(), dst.data(), dst.step()), rvxStsNoError) << name;
    // Works on a copy, because the original pixels are still needed below as the expected margin.
    const Image<Rvx8u> srcDst = region.image;
    ASSERT_EQ(inPlace(region.roi(srcDst), srcDst.step()), rvxStsNoError) << name;
    expectPixels(name, srcDst, [&](int x, int y, int) {
        // Moves image coordinates to region coordinates; they turn negative in the top and left
        // margins.
        const int u = x - region.left, v = y - region.top;
        const bool inside = u >= 0 && v >= 0 && u < region.size.width && v < region.size.height;
        // Inside, the result of the call that works apart is the reference; outside, the margins
        // must come through unchanged, although the function reads them.
        return inside ? dst(u, v) : region.image(x, y);
    });
}

TEST(AdaptiveRobustness, RandomLifeCyclesKeepToTheirMemory) {
    for (int round = 0; round < RVX_RANDOM_ROUNDS; ++round) {
        // The buffer is asked for a larger region than the one that uses it.
        const RvxiSize largest{randomIn(1, 150), randomIn(1, 60)};
        const RvxiSize size{randomIn(1, largest.width), randomIn(1, largest.height)};
        // Always odd, so that the mask has a centre. Three draws in four give 1 to 15, the rest 1
        // to 81, which can exceed the region itself.
        const int m = 2 * (randomIn(0, 3) ? randomIn(0, 7) : randomIn(0, 40)) + 1;
        const RvxiBorderType border = randomBorder();
        const float delta = randomDelta();
        const Rvx8u greater = randomValue<Rvx8u>(), other = randomValue<Rvx8u>(), outside = randomValue<Rvx8u>();
        const Region region(size, m / 2, border);
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " of " << largest.width << " x "
                                        << largest.height << ", m " << m << ", border " << border << ", delta "
                                        << delta);

        int boxBytes = 0, specBytes = 0, gaussBytes = 0;
        ASSERT_EQ(rvxiThresholdAdaptiveBoxGetBufferSize(largest, {m, m}, rvxDataType8u, 1, &boxBytes), rvxStsNoError);
        // Holds just the bytes reported for `largest`, while the calls below work on `size`, so a
        // buffer must also do for any smaller region.
        const Buffer box(boxBytes, Guard(randomIn(0, 1)));
        expectSameInPlace(
            "box", region,
            [&](const Rvx8u* src, int srcStep, Rvx8u* dst, int dstStep) {
                return rvxiThresholdAdaptiveBox_8u_C1R(src, srcStep, dst, dstStep, size, {m, m}, delta, greater, other,
                                                       border, outside, box.data());
            },
            [&](Rvx8u* srcDst, int step) {
                return rvxiThresholdAdaptiveBox_8u_C1IR(srcDst, step, size, {m, m}, delta, greater, other, border,
                                                        outside, box.data());
            });

        // Two draws in three lie between -1 and 20, the rest are hostile. Initialisation is
        // expected to accept all of them, including zero and negative values.
        const float sigma = randomIn(0, 2) ? randomIn(-1.0f, 20.0f) : hostileValue<float>();
        ASSERT_EQ(rvxiThresholdAdaptiveGaussGetBufferSize(largest, {m, m}, rvxDataType8u, 1, &specBytes, &gaussBytes),
                  rvxStsNoError);
        const Buffer spec(specBytes, Guard(randomIn(0, 1))), gauss(gaussBytes, Guard(randomIn(0, 1)));
        auto* const gaussSpec = spec.data<RvxiThresholdAdaptiveSpec>();
        // Initialised for `largest` too, then used by both calls with the smaller `size`.
        ASSERT_EQ(rvxiThresholdAdaptiveGaussInit(largest, {m, m}, rvxDataType8u, 1, sigma, gaussSpec), rvxStsNoError)
            << "sigma " << sigma;
        expectSameInPlace(
            "Gauss", region,
            [&](const Rvx8u* src, int srcStep, Rvx8u* dst, int dstStep) {
                return rvxiThresholdAdaptiveGauss_8u_C1R(src, srcStep, dst, dstStep, size, delta, greater, other,
                                                         border, outside, gaussSpec, gauss.data());
            },
            [&](Rvx8u* srcDst, int step) {
                return rvxiThresholdAdaptiveGauss_8u_C1IR(srcDst, step, size, delta, greater, other, border, outside,
                                                          gaussSpec, gauss.data());
            });
    }
}

TEST(AdaptiveRobustness, ThreadsShareASpecification) {
    const RvxiSize size{131, 70};
    for (const int m : {3, 5, 11}) {
        int specBytes = 0, bufferBytes = 0;
        ASSERT_EQ(rvxiThresholdAdaptiveGaussGetBufferSize(size, {m, m}, rvxDataType8u, 1, &specBytes, &bufferBytes),
                  rvxStsNoError);
        const Buffer spec(specBytes);
        auto* const gaussSpec = spec.data<RvxiThresholdAdaptiveSpec>();
        ASSERT_EQ(rvxiThresholdAdaptiveGaussInit(size, {m, m}, rvxDataType8u, 1, 0, gaussSpec), rvxStsNoError);
        const Image<Rvx8u> src({size.width, size.height}, 1, randomValue<Rvx8u>);
        // A deque grows without moving the elements that it already holds.
        std::deque<Image<Rvx8u>> results;
        std::deque<Buffer> buffers;
        // One more than kThreads, so that the indices 0 to kThreads each have a result and a work
        // buffer.
        for (int i = 0; i <= kThreads; ++i) results.emplace_back(src), buffers.emplace_back(bufferBytes);
        // Runs share the source and the specification, which they only pass as inputs; the
        // destination and the work buffer belong to index `i`. Sharing a work buffer would let the
        // threads overwrite each other's intermediate values.
        const auto run = [&](int i) {
            rvxiThresholdAdaptiveGauss_8u_C1R(src.data(), src.step(), results[i].data(), results[i].step(), size, 1.5f,
                                              255, 0, rvxBorderReplicate, 0, gaussSpec, buffers[i].data());
        };
        runAloneThenTogether(run);
        expectAsAlone("Gauss", results);
    }
}

}  // namespace
}  // namespace rvx::test
