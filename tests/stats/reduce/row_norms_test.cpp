/*
 * Checks the row norms and their difference forms on inputs whose results can be worked out by
 * hand: 16-bit sums at the edge of 32 bits, float sums that depend on rounding, NaN inputs and
 * short signed rows.
 */
#include "stats/reduce/row_norms.h"

#include "support/support.h"

namespace rvx::stats {
namespace {

TEST(RowNorms, IntegersAreExact) {
    const std::vector<int16_t> low(131072, -32768), high(131072, 32767);
    EXPECT_EQ(ownsNorm<kInf>(low.data(), 3), 32768u);
    EXPECT_EQ(ownsNorm<kL1>(low.data(), 131071), 4294934528u);
    // 131072 * 32768 is 2^32, so the 32-bit sum wraps to 0; with one element fewer it still fits.
    EXPECT_EQ(ownsNorm<kL1>(low.data(), 131072), 0u);
    EXPECT_EQ(ownsNormDiff<kInf>(high.data(), low.data(), 1), 65535u);
    EXPECT_EQ(ownsNormDiff<kL1>(low.data(), high.data(), 77), 77 * 65535u);
    EXPECT_EQ(ownsNormDiff<kL2>(high.data(), low.data(), 3), 3 * 4294836225ull);
}

TEST(RowNorms, FloatSumsDependOnAlignment) {
    for (int offset = 0; offset < 4; ++offset) {
        alignas(16) float row[20];
        std::fill(row, row + 20, -1);
        row[offset] = 0x1p24;
        // The exact sum is 16777231, but floats above 2^24 are 2 apart, so a 1 added alone to 2^24
        // is lost and the grouping decides the result.
        EXPECT_EQ(ownsNorm<kL1>(row + offset, 16), offset ? 16777228 : 16777230);
    }
}

TEST(RowNorms, ANanSurvivesOnlyAsTheLastValueOfTheLastLane) {
    for (int position = 0; position < 8; ++position) {
        alignas(16) float floats[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        alignas(16) double doubles[4] = {1, 1, 1, 1};
        doubles[position % 4] = floats[position] = NAN;
        EXPECT_EQ(std::isnan(ownsNorm<kInf>(floats, 8)), position == 6);
        EXPECT_EQ(std::isnan(ownsNorm<kInf>(doubles, 4)), position % 4 == 3);
        EXPECT_EQ(ownsNorm<kInf>(floats + position, 1), 0);
    }
}

template <class T>
void checkSmallIntegers() {
    const T a[] = {1, -2, 3, -4, 5, -6, 7, -8, 9, -10, 11}, b[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    // Stops before the 11, so a read past the tenth element would show as 11.
    EXPECT_EQ(ownsNorm<kInf>(a, 10), 10);
    EXPECT_EQ(ownsNorm<kL1>(a, 11), 66);
    EXPECT_EQ(ownsNorm<kL2>(a, 11), 506);
    EXPECT_EQ(ownsNormDiff<kInf>(a, b, 11), 12);
    EXPECT_EQ(ownsNormDiff<kL1>(a, b, 11), 66);
    EXPECT_EQ(ownsNormDiff<kL2>(a, b, 11), 526);
}

TEST(RowNorms, FloatsTakeEveryElementOnce) { checkSmallIntegers<float>(), checkSmallIntegers<double>(); }

}  // namespace
}  // namespace rvx::stats
