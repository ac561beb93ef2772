// The bilateral kernels of byte images. Every weight is a look-up: the range weight by the distance from the centre
// (for three channels the sum of the absolute channel differences), the spatial one by the offset; for radius 1 the
// range table already holds both. What changes between kernels, and between places in a row, is the order of the sums
// and how the mean becomes a byte: in the caller's rounding mode in regions at least 16 wide, half up elsewhere.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/carver.h"
#include "filter/bilateral/pair_weights.h"

namespace rvx::filter::bilateral {
namespace {

template <int C>
using Colour = std::array<Floats, C>;

/// A neighbour's values and range weight.
template <int C>
struct Neighbour {
    Colour<C> p;
    Floats g;
};

/// The window of a group of pixels.
template <int C, class Count>
struct Window {
    Pixels<uint8_t, C, Count> pixels;
    const float* range;
    Colour<C> c;

    Window(Rows<const uint8_t> src, int64_t x, int64_t y, Count count, const float* tables)
        : pixels{src, x, y, count}, range(tables), c(pixels.colour(0, 0)) {}

    RVX_INLINE Neighbour<C> operator()(int64_t dx, int64_t dy) const {
        const Colour<C> p = pixels.colour(dx, dy);
        Floats distance = abs(p[0] - c[0]);
        for (int ch = 1; ch < C; ++ch) distance += abs(p[ch] - c[ch]);
        const Ints index = simd::toInt32<simd::Rounding::towardZero>(distance);
        return {p, simd::gather<float>(range, index * 4)};
    }
};

/// The numerators of a pixel's channels, and its denominator.
template <int C>
struct Sums {
    Colour<C> n;
    Floats d;
};

/// How a mean becomes a byte: rounded in the caller's mode, or half up by truncating q + 0.5 (one channel) or
/// N (1 / D) + 0.5 fused (three). NaN gives 0, and means beyond 255 saturate.
enum class Rounding { current, halfUp };

template <int C, Rounding R>
RVX_INLINE Colour<C> bytesOf(const Sums<C>& s) {
    Colour<C> q;
    if constexpr (R == Rounding::current) {
        for (int ch = 0; ch < C; ++ch) q[ch] = simd::round<simd::Rounding::current>(s.n[ch] / s.d);
    } else if constexpr (C == 1) {
        q[0] = s.n[0] / s.d + 0.5F;
    } else {
        const Floats inverse = 1.F / s.d;
        for (int ch = 0; ch < C; ++ch) q[ch] = fma(s.n[ch], inverse, 0.5F);
    }
    return q;
}

/// The spatial weights of radius 2, by squared distance.
struct Spatial2 {
    float s4, s2, s1;
};

// The forms of the kernels, each a function of the window: F(window) gives the sums.

template <int C>
RVX_INLINE auto forChannels(auto f) {
    Colour<C> n;
    for (int ch = 0; ch < C; ++ch) n[ch] = f(ch);
    return n;
}

/// Radius 1 of regions at least 16 wide, and of all regions of one channel: up, left, right and down added in turn.
template <int C>
struct Radius1 {
    template <class W>
    RVX_INLINE Sums<C> operator()(const W& at, Spatial2) const {
        const auto u = at(0, -1), l = at(-1, 0), r = at(1, 0), d = at(0, 1);
        if constexpr (C == 1) {
            return {{fma(d.g, d.p[0], fma(r.g, r.p[0], fma(l.g, l.p[0], fma(u.g, u.p[0], at.c[0]))))},
                    d.g + (r.g + (l.g + (u.g + 1.F)))};
        } else {
            return {forChannels<C>([&](int ch) {
                        return fma(l.g, l.p[ch], fma(d.g, d.p[ch], at.c[ch])) + fma(u.g, u.p[ch], r.g * r.p[ch]);
                    }),
                    ((1.F + r.g) + (d.g + u.g)) + l.g};
        }
    }
};

/// The last pixels of rows of one channel and radius 1, with 64-bit sizes.
struct Radius1RowEnd {
    template <class W>
    RVX_INLINE Sums<1> operator()(const W& at, Spatial2) const {
        const auto u = at(0, -1), l = at(-1, 0), r = at(1, 0), d = at(0, 1);
        return {{fma(u.g, u.p[0], fma(r.g, r.p[0], at.c[0])) + fma(l.g, l.p[0], d.g * d.p[0])},
                d.g + (r.g + (l.g + (u.g + 1.F)))};
    }
};

/// The twelve neighbours of radius 2.
template <int C>
struct Ring2 {
    Neighbour<C> n1, w1, e1, s1, nw, ne, sw, se, n2, w2, e2, s2;

    template <class W>
    RVX_INLINE explicit Ring2(const W& at)
        : n1(at(0, -1)),
          w1(at(-1, 0)),
          e1(at(1, 0)),
          s1(at(0, 1)),
          nw(at(-1, -1)),
          ne(at(1, -1)),
          sw(at(-1, 1)),
          se(at(1, 1)),
          n2(at(0, -2)),
          w2(at(-2, 0)),
          e2(at(2, 0)),
          s2(at(0, 2)) {}
};

/// The twelve neighbours of radius 2 weighed by their rounded products s R.
template <int C>
struct Weighed2 {
    Floats n1, w1, e1, s1, nw, ne, sw, se, n2, w2, e2, s2;

    RVX_INLINE Weighed2(const Ring2<C>& q, Spatial2 s)
        : n1(s.s1 * q.n1.g),
          w1(s.s1 * q.w1.g),
          e1(s.s1 * q.e1.g),
          s1(s.s1 * q.s1.g),
          nw(s.s2 * q.nw.g),
          ne(s.s2 * q.ne.g),
          sw(s.s2 * q.sw.g),
          se(s.s2 * q.se.g),
          n2(s.s4 * q.n2.g),
          w2(s.s4 * q.w2.g),
          e2(s.s4 * q.e2.g),
          s2(s.s4 * q.s2.g) {}
};

/// Radius 2 of regions at least 16 wide: sums of each class of range weights, scaled once. One channel has a block
/// order and an edge order; three channels an order of their own.
template <int C, bool Edge>
struct Radius2 {
    template <class W>
    RVX_INLINE Sums<C> operator()(const W& at, Spatial2 s) const {
        if constexpr (C == 3) {
            const Ring2<C> q(at);
            const auto p = [](const Neighbour<C>& n, int ch) { return n.p[ch]; };
            const Floats b4 = q.s2.g + (q.e2.g + (q.n2.g + q.w2.g));
            const auto a4 = [&](int ch) {
                return fma(q.s2.g, p(q.s2, ch),
                           fma(q.e2.g, p(q.e2, ch), fma(q.n2.g, p(q.n2, ch), q.w2.g * p(q.w2, ch))));
            };
            const auto a2Edge = [&](int ch) {
                return fma(q.se.g, p(q.se, ch),
                           fma(q.sw.g, p(q.sw, ch), fma(q.nw.g, p(q.nw, ch), q.ne.g * p(q.ne, ch))));
            };
            const Floats b2Edge = q.se.g + (q.sw.g + (q.nw.g + q.ne.g));
            const Floats b1 = q.s1.g + (q.n1.g + (q.w1.g + q.e1.g));
            return {forChannels<C>([&](int ch) {
                        const Floats a1 = fma(q.n1.g, p(q.n1, ch),
                                              fma(q.s1.g, p(q.s1, ch), fma(q.w1.g, p(q.w1, ch), q.e1.g * p(q.e1, ch))));
                        return fma(a1, s.s1, fma(a4(ch), s.s4, fma(a2Edge(ch), s.s2, at.c[ch])));
                    }),
                    1.F + fma(b2Edge, s.s2, fma(b4, s.s4, b1 * s.s1))};
        } else {
            // One class at a time, the farthest first, so that few neighbours are live at once.
            const Sums<1> far = chain(at, {{{-2, 0}, {0, -2}, {2, 0}, {0, 2}}});
            Floats n, d;
            if constexpr (Edge) {
                const Sums<1> diagonal = chain(at, {{{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}});
                n = fma(diagonal.n[0], s.s2, far.n[0] * s.s4) + at.c[0];
                d = fma(diagonal.d, s.s2, far.d * s.s4) + 1.F;
            } else {
                n = fma(far.n[0], s.s4, at.c[0]), d = fma(far.d, s.s4, 1.F);
                const auto ne = at(1, -1), se = at(1, 1), sw = at(-1, 1), nw = at(-1, -1);
                n = fma(fma(nw.g, nw.p[0], fma(sw.g, sw.p[0], fma(se.g, se.p[0], ne.g * ne.p[0]))), s.s2, n);
                d = fma((nw.g + ne.g) + (sw.g + se.g), s.s2, d);
            }
            const Sums<1> near = chain(at, {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}});
            return {{fma(near.n[0], s.s1, n)}, fma(near.d, s.s1, d)};
        }
    }

private:
    /// Four neighbours of one channel added in turn, the first alone: the sum of g p, and that of g.
    template <class W>
    RVX_INLINE static Sums<1> chain(const W& at, const std::array<std::array<int, 2>, 4>& offsets) {
        const auto first = at(offsets[0][0], offsets[0][1]);
        Sums<1> sums{{first.g * first.p[0]}, first.g};
        simd::unroll<3>([&](auto i) RVX_INLINE_LAMBDA {
            const auto next = at(offsets[i + 1][0], offsets[i + 1][1]);
            sums.n[0] = fma(next.g, next.p[0], sums.n[0]);
            sums.d = next.g + sums.d;
        });
        return sums;
    }
};

/// The last pixels of rows of one channel and radius 2, with 64-bit sizes.
struct Radius2RowEnd {
    template <class W>
    RVX_INLINE Sums<1> operator()(const W& at, Spatial2 s) const {
        const Ring2<1> q(at);
        const auto p = [](const Neighbour<1>& n) { return n.p[0]; };
        const Floats a4 = fma(q.w2.g, p(q.w2), q.e2.g * p(q.e2)) + fma(q.n2.g, p(q.n2), q.s2.g * p(q.s2));
        const Floats b4 = ((q.n2.g + q.w2.g) + q.e2.g) + q.s2.g;
        const Floats a2 = fma(q.ne.g, p(q.ne), q.sw.g * p(q.sw)) + fma(q.nw.g, p(q.nw), q.se.g * p(q.se));
        const Floats b2 = ((q.nw.g + q.ne.g) + q.sw.g) + q.se.g;
        const Floats a1 = fma(q.w1.g, p(q.w1), q.e1.g * p(q.e1)) + fma(q.n1.g, p(q.n1), q.s1.g * p(q.s1));
        const Floats b1 = ((q.n1.g + q.w1.g) + q.e1.g) + q.s1.g;
        return {{fma(a1, s.s1, fma(a4, s.s4, fma(a2, s.s2, at.c[0])))}, fma(b1, s.s1, 1.F + fma(b4, s.s4, s.s2 * b2))};
    }
};

/// Radius 2 of narrow regions in groups: each neighbour weighed by its rounded product s R.
template <int C>
struct Radius2Group {
    template <class W>
    RVX_INLINE Sums<C> operator()(const W& at, Spatial2 s) const {
        const Ring2<C> q(at);
        const Weighed2<C> w(q, s);
        const auto [wn1, ww1, we1, ws1, wnw, wne, wsw, wse, wn2, ww2, we2, ws2] = w;
        const Colour<C> n = forChannels<C>([&](int ch) {
            const Floats x1 = fma(wn1, q.n1.p[ch], fma(we1, q.e1.p[ch], at.c[ch])),
                         x2 = fma(ww1, q.w1.p[ch], ws1 * q.s1.p[ch]);
            const Floats x3 = fma(wnw, q.nw.p[ch], wsw * q.sw.p[ch]), x4 = fma(wne, q.ne.p[ch], wse * q.se.p[ch]);
            const Floats x5 = fma(wn2, q.n2.p[ch], we2 * q.e2.p[ch]), x6 = fma(ww2, q.w2.p[ch], ws2 * q.s2.p[ch]);
            return ((x1 + x2) + (x3 + x4)) + (x5 + x6);
        });
        const Floats near = (ws1 + we1) + (ww1 + wn1), diagonal = (wse + wsw) + (wne + ws2),
                     far = (we2 + wn2) + (ww2 + wnw);
        if constexpr (C == 1) return {n, ((near + diagonal) + (far + 1.F))};
        else return {n, ((diagonal + far) + (near + 1.F))};
    }
};

/// Radius 2 of one channel in narrow regions, in partial groups: the spatial weights taken out of each class's sum.
struct Radius2Partial {
    template <class W>
    RVX_INLINE Sums<1> operator()(const W& at, Spatial2 s) const {
        const Ring2<1> q(at);
        const auto p = [](const Neighbour<1>& n) { return n.p[0]; };
        const Floats a1 = fma(q.n1.g, p(q.n1), fma(q.w1.g, p(q.w1), q.e1.g * p(q.e1)));
        const Floats a2 = fma(q.nw.g, p(q.nw), fma(q.ne.g, p(q.ne), q.sw.g * p(q.sw)));
        const Floats a4 = fma(q.n2.g, p(q.n2), fma(q.w2.g, p(q.w2), fma(q.e2.g, p(q.e2), q.s2.g * p(q.s2))));
        const Floats n =
            fma(Floats(s.s1), a1,
                fma(s.s1 * q.s1.g, p(q.s1), fma(Floats(s.s2), a2, fma(s.s2 * q.se.g, p(q.se), a4 * s.s4)) + at.c[0]));
        const Floats d = fma(Floats(s.s1), (q.n1.g + q.w1.g) + (q.e1.g + q.s1.g),
                             fma(Floats(s.s2), (q.nw.g + q.ne.g) + (q.sw.g + q.se.g),
                                 fma(Floats(s.s4), q.n2.g + q.e2.g, fma(q.s2.g, s.s4, s.s4 * q.w2.g))) +
                                 1.F);
        return {{n}, d};
    }
};

/// Radius 2 of three channels in narrow regions, one pixel at a time, and of one with 64-bit sizes past the groups.
template <int C>
struct Radius2Single {
    template <class W>
    RVX_INLINE Sums<C> operator()(const W& at, Spatial2 s) const {
        const Ring2<C> q(at);
        const Weighed2<C> w(q, s);
        const auto [wn1, ww1, we1, ws1, wnw, wne, wsw, wse, wn2, ww2, we2, ws2] = w;
        if constexpr (C == 3) {
            return {forChannels<C>([&](int ch) {
                        const Floats a = fma(wn2, q.n2.p[ch], fma(we2, q.e2.p[ch], at.c[ch])) +
                                         fma(ww2, q.w2.p[ch], ws2 * q.s2.p[ch]);
                        const Floats b = fma(wnw, q.nw.p[ch], wsw * q.sw.p[ch]);
                        const Floats c = fma(wne, q.ne.p[ch], wse * q.se.p[ch]);
                        const Floats e = fma(wn1, q.n1.p[ch], we1 * q.e1.p[ch]);
                        const Floats f = fma(ww1, q.w1.p[ch], ws1 * q.s1.p[ch]);
                        return (a + (b + c)) + (e + f);
                    }),
                    (((wn1 + 1.F) + (ww1 + we1)) + ((ws1 + wn2) + (ww2 + we2))) + (((ws2 + wnw) + (wne + wsw)) + wse)};
        } else {
            const Floats p1 = fma(wsw, q.sw.p[0], wnw * q.nw.p[0]), p2 = fma(wse, q.se.p[0], wne * q.ne.p[0]);
            const Floats p3 = fma(we1, q.e1.p[0], wn1 * q.n1.p[0]),
                         p4 = fma(ws1, q.s1.p[0], fma(ww1, q.w1.p[0], at.c[0]));
            const Floats p5 = fma(we2, q.e2.p[0], ww2 * q.w2.p[0]), p6 = fma(ws2, q.s2.p[0], wn2 * q.n2.p[0]);
            return {{((p1 + p2) + (p3 + p4)) + (p5 + p6)},
                    (((1.F + wn2) + (ww2 + we2)) + ((ws2 + wnw) + (wne + wsw))) + (((wse + wn1) + (ww1 + we1)) + ws1)};
        }
    }
};

/// Radius 1 of three channels in narrow regions: in groups left, above, right, below added to the centre; one pixel
/// at a time below, right, left, above.
template <bool Single>
struct Radius1Colour {
    template <class W>
    RVX_INLINE Sums<3> operator()(const W& at, Spatial2) const {
        const auto u = at(0, -1), l = at(-1, 0), r = at(1, 0), d = at(0, 1);
        return {forChannels<3>([&](int ch) {
                    if constexpr (Single)
                        return fma(u.g, u.p[ch], fma(l.g, l.p[ch], fma(r.g, r.p[ch], fma(d.g, d.p[ch], at.c[ch]))));
                    else return fma(d.g, d.p[ch], fma(r.g, r.p[ch], fma(u.g, u.p[ch], fma(l.g, l.p[ch], at.c[ch]))));
                }),
                (((1.F + u.g) + l.g) + r.g) + d.g};
    }
};

/// Any radius, the disc in raster order: the denominator takes the exact product of the weights, the numerators the
/// rounded one.
template <int C>
struct Raster {
    int64_t r;
    const float* spatial;

    template <class W>
    RVX_INLINE Sums<C> operator()(const W& at, Spatial2) const {
        Sums<C> sums;
        sums.d = 0.F;
        for (int ch = 0; ch < C; ++ch) sums.n[ch] = 0.F;
        int64_t k = 0;
        for (int64_t dy = -r; dy <= r; ++dy) {
            const int64_t reach = r * r - dy * dy;
            for (int64_t dx = -r; dx <= r; ++dx) {
                if (dx * dx > reach) continue;
                const float s = loadValue(spatial + k++);
                const auto n = at(dx, dy);
                sums.d = fma(Floats(s), n.g, sums.d);
                const Floats w = n.g * s;
                for (int ch = 0; ch < C; ++ch) sums.n[ch] = fma(w, n.p[ch], sums.n[ch]);
            }
        }
        return sums;
    }
};

/// Filters the pixels [from, to) of row y by one form, a group at a time, in windows that makeWindow(x, count) gives.
template <int C, Rounding R, class Form, class MakeWindow>
void filterPieceIn(DstRows dst, int64_t y, int64_t from, int64_t to, Form form, Spatial2 s, MakeWindow makeWindow) {
    uint8_t* const row = dst[y];
    forGroups(from, to, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const Colour<C> q = bytesOf<C, R>(form(makeWindow(x, count), s));
        if constexpr (C == 1) {
            const Ints v = simd::toInt32<simd::Rounding::towardZero>(q[0]);
            simd::storeAs<uint8_t>(row + x, v, count);
        } else {
            alignas(64) int32_t lanes[3][kGroup];
            for (int ch = 0; ch < 3; ++ch) simd::store(lanes[ch], simd::toInt32<simd::Rounding::towardZero>(q[ch]));
            uint8_t bytes[3 * kGroup];
            for (int64_t i = 0; i < simd::countOf<kGroup>(count); ++i)
                for (int ch = 0; ch < 3; ++ch) bytes[3 * i + ch] = uint8_t(std::clamp(lanes[ch][i], 0, 255));
            std::memcpy(row + 3 * x, bytes, 3 * simd::countOf<kGroup>(count));
        }
    });
}

template <int C, Rounding R, class Form>
void filterPiece(SrcRows src, DstRows dst, int64_t y, int64_t from, int64_t to, const float* tables, Form form,
                 Spatial2 s) {
    filterPieceIn<C, R>(dst, y, from, to, form, s, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        return Window<C, decltype(count)>(src.as<uint8_t>(), x, y, count, tables);
    });
}

/// A window of one channel whose weights come from the pairs' rings, and its values from the tile's rows of floats.
template <class Count>
struct SharedWindow {
    const PairWeights& weights;
    int64_t x;
    Count count;
    float centre;
    Colour<1> c;

    SharedWindow(int64_t x, Count count, const PairWeights& w, const float* tables)
        : weights(w), x(x), count(count), centre(loadValue(tables)), c{w.value(0, 0, x, count)} {}

    RVX_INLINE Neighbour<1> operator()(int64_t dx, int64_t dy) const {
        const Floats g = dx == 0 && dy == 0 ? Floats(centre) : weights.at(dx, dy, x, count);
        return {{weights.value(dx, dy, x, count)}, g};
    }
};

/// One channel in regions at least 16 wide, in column tiles whose pair weights are shared; pieces(y, piece) calls
/// piece(from, to, form) for the places of row y.
template <class Pieces>
void filterSharing(SrcRows src, DstRows dst, Size size, int64_t r, const float* tables, Spatial2 s, Pieces pieces) {
    const bool shared = forTilesSharing(
        src.as<uint8_t>(), size, r, tables, [&](int64_t y, const auto& weights, int64_t x0, int64_t x1) {
            pieces(y, [&](int64_t from, int64_t to, auto form) {
                filterPieceIn<1, Rounding::current>(
                    dst, y, std::max(from, x0), std::min(to, x1), form, s,
                    [&](int64_t at, auto count) RVX_INLINE_LAMBDA { return SharedWindow(at, count, weights, tables); });
            });
        });
    if (shared) return;
    for (int64_t y = 0; y < size.height; ++y)
        pieces(y, [&](int64_t from, int64_t to, auto form) {
            filterPiece<1, Rounding::current>(src, dst, y, from, to, tables, form, s);
        });
}

Spatial2 spatial2Of(const float* spatial) {
    return {loadValue(spatial), loadValue(spatial + 1), loadValue(spatial + 2)};
}

/// The first pixels of a long row, up to the destination's next 64 bytes.
int64_t alignmentHead(int64_t width, const uint8_t* row) {
    return width >= 2400 ? std::min<int64_t>(width, bytesToAlignment(row)) : 0;
}

/// One channel of radius 1 or 2 in regions at least 16 wide: a head up to the destination's 64-byte boundary in rows
/// of 2400 or more, groups, and the rest.
template <class Head, class Block, class Rest>
void wideShort(SrcRows src, DstRows dst, Size size, const float* tables, int64_t r, Spatial2 s) {
    filterSharing(src, dst, size, r, tables, s, [&](int64_t y, auto piece) {
        const int64_t h = alignmentHead(size.width, dst[y]), e = h + (size.width - h) / kGroup * kGroup;
        piece(0, h, Head{}), piece(h, e, Block{}), piece(e, size.width, Rest{});
    });
}

template <int C, Rounding R, class Form>
void everywhere(SrcRows src, DstRows dst, Size size, const float* tables, Form form, Spatial2 s) {
    for (int64_t y = 0; y < size.height; ++y) filterPiece<C, R>(src, dst, y, 0, size.width, tables, form, s);
}

// The kernels, by reach, form, channels and radius.

const float* spatialOf(const float* tables, int channels) { return tables + 256 * channels; }

template <Form F>
void wideRadius1C1(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    using Rest = std::conditional_t<F == Form::short32, Radius1<1>, Radius1RowEnd>;
    wideShort<Radius1<1>, Radius1<1>, Rest>(src, dst, size, tables, 1, {});
}

template <Form F>
void wideRadius2C1(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    const Spatial2 s = spatial2Of(spatialOf(tables, 1));
    using Rest = std::conditional_t<F == Form::short32, Radius2<1, true>, Radius2RowEnd>;
    wideShort<Radius2<1, true>, Radius2<1, false>, Rest>(src, dst, size, tables, 2, s);
}

template <int C>
void wideGeneral(SrcRows src, DstRows dst, Size size, int64_t r, const float* tables) {
    const Raster<C> raster{r, spatialOf(tables, C)};
    if constexpr (C == 1)
        filterSharing(src, dst, size, r, tables, {}, [&](int64_t, auto piece) { piece(0, size.width, raster); });
    else everywhere<C, Rounding::current>(src, dst, size, tables, raster, {});
}

void wideRadius1C3(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    everywhere<3, Rounding::current>(src, dst, size, tables, Radius1<3>{}, {});
}

void wideRadius2C3(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    everywhere<3, Rounding::current>(src, dst, size, tables, Radius2<3, true>{}, spatial2Of(spatialOf(tables, 3)));
}

void narrowRadius1C1(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    everywhere<1, Rounding::halfUp>(src, dst, size, tables, Radius1<1>{}, {});
}

/// In rows of 2400 or more whose destination is not on 64 bytes, a partial head up to it; then groups of 16, and the
/// rest as Rest.
template <Form F>
void narrowRadius2C1(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    const Spatial2 s = spatial2Of(spatialOf(tables, 1));
    using Rest = std::conditional_t<F == Form::short32, Radius2Partial, Radius2Single<1>>;
    for (int64_t y = 0; y < size.height; ++y) {
        const int64_t h = alignmentHead(size.width, dst[y]), e = size.width - (size.width - h) % kGroup;
        filterPiece<1, Rounding::halfUp>(src, dst, y, 0, h, tables, Radius2Partial{}, s);
        filterPiece<1, Rounding::halfUp>(src, dst, y, h, e, tables, Radius2Group<1>{}, s);
        filterPiece<1, Rounding::halfUp>(src, dst, y, e, size.width, tables, Rest{}, s);
    }
}

/// Groups of 16 pixels (8 with 64-bit sizes), then one at a time.
template <Form F>
void narrowRadius1C3(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    const int64_t group = F == Form::short32 ? 16 : 8;
    for (int64_t y = 0; y < size.height; ++y) {
        const int64_t e = size.width / group * group;
        filterPiece<3, Rounding::halfUp>(src, dst, y, 0, e, tables, Radius1Colour<false>{}, {});
        filterPiece<3, Rounding::halfUp>(src, dst, y, e, size.width, tables, Radius1Colour<true>{}, {});
    }
}

void narrowRadius2C3(SrcRows src, DstRows dst, Size size, int64_t, const float* tables) {
    const Spatial2 s = spatial2Of(spatialOf(tables, 3));
    for (int64_t y = 0; y < size.height; ++y) {
        const int64_t e = size.width / kGroup * kGroup;
        filterPiece<3, Rounding::halfUp>(src, dst, y, 0, e, tables, Radius2Group<3>{}, s);
        filterPiece<3, Rounding::halfUp>(src, dst, y, e, size.width, tables, Radius2Single<3>{}, s);
    }
}

template <int C>
void narrowGeneral(SrcRows src, DstRows dst, Size size, int64_t r, const float* tables) {
    everywhere<C, Rounding::halfUp>(src, dst, size, tables, Raster<C>{r, spatialOf(tables, C)}, {});
}

/// One channel of any radius in narrow regions with 32-bit sizes, a pixel at a time: each window row is split at the
/// 64-byte boundaries of the source into sixteen lane sums, with the samples past the last whole run summed apart.
void narrowGeneralSplit(SrcRows src, DstRows dst, Size size, int64_t r, const float* tables) {
    const float* const spatial = spatialOf(tables, 1);
    const int64_t span = 2 * r + 1;
    for (int64_t y = 0; y < size.height; ++y)
        for (int64_t x = 0; x < size.width; ++x) {
            float laneN[16] = {}, laneD[16] = {}, tailN = 0, tailD = 0;
            const float c = src[y][x];
            int64_t k = 0;
            for (int64_t dy = -r; dy <= r; ++dy) {
                const uint8_t* const first = src[y + dy] + x - r;
                const int64_t misalign = int64_t(reinterpret_cast<uintptr_t>(first) % 64);
                const int64_t head = misalign ? std::min(span, 64 - misalign) : 0;
                const int64_t body = span - (span - head) % 16;
                const int64_t reach = r * r - dy * dy;
                for (int64_t j = 0; j < span; ++j) {
                    const int64_t dx = j - r;
                    if (dx * dx > reach) continue;
                    const float p = first[j], g = loadValue(tables + int64_t(std::abs(p - c)));
                    const float s = loadValue(spatial + k++);
                    if (j < body) {
                        const int64_t lane = (j < head ? j : j - head) % 16;
                        const float w = g * s;
                        laneD[lane] = laneD[lane] + w;
                        laneN[lane] = std::fma(w, p, laneN[lane]);
                    } else {
                        tailD = std::fma(g, s, tailD);
                        tailN = std::fma(g * s, p, tailN);
                    }
                }
            }
            const auto total = [](const float(&l)[16], float tail) {
                float t[8];
                for (int i = 0; i < 8; ++i) t[i] = l[i] + l[i + 8];
                return (((t[1] + t[7]) + (t[3] + t[5])) + ((t[0] + t[6]) + (t[2] + t[4]))) + tail;
            };
            const float q = total(laneN, tailN) / total(laneD, tailD) + 0.5F;
            dst[y][x] = uint8_t(std::isnan(q) ? 0 : std::clamp(std::trunc(q), 0.F, 255.F));
        }
}

}  // namespace

Kernel kernel8u(int channels, int64_t radius, Reach reach, Form form) {
    const int64_t kind = std::min<int64_t>(radius, 3) - 1;
    const bool short32 = form == Form::short32;
    if (reach == Reach::wide) {
        if (channels == 3) return std::array<Kernel, 3>{wideRadius1C3, wideRadius2C3, wideGeneral<3>}[kind];
        if (short32)
            return std::array<Kernel, 3>{wideRadius1C1<Form::short32>, wideRadius2C1<Form::short32>,
                                         wideGeneral<1>}[kind];
        return std::array<Kernel, 3>{wideRadius1C1<Form::long64>, wideRadius2C1<Form::long64>, wideGeneral<1>}[kind];
    }
    if (channels == 3) {
        return std::array<Kernel, 3>{short32 ? narrowRadius1C3<Form::short32> : narrowRadius1C3<Form::long64>,
                                     narrowRadius2C3, narrowGeneral<3>}[kind];
    }
    return std::array<Kernel, 3>{narrowRadius1C1,
                                 short32 ? narrowRadius2C1<Form::short32> : narrowRadius2C1<Form::long64>,
                                 short32 ? narrowGeneralSplit : narrowGeneral<1>}[kind];
}

}  // namespace rvx::filter::bilateral
