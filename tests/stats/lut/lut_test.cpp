/*
 * Checks look-up tables from set-up to result. Curves of levels and values go into a Spec, which
 * queries the size and initialises the table; a look-up then runs on an Image, and its pixels are
 * compared with a reference. Random curves are held against a polynomial within a tolerance, so
 * exact roundings, range ends and overlapping segments have entries worked out by hand. Other
 * tests repeat the set-up or the look-up in the caller's modes and expect the default results. The
 * failure tests call the library's set-up directly, because Spec itself expects success.
 */
#include <rvxip/lut.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <map>
#include <set>

#include "base/layout.h"
#include "base/spec_tag.h"
#include "stats/lut/curves.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

constexpr RvxiInterpolationType kNearest = rvxInterpNearest, kLinear = rvxInterpLinear, kCubic = rvxInterpCubic3;

/// The polynomial through the points around x's segment, by Lagrange's formula.
template <class T>
T interpolate(const Curve<T>& curve, RvxiInterpolationType interpolation, T x) {
    const auto& [L, V] = curve;
    // From the last level on, as below the first, the input passes unchanged. The negated test
    // sends NaN the same way.
    if (!(x >= L.front() && x < L.back())) return x;
    // upper_bound finds the first level above x, so k is the last one not above it: 10 in levels
    // 0, 10, 20, 70 gives k = 1. The range check keeps k + 1 a valid level.
    const int k = int(std::upper_bound(L.begin(), L.end(), x) - L.begin()) - 1;
    const int points = interpolation == kNearest ? 1 : interpolation == kLinear ? 2 : 4;
    // A cubic adds one point on each side of the segment, and the window shifts inward at either
    // end. Fewer than four levels would give clamp an upper bound below its lower one, so a caller
    // with three asks for the linear form.
    const int first = points == 4 ? std::clamp(k - 1, 0, int(L.size()) - 4) : k;
    long double y = 0;
    for (int i = first; i < first + points; ++i) {
        long double term = V[i];
        // Each factor is 1 at the term's own level and 0 at the other one, so the sum meets every
        // point used. With one point no factor applies and y is the value itself. Equal levels
        // among the points would divide by zero.
        for (int j = first; j < first + points; ++j)
            if (j != i) term *= (x - (long double)L[j]) / (L[i] - L[j]);
        y += term;
    }
    // Halves go up, also below zero: -1.5 becomes -1.
    if constexpr (std::is_integral_v<T>) return saturated<T>(std::floor(y + 0.5L));
    return T(y);
}

// Three colours in four channels mean the AC4 layout, whose fourth channel must keep what the
// destination held. Once compared with the polynomial, the result of the apart form becomes the
// reference for the in-place form.
template <class T, class Apart, class InPlace>
void checkLookUp(int channels, int colors, Apart apart, InPlace inPlace) {
    const int low = std::is_integral_v<T> ? int(std::numeric_limits<T>::min()) : -900,
              high = std::is_integral_v<T> ? int(std::numeric_limits<T>::max()) : 900;
    // The number is channel 0's level count. Three levels are too few for a cubic, and that one
    // short channel makes the whole table linear, the channel with 100 levels included.
    for (const auto& [interpolation, shortest] : {std::pair{kNearest, 2}, {kLinear, 33}, {kCubic, 4}, {kCubic, 3}}) {
        const int counts[] = {shortest, 100, 34, 5};
        std::vector<Curve<T>> curves(colors);
        for (int c = 0; c < colors; ++c) {
            const int spacing = (high - low) / counts[c];
            for (int k = 0; k < counts[c]; ++k) {
                // The jitter is at most half the spacing, so the levels still rise: 8u with 100
                // levels has a spacing of 2 and a jitter of at most 1. Odd channels start below
                // the type's range, which cuts a segment, and even ones start above its low end.
                curves[c].levels.push_back(low + (c % 2 ? -9 : 9) + k * spacing + randomIn(0, spacing / 2));
                curves[c].values.push_back(randomIn(low - 20, high + 20));
            }
        }
        const Spec<T> spec(interpolation, colors < channels ? int{rvxChannelsAC4} : channels, curves);
        const RvxiInterpolationType effective = shortest == 3 ? kLinear : interpolation;
        // A result within rounding of a half may fall either way. The exact entries have their own test.
        const Match match{.tolerance = effective == kNearest ? 0 : std::is_integral_v<T> ? 1 : 0.002};
        for (const Shape& shape : kOddShapes) {
            SCOPED_TRACE(testing::Message() << shape << ", interpolation " << interpolation);
            const Image<T> src(shape, channels, [&](int, int, int c) {
                // Some inputs are the channel's own levels, so segment ends are met exactly. The
                // cast wraps those outside an integer type: -9 becomes 247 in 8u. The alpha
                // channel borrows the curve of channel 0.
                const auto level = curves[c % colors].levels[randomIn(0, counts[c % colors] - 1)];
                return randomIn(0, 7) ? hostileValue<T>() : T(level);
            });
            const Image<T> before(shape, channels, randomValue<T>), dst = before, srcDst = src;
            ASSERT_EQ(apart(src.data(), src.step(), dst.data(), dst.step(), src.size(), spec.get()), rvxStsNoError);
            expectPixels(
                apart.name, dst,
                [&](int x, int y, int c) {
                    return c < colors ? interpolate(curves[c], effective, src(x, y, c)) : before(x, y, c);
                },
                match);
            ASSERT_EQ(inPlace(srcDst.data(), srcDst.step(), src.size(), spec.get()), rvxStsNoError);
            expectPixels(inPlace.name, srcDst,
                         [&](int x, int y, int c) { return c < colors ? dst(x, y, c) : src(x, y, c); });
        }
    }
}

TEST(Lut, FollowsEachChannelsCurve) {
    checkLookUp<uint8_t>(1, 1, RVX_NAMED(rvxiLUT_8u_C1R), RVX_NAMED(rvxiLUT_8u_C1IR));
    checkLookUp<uint8_t>(3, 3, RVX_NAMED(rvxiLUT_8u_C3R), RVX_NAMED(rvxiLUT_8u_C3IR));
    checkLookUp<uint8_t>(4, 4, RVX_NAMED(rvxiLUT_8u_C4R), RVX_NAMED(rvxiLUT_8u_C4IR));
    checkLookUp<uint8_t>(4, 3, RVX_NAMED(rvxiLUT_8u_AC4R), RVX_NAMED(rvxiLUT_8u_AC4IR));
    checkLookUp<uint16_t>(1, 1, RVX_NAMED(rvxiLUT_16u_C1R), RVX_NAMED(rvxiLUT_16u_C1IR));
    checkLookUp<uint16_t>(3, 3, RVX_NAMED(rvxiLUT_16u_C3R), RVX_NAMED(rvxiLUT_16u_C3IR));
    checkLookUp<uint16_t>(4, 4, RVX_NAMED(rvxiLUT_16u_C4R), RVX_NAMED(rvxiLUT_16u_C4IR));
    checkLookUp<uint16_t>(4, 3, RVX_NAMED(rvxiLUT_16u_AC4R), RVX_NAMED(rvxiLUT_16u_AC4IR));
    checkLookUp<int16_t>(1, 1, RVX_NAMED(rvxiLUT_16s_C1R), RVX_NAMED(rvxiLUT_16s_C1IR));
    checkLookUp<int16_t>(3, 3, RVX_NAMED(rvxiLUT_16s_C3R), RVX_NAMED(rvxiLUT_16s_C3IR));
    checkLookUp<int16_t>(4, 4, RVX_NAMED(rvxiLUT_16s_C4R), RVX_NAMED(rvxiLUT_16s_C4IR));
    checkLookUp<int16_t>(4, 3, RVX_NAMED(rvxiLUT_16s_AC4R), RVX_NAMED(rvxiLUT_16s_AC4IR));
    checkLookUp<float>(1, 1, RVX_NAMED(rvxiLUT_32f_C1R), RVX_NAMED(rvxiLUT_32f_C1IR));
    checkLookUp<float>(3, 3, RVX_NAMED(rvxiLUT_32f_C3R), RVX_NAMED(rvxiLUT_32f_C3IR));
    checkLookUp<float>(4, 4, RVX_NAMED(rvxiLUT_32f_C4R), RVX_NAMED(rvxiLUT_32f_C4IR));
    checkLookUp<float>(4, 3, RVX_NAMED(rvxiLUT_32f_AC4R), RVX_NAMED(rvxiLUT_32f_AC4IR));
}

template <class T, class F>
void expectEntries(F inPlace, RvxiInterpolationType interpolation, const Curve<T>& curve,
                   const std::map<T, T>& entries) {
    const Spec<T> spec(interpolation, 1, {curve});
    for (const auto& [input, expected] : entries) {
        // The row holds one value throughout, and only its first pixel is compared. 4097 pixels is
        // one more than the width at which SmallNearestRegionsSearchTheLevels expects a search of
        // the levels.
        const Image<T> image({4097, 1}, 1, [value = input] { return value; });
        ASSERT_EQ(inPlace(image.data(), image.step(), image.size(), spec.get()), rvxStsNoError);
        EXPECT_EQ(image(0, 0), expected) << "entry " << +input << " of levels " << testing::PrintToString(curve.levels);
    }
}

// T cannot be deduced from braced lists. These four wrappers fix it, so the tests can write curves
// and entries as plain braces.
void expect8u(RvxiInterpolationType i, const Curve<uint8_t>& curve, const std::map<uint8_t, uint8_t>& entries) {
    expectEntries(rvxiLUT_8u_C1IR, i, curve, entries);
}
void expect16u(RvxiInterpolationType i, const Curve<uint16_t>& curve, const std::map<uint16_t, uint16_t>& entries) {
    expectEntries(rvxiLUT_16u_C1IR, i, curve, entries);
}
void expect16s(RvxiInterpolationType i, const Curve<int16_t>& curve, const std::map<int16_t, int16_t>& entries) {
    expectEntries(rvxiLUT_16s_C1IR, i, curve, entries);
}
void expect32f(RvxiInterpolationType i, const Curve<float>& curve, const std::map<float, float>& entries) {
    expectEntries(rvxiLUT_32f_C1IR, i, curve, entries);
}

TEST(Lut, EntriesFollowTheStatedArithmetic) {
    expect8u(kLinear, {{0, 10}, {0, 3}}, {{5, 2}, {10, 10}});
    expect8u(kLinear, {{10, 20}, {0, 3}}, {{9, 9}, {15, 1}, {19, 3}});  // 1.5 + 0.5 comes out just below 2
    expect16s(kLinear, {{0, 10}, {0, -5}}, {{1, 0}, {2, -1}, {3, -1}, {9, -4}});
    expect16s(kLinear, {{-32768, 32767}, {32767, -32768}}, {{-32768, 32767}, {0, -1}, {32766, -32767}, {32767, 32767}});
    // The cubic is exactly 2.5 at 5, and the entry is 2: this half does not go up, like the one at
    // 15 above. At 7 it is about -8.8 and at 68 about 287.7, which saturate to 0 and 255.
    expect8u(kCubic, {{0, 10, 20, 70}, {100, 0, 200, 100}},
             {{1, 72}, {4, 14}, {5, 2}, {7, 0}, {68, 255}, {69, 197}, {70, 70}});
    expect16s(kCubic, {{0, 2, 4, 6}, {0, -1, -2, -3}}, {{1, 0}, {3, -1}, {5, -2}});
    expect16s(kCubic, {{0, 10, 20, 30000}, {0, 1000000000, -1000000000, 0}},
              {{16, 32767}, {17, -32768}, {15000, -32768}});
    // The slope 1/3 is rounded to float before it multiplies, and the expected value repeats that
    // step.
    expect32f(kLinear, {{0, 3}, {0, 1}}, {{2.5f, float(2.5 * (1.0f / 3))}});
    // The values are the cubes of the levels, so 1.5 gives 3.375. The input 3 is the last level
    // and stays 3 instead of becoming 27.
    expect32f(kCubic, {{0, 1, 2, 3}, {0, 1, 8, 27}}, {{0.5f, 0.125f}, {1.5f, 3.375f}, {2.5f, 15.625f}, {3, 3}});
}

/// Looks every value of an integer type up, or for floats a few values in each segment, in a table built in each of the
/// caller's modes, and expects what one built at the defaults gives.
template <class T, class F>
void expectSetUpIgnoresTheMode(F inPlace, RvxiInterpolationType interpolation, const Curve<T>& curve) {
    std::vector<T> inputs;
    if constexpr (std::is_integral_v<T>) {
        // An int can step past the type's maximum and end the loop, where a T would wrap round.
        for (int v = std::numeric_limits<T>::min(); v <= std::numeric_limits<T>::max(); ++v) inputs.push_back(T(v));
    } else {
        for (int k = 0; k + 1 < curve.count(); ++k)
            for (const float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.9f})
                inputs.push_back(std::lerp(curve.levels[k], curve.levels[k + 1], t));
    }
    const auto lookUp = [&](const Spec<T>& spec) {
        const Image<T> image({int(inputs.size()), 1}, 1, [&](int x, int, int) { return inputs[x]; });
        EXPECT_EQ(inPlace(image.data(), image.step(), image.size(), spec.get()), rvxStsNoError);
        return image;
    };
    const Image<T> expected = lookUp(Spec<T>(interpolation, 1, {curve}));
    // The first callable only builds the table and the second only looks up and compares, which
    // keeps the set-up apart from the look-up.
    inEveryCallerMode([&] { return Spec<T>(interpolation, 1, std::vector{curve}); },
                      [&](CallerMode mode, const Spec<T>& spec) {
                          expectPixels(nameOf(mode), lookUp(spec), [&](int x, int, int) { return expected(x, 0); });
                      });
}

TEST(Lut, SetUpIsTheSameInEveryCallersMode) {
    // Toward zero, 5 of the first maps to 1: 5 * 0.3 + 0.5 comes out just below 2.
    expectSetUpIgnoresTheMode<uint8_t>(rvxiLUT_8u_C1IR, kLinear, {{0, 10, 256}, {0, 3, 256}});
    expectSetUpIgnoresTheMode<uint16_t>(rvxiLUT_16u_C1IR, kLinear, {{0, 10, 1000, 65536}, {0, 3, 7, 65536}});
    expectSetUpIgnoresTheMode<int16_t>(rvxiLUT_16s_C1IR, kLinear, {{-30000, -20, 10, 32767}, {7, 0, 3, -1}});
    expectSetUpIgnoresTheMode<uint8_t>(rvxiLUT_8u_C1IR, kCubic, {{0, 10, 20, 70, 256}, {100, 0, 200, 100, 3}});
    expectSetUpIgnoresTheMode<int16_t>(rvxiLUT_16s_C1IR, kCubic, {{-300, 7, 30, 3000}, {10, 1, 17, -5}});
    expectSetUpIgnoresTheMode<float>(rvxiLUT_32f_C1IR, kLinear, {{0, 3, 10}, {0, 1, 0.1f}});
    expectSetUpIgnoresTheMode<float>(rvxiLUT_32f_C1IR, kCubic, {{0, 1, 3, 7, 10}, {0, 1, 0.1f, 5, 0.3f}});
}

TEST(Lut, FloatsAreTheSameInEveryCallersMode) {
    // Large values cancel in the cubic, where another mode would move the results.
    const Spec<float> linear(kLinear, 1, {{{0, 1, 3, 10}, {0, 1e30f, -3e20f, 0.1f}}});
    const Spec<float> cubic(kCubic, 1, {{{0, 1, 3, 10}, {0, 1e30f, -3e20f, 0.1f}}});
    // Inputs run from 0.01 to about 9.85, inside the levels 0 to 10, so each one is interpolated
    // and all three segments are met.
    const Image<float> src({64, 1}, 1, [](int x, int, int) { return float(x) * 0.15625f + 0.01f; });
    for (const Spec<float>* spec : {&linear, &cubic}) {
        const auto lookUp = [&] {
            const Image<float> dst({64, 1});
            EXPECT_EQ(rvxiLUT_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), spec->get()),
                      rvxStsNoError);
            return dst;
        };
        expectTheDefaultsInEveryMode(lookUp);
    }
}

TEST(Lut, SegmentsCutByTheRangeKeepTheirCurve) {
    expect16s(kLinear, {{40000, 50000}, {7, 9}}, {{32767, 32767}});
    // The part of a segment below zero still shapes its line: 0 lies 10 of 11 steps along, and 500
    // + 10 * 500 / 11 is about 954.55, which rounds to 955.
    expect16u(kLinear, {{-10, 1, 101}, {500, 1000, 2000}}, {{0, 955}, {1, 1000}});
    expect16u(kCubic, {{-100, 1, 50, 100}, {7, 9, 50, 100}}, {{0, 8}, {1, 9}});
    expect8u(kLinear, {{255, 300}, {7, 99}}, {{254, 254}, {255, 7}});
    // The levels are 2^32 - 1 apart, more than an int32_t holds. The line is -1 - x, so -5 gives
    // 4.
    expect16s(kLinear, {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}}, {{-5, 4}, {1000, -1001}});
    expect8u(kCubic, {{0, 9, 9, 20}, {1, 2, 3, 4}}, {{20, 20}});  // no cubic passes through these
}

TEST(Lut, OverlappingSegmentsGoToTheLastForIntegersAndTheFirstForFloats) {
    // The middle segment, from 100 down to 50, is empty. Inputs from 50 to 99 lie in both the
    // first and the last, and the last wins: 99 gives 49 instead of 990.
    expect16s(kLinear, {{0, 100, 50, 200}, {0, 1000, 0, 150}}, {{49, 490}, {50, 0}, {99, 49}, {200, 200}});
    // Here the first match wins, so 60 gives 1; 100 is past the first segment and takes 3 from the
    // last.
    expect32f(kNearest, {{0, 100, 50, 200}, {1, 2, 3, 4}}, {{-1, -1}, {60, 1}, {100, 3}, {200, 200}});
    // Comparisons with NaN are false, so both segments that touch it hold nothing and 2 passes
    // unchanged.
    expect32f(kNearest, {{0, NAN, 5, 9}, {1, 2, 3, 4}}, {{2, 2}, {5, 3}});
    expect32f(kLinear, {{0, 1, 1, 2}, {0, 1, 5, 6}}, {{1, 5}});
}

TEST(Lut, SmallNearestRegionsSearchTheLevels) {
    const Spec<uint16_t> spec(kNearest, 3, {{{0, 9}, {1, 2}}, {{10, 5, 20}, {1, 70000, 3}}, {{10, 5, 20}, {1, 2, 3}}});
    // The third channel tells the two ways apart. At 4096 pixels, 7 lies below the first level 10
    // and passes unchanged; at 4097 the segment from 5 to 20 gives 2. The second channel saturates
    // 70000 to 65535 either way.
    for (const int width : {4096, 4097}) {
        const Image<uint16_t> image({width, 1}, 3, [](int, int, int c) { return c == 1 ? 12 : 7; });
        ASSERT_EQ(rvxiLUT_16u_C3IR(image.data(), image.step(), image.size(), spec.get()), rvxStsNoError);
        expectPixels("small", image, [&](int, int, int c) {
            return c == 0 ? 1 : c == 1 ? 65535 : width == 4096 ? 7 : 2;
        });
    }
}

TEST(LutInit, ReportsSizes) {
    // Failing rows can hold several faults at once, and the status shows which is checked first:
    // interpolation, then channels, then level counts, then data type.
    const struct {
        RvxiInterpolationType interpolation;
        RvxDataType type;
        int channels, counts[4], sizeOrStatus;
    } cases[] = {
        {kCubic, rvxDataType8u, 9, {2, 2, 2}, 768 + 288},
        {kNearest, rvxDataType16s, 1, {5}, 0x20000 + 40 + 288},
        {kNearest, rvxDataType16u, 3, {2, 2, 2}, 0x60000 + 352},
        {kNearest, rvxDataType16u, 9, {2, 2, 2}, 0x60000 + 288},
        {kLinear, rvxDataType16u, 1, {INT_MAX}, 0x20000 + 288},
        {kNearest, rvxDataType32f, 1, {3}, 312},
        {kNearest, rvxDataType32f, 4, {3, 2, 2, 2}, 128 + 288},
        {kCubic, rvxDataType32f, 1, {3}, 368},
        {kCubic, rvxDataType32f, 1, {4}, 424},
        {kCubic, rvxDataType32f, 3, {4, 4, 3}, 480},
        {4, 99, 2, {1}, rvxStsBadInterpolation},
        {kLinear, 99, 2, {1}, rvxStsBadChannel},
        {kLinear, 99, 4, {2, 2, 2, 1}, rvxStsLutTooFewLevels},
        {kLinear, 99, 1, {2}, rvxStsBadDataType},
        {kLinear, rvxDataType32f, 1, {1 << 27}, rvxStsSizeOverflow},
    };
    for (const auto& test : cases) {
        int size = 0;
        const RvxStatus status =
            rvxiLUT_GetSize(test.interpolation, test.type, test.channels, {1, 1}, test.counts, &size);
        // A success adds nothing to the size, and a failure must leave size at 0, so one column
        // holds either outcome.
        EXPECT_EQ(status + size, test.sizeOrStatus) << "case " << &test - cases;
    }
    EXPECT_EQ(rvxiLUT_GetSize(kLinear, 99, 1, {0, 1}, cases[0].counts, nullptr), rvxStsNullPointer);
}

template <class T>
void checkInitFailures() {
    const Buffer block(1000);
    auto* const spec = block.data<RvxiLutSpec>();
    const LevelOf<T> two[] = {0, 1}, *values[] = {two, two, two}, *levels[] = {two, two, nullptr};
    const int counts[] = {2, 1, 2};
    EXPECT_EQ(kInit<T>(3, 2, {0, 1}, nullptr, levels, counts, spec), rvxStsBadInterpolation);
    for (const RvxiInterpolationType interpolation : {kNearest, kLinear, kCubic}) {
        // From here each call mends the fault reported by the one before: the empty region, then
        // the null values, then the channel count.
        EXPECT_EQ(kInit<T>(interpolation, 2, {0, 1}, nullptr, levels, counts, spec), rvxStsBadSize);
        EXPECT_EQ(kInit<T>(interpolation, 2, {1, 1}, nullptr, levels, counts, spec), rvxStsNullPointer);
        EXPECT_EQ(kInit<T>(interpolation, 2, {1, 1}, values, levels, counts, spec), rvxStsBadChannel);
        // These kinds report the single level of channel 1 ahead of the null levels of channel 2;
        // the rest look at the pointers first.
        const bool countFirst =
            (sizeof(T) == 2 && interpolation == kNearest) || (sizeof(T) == 4 && interpolation != kCubic);
        EXPECT_EQ(kInit<T>(interpolation, 3, {1, 1}, values, levels, counts, spec),
                  countFirst ? rvxStsLutTooFewLevels : rvxStsNullPointer);
        EXPECT_EQ(kInit<T>(interpolation, 3, {1, 1}, values, values, counts, spec), rvxStsLutTooFewLevels);
    }
    EXPECT_TRUE(block.isUntouched());
}

TEST(LutInit, ChecksComeInOrderAndWriteNothing) {
    checkInitFailures<uint8_t>(), checkInitFailures<int16_t>(), checkInitFailures<float>();
}

TEST(Lut, EachKindHasATagOfItsOwnAndFitsItsBlockAtAnyAddress) {
    std::set<uint32_t> kinds;
    const auto checkType = [&]<class T> {
        // Four levels are enough to keep the cubic from becoming linear. The curve is 3 - x, so
        // the 2 in channel 2 below gives 1.
        const Curve<T> curve{{0, 1, 2, 3}, {3, 2, 1, 0}};
        for (const RvxiInterpolationType interpolation : {kNearest, kLinear, kCubic})
            for (const LutForm<T>& form : kForms<T>) {
                const Spec<T> spec(interpolation, form.code, std::vector(form.colors(), curve));
                const SpecTag tag = tagOf(spec.get());
                EXPECT_EQ(tag.family, 0x1234567u) << form.name;
                kinds.insert(tag.kind);
            }
        // The arrays end within the block wherever it starts: the bytes behind it are checked when it is freed.
        for (int offset = 0; offset < 64; ++offset) {
            const Spec<T> spec(kCubic, 3, std::vector(3, curve), {.offset = offset});
            const Image<T> image({1, 1}, 3, [](int, int, int c) { return T(c); });
            ASSERT_EQ(kForms<T>[1].inPlace(image.data(), image.step(), {1, 1}, spec.get()), rvxStsNoError);
            EXPECT_EQ(image(0, 0, 2), T(1)) << offset;
        }
    };
    checkType.operator()<uint8_t>(), checkType.operator()<uint16_t>(), checkType.operator()<int16_t>(),
        checkType.operator()<float>();
    // Four types, three interpolations and four layouts make 48 combinations, so a tag shared by
    // two of them would lower the count.
    EXPECT_EQ(kinds.size(), 48u);
}

TEST(Lut, ChecksPointersStepsSizeThenTheTag) {
    const Spec<int16_t> spec(kCubic, 1, {{{0, 1}, {0, 1}}});
    const Image<int16_t> image({1, 1}, 3);
    // Each call mends the fault reported by the one before: the null table, the step of 0, the
    // width of 0, and last a one-channel table in a three-channel look-up.
    EXPECT_EQ(rvxiLUT_16s_C3IR(image.data(), 0, {0, 1}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiLUT_16s_C3IR(image.data(), 0, {0, 1}, spec.get()), rvxStsBadStep);
    EXPECT_EQ(rvxiLUT_16s_C3IR(image.data(), 1, {0, 1}, spec.get()), rvxStsBadSize);
    EXPECT_EQ(rvxiLUT_16s_C3IR(image.data(), 1, {1, 1}, spec.get()), rvxStsBadArgument);
    EXPECT_EQ(rvxiLUT_16u_C1IR(reinterpret_cast<uint16_t*>(image.data()), 1, {1, 1}, spec.get()), rvxStsBadArgument);
    EXPECT_TRUE(image.isUntouched());
}

}  // namespace
}  // namespace rvx::test
