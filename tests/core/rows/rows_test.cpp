/*
 * Compares row routines and colour sums, element by element, with plain scalar models. The row
 * tests build images one pixel high, run a routine on their raw pointers and give expectPixels a
 * lambda that recomputes each element. The models copy the routine's order of rounding, so
 * changing a fused or a separately rounded step in either side shows up as a difference. Steps
 * inside a test often reuse one destination, which makes their order part of the check.
 */
#include <cmath>

#include "core/rows/arithmetic.h"
#include "core/rows/color_sums.h"
#include "core/rows/moves.h"
#include "simd/control.h"
#include "support/support.h"

namespace rvx::test {
namespace {

// A single element, one more than 16, a multiple of 16, and a long row with three elements over
// (531 = 33 * 16 + 3).
constexpr int kLengths[] = {1, 17, 64, 531};
// For models whose arithmetic can produce a NaN with other bits than the routine's; pure moves are
// compared without it.
constexpr Match kAnyNan{.anyNan = true};

template <class T = float>
Image<T> row(int length, int channels = 1) {
    return Image<T>({length, 1}, channels, hostileValue<T>);
}

// The image must have two channels, real part first. The pointer is writable even though the image
// is const, which the tests rely on for their destinations.
Rvx32fc* asComplex(const Image<float>& pairs) { return reinterpret_cast<Rvx32fc*>(pairs.data()); }

template <class T>
void checkMoves() {
    for (const int n : kLengths) {
        const Image<T> src = row<T>(n), dst = row<T>(n);
        ASSERT_EQ(ownsFlip(src.data(), dst.data(), n), rvxStsNoError);
        expectPixels("flip", dst, [&](int x, int, int) { return src(n - 1 - x, 0); });
        // Flipping the flipped row again must restore the source, so this step needs the result of
        // the one before.
        ASSERT_EQ(ownsFlip(dst.data(), dst.data(), n), rvxStsNoError);
        expectPixels("flip in place", dst, std::cref(src));
        // Overwrites the restored source, so that the copy after it cannot pass by doing nothing.
        ASSERT_EQ(ownsSet(src(0, 0), dst.data(), n), rvxStsNoError);
        expectPixels("set", dst, [&](int, int, int) { return src(0, 0); });
        ASSERT_EQ(ownsCopy(src.data(), dst.data(), n), rvxStsNoError);
        expectPixels("copy", dst, std::cref(src));
        ASSERT_EQ(ownsZero(dst.data(), n), rvxStsNoError);
        expectPixels("zero", dst, [](int, int, int) { return T(0); });
    }
}

TEST(Rows, MoveBits) {
    checkMoves<uint8_t>();
    checkMoves<int16_t>();
    checkMoves<float>();
    checkMoves<double>();
    float x = 0;
    // The length is bad as well, so this also fixes that pointers are checked before it.
    EXPECT_EQ(ownsCopy<float>(nullptr, &x, 0), rvxStsNullPointer);
    EXPECT_EQ(ownsZero(&x, 0), rvxStsBadSize);
}

TEST(Rows, ComplexProductsFuseAllButTheSecondImaginaryPart) {
    for (const int n : kLengths) {
        // The product is multiplied in place and starts as its own copy of a, which keeps the
        // original factors for the model.
        const auto a = row(n, 2), b = row(n, 2), product = a;
        ASSERT_EQ(ownsMul_32fc_I(asComplex(b), asComplex(product), n), rvxStsNoError);
        expectPixels(
            "product", product,
            [&](int x, int, int c) {
                // Works for both parts: c = 0 takes a's imaginary part here and subtracts, c = 1
                // takes a's real part and adds. For (1 + 2i)(3 + 4i) the real part is fma(1, 3,
                // -8) = -5 and the imaginary part fma(2, 3, 4) = 10.
                const float rounded = a(x, 0, 1 - c) * b(x, 0, 1);
                return std::fma(a(x, 0, c), b(x, 0, 0), c ? rounded : -rounded);
            },
            kAnyNan);
    }
}

TEST(Rows, ConstantsHaveShortcutsForZeroAndOne) {
    Image<float> src = row(67);
    // A real multiplication would quiet this NaN, so the result of "times 1" shows whether the row
    // was copied.
    src.set(0, 0, 0, std::numeric_limits<float>::signaling_NaN());
    // Subtracting -0 by arithmetic would turn this element into +0; the shortcut has to keep its
    // sign.
    src.set(1, 0, 0, -0.0f);
    const auto dst = row(67);
    ownMulC_32f(src.data(), 1, dst.data(), 67);
    expectPixels("times 1", dst, std::cref(src));
    // Works in place on the copy that "times 1" left, which is why the model still reads src.
    ownsMulC_32f_I(0.3f, dst.data(), 67);
    expectPixels(
        "times 0.3", dst, [&](int x, int, int) { return src(x, 0) * 0.3f; }, kAnyNan);
    // A constant of -0 takes the zero shortcut too: the result is +0 everywhere, even where the
    // source holds a NaN.
    ownMulC_32f(src.data(), -0.0f, dst.data(), 67);
    expectPixels("times 0", dst, [](int, int, int) { return 0.0f; });
    ownsSubC_32f(src.data(), -0.0f, dst.data(), 67);
    expectPixels("minus 0", dst, std::cref(src));
    ownsSubC_32f(src.data(), 2, dst.data(), 67);
    expectPixels(
        "minus 2", dst, [&](int x, int, int) { return src(x, 0) - 2; }, kAnyNan);
}

TEST(Rows, SubtractionIsSecondMinusFirstAndRunsForward) {
    for (const int n : kLengths) {
        const auto a = row(n + 1), b = row(n), before = a;
        // The first operand starts one element after the destination in the same row, so each
        // element must be read before the write that reaches it. With a = {5, 7, 9} and b = {10,
        // 20} the row becomes {10 - 7, 20 - 9, 9} = {3, 11, 9}; running backward would read 11 in
        // place of 7.
        ASSERT_EQ(ownsSub_32f(a.data(1), b.data(), a.data(), n), rvxStsNoError);
        expectPixels(
            "difference", a, [&](int x, int, int) { return x < n ? b(x, 0) - before(x + 1, 0) : before(x, 0); },
            kAnyNan);
    }
}

TEST(Rows, AdditionSaturates) {
    const auto a = row<Rvx16u>(67), b = row<Rvx16u>(67), sum = row<Rvx16u>(67);
    // A negative length has to return by itself; the row is compared only after the next call has
    // filled it.
    ownAddSat_16u(a.data(), b.data(), sum.data(), -1);
    ownAddSat_16u(a.data(), b.data(), sum.data(), 67);
    // The operands widen to int before the addition, so 65535 + 1 gives 65536 here and is then cut
    // to 65535.
    expectPixels("sum", sum, [&](int x, int, int) { return std::min(a(x, 0) + b(x, 0), 65535); });
}

TEST(Rows, ConjugatesFlipTheSignOrSaturate) {
    const auto floats = row(67, 2), dst = row(67, 2);
    ASSERT_EQ(ownsConj_32fc(asComplex(floats), asComplex(dst), 67), rvxStsNoError);
    expectPixels("32fc", dst, [&](int x, int, int c) { return c ? -floats(x, 0, c) : floats(x, 0, c); });

    double doubles[] = {1, 2};
    ownsConj(doubles, doubles, 1);
    EXPECT_EQ(std::pair(doubles[0], doubles[1]), std::pair(1.0, -2.0));
    // The length counts pairs. Only the second of each pair is negated: 32768 does not fit and
    // becomes 32767, while the first -32768 stays.
    std::vector<Rvx16s> shorts = {-32768, -32768, 3, 4};
    ownsConj(shorts.data(), shorts.data(), 2);
    EXPECT_EQ(shorts, (std::vector<Rvx16s>{-32768, 32767, 3, -4}));
}

TEST(Rows, RootsAreCorrectlyRounded) {
    for (const int n : kLengths) {
        const auto a = row(n), b = row(n), dst = row(n);
        ASSERT_EQ(ownsMagnitude_32f(a.data(), b.data(), dst.data(), n), rvxStsNoError);
        // The second square is rounded before the first is fused onto it, so swapping a and b can
        // change the last bit.
        expectPixels(
            "magnitude", dst, [&](int x, int, int) { return std::sqrt(std::fma(a(x, 0), a(x, 0), b(x, 0) * b(x, 0))); },
            kAnyNan);
        ownsSqrt_32f(a.data(), dst.data(), n);
        expectPixels(
            "root", dst, [&](int x, int, int) { return std::sqrt(a(x, 0)); }, kAnyNan);
    }
}

TEST(Rows, ShortRootsTakeEachGroupOfElements) {
    // The lengths 1 to 15 go through every combination of groups of 8, 4, 2 and 1.
    for (int n = 1; n <= 15; ++n) {
        const auto a = row(n), dst = row(n);
        bool anyNegative = false;
        // Neither -0 nor a NaN is below 0, so neither counts as a negative.
        for (int x = 0; x < n; ++x) anyNegative |= a(x, 0) < 0;
        EXPECT_EQ(ownsSqrtShort_32f(a.data(), dst.data(), n), anyNegative) << n;
        expectPixels(
            "short root", dst, [&](int x, int, int) { return std::sqrt(a(x, 0)); }, kAnyNan);
    }
}

TEST(Rows, RootsReportNegativesAndNeverTrap) {
    // The square of 2e19 is 4e38, beyond the largest float of about 3.4e38, so the magnitude has
    // to overflow.
    float harmless[] = {4, -0.0f, NAN}, negative[] = {-1, 4}, huge[] = {2e19f}, result[3];
    // A zero control word leaves every floating-point exception unmasked and every flag clear, so
    // an exception raised in this mode would stop the test.
    constexpr uint32_t kAllTraps = 0, kOverflowAndPrecision = 0x28;
    const uint32_t old = ownSetMxcsrMasked(kAllTraps, mxcsr::kAll);
    const bool inHarmless = ownsSqrt_32f(harmless, result, 3), inNegative = ownsSqrt_32f(negative, result, 2);
    const uint32_t afterRoots = ownGetMxcsr();
    ownsMagnitude_32f(huge, huge, result, 1);
    // The old mode comes back before any expectation runs, since the expectations' own arithmetic
    // could trap otherwise. The value returned holds the flags the magnitude left: overflow and
    // precision, with the masks still clear.
    const uint32_t afterMagnitude = ownSetMxcsrMasked(old, mxcsr::kAll);
    EXPECT_FALSE(inHarmless);
    EXPECT_TRUE(inNegative);
    EXPECT_EQ(afterRoots, kAllTraps);
    EXPECT_EQ(afterMagnitude, kOverflowAndPrecision);
}

TEST(Rows, ColorMeansAddEvenAndOddPixelsApart) {
    for (const Shape& shape : kAllShapes) {
        // The fourth channel is NaN, so a single read of it into a sum would spoil the result.
        const Image<float> src(shape, 4, [](int, int, int c) { return c == 3 ? NAN : randomValue<float>(); });
        double fast[3], accurate[3];
        ASSERT_EQ(ownMean_32f_AC4(src.data(), src.step(), src.size(), fast, rvxHintFast), rvxStsNoError);
        ASSERT_EQ(ownSum_32f_AC4(src.data(), src.step(), src.size(), accurate, rvxHintAccurate), rvxStsNoError);
        for (int c = 0; c < 3; ++c) {
            double total = 0;
            long double exact = 0;
            for (int y = 0; y < shape.height; ++y) {
                // Even and odd pixels add up separately in single precision, starting afresh on
                // each row, and only the row's total goes into the double. A row of 1, 2, 3, 4, 5
                // gives 9 + 6 = 15.
                float sums[2] = {};
                for (int x = 0; x < shape.width; ++x) sums[x % 2] += src(x, y, c), exact += src(x, y, c);
                total += sums[0] + sums[1];
            }
            // The mean multiplies by the reciprocal of the pixel count; dividing by the count
            // could differ in the last bit.
            EXPECT_EQ(fast[c], total * (1.0 / (shape.width * shape.height))) << shape;
            EXPECT_NEAR(accurate[c], exact, 1e-8) << shape;
        }
        // The width is 0 too, which puts the pointer check before the size check.
        EXPECT_EQ(ownMean_32f_AC4(src.data(), 0, {0, 1}, nullptr, rvxHintFast), rvxStsNullPointer);
        EXPECT_EQ(ownMean_32f_AC4(src.data(), 0, {0, 1}, fast, rvxHintFast), rvxStsBadSize);
    }
}

}  // namespace
}  // namespace rvx::test
