// Window sums of one 16-bit channel beyond the exact areas. A row is four running sums, one for each output column
// modulo 4, of sums P of four column sums, each a serial chain along the row in a stated order. Rows are independent,
// so where the work buffer has room, four rows go side by side: lane 4 r + t of a vector is running sum t of row r,
// and each lane keeps its row's order exactly.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/geometry.h"
#include "base/layout.h"
#include "base/rows.h"
#include "core/copy/regions.h"
#include "filter/box/sums.h"
#include "simd/simd.h"

namespace rvx::filter::box {

/// Room in the work buffer that nothing else uses during a sweep, or none.
struct Spare {
    uint8_t* begin = nullptr;
    uint8_t* end = nullptr;
};

namespace lanes {

using Floats = simd::Vec<float, simd::kLanes<float>>;
inline constexpr int kRows = 4;

/// What the sums of the remaining columns of a row add to its running sums: the last mask.width mod 4 column sums
/// from z, in the order of the row's end (K = 3 from the first).
template <int K, class C>
RVX_INLINE float tailOf(const C& c, int64_t z) {
    if constexpr (K == 0) return 0.0f;
    else if constexpr (K == 1) return c(z);
    else if constexpr (K == 2) return c(z) + c(z + 1);
    else return (c(z) + c(z + 1)) + c(z + 2);
}

/// The last width mod 4 outputs of a row from x0 on, whose running sums are v: two from v0, v1, and then v0 and v1 are
/// those of v2, v3 carried past their tail; then one more from v0.
template <int K, class C>
RVX_INLINE void rowEnd(const C& c, float v[4], int64_t x0, int64_t width, int64_t m, float* out) {
    const auto tail = [&](int t) { return tailOf<K>(c, x0 + t + m); };
    const auto last = [&](int t) { return K == 0 ? v[t] : v[t] + tail(t); };
    if (width - x0 >= 2) {
        storeValue(out + x0, last(0));
        storeValue(out + x0 + 1, last(1));
        v[0] = K == 0 ? v[2] : (v[2] + tail(2)) - tail(2);
        v[1] = K == 0 ? v[3] : (v[3] + tail(3)) - tail(3);
        x0 += 2;
    }
    if (width - x0 == 1) storeValue(out + x0, last(0));
}

/// One row from its column sums (and four zeros behind them), with the partial sums P behind those.
template <int K>
void oneRow(const float* line, float* partials, int64_t width, int64_t m, float* out) {
    using simd::load;
    constexpr int n = Floats::kSize;
    const auto c = [&](int64_t i) { return loadValue(line + i); };
    const auto at = [&](int64_t z, auto count) RVX_INLINE_LAMBDA { return load<n>(line + z, count); };
    const auto fourColumns = [&](int64_t z, auto count) RVX_INLINE_LAMBDA {
        return ((at(z + 1, count) + at(z + 2, count)) + at(z + 3, count)) + at(z, count);
    };
    const auto threeColumns = [&](int64_t z, auto count) RVX_INLINE_LAMBDA {
        return at(z + 1, count) + (at(z + 2, count) + at(z + 3, count));
    };
    // P[z] as the start of the row (z below m) or a block step stores it.
    simd::forEachBlock<n>(m, [&](int64_t z, auto count) RVX_INLINE_LAMBDA {
        simd::store(partials + z, K == 1 ? threeColumns(z, count) : fourColumns(z, count), count);
    });
    simd::forEachBlock<n>(width, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
        const int64_t z = m + j;
        Floats p;
        if constexpr (K == 0) p = fourColumns(z, count);
        else if constexpr (K == 1) p = threeColumns(z, count);
        else if constexpr (K == 2) p = (at(z, count) + at(z + 1, count)) + (at(z + 2, count) + at(z + 3, count));
        else p = ((at(z + 1, count) + at(z + 2, count)) + at(z, count)) + at(z + 3, count);
        simd::store(partials + z, p, count);
    });
    const auto p = [&](int64_t z) { return loadValue(partials + z); };
    float v[4] = {};
    for (int64_t i = 0; i < m / 4; ++i)
        for (int t = 0; t < 4; ++t) {
            const int64_t z = 4 * i + t;
            v[t] += K == 1 ? p(z) + c(z) : p(z);
        }
    int64_t x0 = 0;
    for (; x0 + 3 < width; x0 += 4)
        for (int t = 0; t < 4; ++t) {
            const int64_t x = x0 + t, z = x + m;
            float d = v[t];
            if constexpr (K == 1) d = v[t] + c(z);
            else if constexpr (K == 2) d = v[t] + (c(z) + c(z + 1));
            else if constexpr (K == 3) d = v[t] + ((c(z + 1) + c(z + 2)) + c(z));
            storeValue(out + x, d);
            if constexpr (K == 1) v[t] = (d - (c(x) + p(x))) + p(z);
            else v[t] = (p(z) - p(x)) + v[t];
        }
    rowEnd<K>(c, v, x0, width, m, out);
}

/// Four rows side by side: block r of each vector is row r, whose column sums are at sums[r], and the partial sums P of
/// the four rows at columns z to z + 3 are one vector at partials + 4 z. Rows from `rows` on are only carried along,
/// into their own out[r].
template <int K>
void fourRows(const std::array<const float*, kRows>& sums, float* partials, int64_t width, int64_t m,
              float* const out[kRows], int rows) {
    constexpr int n = Floats::kSize, kBlock = n / kRows;
    // Each row's pointers in a register of their own: stores through them could otherwise change them, for all the
    // compiler knows.
    const auto ofRow = [](const auto& rowsOf) {
        return [r0 = rowsOf[0], r1 = rowsOf[1], r2 = rowsOf[2], r3 = rowsOf[3]](int r) RVX_INLINE_LAMBDA {
            return r == 0 ? r0 : r == 1 ? r1 : r == 2 ? r2 : r3;
        };
    };
    const auto from = ofRow(sums);
    const auto to = ofRow(out);
    const auto at = [&](int64_t z) RVX_INLINE_LAMBDA {
        return simd::loadPieces<float, n, kBlock>([&](int r) RVX_INLINE_LAMBDA { return from(r) + z; });
    };
    Floats v = 0.0f;
    for (int64_t z = 0; z < m; z += 4) {
        const Floats c0 = at(z), c1 = at(z + 1), c2 = at(z + 2), c3 = at(z + 3);
        if constexpr (K == 1) {
            const Floats g = c1 + (c2 + c3);
            simd::store(partials + kRows * z, g);
            v = v + (g + c0);
        } else {
            const Floats f = ((c1 + c2) + c3) + c0;
            simd::store(partials + kRows * z, f);
            v = v + f;
        }
    }
    int64_t x = 0;
    for (; x + 3 < width; x += 4) {
        const int64_t z = x + m;
        const Floats c0 = at(z), c1 = at(z + 1), c2 = at(z + 2), c3 = at(z + 3);
        Floats d, pz;
        if constexpr (K == 0) d = v, pz = ((c1 + c2) + c3) + c0;
        else if constexpr (K == 1) d = v + c0, pz = c1 + (c2 + c3);
        else if constexpr (K == 2) {
            const Floats h = c0 + c1;
            d = v + h, pz = h + (c2 + c3);
        } else {
            const Floats h = (c1 + c2) + c0;
            d = v + h, pz = h + c3;
        }
        // With m = 0, P[z] is P[x]: written, then read.
        const Floats px = m == 0 ? pz : simd::load<n>(partials + kRows * x);
        simd::store(partials + kRows * z, pz);
        if constexpr (K == 1) v = (d - (at(x) + px)) + pz;
        else v = (pz - px) + v;
        simd::storePieces<kBlock>(d, [&](int r) RVX_INLINE_LAMBDA { return to(r) + x; });
    }
    float running[n];
    simd::store(running, v);
    for (int r = 0; r < rows; ++r) {
        const auto c = [&](int64_t z) { return loadValue(sums[r] + z); };
        rowEnd<K>(c, running + kBlock * r, x, width, m, out[r]);
    }
}

/// The bytes that four rows side by side take of a spare area, with room to align it: the column sums of three more
/// rows, the partial sums of four, and a row for the outputs of rows that are only carried along.
inline int64_t fourRowBytes(int64_t width, int64_t maskWidth) {
    const int64_t line = roundUp(width + maskWidth + 3, 16);
    return int64_t(sizeof(float)) * ((kRows - 1) * line + kRows * roundUp(width + maskWidth, 16) + width) + 64;
}

}  // namespace lanes

/// The window sums of a block of one 16-bit channel from its column sums in `line` (the first row's, and room for
/// four zeros and a row of partial sums behind them): each row in turn, or four at a time where `spare` has room. The
/// column sums of each next row gain the entering less the leaving sample.
template <class T, class Target>
void laneSums(Rows<const T> windows, Size size, Size mask, float* line, Spare spare, Target& target) {
    using lanes::Floats, lanes::kRows;
    constexpr int n = Floats::kSize;
    const int64_t mw = mask.width, entries = size.width + mw - 1;
    const auto change = [&](int64_t y, int64_t j, auto count) RVX_INLINE_LAMBDA {
        const auto entering = simd::loadAs<int32_t, n>(windows[y + mask.height] + j, count);
        return simd::convert<float>(entering - simd::loadAs<int32_t, n>(windows[y] + j, count));
    };
    std::memset(line + entries, 0, 4 * sizeof(float));
    if (mw == 1) {
        for (int64_t y = 0; y < size.height; ++y) {
            copyRegion(SrcRows(line, 0), DstRows(target(y), 0), {size.width, 1}, kFormat<float>);
            if (y + 1 == size.height) break;
            simd::forEachBlock<n>(entries, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
                simd::store(line + j, simd::load<n>(line + j, count) + change(y, j, count), count);
            });
        }
        return;
    }
    uint8_t* const room = spare.begin + (-reinterpret_cast<uintptr_t>(spare.begin) & 63);
    const bool side = spare.begin && spare.end - spare.begin >= lanes::fourRowBytes(size.width, mw);
    const int64_t pitch = roundUp(entries + 4, 16);
    // Side by side, row r of a group has its column sums at lines[r]: the first in the line, the others behind the
    // partial sums of four rows.
    float* const quadPartials = reinterpret_cast<float*>(room);
    std::array<float*, kRows> lines{line};
    for (int r = 1; r < kRows && side; ++r) {
        lines[r] = quadPartials + kRows * roundUp(size.width + mw, 16) + (r - 1) * pitch;
        std::memset(lines[r] + entries, 0, 4 * sizeof(float));
    }
    float* const partials = line + pitch;
    withCount<0>(int(mw % 4), [&](auto k) RVX_INLINE_LAMBDA {
        constexpr int K = decltype(k)::value;
        for (int64_t q = 0; q < size.height; q += side ? kRows : 1) {
            if (!side) {
                lanes::oneRow<K>(line, partials, size.width, mw - K, target(q));
                if (q + 1 == size.height) break;
                simd::forEachBlock<n>(entries, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
                    simd::store(line + j, simd::load<n>(line + j, count) + change(q, j, count), count);
                });
                continue;
            }
            // The line moves on from the last row of the group before, and the group's other rows from it.
            const int rows = int(std::min<int64_t>(kRows, size.height - q));
            simd::forEachBlock<n>(entries, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
                // The rows that enter with the next group are read for the first time: ask for them now.
                if (j % 32 == 0)
                    for (int64_t y = q + kRows - 1; y < std::min(q + 2 * kRows - 1, size.height - 1); ++y)
                        simd::prefetch(windows[y + mask.height] + j);
                Floats sum;
                if (q == 0) {
                    sum = simd::load<n>(line + j, count);
                } else {
                    sum = simd::load<n>(lines[kRows - 1] + j, count) + change(q - 1, j, count);
                    simd::store(line + j, sum, count);
                }
                for (int r = 1; r < rows; ++r) {
                    sum = sum + change(q + r - 1, j, count);
                    simd::store(lines[r] + j, sum, count);
                }
            });
            float* out[kRows] = {};
            for (int r = 0; r < kRows; ++r) out[r] = r < rows ? target(q + r) : lines[kRows - 1] + pitch;
            std::array<const float*, kRows> sums;
            for (int r = 0; r < kRows; ++r) sums[r] = lines[std::min(r, rows - 1)];
            lanes::fourRows<K>(sums, quadPartials, size.width, mw - K, out, rows);
        }
    });
}

}  // namespace rvx::filter::box
