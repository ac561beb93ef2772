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

namespace rvx::test::bilateral {

/// Where a position of one axis of the ROI, or beyond it, finds its pixel: among the stored ones (the ROI with the
/// sides in memory), or -1 for the constant. A mirror reflects about the stored ends, as often as it needs.
struct Axis {
    int length, r, kind;
    bool startInMemory, endInMemory;

    int before() const { return startInMemory ? r : 0; }
    int stored() const { return before() + length + (endInMemory ? r : 0); }
    int source(int i) const {
        i += before();
        const int n = stored();
        if (i >= 0 && i < n) return i;
        if (kind == rvxBorderConst) return -1;
        if (kind == rvxBorderReplicate || n == 1) return std::clamp(i, 0, n - 1);
        const int period = 2 * (n - 1);
        i = (i % period + period) % period;
        return i < n ? i : period - i;
    }
};

/// The specification's tables, as the kernels read them.
struct Tables {
    const float* p;
    int channels;
    float at(int i) const {
        float v;
        std::memcpy(&v, p + i, 4);
        return v;
    }
    float coefficient() const { return at(0); }
    float spatial32f(int i) const { return at(1 + i); }
    float range8u(int i) const { return at(i); }
    float spatial8u(int i) const { return at(256 * channels + i); }
};

inline const float* tablesOf(const uint8_t* block, bool longForm) {
    return reinterpret_cast<const float*>(block + *block + (longForm ? 40 : 32));
}

inline float fma(float a, float b, float c) { return std::fma(a, b, c); }

/// The eight-lane exponential, lane by lane.
inline float expShort(float x) {
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    if ((bits(x) & 0x7FFFFFFF) > 0x42AEAC4F) return std::isnan(x) ? x * x : float(std::exp(double(x)));
    const float s = fma(x, std::bit_cast<float>(0x3FB8AA3Bu), 12582912.F);
    const float n = s - 12582912.F;
    float r = fma(-n, std::bit_cast<float>(0x3F317200u), x);
    r = fma(-n, std::bit_cast<float>(0x35BFBE8Eu), r);
    float p = std::bit_cast<float>(0x3C07D9FEu);
    for (const uint32_t c : {0x3D2B8392u, 0x3E2AACACu, 0x3EFFFF34u, 0x3F7FFFFEu, 0x3F800000u})
        p = fma(p, r, std::bit_cast<float>(c));
    return std::bit_cast<float>(bits(p) + (bits(s) << 23));
}

/// The exponential of the specification and of the narrow kernels, which rounds e^x once.
inline float expRounded(float x) { return float(std::exp(double(x))); }

inline float wideWeight(float t) { return t > -25 ? expShort(t) : 0.F; }
inline float narrowWeight(float t) { return t > -25 ? expRounded(t) : 0.F; }

/// a / b, but a subnormal quotient is rounded to 24 bits first.
inline float twiceRounded(float a, float b) {
    const float q = a / b;
    if (!(std::abs(q) < 0x1p-126F) || a == 0 || b == 0 || std::isinf(a) || std::isinf(b) || std::isnan(a) ||
        std::isnan(b))
        return q;
    int ea, eb;
    const float ma = std::frexp(a, &ea), mb = std::frexp(b, &eb);
    return float(std::ldexp(double(ma / mb), ea - eb));
}

/// The pixels that a filter call sees, the built ones included: value(x, y, ch) for x from -r to W + r - 1.
using Source = std::function<float(int x, int y, int ch)>;

/// The window's offsets in raster order.
inline std::vector<std::pair<int, int>> disc(int r) {
    std::vector<std::pair<int, int>> offsets;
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
        return narrow ? narrowWeight((k * d) * d) : wideWeight((d * d) * k);
    };
    const auto quotient = [&](float a, float b) { return narrow ? twiceRounded(a, b) : a / b; };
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
        if (narrow)
            return twiceRounded(fma(fma(wL, L, wR * R) + fma(wU, U, wD * D), s, c), fma((wL + wU) + (wR + wD), s, 1));
        return fma(fma(wD, D, fma(wR, R, fma(wU, U, wL * L))), s, c) / fma(((wL + wU) + wR) + wD, s, 1);
    }
    const float s4 = t.spatial32f(0), s2 = t.spatial32f(1), s1 = t.spatial32f(2);
    const float L2 = p(-2, 0), R2 = p(2, 0), U2 = p(0, -2), D2 = p(0, 2);
    const float wL2 = w(-2, 0), wR2 = w(2, 0), wU2 = w(0, -2), wD2 = w(0, 2);
    const float UL = p(-1, -1), UR = p(1, -1), DL = p(-1, 1), DR = p(1, 1);
    const float wUL = w(-1, -1), wUR = w(1, -1), wDL = w(-1, 1), wDR = w(1, 1);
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
    const auto e = [&](int dx, int dy) {
        float dist = 0;
        dist = (std::abs(v(x + dx, y + dy, 0) - v(x, y, 0)) + std::abs(v(x + dx, y + dy, 1) - v(x, y, 1))) +
               std::abs(v(x + dx, y + dy, 2) - v(x, y, 2));
        return wideWeight((dist * dist) * k);
    };
    const auto p = [&](int dx, int dy) { return v(x + dx, y + dy, ch); };
    float S[4] = {0, 0, 0, 0};
    using Offsets = std::array<std::pair<int, int>, 4>;
    // The weights e s of a class, which goes into the sums by position.
    const auto cls = [&](const Offsets& o, float s) {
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
    const auto add = [&](const Offsets& o) {
        const auto w = cls(o, t.spatial32f(g++));
        const auto q = [&](int i) { return p(o[i].first, o[i].second); };
        N = fma(w[0], q(0), fma(w[1], q(1), fma(w[2], q(2), w[3] * q(3)))) + N;
    };
    for (int a = r; a >= 1; --a) add({{{0, -a}, {-a, 0}, {a, 0}, {0, a}}});
    for (int dy = r - 1; dy >= 1; --dy) {
        int dx = r - 1;
        while (dx * dx + dy * dy > r * r) --dx;
        for (; dx >= 1; --dx) add({{{-dx, -dy}, {dx, -dy}, {-dx, dy}, {dx, dy}}});
    }
    return (C + N) / (1 + total());
}

/// Whether the kernel of a region narrower than 16, of a strip or of a small ROI serves pixel (x, y).
inline bool servedNarrow(int x, int y, int W, int H, int r, int border) {
    const int flags = border & 0xF0;
    if (W < 16) return true;
    if (flags == 0xF0) return false;
    if (2 * r + 1 > W || 2 * r + 1 > H) return true;
    const bool inTop = !(flags & rvxBorderInMemTop) && y < r, inBottom = !(flags & rvxBorderInMemBottom) && y >= H - r;
    if (inTop || inBottom) return false;
    return (!(flags & rvxBorderInMemLeft) && x < r) || (!(flags & rvxBorderInMemRight) && x >= W - r);
}

}  // namespace rvx::test::bilateral
