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
/// out.width doubles at any alignment. InOrder keeps the stated order in the first row too; without it, that row is
/// summed in any order.
template <bool Values, bool InOrder, class Emit>
void windowSums(const Tile& tile, Size tpl, Size out, double* squares, double* values, Emit&& emit) {
    using namespace detail;
    const int64_t w = tpl.width, h = tpl.height, width = out.width;

    if constexpr (InOrder) {
        double e = 0, s = 0;
        for (int64_t r = 0; r < h; ++r)
            for (int64_t k = 0; k < w; ++k) {
                const double v = tile.at(r, k);
                e = e + v * v, s = s + v;
            }
        storeValue(squares, e);
        if constexpr (Values) storeValue(values, s);
        for (int64_t x = 1; x < width; ++x) {
            for (int64_t r = 0; r < h; ++r) {
                const double in = tile.at(r, x - 1 + w), leaving = tile.at(r, x - 1);
                e = e + (in * in - leaving * leaving);
                if constexpr (Values) s = s + (in - leaving);
            }
            storeValue(squares + x, e);
            if constexpr (Values) storeValue(values + x, s);
        }
    } else {
        // Any order will do: the first row's windows come from sums down eight columns at a time, carried along the
        // row by the columns that enter and leave.
        const auto columns = [&](int64_t c) RVX_INLINE_LAMBDA {
            std::array<Vd, 2> sums = {Vd(0.0), Vd(0.0)};
            for (int64_t r = 0; r < h; ++r) {
                const Vd v = loadWide(tile.row(r), c, tile.readable.width);
                sums[0] = simd::fma(v, v, sums[0]);
                if constexpr (Values) sums[1] = sums[1] + v;
            }
            return sums;
        };
        double e = 0, s = 0;
        for (int64_t c = 0; c < w; c += kDoubleLanes) {
            const auto sums = columns(c);
            for (int i = 0; i < kDoubleLanes && c + i < w; ++i) {
                e += simd::lane(sums[0], i);
                if constexpr (Values) s += simd::lane(sums[1], i);
            }
        }
        storeValue(squares, e);
        if constexpr (Values) storeValue(values, s);
        for (int64_t x = 1; x < width; x += kDoubleLanes) {
            const auto in = columns(x - 1 + w), out = columns(x - 1);
            const Vd dq = in[0] - out[0], dv = in[1] - out[1];
            for (int i = 0; i < kDoubleLanes && x + i < width; ++i) {
                storeValue(squares + x + i, e += simd::lane(dq, i));
                if constexpr (Values) storeValue(values + x + i, s += simd::lane(dv, i));
            }
        }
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

}  // namespace rvx::proximity
