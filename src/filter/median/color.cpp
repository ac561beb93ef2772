// The colour median: each pixel becomes the pixel of its window whose summed L1 distance to the others is least, the
// first in row-major order among equal sums.
//
// The sums are kept as the window slides: a distance is formed once, when the later of its two pixels enters, and taken
// off again through the sums of whole columns or rows when the earlier one leaves. Floats fix the order of every sum
// and subtraction along a row, and rows are independent, so a vector's lanes hold as many rows, each in that order.
// Integer sums are exact in any order: their window slides down, with neighbouring columns in the lanes.
#include <rvxip/median.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/checks.h"
#include "base/float_scope.h"
#include "base/geometry.h"
#include "base/layout.h"
#include "base/map_rows.h"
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
template <class S, int N, class Sums>
RVX_INLINE void choose(Sums sums, V<S>& row, V<S>& column) {
    V<S> minima[N];
    for (int r = 0; r < N; ++r) {
        minima[r] = sums(r, 0);
        for (int c = 1; c < N; ++c) minima[r] = simd::min(minima[r], sums(r, c));
    }
    row = V<S>(S(0));
    V<S> least = minima[0];
    for (int r = 1; r < N; ++r) {
        row = simd::select(least > minima[r], V<S>(S(r)), row);
        least = simd::min(least, minima[r]);
    }
    V<S> of[N];
    for (int c = 0; c < N; ++c) {
        of[c] = sums(0, c);
        for (int r = 1; r < N; ++r) of[c] = simd::select(row == S(r), sums(r, c), of[c]);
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
            choose<S, N>([&](int r, int c) RVX_INLINE_LAMBDA { return sums_[r][c]; }, row, column);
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

/// Integer sums are exact, so their order is free. Here the pixels of a strip of columns lie in the lanes and the
/// window slides down. A distance between pixels dr rows and dc columns apart is formed once for the whole strip, when
/// the lower of the two rows enters, and each lane reads it at its own column. The sums and tables of a row stay at the
/// row's place in a ring of N rows, so that nothing moves as the window slides.
template <class T, int N, int C>
class Strips {
public:
    using S = std::conditional_t<sizeof(T) == 1, int16_t, int32_t>;  // 8u sums reach 24 x 765, 16s ones 24 x 196605
    static constexpr int kLanes = simd::kRegisterLanes<S>;
    static constexpr int kStrip = 128 / sizeof(S);  ///< Columns of a strip, as the stack allows.

    Strips(Rows<const T> origin, Rows<T> dst) : origin_(origin), dst_(dst) {}

    /// Output rows y0 to y0 + height - 1 of a strip.
    void run(int64_t x0, int64_t width, int64_t y0, int64_t height) {
        const int64_t pixels = width + N - 1;
        for (int64_t i = 0; i < height + N - 1; ++i) {
            const int e = int(i % N);
            load(e, origin_[y0 + i] + x0 * C, pixels);
            if (i >= N) step<true>(y0, i, e, N - 1, x0, width, pixels);
            else step<false>(y0, i, e, int(i), x0, width, pixels);
        }
    }

private:
    using V = simd::Vec<S, kLanes>;
    static constexpr int kGroups = kStrip / kLanes;
    static constexpr int kChunk = simd::kLanes<T>;  ///< Pixels deinterleaved at once.
    static constexpr int kSpan = int(roundUp(kStrip + N - 1, kLanes));  ///< Columns whose distances are formed.
    static constexpr int kFront = N - 1;  ///< Room to read N - 1 columns to the left of the first.
    static constexpr int kPlane = kFront + kSpan + N - 1;
    using U = simd::Unsigned<T>;
    static_assert(kStrip % simd::kLanes<T> == 0, "a row of a strip fills whole vectors of the source's elements");

    /// The distances from each pixel of the entering row to the pixel dr rows above and dc columns along.
    static constexpr int distanceRow(int dr, int dc) {
        return dr == 0 ? (N - 1) * (2 * N - 1) + dc - 1 : (dr - 1) * (2 * N - 1) + dc + N - 1;
    }

    /// Row i of the reach enters at place e, with `above` rows of the window above it.
    template <bool Full>
    void step(int64_t y0, int64_t i, int e, int above, int64_t x0, int64_t width, int64_t pixels) {
        formDistances<Full>(e, above, pixels);
        for (int64_t g = 0; g * kLanes < width; ++g) {
            enter<Full>(g, e, above);
            if (i < N - 1) continue;
            const V chosen = firstLeast(g, e);
            simd::storeAs(chosenRows_ + g * kLanes, chosen >> 3);
            simd::storeAs(chosenColumns_ + g * kLanes, chosen & S(7));
        }
        if (i >= N - 1) store(y0 + i - (N - 1), x0, width, e);
    }

    /// Each lane's first least sum of the window above place e, in row-major order, as 8 x row + column. A tournament
    /// of halves in order, where the later half wins only by a smaller sum.
    RVX_INLINE V firstLeast(int64_t g, int e) const {
        struct Entry {
            V sum, at;
        };
        const auto among = [&](auto self, auto first, auto count) RVX_INLINE_LAMBDA -> Entry {
            if constexpr (count == 1) {
                constexpr int r = first / N, c = first % N;
                return {sums_[g][(e + 1 + r) % N][c], V(S(8 * r + c))};
            } else {
                constexpr int kHalf = count / 2;
                const Entry a = self(self, first, std::integral_constant<int, kHalf>{});
                const Entry b = self(self, std::integral_constant<int, first + kHalf>{},
                                     std::integral_constant<int, count - kHalf>{});
                return {simd::min(a.sum, b.sum), simd::select(a.sum > b.sum, b.at, a.at)};
            }
        };
        return among(among, std::integral_constant<int, 0>{}, std::integral_constant<int, N * N>{}).at;
    }

    /// The three colours of `pixels` pixels from p, each in a plane of its own at place e.
    void load(int e, const T* p, int64_t pixels) {
        for (int64_t u = 0; u < pixels; u += kChunk) {
            std::array<simd::Vec<T, kChunk>, C> interleaved;
            for (int k = 0; k < C; ++k) {
                const int64_t first = u * C + k * kChunk;
                interleaved[k] = simd::load<kChunk>(p + first, std::clamp<int64_t>(pixels * C - first, 0, kChunk));
            }
            const auto planes = simd::deinterleave(interleaved);
            for (int ch = 0; ch < 3; ++ch)
                simd::store(planes_[e][ch] + kFront + u, simd::convert<S>(planes[ch]),
                            std::min<int64_t>(kChunk, pixels - u));
            for (int ch = 0; ch < 3; ++ch)
                simd::store(colours_[e][ch] + u, simd::bitCast<U>(planes[ch]), std::min<int64_t>(kChunk, pixels - u));
        }
    }

    template <bool Full>
    void formDistances(int e, int above, int64_t pixels) {
        const auto at = [&](int place, int64_t u) RVX_INLINE_LAMBDA {
            return Pixel<S>{{simd::load<kLanes>(planes_[place][0] + kFront + u),
                             simd::load<kLanes>(planes_[place][1] + kFront + u),
                             simd::load<kLanes>(planes_[place][2] + kFront + u)}};
        };
        for (int64_t u = 0; u < pixels; u += kLanes) {
            const Pixel<S> p = at(e, u);
            simd::unroll<N - 1>([&](auto drBelowOne) RVX_INLINE_LAMBDA {
                constexpr int dr = drBelowOne + 1;
                if (!Full && dr > above) return;
                const int place = (e + N - dr) % N;
                simd::unroll<2 * N - 1>([&](auto dcFrom) RVX_INLINE_LAMBDA {
                    constexpr int dc = dcFrom + 1 - N;
                    simd::store(distances_[distanceRow(dr, dc)] + u, distance(p, at(place, u + dc)));
                });
            });
            simd::unroll<N - 1>([&](auto dcBelowOne) RVX_INLINE_LAMBDA {
                constexpr int dc = dcBelowOne + 1;
                simd::store(distances_[distanceRow(0, dc)] + u, distance(p, at(e, u + dc)));
            });
        }
    }

    /// The entering row's distances go to the sums of the rows above and to its own; the row that left before it (at
    /// the same place) is taken off the sums of the others.
    template <bool Full>
    RVX_INLINE void enter(int64_t g, int e, int above) {
        const int64_t u = g * kLanes;
        const auto d = [&](int dr, int dc, int c)
                           RVX_INLINE_LAMBDA { return simd::load<kLanes>(distances_[distanceRow(dr, dc)] + u + c); };
        V own[N];
        simd::unroll<N>([&](auto c) RVX_INLINE_LAMBDA { own[c] = V(S(0)); });
        simd::unroll<N - 1>([&](auto drBelowOne) RVX_INLINE_LAMBDA {
            constexpr int dr = drBelowOne + 1;
            if (!Full && dr > above) return;
            const int place = (e + N - dr) % N;
            V sums[N];
            simd::unroll<N>([&](auto c) RVX_INLINE_LAMBDA {
                sums[c] = Full ? sums_[g][place][c] - tables_[g][place][N - dr - 1][c] : sums_[g][place][c];
            });
            simd::unroll<N>([&](auto c) RVX_INLINE_LAMBDA {
                V toRow = d(dr, -c, c);
                sums[0] = sums[0] + toRow;
                simd::unroll<N - 1>([&](auto c2BelowOne) RVX_INLINE_LAMBDA {
                    constexpr int c2 = c2BelowOne + 1;
                    const V v = d(dr, c2 - c, c);
                    toRow = toRow + v;
                    sums[c2] = sums[c2] + v;
                });
                tables_[g][e][dr - 1][c] = toRow;
                own[c] = own[c] + toRow;
            });
            simd::unroll<N>([&](auto c) RVX_INLINE_LAMBDA { sums_[g][place][c] = sums[c]; });
        });
        simd::unroll<N>([&](auto c) RVX_INLINE_LAMBDA {
            simd::unroll<N>([&](auto c2) RVX_INLINE_LAMBDA {
                if constexpr (c2 > c) {
                    const V v = d(0, c2 - c, c);
                    own[c] = own[c] + v;
                    own[c2] = own[c2] + v;
                }
            });
        });
        simd::unroll<N>([&](auto c) RVX_INLINE_LAMBDA { sums_[g][e][c] = own[c]; });
    }

    /// Writes the three colours of each lane's chosen pixel. A lane picks them from the 16 bytes of its row that start
    /// at its 16-byte block, or from those N - 1 columns further on.
    void store(int64_t y, int64_t x0, int64_t width, int e) const {
        constexpr int kBlock = 16 / sizeof(T), kPart = simd::kLanes<T>;
        using VU = simd::Vec<U>;
        for (int64_t x = 0; x < width; x += kPart) {
            const VU rows = simd::load(chosenRows_ + x), columns = simd::load(chosenColumns_ + x);
            const VU first = (simd::iota<U>() & U(kBlock - 1)) + columns, second = first - U(N - 1);
            const auto inFirst = first < U(kBlock);
            const auto bytesOf = [](VU index) RVX_INLINE_LAMBDA {
                if constexpr (sizeof(T) == 1) return index;
                else return simd::bitCast<uint8_t>(index * U(0x0202) + U(0x0100));
            };
            const auto firstBytes = bytesOf(first), secondBytes = bytesOf(second);
            const auto pick = [](const U* row, auto index) RVX_INLINE_LAMBDA {
                return simd::bitCast<U>(simd::permuteInBlocks(simd::bitCast<uint8_t>(simd::load(row)), index));
            };
            std::array<VU, 3> colours;
            simd::unroll<N>([&](auto r) RVX_INLINE_LAMBDA {
                const int place = (e + 1 + r) % N;
                simd::unroll<3>([&](auto ch) RVX_INLINE_LAMBDA {
                    const U* row = colours_[place][ch] + x;
                    const VU v = simd::select(inFirst, pick(row, firstBytes), pick(row + N - 1, secondBytes));
                    colours[ch] = r == 0 ? v : simd::select(rows == U(r), v, colours[ch]);
                });
            });
            T* out = dst_[y] + (x0 + x) * C;
            const int64_t elements = std::min<int64_t>(kPart, width - x) * C;
            if constexpr (C == 4) {
                const auto pixels = simd::interleave(std::array{colours[0], colours[1], colours[2], colours[2]});
                // 8u pixels are read and written back whole; the fourth element of 16s ones is neither read nor written.
                for (int k = 0; k < 4 && k * kPart < elements; ++k) {
                    const int64_t count = std::min<int64_t>(kPart, elements - k * kPart);
                    if constexpr (sizeof(T) == 1)
                        simd::storeBlended(out + k * kPart, simd::bitCast<T>(pixels[k]), colorLanes<T>(), count);
                    else
                        simd::storeMasked(out + k * kPart, simd::bitCast<T>(pixels[k]),
                                          colorLanes<T>() & simd::firstLanes<T>(count));
                }
            } else {
                const auto pixels = simd::interleave(colours);
                for (int k = 0; k < 3 && k * kPart < elements; ++k)
                    simd::store(out + k * kPart, simd::bitCast<T>(pixels[k]),
                                std::min<int64_t>(kPart, elements - k * kPart));
            }
        }
    }

    Rows<const T> origin_;
    Rows<T> dst_;
    alignas(64) S planes_[N][3][kPlane] = {};
    alignas(64) S distances_[2 * N * (N - 1)][kSpan] = {};
    alignas(64) U colours_[N][3][kStrip + N - 1] = {};  ///< The rows' colours as they are, for the copy.
    alignas(64) U chosenRows_[kStrip] = {}, chosenColumns_[kStrip] = {};  ///< Where each lane's pixel lies.
    V sums_[kGroups][N][N];  ///< [group][place of the row][column]: the pixel's sum over the window.
    V tables_[kGroups][N][N - 1][N];  ///< [group][place][dr - 1][column]: the pixel's sum over the row dr above.
};

template <class T, int N, int C>
[[gnu::noinline]] void filterColors(Rows<const T> origin, Rows<T> dst, Size roi) {
    if constexpr (std::is_floating_point_v<T>) {
        for (int64_t y = 0; y < roi.height; y += kRows<float>) {
            const int64_t rows = std::min<int64_t>(kRows<float>, roi.height - y);
            Slider<T, float, N>(Rows{origin[y], origin.step}, C, rows).run(Rows{dst[y], dst.step}, roi.width);
        }
    } else {
        // Bands of rows, so that the strips of a band find its rows in the caches.
        constexpr int64_t kBand = 64;
        using Kernel = Strips<T, N, C>;
        Kernel strips(origin, dst);
        for (int64_t y = 0; y < roi.height; y += kBand)
            for (int64_t x = 0; x < roi.width; x += Kernel::kStrip)
                strips.run(x, std::min<int64_t>(Kernel::kStrip, roi.width - x), y, std::min(kBand, roi.height - y));
    }
}

template <class Layout, class T>
RvxStatus filterColorMedian(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize, RvxiMaskSize mask) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(require(mask == rvxMaskSize3x3 || mask == rvxMaskSize5x5, rvxStsBadMaskSize));
    constexpr int kChannels = int(Layout::kChannels);
    const int64_t reach = mask == rvxMaskSize3x3 ? 1 : 2;
    const Rows<const T> origin = Rows{pSrc, srcStep}.from(-reach * kChannels, -reach);
    const Rows<T> dst{pDst, dstStep};
    const Size roi = dstRoiSize;
    // The pixel that a float window chooses is the same in every rounding mode of the caller's.
    if constexpr (std::is_floating_point_v<T>) {
        if (reach == 1) roundingToNearest<filterColors<T, 3, kChannels>>(origin, dst, roi);
        else roundingToNearest<filterColors<T, 5, kChannels>>(origin, dst, roi);
    } else {
        if (reach == 1) filterColors<T, 3, kChannels>(origin, dst, roi);
        else filterColors<T, 5, kChannels>(origin, dst, roi);
    }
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
