// The cubic rows against their stated arithmetic: the forms of the weights and the order of the sixteen products, which
// differ by step width, kind of pixel, border, channels and band.
#include <cfenv>

#include "warp_support.h"

namespace rvx::test {
namespace {

constexpr RvxiSize kDst{120, 60};

/// The coefficients of t^3, t^2, t and 1 for the taps at -1, 0, +1, +2, each worked in double and rounded to R.
template <class R>
struct Coefficients {
    R a3[4], a2[4], a1[4], a0[4];

    explicit Coefficients(double b, double c) {
        const double sixth = 1.0 / 6, third = 1.0 / 3;
        const R p0 = R(b * sixth), q0 = R(std::fma(b, -third, 1.0)), p1 = R(std::fma(b, 0.5, c)),
                p2 = R(c + std::fma(b, 0.5, c)), p3 = R(std::fma(b, -sixth, -c)), q3 = R(std::fma(b, -1.5, 2.0) - c),
                q2 = R(((b - 3) + b) + c), r2 = R(-std::fma(b, 2.5, c) - (c - 3));
        const R rows[4][4] = {{p3, q3, -q3, -p3}, {p2, q2, r2, R(-c)}, {-p1, 0, p1, 0}, {p0, q0, p0, 0}};
        std::memcpy(a3, rows[0], sizeof a3), std::memcpy(a2, rows[1], sizeof a2), std::memcpy(a1, rows[2], sizeof a1),
            std::memcpy(a0, rows[3], sizeof a0);
    }
};

/// The last three: four unsigned 16-bit channels, with positive terms and subtractions (c4Column, nested, and nested
/// with the last weight fusing the square and subtracting the rounded cube term).
enum class WeightForm { nested, split, edgeSplit, c4Column, nestedSplitLast, signedColumn, signedNested, signedLast };

/// A rounded value, negated. GCC folds the negation of a fused product into the fused negated product, which rounds the
/// other way under a directed mode.
template <class R>
R negated(R rounded) {
    volatile R kept = rounded;
    return -kept;
}

template <class R>
std::array<R, 4> weightsOf(WeightForm form, R t, const Coefficients<R>& k) {
    using std::fma;
    const bool single = sizeof(R) == 4;
    t = std::fabs(t) > (single ? R(1e-16f) : 1e-32) ? t : 0;
    const R t2 = std::fabs(t) > (single ? R(1e-8f) : 1e-16) ? t * t : 0,
            t3 = std::fabs(t) > (single ? R(4.6416e-6f) : 2.1544e-11) ? (t * t) * t : 0;
    const auto& [a3, a2, a1, a0] = k;
    const std::array<R, 4> nested = {fma(t, a1[0], fma(t3, a3[0], fma(t2, a2[0], a0[0]))),
                                     fma(t3, a3[1], fma(t2, a2[1], a0[1])),
                                     fma(t, a1[2], fma(t3, a3[2], fma(t2, a2[2], a0[2]))), fma(t3, a3[3], t2 * a2[3])};
    const std::array<R, 4> split = {fma(t2, a2[0], a0[0]) + ((t3 * a3[0]) + (t * a1[0])),
                                    fma(t2, a2[1], t3 * a3[1]) + a0[1],
                                    fma(t2, a2[2], a0[2]) + ((t * a1[2]) + (t3 * a3[2])), fma(t2, a2[3], t3 * a3[3])};
    const R p0 = a0[0], q0 = a0[1], p1 = a1[2], p2 = a2[0], q2 = a2[1], r2 = -a2[2], p3 = a3[0], q3 = a3[1], c = -a2[3];
    const R minus1 = fma(-t, p1, fma(t3, p3, fma(t2, p2, p0))), zero = fma(t3, q3, fma(t2, q2, q0)),
            plus1 = fma(t, p1, negated(fma(t3, q3, fma(t2, r2, -p0))));
    switch (form) {
    case WeightForm::signedNested: return {minus1, zero, plus1, fma(-t3, p3, -(c * t2))};
    case WeightForm::signedLast: return {minus1, zero, plus1, fma(-c, t2, -(p3 * t3))};
    case WeightForm::signedColumn:
        return {fma(t2, p2, p0) - (t * p1 - t3 * p3), fma(t2, q2, q0) + t3 * q3, (t * p1 - t3 * q3) - fma(t2, r2, -p0),
                fma(-t2, c, -(t3 * p3))};
    case WeightForm::nested: return nested;
    case WeightForm::split: return split;
    case WeightForm::edgeSplit:
        return {fma(t2, a2[0], t3 * a3[0]) + (a0[0] + t * a1[0]), fma(t2, a2[1], (t3 * a3[1]) + a0[1]), split[2],
                split[3]};
    case WeightForm::c4Column: return {split[0], fma(t2, a2[1], a0[1]) + t3 * a3[1], split[2], split[3]};
    default: return {nested[0], nested[1], nested[2], split[3]};
    }
}

template <class R>
using Quad = std::array<R, 4>;
// Row sums of four products p[k]·w[k].
template <class R>
R hEdge(const Quad<R>& p, const Quad<R>& w) {
    return std::fma(p[2], w[2], w[0] * p[0]) + std::fma(p[1], w[1], w[3] * p[3]);
}
template <class R>
R hInner(const Quad<R>& p, const Quad<R>& w) {
    return std::fma(p[1], w[1], w[2] * p[2]) + std::fma(p[0], w[0], w[3] * p[3]);
}
template <class R>
R hChain2(const Quad<R>& p, const Quad<R>& w) {
    return std::fma(p[3], w[3], std::fma(p[0], w[0], std::fma(p[1], w[1], w[2] * p[2])));
}
template <class R>
R hChain1(const Quad<R>& p, const Quad<R>& w) {
    return std::fma(p[3], w[3], std::fma(p[2], w[2], std::fma(p[0], w[0], w[1] * p[1])));
}
// Totals over the four row sums.
template <class R>
R v1(const Quad<R>& h, const Quad<R>& w) {
    return std::fma(h[3], w[3], std::fma(h[1], w[1], std::fma(h[0], w[0], w[2] * h[2])));
}
template <class R>
R v2(const Quad<R>& h, const Quad<R>& w) {
    return std::fma(h[3], w[3], std::fma(h[2], w[2], std::fma(h[0], w[0], w[1] * h[1])));
}
template <class R>
R v3(const Quad<R>& h, const Quad<R>& w) {
    return std::fma(h[2], w[2], std::fma(h[1], w[1], std::fma(h[3], w[3], w[0] * h[0])));
}
template <class R>
R v4(const Quad<R>& h, const Quad<R>& w) {
    return std::fma(h[3], w[3], std::fma(h[2], w[2], std::fma(h[1], w[1], w[0] * h[0])));
}

template <class R>
struct Member {
    WeightForm wx, wy;
    R (*rows)(const Quad<R>&, const Quad<R>&);
    R (*total)(const Quad<R>&, const Quad<R>&);
};

/// Which arithmetic a pixel takes, as each border's rows state it. Four 16-bit channels depend on the band.
template <class T, class R = std::conditional_t<sizeof(T) == 8, double, float>>
Member<R> memberOf(int kind, int channels, bool interior, bool bottomBand) {
    using enum WeightForm;
    if (std::is_same_v<T, Rvx16u> && channels == 4) {
        if (interior) return {signedNested, signedNested, hInner<R>, v3<R>};
        if (kind == rvxBorderConst) return {signedColumn, signedNested, hChain1<R>, v2<R>};
        return {signedNested, bottomBand && kind == rvxBorderReplicate ? signedLast : signedNested, hChain2<R>,
                bottomBand ? v3<R> : v2<R>};
    }
    const WeightForm wy = channels == 1 ? split : nested;
    if (interior) return {nested, wy, hInner<R>, channels == 1 ? v1<R> : v3<R>};
    if (kind == rvxBorderConst) {
        if (channels == 1) return {nested, edgeSplit, hInner<R>, v4<R>};
        if (channels == 3) return {nested, nested, hInner<R>, v2<R>};
        return {c4Column, nested, hChain1<R>, v2<R>};
    }
    if (channels == 1) return {nested, split, hEdge<R>, v1<R>};
    if (channels == 3) return {nested, nested, hEdge<R>, v2<R>};
    if (!bottomBand || sizeof(T) != 2) return {nested, nested, hChain2<R>, v2<R>};
    // The bottom band of four 16-bit channels: unsigned pixels beside a transparent border keep the last row's weight.
    return {nested, std::is_unsigned_v<T> && kind == rvxBorderTransparent ? nested : nestedSplitLast, hChain2<R>,
            v3<R>};
}

template <class T>
void expectStatedWideRows(const Form<T>& form, RvxiSize srcSize, const Map& map, int border, const CubicFilter& filter,
                          int rounding = FE_TONEAREST) {
    const int channels = form.channels, kind = border & 0xF, flags = border & 0xF0;
    // One pixel of readable memory around the source, which the in-memory flags let a warp read.
    const Image<T> src({srcSize.width + 2, srcSize.height + 2, 1, Guard::behind}, channels, randomValue<T>);
    const Warp<T> warp(form, srcSize, kDst, map, border, kBorderValue, 0, filter);
    const warp::Spec spec = warp.contents();
    const warp::AffineMap& m = spec.toSource;
    using R = std::conditional_t<sizeof(T) == 8, double, float>;
    // The rows work out their coefficients in the caller's mode.
    const Coefficients<R> k = [&] {
        const CallerRounding caller(rounding);
        return Coefficients<R>(filter.b, filter.c);
    }();
    const bool all = flags == 0xF0, transparent = kind == rvxBorderTransparent;
    const int64_t w = srcSize.width, h = srcSize.height;
    const int64_t left = all || (transparent && (flags & rvxBorderInMemLeft)) ? -1 : 0,
                  top = all || (transparent && (flags & rvxBorderInMemTop)) ? -1 : 0,
                  right = w - 1 + bool(flags & rvxBorderInMemRight),
                  bottom = h - 1 + bool(flags & rvxBorderInMemBottom);
    const auto sample = [&](int64_t x, int64_t y, int c) -> R {
        EXPECT_TRUE(x >= left && x <= right && y >= top && y <= bottom) << x << ", " << y;
        return R(src(int(x) + 1, int(y) + 1, c));
    };
    for (int y = 0; y < kDst.height; ++y) {
        const Area tile{2, y, kDst.width - 3, 1};
        Image<T> dst({tile.width, 1}, channels, randomValue<T>);
        const Image<T> before = dst;
        const int64_t step = form.isL ? int64_t{1} << 33 : INT32_MIN;
        const CallerRounding caller(rounding);  // Sums and their conversion follow it, in the warp as in the model.
        ASSERT_GE(warp(src.data(1, 1), src.step(), dst.data(), step, tile), 0) << warp.what;
        // Which pixels are written, and where the positions of the row start.
        const warp::Region& written = kind == rvxBorderReplicate && !all ? warp::Region{} : spec.covered();
        const warp::Range columns = written.spans ? written.columnsIn(y) : warp::Range{tile.x, tile.x + tile.width - 1};
        const int64_t first = std::max<int64_t>(columns.first, tile.x),
                      last = std::min<int64_t>(columns.last, tile.x + tile.width - 1);
        const warp::Range interior = spec.inner.columnsIn(y);
        double sx = std::fma(m.c00, double(first), std::fma(m.c01, double(y), m.c02)),
               sy = std::fma(m.c10, double(first), std::fma(m.c11, double(y), m.c12));
        for (int64_t x = tile.x; x < tile.x + tile.width; ++x) {
            const bool isWritten = x >= first && x <= last;
            for (int c = 0; c < channels && !isWritten; ++c) {
                const T expected = kind == rvxBorderConst && !all ? T(kBorderValue[c]) : before(int(x - tile.x), 0, c);
                ASSERT_EQ(dst(int(x - tile.x), 0, c), expected) << warp.what << " at " << x << ", " << y;
            }
            if (!isWritten) continue;
            const bool inner = x >= interior.first && x <= interior.last;
            // Bytes floor; the others take a whole position itself, and else the nearest whole number to it less a half.
            // Only that conversion is to nearest whatever the caller's mode: the half is taken off in the caller's mode,
            // as every step of a position is. Rounding up, -1 + 2^-53 less a half is -1.5 + 2^-52, whose nearest whole
            // number is -1; rounding to nearest it would be -1.5, which goes to -2.
            const auto base = [](double s) {
                if (sizeof(T) == 1 || s == std::floor(s)) return std::floor(s);
                const volatile double lessHalf = s - 0.5;  // before the mode changes
                const CallerRounding nearest(FE_TONEAREST);
                return std::nearbyint(lessHalf);
            };
            double bx = base(sx), by = base(sy);
            if (inner)
                bx = std::min(std::max(bx, double(left + 1)), double(right - 2)),
                by = std::min(std::max(by, double(top + 1)), double(bottom - 2));
            const Member<R> member =
                memberOf<T>(all ? rvxBorderTransparent : kind, channels, inner, !spec.inner.rows.contains(y));
            const Quad<R> wx = weightsOf(member.wx, R(sx - bx), k), wy = weightsOf(member.wy, R(sy - by), k);
            for (int c = 0; c < channels; ++c) {
                Quad<R> rowSums;
                for (int i = 0; i < 4; ++i) {
                    Quad<R> p;
                    for (int j = 0; j < 4; ++j) {
                        const int64_t column = int64_t(bx) - 1 + j, row = int64_t(by) - 1 + i;
                        if (inner) p[j] = sample(column, row, c);
                        else if (kind == rvxBorderConst)
                            p[j] = column < 0 || column > right || row < 0 || row > bottom ? float(T(kBorderValue[c]))
                                                                                           : sample(column, row, c);
                        else p[j] = sample(std::clamp(column, left, right), std::clamp(row, top, bottom), c);
                    }
                    rowSums[i] = member.rows(p, wx);
                }
                const R value = member.total(rowSums, wy);
                T expected;
                if constexpr (std::is_integral_v<T>)
                    expected = T(std::clamp<R>(std::nearbyint(value), R(std::numeric_limits<T>::lowest()),
                                               R(std::numeric_limits<T>::max())));
                else expected = T(value);
                ASSERT_EQ(dst(int(x - tile.x), 0, c), expected)
                    << warp.what << " at " << x << ", " << y << " channel " << c << (inner ? " inner" : " edge");
            }
            sx += m.c00, sy += m.c10;
        }
    }
}

TEST(CubicWarp, WideRowsFollowTheirStatedArithmetic) {
    // Other orders and forms round differently in a few pixels of a thousand. Magnified small sources give the rims
    // and bands many pixels.
    const std::pair<Map, RvxiSize> maps[] = {{{{{0.7, -0.3, -3.1}, {0.3, 0.6, -12.2}}}, {40, 30}},
                                             {{{{-0.93, 0.41, 37.3}, {0.37, 0.83, -2.6}}}, {40, 30}},
                                             {{{{0.11, 0.04, -1.3}, {-0.03, 0.13, -1.1}}}, {7, 5}},
                                             {{{{-0.12, 0.05, 7.9}, {0.04, -0.14, 6.2}}}, {8, 6}}};
    const CubicFilter filters[] = {{1.0 / 3, 1.0 / 3}, {0, 0.75}};
    forEachCubicForm([&]<class T>(const Form<T>& form) {
        for (const auto& [map, srcSize] : maps)
            for (const int border : {0x01, 0x06, 0x07, 0x47, 0x86, 0xF0})
                for (const CubicFilter& filter : filters) expectStatedWideRows(form, srcSize, map, border, filter);
    });
}

TEST(CubicWarp, WideFourChannelWordsKeepTheirStatedFormsInEveryRoundingMode) {
    // Their weights subtract positive terms where the other rows add negated coefficients: the same values when
    // rounding to nearest, not under a directed mode.
    const Form<Rvx16u> form{RVX_NAMED(rvxiWarpAffineCubic_16u_C4R_L), rvxInterpCubic3, 4};
    const std::pair<Map, RvxiSize> maps[] = {{{{{0.7, -0.3, -3.1}, {0.3, 0.6, -12.2}}}, {40, 30}},
                                             {{{{0.11, 0.04, -1.3}, {-0.03, 0.13, -1.1}}}, {7, 5}}};
    for (const int rounding : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO})
        for (const auto& [map, srcSize] : maps)
            for (const int border : {0x01, 0x06, 0x07, 0xF0})
                for (const CubicFilter& filter : {CubicFilter{1.0 / 3, 1.0 / 3}, CubicFilter{0.2, 0.7}}) {
                    expectStatedWideRows(form, srcSize, map, border, filter, rounding);
                    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
                }
}

/// Sums of one channel's sixteen taps p[row][column] in the stated orders of the narrow rows.
enum class Narrow {
    fromLastRow,  ///< Columns from the last row, pairs across.
    thirdRowLast,  ///< Columns from the first row, the first column's third row last; the first column last across.
    thirdRowLastSingle,  ///< As thirdRowLast, each column starting from its second row.
    pairsAcross,  ///< Columns from the first row, fused pairs across.
    rowsFirst,  ///< Rows from their second tap, then the rows from the last.
    columnsFromFirst,  ///< Columns from the first row, pairs across.
    clampPairs,  ///< Columns in pairs of rows, the first pair led by its second row; pairs across.
    constantPairs,  ///< Columns in pairs of rows, the first pair led by its first row; pairs across.
    floatClamp,  ///< Columns chained from the second row, then the last, the third and the first; pairs across.
    floatConstant,  ///< Columns in pairs of rows, the last pair first; pairs across.
    chainPairs,  ///< Columns from the first row; a fused pair and a plain pair across.
    chain,  ///< Columns from the first row, and across from the last column.
};

template <class R>
R narrowSum(Narrow order, const std::array<Quad<R>, 4>& p, const Quad<R>& wx, const Quad<R>& wy, bool doubles) {
    using std::fma;
    using enum Narrow;
    Quad<R> v;
    for (int k = 0; k < 4; ++k) {
        const auto q = [&](int r) { return p[r][k]; };
        const R chained = fma(q(3), wy[3], fma(q(2), wy[2], fma(q(1), wy[1], q(0) * wy[0])));
        switch (order) {
        case fromLastRow: v[k] = fma(q(0), wy[0], fma(q(1), wy[1], fma(q(2), wy[2], q(3) * wy[3]))); break;
        case thirdRowLast:
            v[k] = k == 0 ? fma(q(2), wy[2], fma(q(3), wy[3], fma(q(1), wy[1], q(0) * wy[0]))) : chained;
            break;
        case thirdRowLastSingle: {
            const R first = fma(q(0), wy[0], q(1) * wy[1]);
            v[k] = k == 0 ? fma(q(2), wy[2], fma(q(3), wy[3], first)) : fma(q(3), wy[3], fma(q(2), wy[2], first));
            break;
        }
        case clampPairs: v[k] = fma(q(1), wy[1], q(0) * wy[0]) + fma(q(3), wy[3], q(2) * wy[2]); break;
        case constantPairs: v[k] = fma(q(0), wy[0], q(1) * wy[1]) + fma(q(3), wy[3], q(2) * wy[2]); break;
        case floatClamp: v[k] = fma(q(0), wy[0], fma(q(2), wy[2], fma(q(3), wy[3], q(1) * wy[1]))); break;
        case floatConstant: v[k] = fma(q(3), wy[3], q(2) * wy[2]) + fma(q(0), wy[0], q(1) * wy[1]); break;
        default: v[k] = chained;
        }
    }
    const R pairs = (v[0] * wx[0] + v[1] * wx[1]) + (v[2] * wx[2] + v[3] * wx[3]);
    switch (order) {
    case thirdRowLast:
    case thirdRowLastSingle: return fma(v[0], wx[0], (v[2] * wx[2] + v[3] * wx[3]) + v[1] * wx[1]);
    case pairsAcross: return fma(v[0], wx[0], v[1] * wx[1]) + fma(v[2], wx[2], v[3] * wx[3]);
    case chainPairs: return fma(v[0], wx[0], v[1] * wx[1]) + (v[2] * wx[2] + v[3] * wx[3]);
    case chain: return fma(v[0], wx[0], fma(v[1], wx[1], fma(v[2], wx[2], v[3] * wx[3])));
    case rowsFirst: {
        Quad<R> h;
        for (int r = 0; r < 4; ++r)
            h[r] = fma(p[r][3], wx[3], fma(p[r][2], wx[2], fma(p[r][0], wx[0], p[r][1] * wx[1])));
        return fma(h[0], wy[0], fma(h[1], wy[1], fma(h[2], wy[2], h[3] * wy[3])));
    }
    case clampPairs:
    case constantPairs:
    case floatClamp:
    case floatConstant: return doubles ? fma(v[3], wx[3], v[1] * wx[1]) + fma(v[2], wx[2], v[0] * wx[0]) : pairs;
    default: return pairs;
    }
}

/// The narrow rows of 16-bit and float pixels, in the orders of operations that the header states; three and four channels of
/// doubles take the orders of floats.
template <class T>
void expectStatedNarrowRows(const Form<T>& form, RvxiSize srcSize, const Map& map, int border,
                            const CubicFilter& filter) {
    using R = std::conditional_t<sizeof(T) == 8, double, float>;
    const int channels = form.channels, kind = border & 0xF, flags = border & 0xF0;
    const Image<T> src({srcSize.width + 2, srcSize.height + 2, 1, Guard::behind}, channels, randomValue<T>);
    const Warp<T> warp(form, srcSize, kDst, map, border, kBorderValue, 0, filter);
    const warp::Spec spec = warp.contents();
    const warp::AffineMap& m = spec.toSource;
    const Coefficients<R> k(filter.b, filter.c);
    const bool all = flags == 0xF0, transparent = kind == rvxBorderTransparent || all;
    const bool constant = kind == rvxBorderConst && !all, doubles = sizeof(T) == 8,
               floats = std::is_floating_point_v<T>;
    const int64_t left = all || (transparent && (flags & rvxBorderInMemLeft)) ? -1 : 0,
                  top = all || (transparent && (flags & rvxBorderInMemTop)) ? -1 : 0,
                  right = srcSize.width - 1 + bool(flags & rvxBorderInMemRight),
                  bottom = srcSize.height - 1 + bool(flags & rvxBorderInMemBottom);
    const auto horner = [&](R t) {
        std::array<R, 4> w;
        for (int i = 0; i < 4; ++i) w[i] = std::fma(std::fma(std::fma(t, k.a3[i], k.a2[i]), t, k.a1[i]), t, k.a0[i]);
        return w;
    };
    // The powers of the fraction; the edges of doubles add the cube last to the two right taps.
    const auto powers = [&](R t, bool edge) {
        const R t2 = t * t, t3 = t * t2;
        std::array<R, 4> w;
        for (int i = 0; i < 4; ++i) w[i] = std::fma(t3, k.a3[i], std::fma(t2, k.a2[i], std::fma(t, k.a1[i], k.a0[i])));
        if (doubles && edge) {
            for (int i = 0; i < 2; ++i)
                w[i] = std::fma(t, k.a1[i], std::fma(t2, k.a2[i], std::fma(t3, k.a3[i], k.a0[i])));
            w[2] = std::fma(t2, k.a2[2], -std::fma(t, k.a1[0], -k.a0[2])) - t3 * k.a3[1];
            w[3] = t2 * k.a2[3] - t3 * k.a3[0];
        }
        return w;
    };
    using enum Narrow;
    // The interior of pairs of four 16-bit channels and of odd runs' last pixels, and of the edges, by type and border.
    const auto interiorOrder = [&](bool single) {
        if (channels == 1) return fromLastRow;
        if (doubles) return columnsFromFirst;
        if (channels == 3) return single ? thirdRowLastSingle : thirdRowLast;
        return floats || single ? rowsFirst : pairsAcross;
    };
    const Narrow edgeOrder = channels == 3   ? chainPairs
                             : channels == 4 ? chain
                             : floats        ? (constant ? floatConstant : floatClamp)
                             : constant      ? constantPairs
                                             : clampPairs;
    for (int y = 0; y < kDst.height; ++y) {
        const Area tile{2, y, kDst.width - 3, 1};
        Image<T> dst({tile.width, 1}, channels, randomValue<T>);
        ASSERT_GE(warp(src.data(1, 1), src.step(), dst.data(), dst.step(), tile), 0) << warp.what;
        const warp::Range columns = kind == rvxBorderReplicate && !all ? warp::Range{tile.x, tile.x + tile.width - 1}
                                                                       : spec.covered().columnsIn(y);
        const int64_t x0 = std::max<int64_t>(columns.first, tile.x),
                      x1 = std::min<int64_t>(columns.last, tile.x + tile.width - 1);
        const warp::Range inner = spec.inner.columnsIn(y);
        const int64_t a = all                                      ? x0
                          : inner.first > std::min(inner.last, x1) ? x1 + 1
                                                                   : std::max(inner.first, x0),
                      b = all ? x1 : std::min(inner.last, x1);
        const double rowX = std::fma(m.c01, double(y), m.c02), rowY = std::fma(m.c11, double(y), m.c12);
        const auto mapped = [&](int64_t x) {
            return std::pair{std::fma(double(x), m.c00, rowX), std::fma(double(x), m.c10, rowY)};
        };
        // Groups of four columns for one channel, pairs for more and for one of doubles; more channels of doubles
        // step column by column.
        const int64_t group = (channels == 1 ? 4 : 2) / (doubles ? 2 : 1);
        double sx = 0, sy = 0;
        for (int64_t x = x0; x <= x1; ++x) {
            const bool interior = x >= a && x <= b;
            if (x == x0 || (x == b + 1 && a <= b)) std::tie(sx, sy) = mapped(x);
            else sx += m.c00, sy += m.c10;
            R value[4];
            if (interior) {
                // The first two pixels are mapped and the others lie whole groups beyond them.
                const int64_t i = x - a, r = i % group;
                auto [px, py] = mapped(a + r % 2);
                if (r >= 2) px += m.c00 + m.c00, py += m.c10 + m.c10;
                const auto times = [&](double c) { return group == 1 ? c : group == 2 ? c + c : (c + c) + (c + c); };
                for (int64_t g = 0; g < i / group; ++g) px += times(m.c00), py += times(m.c10);
                const double bx = std::clamp(std::trunc(px), double(left + 1), double(right - 2)),
                             by = std::clamp(std::trunc(py), double(top + 1), double(bottom - 2));
                // The last pixel of an odd run of four channels beside a border takes the powers, but in memory floats
                // keep the nested form.
                const bool single = (b - a) % 2 == 0 && x == b && channels > 1,
                           singlePowers = single && channels == 4 && !(floats && all);
                const R tx = R(px - bx), ty = R(py - by);
                const std::array<R, 4> wx = doubles || singlePowers ? powers(tx, false) : horner(tx),
                                       wy = doubles || singlePowers ? powers(ty, false) : horner(ty);
                for (int c = 0; c < channels; ++c) {
                    std::array<Quad<R>, 4> p;
                    for (int i_ = 0; i_ < 4; ++i_)
                        for (int j = 0; j < 4; ++j) p[i_][j] = R(src(int(bx) + j, int(by) + i_, c));
                    value[c] = narrowSum(interiorOrder(single), p, wx, wy, doubles);
                }
            } else {
                // Beside a constant, bases are floors except for doubles; else the nearest whole number to the
                // position less a half.
                const auto base = [&](double s) {
                    return constant && !doubles ? std::floor(s) : std::nearbyint(s - 0.5);
                };
                const double bx = base(sx), by = base(sy);
                const std::array<R, 4> wx = powers(R(sx - bx), true), wy = powers(R(sy - by), true);
                for (int c = 0; c < channels; ++c) {
                    std::array<Quad<R>, 4> p;
                    for (int i = 0; i < 4; ++i)
                        for (int j = 0; j < 4; ++j) {
                            const int64_t column = int64_t(bx) - 1 + j, row = int64_t(by) - 1 + i;
                            p[i][j] = constant && (column < 0 || column > right || row < 0 || row > bottom)
                                          ? R(T(kBorderValue[c]))
                                          : R(src(int(std::clamp(column, left, right)) + 1,
                                                  int(std::clamp(row, top, bottom)) + 1, c));
                        }
                    value[c] = narrowSum(edgeOrder, p, wx, wy, doubles);
                }
            }
            for (int c = 0; c < channels; ++c) {
                T expected;
                if constexpr (std::is_integral_v<T>)
                    expected = T(std::clamp<R>(std::nearbyint(value[c]), R(std::numeric_limits<T>::lowest()),
                                               R(std::numeric_limits<T>::max())));
                else expected = T(value[c]);
                ASSERT_EQ(dst(int(x - tile.x), 0, c), expected)
                    << warp.what << " at " << x << ", " << y << " channel " << c << (interior ? " inner" : " edge");
            }
        }
    }
}

TEST(CubicWarp, NarrowRowsFollowTheirStatedArithmetic) {
    const std::pair<Map, RvxiSize> maps[] = {{{{{0.7, -0.3, -3.1}, {0.3, 0.6, -12.2}}}, {40, 30}},
                                             {{{{0.11, 0.04, -1.3}, {-0.03, 0.13, -1.1}}}, {7, 5}},
                                             {{{{-0.12, 0.05, 7.9}, {0.04, -0.14, 6.2}}}, {8, 6}}};
    const CubicFilter filters[] = {{1.0 / 3, 1.0 / 3}, {0, 0.75}};
    forEachCubicForm([&]<class T>(const Form<T>& form) {
        if constexpr (sizeof(T) > 1)
            if (!form.isL)
                for (const auto& [map, srcSize] : maps)
                    for (const int border : {0x01, 0x06, 0x07, 0x47, 0x81, 0xF0})
                        for (const CubicFilter& filter : filters)
                            expectStatedNarrowRows(form, srcSize, map, border, filter);
    });
}

}  // namespace
}  // namespace rvx::test
