// Rows of the cubic warp with a step beyond 31 bits: one chain of positions through each row, and arithmetic stated
// pixel by pixel, sixteen pixels at a time.
#pragma once

#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::wide {

using namespace cubic;

/// Four weighed terms: a chain of fused steps from `at[0]` on, or the fused pairs (at[0], at[1]) and (at[2], at[3])
/// added, each pair seeded by the product of its first term.
struct Grouping {
    bool pairs;
    std::array<int8_t, 4> at;
};

template <Grouping g, class V, class Term>
RVX_INLINE V grouped(const Weights<V>& w, Term term) {
    const auto product = [&](int k) RVX_INLINE_LAMBDA { return term(g.at[k]) * w[g.at[k]]; };
    const auto step = [&](int k, V sum) RVX_INLINE_LAMBDA { return simd::fma(term(g.at[k]), w[g.at[k]], sum); };
    if constexpr (g.pairs) return step(1, product(0)) + step(3, product(2));
    V sum = product(0);
    for (int k = 1; k < 4; ++k) sum = step(k, sum);
    return sum;
}

/// How the wide rows evaluate the weight polynomials, after the thresholds.
enum class WideForm {
    nested,  ///< t·a1 + (t³·a3 + (t²·a2 + a0)), fused from the inside.
    split,  ///< The squares fused with the constants, the other powers added apart.
    edgeSplit,  ///< As split, but the first two weights add the constant late.
    columnSplit,  ///< As split, but the second weight fuses the square with the constant and adds the cube.
    // Four 16-bit unsigned channels write their weights with positive terms, subtracting where the others add a
    // negated coefficient: the same values when rounding to nearest, not under a directed mode.
    signedNested,  ///< nested, with the subtractions fused.
    signedLastApart,  ///< signedNested, but the last weight fuses the square and subtracts the rounded cube term.
    signedColumnSplit,  ///< columnSplit, with the subtractions rounded apart.
};

template <WideForm kForm, class R, class V>
RVX_INLINE Weights<V> wideWeights(V t, const CubicMatrix<R>& block) {
    // A fraction, its square and its cube count only above these; the bounds are strict, so a NaN becomes zero.
    constexpr bool kSingle = std::is_same_v<R, float>;
    constexpr R kFraction = kSingle ? R(1e-16f) : R(1e-32), kSquare = kSingle ? R(1e-8f) : R(1e-16),
                kCube = kSingle ? R(4.6416e-6f) : R(2.1544e-11);
    t = simd::select(simd::abs(t) > kFraction, t, R(0));
    const V t2 = simd::select(simd::abs(t) > kSquare, t * t, R(0)),
            t3 = simd::select(simd::abs(t) > kCube, (t * t) * t, R(0));
    using simd::fma;
    std::array<Weights<V>, 4> a;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) a[i][k] = V(block[i][k]);
    const auto& [a3, a2, a1, a0] = a;
    // The terms of the polynomials as positive values where the coefficient block holds their negations (exactly).
    const V p0 = a0[0], q0 = a0[1], p1 = a1[2], p2 = a2[0], q2 = a2[1], r2 = -a2[2], p3 = a3[0], q3 = a3[1], c = -a2[3];
    if constexpr (kForm == WideForm::signedNested || kForm == WideForm::signedLastApart) {
        const V last = kForm == WideForm::signedNested ? fma(-t3, p3, -(c * t2)) : fma(-c, t2, -(p3 * t3));
        return {fma(-t, p1, fma(t3, p3, fma(t2, p2, p0))), fma(t3, q3, fma(t2, q2, q0)),
                fma(t, p1, -fma(t3, q3, fma(t2, r2, -p0))), last};
    } else if constexpr (kForm == WideForm::signedColumnSplit) {
        return {fma(t2, p2, p0) - (t * p1 - t3 * p3), fma(t2, q2, q0) + t3 * q3, (t * p1 - t3 * q3) - fma(t2, r2, -p0),
                fma(-t2, c, -(t3 * p3))};
    } else if constexpr (kForm == WideForm::nested) {
        return {fma(t, a1[0], fma(t3, a3[0], fma(t2, a2[0], a0[0]))), fma(t3, a3[1], fma(t2, a2[1], a0[1])),
                fma(t, a1[2], fma(t3, a3[2], fma(t2, a2[2], a0[2]))), fma(t3, a3[3], t2 * a2[3])};
    } else {
        const V second = kForm == WideForm::split       ? fma(t2, a2[1], t3 * a3[1]) + a0[1]
                         : kForm == WideForm::edgeSplit ? fma(t2, a2[1], t3 * a3[1] + a0[1])
                                                        : fma(t2, a2[1], a0[1]) + t3 * a3[1];
        const V first = kForm == WideForm::edgeSplit ? fma(t2, a2[0], t3 * a3[0]) + (a0[0] + t * a1[0])
                                                     : fma(t2, a2[0], a0[0]) + (t3 * a3[0] + t * a1[0]);
        return {first, second, fma(t2, a2[2], a0[2]) + (t * a1[2] + t3 * a3[2]), fma(t2, a2[3], t3 * a3[3])};
    }
}

/// The arithmetic of one kind of pixel of a wide row: weight forms, row sums and the total over the rows.
struct WideRecipe {
    WideForm wx, wy;
    bool splitLastRowWeight;  ///< The weight of the last row as in the split form, the others as `wy` says.
    Grouping rows, total;
};

constexpr Grouping kPaired{true, {2, 1, 3, 0}}, kEdgePaired{true, {0, 2, 3, 1}}, kChainFrom2{false, {2, 1, 0, 3}},
    kChainFrom1{false, {1, 0, 2, 3}}, kTotalFrom2{false, {2, 0, 1, 3}}, kTotalFrom1{false, {1, 0, 2, 3}},
    kTotalFrom0{false, {0, 3, 1, 2}}, kTotalInOrder{false, {0, 1, 2, 3}};

/// The recipe of a pixel: interior or edge, and for four 16-bit channels the band of its row. Bytes, whose orders are
/// free, take those of floats.
template <class T, int C, Kind kKind>
constexpr WideRecipe wideRecipe(bool interior, bool bottomBand) {
    using enum WideForm;
    const WideForm wy = C == 1 ? split : nested;
    if constexpr (std::is_same_v<T, uint16_t> && C == 4) {
        if (interior) return {signedNested, signedNested, false, kPaired, kTotalFrom0};
        if (kKind == Kind::constant) return {signedColumnSplit, signedNested, false, kChainFrom1, kTotalFrom1};
        return {signedNested, bottomBand && kKind == Kind::replicated ? signedLastApart : signedNested, false,
                kChainFrom2, bottomBand ? kTotalFrom0 : kTotalFrom1};
    }
    if (interior) return {nested, wy, false, kPaired, C == 1 ? kTotalFrom2 : kTotalFrom0};
    if constexpr (kKind == Kind::constant) {
        if (C == 1) return {nested, edgeSplit, false, kPaired, kTotalInOrder};
        if (C == 3) return {nested, nested, false, kPaired, kTotalFrom1};
        return {columnSplit, nested, false, kChainFrom1, kTotalFrom1};
    }
    if (C < 4) return {nested, wy, false, kEdgePaired, C == 1 ? kTotalFrom2 : kTotalFrom1};
    // Four 16-bit channels total the edges of their bottom band as the interior does, and weigh its last row apart,
    // except unsigned pixels beside a transparent border.
    const bool bottom = sizeof(T) == 2 && bottomBand;
    return {nested, nested, bottom && !(std::is_unsigned_v<T> && kKind == Kind::clamped), kChainFrom2,
            bottom ? kTotalFrom0 : kTotalFrom1};
}

/// Bytes floor their positions; the others take a whole one itself and else the nearest to it less a half.
template <class T>
inline constexpr Base kWideBase = sizeof(T) == 1 ? Base::floor : Base::wholeOrBelowHalf;

/// Sixteen pixels of a wide row at a time, each lane doing one pixel's arithmetic. Taps are found as the clamped and
/// constant edges of the usual rows find theirs; interior bases are clamped first, and so need no tap clamped.
template <class T, int C, Kind kKind, bool kInterior, bool kBottom>
struct WideSampler : EdgeSampler<T, C, kKind == Kind::constant, true, kWideBase<T>> {
    using Edge = EdgeSampler<T, C, kKind == Kind::constant, true, kWideBase<T>>;
    using typename Edge::Batch;
    static constexpr WideRecipe kRecipe = wideRecipe<T, C, kKind>(kInterior, kBottom);

    explicit WideSampler(const Tile& tile) : Edge(tile) {}

    RVX_INLINE void locate(Coordinates x, Coordinates y, Batch& batch) const {
        x = simd::clamp(x, -kPositionLimit, kPositionLimit);
        y = simd::clamp(y, -kPositionLimit, kPositionLimit);
        Coordinates bx = baseOf<kWideBase<T>>(x), by = baseOf<kWideBase<T>>(y);
        if constexpr (kInterior) {
            const Frame& f = this->frame;
            bx = simd::clamp(bx, double(f.left + 1), double(f.right - 2));
            by = simd::clamp(by, double(f.top + 1), double(f.bottom - 2));
        }
        this->locateAt(x, y, bx, by, batch);
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const { writeLast(batch, dst, kBatch); }

    /// Wide rows are rare: one copy of a pixel's arithmetic serves whole batches and the last one alike.
    [[gnu::noinline]] void writeLast(const Batch& batch, std::byte* dst, int count) const {
        using V = Values<T>;
        const auto& a = this->coefficients;
        const Weights<V> wx = wideWeights<kRecipe.wx>(simd::load<kBatch>(batch.tx), a);
        const V ty = simd::load<kBatch>(batch.ty);
        Weights<V> wy = wideWeights<kRecipe.wy>(ty, a);
        if constexpr (kRecipe.splitLastRowWeight) wy[3] = wideWeights<WideForm::split>(ty, a)[3];
        std::array<Weights<V>, C> rowSums;
        simd::unroll<2>([&](auto pair) RVX_INLINE_LAMBDA {
            std::array<std::array<Planes<T, C>, 2>, 4> taps;
            for (int j = 0; j < 4; ++j) taps[j] = this->tapsOfRows(batch, 2 * pair, j);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < C; ++c)
                    rowSums[c][2 * pair + r] =
                        grouped<kRecipe.rows>(wx, [&](int j) RVX_INLINE_LAMBDA { return taps[j][r][c]; });
        });
        Planes<T, C> values;
        for (int c = 0; c < C; ++c)
            values[c] = grouped<kRecipe.total>(wy, [&](int i) RVX_INLINE_LAMBDA { return rowSums[c][i]; });
        storePixels<T, C>(values, dst, count);
    }
};

/// The positions of a wide row: the first is mapped, and each further one, across the runs, adds a column's step.
class RowChain {
public:
    RowChain(const AffineMap& map, const Row& row)
        : next_(map.alongRow(row.start, double(row.written.first))), step_{map.c00, map.c10} {}

    /// The next batch, of which `remaining` pixels or all belong to the run; the others repeat its first pixel.
    Positions take(int64_t remaining) {
        alignas(64) double x[kBatch], y[kBatch];
        const int64_t count = std::min<int64_t>(remaining, kBatch);
        const Position first = next_;
        for (int64_t i = 0; i < kBatch; ++i) {
            x[i] = i < count ? next_.x : first.x, y[i] = i < count ? next_.y : first.y;
            if (i < count) next_.x += step_.x, next_.y += step_.y;
        }
        return {simd::load<kBatch>(x), simd::load<kBatch>(y)};
    }

    /// Hands on one chain to the runs of a row, in their order.
    struct Along {
        RowChain& chain;
        Positions take(int64_t remaining) const { return chain.take(remaining); }
    };

private:
    Position next_, step_;
};

template <class T, int C, Kind kKind, bool kBottom>
void cubicWideRow(const Tile& tile, const Row& row) {
    RowChain chain(tile.spec.toSource, row);
    using Rim = WideSampler<T, C, kKind, false, kBottom>;
    if (const Range left = row.written.before(row.interior); !left.empty())
        sampleRunFrom<Rim>(tile, row, left, RowChain::Along{chain});
    if (!row.interior.empty())
        sampleRunFrom<WideSampler<T, C, kKind, true, kBottom>>(tile, row, row.interior, RowChain::Along{chain});
    if (const Range right = row.written.after(row.interior); !right.empty())
        sampleRunFrom<Rim>(tile, row, right, RowChain::Along{chain});
}

/// Four 16-bit channels weigh the rows below the tile's inner rows, or every row of a tile without them, their own way.
template <class T, int C, Kind kKind>
void cubicWideRowInBand(const Tile& tile, const Row& row) {
    if constexpr (sizeof(T) == 2 && C == 4) {
        const Spec& spec = tile.spec;
        const int64_t innerFirst = std::max(spec.inner.rows.first, tile.box.rows.first),
                      innerLast = std::min(spec.inner.rows.last, tile.box.rows.last);
        if (innerFirst > innerLast || row.y > innerLast) return cubicWideRow<T, C, kKind, true>(tile, row);
    }
    cubicWideRow<T, C, kKind, false>(tile, row);
}

template <Kind kKind, bool kFloats>
RowKernel wideKernelFor(const Spec& spec) {
    return withPixelType(spec, []<class T, int C>() -> RowKernel {
        if constexpr (std::is_floating_point_v<T> != kFloats) return nullptr;  // the other half's
        else return cubicWideRowInBand<T, C, kKind>;
    });
}

}  // namespace rvx::warp::wide
