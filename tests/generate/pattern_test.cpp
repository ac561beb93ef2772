/*
 * Checks the Jaehne and ramp image generators against values reckoned here one pixel at a time.
 * expectPattern draws into images of several shapes and compares the channels, while checkJaehne
 * and checkRamps hand it the formula. A horizontal ramp is a running float sum and not a product,
 * so horizontalValue and runningSum repeat the order of its additions, which depends on the row's
 * address. The other tests pin known values, the effect of the caller's rounding mode and the
 * order of the status checks.
 */
#include <cfenv>
#include <cmath>
#include <vector>

#include "exports.h"
#include "generate/running_sums.h"
#include "support/every_mode.h"

namespace rvx::test {
namespace {

/// Expects draw(image) to put value(x, y) into every colour, also where a row or a column needs several pieces.
template <class T, class Draw, class Value>
void expectPattern(const Form& f, Draw draw, Value value, Match match = {}) {
    auto shapes = kOddShapes;
    // By the rule in checkRamps, 2101 bytes fall into pieces of 1024, 1024 and 53; wider types
    // fall into more.
    shapes.insert(shapes.end(), {{2101, 2, 1}, {2, 1101}});
    for (const Shape& shape : shapes) {
        // The copy has to come before the draw, since channels from dst.colors on are expected to
        // keep its values.
        const Image<T> image(shape, f.dst.channels), before = image;
        ASSERT_EQ(draw(image), rvxStsNoError) << f.name;
        expectPixels(
            f.name, image, [&](int x, int y, int c) { return c < f.dst.colors ? value(image, x, y) : before(x, y, c); },
            match);
    }
}

template <class T>
void checkJaehne(const Patterns<T>& forms, double amplitude, double middle, double tolerance) {
    const auto value = [=](const Image<T>& image, int x, int y) {
        const float dx = x - (image.width() - 1) * 0.5f, dy = y - (image.height() - 1) * 0.5f;
        // The square of dy is rounded by itself and that of dx is fused into the sum; another
        // order can change the phase's last bit.
        const float phase = 3.14159274f * std::fma(dx, dx, dy * dy) / float(2 * image.height());
        const double v = std::sin(double(phase)) * amplitude + middle;
        // An amplitude of 32768 about 32768 peaks at 65536, one past the 16-bit range, so the peak
        // has to be saturated.
        return saturated<T>(std::is_integral_v<T> ? std::rint(v) : v);
    };
    for (const auto& f : forms.jaehne)
        expectPattern<T>(f, [&](const Image<T>& image) { return f(image.data(), image.step(), image.size()); }, value,
                         {.tolerance = tolerance});
}

TEST(Jaehne, IsTheSineOfASinglePrecisionPhase) {
    checkJaehne(k8u, 127.5, 127.5, 1);
    checkJaehne(k16u, 32768, 32768, 1);
    checkJaehne(k16s, 32768, 0, 1);
    checkJaehne(k32f, 0.5, 0.5, 2e-7);
}

TEST(Jaehne, RoundsToNearestInAnyMode) {
    const CallerRounding down(FE_DOWNWARD);
    std::vector<Rvx16s> shorts(5);
    rvxiImageJaehne_16s_C1R(shorts.data(), 2, {1, 5});
    // From the centre dy is -2, -1, 0, 1, 2, so the phases are 0.4 pi, 0.1 pi and 0. 32768 sin(0.1
    // pi) is 10125.87, which rounding down would make 10125.
    EXPECT_EQ(shorts, (std::vector<Rvx16s>{31164, 10126, 0, 10126, 31164}));
    std::vector<Rvx8u> bytes(5);
    rvxiImageJaehne_8u_C1R(bytes.data(), 1, {1, 5});
    // The middle is exactly 127.5 and goes to the even 128; the ends are 248.76.
    EXPECT_EQ(bytes, (std::vector<Rvx8u>{249, 167, 128, 167, 249}));
}

template <class T>
void expectJaehneInEveryMode(const Patterns<T>& forms) {
    for (const auto& f : forms.jaehne) {
        SCOPED_TRACE(f.name);
        const Image<T> image({37, 19}, f.dst.channels);  // one, for an alpha channel that is left as it was
        expectTheDefaultsInEveryMode([&] {
            EXPECT_EQ(f(image.data(), image.step(), image.size()), rvxStsNoError);
            return image;
        });
    }
}

TEST(Jaehne, IsTheSameInEveryCallerMode) {
    expectJaehneInEveryMode(k8u);
    expectJaehneInEveryMode(k16u);
    expectJaehneInEveryMode(k16s);
    expectJaehneInEveryMode(k32f);
    // Where rounding up once reduced the sine's argument by the wrong multiple of pi, and gave 2784.
    const CallerState up(CallerMode::up);
    const Image<Rvx16s> image({37, 19});
    ASSERT_EQ(rvxiImageJaehne_16s_C1R(image.data(), image.step(), image.size()), rvxStsNoError);
    // Here dx is -16 and dy is -7, so the phase is 305 pi / 38, or 8 pi + 0.0827, and 32768 times
    // its sine is 2705.95.
    EXPECT_EQ(image(2, 2), 2706);
}

/// Sum i of n, when the first `head` are formed singly.
float runningSum(int i, int n, int head, float offset, float slope) {
    // After the head come whole passes of 16 sums, then a tail formed singly; tail is -1 for an
    // index before it. With n = 40 and head = 0 there are two passes, and index 35 is offset + 16
    // slope + 16 slope + three single slopes.
    const int passes = std::max(n - head, 0) / 16, tail = std::max(i - head - 16 * passes, -1);
    // Within a pass a sum starts from its place among 16: index 20 has place 4, so it is 4 slope +
    // offset + 16 slope.
    const int place = i < head || tail >= 0 ? 0 : (i - head) % 16;
    float sum = float(place % 4) * slope;
    for (int k = 0; k < std::min(i, head); ++k) sum += slope;
    for (int k = 0; k < place / 4; ++k) sum += 4 * slope;
    sum += offset;
    for (int k = 0; k < (i - head) / 16; ++k) sum += 16 * slope;
    for (int k = 0; k < tail; ++k) sum += slope;
    return sum;
}

template <class T>
T horizontalValue(int x, int n, uintptr_t address, float offset, float slope) {
    int begin = 0, end = n;
    if (std::is_integral_v<T>) {
        // Gives the first index past the point where the ramp meets a level, so slope must not be
        // zero. With offset -3.5 and slope 0.2, level 0 gives 3.5 * 5 + 1 = 18.5, hence 18, where
        // the ramp is at 0.1.
        const auto index = [&](float level) {
            return int(std::clamp<float>(std::fma(level - offset, 1 / slope, 1.0f), 0, n));
        };
        // A falling ramp meets the highest value first, so the two indices have to be sorted.
        std::tie(begin, end) = std::minmax({index(kLowest<T>), index(kHighest<T>)});
        if (x < begin || x >= end) return (x < begin) == (slope > 0) ? kLowest<T> : kHighest<T>;
    }
    // The head runs to the next 16-byte boundary, counted from the first unsaturated element. An
    // address that is no multiple of the element size never reaches one, so the whole row is
    // summed singly.
    const int head = address % sizeof(T) ? n : int(-(address + begin * sizeof(T)) % 16 / sizeof(T));
    // Sums for 16u run 32768 lower and are moved back after rounding, so their float errors are
    // those of the shifted values.
    const float bias = std::is_same_v<T, Rvx16u> ? 32768 : 0;
    const float sum = runningSum(x - begin, end - begin, head, std::fma(float(begin), slope, offset) - bias, slope);
    return std::is_integral_v<T> ? saturated<T>(std::rint(sum) + bias) : T(sum);
}

template <class T>
void checkRamps(const Patterns<T>& forms, float offset, float slope) {
    for (const auto& f : forms.ramps) {
        for (const RvxiAxis axis : {rvxAxisHorizontal, rvxAxisVertical, rvxAxisBoth}) {
            SCOPED_TRACE(axis);
            const auto value = [&](const Image<T>& image, int x, int y) {
                if (axis != rvxAxisHorizontal) {
                    // These axes take one fused product for each pixel, without a running sum, and
                    // halves go away from zero.
                    const float v = std::fma(float(axis == rvxAxisBoth ? x * y : y), slope, offset);
                    return std::is_integral_v<T> ? saturated<T>(v + (v > 0 ? 0.5f : -0.5f)) : T(v);
                }
                // The first row's address serves for each y, so the rows are expected to be alike
                // whatever their own alignment.
                if (!f.has("AC4")) return horizontalValue<T>(x, image.width(), uintptr_t(image.data()), offset, slope);
                constexpr int kPiece = 1024 / sizeof(T);
                float start = offset;
                // Each piece starts from the rounded start of the one before, so these errors add
                // up; a single product would differ.
                for (int k = 0; k < x / kPiece; ++k) start = std::fma(float(kPiece), slope, start);
                return horizontalValue<T>(x % kPiece, std::min(kPiece, image.width() - x / kPiece * kPiece), 0, start,
                                          slope);
            };
            expectPattern<T>(
                f,
                [&](const Image<T>& image) { return f(image.data(), image.step(), image.size(), offset, slope, axis); },
                value);
        }
    }
}

// The integer ramps cross their whole range and often come close to a half, where the grouping of the sums shows.
TEST(Ramp, FollowsItsAxis) {
    checkRamps(k8u, -3.5f, 0.2f);
    checkRamps(k16u, 65800.5f, -50.1f);
    checkRamps(k16s, -33000.5f, 40.1f);
    checkRamps(k32f, 0.3f, 0.1f);
}

TEST(Ramp, RoundsAndSaturatesKnownRows) {
    using Row = std::array<Rvx8u, 4>;
    // A sloped row sends halves to even, 0.5 and 2.5 to 0 and 2, while a column or a flat row
    // sends them up. The reciprocal of 1e-44 overflows to infinity, and an offset right at an end
    // of the range would multiply it by zero.
    const struct {
        float offset, slope;
        RvxiAxis axis;
        Row expected;
    } cases[] = {
        {0.5f, 1, rvxAxisHorizontal, {0, 2, 2, 4}},
        {0.5f, 1, rvxAxisVertical, {1, 2, 3, 4}},
        {2.5f, 0, rvxAxisHorizontal, {3, 3, 3, 3}},
        {0.49999997f, -0.0f, rvxAxisHorizontal, {1, 1, 1, 1}},
        {300, 1, rvxAxisHorizontal, {255, 255, 255, 255}},
        {100, 1e10f, rvxAxisHorizontal, {100, 255, 255, 255}},
        {100, -3e38f, rvxAxisHorizontal, {100, 0, 0, 0}},
        {0, 1e-44f, rvxAxisHorizontal, {0, 0, 0, 0}},
        {255, -1e-44f, rvxAxisHorizontal, {255, 255, 255, 255}},
        {0, 1e30f, rvxAxisVertical, {0, 255, 255, 255}},
    };
    for (const auto& [offset, slope, axis, expected] : cases) {
        Row row{9, 9, 9, 9};
        rvxiImageRamp_8u_C1R(row.data(), 1, axis == rvxAxisVertical ? RvxiSize{1, 4} : RvxiSize{4, 1}, offset, slope,
                             axis);
        EXPECT_EQ(row, expected) << offset << " + " << slope << " t";
    }
}

TEST(Ramp, OnlyASlopedRowFollowsTheCallersMode) {
    // Products near halves, and an offset just below one, which rounds to 1 as the nearest mode's sum makes it.
    const struct {
        float offset, slope;
        RvxiAxis axis;
    } cases[] = {{-33000.5f, 40.1f, rvxAxisVertical},
                 {-33000.5f, 40.1f, rvxAxisBoth},
                 {-3.5f, 0.1f, rvxAxisBoth},
                 {0.3f, 0.7f, rvxAxisVertical},
                 {0.49999997f, 0, rvxAxisHorizontal}};
    for (const auto& [offset, slope, axis] : cases) {
        SCOPED_TRACE(testing::Message() << offset << " + " << slope << " t, axis " << axis);
        expectTheDefaultsInEveryMode([&] {
            std::vector<Rvx16s> shorts(61 * 37);
            std::vector<Rvx8u> bytes(37 * 61);
            std::vector<float> floats(37 * 61);
            EXPECT_EQ(rvxiImageRamp_16s_C1R(shorts.data(), 61 * 2, {61, 37}, offset, slope, axis), rvxStsNoError);
            EXPECT_EQ(rvxiImageRamp_8u_C1R(bytes.data(), 37, {37, 61}, offset / 256, slope, axis), rvxStsNoError);
            EXPECT_EQ(rvxiImageRamp_32f_C1R(floats.data(), 37 * 4, {37, 61}, offset, slope, axis), rvxStsNoError);
            return bytesOf(shorts, bytes, floats);
        });
    }
}

TEST(Ramp, TheAddressShowsInTheLastBit) {
    alignas(16) float row[41];
    rvxiImageRamp_32f_C1R(row, 1, {40, 1}, 0, 0.1f, rvxAxisHorizontal);
    EXPECT_EQ(std::bit_cast<uint32_t>(row[35]), 0x405FFFFFu);
    // One float further on, three sums come before the boundary, so index 35 is 0.3 + 1.6 + 1.6
    // and not 1.6 + 1.6 + 0.1 + 0.1 + 0.1, which ends one bit lower.
    rvxiImageRamp_32f_C1R(row + 1, 1, {40, 1}, 0, 0.1f, rvxAxisHorizontal);
    EXPECT_EQ(row[36], 3.5f);
}

TEST(Ramp, WideTypesAreSummedInDoublePrecision) {
    const Image<double> doubles({21, 1});
    const Image<Rvx32u> unsignedValues({21, 1});
    const Image<Rvx32s> signedValues({21, 1});
    generate::ownsImageRampKernel(doubles.data(), 21, 1e12, 0.25, 8);
    generate::ownsImageRampKernel(unsignedValues.data(), 21, 0x1p32 - 20, 1, 4);
    // Index 20 reaches 2^31, which becomes INT32_MIN: the kernel does not saturate these types.
    generate::ownsImageRampKernel(signedValues.data(), 21, 0x1p31 - 20, 1, 0);
    expectPixels("64f", doubles, [](int x, int, int) { return 1e12 + 0.25 * x; });
    expectPixels("32u", unsignedValues, [](int x, int, int) { return x < 20 ? UINT32_MAX - 19 + x : 0; });
    expectPixels("32s", signedValues, [](int x, int, int) { return x < 20 ? INT32_MAX - 19 + x : INT32_MIN; });
}

// Most calls are wrong in several ways at once, so the status returned shows which check comes
// first.
TEST(Patterns, CheckTheStepBeforeTheSizeAndTheAxisLast) {
    const Buffer image(4);
    EXPECT_EQ(rvxiImageJaehne_8u_C4R(nullptr, 0, {0, 1}), rvxStsNullPointer);
    EXPECT_EQ(rvxiImageJaehne_8u_C4R(image.data(), -4, {0, 1}), rvxStsBadStep);
    EXPECT_EQ(rvxiImageJaehne_8u_C4R(image.data(), 4, {0, 1}), rvxStsBadSize);
    EXPECT_EQ(rvxiImageRamp_8u_C4R(image.data(), 0, {1, 0}, 0, 1, 3), rvxStsBadStep);
    EXPECT_EQ(rvxiImageRamp_8u_C4R(image.data(), 4, {1, 0}, 0, 1, 3), rvxStsBadSize);
    for (const RvxiAxis axis : {-1, 3})
        EXPECT_EQ(rvxiImageRamp_8u_C4R(image.data(), 4, {1, 1}, 0, 1, axis), rvxStsBadAxis);
    EXPECT_TRUE(image.isUntouched());
}

}  // namespace
}  // namespace rvx::test
