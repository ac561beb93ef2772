// The bilateral kernels of float images. A range weight is e^t of t = k d^2, with d the difference from the centre (for
// three channels the sum of the absolute channel differences): in regions at least 16 wide t = (d d) k by a short
// polynomial, elsewhere t = (k d) d by the scalar exponential, whose quotients are rounded twice where subnormal.
#include <bit>
#include <cmath>

#include "core/math/exp_short.h"
#include "core/math/scalar.h"
#include "filter/bilateral/kernels.h"

namespace rvx::filter::bilateral {
namespace {

using Mask = simd::Mask<float>;

[[gnu::noinline]] Floats settleSpecial(Floats x, Floats value, Mask special) {
    alignas(64) float xs[kGroup], ys[kGroup];
    simd::store(xs, x), simd::store(ys, value);
    for (uint64_t left = simd::toBits(special); left; left &= left - 1) {
        const int i = std::countr_zero(left);
        ownExpStatus_32f(xs + i, ys + i);
    }
    return simd::load(ys);
}

/// The range weight of t where t > -25, else 0, a NaN t included.
template <Reach R>
RVX_INLINE Floats rangeWeight(Floats t) {
    const Mask pass = t > -25.F;
    if constexpr (R == Reach::narrow) return math::laneByLane(pass, ownExp_32f, t);
    const Floats x = simd::select(pass, t, 0.F);
    auto [value, special] = math::expShort(x);
    if (simd::any(special)) [[unlikely]]
        value = settleSpecial(x, value, special);
    return simd::select(pass, value, 0.F);
}

template <Reach R>
RVX_INLINE Floats rangeArgument(Floats d, float k) {
    if constexpr (R == Reach::narrow) return (k * d) * d;
    else return (d * d) * k;
}

/// The significands' quotient, scaled by the exponents' difference with a rounding of its own.
float quotientOfSignificands(float a, float b) {
    int ea, eb;
    const float ma = std::frexp(a, &ea), mb = std::frexp(b, &eb);
    return float(std::ldexp(double(ma / mb), ea - eb));
}

/// a / b outside the kernels of wide regions: the IEEE quotient, but a subnormal one is rounded twice.
RVX_INLINE Floats narrowQuotient(Floats a, Floats b) {
    const Floats q = a / b;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const Mask tiny = (abs(q) < 0x1p-126F) & (a != 0.F) & (b != 0.F) & (abs(a) < kInfinity) & (abs(b) < kInfinity);
    if (simd::any(tiny)) [[unlikely]]
        return simd::select(tiny, math::laneByLane(tiny, quotientOfSignificands, a, b), q);
    return q;
}

template <Reach R>
RVX_INLINE Floats quotient(Floats a, Floats b) {
    if constexpr (R == Reach::narrow) return narrowQuotient(a, b);
    else return a / b;
}

/// Calls pixel(group) for the groups of row y from x0 to x1, and stores its C results.
template <int C, class F>
RVX_INLINE void filterRow(SrcRows src, DstRows dst, int64_t y, int64_t x0, int64_t x1, F&& pixel) {
    float* const row = dst.as<float>()[y];
    forGroups(x0, x1, [&](int64_t x, auto count) {
        const Pixels<float, C, decltype(count)> group{src.as<float>(), x, y, count};
        const std::array<Floats, C> result = pixel(group);
        if constexpr (C == 1) simd::store(row + x, result[0], count);
        else
            for (int ch = 0; ch < C; ++ch) simd::storeStrided<3>(row + 3 * x + ch, result[ch], count);
    });
}

template <int C, class F>
void forEachGroup(SrcRows src, DstRows dst, Size size, F&& pixel) {
    for (int64_t y = 0; y < size.height; ++y) filterRow<C>(src, dst, y, 0, size.width, pixel);
}

// One channel.

/// A neighbour's value and range weight.
struct Neighbour {
    Floats v, w;
};

template <Reach R>
RVX_INLINE auto neighbours(const auto& group, Floats c, float k) {
    return [&group, c, k](int64_t dx, int64_t dy) RVX_INLINE_LAMBDA {
        const Floats v = group.at(dx, dy);
        return Neighbour{v, rangeWeight<R>(rangeArgument<R>(v - c, k))};
    };
}

/// Calls pixel(group, c, at) for each group, at(dx, dy) giving a neighbour. Sharing the weights of pairs, as the
/// bytes do, gains nothing here: an exponential costs about what keeping its result for the other pixel does.
template <Reach R, class F>
void forEachC1(SrcRows src, DstRows dst, Size size, float k, F&& pixel) {
    forEachGroup<1>(src, dst, size, [&](const auto& group) {
        const Floats c = group.at(0, 0);
        return pixel(group, c, neighbours<R>(group, c, k));
    });
}

/// The four nearest neighbours, left, right, up and down, each value then weight.
RVX_INLINE auto crossOf(const auto& at) {
    const auto l = at(-1, 0), r = at(1, 0), u = at(0, -1), d = at(0, 1);
    return std::array{l.v, l.w, r.v, r.w, u.v, u.w, d.v, d.w};
}

/// Every offset of the disc in raster order, the centre's own weight included.
template <Reach R>
void generalC1(SrcRows src, DstRows dst, Size size, int64_t r, const float* tables) {
    const float k = loadValue(tables);
    const float* const spatial = tables + 1;
    forEachC1<R>(src, dst, size, k, [&](const auto&, Floats, const auto& at) {
        Floats sumW = 0.F, sumWP = 0.F;
        int64_t i = 0;
        for (int64_t dy = -r; dy <= r; ++dy)
            for (int64_t dx = -r; dx <= r; ++dx) {
                if (dx * dx + dy * dy > r * r) continue;
                const float s = loadValue(spatial + i++);
                const auto [v, w] = at(dx, dy);
                sumW = fma(w, s, sumW);
                sumWP = fma(w * s, v, sumWP);
            }
        return std::array{quotient<R>(sumWP, sumW)};
    });
}

template <Reach R>
void radius1C1(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    const float k = loadValue(tables), s = loadValue(tables + 1);
    forEachC1<R>(src, dst, size, k, [&](const auto&, Floats c, const auto& at) {
        const auto [l, wl, rt, wr, u, wu, d, wd] = crossOf(at);
        if constexpr (R == Reach::narrow) {
            const Floats n = fma(fma(wl, l, wr * rt) + fma(wu, u, wd * d), s, c);
            return std::array{narrowQuotient(n, fma((wl + wu) + (wr + wd), s, 1.F))};
        } else {
            const Floats n = fma(fma(wd, d, fma(wr, rt, fma(wu, u, wl * l))), s, c);
            return std::array{n / fma(((wl + wu) + wr) + wd, s, 1.F)};
        }
    });
}

template <Reach R>
void radius2C1(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    const float k = loadValue(tables), s4 = loadValue(tables + 1), s2 = loadValue(tables + 2),
                s1 = loadValue(tables + 3);
    forEachC1<R>(src, dst, size, k, [&](const auto&, Floats c, const auto& at) {
        const auto [l, wl, rt, wr, u, wu, d, wd] = crossOf(at);
        const auto [l2, wl2] = at(-2, 0);
        const auto [r2, wr2] = at(2, 0);
        const auto [u2, wu2] = at(0, -2);
        const auto [d2, wd2] = at(0, 2);
        const auto [ul, wul] = at(-1, -1);
        const auto [ur, wur] = at(1, -1);
        const auto [dl, wdl] = at(-1, 1);
        const auto [dr, wdr] = at(1, 1);
        if constexpr (R == Reach::narrow) {
            const Floats p1 = fma(wl, l, wr * rt) + fma(wu, u, wd * d), w1 = ((wu + wl) + wr) + wd;
            const Floats p2 = fma(wl2, l2, wr2 * r2) + fma(wu2, u2, wd2 * d2), w2 = ((wu2 + wl2) + wr2) + wd2;
            const Floats p3 = fma(wur, ur, wdl * dl) + fma(wul, ul, wdr * dr), w3 = ((wul + wur) + wdl) + wdr;
            const Floats n = fma(p1, s1, fma(p2, s4, fma(p3, s2, c)));
            return std::array{narrowQuotient(n, fma(w1, s1, fma(w2, s4, w3 * s2) + 1.F))};
        } else {
            const Floats w1 = ((wl + wu) + wr) + wd, a1 = fma(wd, d, fma(wr, rt, fma(wu, u, wl * l)));
            const Floats w2 = ((wl2 + wr2) + wu2) + wd2, a2 = fma(wd2, d2, fma(wu2, u2, fma(wr2, r2, wl2 * l2)));
            const Floats w3 = ((wul + wur) + wdl) + wdr, a3 = fma(wdr, dr, fma(wdl, dl, fma(wur, ur, wul * ul)));
            const Floats sum = fma(w3, s2, fma(w2, s4, w1 * s1)) + 1.F;
            return std::array{(fma(a3, s2, fma(a2, s4, a1 * s1)) + c) / sum};
        }
    });
}

// Three channels: one weight a neighbour, from the sum of its absolute channel differences.

using Colour = std::array<Floats, 3>;

struct ColourNeighbour {
    Colour v;
    Floats e;  ///< The range weight, before the spatial weight.
};

/// The neighbours of four offsets of a class, with their weights e s, and the class added to the sums by position.
struct Class {
    std::array<ColourNeighbour, 4> at;
    std::array<Floats, 4> w;
};

template <class Group>
struct ColourWindow {
    const Group& group;
    Colour c;
    float k;

    ColourNeighbour at(int64_t dx, int64_t dy) const {
        Colour v;
        for (int ch = 0; ch < 3; ++ch) v[ch] = group.at(dx, dy, ch);
        const Floats dist = (abs(v[0] - c[0]) + abs(v[1] - c[1])) + abs(v[2] - c[2]);
        return {v, rangeWeight<Reach::wide>((dist * dist) * k)};
    }
    /// The class of four offsets with spatial weight s, whose range weights go into the sums position by position.
    Class classOf(std::array<std::array<int64_t, 2>, 4> offsets, float s, std::array<Floats, 4>& sums) const {
        Class cls;
        for (int i = 0; i < 4; ++i) {
            cls.at[i] = at(offsets[i][0], offsets[i][1]);
            cls.w[i] = cls.at[i].e * s;
            sums[i] = fma(cls.at[i].e, s, sums[i]);
        }
        return cls;
    }
};

RVX_INLINE Floats weightSum(const std::array<Floats, 4>& s) { return (s[0] + s[1]) + (s[2] + s[3]); }

Colour centreOf(const auto& group) { return {group.at(0, 0, 0), group.at(0, 0, 1), group.at(0, 0, 2)}; }

void radius1C3(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    const float k = loadValue(tables), s = loadValue(tables + 1);
    forEachGroup<3>(src, dst, size, [&](const auto& group) {
        const ColourWindow<std::decay_t<decltype(group)>> window{group, centreOf(group), k};
        std::array<Floats, 4> sums = {0.F, 0.F, 0.F, 0.F};
        const auto [at, w] = window.classOf({{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}, s, sums);  // L, R, U, D
        const Floats total = weightSum(sums) + 1.F;
        Colour out;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = (fma(w[0], at[0].v[ch], fma(w[2], at[2].v[ch], window.c[ch])) +
                       fma(w[1], at[1].v[ch], w[3] * at[3].v[ch])) /
                      total;
        return out;
    });
}

void radius2C3(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    const float k = loadValue(tables);
    const float s4 = loadValue(tables + 1), s2 = loadValue(tables + 2), s1 = loadValue(tables + 3);
    forEachGroup<3>(src, dst, size, [&](const auto& group) {
        const ColourWindow<std::decay_t<decltype(group)>> window{group, centreOf(group), k};
        std::array<Floats, 4> sums = {0.F, 0.F, 0.F, 0.F};
        const auto [a2, w2] = window.classOf({{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}}, s4, sums);
        const auto [ad, wd] = window.classOf({{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}}, s2, sums);
        const auto [a1, w1] = window.classOf({{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}, s1, sums);
        const Floats total = weightSum(sums) + 1.F;
        Colour out;
        for (int ch = 0; ch < 3; ++ch) {
            const auto v = [ch](const auto& n) { return n.v[ch]; };
            const Floats p1 = fma(w2[0], v(a2[0]), w2[1] * v(a2[1])) + fma(w2[2], v(a2[2]), w2[3] * v(a2[3]));
            const Floats p2 = fma(wd[0], v(ad[0]), fma(wd[2], v(ad[2]), p1)) + fma(wd[1], v(ad[1]), wd[3] * v(ad[3]));
            const Floats n = fma(w1[0], v(a1[0]), fma(w1[2], v(a1[2]), p2)) +
                             fma(w1[1], v(a1[1]), fma(w1[3], v(a1[3]), window.c[ch]));
            out[ch] = n / total;
        }
        return out;
    });
}

/// The axes from r in, then the rows of off-axis classes from dy = r - 1 up, each from its widest dx in.
void generalC3(SrcRows src, DstRows dst, Size size, int64_t r, const float* tables) {
    const float k = loadValue(tables);
    const float* const spatial = tables + 1;
    forEachGroup<3>(src, dst, size, [&](const auto& group) {
        const ColourWindow<std::decay_t<decltype(group)>> window{group, centreOf(group), k};
        std::array<Floats, 4> sums = {0.F, 0.F, 0.F, 0.F};
        Colour n = {0.F, 0.F, 0.F};
        int64_t g = 0;
        const auto add = [&](std::array<std::array<int64_t, 2>, 4> offsets) {
            const auto [at, w] = window.classOf(offsets, loadValue(spatial + g++), sums);
            for (int ch = 0; ch < 3; ++ch)
                n[ch] =
                    fma(w[0], at[0].v[ch], fma(w[1], at[1].v[ch], fma(w[2], at[2].v[ch], w[3] * at[3].v[ch]))) + n[ch];
        };
        for (int64_t a = r; a >= 1; --a) add({{{0, -a}, {-a, 0}, {a, 0}, {0, a}}});
        for (int64_t dy = r - 1; dy >= 1; --dy) {
            int64_t dx = r - 1;
            while (dx * dx + dy * dy > r * r) --dx;
            for (; dx >= 1; --dx) add({{{-dx, -dy}, {dx, -dy}, {-dx, dy}, {dx, dy}}});
        }
        const Floats total = 1.F + weightSum(sums);
        Colour out;
        for (int ch = 0; ch < 3; ++ch) out[ch] = (window.c[ch] + n[ch]) / total;
        return out;
    });
}

}  // namespace

Kernel kernel32f(int channels, int64_t radius, Reach reach) {
    const int64_t kind = std::min<int64_t>(radius, 3) - 1;
    if (channels == 3) return std::array<Kernel, 3>{radius1C3, radius2C3, generalC3}[kind];
    if (reach == Reach::narrow)
        return std::array<Kernel, 3>{radius1C1<Reach::narrow>, radius2C1<Reach::narrow>,
                                     generalC1<Reach::narrow>}[kind];
    return std::array<Kernel, 3>{radius1C1<Reach::wide>, radius2C1<Reach::wide>, generalC1<Reach::wide>}[kind];
}

}  // namespace rvx::filter::bilateral
