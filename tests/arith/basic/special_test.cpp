// Cases that random operands do not meet.
#include <rvxip/add_sub.h>
#include <rvxip/mul_div.h>
#include <rvxip/unary.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>

#include "exports.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test::arith {
namespace {

constexpr RvxiSize kPixel = {1, 1};

TEST(Divide, FormsDifferNearHalves) {
    using Words = std::array<Rvx16u, 4>;
    // The quotients are just above a half, exactly 6.5, just below 1.5, and 9 / 0. The divisor
    // comes first in the image calls below.
    const Words dividend = {20001, 91, 60001, 9}, divisor = {40001, 14, 40001, 0}, equal = {14, 14, 14, 14};
    Words dst = {};
    // The cut to 1/65536 makes the first quotient 0.5, which rounds to 0. Alpha is not divided, so
    // its zero divisor raises no warning and dst keeps its initial 0.
    EXPECT_EQ(rvxiDiv_16u_AC4RSfs(divisor.data(), 8, dividend.data(), 8, dst.data(), 8, kPixel, 0), rvxStsNoError);
    EXPECT_EQ(dst, (Words{0, 6, 1, 0}));
    // With four colours the quotient is exact, so the first rounds to 1, and 9 / 0 saturates with
    // a warning.
    EXPECT_EQ(rvxiDiv_16u_C4RSfs(divisor.data(), 8, dividend.data(), 8, dst.data(), 8, kPixel, 0), rvxStsDivByZeroMet);
    EXPECT_EQ(dst, (Words{1, 6, 1, 65535}));
    // Unequal constants are cut like the AC4 form. The fourth word is outside the pixel and still
    // holds 65535 from the call before, so the order of the calls matters.
    rvxiDivC_16u_C3RSfs(dividend.data(), 8, divisor.data(), dst.data(), 8, kPixel, 0);
    EXPECT_EQ(dst, (Words{0, 6, 1, 65535}));
    // Equal constants go through the single-precision reciprocal, which puts 91 / 14 just above
    // 6.5.
    rvxiDivC_16u_C3RSfs(dividend.data(), 8, equal.data(), dst.data(), 8, kPixel, 0);
    EXPECT_EQ(dst[1], 7);
}

TEST(Divide, EveryPairOfBytesIsExactInEveryDirection) {
    // The dividend is the column and the divisor the row, so the 65536 pixels cover every pair
    // once.
    const Image<Rvx8u> dividend({256, 256}, 1, [](int x, int, int) { return x; });
    const Image<Rvx8u> divisor({256, 256}, 1, [](int, int y, int) { return y; }), dst({256, 256});
    // Each mode stands beside the function that rounds the same way. std::rint does so because the
    // expectations are computed after the caller's mode has ended.
    const std::pair<int, long double (*)(long double)> directions[] = {
        {FE_TONEAREST, std::rint}, {FE_TOWARDZERO, std::trunc}, {FE_UPWARD, std::ceil}, {FE_DOWNWARD, std::floor}};
    for (const auto& [direction, rounded] : directions) {
        for (int scaleFactor = -17; scaleFactor <= 10; ++scaleFactor) {
            RvxStatus status;
            {
                // The inner block limits the mode to the call, so that the expected values below
                // are not computed in it.
                const CallerRounding rounding(direction);
                status = rvxiDiv_8u_C1RSfs(divisor.data(), divisor.step(), dividend.data(), dividend.step(), dst.data(),
                                           dst.step(), dst.size(), scaleFactor);
            }
            EXPECT_EQ(status, rvxStsDivByZeroMet);
            const std::string what = "rvxiDiv_8u_C1RSfs in direction " + std::to_string(direction) +
                                     " at scale factor " + std::to_string(scaleFactor);
            // Above scale factor 8 no quotient is computed, so none rounds up.
            if (!expectPixels(what, dst, [&](int x, int y, int) {
                    // Division by zero saturates whatever the scale factor and direction: 255 for
                    // a nonzero dividend, 0 for 0 / 0.
                    if (y == 0) return Rvx8u(x ? 255 : 0);
                    // Rounding upward would otherwise give 1 for 255 / 1 at scale factor 9, which
                    // is about 0.498.
                    if (scaleFactor > 8) return Rvx8u(0);
                    return Rvx8u(std::min(255.0L, rounded(std::ldexp((long double)x, -scaleFactor) / y)));
                }))
                return;
        }
    }
}

TEST(Divide, ByATinyConstantStaysFinite) {
    // The reciprocal of 2^-140 overflows a float. Multiplying by it would turn 0 into NaN and tiny
    // / tiny into infinity instead of 1. The divisor 3 still goes through its rounded reciprocal.
    const float tiny = 0x1p-140f, value[] = {tiny, tiny, 3};
    std::array<float, 3> pixel = {0, tiny, 5};
    EXPECT_EQ(rvxiDivC_32f_C3IR(value, pixel.data(), 12, kPixel), rvxStsNoError);
    EXPECT_EQ(pixel, (std::array<float, 3>{0, 1, 5 * (1 / value[2])}));

    // Toward zero the reciprocal is finite, and the quotient is the product with it.
    const CallerRounding towardZero(FE_TOWARDZERO);
    float half = 0.5f;
    EXPECT_EQ(rvxiDivC_32f_C1IR(0x1p-128f, &half, 4, kPixel), rvxStsNoError);
    // The reciprocal 2^128 is just too large for a float, and toward zero it stops at the largest
    // one. The true quotient would be 2^127, slightly more than this product.
    EXPECT_EQ(half, 0.5f * std::numeric_limits<float>::max());
}

TEST(Rounding, OnlySomeFunctionsFollowTheCaller) {
    const CallerRounding upward(FE_UPWARD);
    const Rvx16u three = 3, seven = 7, five = 5;
    Rvx16u dst = 0;
    // Folds the status into the value: any status but zero gives -1, which no Rvx16u equals. The
    // call is an argument, so dst is written before the lambda reads it.
    const auto result = [&](RvxStatus status) { return status ? -1 : dst; };
    // 7 / 3 is 2.33 and rises to 3 in the caller's mode.
    EXPECT_EQ(result(rvxiDiv_16u_C1RSfs(&three, 2, &seven, 2, &dst, 2, kPixel, 0)), 3);
    // The tiny quotient stays 0 even upward.
    EXPECT_EQ(result(rvxiDiv_16u_C1RSfs(&three, 2, &seven, 2, &dst, 2, kPixel, 17)), 0);
    EXPECT_EQ(result(rvxiDivC_16u_C1RSfs(&seven, 2, 3, &dst, 2, kPixel, 0)), 3);
    // 5 / 2 is 2.5, which upward would be 3; this case takes the even neighbour instead.
    EXPECT_EQ(result(rvxiDivC_16u_C1RSfs(&five, 2, 1, &dst, 2, kPixel, 1)), 2);
    const Rvx16s signedSeven = 7;
    Rvx16s signedDst = 0;
    EXPECT_EQ(rvxiDivC_16s_C1RSfs(&signedSeven, 2, 3, &signedDst, 2, kPixel, 0), rvxStsNoError);
    EXPECT_EQ(signedDst, 3);
    // From here to the exponential the caller's mode has no effect: 2.33, 2.24, 1.10 and 20.09 all
    // go to the nearest integer.
    EXPECT_EQ(result(rvxiDiv_Round_16u_C1RSfs(&three, 2, &seven, 2, &dst, 2, kPixel, rvxRndNear, 0)), 2);
    EXPECT_EQ(result(rvxiSqrt_16u_C1RSfs(&five, 2, &dst, 2, kPixel, 0)), 2);
    EXPECT_EQ(result(rvxiLn_16u_C1RSfs(&three, 2, &dst, 2, kPixel, 0)), 1);
    EXPECT_EQ(result(rvxiExp_16u_C1RSfs(&three, 2, &dst, 2, kPixel, 0)), 20);
    const double third = 0.34;
    // The product is 2.38, which to nearest would be 2.
    EXPECT_EQ(result(rvxiMulC64f_16u_C1R(&seven, 2, &third, &dst, 2, kPixel, rvxHintFast, 3)), 3);
}

TEST(Exp, ReportsAnOverflowInAnEarlierRow) {
    // e^89 is beyond the largest float and e^0 is 1, so the warning from the first row must
    // outlast a second row that raises none.
    float column[] = {89, 0};
    EXPECT_EQ(rvxiExp_32f_C1IR(column, 4, {1, 2}), rvxStsOverflowMet);
}

/// The exponentials and logarithms of floats reduce their arguments and pick their table entries in their own mode.
TEST(FloatExpAndLn, GiveTheBitsOfTheDefaultsInEveryCallerMode) {
    // The C1 ranges run from results that underflow to zero up to overflow for the exponential,
    // and from denormal arguments up to the largest floats for the logarithm. The C3 ranges stay
    // near 0 and 1, where the results are close to 1 and 0.
    const std::pair<Named<RvxStatus(const Rvx32f*, int, Rvx32f*, int, RvxiSize)>, double (*)()> cases[] = {
        {RVX_NAMED(rvxiExp_32f_C1R), [] { return randomIn(-104.0, 89.0); }},
        {RVX_NAMED(rvxiExp_32f_C3R), [] { return randomIn(-1.0, 1.0); }},
        {RVX_NAMED(rvxiLn_32f_C1R), [] { return std::ldexp(randomIn(1.0, 2.0), randomIn(-149, 127)); }},
        {RVX_NAMED(rvxiLn_32f_C3R), [] { return randomIn(0.5, 2.0); }},
    };
    for (const auto& [function, argument] : cases) {
        const int channels = std::string_view(function.name).ends_with("C3R") ? 3 : 1;
        // Filled once, outside the lambda, so that every run works on the same random arguments.
        const Image<Rvx32f> src({67, 5}, channels, [&] { return float(argument()); });
        SCOPED_TRACE(function.name);
        expectTheDefaultsInEveryMode([&] {
            const Image<Rvx32f> dst(src.shape, channels);
            const RvxStatus status = function(src.data(), src.step(), dst.data(), dst.step(), src.size());
            return bytesOf(status, dst);
        });
    }
}

TEST(Ln, PairsFollowPiecesAndAddresses) {
    constexpr int kScaleFactor = -8;
    const int value = 11999;  // 2405 alone, 2404 beside itself
    // If both ways rounded alike, the test could not tell a paired element from a single one.
    ASSERT_NE(std::rint(singleLogarithm(value, nullptr, kScaleFactor)),
              std::rint(singleLogarithm(value, &value, kScaleFactor)));

    // 31 is too short for pairs and 32 just long enough. 287 leaves a second piece of 31, and 600
    // runs once with equal offsets and once with different ones.
    const struct {
        int width, srcOffset, dstOffset;
    } cases[] = {{31, 0, 0}, {32, 0, 0}, {287, 3, 3}, {600, 1, 1}, {600, 1, 2}};
    for (const auto& [width, srcOffset, dstOffset] : cases) {
        const Shape shape = {.width = 700, .height = 1, .guard = Guard::inFront};
        // About three in four elements are the telling value; the rest also bring in partners that
        // are zero or negative.
        const Image<Rvx16s> src(shape, 1, [&] { return randomBits() % 4 ? value : randomValue<Rvx16s>(); }), dst(shape);
        rvxiLn_16s_C1RSfs(src.data(srcOffset), 2, dst.data(dstOffset), 2, {width, 1}, kScaleFactor);
        for (int x = 0; x < width; ++x) {
            // Rows are worked in pieces of 256, and `head` counts the elements before the first
            // aligned group of eight. At width 600, offset 1 and x = 520, length is 88, head is 7
            // and position is 1. The head is the same in each piece because 256 is a multiple of
            // 8.
            const int length = std::min(256, width - x / 256 * 256), head = (8 - srcOffset) % 8,
                      position = x % 256 - head;
            // Pairs exist only in whole groups of eight after the head, and only if source and
            // destination are equally offset. In that piece of 88, positions 0 to 79 are paired
            // and the last element is alone.
            const bool paired =
                srcOffset == dstOffset && length >= 32 && position >= 0 && position < (length - head) / 8 * 8;
            // Partners sit four apart within their group: position 1 goes with 5, and 5 with 1.
            const int own = src(srcOffset + x, 0),
                      partner = paired ? src(srcOffset + x + (position % 8 < 4 ? 4 : -4), 0) : 0;
            const double wanted =
                own <= 0 ? -32768 : std::rint(singleLogarithm(own, paired ? &partner : nullptr, kScaleFactor));
            ASSERT_EQ(dst(dstOffset + x, 0), wanted) << x << " of " << width;
        }
    }
}

TEST(Warnings, IgnoreAlphaAndTheEndOfARow) {
    // Alpha holds values that would raise a warning if used: -1 under a root or logarithm, and 0
    // as a divisor.
    const Image<float> floats({5, 2}, 4, [](int, int, int c) { return c < 3 ? 4 : -1; }),
        zeroAlpha({5, 2}, 4, [](int, int, int c) { return c < 3; });
    EXPECT_EQ(rvxiSqrt_32f_AC4IR(floats.data(), floats.step(), floats.size()), rvxStsNoError);
    EXPECT_EQ(rvxiDiv_32f_AC4IR(zeroAlpha.data(), zeroAlpha.step(), floats.data(), floats.step(), floats.size()),
              rvxStsNoError);
    const Image<Rvx16s> words({5, 2}, 4, [](int, int, int c) { return c < 3 ? 4 : -1; });
    EXPECT_EQ(rvxiSqrt_16s_AC4IRSfs(words.data(), words.step(), words.size(), 0), rvxStsNoError);
    // As one C3 pixel a row ends just before its -1, so reading one element too far would warn.
    // The square root above has turned each 4 into 2, still positive.
    EXPECT_EQ(rvxiLn_16s_C3IRSfs(words.data(), words.step(), {1, 2}, 0), rvxStsNoError);
    const Image<Rvx8u> bytes({5, 2}, 1, [] { return 9; });
    EXPECT_EQ(rvxiLn_8u_C1IRSfs(bytes.data(), bytes.step(), bytes.size(), 0), rvxStsNoError);
}

TEST(Alpha, KeepsItsBitsInPlace) {
    // Negative zero, a signalling NaN, a denormal and a negative quiet NaN.
    constexpr uint32_t kAlphas[] = {0x80000000, 0x7F800001, 0x00000001, 0xFFC00001};
    constexpr RvxiSize kRow = {4, 1};
    // The alphas here differ from 1 so that an operation reaching alpha would show, for instance
    // by a product with 0 or a division by it.
    const float values[] = {2, 3, 4}, other[16] = {1, 1, 1, -1, 1, 1, 1, 0, 1, 1, 1, 2, 1, 1, 1, 3};
    const std::function<RvxStatus(float*)> forms[] = {
        [&](float* p) { return rvxiAdd_32f_AC4IR(other, 64, p, 64, kRow); },
        [&](float* p) { return rvxiSub_32f_AC4IR(other, 64, p, 64, kRow); },
        [&](float* p) { return rvxiMul_32f_AC4IR(other, 64, p, 64, kRow); },
        [&](float* p) { return rvxiDiv_32f_AC4IR(other, 64, p, 64, kRow); },
        [&](float* p) { return rvxiAddC_32f_AC4IR(values, p, 64, kRow); },
        [&](float* p) { return rvxiSubC_32f_AC4IR(values, p, 64, kRow); },
        [&](float* p) { return rvxiMulC_32f_AC4IR(values, p, 64, kRow); },
        [&](float* p) { return rvxiDivC_32f_AC4IR(values, p, 64, kRow); },
        [&](float* p) { return rvxiAbs_32f_AC4IR(p, 64, kRow); },
        [&](float* p) { return rvxiSqr_32f_AC4IR(p, 64, kRow); },
        [&](float* p) { return rvxiSqrt_32f_AC4IR(p, 64, kRow); },
    };
    for (const auto& form : forms) {
        // Rebuilt for each form because the calls work in place. Zero colours raise no warning in
        // any of them.
        std::array<uint32_t, 16> pixels = {};
        for (int i = 0; i < 4; ++i) pixels[4 * i + 3] = kAlphas[i];
        EXPECT_EQ(form(reinterpret_cast<float*>(pixels.data())), rvxStsNoError);
        // Compared as integers, since as floats a NaN differs from itself and negative zero equals
        // zero.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pixels[4 * i + 3], kAlphas[i]) << "form " << &form - forms;
    }
}

TEST(LongRows, AreDoneWhole) {
    // A row of more than 2^31 elements, which a 32-bit count of them would cut short.
    constexpr int kWidth = (1 << 29) + 1;
    const auto row = zeroBlock(int64_t{4} * kWidth);
    const Rvx8u values[] = {1, 2, 3, 4};
    // With a single row the step is not needed to reach another, so 1 will do.
    EXPECT_EQ(rvxiAddC_8u_C4IRSfs(values, row.get(), 1, {kWidth, 1}, 0), rvxStsNoError);
    // Adding the row to itself at scale factor -1 multiplies it by four: 1, 2, 3, 4 become 4, 8,
    // 12, 16. The squares are then 16, 64, 144 and 256, which saturates to 255.
    EXPECT_EQ(rvxiAdd_8u_C4IRSfs(row.get(), 1, row.get(), 1, {kWidth, 1}, -1), rvxStsNoError);
    EXPECT_EQ(rvxiSqr_8u_C4IRSfs(row.get(), 1, {kWidth, 1}, 0), rvxStsNoError);
    // The last pixel lies past the first 2^31 elements, so a shortened count would leave it zero.
    const Rvx8u* const last = &row[int64_t{4} * kWidth - 4];
    EXPECT_EQ((std::array<int, 4>{last[0], last[1], last[2], last[3]}), (std::array<int, 4>{16, 64, 144, 255}));
}

TEST(LargeCalls, CheckNoStep) {
    Rvx8u dividend = 9;
    const Rvx8u divisor = 3;
    // Steps of 0 and -2^40 must be accepted without an error. With one row neither is needed to
    // find an element.
    EXPECT_EQ(rvxiDiv_8u_C1IRSfs_L(&divisor, 0, &dividend, -(int64_t{1} << 40), {1, 1}, 0), rvxStsNoError);
    EXPECT_EQ(dividend, 3);
}

TEST(LargeCalls, ReachRowsBeyond2GB) {
    // One more than the largest 32-bit int, so a step narrowed to 32 bits would miss the second
    // row. The block has 8 more bytes for that row's four words.
    constexpr int64_t kStep = int64_t{1} << 31;
    const auto rows = zeroBlock(kStep + 8);
    const Rvx16s values[] = {1, -2, 3, -4};
    EXPECT_EQ(rvxiAddC_16s_C4IRSfs_L(values, reinterpret_cast<Rvx16s*>(rows.get()), kStep, {1, 2}, 0), rvxStsNoError);
    Rvx16s last[4];
    // The block started as zeros, so the second row must equal the constants. Copying the bytes
    // avoids reading them through another type.
    std::memcpy(last, &rows[kStep], sizeof last);
    EXPECT_EQ((std::array<int, 4>{last[0], last[1], last[2], last[3]}), (std::array<int, 4>{1, -2, 3, -4}));
}

}  // namespace
}  // namespace rvx::test::arith
