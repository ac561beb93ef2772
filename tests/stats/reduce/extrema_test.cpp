/*
 * Tests minima and maxima, with and without positions, and the pixelwise minimum and maximum of
 * two images. checkExtrema runs the value, paired and indexed functions on the same image and
 * compares them with firstExtreme, a plain scan in reading order, so they must also agree with one
 * another. checkEvery does the same for two images, in place or with a separate destination.
 * Separate tests fix what happens to NaNs, signed zeros and invalid arguments, where the functions
 * differ in ways that the scan does not model.
 */
#include <rvxip/statistics.h>

#include <cmath>

#include "tables.h"

namespace rvx::test {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

template <class T>
RvxiPoint firstExtreme(const Image<T>& src, int c, bool largest) {
    RvxiPoint best{};
    // The strict comparison keeps the earliest of equal values. It is also false for NaN, so a NaN
    // in the first pixel stays, while a later one is passed over.
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (largest ? src(x, y, c) > src(best.x, best.y, c) : src(x, y, c) < src(best.x, best.y, c)) best = {x, y};
    return best;
}

template <class T, class One, class Both, class WithIndex>
void checkExtrema(int channels, int colors, One min, One max, Both minMax, WithIndex minIndex, WithIndex maxIndex) {
    const auto check = [&](const Image<T>& src) {
        SCOPED_TRACE(src.shape);
        // Row 0 receives the minima and row 1 the maxima, so the y that expectPixels passes
        // doubles as the flag `largest`.
        const Image<T> both({1, 2}, colors);
        ASSERT_EQ(minMax(src.data(), src.step(), src.size(), both.data(0, 0), both.data(0, 1)), rvxStsNoError);
        const auto extreme = [&](int c, bool largest) {
            const auto [x, y] = firstExtreme(src, c, largest);
            return src(x, y, c);
        };
        expectPixels(minMax.name, both, [&](int, int largest, int c) { return extreme(c, largest); });
        for (const bool largest : {false, true}) {
            const One alone = largest ? max : min;
            const WithIndex withIndex = largest ? maxIndex : minIndex;
            // Row 0 of `values` comes from the plain function and row 1 from the indexed one, and
            // both must hold the same extreme. In `position`, row 0 holds x and row 1 holds y.
            const Image<T> values({1, 2}, colors);
            const Image<int> position({1, 2}, colors);
            ASSERT_EQ(alone(src.data(), src.step(), src.size(), values.data(0, 0)), rvxStsNoError);
            ASSERT_EQ(withIndex(src.data(), src.step(), src.size(), values.data(0, 1), position.data(0, 0),
                                position.data(0, 1)),
                      rvxStsNoError);
            expectPixels(alone.name, values, [&](int, int, int c) { return extreme(c, largest); });
            expectPixels(withIndex.name, position, [&](int, int axis, int c) {
                return axis ? firstExtreme(src, c, largest).y : firstExtreme(src, c, largest).x;
            });
        }
    };
    for (const Shape& shape : kAllShapes) {
        check({shape, channels, randomValue<T>});
        check({shape, channels, [] {
                   return randomIn(std::is_signed_v<T> ? -99 : 9, std::is_signed_v<T> ? -9 : 99);
               }});  // ties, and no zero
    }
    // Several bands, of which one channel is final in the first.
    Image<T> tall({301, 240, 1}, channels, [] { return randomIn(20, 90); });
    // The new extremes lie in row 110 or below, beyond the range 20 to 90 of the rest. Random
    // places may coincide and overwrite each other, which does no harm because the expected values
    // are scanned from the finished image.
    for (int c = 0; c < channels; ++c)
        for (const T value : {T(5), T(5), T(100), T(100)}) tall.set(randomIn(0, 300), randomIn(110, 239), c, value);
    tall.set(7, 0, channels - 1, std::numeric_limits<T>::max());
    check(tall);
}

template <class T>
void checkAllExtrema() {
    for (const auto& f : kExtrema<T>)
        checkExtrema<T>(f.channels, f.colors, f.min, f.max, f.minMax, f.minIndex, f.maxIndex);
}

TEST(Extrema, AreFoundWithTheirFirstPosition) {
    checkAllExtrema<Rvx8u>(), checkAllExtrema<Rvx16u>(), checkAllExtrema<Rvx16s>(), checkAllExtrema<Rvx32f>();
}

TEST(Extrema, NarrowRegionsMeetNansAndZerosInReadingOrder) {
    const float row[] = {3, kNan, 5, 4}, zeros[] = {5, -0.0f, 0, 5};
    float low, high;
    // The result is 4 and not 3, as if each newer value won unless the held one is strictly
    // smaller: 3 gives way to NaN, NaN to 5, and 5 to 4.
    rvxiMin_32f_C1R(row, 16, {4, 1}, &low);
    EXPECT_EQ(low, 4);
    rvxiMinMax_32f_C1R(row, 16, {4, 1}, &low, &high);
    EXPECT_TRUE(low == 3 && high == 5);
    // Read in order, the 2 x 2 region is 5, -0, 0, 5. The paired function keeps the earlier of the
    // equal zeros, the plain minimum below the later one, and only the sign bit can show it.
    rvxiMinMax_32f_C1R(zeros, 8, {2, 2}, &low, &high);
    EXPECT_TRUE(std::signbit(low));
    rvxiMin_32f_C1R(zeros, 8, {2, 2}, &low);
    EXPECT_FALSE(std::signbit(low));
}

TEST(Extrema, OnlyANanInTheFirstPixelIsKept) {
    // Channel 1 is NaN throughout. The others hold x + y where that is even, so their maximum 40
    // occurs at (39, 1) and (38, 2), of which the first in reading order must be reported.
    const Image<float> src({40, 3}, 3, [](int x, int y, int c) { return c == 1 || (x + y) % 2 ? kNan : float(x + y); });
    float low[3], high[3];
    int x[3], y[3];
    rvxiMinMax_32f_C3R(src.data(), src.step(), src.size(), low, high);
    EXPECT_TRUE(low[0] == 0 && high[0] == 40 && std::isnan(low[1]) && std::isnan(high[1]));
    rvxiMaxIndx_32f_C3R(src.data(), src.step(), src.size(), high, x, y);
    EXPECT_TRUE(high[2] == 40 && x[2] == 39 && y[2] == 1);
    EXPECT_TRUE(std::isnan(high[1]) && x[1] == 0 && y[1] == 0);
}

template <class T, class F>
void checkEvery(int channels, int colors, F min, F max) {
    for (const Shape& shape : kOddShapes) {
        const Image<T> a(shape, channels, hostileValue<T>), b(shape, channels, hostileValue<T>);
        for (const bool largest : {false, true}) {
            const F f = largest ? max : min;
            constexpr bool kInPlace = std::is_invocable_v<F, T*, int, T*, int, RvxiSize>;
            // An in-place function reads its second operand from the destination, which therefore
            // has to start out as b.
            const Image<T> dst = kInPlace ? b : Image<T>(shape, channels);
            if constexpr (kInPlace) ASSERT_EQ(f(a.data(), a.step(), dst.data(), dst.step(), dst.size()), rvxStsNoError);
            else
                ASSERT_EQ(f(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), dst.size()), rvxStsNoError);
            expectPixels(f.name, dst, [&](int x, int y, int c) {
                const T first = a(x, y, c), second = b(x, y, c);
                // On a tie or a NaN the comparison is false and the second image's value is taken.
                // Channels from `colors` on are expected to hold that value too.
                return c < colors && (largest ? first > second : first < second) ? first : second;
            });
        }
    }
}

template <class T>
void checkAllEvery() {
    for (const auto& f : kEvery<T>) checkEvery<T>(f.channels, f.colors, f.min, f.max);
    // 16s has no form apart.
    if constexpr (!std::is_same_v<T, Rvx16s>) checkEvery<T>(1, 1, kEveryApart<T>.min, kEveryApart<T>.max);
}

TEST(Every, TakesTheFirstImageOnlyWhereItWins) {
    checkAllEvery<Rvx8u>(), checkAllEvery<Rvx16u>(), checkAllEvery<Rvx16s>(), checkAllEvery<Rvx32f>();
}

TEST(Extrema, CheckPointersThenSizeThenSteps) {
    const uint8_t src = 1;
    uint8_t out = 9;
    int index = 9;
    EXPECT_EQ(rvxiMin_8u_C1R(&src, 1, {0, 1}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiMax_8u_C1R(&src, 1, {0, 1}, &out), rvxStsBadSize);
    EXPECT_EQ(rvxiMinMax_8u_C1R(&src, 1, {0, 1}, &out, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiMinMax_8u_C1R(&src, 1, {1, -1}, &out, &out), rvxStsBadSize);
    EXPECT_EQ(rvxiMinIndx_8u_C1R(&src, 1, {0, 1}, &out, &index, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiMaxIndx_8u_C1R(&src, 1, {1, 0}, &out, &index, &index), rvxStsBadSize);
    EXPECT_EQ(rvxiMinEvery_8u_C1R(&src, 0, nullptr, 1, &out, 1, {0, 1}), rvxStsNullPointer);
    // Both the first step and the width are zero here, and the size error wins; the next call has
    // a valid size, so its zero step is reported.
    EXPECT_EQ(rvxiMinEvery_8u_C1IR(&src, 0, &out, 1, {0, 1}), rvxStsBadSize);
    EXPECT_EQ(rvxiMinEvery_8u_C1IR(&src, 1, &out, 0, {1, 1}), rvxStsBadStep);
    EXPECT_TRUE(out == 9 && index == 9);
}

}  // namespace
}  // namespace rvx::test
