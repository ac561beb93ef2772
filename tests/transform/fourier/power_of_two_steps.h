// The power-of-two FFTs whose every rounding is fixed, step by step in plain scalar arithmetic: the staged transforms of
// 2^8 to 2^16 points, and the large-radix kernel of 2^7 to 2^18 points that also serves as the leaf of longer ones.
//
// Elements are kept in natural layout; where the library puts them changes no value.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/math/rows.h"

namespace rvx::test::steps {

struct Value {
    float re, im;
};

inline Value operator+(Value a, Value b) { return {a.re + b.re, a.im + b.im}; }
inline Value operator-(Value a, Value b) { return {a.re - b.re, a.im - b.im}; }
/// a - i b and a + i b.
inline Value minusI(Value a, Value b) { return {a.re + b.im, a.im - b.re}; }
inline Value plusI(Value a, Value b) { return {a.re - b.im, a.im + b.re}; }

/// How the quarter wave of sines is computed: a constant table of 1024 points, the double functions of the angles, or
/// the single-precision vector functions of the angles rounded to float.
enum class SineForm { constant, accurate, vector };

/// The quarter wave of sines of 2^bits points, from which every twiddle is read by symmetry.
class Sines {
public:
    Sines(int bits, SineForm form) : bits_(bits), sines_(quarter() + 1) {
        constexpr double kTwoPi = 6.283185307179586;
        const int64_t eighth = quarter() / 2;
        const double step = kTwoPi / double(int64_t{1} << bits);
        for (int64_t j = 0; j <= quarter(); ++j) {
            const double angle = step * double(j <= eighth ? j : quarter() - j);
            sines_[j] = form == SineForm::constant ? float(std::sin(kTwoPi * double(j) / 1024))
                        : form == SineForm::vector ? float(angle)
                        : j <= eighth              ? float(std::sin(angle))
                                                   : float(std::cos(angle));
        }
        if (form != SineForm::vector) return;
        ownsSinSlotB_32f(sines_.data(), sines_.data(), eighth + 1);
        ownsCosSlotB_32f(sines_.data() + eighth + 1, sines_.data() + eighth + 1, eighth);
    }

    /// exp(-2 pi i e / 2^order), as its cosine and minus its sine.
    Value root(int order, int64_t e) const {
        const int64_t at = e << (bits_ - order);
        return {sine(at + quarter()), -sine(at)};
    }

private:
    int64_t quarter() const { return int64_t{1} << (bits_ - 2); }
    float sine(int64_t at) const {
        const int64_t q = quarter(), a = at & (4 * q - 1);
        return a <= q       ? sines_[a]
               : a <= 2 * q ? sines_[2 * q - a]
               : a <= 3 * q ? -sines_[a - 2 * q]
                            : -sines_[4 * q - a];
    }

    int bits_;
    std::vector<float> sines_;
};

/// x t: the cosine products rounded, the sine products fused with the sum.
inline Value twiddled(Value x, Value t) {
    return {std::fma(-t.im, x.im, t.re * x.re), std::fma(t.im, x.re, t.re * x.im)};
}

/// The butterflies, with inputs and outputs by residue class.
inline void radix4(const Value* u, Value* y) {
    const Value a = u[0] + u[2], b = u[0] - u[2], c = u[1] + u[3], d = u[1] - u[3];
    y[0] = a + c, y[2] = a - c, y[1] = minusI(b, d), y[3] = plusI(b, d);
}

/// The two forms of radix 8: the staged one fuses its products by the nearest float to the root of one half; the
/// large-radix one rounds them, by a constant one unit higher.
enum class Eighths { fused, rounded };

inline void radix8(const Value* u, Value* y, Eighths form) {
    const Value a0 = u[0] + u[4], a1 = u[0] - u[4], b0 = u[2] + u[6], b1 = u[2] - u[6];
    const Value c0 = u[1] + u[5], c1 = u[1] - u[5], d0 = u[3] + u[7], d1 = u[3] - u[7];
    const Value e0 = a0 + b0, e2 = a0 - b0, e1 = minusI(a1, b1), e3 = plusI(a1, b1);
    const Value g0 = c0 + d0, g2 = c0 - d0, g1 = minusI(c1, d1), g3 = plusI(c1, d1);
    y[0] = e0 + g0, y[4] = e0 - g0, y[2] = minusI(e2, g2), y[6] = plusI(e2, g2);
    if (form == Eighths::fused) {
        const float h = std::bit_cast<float>(0x3F3504F3u);
        const float s1 = g1.re + g1.im, d1 = g1.re - g1.im, d3 = g3.re - g3.im, s3 = g3.re + g3.im;
        y[1] = {std::fma(h, s1, e1.re), std::fma(-h, d1, e1.im)};
        y[5] = {std::fma(-h, s1, e1.re), std::fma(h, d1, e1.im)};
        y[3] = {std::fma(-h, d3, e3.re), std::fma(-h, s3, e3.im)};
        y[7] = {std::fma(h, d3, e3.re), std::fma(h, s3, e3.im)};
    } else {
        const float h = std::bit_cast<float>(0x3F3504F4u);
        const float p = h * g1.re, q = h * g1.im, p3 = -h * g3.re, q3 = -h * g3.im;
        y[1] = {e1.re + (p + q), e1.im + (q - p)};
        y[5] = {e1.re - (p + q), e1.im - (q - p)};
        y[3] = {e3.re + (p3 - q3), e3.im + (q3 + p3)};
        y[7] = {e3.re - (p3 - q3), e3.im - (q3 + p3)};
    }
}

/// The sixteen points of the staged first stage, in row order.
inline void radix16(const Value* a, Value* x) {
    const float c = 0.70710677f, c1 = 0.9238795f, s1 = 0.38268343f;
    Value p[8], q[8], u[4], v[4];
    for (int m = 0; m < 8; ++m) p[m] = a[m] + a[m + 8], q[m] = a[m] - a[m + 8];
    for (int m = 0; m < 4; ++m) u[m] = p[m] + p[m + 4], v[m] = p[m] - p[m + 4];
    const Value e = u[0] + u[2], f = u[0] - u[2], g = u[1] + u[3], h = u[1] - u[3];
    x[0] = e + g, x[8] = e - g, x[4] = minusI(f, h), x[12] = plusI(f, h);

    // The product by v_3 rounded, that by v_1 fused.
    const float A = std::fma(c, v[1].re, -(c * v[3].re)), B = std::fma(c, v[1].im, c * v[3].im);
    const float C = std::fma(c, v[1].re, c * v[3].re), D = std::fma(c, v[1].im, -(c * v[3].im));
    x[2] = {(v[0].re + A) + (v[2].im + B), (v[0].im + D) - (v[2].re + C)};
    x[14] = {(v[0].re + A) - (v[2].im + B), (v[0].im + D) + (v[2].re + C)};
    x[6] = {(v[0].re - A) + (B - v[2].im), (v[0].im - D) - (C - v[2].re)};
    x[10] = {(v[0].re - A) - (B - v[2].im), (v[0].im - D) + (C - v[2].re)};

    // fused(a, b, rounded) = a b + rounded, with one rounding.
    const auto fused = [](float a, float b, float rounded) { return std::fma(a, b, rounded); };
    const float P = fused(c, q[2].re, -(c * q[6].re)), Q = fused(c, q[2].im, c * q[6].im);
    const float R = fused(c, q[2].im, -(c * q[6].im)), S = fused(c, q[2].re, c * q[6].re);
    const float E1 = fused(-s1, q[5].re, c1 * q[1].re), F1 = fused(s1, q[1].im, c1 * q[5].im);
    const float G1 = fused(s1, q[1].re, c1 * q[5].re), H1 = fused(-s1, q[5].im, c1 * q[1].im);
    const float E3 = fused(-c1, q[7].re, s1 * q[3].re), F3 = fused(c1, q[3].im, s1 * q[7].im);
    const float G3 = fused(c1, q[3].re, s1 * q[7].re), H3 = fused(-c1, q[7].im, s1 * q[3].im);

    const float K = q[0].re + P, K_ = q[0].re - P, L = -q[4].im - Q, L_ = -q[4].im + Q;
    const float M = q[0].im + R, M_ = q[0].im - R, Y = -q[4].re - S, Y_ = -q[4].re + S;
    const float T = E1 + E3, T_ = E1 - E3, U = -F1 - F3, U_ = F3 - F1;
    const float V = G3 - G1, V_ = -G1 - G3, W = H1 - H3, W_ = H1 + H3;
    x[1] = {(K + T) - (L + U), (M + W_) + (Y + V_)};
    x[15] = {(K + T) + (L + U), (M + W_) - (Y + V_)};
    x[7] = {(K - T) + (L - U), (M - W_) - (Y - V_)};
    x[9] = {(K - T) - (L - U), (M - W_) + (Y - V_)};
    x[3] = {(K_ - V) + (L_ + W), (M_ - U_) - (Y_ + T_)};
    x[13] = {(K_ - V) - (L_ + W), (M_ - U_) + (Y_ + T_)};
    x[5] = {(K_ + V) - (L_ - W), (M_ + U_) + (Y_ - T_)};
    x[11] = {(K_ + V) + (L_ - W), (M_ + U_) - (Y_ - T_)};
}

struct Step {
    int radix;
    int64_t stride;  ///< the length of the transforms that it merges
};

/// The staged transform: sixteen points first, radix 8 while more than 16 transforms remain, radix 4 once if exactly
/// 16 remain, and a last step of what is left.
inline std::vector<Step> stagedSteps(int order) {
    std::vector<Step> steps = {{16, 1}};
    int64_t count = (int64_t{1} << order) / 16, stride = 16;
    for (; count > 16; stride *= 8) count /= 8, steps.push_back({8, stride});
    if (count > 8) count = 4, steps.push_back({4, stride}), stride *= 4;
    steps.push_back({int(count), stride});
    return steps;
}

/// The large-radix kernel: a table up to 2^11 points; above it radix 4 throughout but at stride 16 of an odd order.
inline std::vector<Step> largeRadixSteps(int order) {
    static const std::vector<Step> kShort[] = {
        {{4, 1}, {4, 4}, {8, 16}},
        {{4, 1}, {4, 4}, {4, 16}, {4, 64}},
        {{4, 1}, {4, 4}, {8, 16}, {4, 128}},
        {{4, 1}, {4, 4}, {8, 16}, {8, 128}},
        {{4, 1}, {4, 4}, {8, 16}, {4, 128}, {4, 512}},
    };
    if (order <= 11) return kShort[order - 7];
    std::vector<Step> steps = {{4, 1}, {4, 4}};
    int64_t stride = 16;
    if (order % 2) steps.push_back({8, stride}), stride *= 8;
    for (; stride < int64_t{1} << order; stride *= 4) steps.push_back({4, stride});
    return steps;
}

inline int64_t reversed(int64_t value, int64_t range) {
    int64_t result = 0;
    for (; range > 1; range /= 2, value /= 2) result = 2 * result + value % 2;
    return result;
}

/// The forward transform of x by decimation in time, each step on transforms that stand in bit-reversed order, then
/// each float times the scale unless it is 1. An inverse is the conjugate of the forward transform of the conjugate.
inline std::vector<Value> transform(const std::vector<Value>& x, const std::vector<Step>& steps, const Sines& sines,
                                    Eighths eighths, float scale, bool inverse) {
    const int64_t n = x.size();
    std::vector<Value> data(n), in(16), out(16);
    const auto conjugated = [&](Value v) { return inverse ? Value{v.re, -v.im} : v; };
    const int first = steps[0].radix;
    for (int64_t t = 0; t < n / first; ++t) {
        for (int m = 0; m < first; ++m) in[m] = conjugated(x[t + m * (n / first)]);
        (first == 16 ? radix16 : radix4)(in.data(), out.data());
        std::copy_n(out.begin(), first, data.begin() + reversed(t, n / first) * first);
    }
    for (size_t s = 1; s < steps.size(); ++s) {
        const auto [radix, stride] = steps[s];
        const int order = std::countr_zero(uint64_t(radix * stride));
        for (int64_t block = 0; block < n; block += radix * stride)
            for (int64_t e = 0; e < stride; ++e) {
                for (int p = 0; p < radix; ++p) {
                    const int64_t r = reversed(p, radix);
                    const Value v = data[block + p * stride + e];
                    in[r] = r == 0 ? v : twiddled(v, sines.root(order, r * e));
                }
                radix == 8 ? radix8(in.data(), out.data(), eighths) : radix4(in.data(), out.data());
                for (int q = 0; q < radix; ++q) data[block + q * stride + e] = out[q];
            }
    }
    for (Value& v : data) {
        v = conjugated(v);
        if (scale != 1) v = {v.re * scale, v.im * scale};
    }
    return data;
}

}  // namespace rvx::test::steps
