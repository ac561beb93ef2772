// The fixed kernels of lengths 1, 2, 4 and 8, and the direct sums of the other lengths below 36.
#include <cmath>
#include <cstring>

#include "base/rows.h"
#include "transform/dct/engine.h"

namespace rvx::dct {
namespace {

using fourier::Direction;

float fma(float a, float b, float c) { return std::fma(a, b, c); }

constexpr float kH = 0.70710677F, kA = 0.6532815F, kB = 0.27059805F, kP = 0.35355338F, kQ = 0.46193975F,
                kR = 0.19134171F, kS = 1.4142135F, kC1 = 0.34675997F, kC3 = 0.29396889F, kC5 = 0.19642374F,
                kC7 = 0.068974845F;

void two(const float* x, float* y) {
    // Its own inverse.
    const float x0 = x[0], p = kH * x[1];
    y[0] = fma(kH, x0, p);
    y[1] = fma(kH, x0, -p);
}

void forward4(const float* x, float* y) {
    const float s03 = x[0] + x[3], s12 = x[1] + x[2], d03 = x[0] - x[3], d12 = x[1] - x[2];
    y[0] = (s03 + s12) * 0.5F;
    y[2] = (s03 - s12) * 0.5F;
    y[1] = fma(d03, kA, d12 * kB);
    y[3] = fma(d03, kB, -(d12 * kA));
}

void inverse4(const float* y, float* x) {
    const float t1 = fma(kA, y[1], y[3] * kB), t2 = fma(kB, y[1], -(kA * y[3]));
    const float e = (y[0] + y[2]) * 0.5F, f = (y[0] - y[2]) * 0.5F;
    x[0] = e + t1, x[3] = e - t1, x[1] = f + t2, x[2] = f - t2;
}

void forward8(const float* x, float* y) {
    const float s07 = x[0] + x[7], d07 = x[0] - x[7], s16 = x[1] + x[6], d16 = x[1] - x[6];
    const float s25 = x[2] + x[5], d25 = x[2] - x[5], s34 = x[3] + x[4], d34 = x[3] - x[4];
    const float a0 = s07 + s34, a1 = s16 + s25, b0 = s07 - s34, b1 = s16 - s25;
    const float e = d16 - d25, f = d25 + d16, p = d34 * kS, q = d07 * kS;
    const float u = p + e, v = p - e, w = q + f, z = q - f;
    y[0] = (a0 + a1) * kP;
    y[4] = (a0 - a1) * kP;
    y[2] = fma(b0, kQ, b1 * kR);
    y[6] = fma(b0, kR, -(b1 * kQ));
    y[1] = fma(w, kC1, u * kC7);
    y[7] = fma(w, kC7, -(u * kC1));
    y[5] = fma(z, kC5, v * kC3);
    y[3] = fma(z, kC3, -(v * kC5));
}

void inverse8(const float* y, float* x) {
    const float u = fma(kC1, y[1], y[7] * kC7), w = fma(kC7, y[1], -(kC1 * y[7]));
    const float v = fma(kC5, y[5], y[3] * kC3), z = fma(kC3, y[5], -(kC5 * y[3]));
    const float m = fma(kQ, y[2], y[6] * kR), n = fma(kR, y[2], -(kQ * y[6]));
    const float g0 = (y[0] + y[4]) * kP, g1 = (y[0] - y[4]) * kP;
    const float e0 = g0 + m, e3 = g0 - m, e1 = g1 + n, e2 = g1 - n;
    const float a = (u - v) + (w - z), b = (u - v) - (w - z), h0 = (u + v) * kS, h3 = (w + z) * kS;
    x[0] = h0 + e0, x[7] = e0 - h0, x[1] = a + e1, x[6] = e1 - a;
    x[2] = b + e2, x[5] = e2 - b, x[3] = h3 + e3, x[4] = e3 - h3;
}

}  // namespace

void ownDctFixed_32f(Direction direction, int len, const float* pSrc, float* pDst) {
    float in[8], out[8];
    std::memcpy(in, pSrc, 4 * size_t(len));
    const bool fwd = direction == Direction::forward;
    switch (len) {
    case 1: out[0] = in[0]; break;
    case 2: two(in, out); break;
    case 4: (fwd ? forward4 : inverse4)(in, out); break;
    default: (fwd ? forward8 : inverse8)(in, out); break;
    }
    std::memcpy(pDst, out, 4 * size_t(len));
}

void ownDctFwdDirect_32f(const float* pSrc, float* pDst, int len, const float* pCosTable, float* pWork) {
    const int half = len / 2, period = 4 * len;
    // Folded pairs: the sum and the difference of values that mirror each other.
    float* const s = pWork;
    float* const d = pWork + half;
    float middle = 0;
    for (int n = 0; n < half; ++n) {
        const float a = loadValue(pSrc + n), b = loadValue(pSrc + len - 1 - n);
        s[n] = a + b, d[n] = a - b;
    }
    if (len % 2) middle = loadValue(pSrc + half);
    float dc = 0;
    for (int n = 0; n < half; ++n) dc += s[n];
    if (len % 2) dc += middle;
    storeValue(pDst, dc);
    for (int k = 1; k < len; ++k) {
        const float* w = k % 2 ? d : s;
        float sum = 0;
        for (int n = 0, index = k; n < half; ++n) {
            sum = fma(w[n], pCosTable[index], sum);
            index += 2 * k;
            if (index >= period) index -= period;
        }
        if (len % 2 && k % 2 == 0) sum = k % 4 ? sum - middle : sum + middle;
        storeValue(pDst + k, sum);
    }
}

void ownDctInvDirect_32f(const float* pSrc, float* pDst, int len, const float* pCosTable) {
    const int half = len / 2, period = 4 * len;
    for (int n = 0; n < half; ++n) {
        float even = pSrc[0], odd = 0;
        for (int k = 1, index = 2 * n + 1; k < len; ++k, index += 2 * n + 1) {
            if (index >= period) index -= period;
            if (k % 2) odd = fma(pSrc[k], pCosTable[index], odd);
            else even = fma(pSrc[k], pCosTable[index], even);
        }
        storeValue(pDst + n, even + odd);
        storeValue(pDst + len - 1 - n, even - odd);
    }
    if (len % 2) {
        float plus = 0, minus = 0;
        for (int k = 0; k < len; k += 4) plus += pSrc[k];
        for (int k = 2; k < len; k += 4) minus += pSrc[k];
        storeValue(pDst + half, plus - minus);
    }
}

}  // namespace rvx::dct
