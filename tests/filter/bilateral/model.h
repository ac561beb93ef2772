// A plain model of the bilateral filter: the bordered source, which kernel serves which pixel, and each kernel's
// arithmetic, written out pixel by pixel in single precision.
#pragma once

#include <rvxip/bilateral.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "support/bordered_axis.h"

namespace rvx::test::bilateral {

/// The specification's tables, as the kernels read them.
struct Tables {
    const float* p;
    int channels;
    // The tables lie in a plain byte block, so the value is copied out instead of being read
    // through the float pointer.
    float at(int i) const {
        float v;
        std::memcpy(&v, p + i, 4);
        return v;
    }
    // For floats, entry 0 is the factor of the squared difference and the spatial weights start at
    // entry 1.
    float coefficient() const { return at(0); }
    float spatial32f(int i) const { return at(1 + i); }
    // For bytes, the range weights come first, indexed by the summed absolute difference. Three
    // channels give at most 3 * 255 = 765, which stays below the first spatial weight at 768.
    float range8u(int i) const { return at(i); }
    float spatial8u(int i) const { return at(256 * channels + i); }
};

/// The tables follow a header of 24 bytes at the block's first multiple of 8.
inline const float* tablesOf(const uint8_t* block) {
    // Negating the address and keeping three bits gives the padding up to a multiple of 8: an
    // address of 13 needs 3 bytes, and an aligned one needs none.
    return reinterpret_cast<const float*>(block + (-reinterpret_cast<uintptr_t>(block) & 7) + 24);
}

// Rounds once, after the addition. Throughout this model, swapping an fma for a product and a sum,
// or nesting it differently, can change the last bit and break the match with a kernel.
inline float fma(float a, float b, float c) { return std::fma(a, b, c); }

/// The eight-lane exponential, lane by lane.
inline float expShort(float x) {
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    // Clearing the sign bit lets one integer comparison catch large values of either sign,
    // infinities and NaN. These skip the polynomial, whose exponent step below needs a small n.
    if ((bits(x) & 0x7FFFFFFF) > 0x42AEAC4F) return std::isnan(x) ? x * x : float(std::exp(double(x)));
    // Floats of this size are 1 apart, so the addition rounds the scaled x to a whole number and
    // leaves it in the low bits of s. Subtracting the constant again gives that number as n.
    const float s = fma(x, std::bit_cast<float>(0x3FB8AA3Bu), 12582912.F);
    const float n = s - 12582912.F;
    // The multiple of n is taken off in two fused steps, the second with a much smaller constant,
    // which keeps r more accurate than one step would.
    float r = fma(-n, std::bit_cast<float>(0x3F317200u), x);
    r = fma(-n, std::bit_cast<float>(0x35BFBE8Eu), r);
    float p = std::bit_cast<float>(0x3C07D9FEu);
    for (const uint32_t c : {0x3D2B8392u, 0x3E2AACACu, 0x3EFFFF34u, 0x3F7FFFFEu, 0x3F800000u})
        p = fma(p, r, std::bit_cast<float>(c));
    // Shifting s by 23 moves n into the exponent field and pushes the rest out, which multiplies p
    // by 2^n. With n = 1 it adds 1 << 23 and doubles p; a negative n works through unsigned
    // wraparound.
    return std::bit_cast<float>(bits(p) + (bits(s) << 23));
}

/// The exponential of the specification and of the narrow kernels, which rounds e^x once.
inline float expRounded(float x) { return float(std::exp(double(x))); }

// The comparison is strict, so t = -25 gives 0. A NaN also fails it and gives weight 0, but a NaN
// pixel still reaches the sums, because 0 times NaN is NaN.
inline float wideWeight(float t) { return t > -25 ? expShort(t) : 0.F; }
inline float narrowWeight(float t) { return t > -25 ? expRounded(t) : 0.F; }

/// a / b, but a subnormal quotient is rounded to 24 bits first.
inline float twiceRounded(float a, float b) {
    const float q = a / b;
    // Normal quotients, zeros, infinities and NaN keep the plain division. A quotient that
    // underflowed to 0 from a nonzero a goes on, since it may round differently below.
    if (!(std::abs(q) < 0x1p-126F) || a == 0 || b == 0 || std::isinf(a) || std::isinf(b) || std::isnan(a) ||
        std::isnan(b))
        return q;
    int ea, eb;
    // Both fractions have magnitudes from 0.5 up to 1, so their quotient is normal and rounds to
    // 24 bits. Scaling it in double is exact, and the conversion to float then rounds a second
    // time.
    const float ma = std::frexp(a, &ea), mb = std::frexp(b, &eb);
    return float(std::ldexp(double(ma / mb), ea - eb));
}

/// The pixels that a filter call sees, the built ones included: value(x, y, ch) for x from -r to W + r - 1.
using Source = std::function<float(int x, int y, int ch)>;

/// The window's offsets in raster order.
inline std::vector<std::pair<int, int>> disc(int r) {
    std::vector<std::pair<int, int>> offsets;
    // Row by row and left to right, centre included: 29 offsets for r = 3, starting at (0, -3).
    // Callers step through the spatial table with a running index, so this order must be the
    // table's order.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r) offsets.push_back({dx, dy});
    return offsets;
}

/// One channel of floats at (x, y).
inline float filter32fC1(const Source& v, int x, int y, int r, const Tables& t, bool narrow) {
    const float k = t.coefficient(), c = v(x, y, 0);
    const auto p = [&](int dx, int dy) { return v(x + dx, y + dy, 0); };
    const auto w = [&](int dx, int dy) {
        const float d = p(dx, dy) - c;
        // Both forms compute the same product, but the narrow kernel multiplies by k first, which
        // rounds differently.
        return narrow ? narrowWeight((k * d) * d) : wideWeight((d * d) * k);
    };
    const auto quotient = [&](float a, float b) { return narrow ? twiceRounded(a, b) : a / b; };
    // From radius 3 on, each offset has its own spatial weight and the centre is summed like any
    // other, with a difference of 0. The smaller radii below share one spatial weight among four
    // neighbours and add the centre with weight 1.
    if (r >= 3) {
        float sumW = 0, sumWP = 0;
        int i = 0;
        for (const auto& [dx, dy] : disc(r)) {
            const float s = t.spatial32f(i++);
            sumW = fma(w(dx, dy), s, sumW);
            sumWP = fma(w(dx, dy) * s, p(dx, dy), sumWP);
        }
        return quotient(sumWP, sumW);
    }
    const float L = p(-1, 0), R = p(1, 0), U = p(0, -1), D = p(0, 1);
    const float wL = w(-1, 0), wR = w(1, 0), wU = w(0, -1), wD = w(0, 1);
    if (r == 1) {
        const float s = t.spatial32f(0);
        // The narrow kernel adds neighbours in pairs and the wide one in a single chain. The terms
        // are the same, but the rounding is not.
        if (narrow)
            return twiceRounded(fma(fma(wL, L, wR * R) + fma(wU, U, wD * D), s, c), fma((wL + wU) + (wR + wD), s, 1));
        return fma(fma(wD, D, fma(wR, R, fma(wU, U, wL * L))), s, c) / fma(((wL + wU) + wR) + wD, s, 1);
    }
    // The table runs from the farthest class inwards: neighbours two away, diagonals, then direct
    // neighbours.
    const float s4 = t.spatial32f(0), s2 = t.spatial32f(1), s1 = t.spatial32f(2);
    const float L2 = p(-2, 0), R2 = p(2, 0), U2 = p(0, -2), D2 = p(0, 2);
    const float wL2 = w(-2, 0), wR2 = w(2, 0), wU2 = w(0, -2), wD2 = w(0, 2);
    const float UL = p(-1, -1), UR = p(1, -1), DL = p(-1, 1), DR = p(1, 1);
    const float wUL = w(-1, -1), wUR = w(1, -1), wDL = w(-1, 1), wDR = w(1, 1);
    // Here the centre goes in first, with the diagonals, and the other classes are fused on top.
    // The wide form below adds the centre and its weight 1 after all the classes.
    if (narrow) {
        const float P1 = fma(wL, L, wR * R) + fma(wU, U, wD * D), S1 = ((wU + wL) + wR) + wD;
        const float P2 = fma(wL2, L2, wR2 * R2) + fma(wU2, U2, wD2 * D2), S2 = ((wU2 + wL2) + wR2) + wD2;
        const float P3 = fma(wUR, UR, wDL * DL) + fma(wUL, UL, wDR * DR), S3 = ((wUL + wUR) + wDL) + wDR;
        return twiceRounded(fma(P1, s1, fma(P2, s4, fma(P3, s2, c))), fma(S1, s1, fma(S2, s4, S3 * s2) + 1));
    }
    const float S1 = ((wL + wU) + wR) + wD, A1 = fma(wD, D, fma(wR, R, fma(wU, U, wL * L)));
    const float S2 = ((wL2 + wR2) + wU2) + wD2, A2 = fma(wD2, D2, fma(wU2, U2, fma(wR2, R2, wL2 * L2)));
    const float S3 = ((wUL + wUR) + wDL) + wDR, A3 = fma(wDR, DR, fma(wDL, DL, fma(wUR, UR, wUL * UL)));
    return (fma(A3, s2, fma(A2, s4, A1 * s1)) + c) / (fma(S3, s2, fma(S2, s4, S1 * s1)) + 1);
}

/// Channel ch of three channels of floats at (x, y): classes of four offsets, one weight a neighbour.
inline float filter32fC3(const Source& v, int x, int y, int ch, int r, const Tables& t) {
    const float k = t.coefficient();
    // One weight serves all three channels, taken from the sum of their absolute differences: 1, 2
    // and 3 give dist = 6 and an exponent of 36 * k.
    const auto e = [&](int dx, int dy) {
        float dist = 0;
        dist = (std::abs(v(x + dx, y + dy, 0) - v(x, y, 0)) + std::abs(v(x + dx, y + dy, 1) - v(x, y, 1))) +
               std::abs(v(x + dx, y + dy, 2) - v(x, y, 2));
        return wideWeight((dist * dist) * k);
    };
    const auto p = [&](int dx, int dy) { return v(x + dx, y + dy, ch); };
    // Weight sums by position within a class, without the centre, whose weight 1 is added where
    // the quotient is formed.
    float S[4] = {0, 0, 0, 0};
    using Offsets = std::array<std::pair<int, int>, 4>;
    // The weights e s of a class, which goes into the sums by position.
    const auto cls = [&](const Offsets& o, float s) {
        // The returned weights are rounded products, while S takes the same products unrounded
        // through fma, so w[i] cannot stand in for them. Each call also adds to S, which makes the
        // order of calls part of the result.
        std::array<float, 4> w;
        for (int i = 0; i < 4; ++i)
            w[i] = e(o[i].first, o[i].second) * s, S[i] = fma(e(o[i].first, o[i].second), s, S[i]);
        return w;
    };
    const auto total = [&] { return (S[0] + S[1]) + (S[2] + S[3]); };
    const float C = p(0, 0);
    if (r == 1) {
        const auto w = cls({{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}, t.spatial32f(0));
        const float N = fma(w[0], p(-1, 0), fma(w[2], p(0, -1), C)) + fma(w[1], p(1, 0), w[3] * p(0, 1));
        return N / (total() + 1);
    }
    // Classes are summed from far to near, each partial sum feeding the next, and the centre joins
    // in the last step.
    if (r == 2) {
        const auto w2 = cls({{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}}, t.spatial32f(0));
        const auto wd = cls({{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}}, t.spatial32f(1));
        const auto w1 = cls({{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}, t.spatial32f(2));
        const float P1 = fma(w2[0], p(-2, 0), w2[1] * p(2, 0)) + fma(w2[2], p(0, -2), w2[3] * p(0, 2));
        const float P2 = fma(wd[0], p(-1, -1), fma(wd[2], p(-1, 1), P1)) + fma(wd[1], p(1, -1), wd[3] * p(1, 1));
        const float N = fma(w1[0], p(-1, 0), fma(w1[2], p(0, -1), P2)) + fma(w1[1], p(1, 0), fma(w1[3], p(0, 1), C));
        return N / (total() + 1);
    }
    float N = 0;
    int g = 0;
    // Takes the next spatial weight through g, so the loops below must visit the classes in table
    // order. Within a class the products are fused from the last offset back, and N is added at
    // the end.
    const auto add = [&](const Offsets& o) {
        const auto w = cls(o, t.spatial32f(g++));
        const auto q = [&](int i) { return p(o[i].first, o[i].second); };
        N = fma(w[0], q(0), fma(w[1], q(1), fma(w[2], q(2), w[3] * q(3)))) + N;
    };
    // Offsets on the axes come first, from the farthest inwards, then the quadrants row by row.
    // For r = 3 that is 3 axis classes and 4 quadrant classes, so 7 * 4 + 1 = 29 pixels with the
    // centre.
    for (int a = r; a >= 1; --a) add({{{0, -a}, {-a, 0}, {a, 0}, {0, a}}});
    for (int dy = r - 1; dy >= 1; --dy) {
        // Column r is outside the circle in any row but the centre one, so the search starts at r
        // - 1 and steps in to the first column that fits. For r = 3 and dy = 2, dx = 2 fits
        // because 4 + 4 <= 9.
        int dx = r - 1;
        while (dx * dx + dy * dy > r * r) --dx;
        for (; dx >= 1; --dx) add({{{-dx, -dy}, {dx, -dy}, {-dx, dy}, {dx, dy}}});
    }
    return (C + N) / (1 + total());
}

}  // namespace rvx::test::bilateral

namespace rvx::test::bilateral {

/// The kernel call that filters a pixel: its region's first pixel in the ROI, its width, which kernel, and where the
/// region's first pixel lies in the kernel's source and destination.
struct Region {
    int x0, y0, width;
    bool narrow;
    // The model uses these pointers for their alignment and never reads through them; pixel values
    // come from Source.
    const uint8_t* src;
    int64_t srcStep;
    const uint8_t* dst;
    int64_t dstStep;
};

/// The first pixels of a kernel's row of 2400 or more, up to the destination's next 64 bytes.
inline int alignmentHead(const Region& g, int y) {
    // Shorter rows have no head. The count is in bytes, which are pixels in the one-channel paths
    // that use it.
    if (g.width < 2400) return 0;
    const auto address = reinterpret_cast<uintptr_t>(g.dst + (y - g.y0) * g.dstStep);
    // An address 10 bytes past a boundary gives a head of 54. The outer remainder turns 64 into 0
    // for an address that is already aligned.
    return std::min<int>(g.width, int((64 - address % 64) % 64));
}

/// Channel ch of pixel (x, y) of bytes, as the byte that the kernel serving it stores.
inline float filter8u(const Source& v, int x, int y, int ch, int r, const Tables& t, const Region& g, bool longForm) {
    const int C = t.channels;
    const auto p = [&](int dx, int dy, int c) { return v(x + dx, y + dy, c); };
    // All channels share one weight, looked up by the sum of their absolute differences. Pixel
    // values are whole, so the conversion to int is exact.
    const auto g8 = [&](int dx, int dy) {
        int d = 0;
        for (int c = 0; c < C; ++c) d += int(std::abs(p(dx, dy, c) - p(0, 0, c)));
        return t.range8u(d);
    };
    struct Sum {
        float n, d;
    };
    // The kernels round differently. The wide one rounds to nearest, with ties to even in the
    // default mode, so 2.5 becomes 2; the narrow one adds a half and truncates, so 2.5 becomes 3.
    // With several channels the narrow kernel also multiplies by a rounded reciprocal instead of
    // dividing.
    const auto byteOf = [&](Sum s) {
        float q;
        if (!g.narrow) q = std::nearbyint(s.n / s.d);
        else if (C == 1) q = std::trunc(s.n / s.d + 0.5F);
        else q = std::trunc(fma(s.n, 1 / s.d, 0.5F));
        // clamp would let a NaN through, and converting that to a byte is undefined, so NaN
        // becomes 0 first.
        return std::isnan(q) ? 0.F : std::clamp(q, 0.F, 255.F);
    };
    const float c = p(0, 0, ch);
    // Groups and heads are counted from the region's first column, not the ROI's.
    const int xi = x - g.x0;
    const auto raster = [&] {
        Sum s = {0, 0};
        int k = 0;
        for (const auto& [dx, dy] : disc(r)) {
            const float sw = t.spatial8u(k++), gw = g8(dx, dy);
            s.d = fma(sw, gw, s.d);
            // The numerator uses the rounded product of the two weights, while the denominator
            // above fuses it unrounded.
            s.n = fma(gw * sw, p(dx, dy, ch), s.n);
        }
        return s;
    };
    if (r >= 3) {
        // Only the narrow one-channel kernel of the int form sums in lanes; every other case at
        // these radii is a plain raster sum.
        if (!(g.narrow && C == 1 && !longForm)) return byteOf(raster());
        // Sixteen lane sums split at the source's 64-byte boundaries, and a tail.
        float ln[16] = {}, ld[16] = {}, tn = 0, td = 0;
        int k = 0;
        const int span = 2 * r + 1;
        for (int dy = -r; dy <= r; ++dy) {
            // Address of the leftmost byte of the window's row, which decides how that row splits
            // into lanes and tail.
            const auto a = reinterpret_cast<uintptr_t>(g.src + (y - g.y0 + dy) * g.srcStep + (xi - r));
            const int head = a % 64 == 0 ? 0 : std::min<int>(span, int(64 - a % 64));
            // With r = 10 and an address 4 bytes before a boundary, span is 21, head is 4 and body
            // is 20: columns 0 to 3 use lanes 0 to 3, the next 16 use lanes 0 to 15, and the last
            // goes to the tail.
            const int body = span - (span - head) % 16;
            for (int j = 0; j < span; ++j) {
                const int dx = j - r;
                if (dx * dx + dy * dy > r * r) continue;
                // k moves on only for offsets inside the circle, because the table has no entries
                // for the skipped ones.
                const float sw = t.spatial8u(k++), gw = g8(dx, dy), pv = p(dx, dy, 0);
                if (j < body) {
                    const int lane = (j < head ? j : j - head) % 16;
                    // The lanes add a rounded product to the weight sum, unlike the tail, which
                    // fuses it.
                    ld[lane] = ld[lane] + gw * sw;
                    ln[lane] = fma(gw * sw, pv, ln[lane]);
                } else {
                    td = fma(gw, sw, td);
                    tn = fma(gw * sw, pv, tn);
                }
            }
        }
        // Folds 16 lanes into 8, adds those in a fixed pairing and adds the tail last.
        const auto total = [](const float* l, float tail) {
            float s[8];
            for (int i = 0; i < 8; ++i) s[i] = l[i] + l[i + 8];
            return (((s[1] + s[7]) + (s[3] + s[5])) + ((s[0] + s[6]) + (s[2] + s[4]))) + tail;
        };
        return byteOf({total(ln, tn), total(ld, td)});
    }
    // Names by compass: n1 above, w1 left, e1 right, s1 below; the diagonals; n2, w2, e2, s2 two away.
    const float gn1 = g8(0, -1), gw1 = g8(-1, 0), ge1 = g8(1, 0), gs1 = g8(0, 1);
    const float pn1 = p(0, -1, ch), pw1 = p(-1, 0, ch), pe1 = p(1, 0, ch), ps1 = p(0, 1, ch);
    const int h = alignmentHead(g, y);
    // At radius 1 no spatial weight is read: the range weights are used alone and the centre
    // counts as 1.
    if (r == 1) {
        const float d = gs1 + (ge1 + (gw1 + (gn1 + 1)));
        if (C == 1) {
            // End of the last full group of 16 after the head. With a width of 40 and no head it
            // is 32, so in the long wide kernel columns 32 to 39 use the paired order.
            const int e = h + (g.width - h) / 16 * 16;
            if (!g.narrow && longForm && xi >= e)
                return byteOf({fma(gn1, pn1, fma(ge1, pe1, c)) + fma(gw1, pw1, gs1 * ps1), d});
            return byteOf({fma(gs1, ps1, fma(ge1, pe1, fma(gw1, pw1, fma(gn1, pn1, c)))), d});
        }
        if (!g.narrow)
            return byteOf(
                {fma(gw1, pw1, fma(gs1, ps1, c)) + fma(gn1, pn1, ge1 * pe1), ((1 + ge1) + (gs1 + gn1)) + gw1});
        // Columns after the last full group are summed in a different order. A width of 13 makes
        // columns 8 to 12 single in the long form, and all 13 single in the int form.
        const int group = longForm ? 8 : 16;
        const bool single = xi >= g.width / group * group;
        const float dn = (((1 + gn1) + gw1) + ge1) + gs1;
        if (single) return byteOf({fma(gn1, pn1, fma(gw1, pw1, fma(ge1, pe1, fma(gs1, ps1, c)))), dn});
        return byteOf({fma(gs1, ps1, fma(ge1, pe1, fma(gn1, pn1, fma(gw1, pw1, c)))), dn});
    }
    const float s4 = t.spatial8u(0), s2 = t.spatial8u(1), s1 = t.spatial8u(2);
    const float gnw = g8(-1, -1), gne = g8(1, -1), gsw = g8(-1, 1), gse = g8(1, 1);
    const float pnw = p(-1, -1, ch), pne = p(1, -1, ch), psw = p(-1, 1, ch), pse = p(1, 1, ch);
    const float gn2 = g8(0, -2), gw2 = g8(-2, 0), ge2 = g8(2, 0), gs2 = g8(0, 2);
    const float pn2 = p(0, -2, ch), pw2 = p(-2, 0, ch), pe2 = p(2, 0, ch), ps2 = p(0, 2, ch);
    if (!g.narrow) {
        // In each pair, the first name is the weighted pixel sum of a class and the second its
        // weight sum; the spatial weight is applied when the classes are combined.
        const float a4 = fma(gs2, ps2, fma(ge2, pe2, fma(gn2, pn2, gw2 * pw2))), b4 = gs2 + (ge2 + (gn2 + gw2));
        const float a2e = fma(gse, pse, fma(gsw, psw, fma(gnw, pnw, gne * pne))), b2e = gse + (gsw + (gnw + gne));
        if (C == 3) {
            const float a1 = fma(gn1, pn1, fma(gs1, ps1, fma(gw1, pw1, ge1 * pe1))), b1 = gs1 + (gn1 + (gw1 + ge1));
            return byteOf({fma(a1, s1, fma(a4, s4, fma(a2e, s2, c))), 1 + fma(b2e, s2, fma(b4, s4, b1 * s1))});
        }
        const float a1 = fma(gs1, ps1, fma(ge1, pe1, fma(gn1, pn1, gw1 * pw1))), b1 = gs1 + (ge1 + (gn1 + gw1));
        const int e = h + (g.width - h) / 16 * 16;
        // Columns in full groups of 16 sum the diagonals in their own order, so they cannot reuse
        // a2e and b2e.
        if (xi >= h && xi < e) {
            const float a2 = fma(gnw, pnw, fma(gsw, psw, fma(gse, pse, gne * pne))), b2 = (gnw + gne) + (gsw + gse);
            return byteOf({fma(a1, s1, fma(a2, s2, fma(a4, s4, c))), fma(b1, s1, fma(b2, s2, fma(b4, s4, 1)))});
        }
        if (longForm && xi >= e) {
            const float l4 = fma(gw2, pw2, ge2 * pe2) + fma(gn2, pn2, gs2 * ps2), m4 = ((gn2 + gw2) + ge2) + gs2;
            const float l2 = fma(gne, pne, gsw * psw) + fma(gnw, pnw, gse * pse), m2 = ((gnw + gne) + gsw) + gse;
            const float l1 = fma(gw1, pw1, ge1 * pe1) + fma(gn1, pn1, gs1 * ps1), m1 = ((gn1 + gw1) + ge1) + gs1;
            return byteOf({fma(l1, s1, fma(l4, s4, fma(l2, s2, c))), fma(m1, s1, 1 + fma(m4, s4, s2 * m2))});
        }
        // Serves the head in both forms and the columns after the last full group in the int form.
        return byteOf({fma(a1, s1, fma(a2e, s2, a4 * s4) + c), fma(b1, s1, fma(b2e, s2, b4 * s4) + 1)});
    }
    // These narrow paths round spatial times range weight once, up front, and use the result in
    // both numerator and denominator.
    const float wn1 = s1 * gn1, ww1 = s1 * gw1, we1 = s1 * ge1, ws1 = s1 * gs1;
    const float wnw = s2 * gnw, wne = s2 * gne, wsw = s2 * gsw, wse = s2 * gse;
    const float wn2 = s4 * gn2, ww2 = s4 * gw2, we2 = s4 * ge2, ws2 = s4 * gs2;
    const auto groupN = [&] {
        const float x1 = fma(wn1, pn1, fma(we1, pe1, c)), x2 = fma(ww1, pw1, ws1 * ps1);
        const float x3 = fma(wnw, pnw, wsw * psw), x4 = fma(wne, pne, wse * pse);
        const float x5 = fma(wn2, pn2, we2 * pe2), x6 = fma(ww2, pw2, ws2 * ps2);
        return ((x1 + x2) + (x3 + x4)) + (x5 + x6);
    };
    // The three groups follow the order of addition and not strictly the distance: diagonal
    // includes ws2, and far includes wnw.
    const float near = (ws1 + we1) + (ww1 + wn1), diagonal = (wse + wsw) + (wne + ws2), far = (we2 + wn2) + (ww2 + wnw);
    if (C == 3) {
        // Columns in full groups of 16 use the shared grouping; the rest add the same 13 terms in
        // another order.
        if (xi < g.width / 16 * 16) return byteOf({groupN(), (diagonal + far) + (near + 1)});
        const float a = fma(wn2, pn2, fma(we2, pe2, c)) + fma(ww2, pw2, ws2 * ps2), b = fma(wnw, pnw, wsw * psw);
        const float cc = fma(wne, pne, wse * pse), e = fma(wn1, pn1, we1 * pe1), f = fma(ww1, pw1, ws1 * ps1);
        return byteOf({(a + (b + cc)) + (e + f), (((wn1 + 1) + (ww1 + we1)) + ((ws1 + wn2) + (ww2 + we2))) +
                                                     (((ws2 + wnw) + (wne + wsw)) + wse)});
    }
    // The same bound as in the wide kernel, written the other way round. A width of 15 without a
    // head gives 0, so no column falls in a full group.
    const int e = g.width - (g.width - h) % 16;
    if (xi >= h && xi < e) return byteOf({groupN(), (near + diagonal) + (far + 1)});
    if (longForm && xi >= e) {
        const float p1 = fma(wsw, psw, wnw * pnw), p2 = fma(wse, pse, wne * pne), p3 = fma(we1, pe1, wn1 * pn1);
        const float p4 = fma(ws1, ps1, fma(ww1, pw1, c)), p5 = fma(we2, pe2, ww2 * pw2), p6 = fma(ws2, ps2, wn2 * pn2);
        return byteOf({((p1 + p2) + (p3 + p4)) + (p5 + p6), (((1 + wn2) + (ww2 + we2)) + ((ws2 + wnw) + (wne + wsw))) +
                                                                (((wse + wn1) + (ww1 + we1)) + ws1)});
    }
    // The remaining columns are the head in both forms and the tail in the int form. They start
    // from the plain range weights and bring in most spatial weights per class, so the rounding
    // differs from groupN.
    const float a1 = fma(gn1, pn1, fma(gw1, pw1, ge1 * pe1)), a2 = fma(gnw, pnw, fma(gne, pne, gsw * psw));
    const float a4 = fma(gn2, pn2, fma(gw2, pw2, fma(ge2, pe2, gs2 * ps2)));
    const float n = fma(s1, a1, fma(s1 * gs1, ps1, (fma(s2, a2, fma(s2 * gse, pse, a4 * s4)) + c)));
    const float d = fma(s1, (gn1 + gw1) + (ge1 + gs1),
                        (fma(s2, (gnw + gne) + (gsw + gse), fma(s4, gn2 + ge2, fma(gs2, s4, s4 * gw2))) + 1));
    return byteOf({n, d});
}

}  // namespace rvx::test::bilateral
