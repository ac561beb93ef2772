// Integer convolution of three and four channels: 8u against exact sums and the stated finishes, 16s against the
// stated single-precision chains of pair sums, row by row as the row kernels add them.
#include <rvxip/convolution.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "operands.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

/// Two products of 16-bit values, summed exactly; 2^31 counts as 2^31 - 1.
float pairSum(int64_t a, int64_t b, int64_t c, int64_t d) {
    // Two products of -32768 by -32768 add up to 2^31, one more than int32_t holds, and the cast
    // would turn that into -2^31. The lowest sum, -2 * 32768 * 32767, still fits, so one bound is
    // enough. The conversion to float then rounds sums that need more than 24 bits.
    const int64_t sum = a * b + c * d;
    return float(int32_t(std::min<int64_t>(sum, INT32_MAX)));
}

template <class T>
struct Case {
    // Both images are held by reference, so they must outlive the Case.
    const Image<T>& image;
    const Image<T>& kernel;
    int channels;
};

/// The valid row kernel of 16s for `len` pixels from pixel x0, adding kernel row r with source row s to `buf` (one
/// float per sample of those pixels): groups of four source offsets, pair sums added in turn; or, for short rows of
/// three channels, each pixel's subtotal added at once.
template <class T>
void validRow16s(const Case<T>& k, int s, int r, int x0, int len, float* buf) {
    const int kw = k.kernel.width(), c = k.channels;
    // Taps are reflected by column here, but r is used as it comes: the caller has to reflect the
    // row.
    const auto tap = [&](int o, int ch) { return int64_t{k.kernel(kw - 1 - o, r, ch)}; };
    const auto src = [&](int x, int o, int ch) { return int64_t{k.image(x + o, s, ch)}; };
    // The form depends on the length of the call, not of the output row: with kw = 5, a call for 8
    // pixels adds term by term, while a call for 1 pixel forms subtotals.
    const bool shortRows = c == 3 && len + kw < 12;
    for (int x = x0; x < x0 + len; ++x)
        for (int ch = 0; ch < c; ++ch) {
            float& b = buf[(x - x0) * c + ch];
            float sub = 0;
            // With kw = 7 the first group gives the pairs (0, 1) and (2, 3). In the long form the
            // rest gives the pair (4, 5) and then 6 alone; in the short form 4, 5 and 6 are added
            // one by one.
            for (int g = 0; g < kw; g += 4) {
                const int n = std::min(4, kw - g);
                if (shortRows) {
                    if (n == 4) {
                        sub += pairSum(tap(g, ch), src(x, g, ch), tap(g + 1, ch), src(x, g + 1, ch));
                        sub += pairSum(tap(g + 2, ch), src(x, g + 2, ch), tap(g + 3, ch), src(x, g + 3, ch));
                    } else {
                        for (int o = g; o < g + n; ++o) sub += pairSum(tap(o, ch), src(x, o, ch), 0, 0);
                    }
                    continue;
                }
                if (n >= 2) b += pairSum(tap(g, ch), src(x, g, ch), tap(g + 1, ch), src(x, g + 1, ch));
                if (n == 4) b += pairSum(tap(g + 2, ch), src(x, g + 2, ch), tap(g + 3, ch), src(x, g + 3, ch));
                // An odd group ends in an unpaired tap: offset g itself for n = 1, g + 2 for n =
                // 3.
                if (n & 1) b += pairSum(tap(g + n - 1, ch), src(x, g + n - 1, ch), 0, 0);
            }
            // The subtotal starts at zero for each pixel, so the value already in the buffer takes
            // part in one rounded addition instead of one for each pair.
            if (shortRows) b = b + sub;
        }
}

/// The valid 16s sums of destination row y, as the drivers order their row kernel calls.
template <class T>
std::vector<float> validSums16s(const Case<T>& k, int y, int dw, int dh) {
    const int kh = k.kernel.height(), c = k.channels;
    std::vector<float> buf(size_t(c) * dw, 0.0F);
    const bool last = y == dh - 1;
    // In the last destination row of four channels the bottom source row comes first, onto zeros,
    // and the rows above it follow. Kernel row 0 is its partner, as kh - 1 - m is 0 for m = kh -
    // 1.
    if (last && c == 4) validRow16s(k, y + kh - 1, 0, 0, dw, buf.data());
    for (int m = 0; m < kh; ++m) {
        if (last && m == kh - 1) {
            // This row was added before the loop; going on would count it twice.
            if (c == 4) break;
            // The split changes the len that validRow16s sees, and so perhaps its form. The two
            // calls touch different pixels, so their order has no effect on the sums. An output
            // one pixel wide gets a single call.
            if (dw > 1) validRow16s(k, y + m, 0, dw - 1, 1, buf.data() + c * (dw - 1));
            validRow16s(k, y + m, 0, 0, dw > 1 ? dw - 1 : 1, buf.data());
            break;
        }
        validRow16s(k, y + m, kh - 1 - m, 0, dw, buf.data());
    }
    return buf;
}

/// The full 16s sums of destination row y: source rows ascending; each spreads its pixels by groups of four taps,
/// pairs summed exactly, or, for images narrower than 4 pixels, product by product.
template <class T>
std::vector<float> fullSums16s(const Case<T>& k, int y, int dw) {
    const int w = k.image.width(), kw = k.kernel.width(), kh = k.kernel.height(), c = k.channels;
    std::vector<float> buf(size_t(c) * dw, 0.0F);
    const auto px = [&](int x, int s, int ch) { return x >= 0 && x < w ? int64_t{k.image(x, s, ch)} : 0; };
    // The bounds keep both the source row s and the kernel row y - s inside their images: with 4
    // source rows and 3 kernel rows, y = 5 leaves s = 3 and j = 2 alone.
    for (int s = std::max(0, y - kh + 1); s <= std::min(y, k.image.height() - 1); ++s) {
        const int j = y - s;
        for (int ch = 0; ch < c; ++ch)
            if (w < 4) {
                for (int t = 0; t < kw; ++t)
                    for (int p = 0; p < w; ++p) buf[(p + t) * c + ch] += float(k.kernel(t, j, ch) * px(p, s, ch));
            } else {
                // Each group covers w plus its tap count minus one samples. With w = 6 and kw = 5,
                // the group at 0 reaches samples 0 to 8 and the single tap at 4 reaches samples 4
                // to 9, so the ranges overlap and the order of the groups matters.
                for (int g = 0; g < kw; g += 4)
                    for (int p = g; p < g + w + std::min(4, kw - g) - 1; ++p) {
                        // Taps past the kernel count as zero, as px does for pixels outside the
                        // row, so a short group or an edge sample still goes through pairSum.
                        const auto tap = [&](int t) { return t < kw ? int64_t{k.kernel(t, j, ch)} : 0; };
                        const int m = p - g;
                        buf[p * c + ch] += pairSum(tap(g), px(m, s, ch), tap(g + 1), px(m - 1, s, ch));
                        // A group of one or two taps has no second pair; a group of three pairs
                        // its last tap with zero.
                        if (g + 2 < kw)
                            buf[p * c + ch] += pairSum(tap(g + 2), px(m - 2, s, ch), tap(g + 3), px(m - 3, s, ch));
                    }
            }
    }
    return buf;
}

/// The exact sum of kernel row r over source row s at valid pixel x.
template <class T>
int64_t rowSum(const Case<T>& k, int s, int r, int x, int ch) {
    // The sum is kept in 64 bits, so any rounding is left to the caller.
    int64_t sum = 0;
    for (int o = 0; o < k.kernel.width(); ++o)
        sum += int64_t{k.image(x + o, s, ch)} * k.kernel(k.kernel.width() - 1 - o, r, ch);
    return sum;
}

// Runs the same operands' shapes for three and for four channels with fresh random pixels in lo to
// hi, and compares each output with a model picked by sample type, output kind and row length.
// Passing lo equal to hi gives constant images.
template <class T>
void expectIntegers(Shape as, Shape bs, RvxAlgType alg, int divisor, int lo, int hi) {
    SCOPED_TRACE(testing::Message() << as << " with " << bs << " as " << alg << " by " << divisor);
    constexpr bool k16s = std::is_same_v<T, Rvx16s>;
    for (const int c : {3, 4}) {
        SCOPED_TRACE(c);
        const Image<T> a(as, c, [&] { return randomIn<int>(lo, hi); }), b(bs, c, [&] { return randomIn<int>(lo, hi); });
        const Roles roles(a, b, alg);
        const Case<T> k{roles.image(a, b), roles.kernel(a, b), c};
        const int dw = roles.width, dh = roles.height, kw = k.kernel.width(), kh = k.kernel.height();
        int bytes = 0;
        ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), k16s ? rvxDataType16s : rvxDataType8u, c, alg, &bytes),
                  rvxStsNoError);
        Buffer buffer(bytes);
        Image<T> dst({dw, dh, 1, Guard::inFront}, c);
        // The functions for 16s and 8u have different pointer types, so the choice by T must be
        // made at compile time; the choice by channel count can wait until run time.
        const auto conv = [&] {
            if constexpr (k16s) return c == 3 ? rvxiConv_16s_C3R : rvxiConv_16s_C4R;
            else return c == 3 ? rvxiConv_8u_C3R : rvxiConv_8u_C4R;
        }();
        ASSERT_EQ(conv(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(), divisor, alg,
                       buffer.data()),
                  rvxStsNoError);
        // The models multiply by this rounded reciprocal instead of dividing, since the two can
        // differ in the last bit and so at a tie.
        const float scale = 1.0F / float(divisor);
        const bool narrow = !roles.valid && k.image.width() < 4;
        int row = -1;
        std::vector<float> sums;
        expectPixels("convolved", dst, [&](int x, int y, int ch) -> T {
            if constexpr (k16s) {
                // One call of the model gives a whole row, so the sums are kept until y changes;
                // row starts at -1 to force the first call.
                if (row != y) sums = roles.valid ? validSums16s(k, y, dw, dh) : fullSums16s(k, y, dw), row = y;
                const float v = sums[x * c + ch] * scale;
                return T(std::clamp<float>(std::nearbyint(std::min(v, 32767.0F)), -32768, 32767));
            } else {
                float sum;
                // In short valid rows each kernel row's exact sum becomes a float before it is
                // added, so the total may be rounded several times once it passes 2^24.
                if (roles.valid && dw + kw < 12) {
                    sum = 0;
                    for (int m = 0; m < kh; ++m) sum = sum + float(rowSum(k, y + m, kh - 1 - m, x, ch));
                } else {
                    // The offsets shift a valid pixel into the coordinates of the full sum, so one
                    // double loop serves both outputs, with the bounds test dropping terms outside
                    // the image.
                    const int ox = roles.valid ? kw - 1 : 0, oy = roles.valid ? kh - 1 : 0;
                    int64_t exact = 0;
                    for (int j = 0; j < kh; ++j)
                        for (int i = 0; i < kw; ++i) {
                            const int sx = x + ox - i, sy = y + oy - j;
                            if (sx >= 0 && sx < k.image.width() && sy >= 0 && sy < k.image.height())
                                exact += int64_t{k.kernel(i, j, ch)} * k.image(sx, sy, ch);
                        }
                    // A double holds these sums exactly, which leaves a single rounding, the one
                    // to float.
                    sum = float(double(exact));
                }
                const float v = scale * sum;
                // Narrow images round halves up, the other path rounds them to even: 2.5 becomes 3
                // here and 2 below.
                if (narrow) return T(v > 255.0F ? 255 : v <= 0.0F ? 0 : int(v + 0.5F));
                return T(std::clamp<float>(std::nearbyint(std::min(v, 255.0F)), 0, 255));
            }
        });
    }
}

/// The passes of one-channel 16s members of n taps, stored and added: in steps of 8, of 4 and 2, the single last
/// column and the right edge.
using Member = std::array<std::array<const char*, 2>, 4>;
// The indices are the tap count, the pixel class and 0 for stored or 1 for added, with entry 0
// left empty so that n needs no offset. In class 1 the added form is the stored form plus b, while
// the other classes mostly take b in at the start of a chain, so the two need separate strings.
// One tap has no right edge, hence its empty pair.
const Member kMembers[9] = {
    {},
    {{{"P0", "(P0 + b)"}, {"P0", "(P0 + b)"}, {"P0", "(P0 + b)"}, {"", ""}}},
    {{{"F0(P1)", "F1(F0(b))"}, {"F0(P1)", "(F0(P1) + b)"}, {"(P0 + P1)", "((P0 + P1) + b)"}, {"P1", "(P1 + b)"}}},
    {{{"F0(F1(P2))", "F0(F1(F2(b)))"},
      {"F0(F1(P2))", "(F0(F1(P2)) + b)"},
      {"F2(F0(P1))", "F1(F0(F2(b)))"},
      {"F1(P2)", "F1(F2(b))"}}},
    {{{"(F0(P3) + F1(P2))", "(F3(F0(b)) + F1(P2))"},
      {"(F0(P3) + F1(P2))", "((F0(P3) + F1(P2)) + b)"},
      {"(F1(P2) + F0(P3))", "(F1(F2(b)) + F0(P3))"},
      {"F3(F1(P2))", "F3(F1(F2(b)))"}}},
    {{{"F4(F0(F3(F1(P2))))", "F4(F0(F3(F1(F2(b)))))"},
      {"F4(F0(F3(F1(P2))))", "(F4(F0(F3(F1(P2)))) + b)"},
      {"F4(F3(F2(F0(P1))))", "F1(F0(F2(F3(F4(b)))))"},
      {"(F4(P3) + F1(P2))", "(F3(F4(b)) + F1(P2))"}}},
    {{{"(F3(F0(F4(P5))) + F1(P2))", "(F4(F0(P1)) + F5(F3(F2(b))))"},
      {"(F4(F0(P1)) + F5(F3(P2)))", "((F4(F0(P1)) + F5(F3(P2))) + b)"},
      {"(F1(F2(P4)) + F0(F3(P5)))", "(F5(F3(P0)) + F4(F2(F1(b))))"},
      {"F4(F5(F3(F1(P2))))", "F4(F5(F3(F1(F2(b)))))"}}},
    {{{"((F0(P1) + F3(P2)) + F4(F5(P6)))", "((F0(F1(b)) + F3(P2)) + F4(F5(P6)))"},
      {"((F0(P1) + F3(P2)) + F4(F5(P6)))", "(((F0(P1) + F3(P2)) + F4(F5(P6))) + b)"},
      {"((F6(P4) + F5(P3)) + F2(F0(P1)))", "((F6(F4(b)) + F5(P3)) + F2(F0(P1)))"},
      {"(F3(F6(F4(P5))) + F1(P2))", "(F4(F6(P1)) + F5(F3(F2(b))))"}}},
    {{{"((F0(P1) + F3(P2)) + (F4(P6) + F5(P7)))", "((F0(F1(b)) + F3(P2)) + (F4(P6) + F5(P7)))"},
      {"((F0(P1) + F3(P2)) + (F4(P6) + F5(P7)))", "(((F0(P1) + F3(P2)) + (F4(P6) + F5(P7))) + b)"},
      {"((F7(P5) + F6(P4)) + (F3(P0) + F2(P1)))", "((F7(F5(b)) + F6(P4)) + (F3(P0) + F2(P1)))"},
      {"((F6(P1) + F3(P2)) + F4(F5(P7)))", "((F6(F1(b)) + F3(P2)) + F4(F5(P7)))"}}},
};

/// A pass of member n: taps from column t of kernel row i over source row r, onto the row sums from column t.
void pass16s(const Image<Rvx16s>& a, const Image<Rvx16s>& k, int i, int r, int t, int n, bool stored,
             std::vector<float>& sums) {
    // The pass is n - 1 samples longer than the source row, and source samples outside the row
    // enter as zeros.
    const int w = a.width();
    for (int x = 0; x < w + n - 1; ++x) {
        float s[8], taps[8];
        for (int j = 0; j < n; ++j) {
            s[j] = x - j >= 0 && x - j < w ? float(a(x - j, r)) : 0.0F;
            taps[j] = float(k(t + j, i));
        }
        // For w = 13, samples 0 to 7 are class 0, 8 to 11 class 1, 12 class 2, and those from 13
        // on class 3.
        const int cls = x < w / 8 * 8 ? 0 : x < w / 2 * 2 ? 1 : x < w ? 2 : 3;
        // The old sum goes in as b and is then replaced. Each x reads and writes its own element,
        // so nothing carries over within a pass; the order of the passes is what shapes the
        // result.
        sums[t + x] = Expression(kMembers[n][cls][stored ? 0 : 1], s, taps, sums[t + x]).value();
    }
}

/// The full one-channel 16s result: up to 8 taps, kernel rows ascending with the first stored; wider, kernel rows
/// descending onto zeros, each in groups of eight and the rest; a kernel of one tap truncates.
Image<Rvx16s> full16s(const Image<Rvx16s>& a, const Image<Rvx16s>& k, float scale) {
    const int w = a.width(), h = a.height(), kw = k.width(), kh = k.height();
    Image<Rvx16s> out({w + kw - 1, h + kh - 1});
    for (int y = 0; y < h + kh - 1; ++y) {
        std::vector<float> sums(size_t(w + kw + 8), 0.0F);
        // These are the kernel rows whose source row y - i exists: with 2 source rows and 5 kernel
        // rows, y = 3 leaves rows 2 and 3.
        const int top = std::min(kh - 1, y), bottom = std::max(0, y - h + 1);
        if (kw <= 8) {
            for (int i = bottom; i <= top; ++i) pass16s(a, k, i, y - i, 0, kw, i == bottom, sums);
        } else {
            // Only the very first group is stored. The group at column 8 overlaps the tail of the
            // group at 0 and must add to it, and beyond that tail it finds the zeros from the
            // vector. A width of 17 takes groups at 0 and 8 and then one tap at column 16.
            for (int i = top; i >= bottom; --i) {
                for (int g = 0; g + 8 <= kw; g += 8) pass16s(a, k, i, y - i, g, 8, i == top && g == 0, sums);
                if (kw % 8) pass16s(a, k, i, y - i, kw / 8 * 8, kw % 8, false, sums);
            }
        }
        for (int x = 0; x < w + kw - 1; ++x) {
            // The single tap is multiplied by the scale first and the pixel second, and the result
            // is cut toward zero: 5 by a tap of 1 over 3 gives 1, where rounding would give 2. A
            // kernel one column wide but taller goes the usual way.
            const float v = kw == 1 && kh == 1 ? std::trunc(float(a(x, y)) * (float(k(0, 0)) * scale))
                                               : std::nearbyint(std::min(sums[x] * scale, 32767.0F));
            out.set(x, y, 0, Rvx16s(std::clamp<float>(v, -32768, 32767)));
        }
    }
    return out;
}

/// The valid one-channel 16s result of large kernels on small outputs: four lane sums per sample and kernel row, in
/// the schedule that the source address gives.
Rvx16s validRows16s(const Image<Rvx16s>& a, const Image<Rvx16s>& k, int x, int y, float scale) {
    const int kw = k.width(), kh = k.height();
    float sum = 0;
    for (int m = 0; m < kh; ++m) {
        float lane[4] = {};
        // Adds one product, or a pair summed exactly and capped as in pairSum, to lane l. The
        // lanes are floats that round separately, so which lane a term lands in affects the
        // result.
        const auto term = [&](int l, int t, bool pair) {
            const int64_t first = int64_t{k(kw - 1 - t, kh - 1 - m)} * a(x + t, y + m);
            const int64_t second = pair ? int64_t{k(kw - 2 - t, kh - 1 - m)} * a(x + t + 1, y + m) : 0;
            lane[l] += float(int32_t(std::min<int64_t>(first + second, INT32_MAX)));
        };
        // Splits a count below 16 into its binary parts, largest first, and returns the offset
        // after them: 13 goes as 8 into lanes 0 to 3, 4 into lanes 0 and 1, and 1 alone into lane
        // 0.
        const auto pieces = [&](int t, int count) {
            for (const int piece : {8, 4, 2, 1})
                if (count & piece) {
                    for (int q = 0; q < piece / 2; ++q) term(q, t + 2 * q, true);
                    if (piece == 1) term(0, t, false);
                    t += piece;
                }
            return t;
        };
        const auto address = reinterpret_cast<uintptr_t>(a.data(x, y + m));
        // Counts the samples before the next 16-byte boundary: an address that is 6 past one
        // leaves 10 bytes, so lead = 5. Odd addresses can't reach a boundary in whole samples and
        // get 0, as do aligned ones and kernels under 16 columns.
        const int lead = kw >= 16 && address % 2 == 0 ? int((16 - address % 16) % 16 / 2) : 0;
        int t = 0;
        for (; t < lead; ++t) term(0, t, false);
        // A lead uses up part of one block of 16, so one block fewer remains. With kw = 33 and
        // lead = 5 the offsets go as 5 single terms, a block of 16, pieces for 11 and a last
        // single term, 33 in all.
        for (int b = 0; b < kw / 16 - (lead > 0); ++b, t += 16)
            for (int q = 0; q < 8; ++q) term(q % 4, t + 2 * q, true);
        if (lead > 0) t = pieces(t, 16 - lead);
        pieces(t, kw % 16);
        // The lanes are joined crosswise, 0 with 2 and 1 with 3, before the row's total meets the
        // running sum; another grouping could round differently.
        sum += (lane[0] + lane[2]) + (lane[1] + lane[3]);
    }
    return Rvx16s(std::clamp<float>(std::nearbyint(std::min(sum * scale, 32767.0F)), -32768, 32767));
}

// Picks one of three models: the passes for full output, the lane sums for at least 400 taps with
// fewer than 144 output pixels and the low byte of alg zero, and otherwise a plain sum with a
// tolerance of one unit.
void expect16sC1(Shape as, Shape bs, RvxAlgType alg, int divisor) {
    SCOPED_TRACE(testing::Message() << as << " with " << bs << " as " << alg << " by " << divisor);
    const Image<Rvx16s> a(as, 1, [] { return randomIn<int>(-32768, 32767); });
    const Image<Rvx16s> b(bs, 1, [] { return randomIn<int>(-32768, 32767); });
    const Roles roles(a, b, alg);
    const Image<Rvx16s>& image = roles.image(a, b);
    const Image<Rvx16s>& kernel = roles.kernel(a, b);
    int bytes = 0;
    ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType16s, 1, alg, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    Image<Rvx16s> dst({roles.width, roles.height, 1, Guard::inFront});
    ASSERT_EQ(rvxiConv_16s_C1R(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(),
                               divisor, alg, buffer.data()),
              rvxStsNoError);
    const float scale = 1.0F / float(divisor);
    const int kw = kernel.width(), kh = kernel.height();
    if (!roles.valid) {
        const Image<Rvx16s> expected = full16s(image, kernel, scale);
        expectPixels("full", dst, [&](int x, int y, int) { return expected(x, y); });
    } else if (kw * kh >= 400 && roles.width * roles.height < 144 && (alg & 0xFF) == 0) {
        expectPixels("rows", dst, [&](int x, int y, int) { return validRows16s(image, kernel, x, y, scale); });
    } else {
        // Through the general filter, with the divisor folded into the taps.
        expectPixels("filtered", dst,
                     [&](int x, int y, int) {
                         // Each tap is scaled in single precision, as a folded divisor would be,
                         // but the terms are added in double. The order of the additions isn't
                         // modelled, which is why a unit is allowed.
                         double sum = 0;
                         for (int j = 0; j < kh; ++j)
                             for (int i = 0; i < kw; ++i)
                                 sum += double(a(x + i, y + j)) * double(float(kernel(kw - 1 - i, kh - 1 - j)) * scale);
                         return Rvx16s(std::clamp<double>(std::nearbyint(sum), -32768, 32767));
                     },
                     {.tolerance = 1});
    }
}

TEST(Conv16sC1, FollowsTheStatedPassesOfEveryMember) {
    for (const int kw : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 24})
        for (const int w : {0, 1, 2, 5, 8, 13, 30}) {
            // The product is formed before the shift: kw = 5 gives 10 << 14 = 163840. Single
            // products reach 2^30, so a divisor growing with kw keeps many results inside 16 bits,
            // where rounding can be seen.
            const int large = kw * (1 + kw % 4) << 14;
            expect16sC1({kw + w, 1 + kw % 4, kw % 2}, {kw, 1 + (kw + 1) % 4}, rvxAlgDirect, large);
        }
    // Rounding shows in a few of many pixels: tall images of every class, the single last column in each row.
    for (const int kw : {2, 3, 4, 5, 6, 7, 8, 9, 15})
        expect16sC1({kw + 5 + kw % 2, 8000}, {kw, 2}, rvxAlgDirect, (2 * kw) << 14);
    // One tap truncates; images lower than the kernel; steps that split elements.
    expect16sC1({40, 3}, {1, 1}, rvxAlgDirect, 3);
    expect16sC1({12, 2}, {3, 5}, rvxAlgDirect, -(1 << 17));
    expect16sC1({.width = 33, .height = 3, .oddBytes = 1}, {.width = 10, .height = 2, .oddBytes = 1}, rvxAlgDirect,
                1 << 20);
}

TEST(Conv16sC1, ValidRowsFollowTheSourceAddress) {
    // Rounding shows in few pixels: each shape several times over.
    for (int repeat = 0; repeat < 8; ++repeat)
        for (const int kw : {1, 15, 16, 17, 33})
            for (const int pad : {0, 1, 2, 3, 5, 6}) {
                // The height is 400 / kw rounded up, which just reaches the bound for the lane
                // sums: 33 columns take 13 rows, 429 taps. The output is 12 or 13 by 11, at most
                // 143 pixels, and so stays under the other bound. Twelve neighbouring pixels also
                // pass through all eight sample positions within 16 bytes.
                const int kh = (400 + kw - 1) / kw;
                expect16sC1({kw + 11 + pad % 2, kh + 10, pad}, {kw, kh}, rvxConvValid, kw * kh << 12);
            }
    // These two have too few taps or too many output pixels for the lane sums, so they go through
    // the filter branch: 5 by 4 is 20 taps, and the second output is 40 by 11.
    expect16sC1({25, 9}, {5, 4}, rvxConvValid, 1 << 12);
    expect16sC1({60, 30}, {21, 20}, rvxConvValid | rvxAlgDirect, 1 << 16);
}

/// One-channel 8u: exact sums, divided by float rows (valid plans that decline the integer rows, and small outputs of
/// large kernels), by the integer divisor the reciprocal gives back, or for the full output by the reciprocal; a
/// one-pixel kernel of the full output truncates.
void expect8uC1(Shape as, Shape bs, RvxAlgType alg, int divisor, int hi = 255) {
    SCOPED_TRACE(testing::Message() << as << " with " << bs << " as " << alg << " by " << divisor);
    const Image<Rvx8u> a(as, 1, [&] { return randomIn<int>(0, hi); }), b(bs, 1, [&] { return randomIn<int>(0, hi); });
    const Roles roles(a, b, alg);
    const Image<Rvx8u>& image = roles.image(a, b);
    const Image<Rvx8u>& kernel = roles.kernel(a, b);
    int bytes = 0;
    ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType8u, 1, alg, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    Image<Rvx8u> dst({roles.width, roles.height, 1, Guard::inFront});
    ASSERT_EQ(rvxiConv_8u_C1R(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(),
                              divisor, alg, buffer.data()),
              rvxStsNoError);
    const float scale = 1.0F / float(divisor);
    const int kw = kernel.width(), kh = kernel.height(), dw = roles.width, dh = roles.height;
    // At least 361 taps, such as 19 by 19, with fewer than 121 output pixels.
    const bool rows = roles.valid && (alg & 0xFF) == 0 && kw * kh >= 361 && dw * dh < 121;
    const bool integer = roles.valid && !rows && kw >= 3 && dw >= 16;
    const auto clamp = [](float v) { return Rvx8u(std::clamp<float>(std::nearbyint(std::min(v, 255.0F)), 0, 255)); };
    expectPixels("convolved", dst, [&](int x, int y, int) {
        if (!roles.valid) {
            if (kw == 1 && kh == 1)
                return Rvx8u(std::clamp<float>(std::trunc(float(image(x, y)) * (float(kernel(0, 0)) * scale)), 0, 255));
            int64_t sum = 0;
            for (int j = 0; j < kh; ++j)
                for (int i = 0; i < kw; ++i)
                    if (x - i >= 0 && x - i < image.width() && y - j >= 0 && y - j < image.height())
                        sum += int64_t{kernel(i, j)} * image(x - i, y - j);
            // The sum is exact up to here and is rounded once on its way to float; the scaling
            // rounds again.
            return clamp(float(sum) * scale);
        }
        int64_t exact = 0;
        float sum = 0;
        for (int m = 0; m < kh; ++m) {
            int64_t row = 0;
            for (int o = 0; o < kw; ++o) row += int64_t{image(x + o, y + m)} * kernel(kw - 1 - o, kh - 1 - m);
            exact += row;
            // The running float sum is rounded after each kernel row, unlike exact, so the two can
            // part once totals pass 2^24.
            sum = sum + float(row);
        }
        if (!integer) return clamp(sum * scale);
        const float q = 1.0F / scale;
        // Half a unit is added away from zero before the cut, so a reciprocal that comes back
        // slightly off still gives the divisor: with -3, q - 0.5 is about -3.5 and is cut to -3.
        const int d = int(scale > 0 ? q + 0.5F : q - 0.5F);
        // Powers of two above 1 are divided without going through float, and halves go to even: 10
        // / 4 = 2.5 gives 2. Sums of 8u products can't be negative and d is positive here, so the
        // upper bound is enough.
        if (d > 1 && (d & (d - 1)) == 0) return Rvx8u(std::min<double>(255, std::nearbyint(double(exact) / d)));
        return clamp(float(exact) * (1.0F / float(d)));
    });
}

TEST(Conv8uC1, DividesAsEachPlanStates) {
    for (const int kw : {1, 2, 3, 4, 5, 8, 9, 17})
        for (const int w : {1, 15, 16, 40})
            for (const int divisor : {1, 4, 25, -3, 1 << 13}) {
                // The output is w wide, so widths 15 and 16 fall on either side of the bound for
                // integer rows, as kernel widths 2 and 3 do. The divisor -3 leaves no result above
                // zero.
                expect8uC1({w + kw - 1, 2 + kw % 3, kw % 2}, {kw, 1 + kw % 3}, rvxConvValid, divisor);
                expect8uC1({w + kw - 1, 2 + kw % 3}, {kw, 1 + kw % 3}, rvxAlgDirect, divisor);
            }
    // Ties of a power of two go to the even neighbour: pixels and taps of 0 to 3.
    expect8uC1({40, 6}, {3, 3}, rvxConvValid, 4, 3);
    // With a divisor of 2 each odd sum is a tie.
    expect8uC1({40, 6}, {3, 3}, rvxConvValid, 2, 3);
    // One-pixel kernels truncate in the full output; small outputs of large kernels sum in float rows.
    expect8uC1({30, 4}, {1, 1}, rvxAlgDirect, 2);
    // The output is 8 by 7 with exactly 361 taps, the smallest count that takes the float rows.
    expect8uC1({26, 25}, {19, 19}, rvxConvValid, 9000);
    expect8uC1({.width = 45, .height = 8, .oddBytes = 3}, {.width = 5, .height = 5, .oddBytes = 1}, rvxConvValid, 25);
    // Wide images and tall kernels take the source rows in several bands of columns.
    expect8uC1({1300, 7}, {5, 5}, rvxConvValid, 25);
    expect8uC1({.width = 261, .height = 45, .guard = Guard::inFront}, {3, 40}, rvxConvValid, 7);
    expect8uC1({100, 92, 1}, {3, 90}, rvxConvValid, 1 << 13);
}

TEST(ConvIntegers, FollowTheStatedSumsOnDirectPlans) {
    for (const int kw : {1, 2, 3, 4, 5, 7, 9, 13})
        for (const int w : {1, 2, 4, 6, 8, 13, 40}) {
            // The valid output is w by 3, so its last row, which the 16s model orders differently,
            // comes after two ordinary ones.
            const Shape image = {w + kw - 1, 3 + kw % 3, kw % 2}, kernel = {kw, 1 + kw % 3};
            // Divisors that bring sums past 2^24 into range, where the order of the additions shows.
            const int large = kw * (1 + kw % 3) << 14;
            expectIntegers<Rvx16s>(image, kernel, rvxConvValid, large, -32768, 32767);
            expectIntegers<Rvx8u>(image, kernel, rvxConvValid, 5 + kw, 0, 255);
            // For the full output the image itself is w wide, so widths 1 and 2 take the narrow
            // paths and may be smaller than the kernel.
            expectIntegers<Rvx16s>({w, 2 + kw % 3}, kernel, rvxAlgDirect, -large, -32768, 32767);
            expectIntegers<Rvx8u>({w, 2 + kw % 3}, kernel, rvxAlgDirect, 9 + kw, 0, 255);
        }
    // Kernels given first, taller than the image, wide enough that their taps are built row by row.
    expectIntegers<Rvx16s>({5, 2}, {30, 6}, rvxAlgDirect, -1, -32768, 32767);
    expectIntegers<Rvx8u>({3, 2}, {60, 9, 1, Guard::inFront}, rvxAlgDirect, 700, 0, 255);
    expectIntegers<Rvx16s>({80, 6}, {70, 3}, rvxConvValid | rvxAlgDirect, 1 << 22, -32768, 32767);
    // Steps that split elements, and ties of the scaled sums.
    expectIntegers<Rvx8u>({.width = 20, .height = 4, .oddBytes = 3}, {3, 2}, rvxAlgDirect, 2, 0, 3);
    // Small values of both signs with a divisor of 2 make ties above and below zero.
    expectIntegers<Rvx16s>({.width = 21, .height = 5, .oddBytes = 1}, {4, 3}, rvxConvValid, 2, -3, 3);
    // An image 3 wide takes the narrow finish, where ties go up instead of to even.
    expectIntegers<Rvx8u>({3, 3}, {2, 2}, rvxAlgDirect, 2, 0, 3);
    expectIntegers<Rvx8u>({12, 4}, {3, 2}, rvxConvValid, -3, 0, 255);
}

TEST(ConvIntegers, ShortRowsOfThreeChannelsAddSubtotals) {
    // Rows of 16s with len + kw below 12 add each kernel row's subtotal at once; in the last row the bottom pass
    // gives the last pixel a call of its own, which can take the other form. Rounding shows in a few pixels only.
    expectIntegers<Rvx16s>({10, 3000}, {5, 3}, rvxConvValid, 15 << 14, -32768, 32767);
    // The output is a single row of 8 pixels. The pass for kernel row 1 has 8 + 5 = 13 and adds
    // term by term; in the bottom pass the last pixel has 1 + 5 = 6 and adds a subtotal, while the
    // other seven reach 12 and don't. One such pixel for each call explains the many repeats.
    for (int i = 0; i < 1000; ++i) expectIntegers<Rvx16s>({12, 2}, {5, 2}, rvxConvValid, 10 << 14, -32768, 32767);
}

TEST(ConvIntegers, PairsOfTheMostNegativeValuesSaturate) {
    // Where the whole kernel lies on the image, 8 products of 2^30 make 2^33, which the divisor
    // brings to 8192. A pair that wrapped to -2^31 would flip the sign, so a failure can't hide in
    // the clamping.
    for (const RvxAlgType alg : {RvxAlgType{rvxConvValid}, RvxAlgType{rvxAlgDirect}})
        expectIntegers<Rvx16s>({9, 3}, {4, 2}, alg, 1 << 20, -32768, -32768);
}

// 33025 taps is the most whose sum of 255 * 255 products fits a signed 32-bit integer: 33025 *
// 65025 = 2,147,450,625, and one more tap passes 2^31 - 1. The kernel here has 33124.
TEST(ConvIntegers, EightBitSumsStayExactBeyond33025Taps) {
    const Image<Rvx8u> a({183, 182}, 3, [] { return Rvx8u(255); }), b({182, 182}, 3, [] { return Rvx8u(255); });
    int bytes = 0;
    ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType8u, 3, rvxConvValid | rvxAlgDirect, &bytes),
              rvxStsNoError);
    Buffer buffer(bytes);
    Image<Rvx8u> dst({2, 1}, 3);
    // 182 * 182 * 255 * 255 = 2,153,888,100: past 2^31, it gives 215 with this divisor.
    ASSERT_EQ(rvxiConv_8u_C3R(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(),
                              10000000, rvxConvValid | rvxAlgDirect, buffer.data()),
              rvxStsNoError);
    expectPixels("exact", dst, [](int, int, int) { return Rvx8u(215); });
}

TEST(ConvIntegers, MatchSumsOnTheTransformPlans) {
    for (const int c : {3, 4}) {
        const Image<Rvx8u> a({40, 30}, c, [] { return randomIn<int>(0, 255); });
        const Image<Rvx8u> b({12, 11}, c, [] { return randomIn<int>(0, 255); });
        int bytes = 0;
        ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType8u, c, rvxAlgFFT, &bytes), rvxStsNoError);
        Buffer buffer(bytes);
        // The full size is 40 + 12 - 1 by 30 + 11 - 1.
        Image<Rvx8u> dst({51, 40}, c);
        const auto conv = c == 3 ? rvxiConv_8u_C3R : rvxiConv_8u_C4R;
        ASSERT_EQ(conv(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(), 30000,
                       rvxAlgFFT, buffer.data()),
                  rvxStsNoError);
        expectPixels("summed", dst,
                     [&](int x, int y, int ch) {
                         int64_t sum = 0;
                         for (int j = 0; j < 11; ++j)
                             for (int i = 0; i < 12; ++i)
                                 if (x - i >= 0 && x - i < 40 && y - j >= 0 && y - j < 30)
                                     sum += int64_t{b(i, j, ch)} * a(x - i, y - j, ch);
                         // With 132 taps the divisor brings an average sum to about 72, so most
                         // pixels stay clear of the clamp and are really compared.
                         return Rvx8u(std::clamp<double>(std::nearbyint(double(sum) / 30000), 0, 255));
                     },
                     {.tolerance = 1});
    }
}

TEST(ConvIntegers, TransformsGiveTheSameSumsInEveryMode) {
    for (const int c : {1, 3}) {
        const Image<Rvx16s> a({193, 9}, c, [] { return randomIn<int>(-32768, 32767); });
        const Image<Rvx16s> b({5, 4}, c, [] { return randomIn<int>(-32768, 32767); });
        int bytes = 0;
        ASSERT_EQ(rvxiConvGetBufferSize(a.size(), b.size(), rvxDataType16s, c, rvxAlgFFT, &bytes), rvxStsNoError);
        Buffer buffer(bytes);
        const auto conv = c == 1 ? rvxiConv_16s_C1R : rvxiConv_16s_C3R;
        SCOPED_TRACE(testing::Message() << c << " channels");
        // The operands are made once, outside the callback, so every call works on the same input;
        // the output is created anew for each.
        expectTheDefaultsInEveryMode([&] {
            Image<Rvx16s> dst({197, 12}, c);
            EXPECT_EQ(conv(a.data(), a.step(), a.size(), b.data(), b.step(), b.size(), dst.data(), dst.step(), 1 << 20,
                           rvxAlgFFT, buffer.data()),
                      rvxStsNoError);
            return dst;
        });
    }
}

// Direct 16s sums are formed in round to nearest, so that the caller's mode moves a result by its own rounding alone:
// by a unit at most, also where large products cancel.
TEST(ConvIntegers, DirectSumsMoveByAUnitAtMostInEveryMode) {
    // A fixed state makes the random pixels the same from run to run.
    randomState = 5;
    for (const int c : {1, 3, 4})
        for (const bool valid : {false, true}) {
            // The full case gives a second operand larger than the first, 19 by 19 against 16 by
            // 16, so it covers operands in either order of size.
            const RvxiSize image = valid ? RvxiSize{40, 21} : RvxiSize{16, 16}, kernel = {19, valid ? 5 : 19};
            const RvxiSize out = valid ? RvxiSize{22, 17} : RvxiSize{34, 34};
            const Image<Rvx16s> a({image.width, image.height}, c, [] { return randomIn<int>(-32768, 32767); });
            const Image<Rvx16s> b({kernel.width, kernel.height}, c, [] { return randomIn<int>(-32768, 32767); });
            const RvxAlgType alg = RvxAlgType(rvxAlgDirect | (valid ? rvxConvValid : rvxConvFull));
            int bytes = 0;
            ASSERT_EQ(rvxiConvGetBufferSize(image, kernel, rvxDataType16s, c, alg, &bytes), rvxStsNoError);
            Buffer buffer(bytes);
            const auto conv = c == 1 ? rvxiConv_16s_C1R : c == 3 ? rvxiConv_16s_C3R : rvxiConv_16s_C4R;
            expectTheDefaultsInEveryMode(
                [&] {
                    Image<Rvx16s> dst({out.width, out.height}, c);
                    // With a divisor of 3 a result stays inside 16 bits just when the sum is below
                    // about 98,000 in size, though single products reach 2^30. The pixels that
                    // aren't clamped are therefore those where large terms cancel.
                    EXPECT_EQ(conv(a.data(), a.step(), image, b.data(), b.step(), kernel, dst.data(), dst.step(), 3,
                                   alg, buffer.data()),
                              rvxStsNoError);
                    return dst;
                },
                [](CallerMode mode, const Image<Rvx16s>& got, const Image<Rvx16s>& expected) {
                    expectPixels(nameOf(mode), got, [&](int x, int y, int ch) { return expected(x, y, ch); },
                                 {.tolerance = 1});
                });
        }
}

template <class T>
void liveThroughRandomCalls(RvxDataType type) {
    // Channels repeat every 3 rounds and guard placement every 4, so 12 rounds bring each channel
    // count together with both placements.
    for (int round = 0; round < 60; ++round) {
        const Shape a = {randomIn<int>(1, 70), randomIn<int>(1, 30), int(randomBits() % 3)};
        const Shape b = {randomIn<int>(1, 20), randomIn<int>(1, 20)};
        const RvxAlgType alg = RvxAlgType(randomIn<int>(0, 2) | (randomBits() % 2 ? rvxConvValid : 0));
        const int channels = round % 3 == 0 ? 1 : round % 3 == 1 ? 3 : 4;
        const int divisor = randomBits() % 4 == 0 ? -randomIn<int>(1, 9) : randomIn<int>(1, 1 << 20);
        int bytes = 0;
        const RvxStatus sized =
            rvxiConvGetBufferSize({a.width, a.height}, {b.width, b.height}, type, channels, alg, &bytes);
        const Roles roles(a.width, a.height, b.width, b.height, alg);
        // A valid output can be empty when the random shapes don't fit into each other, and the
        // size query must then refuse them.
        ASSERT_EQ(sized, roles.width >= 1 && roles.height >= 1 ? rvxStsNoError : rvxStsBadSize);
        // Roles may hold sizes below 1 here, so the round ends before any image is made from them.
        if (sized != rvxStsNoError) continue;
        const Image<T> first(a, channels, randomValue<T>), second(b, channels, randomValue<T>);
        // Output and work buffer have their guards on opposite sides, swapped every two rounds, so
        // over the rounds an overrun at either end of either one can be caught.
        Image<T> dst({roles.width, roles.height, 1, round % 4 < 2 ? Guard::inFront : Guard::behind}, channels);
        Buffer buffer(bytes, round % 4 < 2 ? Guard::behind : Guard::inFront);
        const auto conv = [&] {
            if constexpr (std::is_same_v<T, Rvx8u>)
                return channels == 1 ? rvxiConv_8u_C1R : channels == 3 ? rvxiConv_8u_C3R : rvxiConv_8u_C4R;
            else return channels == 1 ? rvxiConv_16s_C1R : channels == 3 ? rvxiConv_16s_C3R : rvxiConv_16s_C4R;
        }();
        // Just the status is compared; the pixels are left to the other tests.
        EXPECT_EQ(conv(first.data(), first.step(), first.size(), second.data(), second.step(), second.size(),
                       dst.data(), dst.step(), divisor, alg, buffer.data()),
                  rvxStsNoError);
    }
}

TEST(ConvIntegers, LiveThroughRandomCalls) {
    randomState = 77;
    liveThroughRandomCalls<Rvx8u>(rvxDataType8u);
    liveThroughRandomCalls<Rvx16s>(rvxDataType16s);
}

TEST(ConvIntegers, ChecksTheDivisorAfterTheBuffer) {
    Rvx16s pixels[12] = {};
    Rvx8u buffer[64];
    const RvxiSize size = {2, 2};
    // Each call breaks several rules at once, and the status shows which is checked first. Here
    // the missing buffer wins over a divisor of 0 and the algorithm value 7.
    EXPECT_EQ(rvxiConv_16s_C3R(pixels, 12, size, pixels, 12, size, pixels, 12, 0, 7, nullptr), rvxStsNullPointer);
    // A destination step of 0 is reported ahead of the zero divisor.
    EXPECT_EQ(rvxiConv_16s_C4R(pixels, 16, size, pixels, 16, size, pixels, 0, 0, 7, buffer), rvxStsBadStep);
    // Pointers and steps are accepted now, and the zero divisor is reported ahead of the
    // algorithm.
    EXPECT_EQ(rvxiConv_8u_C3R(reinterpret_cast<Rvx8u*>(pixels), 6, size, reinterpret_cast<Rvx8u*>(pixels), 6, size,
                              reinterpret_cast<Rvx8u*>(pixels), 6, 0, 7, buffer),
              rvxStsZeroKernelDivisor);
    // With a divisor of 1 the algorithm is the one thing left to refuse.
    EXPECT_EQ(rvxiConv_8u_C4R(reinterpret_cast<Rvx8u*>(pixels), 8, size, reinterpret_cast<Rvx8u*>(pixels), 8, size,
                              reinterpret_cast<Rvx8u*>(pixels), 8, 1, 3, buffer),
              rvxStsBadAlgType);
}

}  // namespace
}  // namespace rvx::test
