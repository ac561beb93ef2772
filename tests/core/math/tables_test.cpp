// The tables are computed from their rules; these rows were worked out independently.
#include "core/math/tables.h"

#include <cmath>

#include "support/support.h"

namespace rvx::math {
namespace {

// Turns both halves of a split value into integers, so that a comparison is exact to the last bit
// and tells -0 from +0.
template <class T>
std::pair<BitsOf<T>, BitsOf<T>> bits(Split<T> split) {
    return {bitsOf(split.hi), bitsOf(split.lo)};
}

TEST(MathTables, PowersOfTwo) {
    EXPECT_EQ(bits(kSplitPowersOfTwo_32f<32>[0]), std::pair(0x3F800000U, 0U));
    // Entry 1 of 32 is 2^(1/32), about 1.0219. Its low part is negative because the high part was
    // rounded up.
    EXPECT_EQ(bits(kSplitPowersOfTwo_32f<32>[1]), std::pair(0x3F82CD87U, 0xB34A3A0AU));
    EXPECT_EQ(bits(kSplitPowersOfTwo_32f<32>[31]), std::pair(0x3FFA83B3U, 0xB2156AFCU));
    EXPECT_EQ(bitsOf(kSplitPowersOfTwo<64>[1].hi), 0x3FF02C9A3E778061U);
    EXPECT_EQ(bitsOf(kSplitPowersOfTwo<64>[1].lo), 0xBC7160139CD8DC5DU);
    EXPECT_EQ(bitsOf(kSplitPowersOfTwo<64>[63].hi), 0x3FFFA7C1819E90D8U);
    EXPECT_EQ(bitsOf(kSplitPowersOfTwo<64>[63].lo), 0x3C77893B4D91CD9DU);
    EXPECT_EQ(kPowersOfTwo<256>[128], std::sqrt(2.0));
    // The double nearest to the root of 2 lies above the true root, so a table whose high parts
    // must not exceed the value holds the double just below it.
    EXPECT_EQ((kSplitPowersOfTwo<64, true>[32].hi), std::nextafter(std::sqrt(2.0), 0));
}

TEST(MathTables, Logarithms) {
    constexpr auto ln = makeLnTable();
    // Entry k is ln(256 / (128 + k)): ln 2 for k = 0, ln(256 / 255) for 127 and exactly 0 for 128.
    // High parts are compared exactly, low parts within 4e-21.
    EXPECT_EQ(ln[0].hi, 0.6931471805601177);
    EXPECT_NEAR(ln[0].lo, -1.7239444212694711e-13, 4e-21);
    EXPECT_EQ(ln[127].hi, 0.0039138993211054185);
    EXPECT_NEAR(ln[127].lo, 3.091060147891105e-14, 4e-21);
    EXPECT_EQ(bits(ln[128]), bits(Split<double>{0, 0}));

    constexpr auto shortLn = makeLnTable_32f();
    // Entry k is ln(64 / (32 + k)). The high parts end in at least nine zero bits, and the low
    // parts carry the rest.
    EXPECT_EQ(bits(shortLn[0]), std::pair(0x3F317200U, 0x35BFBE8EU));
    EXPECT_EQ(bits(shortLn[31]), std::pair(0x3C810000U, 0x35ACB127U));

    constexpr auto log2 = makeLog2Table();
    EXPECT_EQ(log2[0].reciprocal, 1);
    EXPECT_EQ(log2[126].reciprocal, 129 / 256.0);
    EXPECT_EQ(log2[127].reciprocal, 0.5);
    EXPECT_EQ(bits(log2[127].log2), bits(Split<double>{1, 0}));
}

TEST(MathTables, SinesAndCosines) {
    constexpr auto sines = makeSinTable_32f();
    // Columns are k, then the halves of sin(2 pi k / 256) and of its cosine. The cosine is split
    // into 1, -1 or 0 and a remainder: for k = 100 it is -1 + 0.227 = -0.773.
    const uint32_t rows[][5] = {{0, 0, 0, 0x3F800000, 0},
                                {1, 0x3CC90AB0, 0xB005C998, 0x3F800000, 0xB99DE7DF},
                                {32, 0x3F3504F3, 0x324FE77A, 0x3F800000, 0xBE95F61A},
                                {64, 0x3F800000, 0, 0, 0},
                                {100, 0x3F226799, 0x322123BB, 0xBF800000, 0x3E686FF3},
                                {255, 0xBCC90AB0, 0x3005C998, 0x3F800000, 0xB99DE7DF}};
    for (const auto& [k, valueHi, valueLo, slopeHi, slopeLo] : rows) {
        EXPECT_EQ(bits(sines[k].value), std::pair(valueHi, valueLo)) << k;
        EXPECT_EQ(bits(sines[k].slope), std::pair(slopeHi, slopeLo)) << k;
    }

    // Entries here step by pi / 256, so 64 is a quarter of pi and 256 is pi. The slope is the
    // negated sine, with a power of two as its high part: -0.5 - 0.2071 = -0.7071 for entry 64.
    constexpr auto cosines = makeCosTable_64f();
    EXPECT_EQ(bits(cosines[1].value), bits(Split{0.9999247018391445, 3.793108167266833e-17}));
    EXPECT_EQ(bits(cosines[1].slope), bits(Split{-0.015625, 0.0033534617142800737}));
    EXPECT_EQ(bits(cosines[64].value), bits(Split{0.7071067811865476, -4.833646453065868e-17}));
    EXPECT_EQ(bits(cosines[64].slope), bits(Split{-0.5, -0.20710678118654752}));
    EXPECT_EQ(bits(cosines[256].value), bits(Split{-1.0, 0.0}));

    EXPECT_EQ(kSplitSines<32>[1].hi, 0.19509032201612828);
    // Only the upper half of the low part's bits is compared.
    EXPECT_EQ(bitsOf(kSplitSines<32>[1].lo) >> 32, 0xBC626D19U);
}

}  // namespace
}  // namespace rvx::math
