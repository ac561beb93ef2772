// Convolution against direct sums: the stated chain of fused terms for direct plans, and sums in double precision for
// the plans through the filter and through transforms.
#include <rvxip/convolution.h>

#include <cfenv>
#include <cmath>

#include "operands.h"
#include "support/support.h"

namespace rvx::test {
namespace {

/// The direct plan's chain for D(d, y): the blocks of eight columns over all image rows, then the rest, each term a
/// fused multiply-add, the first term of an image row 0 pass a plain product.
float directChain(const Image<float>& s, const Image<float>& k, int d, int y) {
    // Kernel columns are taken in pieces of eight, with the remainder as one shorter piece: a
    // kernel 19 wide gives blocks = 2 and rest = 3, one 7 wide gives blocks = 0 and rest = 7.
    const int w = s.width(), kw = k.width(), kh = k.height(), blocks = kw / 8, rest = kw % 8;
    float acc = 0;
    bool written = false;
    // Folds into acc the terms of image row j with taps c0 to c0 + n - 1. Alone, such a piece
    // yields w + n - 1 columns starting at c0, and a d outside them gets no term.
    const auto piece = [&](int j, int c0, int n, bool opening) {
        if (d < c0 || d > c0 + w + n - 2) return;
        const int x = d - c0;
        // Past the right end of the image term 0 is left out, but other terms that miss the image
        // still go in with a pixel of zero. With w = 5 and n = 3, x = 5 forms t = 1 and 2, while x
        // = 6 forms a zero term at t = 1 and takes pixel 4 at t = 2. Zero terms count: zero times
        // an infinite tap is NaN, and a zero can change the sign of a zero sum.
        for (int t = x >= w ? 1 : 0; t < n; ++t) {
            const float pixel = x - t >= 0 && x - t < w ? s(x - t, j) : 0.0F;
            const float tap = k(c0 + t, y - j);
            // A product of -0 is kept here, whereas fusing it onto the initial +0 would give +0 in
            // the default rounding mode.
            if (opening && !written) acc = pixel * tap;
            else acc = std::fma(pixel, tap, acc);
            written = true;
        }
    };
    for (int j = std::max(0, y - kh + 1); j <= std::min(s.height() - 1, y); ++j)
        for (int b = 0; b < blocks; ++b) piece(j, 8 * b, 8, j == 0 && b == 0);
    // The remainder comes after the blocks of all rows, not at the end of each row. It holds the
    // plain first product only when the kernel is narrower than eight.
    if (rest)
        for (int j = std::max(0, y - kh + 1); j <= std::min(s.height() - 1, y); ++j)
            piece(j, 8 * blocks, rest, j == 0 && blocks == 0);
    return acc;
}

struct Operands {
    Shape a, b;
    RvxAlgType alg;
    bool exact;  ///< Direct sums, bit for bit.
};

// Runs one case through the size query and the call, then compares with directChain or fullSum.
// Roles settles which operand acts as the image: 3 x 7 with 31 x 2 is taken the other way round.
void expectConvolved(const Operands& o) {
    const Image<float> a(o.a, 1, [] { return randomIn<float>(-4, 4); }),
        b(o.b, 1, [] { return randomIn<float>(-2, 2); });
    const Roles roles(a, b, o.alg);
    const bool valid = roles.valid;
    const Image<float>& image = roles.image(a, b);
    const Image<float>& kernel = roles.kernel(a, b);
    const int kw = kernel.width(), kh = kernel.height(), dw = roles.width, dh = roles.height;
    int bytes = 0;
    ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType32f, 1, o.alg, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    Image<float> dst({dw, dh, 3});
    ASSERT_EQ(rvxiConv_32f_C1R(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(),
                               o.alg, buffer.data()),
              rvxStsNoError);
    // The valid output is the part of the full one that starts at (kw - 1, kh - 1): for 40 x 30
    // with 5 x 4 it is 36 x 27, and its pixel (0, 0) is the full sum at (4, 3).
    const int ox = valid ? kw - 1 : 0, oy = valid ? kh - 1 : 0;
    if (o.exact) {
        expectPixels("direct", dst, [&](int x, int y, int) { return directChain(image, kernel, x, y); });
    } else {
        // Errors of a transform scale with the largest values of the whole image rather than with
        // the pixel at hand, so the tolerance does too; starting at 1 keeps it from vanishing for
        // small sums. An 11 x 11 kernel gives sqrt(121) = 11, hence 2.2e-5 times the largest sum.
        double largest = 1;
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) largest = std::max(largest, std::abs(fullSum(image, kernel, x + ox, y + oy)));
        expectPixels("summed", dst, [&](int x, int y, int) { return float(fullSum(image, kernel, x + ox, y + oy)); },
                     {.tolerance = 2e-6 * largest * std::sqrt(double(kw) * kh)});
    }
}

TEST(Conv32f, MatchesDirectSumsOnEveryPlan) {
    const Operands cases[] = {
        {{5, 3}, {3, 1}, rvxAlgDirect, true},
        {{1, 1}, {1, 1}, rvxAlgAuto, true},
        {{17, 4, 2}, {9, 3}, rvxAlgDirect, true},
        {{9, 20, 0, Guard::inFront}, {17, 2}, rvxAlgDirect, true},
        {{40, 3}, {16, 5}, rvxAlgDirect, true},
        {{35, 2}, {15, 6, 1}, rvxAlgAuto, true},
        {{3, 7}, {31, 2}, rvxAlgDirect, true},
        {{64, 5, 0, Guard::behind, 2}, {7, 7}, rvxAlgDirect, true},
        // Several bands of destination columns, of kernels in one piece and in several.
        {{1000, 4}, {5, 5}, rvxAlgDirect, true},
        // The inside in registers, in several blocks across and down, with a row left over.
        {{130, 12}, {5, 5}, rvxAlgDirect, true},
        {{150, 42, 0, Guard::inFront}, {3, 40}, rvxAlgDirect, true},
        {{200, 5}, {8, 40}, rvxAlgDirect, true},
        {{300, 3, 1}, {9, 30}, rvxAlgDirect, true},
        {{53, 37}, {11, 11}, rvxAlgAuto, false},
        {{100, 60, 1}, {5, 5}, rvxAlgFFT, false},
        {{20, 21}, {20, 21}, rvxAlgFFT, false},
        {{30, 9}, {200, 3}, rvxAlgFFT, false},
        {{40, 30}, {5, 4}, rvxConvValid, false},
        {{5, 4}, {40, 30, 2}, rvxConvValid | rvxAlgDirect, false},
        {{25, 27}, {15, 15}, rvxConvValid, false},
        {{26, 26}, {15, 15}, rvxConvValid, false},
        {{90, 70}, {4, 6}, rvxConvValid | rvxAlgFFT, false},
        {{7, 7}, {7, 7}, rvxConvValid | rvxAlgFFT, false},
    };
    for (const Operands& o : cases) {
        SCOPED_TRACE(testing::Message() << o.a << " with " << o.b << " as " << o.alg);
        expectConvolved(o);
    }
}

TEST(Conv32f, KeepsTheDirectChainThroughSpecialValues) {
    // Zeros of either sign, infinities and NaNs, rounded down too: the zero terms at the ends of rows, the plain first
    // products and the terms that are never formed all show, in values of the frame and of the inside alike.
    const Shape cases[][2] = {
        {{40, 9}, {5, 5}}, {{70, 12, 1}, {9, 3}}, {{37, 20}, {16, 4}}, {{18, 7}, {3, 6}}, {{6, 9}, {6, 2}},
    };
    const auto special = [] {
        return randomBits() % 3 == 0 ? (randomBits() % 2 ? 0.0F : -0.0F) : hostileValue<float>();
    };
    // Rounding down turns the sum of opposite zeros into -0 instead of +0, so the signs of results
    // depend on the mode and on which terms are formed.
    for (const int direction : {FE_TONEAREST, FE_DOWNWARD}) {
        for (const auto& [imageShape, kernelShape] : cases) {
            SCOPED_TRACE(testing::Message() << imageShape << " with " << kernelShape << " rounding " << direction);
            const Image<float> image(imageShape, 1, special), kernel(kernelShape, 1, special);
            Image<float> dst({imageShape.width + kernelShape.width - 1, imageShape.height + kernelShape.height - 1});
            int bytes = 0;
            ASSERT_EQ(rvxiConvGetBufferSize(image.size(), kernel.size(), rvxDataType32f, 1, rvxAlgDirect, &bytes),
                      rvxStsNoError);
            Buffer buffer(bytes);
            // Stays in scope through expectPixels, where directChain computes its sums, so that
            // the model and the call run under one mode.
            const CallerRounding rounding(direction);
            EXPECT_EQ(rvxiConv_32f_C1R(image.data(), image.step(), image.size(), kernel.data(), kernel.step(),
                                       kernel.size(), dst.data(), dst.step(), rvxAlgDirect, buffer.data()),
                      rvxStsNoError);
            // The language does not fix which NaN's bits come out of an operation on two, hence
            // the allowance for any NaN.
            expectPixels("direct", dst, [&](int x, int y, int) { return directChain(image, kernel, x, y); },
                         {.anyNan = true});
        }
    }
}

TEST(Conv32f, AddressesRowsInBytes) {
    // Steps that are no multiple of 4: rows are read and written where the steps put them.
    for (const RvxAlgType alg : {RvxAlgType{rvxAlgDirect}, RvxAlgType{rvxAlgFFT}, RvxAlgType{rvxConvValid},
                                 RvxAlgType{rvxConvValid | rvxAlgFFT}}) {
        const Shape odd = {.width = 12, .height = 5, .oddBytes = 3};
        const Image<float> a(odd, 1, [] { return randomIn<float>(-4, 4); });
        const Image<float> b({3, 2, 0, Guard::behind, 1}, 1, [] { return randomIn<float>(-1, 1); });
        const bool valid = alg & rvxConvValid;
        Image<float> dst({valid ? 10 : 14, valid ? 4 : 6, 0, Guard::behind, 2});
        int bytes = 0;
        ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType32f, 1, alg, &bytes), rvxStsNoError);
        Buffer buffer(bytes);
        ASSERT_EQ(rvxiConv_32f_C1R(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(),
                                   alg, buffer.data()),
                  rvxStsNoError);
        const int o = valid ? 1 : 0, p = valid ? 2 : 0;
        // Six products of at most 4 times 1 bound a sum by 24, so one fixed tolerance serves all
        // four plans.
        expectPixels("odd steps", dst, [&](int x, int y, int) { return float(fullSum(a, b, x + p, y + o)); },
                     {.tolerance = 1e-4});
    }
}

TEST(Conv32f, ChecksArgumentsInOrder) {
    float pixels[64] = {};
    Rvx8u buffer[64];
    const auto conv = rvxiConv_32f_C1R;
    float* p = pixels;
    // Calls break several rules at once, and the expected status is that of the earliest check.
    // Here a null kernel wins over a step of 0, an empty image and a missing buffer.
    EXPECT_EQ(conv(p, 0, {0, 1}, nullptr, 4, {1, 1}, p, 4, 3, nullptr), rvxStsNullPointer);
    EXPECT_EQ(conv(p, 4, {1, 1}, p, 4, {1, 1}, nullptr, 4, 3, nullptr), rvxStsNullPointer);
    EXPECT_EQ(conv(p, 0, {1, 0}, p, 4, {1, 1}, p, 4, 3, nullptr), rvxStsBadSize);
    EXPECT_EQ(conv(p, 0, {1, 1}, p, 4, {0, 1}, p, 4, 3, nullptr), rvxStsBadSize);
    EXPECT_EQ(conv(p, 0, {1, 1}, p, 4, {1, 1}, p, 4, 3, nullptr), rvxStsBadStep);
    EXPECT_EQ(conv(p, 4, {1, 1}, p, 4, {1, 1}, p, -4, 3, nullptr), rvxStsBadStep);
    // The buffer is looked at after the steps and before the algorithm word, so the same word 3
    // gives a null pointer here and a bad algorithm once a buffer is passed.
    EXPECT_EQ(conv(p, 4, {1, 1}, p, 4, {1, 1}, p, 4, 3, nullptr), rvxStsNullPointer);
    EXPECT_EQ(conv(p, 4, {1, 1}, p, 4, {1, 1}, p, 4, 3, buffer), rvxStsBadAlgType);
    EXPECT_EQ(conv(p, 4, {1, 1}, p, 4, {1, 1}, p, 4, 0x20000, buffer), rvxStsBadAlgType);
    // The first operand is wider and the second taller, so neither fits inside the other: 10 - 3 +
    // 1 = 8 columns, but 2 - 5 + 1 = -2 rows.
    EXPECT_EQ(conv(p, 40, {10, 2}, p, 12, {3, 5}, p, 40, rvxConvValid, buffer), rvxStsBadSize);
    EXPECT_EQ(conv(p, 4, {INT32_MAX, 1}, p, 4, {2, 1}, p, 4, rvxAlgDirect, buffer), rvxStsSizeOverflow);
    // The filter compares the destination step with its row.
    int bytes = 0;
    ASSERT_EQ(rvxiConvGetBufferSize({8, 2}, {2, 2}, rvxDataType32f, 1, rvxConvValid, &bytes), rvxStsNoError);
    Buffer work(bytes);
    // The output is 7 x 1, a row of 28 bytes, so a step of 16 is positive and a multiple of 4 yet
    // too short.
    EXPECT_EQ(conv(p, 32, {8, 2}, p + 40, 8, {2, 2}, p + 50, 16, rvxConvValid, work.data()), rvxStsBadStep);
}

/// A seeded life cycle: size queries and calls with random sizes, words and hostile values, on buffers of exactly the
/// reported size.
TEST(Conv32f, LivesThroughRandomCalls) {
    randomState = 54;
    for (int round = 0; round < 80; ++round) {
        const Shape a = {randomIn<int>(1, 70), randomIn<int>(1, 30), int(randomBits() % 3)};
        const Shape b = {randomIn<int>(1, 20), randomIn<int>(1, 20)};
        const RvxAlgType alg = RvxAlgType(randomIn<int>(0, 2) | (randomBits() % 2 ? rvxConvValid : 0) |
                                          (randomBits() % 4 == 0 ? 0x100 : 0));
        const int channels = round % 3 == 0 ? 1 : round % 3 == 1 ? 3 : 4;
        int bytes = 0;
        const RvxStatus sized =
            rvxiConvGetBufferSize({a.width, a.height}, {b.width, b.height}, rvxDataType32f, channels, alg, &bytes);
        const Roles roles(a.width, a.height, b.width, b.height, alg);
        const int dw = roles.width, dh = roles.height;
        // Refusal is expected exactly when Roles finds an empty output, which happens for valid
        // outputs where neither operand covers the other.
        ASSERT_EQ(sized, dw >= 1 && dh >= 1 ? rvxStsNoError : rvxStsBadSize);
        if (sized != rvxStsNoError) continue;
        const Image<float> first(a, channels, hostileValue<float>), second(b, channels, hostileValue<float>);
        // Guards sit on opposite sides of the output and the work buffer and trade sides every two
        // rounds; as channels change with a period of three, twelve rounds meet every pairing.
        Image<float> dst({dw, dh, 1, round % 4 < 2 ? Guard::inFront : Guard::behind}, channels);
        Buffer buffer(bytes, round % 4 < 2 ? Guard::behind : Guard::inFront);
        const auto conv = channels == 1 ? rvxiConv_32f_C1R : channels == 3 ? rvxiConv_32f_C3R : rvxiConv_32f_C4R;
        EXPECT_EQ(conv(first.data(), first.step(), first.size(), second.data(), second.step(), second.size(),
                       dst.data(), dst.step(), alg, buffer.data()),
                  rvxStsNoError);
    }
}

}  // namespace
}  // namespace rvx::test
