// Sums over the template-sized windows of a tile, in double precision, carried from window to window.
//
// The order is fixed, since the squared distances show it: the first window row by row; along the first row, each
// window is the one before plus, row by row, the entering minus the leaving element; below it, each window is the one
// above plus d, where d is the change of the first window of the row, summed column by column, and then carried along
// the row by the four corner terms ((in right - in left) - out right) + out left. Squares of floats are exact in double,
// so these sums have no other rounding.
#pragma once

#include <algorithm>
#include <array>

#include "base/geometry.h"
#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::proximity {

/// A tile of floats whose elements at or beyond `readable` count as 0 and are not read.
struct Tile {
    Rows<const float> rows;
    Size readable;

    float at(int64_t y, int64_t x) const {
        return y < readable.height && x < readable.width ? loadValue(rows[y] + x) : 0.0F;
    }
    /// Row y, or null for a row of zeros.
    const float* row(int64_t y) const { return y < readable.height ? rows[y] : nullptr; }
};

namespace detail {

inline constexpr int kBlockRows = 8, kChunk = 128, kDoubleLanes = 8;
using Vd = simd::Vec<double, kDoubleLanes>;

/// The element of a row and the seven after it, those at or beyond `width` as 0, widened.
RVX_INLINE Vd loadWide(const float* row, int64_t x, int64_t width) {
    if (!row) return Vd(0.0);
    if (x + kDoubleLanes <= width) return simd::loadAs<double, kDoubleLanes>(row + x);
    return simd::loadAs<double, kDoubleLanes>(row + x, std::clamp<int64_t>(width - x, 0, kDoubleLanes));
}

}  // namespace detail

/// For every window whose top-left element is among the first out.width x out.height of the tile: the sum of the
/// squares of its elements and, with Values, of the elements. After each piece of a row is done, calls
/// emit(y, x, count) with the sums of that row in squares[x .. x + count) and values[x .. x + count). Both arrays hold
/// out.width doubles at any alignment.
template <bool Values, class Emit>
void windowSums(const Tile& tile, Size tpl, Size out, double* squares, double* values, Emit&& emit) {
    using namespace detail;
    const int64_t w = tpl.width, h = tpl.height, width = out.width;

    // A copy that the stores below cannot change, so that its fields stay in registers.
    const Tile local = tile;
    double e = 0, s = 0;
    for (int64_t r = 0; r < h; ++r)
        for (int64_t k = 0; k < w; ++k) {
            const double v = local.at(r, k);
            e = e + v * v, s = s + v;
        }
    storeValue(squares, e);
    if constexpr (Values) storeValue(values, s);
    for (int64_t x = 1; x < width; ++x) {
        for (int64_t r = 0; r < h; ++r) {
            const double in = local.at(r, x - 1 + w), leaving = local.at(r, x - 1);
            e = e + (in * in - leaving * leaving);
            if constexpr (Values) s = s + (in - leaving);
        }
        storeValue(squares + x, e);
        if constexpr (Values) storeValue(values + x, s);
    }
    emit(0, 0, width);

    // Rows in blocks, whose changes d run along the row side by side, each in a register of its own; the corner terms
    // go in lanes of columns. Rows past the output are rows of zeros, and are dropped.
    alignas(64) double dSquares[kBlockRows][kChunk], dValues[Values ? kBlockRows : 1][kChunk];
    const int64_t readableWidth = tile.readable.width;
    for (int64_t top = 1; top < out.height; top += kBlockRows) {
        const int rows = int(std::min<int64_t>(kBlockRows, out.height - top));
        const float *leaving[kBlockRows] = {}, *entering[kBlockRows] = {};
        for (int j = 0; j < rows; ++j) leaving[j] = tile.row(top + j - 1), entering[j] = tile.row(top + j + h - 1);
        std::array<double, kBlockRows> carriedSquares = {}, carriedValues = {};
        for (int64_t left = 0; left < width; left += kChunk) {
            const int64_t count = std::min<int64_t>(kChunk, width - left);
            const int64_t first = left == 0 ? 1 : 0;
            for (int j = 0; j < kBlockRows; ++j) {
                for (int64_t i = first; i < count; i += kDoubleLanes) {
                    const int64_t x = left + i - 1;
                    const Vd inRight = loadWide(entering[j], x + w, readableWidth);
                    const Vd inLeft = loadWide(entering[j], x, readableWidth);
                    const Vd outRight = loadWide(leaving[j], x + w, readableWidth);
                    const Vd outLeft = loadWide(leaving[j], x, readableWidth);
                    const Vd q = ((inRight * inRight - inLeft * inLeft) - outRight * outRight) + outLeft * outLeft;
                    simd::store(&dSquares[j][i], q, count - i);
                    if constexpr (Values)
                        simd::store(&dValues[j][i], ((inRight - inLeft) - outRight) + outLeft, count - i);
                }
            }
            if (left == 0) {
                // The change of each row's first window, the rows side by side.
                std::array<double, kBlockRows> dq = {}, dv = {};
                const auto at = [&](const float* row, int64_t k) RVX_INLINE_LAMBDA {
                    return row && k < readableWidth ? double(loadValue(row + k)) : 0.0;
                };
                for (int64_t k = 0; k < w; ++k)
                    simd::unroll<kBlockRows>([&](int j) RVX_INLINE_LAMBDA {
                        const double in = at(entering[j], k), gone = at(leaving[j], k);
                        dq[j] = dq[j] + (in * in - gone * gone);
                        if constexpr (Values) dv[j] = dv[j] + (in - gone);
                    });
                carriedSquares = dq, carriedValues = dv;
                simd::unroll<kBlockRows>([&](int j) RVX_INLINE_LAMBDA {
                    dSquares[j][0] = dq[j];
                    if constexpr (Values) dValues[j][0] = dv[j];
                });
            }
            for (int64_t i = first; i < count; ++i)
                simd::unroll<kBlockRows>([&](int j) RVX_INLINE_LAMBDA {
                    dSquares[j][i] = carriedSquares[j] = carriedSquares[j] + dSquares[j][i];
                    if constexpr (Values) dValues[j][i] = carriedValues[j] = carriedValues[j] + dValues[j][i];
                });
            for (int j = 0; j < rows; ++j) {
                simd::forEachBlock<kDoubleLanes>(count, [&](int64_t x, auto n) RVX_INLINE_LAMBDA {
                    double* const sums = squares + left + x;
                    simd::store(sums, simd::load<kDoubleLanes>(sums, n) + simd::load<kDoubleLanes>(&dSquares[j][x]), n);
                    if constexpr (Values) {
                        double* const v = values + left + x;
                        simd::store(v, simd::load<kDoubleLanes>(v, n) + simd::load<kDoubleLanes>(&dValues[j][x]), n);
                    }
                });
                emit(top + j, left, count);
            }
        }
    }
}

/// The same sums in an order of its own: sums down each column roll from row to row, and each row's windows are the
/// first one plus the prefix sums, eight lanes at a time, of the columns that enter minus those that leave. Calls
/// emit(y, x, count, squares, values) with the sums of the `count` windows from (x, y) on, in lanes. `columns` holds
/// twice out.width + tpl.width - 1 doubles, or twice the readable width if that is smaller, at any alignment.
template <bool Values, class Emit>
void windowSumsInAnyOrder(const Tile& tile, Size tpl, Size out, double* columns, Emit&& emit) {
    using namespace detail;
    // Columns past the readable ones sum to 0 and are not kept.
    const int64_t readableWidth = tile.readable.width;
    const int64_t w = tpl.width, h = tpl.height, width = out.width, span = std::min(width + w - 1, readableWidth);
    const auto loadColumns = [&](const double* sums, int64_t c, int64_t count) RVX_INLINE_LAMBDA {
        return simd::load<kDoubleLanes>(sums + c, std::clamp<int64_t>(span - c, 0, count));
    };
    double* const columnSquares = columns;
    double* const columnValues = columns + span;
    simd::forEachBlock<kDoubleLanes>(span, [&](int64_t c, auto n) RVX_INLINE_LAMBDA {
        Vd q(0.0), v(0.0);
        for (int64_t r = 0; r < h; ++r) {
            const Vd e = loadWide(tile.row(r), c, readableWidth);
            q = simd::fma(e, e, q), v = v + e;
        }
        simd::store(columnSquares + c, q, n);
        if constexpr (Values) simd::store(columnValues + c, v, n);
    });
    const auto laneSums = [](Vd d) RVX_INLINE_LAMBDA {
        const Vd zero(0.0);
        d = d + simd::shuffle<kDoubleLanes>(simd::join(zero, d), [](int i) { return i < 1 ? 0 : 7 + i; });
        d = d + simd::shuffle<kDoubleLanes>(simd::join(zero, d), [](int i) { return i < 2 ? 0 : 6 + i; });
        return d + simd::shuffle<kDoubleLanes>(simd::join(zero, d), [](int i) { return i < 4 ? 0 : 4 + i; });
    };
    const auto last = [](Vd v) RVX_INLINE_LAMBDA { return simd::shuffle(v, [](int) { return kDoubleLanes - 1; }); };
    for (int64_t y = 0; y < out.height; ++y) {
        if (y > 0) {
            const float *leaving = tile.row(y - 1), *entering = tile.row(y + h - 1);
            simd::forEachBlock<kDoubleLanes>(span, [&](int64_t c, auto n) RVX_INLINE_LAMBDA {
                const Vd in = loadWide(entering, c, readableWidth), gone = loadWide(leaving, c, readableWidth);
                simd::store(columnSquares + c, simd::load<kDoubleLanes>(columnSquares + c, n) + (in * in - gone * gone),
                            n);
                if constexpr (Values)
                    simd::store(columnValues + c, simd::load<kDoubleLanes>(columnValues + c, n) + (in - gone), n);
            });
        }
        // Window x is the first plus the changes of windows 1 to x; lane 0 of the first block holds window 0.
        const auto first = [&](const double* sums) RVX_INLINE_LAMBDA {
            Vd lanes(0.0);
            simd::forEachBlock<kDoubleLanes>(std::min(w, span), [&](int64_t k, auto n) RVX_INLINE_LAMBDA {
                lanes = lanes + simd::load<kDoubleLanes>(sums + k, n);
            });
            return last(laneSums(lanes));
        };
        Vd carriedSquares = first(columnSquares), carriedValues(0.0);
        if constexpr (Values) carriedValues = first(columnValues);
        const auto changes = [&](const double* sums, int64_t x, int64_t n) RVX_INLINE_LAMBDA {
            const int64_t from = std::max<int64_t>(x, 1);
            const Vd in = loadColumns(sums, from - 1 + w, n - (from - x));
            const Vd gone = loadColumns(sums, from - 1, n - (from - x));
            const Vd d = in - gone;
            return x == 0 ? simd::shuffle<kDoubleLanes>(simd::join(Vd(0.0), d), [](int i) { return i < 1 ? 0 : 7 + i; })
                          : d;
        };
        for (int64_t x = 0; x < width; x += kDoubleLanes) {
            const int64_t n = std::min<int64_t>(kDoubleLanes, width - x);
            const Vd q = carriedSquares + laneSums(changes(columnSquares, x, n));
            carriedSquares = last(q);
            Vd v(0.0);
            if constexpr (Values) {
                v = carriedValues + laneSums(changes(columnValues, x, n));
                carriedValues = last(v);
            }
            emit(y, x, n, q, v);
        }
    }
}

}  // namespace rvx::proximity
