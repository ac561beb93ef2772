// The colour median: each pixel becomes the pixel of its window whose summed L1 distance to the others is least, the
// first in row-major order among equal sums.
//
// The sums are kept as the window slides along a row: a distance is formed once, when the later of its two pixels
// enters, and taken off again through the sums of whole columns when the earlier one leaves. Floats fix the order of
// every sum and subtraction, and rows are independent, so a vector's lanes hold as many rows, each in that order.
// Integer sums are exact and take the same road, 8u ones in 16-bit lanes.
#include <rvxip/median.h>

#include <algorithm>
#include <cstring>

#include "base/checks.h"
#include "base/layout.h"
#include "base/rows.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx::filter::median {
namespace {

/// As many rows as a register has lanes: rows are independent, so the width changes no result.
template <class S>
inline constexpr int kRows = simd::kRegisterLanes<S>;
template <class S>
using V = simd::Vec<S, kRows<S>>;

/// A pixel of each of the lane's rows.
template <class S>
struct Pixel {
    V<S> c[3];
};

/// (|q0 - p0| + |q1 - p1|) + |q2 - p2|.
template <class S>
RVX_INLINE V<S> distance(const Pixel<S>& p, const Pixel<S>& q) {
    return (simd::abs(q.c[0] - p.c[0]) + simd::abs(q.c[1] - p.c[1])) + simd::abs(q.c[2] - p.c[2]);
}

/// One column of the source as the lanes see it: the pixel of window row r of lane k is at row k + r.
template <class S, int Side>
struct Column {
    alignas(64) S values[3][kRows<S> + 16];

    RVX_INLINE Pixel<S> at(int row) const {
        constexpr int kN = kRows<S>;
        return {{simd::load<kN>(values[0] + row), simd::load<kN>(values[1] + row), simd::load<kN>(values[2] + row)}};
    }
};

/// The first least sum in row-major order, where a NaN sum is never less than another. The row and the column come
/// out as values of the sums' type.
template <class S, int N>
RVX_INLINE void choose(const V<S> (&sums)[N][N], V<S>& row, V<S>& column) {
    V<S> minima[N];
    for (int r = 0; r < N; ++r) {
        minima[r] = sums[r][0];
        for (int c = 1; c < N; ++c) minima[r] = simd::min(minima[r], sums[r][c]);
    }
    row = V<S>(S(0));
    V<S> least = minima[0];
    for (int r = 1; r < N; ++r) {
        row = simd::select(least > minima[r], V<S>(S(r)), row);
        least = simd::min(least, minima[r]);
    }
    V<S> of[N];
    for (int c = 0; c < N; ++c) {
        of[c] = sums[0][c];
        for (int r = 1; r < N; ++r) of[c] = simd::select(row == S(r), sums[r][c], of[c]);
    }
    column = V<S>(S(0));
    least = of[0];
    for (int c = 1; c < N; ++c) {
        column = simd::select(least > of[c], V<S>(S(c)), column);
        least = simd::min(least, of[c]);
    }
}

/// The sums of a window of N x N pixels and the tables of its columns, for one block of rows.
template <class T, class S, int N>
class Slider {
public:
    Slider(Rows<const T> origin, int64_t channels, int64_t rows) : origin_(origin), channels_(channels), rows_(rows) {}

    void run(Rows<T> dst, int64_t width) {
        for (int c = 0; c < N - 1; ++c) load(c, c);
        start();
        for (int64_t x = 0; x < width; ++x) {
            load((x + N - 1) % N, x + N - 1);
            enter(x);
            V<S> row, column;
            choose<S, N>(sums_, row, column);
            store(dst, x, row, column);
            slide();
        }
    }

private:
    RVX_INLINE Pixel<S> P(int r, int c) const { return columns_[(first_ + c) % N].at(r); }
    RVX_INLINE V<S> d(int r, int c, int r2, int c2) const { return distance(P(r, c), P(r2, c2)); }

    /// Window column `place` takes source column x.
    /// The lanes past the last row keep the zeros that they start with.
    void load(int place, int64_t x) {
        Column<S, N>& column = columns_[place];
        const T* p = origin_[0] + x * channels_;
        for (int64_t i = 0; i < rows_ + N - 1; ++i, p = addBytes(p, origin_.step))
            for (int ch = 0; ch < 3; ++ch) column.values[ch][i] = S(loadValue(p + ch));
    }

    void start() {
        if constexpr (N == 3) {
            S_(0, 0) = (((d(0, 0, 0, 1) + d(0, 0, 1, 0)) + d(0, 0, 1, 1)) + d(0, 0, 2, 0)) + d(0, 0, 2, 1);
            S_(0, 1) = (((d(0, 0, 0, 1) + d(0, 1, 1, 0)) + d(0, 1, 1, 1)) + d(0, 1, 2, 0)) + d(0, 1, 2, 1);
            S_(1, 0) = (((d(0, 0, 1, 0) + d(0, 1, 1, 0)) + d(1, 0, 1, 1)) + d(1, 0, 2, 0)) + d(1, 0, 2, 1);
            S_(2, 0) = (((d(0, 0, 2, 0) + d(0, 1, 2, 0)) + d(1, 0, 2, 0)) + d(1, 1, 2, 0)) + d(2, 0, 2, 1);
            D_(1, 0)[0] = (d(0, 0, 0, 1) + d(0, 1, 1, 0)) + d(0, 1, 2, 0);
            D_(1, 0)[1] = (d(0, 0, 1, 1) + d(1, 0, 1, 1)) + d(1, 1, 2, 0);
            D_(1, 0)[2] = (d(0, 0, 2, 1) + d(1, 0, 2, 1)) + d(2, 0, 2, 1);
            S_(1, 1) = (D_(1, 0)[1] + d(0, 1, 1, 1)) + d(1, 1, 2, 1);
            S_(2, 1) = (d(0, 1, 2, 1) + d(1, 1, 2, 1)) + D_(1, 0)[2];
        } else {
            for (auto& table : tables_)
                for (auto& v : table) v = V<S>(S(0));
            for (int r = 0; r < N; ++r) {
                V<S> acc(S(0));
                for (int r2 = 0; r2 < N; ++r2)
                    for (int c = 1; c <= 3; ++c) {
                        const V<S> e = d(r, 0, r2, c);
                        acc = acc + e;
                        D_(c, 0)[r2] = D_(c, 0)[r2] + e;
                    }
                S_(r, 0) = acc;
            }
            for (int r = 0; r < N; ++r) {
                V<S> acc = D_(1, 0)[r];
                for (int r2 = 0; r2 < N; ++r2)
                    for (int c = 2; c <= 3; ++c) {
                        const V<S> e = d(r, 1, r2, c);
                        acc = acc + e;
                        D_(c, 1)[r2] = D_(c, 1)[r2] + e;
                    }
                S_(r, 1) = acc;
            }
            for (int r = 0; r < N; ++r) {
                V<S> acc = D_(2, 0)[r] + D_(2, 1)[r];
                for (int r2 = 0; r2 < N; ++r2) {
                    const V<S> e = d(r, 2, r2, 3);
                    acc = acc + e;
                    D_(3, 2)[r2] = D_(3, 2)[r2] + e;
                }
                S_(r, 2) = acc;
            }
            for (int r = 0; r < N; ++r) S_(r, 3) = (D_(3, 0)[r] + D_(3, 1)[r]) + D_(3, 2)[r];
            for (int c = 0; c < 4; ++c) columnPass(c);
        }
    }

    /// Adds the distances within one column to the sums of both their pixels.
    void columnPass(int c) {
        constexpr int kPairs[10][2] = {{0, 1}, {0, 2}, {0, 4}, {0, 3}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
        for (const auto& [a, b] : kPairs) {
            const V<S> g = d(a, c, b, c);
            S_(a, c) = S_(a, c) + g;
            S_(b, c) = S_(b, c) + g;
        }
    }

    /// The entering column's distances to the others, and its own sums.
    void enter(int64_t) {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N - 1; ++c) {
                V<S> a = d(r, N - 1, 0, c);
                S_(0, c) = S_(0, c) + a;
                for (int r2 = 1; r2 < N; ++r2) {
                    const V<S> e = d(r, N - 1, r2, c);
                    a = a + e;
                    S_(r2, c) = S_(r2, c) + e;
                }
                entering_[c][r] = a;
            }
        if constexpr (N == 3) {
            const V<S> f01 = d(0, 2, 1, 2), f02 = d(0, 2, 2, 2), f12 = d(1, 2, 2, 2);
            S_(0, 2) = ((f01 + f02) + entering_[0][0]) + entering_[1][0];
            S_(1, 2) = ((f12 + f01) + entering_[0][1]) + entering_[1][1];
            S_(2, 2) = ((f02 + f12) + entering_[0][2]) + entering_[1][2];
        } else {
            for (int r = 0; r < N; ++r)
                S_(r, 4) = ((entering_[0][r] + entering_[1][r]) + entering_[2][r]) + entering_[3][r];
            columnPass(4);
        }
    }

    void slide() {
        if constexpr (N == 3) {
            for (int r = 0; r < N; ++r) {
                S_(r, 0) = S_(r, 1) - D_(1, 0)[r];
                S_(r, 1) = S_(r, 2) - entering_[0][r];
                D_(1, 0)[r] = entering_[1][r];
            }
        } else {
            for (int r = 0; r < N; ++r) {
                S_(r, 0) = S_(r, 1) - D_(1, 0)[r];
                S_(r, 1) = S_(r, 2) - D_(2, 0)[r];
                S_(r, 2) = S_(r, 3) - D_(3, 0)[r];
                S_(r, 3) = S_(r, 4) - entering_[0][r];
                D_(1, 0)[r] = D_(2, 1)[r];
                D_(2, 0)[r] = D_(3, 1)[r];
                D_(3, 0)[r] = entering_[1][r];
                D_(2, 1)[r] = D_(3, 2)[r];
                D_(3, 1)[r] = entering_[2][r];
                D_(3, 2)[r] = entering_[3][r];
            }
        }
        first_ = (first_ + 1) % N;
    }

    /// Copies the three colours of each lane's chosen pixel from the source.
    void store(Rows<T> dst, int64_t x, V<S> row, V<S> column) const {
        alignas(64) S rows[kRows<S>], columns[kRows<S>];
        simd::store(rows, row);
        simd::store(columns, column);
        for (int64_t k = 0; k < rows_; ++k) {
            const int64_t r = int64_t(rows[k]), c = int64_t(columns[k]);
            std::memcpy(dst[k] + x * channels_, origin_[k + r] + (x + c) * channels_, 3 * sizeof(T));
        }
    }

    V<S>& S_(int r, int c) { return sums_[r][c]; }
    V<S> (&D_(int c, int c2))[N] { return tables_[c * (c - 1) / 2 + c2]; }

    Rows<const T> origin_;
    int64_t channels_, rows_;
    int first_ = 0;
    Column<S, N> columns_[N] = {};
    V<S> sums_[N][N];
    V<S> tables_[(N - 1) * (N - 2) / 2][N];  ///< D(c, c2) for c2 < c < N - 1.
    V<S> entering_[N - 1][N];  ///< The entering column's distances to the whole of each other column.
};

template <class T, int N>
[[gnu::noinline]] void filterColors(Rows<const T> origin, Rows<T> dst, Size roi, int64_t channels) {
    // 8u sums reach 24 x 765, which 16 bits hold.
    using S =
        std::conditional_t<std::is_floating_point_v<T>, float, std::conditional_t<sizeof(T) == 1, int16_t, int32_t>>;
    for (int64_t y = 0; y < roi.height; y += kRows<S>) {
        const int64_t rows = std::min<int64_t>(kRows<S>, roi.height - y);
        Slider<T, S, N>(Rows{origin[y], origin.step}, channels, rows).run(Rows{dst[y], dst.step}, roi.width);
    }
}

template <class Layout, class T>
RvxStatus filterColorMedian(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize, RvxiMaskSize mask) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(require(mask == rvxMaskSize3x3 || mask == rvxMaskSize5x5, rvxStsBadMaskSize));
    constexpr int64_t kChannels = Layout::kChannels;
    const int64_t reach = mask == rvxMaskSize3x3 ? 1 : 2;
    const Rows<const T> origin = Rows{pSrc, srcStep}.from(-reach * kChannels, -reach);
    if (reach == 1) filterColors<T, 3>(origin, Rows{pDst, dstStep}, dstRoiSize, kChannels);
    else filterColors<T, 5>(origin, Rows{pDst, dstStep}, dstRoiSize, kChannels);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiFilterMedianColor_8u_C3R, filterColorMedian<C3>);
RVX_EXPORT(rvxiFilterMedianColor_8u_AC4R, filterColorMedian<AC4>);
RVX_EXPORT(rvxiFilterMedianColor_16s_C3R, filterColorMedian<C3>);
RVX_EXPORT(rvxiFilterMedianColor_16s_AC4R, filterColorMedian<AC4>);
RVX_EXPORT(rvxiFilterMedianColor_32f_C3R, filterColorMedian<C3>);
RVX_EXPORT(rvxiFilterMedianColor_32f_AC4R, filterColorMedian<AC4>);

}  // namespace rvx::filter::median
