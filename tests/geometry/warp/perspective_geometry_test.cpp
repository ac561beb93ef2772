// The functions that plan a perspective warp.
#include <rvxip/perspective.h>

#include <cmath>

#include "support/support.h"

namespace rvx::test {
namespace {

using Values = std::vector<double>;

// Checks the functions that map a source rectangle to a quadrangle or its bounds, and the one that
// finds the map from a rectangle to a given quadrangle. Results are flattened row by row into
// vectors, so that one comparison covers a whole matrix. Most expected values are exact; only the
// round trip from quadrangle to map and back has a tolerance. Outputs start at zero, which lets a
// test show that a refused call wrote nothing.
template <size_t Rows, size_t Columns>
Values flat(const double (&matrix)[Rows][Columns]) {
    Values values;
    for (const auto& row : matrix) values.insert(values.end(), row, row + Columns);
    return values;
}

// (x, y) goes to (2x, 2y) / (x + 1).
constexpr double kBend[3][3] = {{2, 0, 0}, {0, 2, 0}, {1, 0, 1}};
// The denominator 3 - x vanishes at column 3.
constexpr double kVanishing[3][3] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 3}};

TEST(PerspectiveGeometry, QuadAndBound) {
    double quad[4][2] = {}, bound[2][2] = {};
    // The negative origin is invalid as well, so these four calls show that null pointers are
    // reported before the rectangle is judged.
    EXPECT_EQ(rvxiGetPerspectiveQuad({-1, 0, 1, 1}, nullptr, kBend), rvxStsNullPointer);
    EXPECT_EQ(rvxiGetPerspectiveQuad({-1, 0, 1, 1}, quad, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiGetPerspectiveBound({-1, 0, 1, 1}, nullptr, kBend), rvxStsNullPointer);
    EXPECT_EQ(rvxiGetPerspectiveBound({-1, 0, 1, 1}, bound, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiGetPerspectiveQuad({0, -1, 2, 2}, quad, kBend), rvxStsBadSize);
    EXPECT_EQ(rvxiGetPerspectiveBound({1, 1, 0, 2}, bound, kBend), rvxStsBadSize);
    // Values(8) is eight zeros, the state from before the refused calls.
    EXPECT_EQ(flat(quad), Values(8));
    EXPECT_EQ(flat(bound), Values(4));

    EXPECT_EQ(rvxiGetPerspectiveQuad({0, 0, 4, 3}, quad, kBend), rvxStsNoError);
    // The corners are the pixel centres (0, 0), (3, 0), (3, 2) and (0, 2), since width 4 ends at
    // column 3. For (3, 2) the map gives (6, 4) / 4 = (1.5, 1).
    EXPECT_EQ(flat(quad), (Values{0, 0, 1.5, 0, 1.5, 1, 0, 4}));
    EXPECT_EQ(rvxiGetPerspectiveBound({0, 0, 4, 3}, bound, kBend), rvxStsNoError);
    EXPECT_EQ(flat(bound), (Values{0, 0, 1.5, 4}));

    // A region one pixel high degenerates; the result is written all the same.
    EXPECT_EQ(rvxiGetPerspectiveBound({1, 2, 3, 1}, bound, kBend), rvxStsBadCoefficients);
    // The row y = 2 runs from (2, 4) / 2 = (1, 2) to (6, 4) / 4 = (1.5, 1), so the bounds are
    // sorted per axis.
    EXPECT_EQ(flat(bound), (Values{1, 1, 1.5, 2}));
    // Corners beyond the vanishing line: one at infinity, with a NaN coordinate, one on the far side.
    EXPECT_EQ(rvxiGetPerspectiveQuad({0, 0, 4, 2}, quad, kVanishing), rvxStsBadCoefficients);
    EXPECT_TRUE(std::isinf(quad[1][0]) && std::isnan(quad[1][1]));
    // Width 3 ends at column 2, where the denominator is still 1.
    EXPECT_EQ(rvxiGetPerspectiveQuad({0, 0, 3, 2}, quad, kVanishing), rvxStsNoError);
}

TEST(PerspectiveGeometry, TransformMapsCornersOntoVertices) {
    const double kite[4][2] = {{10, 5}, {40, 8}, {35, 30}, {12, 25}},
                 crossed[4][2] = {{0, 0}, {10, 20}, {10, 0}, {0, 20}},
                 parallelogram[4][2] = {{3, 4}, {13, 6}, {15, 26}, {5, 24}};
    double c[3][3] = {};
    EXPECT_EQ(rvxiGetPerspectiveTransform({-1, 3, 5, 9}, nullptr, c), rvxStsNullPointer);
    EXPECT_EQ(rvxiGetPerspectiveTransform({-1, 3, 5, 9}, kite, nullptr), rvxStsNullPointer);
    // The calls drop one error at a time: the negative origin hides the crossed quadrangle, which
    // in turn hides the region that is one pixel high.
    EXPECT_EQ(rvxiGetPerspectiveTransform({-1, 3, 5, 9}, crossed, c), rvxStsBadSize);
    EXPECT_EQ(rvxiGetPerspectiveTransform({2, 3, 5, 1}, crossed, c), rvxStsBadQuad);
    EXPECT_EQ(rvxiGetPerspectiveTransform({2, 3, 5, 1}, kite, c), rvxStsBadSrcRoi);
    EXPECT_EQ(flat(c), Values(9));

    // The same kite with its vertices in the opposite turning direction, which is accepted too.
    const double reversed[4][2] = {{10, 5}, {12, 25}, {35, 30}, {40, 8}};
    for (const auto* quad : {kite, reversed}) {
        ASSERT_EQ(rvxiGetPerspectiveTransform({2, 3, 7, 9}, quad, c), rvxStsNoError);
        double back[4][2];
        EXPECT_EQ(rvxiGetPerspectiveQuad({2, 3, 7, 9}, back, c), rvxStsNoError);
        // Looping over the arrays decayed them to row pointers; the cast restores the 4 by 2 shape
        // that flat needs.
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(flat(back)[i], flat(*reinterpret_cast<const double(*)[4][2]>(quad))[i], 1e-12);
    }
    ASSERT_EQ(rvxiGetPerspectiveTransform({2, 3, 6, 11}, parallelogram, c), rvxStsNoError);
    // Opposite vertices have equal sums, (18, 30), so the map is affine and its last row must be
    // exactly 0, 0, 1.
    EXPECT_EQ((Values{c[2][0], c[2][1], c[2][2]}), (Values{0, 0, 1}));
    ASSERT_EQ(rvxiGetPerspectiveTransform({0, 0, 6, 11}, kite, c), rvxStsNoError);
    EXPECT_EQ(c[2][2], 1);
}

}  // namespace
}  // namespace rvx::test
