// The column scheme of the box means whose borders lie in memory: the row sums of each window row, and the running
// sum down each column held in store rows (the destination rows, or a ring of rows of a buffer), never taken afresh,
// so the order of every addition is the result.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/rows.h"
#include "filter/box/sums.h"
#include "simd/simd.h"

namespace rvx::filter::box {

/// Four vectors of words a block: a whole number of registers on both back ends.
constexpr int kFrameLanes = simd::kLanes<uint16_t>;

/// How the sums along one window row are formed: one value (a mask one column wide), a running sum, the direct sum
/// of a mask width built in, a sum carried over groups of four or eight columns, or by the mask width and, for the
/// paired running sums, by where the row lies.
enum class RowRule { direct, running, sum, fours, eights, three, five, pairs };

/// The W values of a window summed afresh. From 11 on, the first and the last W - 8 values are grouped apart, a
/// partial sum that the window eight to the right shares.
template <int W>
RVX_INLINE auto directSum(auto&& tap) {
    if constexpr (W <= 9) return pairwise<W>(tap, 0);
    else return (pairwise<W - 8>(tap, 0) + pairwise<16 - W>(tap, W - 8)) + pairwise<W - 8>(tap, 8);
}

/// The row sums of one window row under a mask W wide, each summed afresh.
template <class T, int W>
class DirectSums {
public:
    using Block = simd::Vec<T, kFrameLanes>;

    explicit DirectSums(const T* s) : s_(s) {}

    /// Out of line, as each of the frame's phases takes it.
    [[gnu::noinline]] Block take(int64_t x, auto count) const {
        return directSum<W>([&](int64_t k) RVX_INLINE_LAMBDA { return simd::load<kFrameLanes>(s_ + x + k, count); });
    }

private:
    const T* s_;
};

/// Row sums carried over groups of G columns: each column x takes A values afresh, h(x) = K + (the last A values of
/// its window), and the carry of column x + G is K = h(x) + (the G - A values entering after them - the G values
/// leaving), never summed afresh. Four-column carries take the width's remainder afresh, or four values in the last
/// window row of a multiple of 4; eight-column carries take eight.
template <class T, int G>
class CarriedSums {
public:
    using Block = simd::Vec<T, kFrameLanes>;

    CarriedSums(const T* s, int64_t width, int64_t mask, bool lastRow) : s_(s), width_(width), mask_(mask) {
        if constexpr (G == 8) {
            step_ = &CarriedSums::step<8>;
        } else {
            switch (mask % 4 == 0 && lastRow ? 4 : mask % 4) {
            case 0: step_ = &CarriedSums::step<0>; break;
            case 1: step_ = &CarriedSums::step<1>; break;
            case 2: step_ = &CarriedSums::step<2>; break;
            case 3: step_ = &CarriedSums::step<3>; break;
            default: step_ = &CarriedSums::step<4>;
            }
        }
    }

    /// R[x] to R[x + kFrameLanes - 1], x from 0 on in steps of kFrameLanes.
    RVX_INLINE Block take(int64_t x, auto) { return (this->*step_)(x); }

private:
    /// The first `lanes` values from p on, and zeros.
    RVX_INLINE static Block upTo(const T* p, int64_t lanes) {
        if (lanes >= kFrameLanes) return simd::load<kFrameLanes>(p);
        return lanes > 0 ? simd::load<kFrameLanes>(p, lanes) : Block(T(0));
    }

    template <int A>
    Block step(int64_t x) {
        const int64_t m = mask_, n = width_ - x, onward = width_ - G - x;
        if (x == 0) start(m - A);
        // Only the columns whose carry serves a column of the ROI read the values after their window.
        const auto fresh = [&](int64_t k) RVX_INLINE_LAMBDA { return upTo(s_ + x + k, n); };
        const auto passing = [&](int64_t k) RVX_INLINE_LAMBDA { return upTo(s_ + x + k, onward); };
        T entering[kFrameLanes] = {}, change[kFrameLanes], out[kFrameLanes];
        if constexpr (A > 0) simd::store(entering, pairwise<A>(fresh, m - A));
        if constexpr (A < G) simd::store(change, pairwise<G - A>(passing, m) - pairwise<G>(passing, 0));
        else simd::store(change, pairwise<G>(passing, 0));
        // Each lane's carry is one chain of additions along the row.
        for (int g = 0; g < kFrameLanes; g += G)
            for (int j = 0; j < G; ++j) {
                const T h = A > 0 ? carry_[j] + entering[g + j] : carry_[j];
                out[g + j] = h;
                carry_[j] = A < G ? h + change[g + j] : h - change[g + j];
            }
        return simd::load<kFrameLanes>(out);
    }

    /// The carries of columns 0 to G - 1: their first `count` values, in groups of G from +0 (the first group alone
    /// for four-column carries), then the rest in order.
    void start(int64_t count) {
        const int64_t lanes = std::min<int64_t>(G, width_);
        const auto tap = [&](int64_t k) RVX_INLINE_LAMBDA { return upTo(s_ + k, lanes); };
        Block carry(T(0));
        const int64_t groups = count / G;
        for (int64_t g = 0; g < groups; ++g) {
            const Block group = pairwise<G>(tap, g * G);
            carry = G == 4 && g == 0 ? group : carry + group;
        }
        if (groups * G < count) {
            Block rest = tap(groups * G);
            for (int64_t k = groups * G + 1; k < count; ++k) rest = rest + tap(k);
            carry = carry + rest;
        }
        for (int j = 0; j < G; ++j) carry_[j] = simd::lane(carry, j);
    }

    const T* s_;
    int64_t width_, mask_;
    Block (CarriedSums::*step_)(int64_t);
    T carry_[G] = {};
};

/// The row sums R[x] of one window row, handed out a block at a time from left to right.
template <class T>
class RowSums {
public:
    using Block = simd::Vec<T, kFrameLanes>;

    RowSums(RowRule rule, const T* s, int64_t width, int64_t mask, bool lastRow = false, bool oddEnding = false)
        : rule_(rule), s_(s), width_(width), mask_(mask), lastRow_(lastRow), oddEnding_(oddEnding) {}

    /// R[x] to R[x + count - 1].
    RVX_INLINE Block take(int64_t x, auto count) {
        const auto tap = [&](int64_t k) RVX_INLINE_LAMBDA { return simd::load<kFrameLanes>(s_ + x + k, count); };
        if (rule_ == RowRule::direct) return tap(0);
        if (rule_ == RowRule::three) return directSum<3>(tap);
        if (rule_ == RowRule::five) return directSum<5>(tap);
        T out[kFrameLanes] = {};
        const int64_t n = std::min<int64_t>(kFrameLanes, width_ - x);
        for (int64_t i = 0; i < n; ++i) out[i] = rule_ == RowRule::running ? running(x + i) : pairs(x + i);
        return simd::load<kFrameLanes>(out, count);
    }

private:
    T at(int64_t j) const { return loadValue(s_ + j); }

    /// One running sum: R[x] = P + s[x + m - 1], and then P = R[x] - s[x]; P starts as s[0] + (s[1] + ... ).
    T running(int64_t x) {
        if (x == 0) {
            p_ = T(0);
            if (mask_ >= 2) p_ = at(0);
            if (mask_ >= 3) {
                T inner = at(1);
                for (int64_t k = 2; k + 1 < mask_; ++k) inner += at(k);
                p_ += inner;
            }
        }
        const T r = p_ + at(x + mask_ - 1);
        p_ = r - at(x);
        return r;
    }

    /// Two running sums, through the even and through the odd columns, two columns a step.
    T pairs(int64_t x) {
        const int64_t m = mask_;
        T& r = last_[x % 2];
        if (x < 2) {
            const int64_t o = x;
            T p = T(0);
            if (!lastRow_) {
                p = at(o);
                for (int64_t j = 1; 2 * j <= m - 2; ++j) p = p + (at(o + 2 * j - 1) + at(o + 2 * j));
                if (m % 2) p = p + at(o + m - 2);
                r = p + at(o + m - 1);
            } else {
                int64_t k = o;
                if (m % 2) p = at(k++);
                for (bool first = m % 2 == 0; k + 1 <= o + m - 3; k += 2, first = false)
                    p = first ? at(k) + at(k + 1) : p + (at(k) + at(k + 1));
                r = p + (at(o + m - 2) + at(o + m - 1));
            }
        } else if (!lastRow_) {
            r = (((r + at(x + m - 2)) - at(x - 1)) - at(x - 2)) + at(x + m - 1);
        } else if (oddEnding_ && x == width_ - 1) {
            r = (r - (at(x - 2) + at(x - 1))) + (at(x + m - 2) + at(x + m - 1));
        } else {
            r = ((r - at(x - 1)) - at(x - 2)) + (at(x + m - 2) + at(x + m - 1));
        }
        return r;
    }

    RowRule rule_;
    const T* s_;
    int64_t width_, mask_;
    bool lastRow_, oddEnding_;
    T p_ = T(0), last_[2] = {};
};

/// The means of an h rows high ROI under a mask mh >= 2 rows high. overRow(i, f) calls f(x, count, R) over the row sums of
/// window row i from left to right; store(k) is the store row of window row k and out(y) output row y, the same row
/// out of place. Priming sums A = ((R_0 + R_1) + ...) + R_(mh - 2) in row order; every output is (A + R) * recip and
/// the next A is that sum less the leaving row sum. In each column the reads come before the writes, so a ring of mh
/// rows (store(k) = ring row k mod mh) serves in place.
template <class T>
RVX_INLINE void runColumns(int64_t h, int64_t mh, T recip, auto&& overRow, auto&& store, auto&& out) {
    using Block = simd::Vec<T, kFrameLanes>;
    const auto load = [](const T* p, auto count) RVX_INLINE_LAMBDA { return simd::load<kFrameLanes>(p, count); };
    const int64_t m = std::min(mh, h);
    T* const first = store(m - 1);
    overRow(0, [&](int64_t x, auto count, Block r) RVX_INLINE_LAMBDA {
        simd::store(store(0) + x, r, count);
        simd::store(first + x, r, count);
    });
    for (int64_t i = 1; i + 1 < mh; ++i)
        overRow(i, [&](int64_t x, auto count, Block r) RVX_INLINE_LAMBDA {
            simd::store(first + x, load(first + x, count) + r, count);
            if (i <= m - 2) simd::store(store(i) + x, r, count);
        });
    for (int64_t y = 0; y + 1 < h; ++y) {
        // Row a holds the running sum; while the window has rows below the ROI's last, the entering sums are kept.
        const bool sliding = y < h - mh;
        const int64_t a = sliding ? y + mh - 1 : h - 1;
        T *const leavingRow = store(y), *const sumRow = store(a), *const nextRow = store(sliding ? a + 1 : a);
        T* const outRow = out(y);
        overRow(y + mh - 1, [&](int64_t x, auto count, Block r) RVX_INLINE_LAMBDA {
            const Block leaving = load(leavingRow + x, count), sum = load(sumRow + x, count) + r;
            simd::store(outRow + x, sum * recip, count);
            if (sliding) simd::store(sumRow + x, r, count);
            simd::store(nextRow + x, sum - leaving, count);
        });
    }
    T *const last = store(h - 1), *const lastOut = out(h - 1);
    overRow(h + mh - 2, [&](int64_t x, auto count, Block r) RVX_INLINE_LAMBDA {
        simd::store(lastOut + x, (load(last + x, count) + r) * recip, count);
    });
}

}  // namespace rvx::filter::box
