// Three-channel float convolution: every destination float against its stated expression, written here as text and
// evaluated term by term, in the stated order of steps; double-precision sums for the transform plans.
#include <rvxip/convolution.h>

#include <cmath>
#include <map>
#include <string>

#include "operands.h"
#include "support/support.h"

namespace rvx::test {
namespace {

/// The classes of a float in a row of `pixels` pixels followed by `edge` floats of right edge.
std::string classOf(int f, int pixels, int edge, bool sixes) {
    // A row is taken in blocks of 8 pixels, or 24 floats, then in pieces of 4, 2 and 1 pixels as
    // the bits of the width say, then the edge. In a row of 15 pixels, float 43 is 19 after the
    // block, 7 after the piece of four and 1 after the piece of two, so its class is b1.
    const int blocks = pixels / 8;
    if (f < 24 * blocks) {
        if (!sixes) return "b8";
        // The upper 8 floats of a block are tested first, so they are b8high even in the last
        // block, and b8last covers only its first 16. The valid table has no b8high entry for
        // width 6, so those floats use its default form.
        return f % 24 >= 16 ? "b8high" : f >= 24 * (blocks - 1) ? "b8last" : "b8";
    }
    // From here on f counts from the start of the current piece, so each piece that is passed over
    // has to be subtracted before the next test.
    f -= 24 * blocks;
    if (pixels & 4) {
        // The 12 floats of four pixels split into 8 and 4. Neither table names b4a, so the first 8
        // use the default form and only the last 4 differ.
        if (f < 12) return f < 8 ? "b4a" : "b4b";
        f -= 12;
    }
    if (pixels & 2) {
        if (f < 6) return "b2";
        f -= 6;
    }
    if (pixels & 1) {
        if (f < 3) return "b1";
        f -= 3;
    }
    // What is left belongs to the right edge. A valid row has an edge of 0, so reaching this line
    // there reports a failure. The widest edge, for 8 kernel columns, is 21 floats: 8 in e0, 8 in
    // e1 and 5 in e2.
    EXPECT_LT(f, edge);
    return f < 8 ? "e0" : f < 16 ? "e1" : "e2";
}

using Forms = std::map<std::string, std::pair<std::string, std::string>>;  // class: store, add

/// Valid members of width 1 to 7, and the valid groups of eight columns (index 8).
const std::map<int, Forms> kValid = {
    {1, {{"", {"P(0)", "F(D, 0)"}}}},
    {2, {{"", {"F(P(1), 0)", "F(F(D, 0), 1)"}}, {"b4b", {"F(P(1), 0)", "D + F(P(1), 0)"}}}},
    {3, {{"", {"F(F(P(2), 1), 0)", "F(F(F(D, 2), 1), 0)"}}, {"b4b", {"F(F(P(2), 1), 0)", "D + F(F(P(2), 1), 0)"}}}},
    {4,
     {{"", {"F(P(2), 1) + F(P(3), 0)", "F(F(D, 0), 3) + F(P(2), 1)"}},
      {"b4b", {"F(P(2), 1) + F(P(3), 0)", "D + (F(P(2), 1) + F(P(3), 0))"}},
      {"b2", {"F(F(F(P(0), 2), 1), 3)", "F(F(D, 2), 3) + F(P(0), 1)"}},
      {"b1", {"F(P(2), 1) + F(P(3), 0)", "F(F(D, 1), 0) + F(P(2), 3)"}}}},
    {5,
     {{"", {"F(F(F(F(P(2), 1), 3), 4), 0)", "F(F(F(F(F(D, 2), 1), 3), 4), 0)"}},
      {"b4b", {"F(F(F(F(P(2), 1), 3), 4), 0)", "D + F(F(F(F(P(2), 1), 3), 4), 0)"}},
      {"b2", {"F(F(P(0), 4), 3) + F(P(1), 2)", "F(F(D, 4) + P(0), 3) + F(P(1), 2)"}}}},
    {6,
     {{"b8", {"F(F(F(F(F(P(4), 2), 1), 3), 0), 5)", "F(F(F(F(F(F(D, 4), 2), 1), 3), 0), 5)"}},
      {"b8last", {"F(F(F(P(2), 1) + F(P(3), 0), 4), 5)", "F(F(D + (F(P(2), 1) + F(P(3), 0)), 4), 5)"}},
      {"", {"F(F(F(F(F(P(4), 2), 1), 3), 0), 5)", "F(F(F(D, 5), 2), 3) + F(F(P(4), 1), 0)"}},
      {"b4b", {"F(F(F(F(F(P(0), 2), 1), 3), 4), 5)", "D + F(F(F(F(F(P(0), 2), 1), 3), 4), 5)"}},
      {"b2", {"F(F(F(P(0), 3) + F(P(1), 2), 4), 5)", "F(F(D, 2), 3) + (F(P(0), 5) + F(P(1), 4))"}}}},
    {7,
     {{"b8", {"F(F(F(F(F(F(P(4), 2), 1), 3), 0), 5), 6)", "F(F(F(D, 6), 4) + F(F(F(P(3), 0), 5), 1), 2)"}},
      {"", {"(F(P(6), 4) + F(P(5), 1)) + F(F(P(2), 3), 0)", "(F(F(D, 5), 1) + F(P(6), 4)) + F(F(P(2), 3), 0)"}},
      {"b4b", {"(F(P(6), 4) + F(P(5), 1)) + F(F(P(2), 3), 0)", "D + ((F(P(6), 4) + F(P(5), 1)) + F(F(P(2), 3), 0))"}},
      {"b2", {"F(F(F(F(P(0), 3) + F(P(2), 1), 4), 5), 6)", "F(F(D, 4), 3) + (F(P(0), 6) + F(F(P(2), 1), 5))"}}}},
    {8,
     {{"b8",
       {"F(F(P(6), 4), 1) + F(F(F(F(P(3), 0), 7), 5), 2)", "(F(F(F(P(3), 0), 6), 4) + F(F(D, 7), 5)) + F(P(2), 1)"}},
      {"",
       {"(F(P(6), 4) + F(P(7), 5)) + (F(P(1), 0) + F(P(2), 3))",
        "(F(F(D, 6), 4) + F(P(7), 5)) + (F(P(1), 0) + F(P(2), 3))"}},
      {"b4b",
       {"(F(P(6), 4) + F(P(7), 5)) + (F(P(1), 0) + F(P(2), 3))",
        "((F(P(6), 4) + F(P(7), 5)) + (F(P(1), 0) + F(P(2), 3))) + D"}},
      {"b2",
       {"(F(F(P(3), 0), 6) + F(P(2), 7)) + F(F(P(4), 5), 1)",
        "(F(F(P(3), 0), 6) + F(P(2), 7)) + (F(D, 5) + F(P(4), 1))"}}}},
};

/// Full members of width 1 to 7, and the full groups of eight columns (index 8).
const std::map<int, Forms> kFull = {
    {1, {{"", {"P(0)", "F(D, 0)"}}}},
    {2,
     {{"", {"F(P(1), 0)", "F(F(D, 0), 1)"}},
      {"b4b", {"F(P(1), 0)", "F(P(1), 0) + D"}},
      {"b1", {"F(P(1), 0)", "F(F(D, 1), 0)"}},
      {"e0", {"P(1)", "F(D, 1)"}}}},
    {3,
     {{"", {"F(F(P(2), 1), 0)", "F(F(F(D, 2), 1), 0)"}},
      {"b4b", {"F(F(P(2), 1), 0)", "F(F(P(2), 1), 0) + D"}},
      {"e0", {"F(P(2), 1)", "F(F(D, 2), 1)"}}}},
    {4,
     {{"", {"F(P(3), 0) + F(P(2), 1)", "F(F(D, 0), 3) + F(P(2), 1)"}},
      {"b4b", {"F(P(3), 0) + F(P(2), 1)", "(F(P(3), 0) + F(P(2), 1)) + D"}},
      {"b2", {"F(F(F(P(3), 2), 1), 0)", "F(F(P(3), 2), 0) + F(D, 1)"}},
      {"b1", {"F(P(3), 0) + F(P(2), 1)", "F(F(D, 1), 0) + F(P(2), 3)"}},
      {"e0", {"F(F(P(2), 1), 3)", "F(F(F(D, 2), 1), 3)"}},
      {"e1", {"P(3)", "F(D, 3)"}}}},
    {5,
     {{"", {"F(F(F(F(P(2), 1), 3), 0), 4)", "F(F(F(F(F(D, 2), 1), 3), 0), 4)"}},
      {"b4b", {"F(F(F(F(P(2), 1), 3), 0), 4)", "F(F(F(F(P(2), 1), 3), 0), 4) + D"}},
      {"b2", {"F(F(P(3), 2), 0) + F(P(4), 1)", "(F(D, 1) + F(P(3), 2)) + F(P(4), 0)"}},
      {"b1", {"F(F(F(F(P(4), 2), 1), 3), 0)", "F(F(F(F(F(D, 4), 2), 1), 3), 0)"}},
      {"e0", {"F(P(3), 4) + F(P(2), 1)", "F(F(D, 4), 3) + F(P(2), 1)"}},
      {"e1", {"F(P(3), 4)", "F(F(D, 4), 3)"}}}},
    {6,
     {{"", {"F(F(F(P(5), 4), 0), 3) + F(P(2), 1)", "F(F(P(1), 0), 4) + F(F(F(D, 2), 3), 5)"}},
      {"b4b", {"F(F(P(1), 0), 4) + F(F(P(2), 3), 5)", "(F(F(P(1), 0), 4) + F(F(P(2), 3), 5)) + D"}},
      {"b2", {"F(F(P(3), 2), 0) + F(F(P(5), 4), 1)", "(F(P(4), 1) + F(D, 2)) + (F(P(5), 0) + P(3))"}},
      {"b1", {"F(F(F(F(F(P(4), 2), 1), 3), 0), 5)", "F(F(P(4), 1), 0) + F(F(F(D, 5), 2), 3)"}},
      {"e0", {"F(F(F(F(P(2), 1), 3), 5), 4)", "F(F(F(F(F(D, 2), 1), 3), 5), 4)"}},
      {"e1", {"F(F(P(5), 4), 3)", "F(F(F(D, 4), 5), 3)"}}}},
    {7,
     {{"", {"(F(P(1), 0) + F(P(2), 3)) + F(F(P(6), 5), 4)", "(F(F(D, 1), 0) + F(P(2), 3)) + F(F(P(6), 5), 4)"}},
      {"b4b", {"(F(P(1), 0) + F(P(2), 3)) + F(F(P(6), 5), 4)", "((F(P(1), 0) + F(P(2), 3)) + F(F(P(6), 5), 4)) + D"}},
      {"b2", {"F(F(P(3), 2), 0) + F(F(F(P(5), 4), 6), 1)", "((F(P(4), 1) + F(D, 2)) + (F(P(5), 0) + P(6))) + P(3)"}},
      {"b1", {"(F(P(5), 1) + F(P(6), 4)) + F(F(P(2), 3), 0)", "(F(F(D, 5), 1) + F(P(6), 4)) + F(F(P(2), 3), 0)"}},
      {"e0", {"F(F(F(P(5), 4), 6), 3) + F(P(2), 1)", "F(F(P(1), 6), 4) + F(F(F(D, 2), 3), 5)"}},
      {"e1", {"F(F(F(P(5), 4), 6), 3)", "F(F(F(F(D, 4), 5), 6), 3)"}},
      {"e2", {"P(6)", "F(D, 6)"}}}},
    {8,
     {{"",
       {"(F(P(1), 0) + F(P(2), 3)) + (F(P(6), 4) + F(P(7), 5))",
        "(F(F(D, 1), 0) + F(P(2), 3)) + (F(P(6), 4) + F(P(7), 5))"}},
      {"b4b",
       {"(F(P(1), 0) + F(P(2), 3)) + (F(P(6), 4) + F(P(7), 5))",
        "((F(P(1), 0) + F(P(2), 3)) + (F(P(6), 4) + F(P(7), 5))) + D"}},
      {"b2",
       {"(F(F(P(5), 4), 1) + F(P(6), 2)) + F(F(P(3), 0), 7)",
        "((F(P(4), 1) + F(D, 2)) + (F(P(5), 0) + F(P(6), 7))) + P(3)"}},
      {"b1",
       {"(F(P(6), 4) + F(P(7), 5)) + (F(P(1), 0) + F(P(2), 3))",
        "(F(F(D, 6), 4) + F(P(7), 5)) + (F(P(1), 0) + F(P(2), 3))"}},
      {"e0", {"(F(P(1), 6) + F(P(2), 3)) + F(F(P(7), 5), 4)", "(F(F(D, 1), 6) + F(P(2), 3)) + F(F(P(7), 5), 4)"}},
      {"e1", {"F(F(F(F(P(3), 7), 6), 5), 4)", "F(F(F(F(F(D, 3), 7), 6), 5), 4)"}},
      {"e2", {"F(P(7), 6)", "F(F(D, 7), 6)"}}}},
};

// Only the classes that differ from the rest of their width are listed, and the empty name is the
// default for the others. A width missing from the table throws, so callers must not ask for width
// 0. The returned reference points into the table, which outlives each call.
const std::string& formOf(const std::map<int, Forms>& table, int n, const std::string& cls, bool stored) {
    const Forms& forms = table.at(n);
    const auto& pair = forms.count(cls) ? forms.at(cls) : forms.at("");
    return stored ? pair.first : pair.second;
}

/// One step: n terms s[i] * t[i] onto d by the form of the float's class.
float step(const std::map<int, Forms>& table, int n, const std::string& cls, bool stored, const float* s,
           const float* t, float d) {
    // P(i) is the product of term i and F(v, i) adds that term to v. The forms of one width sum
    // the same terms but round differently: with two valid terms, b4b adds as D + F(P(1), 0),
    // while the default is F(F(D, 0), 1).
    return Expression(formOf(table, n, cls, stored), s, t, d).value();
}

/// The valid result at (x, y, c): the groups of eight columns, kernel rows from the last up, then the rest.
float validModel(const Image<float>& a, const Image<float>& k, int x, int y, int c, int w) {
    // A kernel of 23 columns has 2 groups and a rest of 7; one of 16 has 2 groups and no rest.
    const int kw = k.width(), kh = k.height(), groups = kw / 8, rest = kw % 8;
    float d = 0, s[8], t[8];
    for (int j = 0; j < kh; ++j)
        for (int g = 0; g < groups; ++g) {
            // Image columns ascend while kernel columns and rows descend, as convolution requires.
            // With a kernel width of 9, the group pairs image columns x to x + 7 with kernel
            // columns 8 to 1, and the rest pairs x + 8 with column 0.
            for (int l = 0; l < 8; ++l) s[l] = a(x + 8 * g + l, y + j, c), t[l] = k(kw - 1 - 8 * g - l, kh - 1 - j, c);
            // Only the first step of a pixel stores. The store forms never read D, so the initial
            // 0 plays no part in the valid result.
            d = step(kValid, 8, classOf(3 * x + c, w, 0, false), j == 0 && g == 0, s, t, d);
        }
    // The rest starts again at the first row after the groups have gone through all of theirs.
    // Merging the two loops would keep the same terms but change the order of rounding. The test
    // of rest skips a width of 0, for which the table has no entry.
    for (int j = 0; j < kh && rest; ++j) {
        for (int i = 0; i < rest; ++i) s[i] = a(x + 8 * groups + i, y + j, c), t[i] = k(rest - 1 - i, kh - 1 - j, c);
        // A rest step stores only when the kernel is narrower than 8, since otherwise a group has
        // already stored. The finer classes within a block are asked for at width 6 only.
        d = step(kValid, rest, classOf(3 * x + c, w, 0, rest == 6), groups == 0 && j == 0, s, t, d);
    }
    return d;
}

/// The full result at (x, y, c): image rows ascending, each row's groups ascending, then the rest's steps.
float fullModel(const Image<float>& a, const Image<float>& k, int x, int y, int c) {
    const int w1 = a.width(), kw = k.width(), kh = k.height(), groups = kw / 8, rest = kw % 8;
    float d = 0, s[8], t[8];
    // A band is n kernel columns, starting at first, applied to one image row. Its output is a row
    // of its own, w1 + n - 1 pixels long, and span is the position of x in it.
    const auto band = [&](int r, int first, int n, bool stored) {
        const int span = x - first;
        // Outside its own row a band takes no step at all, so d keeps its exact value. If the
        // storing band is passed over in this way, the later ones add onto 0.
        if (span < 0 || span > w1 + n - 2) return;
        for (int i = 0; i < n; ++i) {
            // Terms beyond either end of the image become zeros instead of being dropped, because
            // the form may name any of the n terms. At span 0 only term 0 comes from the image.
            s[i] = span - i >= 0 && span - i < w1 ? a(span - i, r, c) : 0.0F;
            t[i] = k(first + i, y - r, c);
        }
        // The class is looked up by the position within the band, not within the whole output, so
        // one pixel can have different classes in different bands. The edge is the n - 1 pixels by
        // which the band reaches past the image.
        d = step(kFull, n, classOf(3 * span + c, w1, 3 * (n - 1), false), stored, s, t, d);
    };
    // These bounds keep the kernel row y - r within 0 to kh - 1 and r within the image. With an
    // image of 3 rows and a kernel of 40, output row 41 uses image row 2 alone.
    const int r0 = std::max(0, y - kh + 1), r1 = std::min(y, a.height() - 1);
    // Storing is tied to image row 0. From output row kh onwards r0 is at least 1, so the first
    // step there is already an addition onto 0.
    for (int r = r0; r <= r1; ++r)
        for (int g = 0; g < groups; ++g) band(r, 8 * g, 8, r == 0 && g == 0);
    for (int r = r0; r <= r1 && rest; ++r) band(r, 8 * groups, rest, r == 0 && groups == 0);
    return d;
}

// Exact cases must match the step-by-step models, and the others only a double-precision sum
// within a tolerance. The caller has to know which plan its sizes and algorithm lead to and set
// the flag to suit.
void expectConvolved3(Shape as, Shape bs, RvxAlgType alg, bool exact) {
    SCOPED_TRACE(testing::Message() << as << " with " << bs << " as " << alg);
    const Image<float> a(as, 3, [] { return randomIn<float>(-4, 4); }), b(bs, 3, [] { return randomIn<float>(-2, 2); });
    // The roles tell which operand serves as the kernel, as either may come first. The models use
    // image and kernel in these roles, while the library gets the operands in the order given and
    // must reach the same choice itself.
    const Roles roles(a, b, alg);
    const Image<float>& image = roles.image(a, b);
    const Image<float>& kernel = roles.kernel(a, b);
    int bytes = 0;
    ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType32f, 3, alg, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    Image<float> dst({roles.width, roles.height, 1, Guard::inFront}, 3);
    ASSERT_EQ(rvxiConv_32f_C3R(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(), alg,
                               buffer.data()),
              rvxStsNoError);
    // The models repeat the rounding of every step, so neither exact comparison is given a
    // tolerance.
    if (exact && roles.valid) {
        expectPixels("valid", dst,
                     [&](int x, int y, int c) { return validModel(image, kernel, x, y, c, roles.width); });
    } else if (exact) {
        expectPixels("full", dst, [&](int x, int y, int c) { return fullModel(image, kernel, x, y, c); });
    } else {
        // The sum is indexed by the full output, and the valid part begins where the kernel first
        // lies wholly inside the image. For a 16 x 15 kernel, valid pixel (0, 0) is full pixel
        // (15, 14).
        const int ox = roles.valid ? kernel.width() - 1 : 0, oy = roles.valid ? kernel.height() - 1 : 0;
        // The tolerance grows with the square root of the number of taps: a 12 x 12 kernel gives
        // 1e-4 * 12 = 0.0012.
        expectPixels("summed", dst,
                     [&](int x, int y, int c) { return float(fullSum(image, kernel, x + ox, y + oy, c)); },
                     {.tolerance = 1e-4 * std::sqrt(double(kernel.width()) * kernel.height())});
    }
}

TEST(Conv32fC3, ValidFollowsTheFormsOfEveryClass) {
    // Widths 1 to 8 use each entry of the table alone, and 9, 14 and 23 combine groups with rests
    // of 1, 6 and 7. Here w is the output width: 15 has every piece of a row, 16 has two blocks
    // and so a last one distinct from the first, and 7 has no block. The heights always leave 3
    // output rows.
    for (const int kw : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16, 23})
        for (const int w : {1, 7, 8, 12, 15, 16, 23, 37, 70})
            expectConvolved3({w + kw - 1, 3 + kw % 3, kw % 2}, {kw, 1 + kw % 3}, rvxConvValid, true);
    // A kernel taller than the output, and steps that split elements.
    expectConvolved3({40, 9, 0, Guard::inFront}, {5, 8}, rvxConvValid | rvxAlgDirect, true);
    // Kernels whose taps are taken a few rows at a time.
    expectConvolved3({46, 35}, {41, 33}, rvxConvValid | rvxAlgDirect, true);
    // The output is 51 x 4, and the 10 columns of the kernel are one group and a rest of 2.
    expectConvolved3({.width = 60, .height = 6, .oddBytes = 3}, {.width = 10, .height = 3, .oddBytes = 1}, rvxConvValid,
                     true);
}

TEST(Conv32fC3, FullFollowsTheFormsOfEveryClass) {
    // The image is w pixels wider than the kernel, so w = 0 covers operands of equal width. Widths
    // 15 and 17 follow groups with a rest of 7 and of 1, and 16 has two groups and no rest.
    for (const int kw : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17})
        for (const int w : {0, 4, 6, 7, 17, 50})
            expectConvolved3({kw + w, 2 + kw % 3, 1}, {kw, 1 + kw % 4}, rvxAlgDirect, true);
    // Images lower than the kernel, the kernel given first, and steps that split elements.
    expectConvolved3({20, 1}, {9, 3}, rvxAlgDirect, true);
    // The output is 35 x 42, and its middle rows each use all 3 image rows.
    expectConvolved3({19, 3}, {17, 40}, rvxAlgDirect, true);
    expectConvolved3({6, 5, 0, Guard::inFront}, {33, 2}, rvxAlgDirect, true);
    expectConvolved3({.width = 41, .height = 4, .oddBytes = 2}, {.width = 11, .height = 3, .oddBytes = 1}, rvxAlgDirect,
                     true);
}

// Transforms do not add term by term, so the class forms say nothing about their rounding and
// these cases pass false. Two name the transform algorithm outright, for kernels of 5 x 5 and 6 x
// 3, and the other two leave the choice to the sizes.
TEST(Conv32fC3, MatchesSumsOnTheTransformPlans) {
    expectConvolved3({60, 50}, {12, 12}, rvxAlgAuto, false);
    expectConvolved3({30, 20}, {5, 5}, rvxAlgFFT, false);
    expectConvolved3({40, 33}, {16, 15}, rvxConvValid, false);
    expectConvolved3({50, 40}, {6, 3}, rvxConvValid | rvxAlgFFT, false);
}

}  // namespace
}  // namespace rvx::test
