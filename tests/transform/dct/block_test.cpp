// The 8 x 8 transforms against plain models of their stated steps, against the formula, and worked values; the
// reduced inverses; the zigzag order; statuses.
#include <rvxip/dct.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "support/support.h"

namespace rvx::test {
namespace {

using Block16 = std::array<int16_t, 64>;
using Block32 = std::array<float, 64>;

// Draws each of the 64 values on its own between low and high, so the bounds decide which paths a
// test reaches: -256 to 255 keeps the 16-bit steps below in range, while the full int16_t range
// drives them into saturation and wrapping.
Block16 randomBlock16(int low, int high) {
    Block16 b;
    for (auto& v : b) v = int16_t(randomIn(low, high));
    return b;
}

// The fixed-point steps, written out for one column or row at a time.
int16_t sat(int64_t v) { return int16_t(std::clamp<int64_t>(v, -32768, 32767)); }
// The operands promote to int, so the true sum reaches sat whole and is clipped there: 32767 + 1
// gives 32767, not -32768.
int16_t add(int16_t a, int16_t b) { return sat(a + b); }
int16_t sub(int16_t a, int16_t b) { return sat(a - b); }
// Unlike add and sub, this drops the bits shifted out instead of clipping: shl(4096, 3) is 32768
// in 16 bits, which reads back as -32768. The cast to uint16_t keeps a negative value's bits as
// they are before the shift.
int16_t shl(int16_t a, int k) { return int16_t(uint16_t(a) << k); }
// The high half of a product, rounded towards minus infinity: hi(-1, 23170) is -1, not 0. The
// factor k is 64 bits wide because 43790 and 46341 do not fit int16_t; with them the result is
// about 0.668 and 0.707 times a.
int16_t hi(int16_t a, int64_t k) { return int16_t((a * k) >> 16); }
// Sums are gathered in 64 bits and cut to their low 32 here, so that overflow wraps in a defined
// way: 2^31 becomes -2^31. The row passes of both models depend on this before they shift.
int32_t wrap(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }

// Rows r and 8 - r share a class, and rows 0 and 4 share class 4. The class names the cosine that
// the column pass leaves out of that row, which the row coefficients put back.
constexpr int kClass[8] = {4, 1, 2, 3, 4, 3, 2, 1};
// Only n from 0 to 3 is asked for, since the other half of a row follows by symmetry: even k
// repeats the value at 7 - n and odd k negates it.
int coefficient(int row, int k, int n) {
    // 2^15 cos(j pi / 16) C(k) cos((2n + 1) k pi / 16), rounded, for the class j of the row.
    const double j = kClass[row], c = k == 0 ? 1 / std::sqrt(2.0) : 1.0;
    // For row 0 and k = 0 the two factors are both 0.7071, so the result is 32768 * 0.5 = 16384.
    // The largest is 31521, for row 1, k = 1 and n = 0, so every coefficient fits 16 bits.
    return int(std::lround(32768 * std::cos(j * M_PI / 16) * c * std::cos((2 * n + 1) * k * M_PI / 16)));
}

// Columns go first, in 16-bit saturating steps, and rows second, in 32-bit sums. The scales must
// balance: the column pass multiplies by 8, the coefficients by 2^15, and the last shift divides
// by 2^20, which leaves the factor 1/4 of the two-dimensional formula. Changing one of the three
// means changing another.
Block16 forwardModel(const Block16& x) {
    Block16 mid{}, out{};
    for (int col = 0; col < 8; ++col) {
        const auto v = [&](int r) { return x[8 * r + col]; };
        // Sums and differences of mirrored rows split the column into its even and odd
        // frequencies. They saturate, but the shifts that follow wrap, so for large samples the
        // order of the two decides the result.
        const int16_t s07 = add(v(0), v(7)), d07 = sub(v(0), v(7)), s16 = add(v(1), v(6)), d16 = sub(v(1), v(6));
        const int16_t s25 = add(v(2), v(5)), d25 = sub(v(2), v(5)), s34 = add(v(3), v(4)), d34 = sub(v(3), v(4));
        // F and G are shifted by one bit more than the others because hi(..., 23170) multiplies by
        // about 0.3536, half of cos(pi/4). The extra bit makes up the half, so P and M reach the
        // scale of E and H.
        const int16_t A = shl(s07, 3), B = shl(s16, 3), C = shl(s25, 3), D = shl(s34, 3), E = shl(d07, 3),
                      H = shl(d34, 3), F = shl(d16, 4), G = shl(d25, 4);
        const int16_t tp03 = add(A, D), tm03 = sub(A, D), tp12 = add(B, C), tm12 = sub(B, C);
        // The low bit is set in P but not in M. An all-zero column thus gives P = 1, EP = 1 and EM
        // = -1, and these small values run on into the odd rows, where the row pass must round
        // them away.
        const int16_t P = hi(add(F, G), 23170) | 1, M = hi(sub(F, G), 23170);
        const int16_t EP = add(E, P), EM = sub(E, P), HP = add(H, M), HM = sub(H, M);
        // Entry k is frequency k without its cosine. The multipliers over 65536 are 0.1989, 0.4142
        // and 0.6682, the tangents of pi/16, pi/8 and 3 pi/16. The low bit is forced on in entries
        // 1, 2 and 6 alone, so a model without it would miss the expected bits.
        const int16_t y[8] = {add(tp03, tp12),
                              int16_t(add(EP, hi(HP, 13036)) | 1),
                              int16_t(add(tm03, hi(tm12, 27146)) | 1),
                              sub(EM, hi(HM, 43790)),
                              sub(tp03, tp12),
                              add(hi(EM, 43790), HM),
                              int16_t(sub(hi(tm03, 27146), tm12) | 1),
                              sub(hi(EP, 13036), HP)};
        for (int r = 0; r < 8; ++r) mid[8 * r + col] = y[r];
    }
    // The row pass takes sums of mirrored values for even k and differences for odd k, so four
    // products give each coefficient. These sums saturate too, before they are multiplied.
    for (int r = 0; r < 8; ++r) {
        const int16_t* z = &mid[8 * r];
        for (int k = 0; k < 8; ++k) {
            // Half of 2^20, so that the final shift rounds to nearest. It also absorbs the column
            // pass's forced bits: a row of ones in row 1 adds 8 * 22725 = 181800, and 181800 +
            // 524288 is still below 1048576, which gives 0.
            int64_t sum = 524288;
            for (int n = 0; n < 4; ++n)
                sum += coefficient(r, k, n) * int64_t{k % 2 ? sub(z[n], z[7 - n]) : add(z[n], z[7 - n])};
            out[8 * r + k] = int16_t(wrap(sum) >> 20);
        }
    }
    return out;
}

// Rows go first here, with 32-bit sums, and columns second in 16 bits, the reverse of the forward
// model. The two shifts add up to 17 in the defaults and in the A10 call (12 and 5), which keeps
// the overall scale; the A10 form holds one bit less between the passes and so saturates later.
Block16 inverseModel(const Block16& x, int rowShift = 11, int columnShift = 6,
                     std::array<int, 8> rounding = {65536, 2901, 2260, 1704, 1024, 455, 512, 373}) {
    Block16 z{}, out{};
    for (int r = 0; r < 8; ++r) {
        for (int n = 0; n < 4; ++n) {
            // The rounding term sits in the even part, so it reaches both mirrored outputs. Row 0
            // carries the rounding of the column pass as well: 65536 >> 11 is 32, half of 2^6, and
            // 65536 >> 12 is 16, half of 2^5 for the A10 form.
            int64_t even = rounding[r], odd = 0;
            for (int k = 0; k < 8; k += 2) even += coefficient(r, k, n) * int64_t{x[8 * r + k]};
            for (int k = 1; k < 8; k += 2) odd += coefficient(r, k, n) * int64_t{x[8 * r + k]};
            // The order matters: the sum wraps at 32 bits, is shifted, and only then saturates to
            // 16 bits. For a DC of 4095 the shifted value is 32792, which is stored as 32767.
            z[8 * r + n] = sat(wrap(even + odd) >> rowShift);
            z[8 * r + 7 - n] = sat(wrap(even - odd) >> rowShift);
        }
    }
    for (int col = 0; col < 8; ++col) {
        const auto v = [&](int r) { return z[8 * r + col]; };
        // The odd rows are combined through the same tangents as in the forward model. The cosines
        // are already in the row coefficients, so the column pass needs no other factor but the
        // 46341, about 0.7071 * 65536, on the two middle terms.
        const int16_t tp17 = add(v(1), hi(v(7), 13036)), tm17 = sub(hi(v(1), 13036), v(7));
        const int16_t tp35 = add(v(3), hi(v(5), 43790)), tm35 = sub(v(5), hi(v(3), 43790));
        const int16_t b0 = add(tp17, tp35), b3 = add(tm17, tm35), u = sub(tp17, tp35), t = sub(tm17, tm35);
        const int16_t b1 = hi(add(u, t), 46341), b2 = hi(sub(u, t), 46341);
        const int16_t tp26 = add(v(2), hi(v(6), 27146)), tm26 = sub(hi(v(2), 27146), v(6));
        const int16_t tp04 = add(v(0), v(4)), tm04 = sub(v(0), v(4));
        const int16_t a0 = add(tp04, tp26), a3 = sub(tp04, tp26), a1 = add(tm04, tm26), a2 = sub(tm04, tm26);
        // The even part a and the odd part b give output n as a sum and output 7 - n as a
        // difference, which is why the second half runs backwards.
        const int16_t y[8] = {add(a0, b0), add(a1, b1), add(a2, b2), add(a3, b3),
                              sub(a3, b3), sub(a2, b2), sub(a1, b1), sub(a0, b0)};
        // A plain shift, rounding down, since the half was added in row 0 before the column pass.
        // The column steps must not add it again.
        for (int r = 0; r < 8; ++r) out[8 * r + col] = int16_t(y[r] >> columnShift);
    }
    return out;
}

/// The orthonormal transform in long double.
template <class In>
std::array<long double, 64> reference(const In& x, bool inverse) {
    // Starts at zero because the loops below accumulate into it. All 4096 products are formed
    // directly, with no shared steps, so an error in the fast models cannot repeat itself here.
    std::array<long double, 64> out{};
    const auto c = [](int k) { return k ? 1.0L : 1 / std::sqrt(2.0L); };
    // The forward sum runs over samples and the inverse over frequencies, so the call swaps the
    // two arguments. For k = 0 the value is 1/(2 sqrt 2), and a flat block of 100 gives 64 * 100 /
    // 8 = 800.
    const auto basis = [&](int sample, int k) {
        return c(k) * std::cos((2 * sample + 1) * k * std::numbers::pi_v<long double> / 16) / 2;
    };
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 8; ++p)
                for (int q = 0; q < 8; ++q)
                    out[8 * a + b] +=
                        inverse ? basis(a, p) * basis(b, q) * x[8 * p + q] : basis(p, a) * basis(q, b) * x[8 * p + q];
    return out;
}

// Each form is held to the exact bits of its model, first from one block to another and then in
// place against the result just checked.
TEST(Dct8x8, IntegerFormsFollowTheirSteps) {
    for (int round = 0; round < 300; ++round) {
        // Samples in range, then any values, which saturate and wrap.
        const Block16 x = round % 3 ? randomBlock16(-256, 255) : randomBlock16(-32768, 32767);
        // Only copy is filled; it must be loaded from x again before each in-place call, since the
        // call before has overwritten it.
        Block16 forward, inverse, copy = x;
        ASSERT_EQ(rvxiDCT8x8Fwd_16s_C1(x.data(), forward.data()), rvxStsNoError);
        ASSERT_EQ(forward, forwardModel(x));
        ASSERT_EQ(rvxiDCT8x8Fwd_16s_C1I(copy.data()), rvxStsNoError);
        ASSERT_EQ(copy, forward);
        ASSERT_EQ(rvxiDCT8x8Inv_16s_C1(x.data(), inverse.data()), rvxStsNoError);
        ASSERT_EQ(inverse, inverseModel(x));
        copy = x;
        ASSERT_EQ(rvxiDCT8x8Inv_16s_C1I(copy.data()), rvxStsNoError);
        ASSERT_EQ(copy, inverse);
        ASSERT_EQ(rvxiDCT8x8Inv_A10_16s_C1(x.data(), inverse.data()), rvxStsNoError);
        // The rounding terms of rows 1, 2, 3, 5, 6 and 7 are twice the defaults, give or take the
        // unit in which rows 5 and 6 differ from one another, while row 0 keeps 65536 because its
        // half belongs to the column shift.
        ASSERT_EQ(inverse, inverseModel(x, 12, 5, {65536, 5802, 4520, 3408, 2048, 910, 1024, 746}));
        copy = x;
        ASSERT_EQ(rvxiDCT8x8Inv_A10_16s_C1I(copy.data()), rvxStsNoError);
        ASSERT_EQ(copy, inverse);
        // The reduced-input inverses get the whole of x, including values outside the corner, yet
        // must equal the full inverse of a block where those are zero. This shows that they ignore
        // the other coefficients instead of relying on the caller to clear them.
        for (const int corner : {2, 4}) {
            Block16 cut{};
            for (int r = 0; r < corner; ++r)
                for (int c = 0; c < corner; ++c) cut[8 * r + c] = x[8 * r + c];
            const auto apart = corner == 2 ? rvxiDCT8x8Inv_2x2_16s_C1 : rvxiDCT8x8Inv_4x4_16s_C1;
            const auto inPlace = corner == 2 ? rvxiDCT8x8Inv_2x2_16s_C1I : rvxiDCT8x8Inv_4x4_16s_C1I;
            ASSERT_EQ(apart(x.data(), inverse.data()), rvxStsNoError);
            ASSERT_EQ(inverse, inverseModel(cut)) << corner;
            copy = x;
            ASSERT_EQ(inPlace(copy.data()), rvxStsNoError);
            ASSERT_EQ(copy, inverse);
        }
    }
}

// The bit-exact test would accept a model that is wrong in the same way as the code, so this one
// compares both directions with the formula, to within one unit.
TEST(Dct8x8, IntegerFormsApproachTheFormula) {
    for (int round = 0; round < 100; ++round) {
        const Block16 x = randomBlock16(-256, 255);
        Block16 forward, back;
        rvxiDCT8x8Fwd_16s_C1(x.data(), forward.data());
        const auto exact = reference(x, false);
        for (int i = 0; i < 64; ++i) ASSERT_NEAR(forward[i], exact[i], 1.0) << i;
        rvxiDCT8x8Inv_16s_C1(forward.data(), back.data());
        // Rebuilt from the rounded coefficients, not from x, so the bound on the inverse does not
        // include the rounding of the forward transform.
        const auto rebuilt = reference(forward, true);
        for (int i = 0; i < 64; ++i) ASSERT_NEAR(back[i], rebuilt[i], 1.0) << i;
    }
}

TEST(Dct8x8, IntegerKnownValues) {
    // A flat block has energy at frequency 0 alone, so the other 63 outputs must be 0 despite the
    // low bits that the column pass sets.
    const auto dcOf = [](int16_t value) {
        Block16 x, y;
        x.fill(value);
        rvxiDCT8x8Fwd_16s_C1(x.data(), y.data());
        for (int i = 1; i < 64; ++i) EXPECT_EQ(y[i], 0) << value;
        return y[0];
    };
    EXPECT_EQ(dcOf(0), 0);
    EXPECT_EQ(dcOf(-256), -2048);
    EXPECT_EQ(dcOf(100), 800);
    // The column pass gives 32704, and the sum of two such values saturates to 32767. Then 65536 *
    // 32767 + 524288 = 2147942400 passes 2^31 and wraps to -2147024896, which shifts down to
    // -2048.
    EXPECT_EQ(dcOf(511), -2048);  // the row pass's sum wraps

    const auto inverseOf = [](int16_t dc) {
        Block16 x{}, y;
        x[0] = dc;
        rvxiDCT8x8Inv_16s_C1(x.data(), y.data());
        return y;
    };
    for (const int c : {-256, -1, 0, 7, 255}) {
        // A DC of 8c becomes 64c + 32 after the row pass. The column steps move that by at most 2
        // either way, so the shift by 6 still gives c in each sample.
        const Block16 y = inverseOf(int16_t(8 * c));
        EXPECT_TRUE(std::all_of(y.begin(), y.end(), [&](int16_t v) { return v == c; })) << c;
    }
    // Half-way cases, where the small rounding terms decide. For 4 the row pass leaves 64 in row 0
    // and 1 in rows 1 and 2; output rows 3 and 4 then come to 63, which shifts to 0, while the
    // others reach at least 64 and give 1. For -4 the same rows come to -1 and stay at -1.
    const Block16 plus4 = inverseOf(4), minus4 = inverseOf(-4);
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(plus4[8 * r], r == 3 || r == 4 ? 0 : 1) << r;
        EXPECT_EQ(minus4[8 * r], r == 3 || r == 4 ? -1 : 0) << r;
    }
}

TEST(Dct8x8, PixelFormsConvertAround) {
    for (int round = 0; round < 50; ++round) {
        const Shape shape = {8, 8, randomIn(0, 9), round % 2 ? Guard::behind : Guard::inFront, randomIn(0, 3)};
        const Image<Rvx8u> pixels(shape, 1, randomValue<Rvx8u>);
        Block16 samples, actual;
        for (int i = 0; i < 64; ++i) samples[i] = pixels(i % 8, i / 8);
        ASSERT_EQ(rvxiDCT8x8Fwd_8u16s_C1R(pixels.data(), pixels.step(), actual.data()), rvxStsNoError);
        ASSERT_EQ(actual, forwardModel(samples));
        // Mostly the usual level shift of -128, and in every fifth round a random value, so that
        // the addition overflows at times.
        const auto addVal = int16_t(round % 5 ? -128 : randomIn(-32768, 32767));
        Block16 shifted;
        // The shift is added modulo 2^16, not saturated: 255 + 32767 = 33022 is stored as -32514.
        for (int i = 0; i < 64; ++i) shifted[i] = int16_t(uint16_t(samples[i] + addVal));
        ASSERT_EQ(rvxiDCT8x8FwdLS_8u16s_C1R(pixels.data(), pixels.step(), actual.data(), addVal), rvxStsNoError);
        ASSERT_EQ(actual, forwardModel(shifted));

        const Image<Rvx16s> samples16(shape, 1, randomValue<Rvx16s>);
        Block16 fromImage;
        for (int i = 0; i < 64; ++i) fromImage[i] = samples16(i % 8, i / 8);
        ASSERT_EQ(rvxiDCT8x8Fwd_16s_C1R(samples16.data(), samples16.step(), actual.data()), rvxStsNoError);
        ASSERT_EQ(actual, forwardModel(fromImage));

        // One inverse serves the three output forms, which differ only in how they store it: as it
        // is, saturated to 0 to 255, or shifted and clipped.
        const Block16 coefficients = randomBlock16(-2048, 2047), inverse = inverseModel(coefficients);
        Image<Rvx16s> out16(shape);
        ASSERT_EQ(rvxiDCT8x8Inv_16s_C1R(coefficients.data(), out16.data(), out16.step()), rvxStsNoError);
        expectPixels("16s", out16, [&](int x, int y, int) { return inverse[8 * y + x]; });
        Image<Rvx8u> out8(shape);
        ASSERT_EQ(rvxiDCT8x8Inv_16s8u_C1R(coefficients.data(), out8.data(), out8.step()), rvxStsNoError);
        expectPixels("8u", out8, [&](int x, int y, int) { return saturated<Rvx8u>(inverse[8 * y + x]); });
        // The limits are drawn apart, so clipMin may exceed clipMax. std::clamp would not be
        // defined then.
        const auto clipMin = Rvx8u(randomIn(0, 255)), clipMax = Rvx8u(randomIn(0, 255));
        ASSERT_EQ(
            rvxiDCT8x8InvLSClip_16s8u_C1R(coefficients.data(), out8.data(), out8.step(), addVal, clipMin, clipMax),
            rvxStsNoError);
        expectPixels("clipped", out8, [&](int x, int y, int) {
            // Four steps in a fixed order: add with wrap-around, saturate to a byte, raise to
            // clipMin, lower to clipMax. With limits 200 and 100 the upper one is applied last, so
            // each pixel is 100.
            const auto g = int16_t(uint16_t(inverse[8 * y + x] + addVal));
            return std::min(std::max(saturated<Rvx8u>(g), clipMin), clipMax);
        });
    }
}

TEST(Dct8x8, ReducedImagesAreMeansOfTheInverse) {
    for (int round = 0; round < 200; ++round) {
        // Small enough that nothing saturates.
        const Block16 x = randomBlock16(-60, 60);
        // The means are taken from the model of the full inverse, which is itself already rounded,
        // so the bounds of 2 below allow for rounding on both sides.
        const Block16 full = inverseModel(x);
        Block16 cells = x, quarters = x;
        ASSERT_EQ(rvxiDCT8x8To4x4Inv_16s_C1I(cells.data()), rvxStsNoError);
        ASSERT_EQ(rvxiDCT8x8To2x2Inv_16s_C1I(quarters.data()), rvxStsNoError);
        for (int i = 0; i < 16; ++i) {
            double mean = 0;
            // Output i stands for a 2 x 2 cell of the full image: i = 5 averages rows 2 and 3 of
            // columns 2 and 3. The 16 results are packed at the front of the block, not laid out
            // with a stride of 8.
            for (int k = 0; k < 4; ++k) mean += full[8 * (2 * (i / 4) + k / 2) + 2 * (i % 4) + k % 2] / 4.0;
            ASSERT_NEAR(cells[i], mean, 2.0) << i;
        }
        for (int i = 0; i < 4; ++i) {
            double mean = 0;
            // The same for 4 x 4 cells: i = 3 averages rows 4 to 7 of columns 4 to 7.
            for (int k = 0; k < 16; ++k) mean += full[8 * (4 * (i / 2) + k / 4) + 4 * (i % 2) + k % 4] / 16.0;
            ASSERT_NEAR(quarters[i], mean, 2.0) << i;
        }
        // In place, the rest of the block keeps its coefficients; apart, only 16 or 4 values are written.
        ASSERT_TRUE(std::equal(x.begin() + 16, x.end(), cells.begin() + 16));
        ASSERT_TRUE(std::equal(x.begin() + 4, x.end(), quarters.begin() + 4));
        // Sized in bytes, for exactly 16 and 4 values of 16 bits, so there is no room for a form
        // that writes a whole block.
        Buffer out16(32), out4(8);
        ASSERT_EQ(rvxiDCT8x8To4x4Inv_16s_C1(x.data(), out16.data<Rvx16s>()), rvxStsNoError);
        ASSERT_EQ(std::memcmp(out16.data(), cells.data(), 32), 0);
        ASSERT_EQ(rvxiDCT8x8To2x2Inv_16s_C1(x.data(), out4.data<Rvx16s>()), rvxStsNoError);
        ASSERT_EQ(std::memcmp(out4.data(), quarters.data(), 8), 0);
    }
}

TEST(Dct8x8, ReducedKnownValues) {
    // Puts one coefficient into an empty block, transforms it in place and returns only the
    // leading count values, because the rest of the block still holds coefficients.
    const auto run = [](auto f, int position, int16_t value, int count) {
        Block16 x{};
        x[position] = value;
        f(x.data());
        return std::vector<int16_t>(x.begin(), x.begin() + count);
    };
    const auto all = [](const std::vector<int16_t>& v, int value) {
        return std::all_of(v.begin(), v.end(), [&](int16_t e) { return e == value; });
    };
    for (const int c : {-256, -3, 0, 5, 255}) {
        EXPECT_TRUE(all(run(rvxiDCT8x8To4x4Inv_16s_C1I, 0, int16_t(8 * c), 16), c)) << c;
        EXPECT_TRUE(all(run(rvxiDCT8x8To2x2Inv_16s_C1I, 0, int16_t(8 * c), 4), c)) << c;
    }
    // 2047 / 8 is 255.875, which the 4 x 4 form rounds up while the 2 x 2 form gives 255. 4095 / 8
    // is 511.875, yet 511 is expected.
    EXPECT_TRUE(all(run(rvxiDCT8x8To4x4Inv_16s_C1I, 0, 2047, 16), 256));
    EXPECT_TRUE(all(run(rvxiDCT8x8To2x2Inv_16s_C1I, 0, 2047, 4), 255));
    EXPECT_TRUE(all(run(rvxiDCT8x8To4x4Inv_16s_C1I, 0, 4095, 16), 511));
    EXPECT_TRUE(all(run(rvxiDCT8x8To4x4Inv_16s_C1I, 32, 1000, 16), 0));  // frequency (4, 0)
    // Even frequencies cancel over each run of four samples, so none of these may leave a trace in
    // a 2 x 2 image: four are even in one direction only or in both.
    for (const int p : {2, 4, 6, 16, 32, 48, 18, 36})
        EXPECT_TRUE(all(run(rvxiDCT8x8To2x2Inv_16s_C1I, p, 1000, 4), 0)) << p;
    const auto plainOf = [](auto f, int16_t dc) {
        Block16 x{};
        x[0] = dc;
        f(x.data());
        return x;
    };
    // Sample 63 lies in the last row, where the row 1 and row 2 rounding terms cancel: 2047 * 8 +
    // 32 = 16408, and 16408 >> 6 is 256.
    EXPECT_EQ(plainOf(rvxiDCT8x8Inv_16s_C1I, 2047)[63], 256);
    EXPECT_EQ(plainOf(rvxiDCT8x8Inv_A10_16s_C1I, 2047)[63], 256);
    EXPECT_EQ(plainOf(rvxiDCT8x8Inv_16s_C1I, 4095)[9], 511);
    // The A10 form holds 4095 * 4 + 16 = 16396 between its passes, which fits, and gives 512. The
    // plain form saturates at 32767 and stops at 511. At 8190 the A10 form saturates as well,
    // hence 1023.
    EXPECT_EQ(plainOf(rvxiDCT8x8Inv_A10_16s_C1I, 4095)[9], 512);
    EXPECT_EQ(plainOf(rvxiDCT8x8Inv_A10_16s_C1I, 8190)[27], 1023);
}

// The float transforms in their stated order of operations.
float fma(float a, float b, float c) { return std::fma(a, b, c); }
// cos(pi/4) and the tangents of pi/16, pi/8 and 3 pi/16, the same factors that the integer steps
// hold as fractions of 65536.
constexpr float kC4 = 0.707106769F, kT1 = 0.198912367F, kT2 = 0.414213568F, kT3 = 0.668178618F;

// Works in place on a row (stride 1) or a column (stride 8) and leaves out the cosine factors,
// which scale supplies later. The results are compared bit for bit, so each fma must stay a single
// rounding, and regrouping a sum would change the expected values.
void forwardStep(float* w, int stride) {
    const auto v = [&](int k) { return w[k * stride]; };
    const float s07 = v(0) + v(7), d07 = v(0) - v(7), s16 = v(1) + v(6), d16 = v(1) - v(6);
    const float s25 = v(2) + v(5), d25 = v(2) - v(5), s34 = v(3) + v(4), d34 = v(3) - v(4);
    const float tp03 = s07 + s34, tm03 = s07 - s34, tp12 = s16 + s25, tm12 = s16 - s25;
    const float p = d25 + d16, q = d25 - d16;
    const float A = fma(p, kC4, d07), B = fma(-p, kC4, d07), C = fma(q, kC4, d34), D = fma(-q, kC4, d34);
    const float y[8] = {tp03 + tp12, fma(D, kT1, A), fma(tm12, kT2, tm03),  fma(-C, kT3, B),
                        tp03 - tp12, fma(B, kT3, C), fma(tm03, kT2, -tm12), fma(A, kT1, -D)};
    for (int k = 0; k < 8; ++k) w[k * stride] = y[k];
}

// In the first pass entry 0 arrives unscaled, and s0 is multiplied in inside the fma, so the
// product is not rounded on its own. In the second pass s0 is not used.
void inverseStep(float* z, int stride, bool first, float s0) {
    const auto v = [&](int k) { return z[k * stride]; };
    const float tp35 = fma(v(5), kT3, v(3)), tm35 = fma(-v(3), kT3, v(5));
    const float tp17 = fma(v(7), kT1, v(1)), tm17 = fma(v(1), kT1, -v(7));
    const float b0 = tp35 + tp17, u = tp17 - tp35, b3 = tm35 + tm17, e = tm17 - tm35;
    const float p04 = first ? fma(v(0), s0, v(4)) : v(0) + v(4), m04 = first ? fma(v(0), s0, -v(4)) : v(0) - v(4);
    const float tp26 = fma(v(6), kT2, v(2)), tm26 = fma(v(2), kT2, -v(6));
    const float a0 = p04 + tp26, a3 = p04 - tp26, a1 = m04 + tm26, a2 = m04 - tm26, P = u + e, M = u - e;
    const float g[8] = {a0 + b0, fma(P, kC4, a1),  fma(M, kC4, a2),  a3 + b3,
                        a3 - b3, fma(-M, kC4, a2), fma(-P, kC4, a1), a0 - b0};
    for (int k = 0; k < 8; ++k) z[k * stride] = g[k];
}

// Frequencies k and 8 - k share a factor: 1 and 7 both give cos(pi/16) / 2 = 0.4904, while 0 and 4
// give 0.3536. The product is formed in double and rounded to float once.
float scale(int u, int v) {
    const auto f = [](int k) {
        return k % 4 == 0 ? 1 / (2 * std::sqrt(2.0)) : std::cos(std::min(k, 8 - k) * M_PI / 16) / 2;
    };
    return float(f(u) * f(v));
}

// Rows first, then columns, and the scale last, unlike the integer model, which begins with the
// columns. A block of ones reaches 64 at entry 0, and 64 / 8 gives 8.
Block32 forwardFloatModel(Block32 x) {
    for (int r = 0; r < 8; ++r) forwardStep(&x[8 * r], 1);
    for (int c = 0; c < 8; ++c) forwardStep(&x[c], 8);
    for (int i = 0; i < 64; ++i) x[i] *= scale(i / 8, i % 8);
    return x;
}

// The scale goes in before the row pass. Column 0 is skipped in the loop because inverseStep
// applies its factor; scaling it here too would count it twice.
Block32 inverseFloatModel(Block32 x) {
    for (int r = 0; r < 8; ++r) {
        for (int v = 1; v < 8; ++v) x[8 * r + v] *= scale(r, v);
        inverseStep(&x[8 * r], 1, true, scale(r, 0));
    }
    for (int c = 0; c < 8; ++c) inverseStep(&x[c], 8, false, 0);
    return x;
}

/// The same bits, where one NaN is as good as another.
bool sameBits(const Block32& a, const Block32& b) {
    // Compares memory and not values, so 0 and -0 count as different. NaNs are matched by kind
    // alone, since their payload may depend on the order of operands.
    for (int i = 0; i < 64; ++i)
        if (std::memcmp(&a[i], &b[i], 4) && !(std::isnan(a[i]) && std::isnan(b[i]))) return false;
    return true;
}

TEST(Dct8x8, FloatFormsFollowTheirSteps) {
    for (int round = 0; round < 300; ++round) {
        Block32 x;
        for (auto& v : x) v = round % 4 ? randomValue<float>() : hostileValue<float>();
        Block32 y, copy = x;
        ASSERT_EQ(rvxiDCT8x8Fwd_32f_C1(x.data(), y.data()), rvxStsNoError);
        ASSERT_TRUE(sameBits(y, forwardFloatModel(x))) << round;
        ASSERT_EQ(rvxiDCT8x8Fwd_32f_C1I(copy.data()), rvxStsNoError);
        ASSERT_TRUE(sameBits(copy, y));
        ASSERT_EQ(rvxiDCT8x8Inv_32f_C1(x.data(), y.data()), rvxStsNoError);
        ASSERT_TRUE(sameBits(y, inverseFloatModel(x))) << round;
        copy = x;
        ASSERT_EQ(rvxiDCT8x8Inv_32f_C1I(copy.data()), rvxStsNoError);
        ASSERT_TRUE(sameBits(copy, y));
        // Every fourth round holds hostile values, for which closeness to the formula means
        // nothing; those rounds check the order of operations alone.
        if (round % 4 == 0) continue;
        const auto exact = reference(x, false);
        Block32 forward, back;
        rvxiDCT8x8Fwd_32f_C1(x.data(), forward.data());
        rvxiDCT8x8Inv_32f_C1(forward.data(), back.data());
        for (int i = 0; i < 64; ++i) {
            ASSERT_NEAR(forward[i], exact[i], 2e-3) << i;
            ASSERT_NEAR(back[i], x[i], 1e-3) << i;
        }
    }
    Block32 ones, dc{}, out;
    ones.fill(1);
    dc[0] = 8;
    rvxiDCT8x8Fwd_32f_C1(ones.data(), out.data());
    EXPECT_EQ(out[0], 8);
    EXPECT_TRUE(std::all_of(out.begin() + 1, out.end(), [](float v) { return v == 0; }));
    rvxiDCT8x8Inv_32f_C1(dc.data(), out.data());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 1; }));
}

TEST(Dct8x8, ZigzagOrder) {
    Block16 natural, zigzag, back;
    // Each value is its own position, so the reordered block lists the source position of each
    // entry and serves as the index table further down.
    for (int i = 0; i < 64; ++i) natural[i] = int16_t(i);
    ASSERT_EQ(rvxiZigzagFwd8x8_16s_C1(natural.data(), zigzag.data()), rvxStsNoError);
    const int begins[] = {0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5};
    const int ends[] = {58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(zigzag[i], begins[i]);
        EXPECT_EQ(zigzag[48 + i], ends[i]);
    }
    // Each anti-diagonal in turn, alternating its direction.
    for (int i = 1; i < 64; ++i) {
        // Row plus column numbers the anti-diagonal. Within one, the row grows by 1 on odd
        // diagonals and shrinks by 1 on even ones: 1 to 8 goes down on diagonal 1, and 16 to 9
        // goes up on diagonal 2.
        const int sum = zigzag[i] / 8 + zigzag[i] % 8, before = zigzag[i - 1] / 8 + zigzag[i - 1] % 8;
        ASSERT_TRUE(sum == before ? (zigzag[i] / 8 - zigzag[i - 1] / 8) == (sum % 2 ? 1 : -1) : sum == before + 1);
    }
    ASSERT_EQ(rvxiZigzagInv8x8_16s_C1(zigzag.data(), back.data()), rvxStsNoError);
    EXPECT_EQ(back, natural);
    const Block16 random = randomBlock16(-32768, 32767);
    Block16 inPlace = random;
    // Source and destination are the same block, so a form that wrote entries before reading them
    // would lose values.
    ASSERT_EQ(rvxiZigzagFwd8x8_16s_C1(inPlace.data(), inPlace.data()), rvxStsNoError);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(inPlace[i], random[zigzag[i]]);
    ASSERT_EQ(rvxiZigzagInv8x8_16s_C1(inPlace.data(), inPlace.data()), rvxStsNoError);
    EXPECT_EQ(inPlace, random);
}

TEST(Dct8x8, BadArgumentsWriteNothing) {
    Buffer block(256), out(256);
    const auto* s16 = block.data<Rvx16s>();
    auto* d16 = out.data<Rvx16s>();
    auto* d8 = out.data();
    const auto* s8 = block.data();
    // Null pointers are reported ahead of bad steps: the third argument list of the 16s C1R kind
    // below pairs a null source with a step of 0 and still expects the null status.
    const RvxStatus statuses[] = {
        rvxiDCT8x8Fwd_16s_C1(nullptr, d16),
        rvxiDCT8x8Fwd_16s_C1(s16, nullptr),
        rvxiDCT8x8Fwd_16s_C1I(nullptr),
        rvxiDCT8x8Fwd_16s_C1R(nullptr, 0, d16),
        rvxiDCT8x8Fwd_8u16s_C1R(s8, 16, nullptr),
        rvxiDCT8x8FwdLS_8u16s_C1R(nullptr, 8, d16, 0),
        rvxiDCT8x8Inv_16s_C1(nullptr, d16),
        rvxiDCT8x8Inv_16s_C1I(nullptr),
        rvxiDCT8x8Inv_16s_C1R(s16, nullptr, 0),
        rvxiDCT8x8Inv_16s8u_C1R(nullptr, d8, 8),
        rvxiDCT8x8InvLSClip_16s8u_C1R(s16, nullptr, 8, 0, 0, 255),
        rvxiDCT8x8Inv_2x2_16s_C1(nullptr, d16),
        rvxiDCT8x8Inv_4x4_16s_C1I(nullptr),
        rvxiDCT8x8Inv_A10_16s_C1(s16, nullptr),
        rvxiDCT8x8To2x2Inv_16s_C1(nullptr, d16),
        rvxiDCT8x8To4x4Inv_16s_C1(s16, nullptr),
        rvxiDCT8x8To4x4Inv_16s_C1I(nullptr),
        rvxiDCT8x8Fwd_32f_C1(nullptr, out.data<float>()),
        rvxiDCT8x8Inv_32f_C1(block.data<float>(), nullptr),
        rvxiDCT8x8Fwd_32f_C1I(nullptr),
        rvxiZigzagFwd8x8_16s_C1(nullptr, d16),
        rvxiZigzagInv8x8_16s_C1(s16, nullptr),
    };
    for (const RvxStatus status : statuses) EXPECT_EQ(status, rvxStsNullPointer);
    EXPECT_EQ(rvxiDCT8x8Fwd_16s_C1R(s16, 0, d16), rvxStsBadStep);
    EXPECT_EQ(rvxiDCT8x8Fwd_8u16s_C1R(s8, -8, d16), rvxStsBadStep);
    EXPECT_EQ(rvxiDCT8x8FwdLS_8u16s_C1R(s8, 0, d16, 1), rvxStsBadStep);
    EXPECT_EQ(rvxiDCT8x8Inv_16s_C1R(s16, d16, 0), rvxStsBadStep);
    EXPECT_EQ(rvxiDCT8x8Inv_16s8u_C1R(s16, d8, -1), rvxStsBadStep);
    EXPECT_EQ(rvxiDCT8x8InvLSClip_16s8u_C1R(s16, d8, 0, 0, 0, 255), rvxStsBadStep);
    // Must come before the last call, which succeeds and writes to the same buffer.
    EXPECT_TRUE(out.isUntouched());
    // A step of 1 is accepted.
    Buffer narrow(1 * 7 + 8);
    EXPECT_EQ(rvxiDCT8x8Fwd_8u16s_C1R(narrow.data(), 1, d16), rvxStsNoError);
}

}  // namespace
}  // namespace rvx::test
