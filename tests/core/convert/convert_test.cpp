/*
 * Checks the pixel conversions against a model that computes each expected element from the source
 * value, the rounding mode and the scale factor. The broad tests run the table of exports through
 * expectConversion, which pairs modelOf with sources from criticalSource and leaves the comparison
 * to expectModel. The others pin what the model cannot vouch for by itself: fixed results, the
 * order of argument checks, the effect of the caller's floating-point state, conversion in place
 * and the width of the element count. Exceptions are picked by parts of an export's name, so the
 * names steer the expectations.
 */
#include <rvxip/convert.h>

#include <cfenv>
#include <climits>

#include "core/convert/convert.h"
#include "harness.h"

namespace rvx::test {

// The loops below take their exports from here, so an entry joins the tests that fit its name and
// source type. The in-place rvxiConvert_32f32u_C1IRSfs is not listed and has its own test.
const std::vector<Export> kConversions = {
    RVX_NAMED(rvxiConvert_8u8s_C1RSfs),   RVX_NAMED(rvxiConvert_8u16u_C1R),     RVX_NAMED(rvxiConvert_8u16u_C3R),
    RVX_NAMED(rvxiConvert_8u16u_C4R),     RVX_NAMED(rvxiConvert_8u16u_AC4R),    RVX_NAMED(rvxiConvert_8u16s_C1R),
    RVX_NAMED(rvxiConvert_8u16s_C3R),     RVX_NAMED(rvxiConvert_8u16s_C4R),     RVX_NAMED(rvxiConvert_8u16s_AC4R),
    RVX_NAMED(rvxiConvert_8u32s_C1R),     RVX_NAMED(rvxiConvert_8u32s_C3R),     RVX_NAMED(rvxiConvert_8u32s_C4R),
    RVX_NAMED(rvxiConvert_8u32s_AC4R),    RVX_NAMED(rvxiConvert_8u32f_C1R),     RVX_NAMED(rvxiConvert_8u32f_C3R),
    RVX_NAMED(rvxiConvert_8u32f_C4R),     RVX_NAMED(rvxiConvert_8u32f_AC4R),    RVX_NAMED(rvxiConvert_8s8u_C1Rs),
    RVX_NAMED(rvxiConvert_8s16u_C1Rs),    RVX_NAMED(rvxiConvert_8s16s_C1R),     RVX_NAMED(rvxiConvert_8s32u_C1Rs),
    RVX_NAMED(rvxiConvert_8s32s_C1R),     RVX_NAMED(rvxiConvert_8s32s_C3R),     RVX_NAMED(rvxiConvert_8s32s_C4R),
    RVX_NAMED(rvxiConvert_8s32s_AC4R),    RVX_NAMED(rvxiConvert_8s32f_C1R),     RVX_NAMED(rvxiConvert_8s32f_C3R),
    RVX_NAMED(rvxiConvert_8s32f_C4R),     RVX_NAMED(rvxiConvert_8s32f_AC4R),    RVX_NAMED(rvxiConvert_8s64f_C1R),
    RVX_NAMED(rvxiConvert_16u8u_C1R),     RVX_NAMED(rvxiConvert_16u8u_C3R),     RVX_NAMED(rvxiConvert_16u8u_C4R),
    RVX_NAMED(rvxiConvert_16u8u_AC4R),    RVX_NAMED(rvxiConvert_16u8s_C1RSfs),  RVX_NAMED(rvxiConvert_16u16s_C1RSfs),
    RVX_NAMED(rvxiConvert_16u32u_C1R),    RVX_NAMED(rvxiConvert_16u32s_C1R),    RVX_NAMED(rvxiConvert_16u32s_C3R),
    RVX_NAMED(rvxiConvert_16u32s_C4R),    RVX_NAMED(rvxiConvert_16u32s_AC4R),   RVX_NAMED(rvxiConvert_16u32f_C1R),
    RVX_NAMED(rvxiConvert_16u32f_C3R),    RVX_NAMED(rvxiConvert_16u32f_C4R),    RVX_NAMED(rvxiConvert_16u32f_AC4R),
    RVX_NAMED(rvxiConvert_16s8u_C1R),     RVX_NAMED(rvxiConvert_16s8u_C3R),     RVX_NAMED(rvxiConvert_16s8u_C4R),
    RVX_NAMED(rvxiConvert_16s8u_AC4R),    RVX_NAMED(rvxiConvert_16s8s_C1RSfs),  RVX_NAMED(rvxiConvert_16s16u_C1Rs),
    RVX_NAMED(rvxiConvert_16s32u_C1Rs),   RVX_NAMED(rvxiConvert_16s32s_C1R),    RVX_NAMED(rvxiConvert_16s32s_C3R),
    RVX_NAMED(rvxiConvert_16s32s_C4R),    RVX_NAMED(rvxiConvert_16s32s_AC4R),   RVX_NAMED(rvxiConvert_16s32f_C1R),
    RVX_NAMED(rvxiConvert_16s32f_C3R),    RVX_NAMED(rvxiConvert_16s32f_C4R),    RVX_NAMED(rvxiConvert_16s32f_AC4R),
    RVX_NAMED(rvxiConvert_32u8u_C1RSfs),  RVX_NAMED(rvxiConvert_32u8s_C1RSfs),  RVX_NAMED(rvxiConvert_32u16u_C1RSfs),
    RVX_NAMED(rvxiConvert_32u16s_C1RSfs), RVX_NAMED(rvxiConvert_32u32s_C1RSfs), RVX_NAMED(rvxiConvert_32u32f_C1R),
    RVX_NAMED(rvxiConvert_32s8u_C1R),     RVX_NAMED(rvxiConvert_32s8u_C3R),     RVX_NAMED(rvxiConvert_32s8u_C4R),
    RVX_NAMED(rvxiConvert_32s8u_AC4R),    RVX_NAMED(rvxiConvert_32s8s_C1R),     RVX_NAMED(rvxiConvert_32s8s_C3R),
    RVX_NAMED(rvxiConvert_32s8s_C4R),     RVX_NAMED(rvxiConvert_32s8s_AC4R),    RVX_NAMED(rvxiConvert_32s16u_C1RSfs),
    RVX_NAMED(rvxiConvert_32s16s_C1RSfs), RVX_NAMED(rvxiConvert_32s32u_C1Rs),   RVX_NAMED(rvxiConvert_32s32f_C1R),
    RVX_NAMED(rvxiConvert_32f8u_C1R),     RVX_NAMED(rvxiConvert_32f8u_C1RSfs),  RVX_NAMED(rvxiConvert_32f8u_C3R),
    RVX_NAMED(rvxiConvert_32f8u_C4R),     RVX_NAMED(rvxiConvert_32f8u_AC4R),    RVX_NAMED(rvxiConvert_32f8s_C1R),
    RVX_NAMED(rvxiConvert_32f8s_C1RSfs),  RVX_NAMED(rvxiConvert_32f8s_C3R),     RVX_NAMED(rvxiConvert_32f8s_C4R),
    RVX_NAMED(rvxiConvert_32f8s_AC4R),    RVX_NAMED(rvxiConvert_32f16u_C1R),    RVX_NAMED(rvxiConvert_32f16u_C1RSfs),
    RVX_NAMED(rvxiConvert_32f16u_C3R),    RVX_NAMED(rvxiConvert_32f16u_C4R),    RVX_NAMED(rvxiConvert_32f16u_AC4R),
    RVX_NAMED(rvxiConvert_32f16s_C1R),    RVX_NAMED(rvxiConvert_32f16s_C1RSfs), RVX_NAMED(rvxiConvert_32f16s_C3R),
    RVX_NAMED(rvxiConvert_32f16s_C4R),    RVX_NAMED(rvxiConvert_32f16s_AC4R),   RVX_NAMED(rvxiConvert_32f32u_C1RSfs),
    RVX_NAMED(rvxiConvert_32f32s_C1RSfs), RVX_NAMED(rvxiConvert_64f8u_C1RSfs),  RVX_NAMED(rvxiConvert_64f8s_C1RSfs),
    RVX_NAMED(rvxiConvert_64f16u_C1RSfs), RVX_NAMED(rvxiConvert_64f16s_C1RSfs),
};

namespace {

// A NaN becomes one of the destination's two limits, never a value between them. Which one depends
// on the export, and for some on the sign bit, the mode or the scale factor.
Real resultOfNan(const Export& e, bool negative, int mode, int scaleFactor) {
    // Any mode besides zero and near counts as financial, which is why the tests can pass 2, 5 or
    // -7 for it.
    const bool financial = mode != rvxRndZero && mode != rvxRndNear;
    bool highest = financial;
    // This has to come before the AC4 test at the end, or 32f16u_AC4R would be given the highest
    // value.
    if (e.is({"32f16u", "32f16s_C1RSfs"})) highest = false;
    else if (e.is({"32f32s"})) highest = !negative;
    else if (e.is({"32f32u"}))
        highest = scaleFactor >= -159 && (mode != rvxRndZero || scaleFactor == 0 || scaleFactor > 128);
    else if (!e.is({"Sfs"})) highest = financial || e.is({"32f16s", "32f8s", "AC4"});
    return highest ? e.dst.highest : e.dst.lowest;
}

// The returned function refers to e and copies the rest, so e must outlive it. It scales, rounds
// and then clamps, in that order, so a value past a limit is rounded first and saturates
// afterwards.
std::function<Real(Real)> modelOf(const Export& e, int mode, int scaleFactor) {
    const bool inexactHalf = e.src.bytes == 8 && mode != rvxRndZero && mode != rvxRndNear;
    // Clamping first keeps -exponent from overflowing at INT_MIN. Doubles in financial mode have
    // narrower bounds that show in the result: 1e308 at scale factor 1100 is divided by 2^1022
    // only, giving about 2.2 and so 2, while the other modes give 0.
    int exponent = inexactHalf ? std::clamp(scaleFactor, -1008, 1022) : std::clamp(scaleFactor, -2000, 2000);
    // An exponent of 2000 turns any source of these types into 0. Without it, -0x1p31 at scale
    // factor 32 would be -0.5 and round to -1 in financial mode.
    if ((e.is({"16u8s"}) && scaleFactor >= 16) || (e.is({"32u16s", "32s16s"}) && scaleFactor >= 32)) exponent = 2000;
    // Sends every positive source to the highest value. The smallest float, 0x1p-149, would
    // otherwise give just 2048 at scale factor -160.
    if (e.is({"32f32u"}) && scaleFactor < -159) exponent = -2000;
    return [=, &e](Real x) {
        if (std::isnan(x)) return resultOfNan(e, std::signbit(x), mode, scaleFactor);
        // The scale factor does not apply here, and rounding to the float type is left to
        // e.dst.write.
        if (e.dst.isFloat) return x;
        const Real y = std::ldexp(x, -exponent);
        // The half is added in double on purpose: 0.49999999999999994 + 0.5 rounds up to 1 there,
        // so the result is 1, where std::round would give 0.
        if (inexactHalf) return e.dst.clamp(std::trunc(Real(double(y) + std::copysign(0.5, double(y)))));
        // For -2.5 the three modes give -2, -2 and -3. std::rint sends ties to even only while the
        // thread rounds to nearest, so the model relies on that state.
        return e.dst.clamp(mode == rvxRndZero ? std::trunc(y) : mode == rvxRndNear ? std::rint(y) : std::round(y));
    };
}

/// A source whose result lies on, or one step beside, a whole number or a tie, near zero or a limit.
Real criticalSource(const Export& e, int scaleFactor) {
    // Zero is listed three times to be drawn in about three cases of ten. From 0x1p23 on, floats
    // have no fraction bits left.
    const Real anchors[] = {0,      0,      0,       e.dst.lowest, e.dst.highest,
                            0x1p23, 0x1p31, -0x1p31, 0x1p32,       Real(randomIn(-40000, 70000))};
    const Real anchor = anchors[randomBits() % std::size(anchors)];
    // Undoes the model's scaling: a wanted result of 255.5 at scale factor 3 needs the source
    // 2044, which the model divides by 8 again.
    const Real x = e.src.clamp(std::ldexp(anchor + randomIn(-5, 5) / 2.0L, std::clamp(scaleFactor, -2000, 2000)));
    const int side = randomIn(-1, 1);
    // An integer may step past its range here; expectModel clamps it once more. Returning for side
    // 0 also keeps 0 * INFINITY, a NaN, out of the calls below.
    if (!e.src.isFloat || side == 0) return x + side;
    // The step is taken in the source's own precision, since a neighbour in a wider type would be
    // lost when the element is stored.
    return e.src.bytes == 4 ? std::nextafter(float(x), side * INFINITY) : std::nextafter(double(x), side * HUGE_VAL);
}

void expectConversion(const Export& e, const Shape& shape, int mode, int scaleFactor) {
    expectModel(e, shape, {mode, scaleFactor}, modelOf(e, mode, scaleFactor),
                [&] { return criticalSource(e, scaleFactor); });
}

TEST(Convert, EveryExportOnEveryShape) {
    for (const Export& e : kConversions)
        for (const Shape& shape : checksSteps(e) ? kOddShapes : kAllShapes)
            for (const int mode : {0, 1, 2}) {
                expectConversion(e, shape, mode, e.is({"Sfs"}) ? 3 : 0);
                // Integer sources run in mode 0 only; the scaled ones among them meet the other
                // modes in the next test.
                if (!e.src.isFloat) break;
            }
}

TEST(Convert, EveryScaleFactorInEveryMode) {
    // These lie around the bounds where modelOf and resultOfNan change their answer, such as -160
    // and -159, 128 and 129, or 1022 and 1023. The loop below covers 16 and 32 with their
    // neighbours.
    std::vector<int> factors = {INT_MIN, -1110, -1080, -1024, -1009, -185, -160, -159, -150, -128,
                                126,     127,   128,   129,   150,   1022, 1023, 1024, 1100, INT_MAX};
    for (int factor = -33; factor <= 34; ++factor) factors.push_back(factor);
    for (const Export& e : kConversions) {
        if (!e.is({"Sfs"})) continue;
        for (const int factor : factors)
            for (const int mode : {0, 1, factor % 2 ? 2 : -7}) expectConversion(e, {301, 1}, mode, factor);
    }
}

TEST(Convert, WorkedValues) {
    // Results written out by hand, so that a mistake shared by the model and the exports would
    // still show.
    const struct {
        Export e;
        Real x;
        int scaleFactor;
        Real zero, near, financial;
    } cases[] = {
        {RVX_NAMED(rvxiConvert_32f16s_C1R), 0.49999997F, 0, 0, 0, 0},
        {RVX_NAMED(rvxiConvert_32f8s_C1R), -2.5, 0, -2, -2, -3},
        {RVX_NAMED(rvxiConvert_32f8u_C1R), NAN, 0, 0, 0, 255},
        {RVX_NAMED(rvxiConvert_32f16s_C1R), NAN, 0, 32767, 32767, 32767},
        {RVX_NAMED(rvxiConvert_32f16s_C1RSfs), NAN, 0, -32768, -32768, -32768},
        {RVX_NAMED(rvxiConvert_32f32s_C1RSfs), 8388609, 0, 8388609, 8388609, 8388609},
        {RVX_NAMED(rvxiConvert_32f32u_C1RSfs), 4294967040, 0, 4294967040, 4294967040, 4294967040},
        {RVX_NAMED(rvxiConvert_32f8u_C1RSfs), 0x1.8p127, 127, 1, 2, 2},
        {RVX_NAMED(rvxiConvert_32f8u_C1RSfs), 0x1p-149, -152, 8, 8, 8},
        {RVX_NAMED(rvxiConvert_64f8u_C1RSfs), 0.49999999999999994, 0, 0, 0, 1},
        {RVX_NAMED(rvxiConvert_64f8s_C1RSfs), 1e308, 1100, 0, 0, 2},
        {RVX_NAMED(rvxiConvert_32u8u_C1RSfs), 0xAB123456, 24, 0xAB, 0xAB, 0xAB},
        {RVX_NAMED(rvxiConvert_32u16u_C1RSfs), 0x80000000, 32, 0, 0, 1},
        {RVX_NAMED(rvxiConvert_32s16s_C1RSfs), -0x1p31, 32, 0, 0, 0},
        {RVX_NAMED(rvxiConvert_16s8s_C1RSfs), -32768, 16, 0, 0, -1},
    };
    for (const auto& c : cases) {
        const auto in = [&](int mode) { return double(c.e.resultOf(c.x, {mode, c.scaleFactor})); };
        EXPECT_EQ(std::tuple(in(0), in(1), in(5)), std::tuple(double(c.zero), double(c.near), double(c.financial)))
            << c.e.name << ' ' << double(c.x);
    }
}

TEST(Convert, ChecksItsArgumentsInOrder) {
    for (const Export& e : kConversions) {
        // Matches 8u as source or destination and two pairs with 32f. For C3 and C4 forms of
        // these, a zero width is reported before a null source; "_C4" does not match AC4 names.
        const bool wrapsOneChannel = e.is({"_8u", "8u_", "_16u32f", "_32f16u"}) && !e.is({"32s8u"});
        expectChecks(e, {.steps = checksSteps(e), .widthFirst = wrapsOneChannel && e.is({"_C3", "_C4"})});
    }
}

TEST(Convert, OnlyIntegersToFloatsFollowTheCallersRounding) {
    const CallerRounding rounding(FE_TOWARDZERO);
    // Rounding to nearest would give 0x1p31; toward zero, the result is the float below it, 128
    // less.
    EXPECT_EQ(Export(RVX_NAMED(rvxiConvert_32s32f_C1R)).resultOf(INT_MAX), 0x1p31 - 128);
    EXPECT_EQ(Export(RVX_NAMED(rvxiConvert_32u32f_C1R)).resultOf(UINT_MAX), 0x1p32 - 256);
    // WorkedValues expects 1 for this input. Toward zero, the sum with 0.5 stays just below 1 and
    // is cut to 0.
    EXPECT_EQ(Export(RVX_NAMED(rvxiConvert_64f8u_C1RSfs)).resultOf(0.49999999999999994, {rvxRndFinancial}), 0);
    for (const Export& e : kConversions) {
        if (!e.src.isFloat) continue;
        EXPECT_EQ(e.resultOf(3.5, {rvxRndNear}), 4) << e.name;
    }
}

TEST(Convert, DoublesAddTheirHalfToTheMagnitude) {
    const CallerRounding rounding(FE_UPWARD);
    // Rounding upward tells the two ways apart: 0.49999999999999994 + 0.5 goes up to 1 and the
    // sign then makes it -1, whereas adding -0.5 to the negative value would stay above -1 and be
    // cut to 0.
    EXPECT_EQ(Export(RVX_NAMED(rvxiConvert_64f8s_C1RSfs)).resultOf(-0.49999999999999994, {rvxRndFinancial}), -1);
}

TEST(Convert, FloatsRaiseNothingAndKeepTheWholeControlRegister) {
    // No exception mask bit is set, so a conversion that raised an exception for the NaN would
    // trap instead of passing unnoticed.
    constexpr uint32_t kAllUnmasked = mxcsr::kDenormalsAreZero | mxcsr::kUp;
    for (const Export& e : kConversions) {
        if (!e.src.isFloat) continue;
        const Buffer src(4 * e.src.bytes), dst(4 * e.dst.bytes);
        e.src.write(src.data(), NAN);
        for (const uint32_t before : {kAllUnmasked, mxcsr::kDefault})
            for (const int mode : {0, 1, 2}) {
                const FloatScope scope(before, mxcsr::kAll);
                e.call(src.data(), 1, dst.data(), 1, {4 / e.channels(), 1}, {mode, 1});
                // Must be read while scope is alive, as the register is to be compared with what
                // the call left behind.
                EXPECT_EQ(ownGetMxcsr(), before) << e.name;
            }
    }
}

TEST(Convert, InPlace) {
    for (const Shape& shape : kAllShapes) {
        const Image<float> src(shape, 1, hostileValue<float>), image = src;
        // The separate destination supplies the expected bits. Both element types have 4 bytes, so
        // the in-place result is compared through std::bit_cast.
        const Image<uint32_t> apart(shape);
        ASSERT_EQ(rvxiConvert_32f32u_C1RSfs(src.data(), src.step(), apart.data(), apart.step(), src.size(),
                                            rvxRndFinancial, -3),
                  rvxStsNoError);
        ASSERT_EQ(rvxiConvert_32f32u_C1IRSfs(image.data(), image.step(), image.size(), rvxRndFinancial, -3),
                  rvxStsNoError);
        expectPixels("in place", image, [&](int x, int y, int) { return std::bit_cast<float>(apart(x, y)); });
    }
    EXPECT_EQ(rvxiConvert_32f32u_C1IRSfs(nullptr, 4, {0, 1}, rvxRndNear, 0), rvxStsNullPointer);
}

// Widens a row to floats, which hold all 8- and 16-bit integers exactly, and narrows it into the
// front of the same memory. Going forward, a write never passes the reads: 16-bit element 10 lands
// at byte 20, while float 10 starts at byte 40.
template <class Narrow>
void expectRowsThereAndBack() {
    for (const int length : {1, 70, 1031}) {
        const Image<Narrow> original({length, 1}, 1, randomValue<Narrow>);
        const Image<float> row({length, 1});
        ASSERT_EQ(ownsConvert(original.data(), row.data(), length), rvxStsNoError);
        ASSERT_EQ(ownsConvert_Sfs(row.data(), reinterpret_cast<Narrow*>(row.data()), length, rvxRndNear, 0),
                  rvxStsNoError);
        EXPECT_EQ(std::memcmp(row.data(), original.data(), length * sizeof(Narrow)), 0) << length;
    }
}

TEST(Convert, RowsNarrowInPlace) {
    expectRowsThereAndBack<Rvx8u>();
    expectRowsThereAndBack<Rvx16u>();
    expectRowsThereAndBack<Rvx16s>();
}

/// 3 * width wraps to 2 in 32 bits. Rather than stop there, the call must go on until it meets the guard page.
TEST(ConvertDeathTest, CountsElementsIn64Bits) {
    // The buffers hold just the 2 elements a wrapped count would convert, so such a call would
    // return normally and fail the test.
    const Buffer src(2), dst(4);
    EXPECT_DEATH(rvxiConvert_8u16u_C3R(src.data(), 1, dst.data<Rvx16u>(), 1, {0x55555556, 1}), "");
}

}  // namespace
}  // namespace rvx::test
