// Rows of the cubic warp with a step beyond 31 bits: pixel by pixel, one chain of positions through each row.
#include "geometry/warp/cubic.h"
#include "geometry/warp/tile.h"

namespace rvx::warp {
namespace {

using namespace cubic;

/// Four weighed terms: a chain of fused steps from `at[0]` on, or the fused pairs (at[0], at[1]) and (at[2], at[3])
/// added, each pair seeded by the product of its first term.
struct Grouping {
    bool pairs;
    std::array<int8_t, 4> at;
};

template <class R, class Term>
R grouped(Grouping g, const Weights<R>& w, Term term) {
    const auto product = [&](int k) { return term(g.at[k]) * w[g.at[k]]; };
    const auto step = [&](int k, R sum) { return std::fma(term(g.at[k]), w[g.at[k]], sum); };
    if (g.pairs) return step(1, product(0)) + step(3, product(2));
    R sum = product(0);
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

template <WideForm kForm, class R>
Weights<R> wideWeights(R t, const CubicMatrix<R>& a) {
    // A fraction, its square and its cube count only above these; the bounds are strict, so a NaN becomes zero.
    constexpr bool kSingle = std::is_same_v<R, float>;
    constexpr R kFraction = kSingle ? R(1e-16f) : R(1e-32), kSquare = kSingle ? R(1e-8f) : R(1e-16),
                kCube = kSingle ? R(4.6416e-6f) : R(2.1544e-11);
    t = std::abs(t) > kFraction ? t : R(0);
    const R t2 = std::abs(t) > kSquare ? t * t : R(0), t3 = std::abs(t) > kCube ? (t * t) * t : R(0);
    using std::fma;
    const auto& [a3, a2, a1, a0] = a;
    // The terms of the polynomials as positive values where the coefficient block holds their negations (exactly).
    const R p0 = a0[0], q0 = a0[1], p1 = a1[2], p2 = a2[0], q2 = a2[1], r2 = -a2[2], p3 = a3[0], q3 = a3[1], c = -a2[3];
    if constexpr (kForm == WideForm::signedNested || kForm == WideForm::signedLastApart) {
        const R last = kForm == WideForm::signedNested ? fma(-t3, p3, -(c * t2)) : fma(-c, t2, -(p3 * t3));
        return {fma(-t, p1, fma(t3, p3, fma(t2, p2, p0))), fma(t3, q3, fma(t2, q2, q0)),
                fma(t, p1, -fma(t3, q3, fma(t2, r2, -p0))), last};
    } else if constexpr (kForm == WideForm::signedColumnSplit) {
        return {fma(t2, p2, p0) - (t * p1 - t3 * p3), fma(t2, q2, q0) + t3 * q3, (t * p1 - t3 * q3) - fma(t2, r2, -p0),
                fma(-t2, c, -(t3 * p3))};
    } else if constexpr (kForm == WideForm::nested) {
        return {fma(t, a1[0], fma(t3, a3[0], fma(t2, a2[0], a0[0]))), fma(t3, a3[1], fma(t2, a2[1], a0[1])),
                fma(t, a1[2], fma(t3, a3[2], fma(t2, a2[2], a0[2]))), fma(t3, a3[3], t2 * a2[3])};
    } else {
        const R second = kForm == WideForm::split       ? fma(t2, a2[1], t3 * a3[1]) + a0[1]
                         : kForm == WideForm::edgeSplit ? fma(t2, a2[1], t3 * a3[1] + a0[1])
                                                        : fma(t2, a2[1], a0[1]) + t3 * a3[1];
        const R first = kForm == WideForm::edgeSplit ? fma(t2, a2[0], t3 * a3[0]) + (a0[0] + t * a1[0])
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

enum class Band { top, inner, bottom };
enum class Kind { clamped, replicated, constant };  ///< How an edge pixel finds its taps.

/// The recipe of a pixel: interior or edge, and for four 16-bit channels the band of its row. Bytes, whose orders are
/// free, take those of floats.
template <class T, int C, Kind kKind>
constexpr WideRecipe wideRecipe(bool interior, Band band) {
    using enum WideForm;
    const WideForm wy = C == 1 ? split : nested;
    if constexpr (std::is_same_v<T, uint16_t> && C == 4) {
        if (interior) return {signedNested, signedNested, false, kPaired, kTotalFrom0};
        if (kKind == Kind::constant) return {signedColumnSplit, signedNested, false, kChainFrom1, kTotalFrom1};
        const bool bottom = band == Band::bottom;
        return {signedNested, bottom && kKind == Kind::replicated ? signedLastApart : signedNested, false, kChainFrom2,
                bottom ? kTotalFrom0 : kTotalFrom1};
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
    const bool bottom = sizeof(T) == 2 && band == Band::bottom;
    return {nested, nested, bottom && !(std::is_unsigned_v<T> && kKind == Kind::clamped), kChainFrom2,
            bottom ? kTotalFrom0 : kTotalFrom1};
}

template <class T, int C, Kind kKind>
void cubicWideRow(const Tile& tile, const Row& row) {
    using R = Real<T>;
    const Spec& spec = tile.spec;
    const Source& src = tile.src;
    const Frame f = Frame::of(spec);
    const CubicMatrix<R> a = ownCubicCoeffsBC<R>(spec.cubicB, spec.cubicC);
    const auto limit = [](double v) { return v > -kPositionLimit ? std::min(v, kPositionLimit) : -kPositionLimit; };
    constexpr int64_t kPixelBytes = sizeof(T) * C;
    // Bytes floor their positions; the others take a whole one itself and else the nearest to it less a half.
    constexpr Base kBase = sizeof(T) == 1 ? Base::floor : Base::wholeOrBelowHalf;
    // Rows before the tile's inner rows, the inner rows, and the rest: every row, when the tile has no inner row.
    const int64_t innerFirst = std::max(spec.inner.rows.first, tile.box.rows.first),
                  innerLast = std::min(spec.inner.rows.last, tile.box.rows.last);
    const Band band = innerFirst > innerLast || row.y > innerLast ? Band::bottom
                      : row.y < innerFirst                        ? Band::top
                                                                  : Band::inner;
    const auto weights = [&](WideForm form, R t) {
        switch (form) {
        case WideForm::nested: return wideWeights<WideForm::nested>(t, a);
        case WideForm::split: return wideWeights<WideForm::split>(t, a);
        case WideForm::edgeSplit: return wideWeights<WideForm::edgeSplit>(t, a);
        case WideForm::signedNested: return wideWeights<WideForm::signedNested>(t, a);
        case WideForm::signedLastApart: return wideWeights<WideForm::signedLastApart>(t, a);
        case WideForm::signedColumnSplit: return wideWeights<WideForm::signedColumnSplit>(t, a);
        default: return wideWeights<WideForm::columnSplit>(t, a);
        }
    };

    Position p = spec.toSource.alongRow(row.start, double(row.written.first));
    for (int64_t x = row.written.first; x <= row.written.last;
         ++x, p.x += spec.toSource.c00, p.y += spec.toSource.c10) {
        const double sx = limit(p.x), sy = limit(p.y);
        const bool interior = row.interior.contains(x);
        double bx = baseOf<kBase>(sx), by = baseOf<kBase>(sy);
        if (interior) {
            bx = std::min(std::max(bx, double(f.left + 1)), double(f.right - 2));
            by = std::min(std::max(by, double(f.top + 1)), double(f.bottom - 2));
        }
        const int64_t column = int64_t(bx) - 1, line = int64_t(by) - 1;
        const auto pixelAt = [&](int i, int j) -> const std::byte* {
            if (interior) return src.origin + (line + i) * src.step + (column + j) * kPixelBytes;
            if constexpr (kKind == Kind::constant) {
                const bool inside = column + j >= 0 && column + j <= f.right && line + i >= 0 && line + i <= f.bottom;
                return inside ? src.origin + (line + i) * src.step + (column + j) * kPixelBytes : tile.borderPixel;
            }
            return src.origin + std::clamp(line + i, f.top, f.bottom) * src.step +
                   std::clamp(column + j, f.left, f.right) * kPixelBytes;
        };
        std::byte* const dst = tile.at(x, row.y);
        const R tx = R(sx - bx), ty = R(sy - by);
        const WideRecipe recipe = wideRecipe<T, C, kKind>(interior, band);
        const Weights<R> wx = weights(recipe.wx, tx);
        Weights<R> wy = weights(recipe.wy, ty);
        if (recipe.splitLastRowWeight) wy[3] = wideWeights<WideForm::split>(ty, a)[3];
        for (int c = 0; c < C; ++c) {
            const auto rowSum = [&](int i) {
                return grouped(recipe.rows, wx, [&](int j) { return R(elementOf<T>(pixelAt(i, j), c)); });
            };
            setElement(dst, c, toElement<T>(grouped(recipe.total, wy, rowSum)));
        }
    }
}

}  // namespace

RowKernel cubicWideStepKernel(const Spec& spec) {
    const bool inMemory = spec.border.inMemory(rvxBorderInMem);
    const bool constant = spec.border.kind() == rvxBorderConst && !inMemory;
    const bool transparent = spec.border.kind() == rvxBorderTransparent || inMemory;
    return withPixelType(spec, [&]<class T, int C>() -> RowKernel {
        if (constant) return cubicWideRow<T, C, Kind::constant>;
        return transparent ? cubicWideRow<T, C, Kind::clamped> : cubicWideRow<T, C, Kind::replicated>;
    });
}

}  // namespace rvx::warp
