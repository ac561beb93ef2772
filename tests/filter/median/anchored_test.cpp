// The medians placed by an anchor, against the ranked values of every window.
#include "harness.h"

namespace rvx::test {
namespace {

template <class T>
using Anchored = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiPoint, Rvx8u*)>;

// Filters one image of noise and compares each element with the median of its window, gathered
// directly from the source. The mask needs odd sides and the anchor must lie inside it, or the
// call is refused.
template <class T>
void checkAnchored(const Anchored<T>& filter, int channels, RvxiSize roi, RvxiSize mask, RvxiPoint anchor) {
    // True for a row, a column or a square of at most 5 pixels a side, but not for a single pixel:
    // 5 x 1 and 3 x 3 count, while 3 x 5, 7 x 1 and 1 x 1 do not.
    const bool network = mask.width <= 5 && mask.height <= 5 &&
                         (mask.width == 1 || mask.height == 1 || mask.width == mask.height) &&
                         mask.width * mask.height > 1;
    // The networks rank values without NaNs or zeros; the selection ranks any.
    const auto pixel = [&] {
        // The comparison with 0 also catches negative zero, which compares equal to positive zero
        // but has other bits.
        const T v = hostileValue<T>();
        return network && (std::isnan(v) || v == 0) ? T(0.5) : v;
    };
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    const Shape shape{roi.width, roi.height, randomIn(0, 2), guard};
    // The windows reach mask - 1 pixels beyond the ROI in each direction, however the anchor
    // divides them between the two sides: a mask of 3 x 5 over 10 x 10 pixels needs a source of 12
    // x 14.
    const Image<T> src(shape.resized(roi.width + mask.width - 1, roi.height + mask.height - 1), channels, pixel);
    Image<T> dst(shape, channels);
    int bytes = 0;
    const RvxStatus query = sizeof(T) == 4 ? rvxiFilterMedianGetBufferSize_32f(roi, mask, Rvx32u(channels), &bytes)
                                           : rvxiFilterMedianGetBufferSize_64f(roi, mask, Rvx32u(channels), &bytes);
    EXPECT_EQ(query, 0);
    const Buffer buffer(bytes, guard);
    std::ostringstream what;
    what << filter.name << ", mask " << mask.width << " x " << mask.height << ", anchor " << anchor.x << ", "
         << anchor.y;
    // Moving the source pointer by the anchor makes the first window start at the first pixel of
    // the source, so no anchor reads outside the image.
    EXPECT_EQ(
        filter(src.data(anchor.x, anchor.y), src.step(), dst.data(), dst.step(), roi, mask, anchor, buffer.data()), 0)
        << what.str();
    // After that shift the window of (x, y) starts at source pixel (x, y), so the anchor does not
    // appear in the expected value.
    expectPixels(what.str(), dst, [&](int x, int y, int c) {
        std::vector<T> window;
        for (int row = 0; row < mask.height; ++row)
            for (int column = 0; column < mask.width; ++column) window.push_back(src(x + column, y + row, c));
        return medianOf(window);
    });
}

TEST(AnchoredMedian, RanksTheAnchoredWindowOfEveryElement) {
    const RvxiSize masks[] = {{1, 1}, {3, 3}, {5, 5}, {1, 3}, {1, 5}, {3, 1}, {5, 1}, {3, 5}, {7, 1}, {7, 7}, {9, 3}};
    for (const RvxiSize mask : masks)
        for (int i = 0; i < 4; ++i) {
            const RvxiPoint anchor{randomIn(0, mask.width - 1), randomIn(0, mask.height - 1)};
            checkAnchored<Rvx32f>(RVX_NAMED(rvxiFilterMedian_32f_C3R), 3, randomRoi(), mask, anchor);
            checkAnchored<Rvx32f>(RVX_NAMED(rvxiFilterMedian_32f_C4R), 4, randomRoi(), mask, anchor);
            checkAnchored<Rvx64f>(RVX_NAMED(rvxiFilterMedian_64f_C1R), 1, randomRoi(), mask, anchor);
        }
}

// For n mask pixels the accepted rows expect 4 n bytes for floats and 136 n + 200 for doubles,
// whatever the ROI and channels: 3 x 5 gives 60 and 2240. A refused argument leaves the -1 stored
// beforehand, but an overflow writes 0.
TEST(AnchoredMedian, ReportsItsBufferInTheStatedOrder) {
    const struct {
        RvxiSize roi, mask;
        Rvx32u channels;
        bool null;
        RvxStatus status;
        int floats, doubles;
    } cases[] = {
        {{1, 1}, {3, 5}, 3, false, 0, 60, 2240},
        {{9, 9}, {3, 3}, 1, false, 0, 36, 1424},
        {{9, 9}, {5, 5}, 4, false, 0, 100, 3600},
        {{9, 9}, {1, 1}, 4, false, 0, 4, 336},
        {{0, 1}, {2, 2}, 2, true, rvxStsNullPointer, -1, -1},
        {{0, 1}, {2, 2}, 2, false, rvxStsBadSize, -1, -1},
        {{1, 1}, {3, 4}, 2, false, rvxStsBadMaskSize, -1, -1},
        {{1, 1}, {3, 3}, 2, false, rvxStsBadChannelCount, -1, -1},
        {{1, 1}, {3, 3}, 0, false, rvxStsBadChannelCount, -1, -1},
        // 136 n + 200 and 4 n had wrapped in 32 bits.
        {{1, 1}, {32769, 32769}, 1, false, rvxStsSizeOverflow, 0, 0},
    };
    for (const auto& c : cases) {
        int floats = -1, doubles = -1;
        EXPECT_EQ(rvxiFilterMedianGetBufferSize_32f(c.roi, c.mask, c.channels, c.null ? nullptr : &floats), c.status);
        EXPECT_EQ(rvxiFilterMedianGetBufferSize_64f(c.roi, c.mask, c.channels, c.null ? nullptr : &doubles), c.status);
        EXPECT_EQ(floats, c.floats) << &c - cases;
        EXPECT_EQ(doubles, c.doubles) << &c - cases;
    }
    int doubles = -1;
    // Here only the size for doubles is too large: 15791947 mask pixels need 2147704992 bytes,
    // just above the largest int, while 4 bytes for each would still fit.
    EXPECT_EQ(rvxiFilterMedianGetBufferSize_64f({1, 1}, {4001, 3947}, 1, &doubles), rvxStsSizeOverflow);
    EXPECT_EQ(doubles, 0);
}

// Rows with several bad arguments show which one is reported first. Doubles need a work buffer for
// every mask and check it before the sizes; floats do without one for 3 x 3 and 1 x 1, and report
// its absence for 3 x 5 and 7 x 1. The step of 47 is one byte short of the 4 source pixels of 12
// bytes that floats read in a row, but enough for 4 doubles.
TEST(AnchoredMedian, ChecksInTheStatedOrder) {
    const struct {
        bool nullSrc, nullBuffer;
        RvxiSize roi, mask;
        RvxiPoint anchor;
        int srcStep;
        RvxStatus floats, doubles;
    } cases[] = {
        {true, false, {0, 1}, {2, 2}, {9, 9}, 0, rvxStsNullPointer, rvxStsNullPointer},
        {false, true, {0, 1}, {3, 3}, {0, 0}, 120, rvxStsBadSize, rvxStsNullPointer},
        {false, false, {0, 1}, {2, 2}, {9, 9}, 0, rvxStsBadSize, rvxStsBadSize},
        {false, false, {2, 2}, {2, 2}, {9, 9}, 0, rvxStsBadStep, rvxStsBadStep},
        {false, false, {2, 2}, {4, 3}, {9, 9}, 120, rvxStsBadMaskSize, rvxStsBadMaskSize},
        {false, false, {2, 2}, {3, 3}, {3, 0}, 120, rvxStsBadAnchor, rvxStsBadAnchor},
        {false, false, {2, 2}, {3, 3}, {0, -1}, 120, rvxStsBadAnchor, rvxStsBadAnchor},
        {false, false, {2, 2}, {3, 3}, {0, 0}, 4 * 12 - 1, rvxStsBadStep, rvxStsNoError},
        {false, false, {2, 2}, {3, 3}, {0, 0}, 4 * 12, rvxStsNoError, rvxStsNoError},
        {false, true, {2, 2}, {3, 5}, {0, 0}, 120, rvxStsNullPointer, rvxStsNullPointer},
        {false, true, {2, 2}, {7, 1}, {0, 0}, 120, rvxStsNullPointer, rvxStsNullPointer},
        {false, true, {2, 2}, {3, 3}, {0, 0}, 120, rvxStsNoError, rvxStsNullPointer},
        {false, true, {2, 2}, {1, 1}, {0, 0}, 120, rvxStsNoError, rvxStsNullPointer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Buffer src(4096), dst(4096), buffer(4096);
        const auto* from = c.nullSrc ? nullptr : src.data<Rvx32f>() + 128;
        Rvx8u* const work = c.nullBuffer ? nullptr : buffer.data();
        EXPECT_EQ(rvxiFilterMedian_32f_C3R(from, c.srcStep, dst.data<Rvx32f>(), 64, c.roi, c.mask, c.anchor, work),
                  c.floats);
        // This has to come before the call for doubles, which shares dst and may succeed where
        // floats fail, as it does with the step of 47.
        if (c.floats != 0) {
            EXPECT_TRUE(dst.isUntouched());
        }
        EXPECT_EQ(rvxiFilterMedian_64f_C1R(reinterpret_cast<const Rvx64f*>(from), c.srcStep, dst.data<Rvx64f>(), 64,
                                           c.roi, c.mask, c.anchor, work),
                  c.doubles);
    }
}

}  // namespace
}  // namespace rvx::test
