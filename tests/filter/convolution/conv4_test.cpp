// Four-channel float convolution: the valid shape's stated trees by pixel class, and double-precision sums for the
// full shape, whose association the plans choose.
#include <rvxip/convolution.h>

#include <cmath>

#include "operands.h"
#include "support/support.h"

namespace rvx::test {
namespace {

/// One destination float of a valid pass over a band of n kernel columns, with p(j) = s(j) * t(j) and d the value
/// before the pass, as the stated table gives it by the pixel's class.
float tree(int n, bool stored, int cls, const float* s, const float* t, float d) {
    // P rounds its product by itself, while F rounds once, after adding the exact product to a.
    // The trees of one n agree in exact arithmetic; which products are rounded alone, and in what
    // order the parts are added, decides the last bits.
    const auto P = [&](int j) { return s[j] * t[j]; };
    const auto F = [&](float a, int j) { return std::fma(s[j], t[j], a); };
    // Class 2 has no flag: it takes the arm left when body and pair are ruled out, and for five
    // columns that arm is the body's too.
    const bool body = cls == 0, pair = cls == 1;
    switch (n) {
    case 1: return stored ? P(0) : F(d, 0);
    case 2:
        if (stored) return pair ? F(P(0), 1) : F(P(1), 0);
        return body ? F(F(d, 0), 1) : pair ? F(d + P(0), 1) : F(F(d, 1), 0);
    case 3:
        if (stored) return body ? F(F(P(2), 0), 1) : pair ? F(F(P(0), 2), 1) : F(F(P(1), 0), 2);
        return body ? F(F(F(d, 2), 0), 1) : pair ? F(F(d, 2) + P(0), 1) : F(F(F(d, 2), 1), 0);
    case 4:
        if (stored) return pair ? F(P(1), 0) + F(P(2), 3) : F(P(1), 0) + F(P(3), 2);
        return body ? F(F(d, 1), 0) + F(P(3), 2) : pair ? ((d + P(1)) + P(0)) + F(P(2), 3) : F(F(d, 2), 0) + F(P(3), 1);
    case 5:
        if (pair) return stored ? F(F(P(1), 0) + F(P(2), 3), 4) : F((F(P(1), 0) + F(P(2), 3)) + d, 4);
        return F(F(F(F(stored ? P(4) : F(d, 4), 3), 2), 1), 0);
    case 6:
        if (pair) return (stored ? F(P(1), 0) + F(P(3), 2) : (F(P(1), 0) + F(P(3), 2)) + d) + F(P(4), 5);
        return F(F(P(4), 2), 0) + F(F(stored ? P(5) : F(d, 5), 3), 1);
    // Seven columns: the caller passes a remainder of 8 and skips 0, so n stays within 1 to 7.
    default:
        if (pair) return F(stored ? F(P(1), 0) + F(P(3), 2) : (F(P(1), 0) + F(P(3), 2)) + d, 6) + F(P(4), 5);
        if (body) return (F(stored ? P(4) : F(d, 4), 2) + F(P(5), 6)) + F(F(P(3), 1), 0);
        return (F(stored ? P(5) : F(d, 5), 2) + F(P(6), 4)) + F(F(P(3), 1), 0);
    }
}

/// The valid direct result: tap rows in order, blocks of eight reflected columns summed by fused steps, then the band
/// of the first kw mod 8 columns through the trees.
float validDirect(const Image<float>& a, const Image<float>& k, int x, int y, int c, int w) {
    // A kernel 17 wide has blocks = 2 and rest = 1: offsets 0 to 15 go through the fused chain,
    // offset 16 through the band.
    const int kw = k.width(), kh = k.height(), blocks = kw / 8, rest = kw % 8;
    float d = 0;
    for (int m = 0; m < kh; ++m)
        for (int b = 0; b < blocks; ++b)
            for (int j = 8 * b; j < 8 * b + 8; ++j) {
                const float term = a(x + j, y + m, c), tap = k(kw - 1 - j, kh - 1 - m, c);
                d = m == 0 && b == 0 && j == 0 ? std::fma(term, tap, 0.0F) : std::fma(term, tap, d);
            }
    // For w = 7, pixels 0 to 3 are class 0, pixels 4 and 5 class 1, and pixel 6 class 2.
    const int cls = x < w / 4 * 4 ? 0 : x < w / 2 * 2 ? 1 : 2;
    // The band starts over at the top tap row once the blocks of all rows are in d; merging the
    // two loops would change the order of the additions.
    for (int m = 0; m < kh && rest; ++m) {
        float s[7], t[7];
        for (int j = 0; j < rest; ++j) {
            s[j] = a(8 * blocks + x + j, y + m, c);
            // Source offset 8 * blocks + j meets tap kw - 1 - (8 * blocks + j), which is rest - 1
            // - j.
            t[j] = k(rest - 1 - j, kh - 1 - m, c);
        }
        // The stored trees ignore d, so they fit just the first row of a kernel under 8 columns;
        // after any block or earlier row, d holds a partial sum that must be kept.
        d = tree(rest, blocks == 0 && m == 0, cls, s, t, d);
    }
    return d;
}

void expectConvolved4(Shape as, Shape bs, RvxAlgType alg, bool exact) {
    const Image<float> a(as, 4, [] { return randomIn<float>(-4, 4); }), b(bs, 4, [] { return randomIn<float>(-2, 2); });
    const Roles roles(a, b, alg);
    const bool valid = roles.valid;
    const Image<float>& image = roles.image(a, b);
    const Image<float>& kernel = roles.kernel(a, b);
    const int kw = kernel.width(), kh = kernel.height(), dw = roles.width, dh = roles.height;
    int bytes = 0;
    ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType32f, 4, alg, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    Image<float> dst({dw, dh, 1, Guard::inFront}, 4);
    ASSERT_EQ(rvxiConv_32f_C4R(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(), alg,
                               buffer.data()),
              rvxStsNoError);
    // Valid pixel (0, 0) is pixel (kw - 1, kh - 1) of the full sum, the first one where the whole
    // kernel lies on the image.
    const int ox = valid ? kw - 1 : 0, oy = valid ? kh - 1 : 0;
    if (exact) {
        expectPixels("valid direct", dst, [&](int x, int y, int c) { return validDirect(image, kernel, x, y, c, dw); });
    } else {
        // The allowed error grows with the root of the tap count: 5e-4 for 5 by 5 taps, 1.2e-3 for
        // 12 by 12.
        expectPixels("summed", dst,
                     [&](int x, int y, int c) { return float(fullSum(image, kernel, x + ox, y + oy, c)); },
                     {.tolerance = 1e-4 * std::sqrt(double(kw) * kh)});
    }
}

TEST(Conv32fC4, FollowsTheTreesOfEveryClass) {
    // w is the output width, chosen to mix the classes: 1 has the last column alone, 2 a pair
    // alone, 8 the body alone, and 15 has twelve, two and one pixels of the three.
    for (const int kw : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 16, 17})
        for (const int w : {1, 2, 3, 5, 6, 8, 15})
            expectConvolved4({w + kw - 1, 4 + (kw % 3), 1}, {kw, 1 + kw % 3}, rvxConvValid, true);
    // The first operand is the smaller one, so it has to serve as the kernel; the output is 36 by
    // 4.
    expectConvolved4({5, 30}, {40, 33, 2}, rvxConvValid | rvxAlgDirect, true);
    // Steps that split elements address rows in bytes.
    expectConvolved4({.width = 20, .height = 6, .oddBytes = 3}, {.width = 9, .height = 3, .oddBytes = 1}, rvxConvValid,
                     true);
}

TEST(Conv32fC4, MatchesSumsOnTheOtherPlans) {
    expectConvolved4({7, 5}, {3, 2}, rvxAlgDirect, false);
    expectConvolved4({.width = 13, .height = 4, .oddBytes = 2}, {.width = 10, .height = 3, .oddBytes = 1}, rvxAlgDirect,
                     false);
    expectConvolved4({20, 3, 1}, {9, 4}, rvxAlgDirect, false);
    // Here the second operand is the larger in both directions, and the full output is 25 by 7.
    expectConvolved4({9, 2}, {17, 6}, rvxAlgDirect, false);
    expectConvolved4({60, 50}, {12, 12}, rvxAlgAuto, false);
    expectConvolved4({30, 20}, {5, 5}, rvxAlgFFT, false);
    expectConvolved4({40, 33}, {16, 15}, rvxConvValid, false);
    expectConvolved4({50, 40}, {6, 3}, rvxConvValid | rvxAlgFFT, false);
}

}  // namespace
}  // namespace rvx::test
