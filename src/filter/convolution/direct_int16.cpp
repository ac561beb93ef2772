// Full convolution of one-channel 16s images by direct sums in single precision. Lanes hold 16 columns of a
// destination row. Each pass of a kernel row (a member of n taps, n up to 8) adds a stated tree of products and fused
// steps, chosen by the column's class in the pass: the steps of eight, those of four and two, a single last column, and
// the right edge. Kernels up to 8 wide take their rows ascending, the first stored; wider ones take them descending
// onto zeros, in groups of eight taps and then the rest, every pass but the first added.
#include <algorithm>
#include <cstring>

#include "base/checks.h"
#include "base/rows.h"
#include "filter/convolution/drivers.h"
#include "filter/convolution/row_lanes.h"
#include "simd/simd.h"

namespace rvx::convolution {
namespace {

using V = simd::Vec<float>;
using Lanes = simd::Vec<int32_t>;
constexpr int kLanes = simd::kLanes<float>;

enum Class : int { steps8, steps42, single, edge, kClasses };

/// The columns of each class in a pass of n taps over a source row of w pixels, from the pass's first column.
struct Stretches {
    int64_t end[kClasses];
    Stretches(int64_t w, int n) : end{w / 8 * 8, w / 2 * 2, w, w + n - 1} {}
    int64_t begin(int c) const { return c == 0 ? 0 : end[c - 1]; }
};

// Trees of member N: p(j) is tap j times s[x - j] rounded, f(y, j) that product fused onto y, b the sum before.
template <int N, bool Stored, class P, class F, class W>
RVX_INLINE W tree(Class c, P p, F f, W b) {
    if constexpr (N == 1) {
        return Stored ? p(0) : p(0) + b;
    } else if constexpr (N == 2) {
        if (c == single) return Stored ? p(0) + p(1) : (p(0) + p(1)) + b;
        if (c == edge) return Stored ? p(1) : p(1) + b;
        return Stored ? f(p(1), 0) : c == steps8 ? f(f(b, 0), 1) : f(p(1), 0) + b;
    } else if constexpr (N == 3) {
        if (c == single) return Stored ? f(f(p(1), 0), 2) : f(f(f(b, 2), 0), 1);
        if (c == edge) return Stored ? f(p(2), 1) : f(f(b, 2), 1);
        return Stored ? f(f(p(2), 1), 0) : c == steps8 ? f(f(f(b, 2), 1), 0) : f(f(p(2), 1), 0) + b;
    } else if constexpr (N == 4) {
        if (c == single) return Stored ? f(p(2), 1) + f(p(3), 0) : f(f(b, 2), 1) + f(p(3), 0);
        if (c == edge) return Stored ? f(f(p(2), 1), 3) : f(f(f(b, 2), 1), 3);
        const W sum = f(p(3), 0) + f(p(2), 1);
        return Stored ? sum : c == steps8 ? f(f(b, 0), 3) + f(p(2), 1) : sum + b;
    } else if constexpr (N == 5) {
        if (c == single) return Stored ? f(f(f(f(p(1), 0), 2), 3), 4) : f(f(f(f(f(b, 4), 3), 2), 0), 1);
        if (c == edge) return Stored ? f(p(3), 4) + f(p(2), 1) : f(f(b, 4), 3) + f(p(2), 1);
        const auto chain = [&](W from) RVX_INLINE_LAMBDA { return f(f(f(f(from, 1), 3), 0), 4); };
        return Stored ? chain(p(2)) : c == steps8 ? chain(f(b, 2)) : chain(p(2)) + b;
    } else if constexpr (N == 6) {
        if (c == single) return Stored ? f(f(p(4), 2), 1) + f(f(p(5), 3), 0) : f(f(p(0), 3), 5) + f(f(f(b, 1), 2), 4);
        if (c == edge) return f(f(f(f(Stored ? p(2) : f(b, 2), 1), 3), 5), 4);
        if (c == steps8) return Stored ? f(f(f(p(5), 4), 0), 3) + f(p(2), 1) : f(f(p(1), 0), 4) + f(f(f(b, 2), 3), 5);
        const W sum = f(f(p(1), 0), 4) + f(f(p(2), 3), 5);
        return Stored ? sum : sum + b;
    } else if constexpr (N == 7) {
        if (c == single) return (f(Stored ? p(4) : f(b, 4), 6) + f(p(3), 5)) + f(f(p(1), 0), 2);
        if (c == edge) return Stored ? f(f(f(p(5), 4), 6), 3) + f(p(2), 1) : f(f(p(1), 6), 4) + f(f(f(b, 2), 3), 5);
        const W tail = f(f(p(6), 5), 4);
        if (c == steps8) return (f(Stored ? p(1) : f(b, 1), 0) + f(p(2), 3)) + tail;
        const W sum = (f(p(1), 0) + f(p(2), 3)) + tail;
        return Stored ? sum : sum + b;
    } else {
        if (c == single) return (f(Stored ? p(5) : f(b, 5), 7) + f(p(4), 6)) + (f(p(0), 3) + f(p(1), 2));
        if (c == edge) return (f(Stored ? p(1) : f(b, 1), 6) + f(p(2), 3)) + f(f(p(7), 5), 4);
        const W tail = f(p(6), 4) + f(p(7), 5);
        if (c == steps8) return (f(Stored ? p(1) : f(b, 1), 0) + f(p(2), 3)) + tail;
        const W sum = (f(p(1), 0) + f(p(2), 3)) + tail;
        return Stored ? sum : sum + b;
    }
}

/// A pass: a source row with N taps, over the columns from `first` of the destination row.
struct Unit {
    const int16_t* src;
    const float* taps;
    int64_t first;
};

/// Source values s[first + i] as floats, zero outside the row's w pixels.
RVX_INLINE V valuesAt(const int16_t* row, int64_t first, int64_t w) {
    if (first >= 0 && first + kLanes <= w) return simd::loadAs<float>(row + first);
    return simd::convert<float>(fetch(row, first, w));
}

/// A pass on 16 columns that reach an end of the row or of a class, kept out of line so that whole vectors keep
/// their registers.
template <int N, bool Stored>
[[gnu::noinline]] V passAtEdge(const Unit& u, const Stretches& st, int64_t w, int64_t r0, V b) {
    V s[N], t[N];
    for (int j = 0; j < N; ++j) t[j] = V(u.taps[j]), s[j] = valuesAt(u.src, r0 - j, w);
    const auto p = [&](int j) RVX_INLINE_LAMBDA { return s[j] * t[j]; };
    const auto f = [&](V y, int j) RVX_INLINE_LAMBDA { return simd::fma(s[j], t[j], y); };
    const Lanes at = simd::iota<int32_t>() + int32_t(r0);
    V out = b;
    for (int c = 0; c < kClasses; ++c) {
        const int64_t from = st.begin(c), to = st.end[c];
        if (from == to || to <= r0 || from >= r0 + kLanes) continue;
        out = simd::select((at >= int32_t(from)) & (at < int32_t(to)), tree<N, Stored>(Class(c), p, f, b), out);
    }
    return out;
}

template <int N, bool Stored>
RVX_INLINE V pass(const Unit& u, const Stretches& st, int64_t w, int64_t x0, V b) {
    const int64_t r0 = x0 - u.first;
    if (r0 + kLanes <= 0 || r0 >= st.end[edge]) return b;
    if (r0 >= N - 1 && r0 + kLanes <= st.end[steps8]) [[likely]] {
        const auto s = [&](int j) RVX_INLINE_LAMBDA { return simd::loadAs<float>(u.src + r0 - j); };
        const auto p = [&](int j) RVX_INLINE_LAMBDA { return s(j) * u.taps[j]; };
        const auto f = [&](V y, int j) RVX_INLINE_LAMBDA { return simd::fma(s(j), V(u.taps[j]), y); };
        return tree<N, Stored>(steps8, p, f, b);
    }
    return passAtEdge<N, Stored>(u, st, w, r0, b);
}

/// Kernel rows taken at a time: their taps wait on the stack, their sums in registers.
constexpr int kUnits = 64;

class Full16s : PlanRows<int16_t> {
public:
    Full16s(const Plan& p, const Target& target)
        : PlanRows<int16_t>(p, target),
          sums_(reinterpret_cast<float*>(target.pBuffer)),
          scale_(target.invDivisor),
          rounding_(target.rounding),
          w_(p.image.width),
          h_(p.image.height),
          kw_(p.kernel.width),
          kh_(p.kernel.height) {}

    void run() {
        if (kw_ == 1 && kh_ == 1) return singleTap();
        constexpr void (Full16s::*kRows[])(int64_t) = {&Full16s::rows<1>, &Full16s::rows<1>, &Full16s::rows<2>,
                                                       &Full16s::rows<3>, &Full16s::rows<4>, &Full16s::rows<5>,
                                                       &Full16s::rows<6>, &Full16s::rows<7>, &Full16s::rows<8>};
        for (int64_t y = 0; y < h_ + kh_ - 1; ++y) (this->*kRows[std::min<int64_t>(kw_, 8)])(y);
    }

private:
    /// One destination row. Up to 8 taps: kernel rows ascending, the first stored. Wider: kernel rows descending onto
    /// zeros, each as its groups of eight taps (the very first stored) and then a pass of the other kw mod 8.
    template <int N>
    void rows(int64_t y) {
        const int64_t top = std::min(kh_ - 1, y), bottom = std::max<int64_t>(0, y - h_ + 1);
        const bool wide = kw_ > 8;
        const int64_t groups = wide ? kw_ / 8 : 1, rest = wide ? kw_ % 8 : 0, perRow = groups + (rest ? 1 : 0);
        const int64_t passes = (top - bottom + 1) * perRow;
        float taps[kUnits][8];
        Unit units[kUnits];
        for (int64_t done = 0; done < passes;) {
            // A piece holds passes of one width.
            const auto widthOf = [&](int64_t u) { return u % perRow < groups ? N : int(rest); };
            const int n = widthOf(done);
            int64_t end = done;
            for (; end < passes && end - done < kUnits && widthOf(end) == n; ++end) {
                const int64_t i = wide ? top - end / perRow : bottom + end, column = 8 * (end % perRow);
                for (int j = 0; j < n; ++j) taps[end - done][j] = float(loadValue(kernel_[i] + column + j));
                units[end - done] = {image_[y - i], taps[end - done], column};
            }
            const auto run = [&](auto width) {
                piece<width>(units, end - done, done == 0, done > 0, end == passes, y);
            };
            // The rest of a wide kernel takes the member of its width.
            if (n == N) run(std::integral_constant<int, N>{});
            else
                simd::unroll<8>([&](auto m) {
                    if constexpr (m > 0)
                        if (n == m) run(m);
                });
            done = end;
        }
    }

    /// Runs `count` passes of N taps on every column of destination row y, the sums in registers; `stores` makes the
    /// first a stored pass, `loaded` starts from the sums left in the row buffer, `last` finishes the row.
    template <int N>
    void piece(const Unit* units, int64_t count, bool stores, bool loaded, bool last, int64_t y) {
        const int64_t width = w_ + kw_ - 1;
        const Stretches st(w_, N);
        for (int64_t x0 = 0; x0 < width; x0 += kLanes) {
            const int64_t lanes = std::min<int64_t>(kLanes, width - x0);
            V b = loaded ? simd::load(sums_ + x0, lanes) : V(0);
            int64_t u = 0;
            if (stores) b = pass<N, true>(units[u++], st, w_, x0, b);
            for (; u < count; ++u) b = pass<N, false>(units[u], st, w_, x0, b);
            if (last) finish(b, dst_[y] + x0, lanes);
            else simd::store(sums_ + x0, b, lanes);
        }
    }

    void finish(V sum, int16_t* out, int64_t lanes) const {
        // Scaled sums at or beyond 2^31 would convert to the most negative integer.
        const V scaled = simd::min(sum * scale_, 32767.0F);
        simd::storeAs<int16_t>(out, toInt32In(scaled, rounding_), lanes);
    }

    /// A kernel of one pixel: each pixel times the tap's scaled value, truncated.
    void singleTap() {
        const float factor = float(loadValue(kernel_[0])) * scale_;
        for (int64_t y = 0; y < h_; ++y)
            simd::forEachBlock<kLanes>(w_, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const V v = simd::loadAs<float>(image_[y] + x, count) * factor;
                simd::storeAs<int16_t>(dst_[y] + x, simd::toInt32<simd::Rounding::towardZero>(v), count);
            });
    }

    float* sums_;
    float scale_;
    simd::Rounding rounding_;
    int64_t w_, h_, kw_, kh_;
};

/// The valid rows of large kernels over small outputs. Each destination sample keeps four lane sums, fed in a schedule
/// that follows its source address: single taps up to a 16-byte boundary, blocks of 16 taps as eight pair sums over
/// the four lanes, and pieces of 8, 4, 2 and 1 taps. Vector lanes hold the samples eight apart, whose addresses agree
/// mod 16.
class ValidRows16s : PlanRows<int16_t> {
public:
    ValidRows16s(const Plan& p, const Target& target)
        : PlanRows<int16_t>(p, target),
          scale_(target.invDivisor),
          kw_(p.kernel.width),
          kh_(p.kernel.height),
          dstW_(p.dst.width),
          dstH_(p.dst.height) {}

    void run() {
        // The output has fewer than 144 pixels.
        int16_t row[144];
        for (int64_t y = 0; y < dstH_; ++y) {
            for (int64_t base = 0; base < dstW_; base += 8 * kLanes)
                for (int64_t r = 0; r < 8 && base + r < dstW_; ++r) samples(y, base + r, row);
            std::memcpy(dst_[y], row, 2 * dstW_);
        }
    }

private:
    /// The samples x0 + 8i of destination row y into `row`.
    void samples(int64_t y, int64_t x0, int16_t* row) const {
        const Lanes offsets = (simd::iota<int32_t>() * 8 + int32_t(x0)) * 2;
        const auto inRow = simd::iota<int32_t>() * 8 + int32_t(x0) < int32_t(dstW_);
        V sum(0);
        for (int64_t k = 0; k < kh_; ++k) {
            const int16_t* src = image_[y + k];
            const int16_t* taps = kernel_[kh_ - 1 - k];
            V lane[4] = {V(0), V(0), V(0), V(0)};
            // Term of source offsets t and t + 1 (or t alone), to lane sum l.
            const auto add = [&](int l, int64_t t, bool pair) {
                const int16_t tapA = loadValue(taps + kw_ - 1 - t), tapB = pair ? loadValue(taps + kw_ - 2 - t) : 0;
                // A single reads the word that ends with its value, where one exists inside the row.
                const bool high = !pair && t > 0;
                // A kernel one tap wide has no word to read: its values are picked one by one.
                const Lanes words = kw_ == 1 ? simd::generate<int32_t>([&](int i) {
                    return x0 + 8 * i < dstW_ ? int32_t(uint16_t(loadValue(src + x0 + 8 * i))) : 0;
                })
                                             : simd::gather<int32_t>(src, offsets + int32_t(2 * (t - high)), inRow);
                const Lanes both = Lanes(int32_t(uint16_t(high ? 0 : tapA)) |
                                         int32_t(uint32_t(high ? uint16_t(tapA) : uint16_t(tapB)) << 16));
                const Lanes products = simd::dotPairs(simd::bitCast<int16_t>(words), simd::bitCast<int16_t>(both));
                lane[l] += simd::convert<float>(simd::select(products == INT32_MIN, Lanes(INT32_MAX), products));
            };
            const auto pieces = [&](int64_t t, int64_t count) {
                for (const int64_t piece : {8, 4, 2, 1})
                    if (count & piece) {
                        if (piece == 1) add(0, t, false);
                        for (int64_t q = 0; q < piece / 2; ++q) add(int(q), t + 2 * q, true);
                        t += piece;
                    }
                return t;
            };
            const uintptr_t address = reinterpret_cast<uintptr_t>(src + x0);
            const int64_t lead = kw_ >= 16 && address % 2 == 0 ? int64_t((16 - address % 16) % 16 / 2) : 0;
            int64_t t = 0;
            for (; t < lead; ++t) add(0, t, false);
            const int64_t blocks = kw_ / 16 - (lead > 0 ? 1 : 0);
            for (int64_t b = 0; b < blocks; ++b, t += 16)
                for (int q = 0; q < 8; ++q) add(q % 4, t + 2 * q, true);
            if (lead > 0) t = pieces(t, 16 - lead);
            pieces(t, kw_ % 16);
            sum += (lane[0] + lane[2]) + (lane[1] + lane[3]);
        }
        // The row is scaled and rounded to nearest whatever the caller's mode.
        const V scaled = simd::min(sum * scale_, 32767.0F);
        alignas(64) int16_t out[2 * kLanes];
        simd::storeAs<int16_t>(out, simd::toInt32<simd::Rounding::nearest>(scaled));
        for (int i = 0; i < kLanes && x0 + 8 * i < dstW_; ++i) row[x0 + 8 * i] = out[i];
    }

    float scale_;
    int64_t kw_, kh_, dstW_, dstH_;
};

}  // namespace

RvxStatus validRows_16s_C1(const Plan& p, const Target& target) {
    ValidRows16s(p, target).run();
    return rvxStsNoError;
}

RvxStatus directFull_16s_C1(const Plan& p, const Target& target) {
    Full16s(p, target).run();
    return rvxStsNoError;
}

}  // namespace rvx::convolution
