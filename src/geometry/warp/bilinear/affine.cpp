// The affine case of the bilinear warps: the covered rows of the mapped source region, and their pixels, each taken
// from the source point of a destination-to-source map that is stepped along rows and spans.
#include "base/float_scope.h"
#include "geometry/remap/catmull_rom.h"
#include "geometry/remap/linear.h"
#include "geometry/remap/vector_rows.h"
#include "geometry/warp/bilinear/warp.h"

namespace rvx::warp {
namespace {

using remap::Source;

template <class T, int C>
struct Rows {
    Source<T, Interleaved<C>> src;
    rvx::Rows<T> dst;  ///< At pixel (0, 0).
    Range rows;
    const Span* spans;
    AffineMap toSource;
    int32_t lastX, lastY;
    float* coordinates;

    /// Calls pixel(x, y, row start) for each span, with the row's start as the map gives it with one product.
    template <bool kFused, class F>
    void eachSpan(F span) const {
        const AffineMap& m = toSource;
        double startX = kFused ? std::fma(double(rows.first), m.c01, m.c02) : m.c01 * double(rows.first) + m.c02;
        double startY = kFused ? std::fma(double(rows.first), m.c11, m.c12) : m.c11 * double(rows.first) + m.c12;
        for (int64_t y = rows.first; y <= rows.last; ++y, startX += m.c01, startY += m.c11) {
            const Span s = spans[y - rows.first];
            if (s.first <= s.last) span(y, s, startX, startY);
        }
    }

    T* at(int64_t x, int64_t y) const { return dst[y] + x * C; }
};

using remap::Real;

/// The 8u form of the span kernels, for one value or a vector of them: 14-bit weights, +2^19 and a shift by 20.
template <class I>
RVX_INLINE I spanFixed(I tl, I tr, I bl, I br, I wx, I wy) {
    const I top = (tl * (16384 - wx) + tr * wx) >> 8, bottom = (bl * (16384 - wx) + br * wx) >> 8;
    return (top * (16384 - wy) + bottom * wy + 524288) >> 20;
}

/// The float forms of the span kernels, for one value or a vector of them: differences for several channels, rows
/// first for one of 32f, columns first for one of 16u.
template <class T, int C, class F>
RVX_INLINE F spanFloats(F a, F b, F d, F e, F fx, F fy) {
    const F gx = 1.0f - fx, gy = 1.0f - fy;
    if constexpr (C > 1) {
        const F top = a + (b - a) * fx, bottom = d + (e - d) * fx;
        return top + (bottom - top) * fy;
    } else if constexpr (std::is_same_v<T, float>) {
        return (a * gx + b * fx) * gy + (d * gx + e * fx) * fy;
    } else {
        return (a * gy + d * fy) * gx + (b * gy + e * fy) * fx;
    }
}

/// The arithmetic of the span kernels: doubles to the fractions, then 14-bit weights for 8u and floats otherwise.
template <class T, int C>
void linearSpanPixel(const Rows<T, C>& r, double x, double y, T* dst) {
    int32_t i = std::clamp(remap::truncated(x), 0, r.lastX), j = std::clamp(remap::truncated(y), 0, r.lastY);
    if (i == r.lastX) --i;
    if (j == r.lastY) --j;
    const double fx = x - i, fy = y - j;
    const T *tl = r.src.pixel(i, j), *tr = r.src.pixel(i + 1, j), *bl = r.src.pixel(i, j + 1),
            *br = r.src.pixel(i + 1, j + 1);
    if constexpr (sizeof(T) == 1) {
        const int32_t wx = int32_t(std::nearbyint(fx * 16384)), wy = int32_t(std::nearbyint(fy * 16384));
        for (int c = 0; c < C; ++c) dst[c] = T(spanFixed<int32_t>(tl[c], tr[c], bl[c], br[c], wx, wy));
    } else {
        for (int c = 0; c < C; ++c) {
            const float v = spanFloats<T, C>(float(loadValue(tl + c)), float(loadValue(tr + c)),
                                             float(loadValue(bl + c)), float(loadValue(br + c)), float(fx), float(fy));
            storeValue(dst + c, std::is_same_v<T, float> ? T(v) : T(remap::truncated(std::nearbyint(v))));
        }
    }
}

/// How a span kernel takes its pixels.
enum class SpanForm {
    nearest,  ///< Points with 0.5 added, truncated.
    linear,  ///< As linearSpanPixel.
    groups,  ///< 8u one channel: values in floats with fused products, halves rounded up.
};

/// Works on the points of a span sixteen at a time: `next(x, y)` gives the points in turn, as the scalar sums give
/// them, and `block(column, count, xs, ys)` takes each group.
template <class Next, class Block>
void spanBlocks(Span s, Next next, Block block) {
    alignas(64) double xs[remap::vector::kLanes], ys[remap::vector::kLanes];
    for (int64_t column = s.first; column <= s.last; column += remap::vector::kLanes) {
        const int count = int(std::min<int64_t>(remap::vector::kLanes, s.last - column + 1));
        for (int k = 0; k < count; ++k) next(xs[k], ys[k]);
        block(column, count, xs, ys);
    }
}

/// The pixels of `count` points of a span, as the one-point kernels compute them.
template <SpanForm kForm, class T, int C>
void spanBlock(const Rows<T, C>& r, T* dst, int count, const double* xs, const double* ys) {
    using namespace remap::vector;
    using Doubles = simd::Vec<double, kLanes>;
    constexpr int32_t kPixel = C * int32_t{sizeof(T)};
    const int32_t step = int32_t(r.src.rows.step);
    const void* origin = r.src.rows.origin;
    const Lanes chosen = simd::firstLanes<float, kLanes>(count);
    // The whole parts as truncated and clamped into the image; the linear forms step back from the last pixel.
    const auto whole = [&](auto v, int32_t last) RVX_INLINE_LAMBDA {
        using R = typename decltype(v)::Lane;
        constexpr R kLimit = R(1 << 30);
        v = simd::select(v == v, v, R(0));
        const Ints i =
            simd::clamp(simd::toInt32<simd::Rounding::towardZero>(simd::min(simd::max(v, -kLimit), kLimit)), 0, last);
        return kForm == SpanForm::nearest ? i : simd::select(i == last, i - 1, i);
    };
    const Doubles x = simd::load<kLanes>(xs, count), y = simd::load<kLanes>(ys, count);
    std::array<Elements<T>, C> result;
    if constexpr (kForm == SpanForm::nearest) {
        return storePixels<T, C, C>(
            dst, gatherPixels<T, C, C>(origin, whole(y, r.lastY) * step + whole(x, r.lastX) * kPixel, chosen), chosen);
    } else if constexpr (kForm == SpanForm::groups) {
        const Floats fxs = simd::convert<float>(x), fys = simd::convert<float>(y);
        const Ints i = whole(fxs, r.lastX), j = whole(fys, r.lastY);
        const Floats fx = fxs - simd::convert<float>(i), fy = fys - simd::convert<float>(j);
        const Ints top = j * step + i;
        const auto p = [&](Ints at) RVX_INLINE_LAMBDA { return valuesOf<T>(gatherElements<T>(origin, at, chosen)); };
        const Floats tl = p(top), tr = p(top + 1), bl = p(top + step), br = p(top + step + 1);
        const Floats upper = simd::fma(fx, tr - tl, tl), lower = simd::fma(fx, br - bl, bl),
                     value = simd::fma(fy, lower - upper, upper);
        result[0] = simd::clamp(simd::toInt32<simd::Rounding::towardZero>(value + 0.5f), 0, 255);
    } else {
        const Ints i = whole(x, r.lastX), j = whole(y, r.lastY);
        const Doubles fx = x - simd::convert<double>(i), fy = y - simd::convert<double>(j);
        const Ints top = j * step + i * kPixel, bottom = top + step;
        const auto tl = gatherPixels<T, C, C>(origin, top, chosen),
                   tr = gatherPixels<T, C, C>(origin, top + kPixel, chosen),
                   bl = gatherPixels<T, C, C>(origin, bottom, chosen),
                   br = gatherPixels<T, C, C>(origin, bottom + kPixel, chosen);
        if constexpr (sizeof(T) == 1) {
            const Ints wx = simd::toInt32<simd::Rounding::current>(fx * 16384.0),
                       wy = simd::toInt32<simd::Rounding::current>(fy * 16384.0);
            for (int c = 0; c < C; ++c) result[c] = spanFixed(tl[c], tr[c], bl[c], br[c], wx, wy) & 0xFF;
        } else {
            const Floats ffx = simd::convert<float>(fx), ffy = simd::convert<float>(fy);
            for (int c = 0; c < C; ++c) {
                const Floats v = spanFloats<T, C>(valuesOf<T>(tl[c]), valuesOf<T>(tr[c]), valuesOf<T>(bl[c]),
                                                  valuesOf<T>(br[c]), ffx, ffy);
                result[c] =
                    std::is_same_v<T, float> ? simd::bitCast<int32_t>(v) : simd::toInt32<simd::Rounding::current>(v);
            }
        }
    }
    storePixels<T, C, C>(dst, result, chosen);
}

/// Whether 32-bit offsets reach every pixel of the source.
template <class T, int C>
bool blocksFit(const Rows<T, C>& r) {
    return remap::vector::gathersFit(r.src.rows.step, {0, 0, r.lastX, r.lastY, r.lastX, r.lastY}, C * sizeof(T));
}

/// Nearest and linear: the start of a span is a product and a sum, each pixel one sum more.
template <class T, int C, int kKind>
void spanRow(const Rows<T, C>& r) {
    constexpr SpanForm kForm = kKind == rvxInterpNearest ? SpanForm::nearest : SpanForm::linear;
    const AffineMap& m = r.toSource;
    const bool inBlocks = blocksFit(r);
    r.template eachSpan<false>([&](int64_t y, Span s, double startX, double startY) {
        double x = m.c00 * double(s.first) + startX, v = m.c10 * double(s.first) + startY;
        if (kKind == rvxInterpNearest) x += 0.5, v += 0.5;
        if (inBlocks) {
            return spanBlocks(
                s, [&](double& px, double& py) { px = x, py = v, x += m.c00, v += m.c10; },
                [&](int64_t column, int count, const double* xs, const double* ys) {
                    spanBlock<kForm>(r, r.at(column, y), count, xs, ys);
                });
        }
        for (int64_t column = s.first; column <= s.last; ++column, x += m.c00, v += m.c10) {
            T* d = r.at(column, y);
            if constexpr (kKind == rvxInterpNearest) {
                // Clamped against maps whose rounding strays from the spans.
                const int32_t i = std::clamp(remap::truncated(x), 0, r.lastX),
                              j = std::clamp(remap::truncated(v), 0, r.lastY);
                std::memcpy(static_cast<void*>(d), r.src.pixel(i, j), sizeof(T) * C);
            } else {
                linearSpanPixel(r, x, v, d);
            }
        }
    });
}

/// 8u one channel: positions in groups of four from the span's start, values in floats, halves rounded up.
void linearGroupsRow(const Rows<Rvx8u, 1>& r) {
    const AffineMap& m = r.toSource;
    const bool inBlocks = blocksFit(r);
    r.template eachSpan<true>([&](int64_t y, Span s, double startX, double startY) {
        double xs[4], ys[4];
        for (int k = 0; k < 4; ++k)
            xs[k] = std::fma(double(s.first + k), m.c00, startX), ys[k] = std::fma(double(s.first + k), m.c10, startY);
        const double stepX = 4 * m.c00, stepY = 4 * m.c10;
        if (inBlocks) {
            int k = 0;
            return spanBlocks(
                s,
                [&](double& px, double& py) {
                    px = xs[k], py = ys[k], xs[k] += stepX, ys[k] += stepY;
                    k = (k + 1) % 4;
                },
                [&](int64_t column, int count, const double* pxs, const double* pys) {
                    spanBlock<SpanForm::groups>(r, r.at(column, y), count, pxs, pys);
                });
        }
        for (int64_t column = s.first; column <= s.last; ++column) {
            const int k = int(column - s.first) % 4;
            const float x = float(xs[k]), v = float(ys[k]);
            int32_t i = std::clamp(remap::truncated(x), 0, r.lastX), j = std::clamp(remap::truncated(v), 0, r.lastY);
            if (i == r.lastX) --i;
            if (j == r.lastY) --j;
            const float fx = x - float(i), fy = v - float(j);
            const auto p = [&](int32_t c, int32_t row) { return float(*r.src.pixel(c, row)); };
            const float top = std::fma(fx, p(i + 1, j) - p(i, j), p(i, j)),
                        bottom = std::fma(fx, p(i + 1, j + 1) - p(i, j + 1), p(i, j + 1)),
                        value = std::fma(fy, bottom - top, top);
            *r.at(column, y) = Rvx8u(std::clamp(int32_t(value + 0.5f), 0, 255));
            xs[k] += stepX, ys[k] += stepY;
        }
    });
}

/// The Lagrange cubic: rows of float points, which the remap kernel takes up to a pixel beyond the image.
template <class T, int C>
void cubicRow(const Rows<T, C>& r) {
    const AffineMap& m = r.toSource;
    const remap::Bounds bounds{-1, -1, r.lastX + 1, r.lastY + 1, r.lastX, r.lastY};
    r.template eachSpan<true>([&](int64_t y, Span s, double startX, double startY) {
        const int n = int(s.last - s.first + 1);
        float *xs = r.coordinates, *ys = xs + n;
        double x = std::fma(double(s.first), m.c00, startX), v = std::fma(double(s.first), m.c10, startY);
        for (int k = 0; k < n; ++k, x += m.c00, v += m.c10) xs[k] = float(x), ys[k] = float(v);
        remap::cubicRow<T, Interleaved<C>>(r.src.rows.origin, r.src.rows.step, r.at(s.first, y), xs, ys, n, bounds);
    });
}

/// How the Catmull-Rom kernels sum within the image: A and C in pairs of products, B and D with fused products.
enum class SumForm { a, b, c, d };

/// a b + c, rounded once, of floats or of vectors of them.
template <class F>
RVX_INLINE F fused(F a, F b, F c) {
    if constexpr (std::is_same_v<F, float>) return std::fma(a, b, c);
    else return simd::fma(a, b, c);
}

/// The sum of one channel's 4 x 4 taps, of one point or of a vector of points.
template <SumForm kForm, class F>
RVX_INLINE F catmullRomSum(const std::array<F, 4>& wx, const std::array<F, 4>& wy, const F p[4][4]) {
    const auto pairs = [&](int j) { return (wx[0] * p[j][0] + wx[1] * p[j][1]) + (wx[2] * p[j][2] + wx[3] * p[j][3]); };
    const auto fusedPairs = [&](int j) {
        return fused(wx[0], p[j][0], wx[1] * p[j][1]) + fused(wx[2], p[j][2], wx[3] * p[j][3]);
    };
    const auto chain = [&](int j) {
        return fused(wx[0], p[j][0], fused(wx[1], p[j][1], fused(wx[2], p[j][2], wx[3] * p[j][3])));
    };
    if constexpr (kForm == SumForm::a) {
        return fused(wy[0], pairs(0), wy[2] * pairs(2)) + fused(wy[1], pairs(1), wy[3] * pairs(3));
    } else if constexpr (kForm == SumForm::b) {
        return fused(wy[0], fusedPairs(0), wy[1] * chain(1)) + fused(wy[2], fusedPairs(2), wy[3] * chain(3));
    } else if constexpr (kForm == SumForm::c) {
        return (wy[0] * pairs(0) + wy[2] * pairs(2)) + (wy[1] * pairs(1) + wy[3] * pairs(3));
    } else {
        return fused(wy[1], chain(1), fused(wy[0], chain(0), fused(wy[2], fusedPairs(2), wy[3] * chain(3))));
    }
}

template <class F>
RVX_INLINE std::array<F, 4> catmullRomWeights(F t) {
    const F h = t * 0.5f, a = t - 1.0f, q = a * h;
    return {-(a * q), fused(h, fused(F(-5.0f), t, (t * t) * 3.0f), F(1.0f)),
            h * fused(-t, fused(F(3.0f), t, F(-4.0f)), F(1.0f)), t * q};
}

/// One point of a Catmull-Rom row: the whole parts of x + 1e-7, and the fractions in floats.
struct CatmullRomPoint {
    int32_t ix, iy;
    float tx, ty;

    CatmullRomPoint(double x, double y) {
        const double nudgedX = x + 1e-7, nudgedY = y + 1e-7;
        ix = remap::truncated(nudgedX), iy = remap::truncated(nudgedY);
        tx = float(nudgedX) - float(ix), ty = float(nudgedY) - float(iy);
    }
    bool isInterior(int32_t lastX, int32_t lastY) const {
        return ix >= 1 && ix <= lastX - 2 && iy >= 1 && iy <= lastY - 2;
    }
};

template <SumForm kForm, class T, int C>
void catmullRomInner(const Rows<T, C>& r, const CatmullRomPoint& p, T* dst) {
    const auto wx = catmullRomWeights(p.tx), wy = catmullRomWeights(p.ty);
    for (int c = 0; c < C; ++c) {
        float taps[4][4];
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) taps[j][k] = float(r.src.at(p.ix - 1 + k, p.iy - 1 + j, c));
        storeValue(dst + c, remap::rounded<T>(catmullRomSum<kForm>(wx, wy, taps)));
    }
}

template <class T, int C>
void catmullRomEdge(const Rows<T, C>& r, const CatmullRomPoint& p, T* dst) {
    const remap::Bounds image{0, 0, r.lastX, r.lastY, r.lastX, r.lastY};
    remap::catmullRomEdgePixel(r.src, p.ix, p.iy, p.tx, p.ty, image, dst);
}

/// The sum forms of a type and layout: 32f takes its points in pairs, which are interior together or not at all,
/// and a last lone point in a form of its own.
template <class T, int C>
struct CatmullRomForms {
    static constexpr bool kPairs = std::is_same_v<T, float> && C < 4;
    static constexpr SumForm kPair = C == 1 && kPairs ? SumForm::c : C == 1 ? SumForm::a : SumForm::b;
    static constexpr SumForm kLone = !kPairs ? kPair : C == 1 ? SumForm::a : SumForm::d;
    static constexpr bool kPaired = std::is_same_v<T, float>;
};

/// `count` points of a span, whose first is the first of a pair: the interior points (pairs) in lanes, the others
/// one at a time.
template <class T, int C>
void catmullRomBlock(const Rows<T, C>& r, T* dst, int count, bool loneLast, const double* xs, const double* ys) {
    using namespace remap::vector;
    using Forms = CatmullRomForms<T, C>;
    using Doubles = simd::Vec<double, kLanes>;
    constexpr int32_t kPixel = C * int32_t{sizeof(T)};
    const int32_t step = int32_t(r.src.rows.step);
    const Doubles nx = simd::load<kLanes>(xs, count) + 1e-7, ny = simd::load<kLanes>(ys, count) + 1e-7;
    const auto whole = [](Doubles v) RVX_INLINE_LAMBDA {
        return simd::toInt32<simd::Rounding::towardZero>(simd::min(simd::max(v, -0x1p30), 0x1p30));
    };
    const Ints ix = whole(nx), iy = whole(ny);
    const Floats tx = simd::convert<float>(nx) - simd::convert<float>(ix),
                 ty = simd::convert<float>(ny) - simd::convert<float>(iy);
    Lanes inner = simd::firstLanes<float, kLanes>(count - loneLast) & (ix >= 1) & (ix <= r.lastX - 2) & (iy >= 1) &
                  (iy <= r.lastY - 2);
    if constexpr (Forms::kPaired) {
        // A pair is interior when both of its points are.
        const uint64_t bits = simd::toBits(inner), both = bits & (bits >> 1) & 0x5555;
        inner = simd::maskFromBits<float, kLanes>(both | both << 1);
    }
    for (uint64_t left = simd::toBits(~inner & simd::firstLanes<float, kLanes>(count)); left; left &= left - 1) {
        const int k = __builtin_ctzll(left);
        const CatmullRomPoint p(xs[k], ys[k]);
        if (k == count - 1 && loneLast && p.isInterior(r.lastX, r.lastY))
            catmullRomInner<Forms::kLone>(r, p, dst + C * k);
        else catmullRomEdge(r, p, dst + C * k);
    }
    if (!simd::any(inner)) return;
    const auto wx = catmullRomWeights(tx), wy = catmullRomWeights(ty);
    Floats taps[C][4][4];
    const Ints first = (iy - 1) * step + (ix - 1) * kPixel;
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) {
            const auto pixel = gatherPixels<T, C, C>(r.src.rows.origin, first + j * step + k * kPixel, inner);
            for (int c = 0; c < C; ++c) taps[c][j][k] = valuesOf<T>(pixel[c]);
        }
    std::array<Elements<T>, C> result;
    for (int c = 0; c < C; ++c) result[c] = resultOf<T>(catmullRomSum<Forms::kPair>(wx, wy, taps[c]));
    storePixels<T, C, C>(dst, result, inner);
}

template <class T, int C>
void catmullRomRow(const Rows<T, C>& r) {
    using Forms = CatmullRomForms<T, C>;
    constexpr bool kPaired = Forms::kPaired;
    const AffineMap& m = r.toSource;
    const bool inBlocks = blocksFit(r);
    r.template eachSpan<true>([&](int64_t y, Span s, double startX, double startY) {
        double x = std::fma(double(s.first), m.c00, startX), v = std::fma(double(s.first), m.c10, startY);
        if (inBlocks) {
            // Paired types end an odd span with a lone point; the others have only lone points, in the pair form.
            const bool loneLast = kPaired && (s.last - s.first) % 2 == 0;
            return spanBlocks(
                s, [&](double& px, double& py) { px = x, py = v, x += m.c00, v += m.c10; },
                [&](int64_t column, int count, const double* xs, const double* ys) {
                    catmullRomBlock(r, r.at(column, y), count, loneLast && column + count > s.last, xs, ys);
                });
        }
        int64_t column = s.first;
        if constexpr (kPaired) {
            for (; column < s.last; column += 2) {
                const CatmullRomPoint left(x, v);
                x += m.c00, v += m.c10;
                const CatmullRomPoint right(x, v);
                x += m.c00, v += m.c10;
                if (left.isInterior(r.lastX, r.lastY) && right.isInterior(r.lastX, r.lastY)) {
                    catmullRomInner<Forms::kPair>(r, left, r.at(column, y));
                    catmullRomInner<Forms::kPair>(r, right, r.at(column + 1, y));
                } else {
                    catmullRomEdge(r, left, r.at(column, y));
                    catmullRomEdge(r, right, r.at(column + 1, y));
                }
            }
        }
        for (; column <= s.last; ++column, x += m.c00, v += m.c10) {
            const CatmullRomPoint p(x, v);
            if (p.isInterior(r.lastX, r.lastY)) catmullRomInner<Forms::kLone>(r, p, r.at(column, y));
            else catmullRomEdge(r, p, r.at(column, y));
        }
    });
}

template <class T, int C>
using RowKernel = void (*)(const Rows<T, C>&);

template <class T, int C>
RowKernel<T, C> rowKernelOf(int kind) {
    switch (kind) {
    case rvxInterpNearest: return spanRow<T, C, rvxInterpNearest>;
    case rvxInterpLinear:
        if constexpr (sizeof(T) == 1 && C == 1) return linearGroupsRow;
        else return spanRow<T, C, rvxInterpLinear>;
    case rvxInterpCubic: return cubicRow<T, C>;
    default: return catmullRomRow<T, C>;
    }
}

/// Out of line, so that no arithmetic of the rows moves across the change of the control state around it.
template <class T, int C>
RVX_OUT_OF_LINE void runRows(RowKernel<T, C> kernel, const Rows<T, C>& rows) {
    kernel(rows);
}

/// The map back from the quadrangle that the forward map gives the source region, so that its first three corners
/// map back exactly.
AffineMap inverseFromQuad(const Quad& q, const Bounds& corners) {
    const Position e01 = q[1] - q[0], e12 = q[2] - q[1];
    const double r = 1 / (e01.x * e12.y - e12.x * e01.y);
    const double sx = (corners.high.x - corners.low.x) * r, sy = (corners.high.y - corners.low.y) * r;
    AffineMap b{e12.y * sx, -(e12.x * sx), 0, -(e01.y * sy), e01.x * sy, 0};
    b.c02 = corners.low.x - b.c00 * q[0].x - b.c01 * q[0].y;
    b.c12 = corners.low.y - b.c10 * q[0].x - b.c11 * q[0].y;
    return b;
}

}  // namespace

template <class T, int C, RvxiWarpDirection kDirection>
RvxStatus warpBilinearAffine(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst, int dstStep,
                             RvxiRect dstRoi, const AffineMap& map, int interpolation, Rvx8u* pBuffer) {
    constexpr bool kForward = kDirection == rvxWarpForward;
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(checkRegions(srcSize, srcRoi, dstRoi));
    int kind = interpolation & ~rvxSmoothEdge;
    RVX_CHECK(checkKind(kind, kForward));
    RVX_CHECK(require(!isSingular(map), rvxStsBadCoefficients));
    if (kind == rvxInterpCubic && (srcSize.width < 4 || srcSize.height < 4)) kind = rvxInterpLinear;
    // A source one pixel wide or high has no pair of taps to interpolate between.
    if (srcSize.width == 1 || srcSize.height == 1) kind = rvxInterpNearest;
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return rvxStsNoIntersection;
    const RvxiRect roi = clipped(srcSize, srcRoi);
    if (kForward) RVX_CHECK(require(roi.width > 1 && roi.height > 1, rvxStsBadSrcRoi));

    const Bounds corners = cornersOfRegion(roi);
    const Quad quad = kForward ? ownGetAffineQuad(map, corners) : backwardAffineQuad(map, corners);
    RVX_CHECK(require(ownCheckQuad(quad), rvxStsBadCoefficients));
    const Box destination = boxOf(dstRoi);
    const std::optional<Covered> covered = coveredBy(quad, destination);
    if (!covered) return rvxStsNothingCovered;

    const Work work = Work::of(pBuffer, covered->rows.length());
    ownPolygonRowSpans(covered->polygon, covered->clockwise, covered->rows, work.spans);
    const rvx::Rows<T> dst{pDst, dstStep};
    const Rows<T, C> rows{{{pSrc, srcStep}},
                          dst,
                          covered->rows,
                          work.spans,
                          kForward ? inverseFromQuad(quad, corners) : map,
                          srcSize.width - 1,
                          srcSize.height - 1,
                          work.coordinates};
    if constexpr (kForward) {
        {
            const FloatScope quiet(mxcsr::kUnderflowMask, mxcsr::kUnderflowMask, mxcsr::kUnderflowFlag);
            runRows(rowKernelOf<T, C>(kind), rows);
        }
        if (interpolation & rvxSmoothEdge) smoothQuadEdges<T, C>(dst, quad, destination, covered->clockwise);
    } else {
        runRows(rowKernelOf<T, C>(kind), rows);
    }
    return rvxStsNoError;
}

#define RVX_INSTANCES(T, C)                                                                                            \
    template RvxStatus warpBilinearAffine<T, C, rvxWarpForward>(const T*, RvxiSize, int, RvxiRect, T*, int, RvxiRect,  \
                                                                const AffineMap&, int, Rvx8u*);                        \
    template RvxStatus warpBilinearAffine<T, C, rvxWarpBackward>(const T*, RvxiSize, int, RvxiRect, T*, int, RvxiRect, \
                                                                 const AffineMap&, int, Rvx8u*)
RVX_INSTANCES(Rvx8u, 1);
RVX_INSTANCES(Rvx8u, 3);
RVX_INSTANCES(Rvx8u, 4);
RVX_INSTANCES(Rvx16u, 1);
RVX_INSTANCES(Rvx16u, 3);
RVX_INSTANCES(Rvx16u, 4);
RVX_INSTANCES(Rvx32f, 1);
RVX_INSTANCES(Rvx32f, 3);
RVX_INSTANCES(Rvx32f, 4);
#undef RVX_INSTANCES

}  // namespace rvx::warp
