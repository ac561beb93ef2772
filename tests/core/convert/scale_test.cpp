/*
 * Compares the scaling exports with formulas computed in the test itself, over whole images and at
 * a table of worked values. Tables of exports feed the tests, which hand each entry to expectModel
 * with a model and a generator of inputs that fall on or near rounding ties. The floating-point
 * rounding mode is state shared by model and export: std::rint and std::fma read it, so a
 * CallerRounding has to be alive while both run. Scaling in place is compared with the form that
 * has its own destination, and scaling by an identity with the plain conversion.
 */
#include <rvxip/scale.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>

#include "harness.h"

namespace rvx::test {

const std::vector<Export> kScaleC = {
    RVX_NAMED(rvxiScaleC_8u_C1R),     RVX_NAMED(rvxiScaleC_8u8s_C1R),   RVX_NAMED(rvxiScaleC_8u16u_C1R),
    RVX_NAMED(rvxiScaleC_8u16s_C1R),  RVX_NAMED(rvxiScaleC_8u32s_C1R),  RVX_NAMED(rvxiScaleC_8u32f_C1R),
    RVX_NAMED(rvxiScaleC_8u64f_C1R),  RVX_NAMED(rvxiScaleC_8s8u_C1R),   RVX_NAMED(rvxiScaleC_8s_C1R),
    RVX_NAMED(rvxiScaleC_8s16u_C1R),  RVX_NAMED(rvxiScaleC_8s16s_C1R),  RVX_NAMED(rvxiScaleC_8s32s_C1R),
    RVX_NAMED(rvxiScaleC_8s32f_C1R),  RVX_NAMED(rvxiScaleC_8s64f_C1R),  RVX_NAMED(rvxiScaleC_16u8u_C1R),
    RVX_NAMED(rvxiScaleC_16u8s_C1R),  RVX_NAMED(rvxiScaleC_16u_C1R),    RVX_NAMED(rvxiScaleC_16u16s_C1R),
    RVX_NAMED(rvxiScaleC_16u32s_C1R), RVX_NAMED(rvxiScaleC_16u32f_C1R), RVX_NAMED(rvxiScaleC_16u64f_C1R),
    RVX_NAMED(rvxiScaleC_16s8u_C1R),  RVX_NAMED(rvxiScaleC_16s8s_C1R),  RVX_NAMED(rvxiScaleC_16s16u_C1R),
    RVX_NAMED(rvxiScaleC_16s_C1R),    RVX_NAMED(rvxiScaleC_16s32s_C1R), RVX_NAMED(rvxiScaleC_16s32f_C1R),
    RVX_NAMED(rvxiScaleC_16s64f_C1R), RVX_NAMED(rvxiScaleC_32s8u_C1R),  RVX_NAMED(rvxiScaleC_32s8s_C1R),
    RVX_NAMED(rvxiScaleC_32s16u_C1R), RVX_NAMED(rvxiScaleC_32s16s_C1R), RVX_NAMED(rvxiScaleC_32s_C1R),
    RVX_NAMED(rvxiScaleC_32s32f_C1R), RVX_NAMED(rvxiScaleC_32s64f_C1R), RVX_NAMED(rvxiScaleC_32f8u_C1R),
    RVX_NAMED(rvxiScaleC_32f8s_C1R),  RVX_NAMED(rvxiScaleC_32f16u_C1R), RVX_NAMED(rvxiScaleC_32f16s_C1R),
    RVX_NAMED(rvxiScaleC_32f32s_C1R), RVX_NAMED(rvxiScaleC_32f_C1R),    RVX_NAMED(rvxiScaleC_32f64f_C1R),
    RVX_NAMED(rvxiScaleC_64f8u_C1R),  RVX_NAMED(rvxiScaleC_64f8s_C1R),  RVX_NAMED(rvxiScaleC_64f16u_C1R),
    RVX_NAMED(rvxiScaleC_64f16s_C1R), RVX_NAMED(rvxiScaleC_64f32s_C1R), RVX_NAMED(rvxiScaleC_64f32f_C1R),
    RVX_NAMED(rvxiScaleC_64f_C1R),
};

// Every pair has 8u on one side, whose range is 255 wide. The ratio of the ranges is therefore a
// whole number or the reciprocal of one: 65535 / 255 = 257 for 16 bits and 4294967295 / 255 =
// 16843009 for 32.
const std::vector<Export> kIntegerRanges = {
    RVX_NAMED(rvxiScale_8u16u_C1R),  RVX_NAMED(rvxiScale_8u16u_C3R),  RVX_NAMED(rvxiScale_8u16u_C4R),
    RVX_NAMED(rvxiScale_8u16u_AC4R), RVX_NAMED(rvxiScale_8u16s_C1R),  RVX_NAMED(rvxiScale_8u16s_C3R),
    RVX_NAMED(rvxiScale_8u16s_C4R),  RVX_NAMED(rvxiScale_8u16s_AC4R), RVX_NAMED(rvxiScale_8u32s_C1R),
    RVX_NAMED(rvxiScale_8u32s_C3R),  RVX_NAMED(rvxiScale_8u32s_C4R),  RVX_NAMED(rvxiScale_8u32s_AC4R),
    RVX_NAMED(rvxiScale_16u8u_C1R),  RVX_NAMED(rvxiScale_16u8u_C3R),  RVX_NAMED(rvxiScale_16u8u_C4R),
    RVX_NAMED(rvxiScale_16u8u_AC4R), RVX_NAMED(rvxiScale_16s8u_C1R),  RVX_NAMED(rvxiScale_16s8u_C3R),
    RVX_NAMED(rvxiScale_16s8u_C4R),  RVX_NAMED(rvxiScale_16s8u_AC4R), RVX_NAMED(rvxiScale_32s8u_C1R),
    RVX_NAMED(rvxiScale_32s8u_C3R),  RVX_NAMED(rvxiScale_32s8u_C4R),  RVX_NAMED(rvxiScale_32s8u_AC4R),
};

const std::vector<Export> kFloatRanges = {
    RVX_NAMED(rvxiScale_8u32f_C1R),  RVX_NAMED(rvxiScale_8u32f_C3R),  RVX_NAMED(rvxiScale_8u32f_C4R),
    RVX_NAMED(rvxiScale_8u32f_AC4R), RVX_NAMED(rvxiScale_32f8u_C1R),  RVX_NAMED(rvxiScale_32f8u_C3R),
    RVX_NAMED(rvxiScale_32f8u_C4R),  RVX_NAMED(rvxiScale_32f8u_AC4R),
};

namespace {

constexpr int kDirections[] = {FE_TONEAREST, FE_TOWARDZERO, FE_UPWARD};

// Rounds in the current mode, then clamps, so a value past either end saturates instead of
// wrapping. NaN is caught first because it has no place in an ordered range; it becomes the lowest
// value, 0 for 8u.
Real stored(const ElementType& type, Real value) {
    if (type.isFloat) return value;
    return std::isnan(value) ? type.lowest : type.clamp(std::rint(value));
}

// Multiples of one half up to about 300 either side of zero: exact ties for a float source, and
// enough to pass both ends of the 8-bit ranges.
Real halves() { return randomIn(-600, 600) / 2.0L; }

void expectScaleC(const Export& e, const Shape& shape, const Arguments& a) {
    // The name test matches only the 64f to 64f export, as in _8u64f_ a letter and not an
    // underscore stands before 64f. The other exports work in double only under the accurate hint;
    // otherwise even a 64f source is narrowed to float before the multiplication.
    const bool inDouble = a.modeOrHint == rvxHintAccurate || e.is({"_64f_"});
    const auto model = [&](Real x) {
        // The fused form rounds once, after the addition. Narrowing happens before it and can move
        // a tie: 95 * 0.3 is just above 28.5 in float and gives 29, but rounds to exactly 28.5 in
        // double, which goes to the even 28.
        return stored(
            e.dst, inDouble ? std::fma(double(x), a.mVal, a.aVal) : std::fma(float(x), float(a.mVal), float(a.aVal)));
    };
    expectModel(e, shape, a, model, halves);
}

TEST(ScaleC, EveryExportOnEveryShape) {
    for (const Export& e : kScaleC)
        for (const Shape& shape : kOddShapes)
            for (const int hint : {3, 2}) expectScaleC(e, shape, {.modeOrHint = hint, .mVal = 0.3, .aVal = -2});
}

TEST(ScaleC, ExtremeConstantsAndTheCallersRounding) {
    // 1e300 is beyond float and 1e-50 below its smallest subnormal, so the two precisions part
    // widely there. DBL_EPSILON beside 1 is visible to double but smaller than float's spacing,
    // and a NaN offset turns each integer result into the type's lowest value.
    const double constants[][2] = {{0.5, 0},     {1.1, 0.1},           {1, 1},
                                   {-0x1p24, 1}, {1e300, 5},           {1e-50, 0},
                                   {2, NAN},     {1 + DBL_EPSILON, 0}, {1, DBL_EPSILON}};
    for (const int direction : kDirections) {
        const CallerRounding rounding(direction);
        for (const Export& e : kScaleC)
            for (const auto& [mVal, aVal] : constants)
                for (const int hint : {0, 2})
                    expectScaleC(e, {131, 1}, {.modeOrHint = hint, .mVal = mVal, .aVal = aVal});
    }
}

TEST(ScaleC, TheIdentityIsAConversionOrACopy) {
    // Neither constant is exact: the factor is the largest double below 1 and the offset is tiny
    // but not zero. The exports without 64f must still behave as for 1 and 0, while those with 64f
    // follow the ordinary formula.
    const Arguments identity = {.mVal = 1 - DBL_EPSILON / 2, .aVal = 1e-17};
    for (const Export& e : kScaleC) {
        if (e.is({"64f"})) {
            expectChecks(e, {}, identity);
            expectScaleC(e, {67, 1}, identity);
            continue;
        }
        // For rvxiScaleC_8u16s_C1R this is _8u16s_C1R. The search takes the first conversion whose
        // name contains it, so a name with a further suffix matches too.
        const std::string pair = e.name.substr(e.name.find('_'));
        const auto twin =
            std::ranges::find_if(kConversions, [&](const Export& conversion) { return conversion.is({pair.c_str()}); });
        // No conversion is found for a pair without one, such as 8u to 8u, and the identity then
        // has to return the source unchanged.
        const bool copies = twin == kConversions.end();
        uint64_t pixel = 0;
        // Asks the twin itself, with zero steps on one pixel, whether it refuses bad steps, and
        // expects the same of the scaling. The uint64_t has room for an element of any type here,
        // and the test of copies must come first, since twin is then the end iterator.
        expectChecks(e, {.steps = !copies && twin->call(&pixel, 0, &pixel, 0, {1, 1}, {}) == rvxStsBadStep}, identity);
        const CallerRounding rounding(FE_UPWARD);
        // The twin runs under the same upward mode as the export, so a conversion that follows the
        // caller's mode still gives the matching value.
        expectModel(
            e, {67, 2}, identity, [&](Real x) { return copies ? x : twin->resultOf(x, {rvxRndNear}); }, halves);
    }
}

template <class T>
void expectSameInPlace(RvxStatus (*inPlace)(T*, int, double, double, RvxiSize, RvxHint),
                       RvxStatus (*apart)(const T*, int, double, double, T*, int, RvxiSize, RvxHint)) {
    for (const Shape& shape : kOddShapes)
        for (const RvxHint hint : {rvxHintFast, rvxHintAccurate}) {
            // The form with a separate destination writes dst from src, and image is scaled over
            // itself. Comparing the two needs no model of the rounding.
            const Image<T> src(shape, 1, randomValue<T>), image = src, dst(shape);
            ASSERT_EQ(apart(src.data(), src.step(), 0.3, 7, dst.data(), dst.step(), src.size(), hint), rvxStsNoError);
            ASSERT_EQ(inPlace(image.data(), image.step(), 0.3, 7, image.size(), hint), rvxStsNoError);
            expectPixels("in place", image, [&](int x, int y, int) { return dst(x, y); });
        }
}

TEST(ScaleC, InPlace) {
    expectSameInPlace(rvxiScaleC_8u_C1IR, rvxiScaleC_8u_C1R);
    expectSameInPlace(rvxiScaleC_8s_C1IR, rvxiScaleC_8s_C1R);
    expectSameInPlace(rvxiScaleC_16u_C1IR, rvxiScaleC_16u_C1R);
    expectSameInPlace(rvxiScaleC_16s_C1IR, rvxiScaleC_16s_C1R);
    expectSameInPlace(rvxiScaleC_32s_C1IR, rvxiScaleC_32s_C1R);
    expectSameInPlace(rvxiScaleC_32f_C1IR, rvxiScaleC_32f_C1R);
    expectSameInPlace(rvxiScaleC_64f_C1IR, rvxiScaleC_64f_C1R);
}

TEST(Scale, WholeIntegerRanges) {
    for (const Export& e : kIntegerRanges)
        for (const int hint : {1, 2}) {
            const Real ratio = (e.src.highest - e.src.lowest) / (e.dst.highest - e.dst.lowest);
            const auto model = [&](Real x) -> Real {
                // An 8-bit source widens by a whole factor, so both hints share this formula.
                // std::round ignores the rounding mode and takes halves away from zero.
                if (e.src.bytes == 1 || hint == rvxHintAccurate)
                    return std::round((x - e.src.lowest) / ratio) + e.dst.lowest;
                // The fast way centres the source on zero and multiplies by about 255/256 with a
                // shift. For 16u, 385 becomes -32383, less -127 is -32256, shifted by 8 is -126,
                // plus 128 is 2, where the exact 385 / 257 = 1.498 rounds to 1. The extremes reach
                // 0 and 255, so no clamp is needed.
                const int64_t centred = int64_t(x) - (e.src.lowest == 0 ? 32768 : 0);
                return ((centred - (centred >> 8)) >> (8 * e.src.bytes - 8)) + 128;
            };
            const auto besideMidpoint = [&] {
                // Picks one of the two integers beside a change of result: for 16u to 8u around
                // 385.5, 385 gives 1 and 386 gives 2 in the accurate model.
                return std::floor(e.src.lowest + (randomIn(0, 255) + 0.5L) * ratio) + randomBits() % 2;
            };
            const CallerRounding rounding(hint == rvxHintAccurate ? FE_TOWARDZERO : FE_TONEAREST);
            for (const Shape& shape : kOddShapes) expectModel(e, shape, {hint}, model, besideMidpoint);
        }
}

/// In the current rounding mode.
Real floatRangeModel(const Export& e, float x, float vMin, float vMax) {
    const bool alpha = e.is({"AC4"});
    // AC4 fuses the product and the sum, while the other layouts round the product first. The last
    // bit can differ: 255 in the range -1 to 1 gives 1.0000001192092896 with AC4 and 1 without.
    if (e.dst.isFloat) return alpha ? std::fma(x, (vMax - vMin) / 255, vMin) : x * ((vMax - vMin) / 255) + vMin;
    const float scale = 255 / (vMax - vMin), offset = -(vMin * scale);
    // AC4 clamps x to the range before scaling, and a NaN x fails the comparison and becomes vMax.
    // The other layouts scale x as it is, so NaN reaches stored and becomes 0.
    return stored(e.dst, alpha ? (x < vMax ? std::max(x, vMin) : vMax) * scale + offset : std::fma(x, scale, offset));
}

TEST(Scale, RangesOfFloats) {
    // The width of the third range, 6e38, is more than a float holds, and the last two ranges each
    // have a NaN bound.
    const float ranges[][2] = {{-1, 1}, {0.1F, 700.3F}, {-3e38F, 3e38F}, {NAN, 1}, {0, NAN}};
    for (const Export& e : kFloatRanges)
        for (const int direction : kDirections)
            for (const auto& range : ranges) {
                const CallerRounding rounding(direction);
                const std::function<Real(Real)> inMode = [&](Real x) {
                    return floatRangeModel(e, float(x), range[0], range[1]);
                };
                const auto model = [&](Real x) {
                    // The AC4 form from 32f to 8u is expected to round to nearest whatever the
                    // caller's mode. The mode has to be set before inMode runs, since the whole
                    // model, scale and offset included, is computed in it.
                    const CallerRounding own(e.is({"32f8u_AC4"}) ? FE_TONEAREST : direction);
                    return inMode(x);
                };
                const auto nearTies = [&] {
                    // Inverts the scaling, so that the result lands on a multiple of one half,
                    // some of them outside 0 to 255. The width is taken in Real, where 6e38 does
                    // not overflow.
                    return e.dst.isFloat || std::isnan(range[0] + range[1])
                               ? halves()
                               : range[0] + halves() * (Real(range[1]) - range[0]) / 255;
                };
                for (const Shape& shape : kOddShapes)
                    expectModel(e, shape, {.vMin = range[0], .vMax = range[1]}, model, nearTies);
            }
}

TEST(Scale, WorkedValues) {
    // The 16s to 32s case is 32767 * 65538 = 2147483646, which float rounds to 2147483648 and the
    // clamp brings to 2147483647. The 64f case shows the fused step: a separately rounded 10 * 0.1
    // would be 1 and leave 0.
    const struct {
        Export e;
        Arguments arguments;
        Real x, expected;
    } cases[] = {
        {RVX_NAMED(rvxiScaleC_8u_C1R), {.mVal = 0.3}, 95, 29},
        {RVX_NAMED(rvxiScaleC_8u_C1R), {.modeOrHint = rvxHintAccurate, .mVal = 0.3}, 95, 28},
        {RVX_NAMED(rvxiScaleC_16s32s_C1R), {.mVal = 65538}, 32767, 2147483647},
        {RVX_NAMED(rvxiScaleC_8u64f_C1R), {.mVal = 0.1}, 1, 0.10000000149011612},
        {RVX_NAMED(rvxiScaleC_64f_C1R), {.mVal = 0.1, .aVal = -1}, 10, 5.551115123125783e-17},
        {RVX_NAMED(rvxiScale_8u32s_C1R), {}, 128, 8421504},
        {RVX_NAMED(rvxiScale_16u8u_C1R), {}, 385, 2},
        {RVX_NAMED(rvxiScale_16u8u_C1R), {rvxHintAccurate}, 385, 1},
        {RVX_NAMED(rvxiScale_32f8u_C1R), {}, 0.7F, 178},
        {RVX_NAMED(rvxiScale_8u32f_C1R), {.vMin = -1}, 255, 1},
        {RVX_NAMED(rvxiScale_8u32f_AC4R), {.vMin = -1}, 255, 1.0000001192092896},
    };
    for (const auto& c : cases) EXPECT_EQ(double(c.e.resultOf(c.x, c.arguments)), double(c.expected)) << c.e.name;
}

TEST(Scale, ChecksItsArgumentsInOrder) {
    for (const auto* exports : {&kScaleC, &kIntegerRanges, &kFloatRanges})
        for (const Export& e : *exports) expectChecks(e, {});
    // With vMax at its default of 1, a vMin of 1 or 2 leaves no range. The null pointers, zero
    // steps and zero size are wrong too, so the range must be checked before them.
    for (const Export& e : kFloatRanges)
        for (const float vMin : {1, 2})
            EXPECT_EQ(e.call(nullptr, 0, nullptr, 0, {0, 0}, {.vMin = vMin}), rvxStsEmptyRange) << e.name;
}

}  // namespace
}  // namespace rvx::test
