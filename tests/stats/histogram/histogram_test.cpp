/*
 * Counts images with the histogram functions and compares each bin with an independent count made
 * from the levels that the specification stores. A Spec comes first: it asks for the sizes, makes
 * the blocks and initialises the specification from explicit or uniform levels, after which count
 * runs a function on it. expectCounts adds the comparison, and checkHistogram feeds it random
 * levels, shapes and hostile values for one element type. The remaining tests take the edges: NaN
 * and infinite levels, the rounding of levels, the reported sizes, and the order in which faulty
 * arguments are refused.
 */
#include <rvxip/histogram.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <deque>

#include "base/layout.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using Levels = std::vector<float>;

/// A specification and a work buffer of exactly the reported sizes.
class Spec {
public:
    // The private constructor runs first and makes the blocks, so get() is valid when the init
    // writes the specification. The status is kept for the caller to judge, as some tests expect a
    // warning.
    Spec(RvxDataType type, const std::vector<Levels>& levels) : Spec(countsOf(levels), type) {
        std::vector<const float*> pointers;
        for (const Levels& channel : levels) pointers.push_back(channel.data());
        status = rvxiHistogramInit(type, pointers.data(), counts.data(), int(counts.size()), get());
    }
    Spec(RvxDataType type, const Levels& lower, const Levels& upper, const std::vector<int>& levelCounts)
        : Spec(levelCounts, type) {
        status = rvxiHistogramUniformInit(type, lower.data(), upper.data(), counts.data(), int(counts.size()), get());
    }

    RvxiHistogramSpec* get() const { return reinterpret_cast<RvxiHistogramSpec*>(blocks_[0].data() + 1); }
    // A reported size of 0, as ReportsSizes expects for 32-bit floats, turns into a null pointer,
    // so those functions must work without a buffer.
    Rvx8u* buffer() const { return blocks_[1].size() ? blocks_[1].data() : nullptr; }

    std::vector<Levels> levels() const {
        std::vector<Levels> result(counts.begin(), counts.end());
        std::vector<float*> pointers;
        for (Levels& channel : result) pointers.push_back(channel.data());
        EXPECT_EQ(rvxiHistogramGetLevels(get(), pointers.data()), rvxStsNoError);
        return result;
    }

    const std::vector<int> counts;
    RvxStatus status;

private:
    Spec(const std::vector<int>& levelCounts, RvxDataType type) : counts(levelCounts) {
        int specBytes = 0, bufferBytes = 0;
        EXPECT_EQ(
            rvxiHistogramGetBufferSize(type, {1, 1}, counts.data(), int(counts.size()), 0, &specBytes, &bufferBytes),
            rvxStsNoError);
        blocks_.emplace_back(specBytes + 1, Guard::inFront);  // the specification lies at an odd address
        blocks_.emplace_back(bufferBytes);
    }
    static std::vector<int> countsOf(const std::vector<Levels>& levels) {
        std::vector<int> result;
        for (const Levels& channel : levels) result.push_back(int(channel.size()));
        return result;
    }

    std::deque<Buffer> blocks_;
};

/// Calls the function, and returns each channel's counts.
template <class T, class F>
std::deque<Image<uint32_t>> count(F f, const Image<T>& src, const Spec& spec) {
    std::deque<Image<uint32_t>> counts;
    Rvx32u* pointers[4];
    // The deque keeps earlier images in place while later ones are added, so the pointers stay
    // valid. A channel of n levels has n - 1 bins.
    for (int c = 0; c < src.channels; ++c) pointers[c] = counts.emplace_back(Shape{spec.counts[c] - 1, 1}).data();
    // One-channel forms take a single counts pointer and the others an array of them; the choice
    // is made at compile time, as the wrong call would not compile.
    if constexpr (std::is_invocable_v<F, T*, int, RvxiSize, Rvx32u*, RvxiHistogramSpec*, Rvx8u*>)
        EXPECT_EQ(f(src.data(), src.step(), src.size(), pointers[0], spec.get(), spec.buffer()), rvxStsNoError);
    else EXPECT_EQ(f(src.data(), src.step(), src.size(), pointers, spec.get(), spec.buffer()), rvxStsNoError);
    return counts;
}

template <class T, class F>
void expectCounts(F f, const Image<T>& src, const Spec& spec) {
    SCOPED_TRACE(src.shape);
    const auto counts = count(f, src, spec);
    // The levels are read back because the init may round those given for integer types.
    const auto levels = spec.levels();
    for (int c = 0; c < src.channels; ++c) {
        // upper_bound gives the number of levels at or below a value, so slot 0 collects values
        // below the first level and the last slot those from the last level up. With levels 0, 10,
        // 20 the value 10 lands in slot 2, which is bin 1, and 20 in slot 3, which is no bin.
        // Between two equal levels the bin stays empty.
        std::vector<uint32_t> levelsReached(levels[c].size() + 1);
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                ++levelsReached[std::upper_bound(levels[c].begin(), levels[c].end(), src(x, y, c)) - levels[c].begin()];
        expectPixels(f.name, counts[c], [&](int bin, int, int) { return levelsReached[bin + 1]; });
    }
}

template <class T, class F>
void checkHistogram(int channels, F f) {
    // The integer range is half open, so high is one past the maximum, 256 for 8 bits; the draws
    // below go up to 30 beyond both ends.
    const float low = std::is_integral_v<T> ? std::numeric_limits<T>::lowest() : -900,
                high = std::is_integral_v<T> ? std::numeric_limits<T>::max() + 1.0f : 900;
    std::vector<Levels> given;
    for (const int levelCount : {150, 2, 33, 34}) {
        // Levels must increase: a draw with two equal ones is made again.
        Levels& levels = given.emplace_back(levelCount);
        do {
            for (float& level : levels) level = randomIn(low - 30, high + 30);
            std::sort(levels.begin(), levels.end());
        } while (std::adjacent_find(levels.begin(), levels.end()) != levels.end());
    }
    // Forms with fewer channels read the first ones.
    const Spec specs[] = {
        {kDataType<T>, given},
        {kDataType<T>, {low, low - 50, 7, low + 3}, {high, high + 50, 99, high - 9}, {257, 12, 200, 2}}};
    auto shapes = kOddShapes;
    shapes.insert(shapes.end(), {{99, 25, 1}, {257, 256, 1}});  // larger images are counted in other ways
    for (const Spec& spec : specs) {
        // Warnings are not negative and pass: 200 uniform levels between 7 and 99 must repeat some
        // once they are truncated to integers.
        ASSERT_GE(spec.status, rvxStsNoError);
        const auto levels = spec.levels();
        const auto value = [&](int, int, int c) {
            const float level = levels[c][randomIn<size_t>(0, levels[c].size() - 1)];
            // About one value in four is exactly a level, where an error at a bin's edge would
            // show. A level outside the integer type, such as 256 for 8 bits, cannot be converted
            // to T and is replaced by a hostile value.
            return randomIn(0, 3) || (std::is_integral_v<T> && (level < low || level >= high)) ? hostileValue<T>()
                                                                                               : T(level);
        };
        for (const Shape& shape : shapes) expectCounts(f, Image<T>(shape, channels, value), spec);
    }
}

TEST(Histogram, CountsEachValueInTheBinOfItsLevels) {
    checkHistogram<uint8_t>(1, RVX_NAMED(rvxiHistogram_8u_C1R));
    checkHistogram<uint8_t>(3, RVX_NAMED(rvxiHistogram_8u_C3R));
    checkHistogram<uint8_t>(4, RVX_NAMED(rvxiHistogram_8u_C4R));
    checkHistogram<uint16_t>(1, RVX_NAMED(rvxiHistogram_16u_C1R));
    checkHistogram<uint16_t>(3, RVX_NAMED(rvxiHistogram_16u_C3R));
    checkHistogram<uint16_t>(4, RVX_NAMED(rvxiHistogram_16u_C4R));
    checkHistogram<int16_t>(1, RVX_NAMED(rvxiHistogram_16s_C1R));
    checkHistogram<int16_t>(3, RVX_NAMED(rvxiHistogram_16s_C3R));
    checkHistogram<int16_t>(4, RVX_NAMED(rvxiHistogram_16s_C4R));
    checkHistogram<float>(1, RVX_NAMED(rvxiHistogram_32f_C1R));
    checkHistogram<float>(3, RVX_NAMED(rvxiHistogram_32f_C3R));
    checkHistogram<float>(4, RVX_NAMED(rvxiHistogram_32f_C4R));
}

TEST(Histogram, UniformFloatBinsFollowTheStoredLevels) {
    // Floats near 1e6 lie 1/16 apart, so the image holds each float from 999998 to past the upper
    // bound of 1000070. The levels are 0.7 apart with 101 of them, but 70 / 4999 = 0.014 with
    // 5000, far less than a float can resolve there.
    for (const int levelCount : {101, 5000}) {  // the second makes neighbouring levels equal
        const Image<float> src({1200, 1}, 1, [](int x, int, int) { return 999998 + x / 16.0; });
        expectCounts(RVX_NAMED(rvxiHistogram_32f_C1R), src, {rvxDataType32f, {1e6}, {1e6 + 70}, {levelCount}});
    }
}

TEST(Histogram, NanAndInfiniteLevelsKeepCountsInsideTheArray) {
    // For the float levels the bins are not compared, so count is called alone and checks the
    // status; the 16-bit case is compared with its stored levels.
    const Image<float> src({500, 1}, 1, hostileValue<float>);
    count(RVX_NAMED(rvxiHistogram_32f_C1R), src, {rvxDataType32f, {{-900, NAN, 0, NAN, 900}}});
    count(RVX_NAMED(rvxiHistogram_32f_C1R), src, {rvxDataType32f, {-INFINITY}, {INFINITY}, {9}});
    count(RVX_NAMED(rvxiHistogram_32f_C1R), src, {rvxDataType32f, {NAN}, {5}, {9}});
    expectCounts(RVX_NAMED(rvxiHistogram_16s_C1R), Image<int16_t>({500, 1}),
                 {rvxDataType16s, {-INFINITY}, {INFINITY}, {3}});
}

TEST(HistogramInit, RoundsIntegerLevelsUpOrTruncatesThem) {
    // Explicit levels are rounded up, so -1.7 gives -1 and 0.2 gives 1, and the extremes are held
    // at -2^31 and 2^31.
    EXPECT_EQ(Spec(rvxDataType16s, {{-1e20, -1.7, -0.5, 0.2, 2, INFINITY}}).levels()[0],
              (Levels{-0x1p31, -1, 0, 1, 2, 0x1p31}));
    // The uniform levels -0.5, 0.5, 1.5 and 2.5 are truncated towards zero instead, giving 0, 0, 1
    // and 2.
    EXPECT_EQ(Spec(rvxDataType16s, {-0.5}, {2.5}, {4}).levels()[0], (Levels{0, 0, 1, 2}));
    const Spec integers(rvxDataType8u, {0}, {2}, {5}), floats(rvxDataType32f, {0}, {2}, {5});
    EXPECT_EQ(integers.status, rvxStsSizeReduced);
    EXPECT_EQ(integers.levels()[0], (Levels{0, 0, 1, 1, 2}));
    EXPECT_EQ(floats.status, rvxStsNoError);
    EXPECT_EQ(floats.levels()[0], (Levels{0, 0.5, 1, 1.5, 2}));
}

TEST(HistogramInit, UniformLevelsAreRoundedToNearestInAnyMode) {
    // A tenth rounded down puts the tenth level just below 1; the sevenths lie on both sides of their floats.
    const auto levelsUnder = [](int direction, RvxDataType type, float upper, int levelCount) {
        const CallerRounding rounding(direction);
        return Spec(type, {0}, {upper}, {levelCount}).levels()[0];
    };
    EXPECT_EQ(levelsUnder(FE_TONEAREST, rvxDataType8u, 3, 31)[10], 1);
    for (const int direction : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        EXPECT_EQ(levelsUnder(direction, rvxDataType8u, 3, 31), levelsUnder(FE_TONEAREST, rvxDataType8u, 3, 31));
        EXPECT_EQ(levelsUnder(direction, rvxDataType32f, 1, 8), levelsUnder(FE_TONEAREST, rvxDataType32f, 1, 8));
    }
}

TEST(HistogramInit, ReportsSizes) {
    const auto sizes = [](RvxDataType type, std::vector<int> counts, RvxiSize size = {1, 1}) {
        // The results are the status, the specification's bytes and the buffer's bytes; a -1 left
        // in place shows that a size was not written.
        std::array<int, 3> result{0, -1, -1};
        result[0] =
            rvxiHistogramGetBufferSize(type, size, counts.data(), int(counts.size()), 0, &result[1], &result[2]);
        return result;
    };
    using Result = std::array<int, 3>;
    EXPECT_EQ(sizes(rvxDataType8u, {256, 17, 2}), (Result{0, 1180, 3072}));
    EXPECT_EQ(sizes(rvxDataType16s, {2, 2, 2, 2}), (Result{0, 112, 1048576}));
    EXPECT_EQ(sizes(rvxDataType32f, {3}), (Result{0, 92, 0}));
    // Type 9 is refused, yet the sizes are written. The three calls after it shed one fault each
    // time: the size is tested before the channel count, and that before the level count.
    EXPECT_EQ(sizes(9, {3}), (Result{rvxStsBadDataType, 92, 0}));
    EXPECT_EQ(sizes(9, {1, 1}, {0, 1}), (Result{rvxStsBadSize, -1, -1}));
    EXPECT_EQ(sizes(9, {1, 1}), (Result{rvxStsBadChannelCount, -1, -1}));
    EXPECT_EQ(sizes(9, {1}), (Result{rvxStsHistTooFewLevels, -1, -1}));
    // 2^30 levels of 4 bytes take 2^32 bytes, more than an int holds.
    EXPECT_EQ(sizes(rvxDataType8u, {1 << 30}), (Result{rvxStsSizeOverflow, -1, -1}));
}

TEST(HistogramInit, ChecksComeInOrderAndWriteNothing) {
    const Buffer block(200);
    auto* const spec = block.data<RvxiHistogramSpec>();
    const float repeated[] = {0, 10, 10}, *levels[] = {repeated, nullptr, repeated};
    const int threes[] = {3, 3, 3}, twos[] = {2, 1, 2}, one[] = {1}, huge[] = {INT_MAX};
    EXPECT_EQ(rvxiHistogramInit(9, nullptr, threes, 2, spec), rvxStsBadDataType);
    EXPECT_EQ(rvxiHistogramInit(rvxDataType8u, nullptr, threes, 2, spec), rvxStsNullPointer);
    EXPECT_EQ(rvxiHistogramInit(rvxDataType8u, levels, threes, 2, spec), rvxStsBadChannelCount);
    // Channels are tested in turn: the repeated level of channel 0 is reported before the null
    // pointer of channel 1. With the counts 2, 1, 2 channel 0 reads only 0 and 10 and passes, and
    // then the null pointer comes before the count that is too small.
    EXPECT_EQ(rvxiHistogramInit(rvxDataType8u, levels, threes, 3, spec), rvxStsRangeOrder);
    EXPECT_EQ(rvxiHistogramInit(rvxDataType8u, levels, twos, 3, spec), rvxStsNullPointer);
    EXPECT_EQ(rvxiHistogramInit(rvxDataType8u, levels, one, 1, spec), rvxStsHistTooFewLevels);
    EXPECT_EQ(rvxiHistogramUniformInit(rvxDataType8u, repeated, repeated, one, 1, spec), rvxStsHistTooFewLevels);
    EXPECT_EQ(rvxiHistogramUniformInit(rvxDataType8u, repeated, repeated, twos, 3, spec), rvxStsRangeOrder);
    EXPECT_EQ(rvxiHistogramUniformInit(rvxDataType8u, repeated, repeated + 1, huge, 1, spec), rvxStsSizeOverflow);
    EXPECT_TRUE(block.isUntouched());

    float out[2] = {9, 9}, *outs[] = {out, nullptr, out};
    EXPECT_EQ(rvxiHistogramGetLevels(spec, outs), rvxStsBadArgument);
    // The null pointer of the second channel must be noticed before the first channel's levels are
    // written, or out[0] would no longer be 9.
    EXPECT_EQ(rvxiHistogramGetLevels(Spec(rvxDataType8u, {{0, 1}, {0, 1}, {0, 1}}).get(), outs), rvxStsNullPointer);
    EXPECT_EQ(out[0], 9);
}

TEST(Histogram, ChecksComeInOrderAndWriteNothing) {
    const Spec one(rvxDataType16u, {{0, 1}}), otherType(rvxDataType16s, {{0, 1}});
    const Buffer noise(100);
    const uint16_t pixel[3] = {};
    Rvx32u counted = 9, *all[] = {&counted, &counted, &counted}, *some[] = {&counted, &counted, nullptr};
    EXPECT_EQ(rvxiHistogram_16u_C3R(pixel, 0, {0, 1}, some, one.get(), one.buffer()), rvxStsNullPointer);
    EXPECT_EQ(rvxiHistogram_16u_C3R(pixel, 0, {0, 1}, all, one.get(), nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiHistogram_16u_C3R(pixel, 0, {1, 0}, all, one.get(), one.buffer()), rvxStsBadSize);
    EXPECT_EQ(rvxiHistogram_16u_C3R(pixel, 5, {1, 1}, all, one.get(), one.buffer()), rvxStsBadStep);
    // A row takes 6 * 2^30 bytes, which an int cannot hold; the step must be found too small
    // without the product wrapping.
    EXPECT_EQ(rvxiHistogram_16u_C3R(pixel, 6, {1 << 30, 1}, all, one.get(), one.buffer()), rvxStsBadStep);
    // From here size and step are in order and the specification is at fault: it has one channel
    // where three are counted, then it is of another type, then it was never initialised.
    EXPECT_EQ(rvxiHistogram_16u_C3R(pixel, 6, {1, 1}, all, one.get(), one.buffer()), rvxStsBadArgument);
    EXPECT_EQ(rvxiHistogram_16u_C1R(pixel, 2, {1, 1}, &counted, otherType.get(), one.buffer()), rvxStsBadArgument);
    EXPECT_EQ(rvxiHistogram_16u_C1R(pixel, 2, {1, 1}, &counted, noise.data<RvxiHistogramSpec>(), one.buffer()),
              rvxStsBadArgument);
    EXPECT_EQ(counted, 9u);
}

}  // namespace
}  // namespace rvx::test
