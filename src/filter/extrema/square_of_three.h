// Integer extrema of a 3 x 3 mask in one pass: each pair of output rows folds its four source rows down into two rows
// of its own, which take at their ends the columns that the border repeats or reflects, and then folds those across.
// The edges of a row cost a copy of a pixel, and every load of the fold across is of rows in the first-level cache.
#pragma once

#include <type_traits>

#include "filter/extrema/ring.h"

namespace rvx::filter::extrema {

/// The row bytes past which the ring of a 3 x 3 mask, with the gap behind it, holds the two folded rows and their
/// edges, each 32 bytes from the other.
inline constexpr int64_t kLeastSquareOfThreeRow = 32;

/// Whether filterSquareOfThree takes the source: a 3 x 3 mask on a ROI that exceeds it, with no constant side.
template <class T>
bool takesSquareOfThree(const BorderedSource& source) {
    return std::is_integral_v<T> && source.mask.width == 3 && source.mask.height == 3 &&
           exceeds(source.roi, source.mask) && source.border.kind() != rvxBorderConst &&
           source.roi.width * source.format.bytes() > kLeastSquareOfThreeRow;
}

/// The filter of a source that takesSquareOfThree, by pairs of output rows. `ring` is the ring of a 3 x 3 mask, on a
/// 32-byte boundary, with the gap behind it.
template <class Op, class T>
void filterSquareOfThree(const BorderedSource& source, Rows<T> dst, bool keepsAlpha, T* ring) {
    constexpr int64_t kN = simd::kLanes<T>, kPad = 32 / int64_t{sizeof(T)};
    const auto [w, h] = source.roi;
    const Border& border = source.border;
    const int kind = border.kind();
    const bool top = border.inMemory(rvxBorderInMemTop), bottom = border.inMemory(rvxBorderInMemBottom);
    const bool left = border.inMemory(rvxBorderInMemLeft), right = border.inMemory(rvxBorderInMemRight);
    const int64_t c = source.format.channels, length = w * c;
    // The folded rows hold the element before the row's first and after its last: each 32 bytes from the other.
    T* const upper = ring + kPad;
    T* const lower = upper + roundUp(length, kPad) + kPad;
    const Rows<const T> src = source.pixels.as<T>();
    const auto line = [&](int64_t r) { return src[borderedLine(r, h, top, bottom, kind)]; };
    // The columns beyond a side in memory are folded down with the rest; those beyond a built side are copies of the
    // column that the border repeats or reflects.
    const int64_t from = left ? -c : 0, to = right ? length + c : length;
    const int64_t before = borderedLine(-1, w, left, right, kind) * c,
                  after = borderedLine(w, w, left, right, kind) * c;
    const Op op;
    // The layout is fixed for the loop, which its stores would otherwise make read it again.
    const auto acrossKeeping = [&](const T* folded, T* out, auto alpha) {
        forEachVector<kN>(0, length, [&](int64_t x, auto n) RVX_INLINE_LAMBDA {
            const auto l = simd::load(folded + x - c, n), m = simd::load(folded + x, n),
                       r = simd::load(folded + x + c, n);
            storeResults(out + x, op(op(l, m), r), n, alpha);
        });
    };
    const auto across = [&](const T* folded, T* out) {
        if (keepsAlpha) acrossKeeping(folded, out, std::true_type{});
        else acrossKeeping(folded, out, std::false_type{});
    };
    for (int64_t y = 0; y < h; y += 2) {
        // A last row alone makes its lower twin from its own row above.
        const bool alone = y + 1 == h;
        const T *const above = line(y - 1), *const first = line(y), *const second = line(y + 1),
                       *const below = alone ? above : line(y + 2);
        forEachVector<kN>(0, to - from, [&](int64_t i, auto n) RVX_INLINE_LAMBDA {
            const int64_t x = from + i;
            const auto shared = op(simd::load(first + x, n), simd::load(second + x, n));
            simd::store(upper + x, op(simd::load(above + x, n), shared), n);
            simd::store(lower + x, op(shared, simd::load(below + x, n)), n);
        });
        for (T* const folded : {upper, lower})
            for (int64_t k = 0; k < c; ++k) {
                if (!left) folded[k - c] = folded[before + k];
                if (!right) folded[length + k] = folded[after + k];
            }
        across(upper, dst[y]);
        if (!alone) across(lower, dst[y + 1]);
    }
}

}  // namespace rvx::filter::extrema
