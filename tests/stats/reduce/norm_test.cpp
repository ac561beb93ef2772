/*
 * Tests the norms of an image, of a difference and of a difference relative to the second image.
 * expectedNorm builds each expected value from total, which takes a maximum, an exact integer sum,
 * or for floats a model of the additions: fastSum in float or accurateSum in double, chosen by the
 * hint. The comparison is bit for bit, so lane counts, the order of joining and the final root or
 * division all matter. The remaining tests cover overflow, wide images, zero divisors, rounding
 * modes, NaNs and the order of argument checks.
 */
#include <rvxip/norm.h>

#include <cfenv>
#include <cmath>

#include "support/every_mode.h"
#include "tables.h"

namespace rvx::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

/// One term of one channel: of the difference, or of the second image.
template <class T>
struct Subject {
    const Reduction<T>& f;
    const Image<T>&a, &b;
    int c;
    bool difference;

    template <class Real>
    Real add(Real sum, int x, int y) const {
        const T first = difference ? a(x, y, c) : 0, second = b(x, y, c);
        // For L2 the operands are widened to Real before subtracting, but for L1 the subtraction
        // is done in the element type. A double sum of float L1 terms thus adds differences
        // already rounded to float, and moving the conversion would change the expected bits.
        return f.is("L2") ? std::fma(Real(first) - second, Real(first) - second, sum) : sum + std::abs(first - second);
    }
};

double fastSum(const Subject<float>& s) {
    using M = Model<float>;
    M m(s.b.size(), [&](float sum, int x, int y) { return s.add(sum, x, y); });
    M::Lanes main{}, tail{};
    const int n = 16 / s.f.channels;
    if (s.f.channels == 3) {
        m.forEachRow([&] { m.takeBlocks(main, 16), m.takeRest(tail, 8); });
        // Sixteen pixels of three channels are viewed as groups of 8 elements, and in the second
        // group the halves trade places. For channel 0 these are elements 9, 12 and 15, so pixels
        // 3, 4 and 5 are swapped. This matters because merged adds the tail to the lower half
        // first.
        for (int p = 0; p < 8; ++p)
            if ((3 * p + s.c) / 8 == 1) std::swap(main[p], main[p + 8]);
        return M::halved(M::merged(main, tail, 8), 8);
    }
    // This case must come before the next test for "Rel", which would catch it too. Two
    // neighbouring terms are added to each other before they join the single lane; an odd last
    // pixel is added alone.
    if (s.f.is("Rel") && s.f.channels == 4) {
        m.forEachRow([&] { m.takePairs(main, 1), m.takeRest(main, 1); });
        return main[0];
    }
    if (s.f.is("Rel") || s.f.is("Diff_L2")) return m.withTail(n);
    if (s.f.is("Norm_L1")) {
        // With one channel n is 16: pairs take 32 pixels at a time into 16 lanes, then 16 pixels
        // into 8 tail lanes, and what is left goes to those same tail lanes singly.
        m.forEachRow([&] { m.takePairs(main, n), m.takePairs(tail, n / 2), m.takeRest(tail, n / 2); });
        return M::halved(M::merged(main, tail, n / 2), n / 2);
    }
    m.forEachRow([&] { m.takeBlocks(main, 2 * n), m.takeBlocks(tail, n), m.takeRest(tail, n / 2); });
    // The lanes are folded in two halves, each with its own part of the tail. For n = 16, main
    // fills all 32 lanes: lanes 0 to 15 meet tail 0 to 7 here, and lanes 16 to 31 meet tail 8 to
    // 15 in the loop.
    M::Lanes both = M::merged(main, tail, n / 2);
    for (int i = 0; i < n / 2; ++i) both[i] += M::merged(main, tail, n / 2, n, n / 2)[i];
    return M::halved(both, n / 2);
}

double accurateSum(const Subject<float>& s) {
    using M = Model<double>;
    M m(s.b.size(), [&](double sum, int x, int y) { return s.add(sum, x, y); });
    const int width = s.b.width(), tailBlock = s.f.is("L1") && s.difference ? 16 : 8;
    if (s.f.channels > 1) return m.byRows(tailBlock);

    const auto alignedFrom = [&](int leastWidth, int block) {
        return m.byRows(block, [&](int y) {
            const auto address = reinterpret_cast<uintptr_t>(s.b.data(0, y));
            // The head is the number of floats up to the next 64-byte boundary of the second
            // image: an address 20 bytes past one gives 44 / 4 = 11. Rows not aligned to a float
            // can never reach a boundary, so they are taken entirely as head, in blocks.
            return width < leastWidth ? 0 : address % 4 ? width : int(-address % 64 / 4);
        });
    };
    if (s.f.is("Diff_L2")) return alignedFrom(1073, 16);
    if (s.f.is("Rel")) return s.f.is("L1") ? alignedFrom(1009, 16) : alignedFrom(1649, 8);

    double totals[2] = {};
    for (int y = 0; y < s.b.height(); ++y) {
        // Even and odd columns are summed apart, each as a row of half the width with sixteen
        // lanes of its own, and the two totals meet only after the last row.
        for (int odd = 0; odd < 2; ++odd)
            totals[odd] +=
                M({width / 2, 1}, [&](double sum, int x, int) { return s.add(sum, 2 * x + odd, y); }).byRows(tailBlock);
        // The unpaired last column has an even index. It bypasses the lanes and goes straight into
        // the even total, after the rest of its row.
        if (width % 2) totals[0] = s.add(totals[0], width - 1, y);
    }
    return totals[0] + totals[1];
}

/// The norm before any root.
template <class T>
double total(const Subject<T>& s, RvxHint hint) {
    if (s.f.is("Inf")) {
        double largest = 0;
        // std::max keeps its first argument when the second is NaN, so this model ignores NaNs.
        // The tests that feed NaNs state their expected results themselves.
        for (int y = 0; y < s.b.height(); ++y)
            for (int x = 0; x < s.b.width(); ++x) largest = std::max(largest, s.add(0.0, x, y));
        return largest;
    }
    if constexpr (std::is_integral_v<T>) {
        return exactSum(s.a, s.b, s.c, [&, squares = s.f.is("L2")](int64_t a, int64_t b) {
            // The subtraction is done in 64 bits, so unsigned elements cannot wrap and the square
            // of 65535 fits.
            const int64_t magnitude = std::abs(s.difference ? a - b : b);
            return squares ? magnitude * magnitude : magnitude;
        });
    } else {
        return hint == 2 ? accurateSum(s) : fastSum(s);
    }
}

template <class T>
double expectedNorm(const Reduction<T>& f, const Image<T>& a, const Image<T>& b, int c, RvxHint hint) {
    const auto sum = [&](bool difference) { return total(Subject<T>{f, a, b, c, difference}, hint); };
    const auto norm = [&](bool difference) { return f.is("L2") ? std::sqrt(sum(difference)) : sum(difference); };
    if (!f.is("Rel")) return norm(f.is("Diff"));
    // These forms divide the sums and take one root, where the others take two roots and then
    // divide. The roundings differ, so the two ways can disagree in the last bit.
    if (f.is("L2") && (f.is("C1") || (f.is("32f_C4") && hint != 2))) return std::sqrt(sum(true) / sum(false));
    // Multiplying by the reciprocal rounds twice: 49 * (1.0 / 49) is just below 1, while 49.0 / 49
    // is exactly 1. The test for "C4" matches AC4 names as well.
    return f.is("C4") && !f.is("L2_8u") ? norm(true) * (1 / norm(false)) : norm(true) / norm(false);
}

template <class T>
void checkNorms(const Reductions<T>& functions, const std::vector<Shape>& shapes, T (*value)()) {
    for (const auto& f : functions) {
        for (const Shape& shape : shapes) {
            Image<T> a(shape, f.channels, value), b(shape, f.channels, value);
            for (int c = 0; c < f.channels; ++c) b.set(0, 0, c, T(c + 3));  // no divisor is zero
            // Floats run with hints 1 and 2, which select the two models; for smaller types the
            // expected value does not depend on the hint, so one pass is enough.
            for (RvxHint hint = sizeof(T) == 4 ? 1 : 2; hint <= 2; ++hint)
                f.expect(a, b, hint, [&](int c) { return expectedNorm(f, a, b, c, hint); });
        }
    }
}

TEST(Norm, IntegersAreExact) {
    checkNorms(kNorms8u, kOddShapes, randomValue);
    checkNorms(kNorms16u, kOddShapes, randomValue);
    checkNorms(kNorms16s, kOddShapes, randomValue);
}

TEST(Norm, FloatsKeepTheirOrderOfAdditions) { checkNorms(kNorms32f, withAllTails(kOddShapes), scatteredFloat); }

TEST(Norm, LongAccurateRowsStartAtTheSecondImagesBoundary) {
    const Reductions<float> aligning = {RVX_NAMED(rvxiNormDiff_L2_32f_C1R), RVX_NAMED(rvxiNormRel_L1_32f_C1R),
                                        RVX_NAMED(rvxiNormRel_L2_32f_C1R)};
    for (int oddBytes = 0; oddBytes < 128; oddBytes += 2)
        for (const int width : {1008, 1009, 1072, 1073, 1648, 1649})
            checkNorms(aligning, {{width, 2, 3, Guard::behind, oddBytes}}, scatteredFloat);
}

TEST(Norm, TheLargestTermsOverflowNoLane) {
    for (const Shape shape : {Shape{2200000, 1}, Shape{1100, 2100, 1}}) {
        const Image<uint8_t> black(shape, 1, [] { return 0; }), white(shape, 1, [] { return 255; });
        const Image<int16_t> low(shape, 1, [] { return -32768; }), high(shape, 1, [] { return 32767; });
        // Being 64 bits wide, this also keeps the products below from overflowing int: 2200000 *
        // 255 * 255 is about 1.4e11, well beyond 32 bits.
        const int64_t pixels = shape.width * shape.height;
        Reduction(RVX_NAMED(rvxiNormDiff_L2_8u_C1R)).expect(black, white, 0, [&](int) {
            return std::sqrt(pixels * 255 * 255);
        });
        Reduction(RVX_NAMED(rvxiNormDiff_L2_16s_C1R)).expect(low, high, 0, [&](int) {
            return std::sqrt(pixels * 65535 * 65535);
        });
        Reduction(RVX_NAMED(rvxiNormDiff_L1_16s_C1R)).expect(low, high, 0, [&](int) { return pixels * 65535.0; });
    }
}

TEST(Norm, SumsBeyond63BitsAreAddedInBands) {
    constexpr int kSide = 46400;  // rows that lie one element apart need little memory
    // With a step of 2 bytes each row starts one element after the one above, so the last row ends
    // within the 92800 elements. The 46400 * 46400 squares of 65535 sum to about 9.25e18, just
    // above 2^63, which is why exactSum cannot serve here.
    const Image<int16_t> low({2 * kSide, 1}, 1, [] { return -32768; }), high({2 * kSide, 1}, 1, [] { return 32767; });
    double norm = 0;
    EXPECT_EQ(rvxiNormRel_L2_16s_C1R(high.data(), 2, low.data(), 2, {kSide, kSide}, &norm), rvxStsNoError);
    EXPECT_DOUBLE_EQ(norm, 65535.0 / 32768);
}

TEST(Norm, WideByteImagesAreJoinedFromTheNormsOfStrips) {
    for (int round = 0; round < 4; ++round) {
        const Image<uint8_t> a({40000, 1}, 4, randomValue<uint8_t>), b({40000, 1}, 4, randomValue<uint8_t>);
        double left[4], right[4], difference[4];
        rvxiNorm_L2_8u_C4R(b.data(), b.step(), {32768, 1}, left);
        rvxiNorm_L2_8u_C4R(b.data(32768), b.step(), {40000 - 32768, 1}, right);
        rvxiNormDiff_L2_8u_C4R(a.data(), a.step(), b.data(), b.step(), b.size(), difference);
        // The strips' norms are squared again before they are added, so the rounding of their
        // roots reaches the result. An exact sum over the whole row could differ in the last bits.
        const auto joined = [&](int c) { return std::sqrt(std::fma(right[c], right[c], left[c] * left[c])); };
        Reduction(RVX_NAMED(rvxiNorm_L2_8u_C4R)).expect(a, b, 0, joined);
        Reduction(RVX_NAMED(rvxiNormRel_L2_8u_C4R)).expect(a, b, 0, [&](int c) { return difference[c] / joined(c); });
    }
}

TEST(NormRel, AZeroDivisorWarnsAndSparesTheOtherChannels) {
    const Image<uint8_t> a({1, 1}, 3, [](int, int, int c) { return c; }),
        b({1, 1}, 3, [](int, int, int c) { return c == 2 ? 4 : 0; });
    // The channels give 0 / 0, 1 / 0 and |2 - 4| / 4. The NaN is spelled out in bits because the
    // comparison covers its sign, and the last channel must be right despite the warning status.
    const double expected[] = {std::bit_cast<double>(0xFFF8'0000'0000'0000), kInfinity, 0.5};
    for (const auto& f : kNorms8u)
        if (f.is("Rel") && f.channels == 3)
            f.expect(
                a, b, 0, [&](int c) { return expected[c]; }, rvxStsDivByZeroMet);
}

TEST(NormRel, AZeroDivisorIsTheSameInEveryMode) {
    const struct {
        float a, b;
        RvxStatus status;
        double norm;
    } kCases[] = {
        {1, 1e-30F, rvxStsDivByZeroMet, kInfinity},  // 1e-30 squared is zero to nearest, yet not rounding up
        {3e-20F, 1e-20F, rvxStsNoError, 2},  // squares that are subnormal, which FTZ would flush to 0 / 0
    };
    for (const auto& c : kCases)
        inEveryCallerMode(
            [&] {
                double norm = 0;
                const RvxStatus status = rvxiNormRel_L2_32f_C1R(&c.a, 4, &c.b, 4, {1, 1}, &norm, rvxHintFast);
                return std::pair{status, norm};
            },
            [&](CallerMode mode, const std::pair<RvxStatus, double>& got) {
                const auto [status, norm] = got;
                EXPECT_EQ(status, c.status) << c.b << ", " << nameOf(mode);
                // An infinite result needs equality, since infinity minus infinity is NaN and
                // would fail EXPECT_NEAR. The finite case needs a tolerance because subnormal
                // squares such as 1e-40 carry fewer significant bits.
                if (std::isinf(c.norm)) EXPECT_EQ(norm, c.norm) << c.b << ", " << nameOf(mode);
                else EXPECT_NEAR(norm, c.norm, 1e-3) << c.b << ", " << nameOf(mode);
            });
}

TEST(Norm, NansReachTheResultsThatTheyShould) {
    for (const auto& f : kNorms32f) {
        const Image<float> a({37, 2}, f.channels, [] { return 1; }), b({37, 2}, f.channels, [] { return kNan; });
        double result[4];
        const RvxStatus status = f.call(a.data(), a.step(), b.data(), b.step(), b.size(), result, 0);
        // Most relative norms treat a NaN divisor like zero and return infinity with a warning.
        // The one-channel relative infinity norm returns NaN without one, and the one-channel
        // infinity norm of a difference returns 0.
        const bool countsAsZero = f.is("Rel") && !f.is("Inf_32f_C1");
        EXPECT_EQ(status, countsAsZero ? rvxStsDivByZeroMet : rvxStsNoError) << f.name;
        for (int c = 0; c < f.channels; ++c)
            EXPECT_TRUE(countsAsZero              ? result[c] == kInfinity
                        : f.is("Diff_Inf_32f_C1") ? result[c] == 0
                                                  : std::isnan(result[c]))
                << f.name;
    }
}

TEST(NormDiff, TheOneChannelInfinityNormDropsANanBeforeItsLastCombination) {
    // The first element is the last to reach the lowest lane, and meets the upper half of the lanes only at the end.
    const Image<float> a({16, 1}, 1, [](int x, int, int) { return x == 0 ? kNan : float(x); }),
        b({16, 1}, 1, [] { return 0; });
    Reduction(RVX_NAMED(rvxiNormDiff_Inf_32f_C1R)).expect(a, b, 0, [](int) { return 15; });
}

TEST(NormRel, InFourChannelsANanDisplacesEveryEarlierMaximum) {
    // After the NaN at x = 5 both maxima start afresh, leaving |1 - 4| = 3 over 4, or 0.75. Had
    // the earlier values survived, the result would be 99 / 100.
    const Image<float> a({9, 1}, 4, [] { return 1; }), b({9, 1}, 4, [](int x, int, int) {
        return x < 5 ? 100 : x == 5 ? kNan : 4;
    });
    Reduction(RVX_NAMED(rvxiNormRel_Inf_32f_C4R)).expect(a, b, 0, [](int) { return 0.75; });
}

TEST(NormRel, TheFastL2OfOneChannelSubtractsTheFirstImage) {
    // Rounded upward, a - b would become -(1 - 2^-24), the next float above -1, and the norm would
    // fall short of 1.
    const Image<float> a({1, 1}, 1, [] { return 0x1p-30; }), b({1, 1}, 1, [] { return 1; });
    const CallerRounding upward(FE_UPWARD);  // b - a rounds to 1, but a - b not to -1
    Reduction(RVX_NAMED(rvxiNormRel_L2_32f_C1R)).expect(a, b, 0, [](int) { return 1; });
}

template <class T>
void checkStatuses(const Reductions<T>& functions) {
    for (const auto& f : functions) {
        EXPECT_EQ(f.failure(false, 0, {0, 1}), rvxStsNullPointer);
        EXPECT_EQ(f.failure(true, 0, {0, 1}, false), rvxStsNullPointer);
        // Step and size are both zero here, so the status reveals which is checked first. The
        // calls after it have one fault each and give the same status for every type.
        EXPECT_EQ(f.failure(true, 0, {0, 1}), f.is("16u") ? rvxStsBadStep : rvxStsBadSize) << f.name;
        EXPECT_EQ(f.failure(true, 4, {1, 0}), rvxStsBadSize);
        EXPECT_EQ(f.failure(true, -4, {1, 1}), rvxStsBadStep);
    }
}

TEST(Norm, Only16uChecksStepsBeforeSize) {
    checkStatuses(kNorms8u), checkStatuses(kNorms16u), checkStatuses(kNorms16s), checkStatuses(kNorms32f);
}

}  // namespace
}  // namespace rvx::test
