// Direct convolution of three-channel floats. Lanes hold consecutive floats of a destination row, so a lane's channel
// is its float's index mod 3 and each tap vector repeats a kernel pixel's three taps in that phase. Every destination
// float is fixed by stated trees of products, fused steps and sums, chosen by the float's class in its row (blocks
// of eight pixels, the halves of a block of four, a pair, a single pixel, and the full shape's right edge). A float
// keeps its running sum in a register over the kernel rows of a pass; the order of the steps it receives is the one
// that the sums fix.
#include <algorithm>

#include "base/checks.h"
#include "core/copy/regions.h"
#include "filter/convolution/drivers.h"
#include "simd/simd.h"

namespace rvx::convolution {
namespace {

using V = simd::Vec<float>;
using Pair = simd::Vec<float, 2 * simd::kLanes<float>>;  ///< Two vectors of one phase, 48 floats apart.
using Lanes = simd::Vec<int32_t>;
constexpr int kLanes = simd::kLanes<float>;

enum Class : int { b8, b8Last, b8High, b4a, b4b, b2, b1, e0, e1, e2, kClasses };

/// The floats of each class along a row (or a full-shape span), from its first float.
struct Stretches {
    int64_t begin[kClasses] = {}, end[kClasses] = {};
    int64_t lastBlock = 0;  ///< Where the last block of eight starts.
    bool periodic = false;  ///< The blocks of eight take three trees (valid width 6): b8, b8Last and b8High.

    Stretches(int64_t pixels, int64_t edgeFloats, bool sixes) {
        const int64_t blocks = pixels / 8;
        int64_t at = 0;
        const auto take = [&](Class c, int64_t floats) {
            begin[c] = at;
            end[c] = at += floats;
        };
        take(b8, 24 * blocks);
        lastBlock = 24 * (blocks - 1);
        periodic = sixes && blocks > 0;
        take(b4a, pixels & 4 ? 8 : 0);
        take(b4b, pixels & 4 ? 4 : 0);
        take(b2, pixels & 2 ? 6 : 0);
        take(b1, pixels & 1 ? 3 : 0);
        take(e0, std::min<int64_t>(edgeFloats, 8));
        take(e1, std::clamp<int64_t>(edgeFloats - 8, 0, 8));
        take(e2, std::max<int64_t>(edgeFloats - 16, 0));
    }
    int64_t floats() const { return end[e2]; }
};

// The trees, with P(i) the product of term i rounded alone, F(a, i) term i fused onto a, and d the float's value
// before the step. N = 8 is a group of eight kernel columns of a wider kernel.

template <int N, bool Stored, class P, class F, class W>
RVX_INLINE W validTree(Class c, P p, F f, W d) {
    if constexpr (N == 1) {
        return Stored ? p(0) : f(d, 0);
    } else if constexpr (N == 2) {
        return Stored ? f(p(1), 0) : c == b4b ? d + f(p(1), 0) : f(f(d, 0), 1);
    } else if constexpr (N == 3) {
        return Stored ? f(f(p(2), 1), 0) : c == b4b ? d + f(f(p(2), 1), 0) : f(f(f(d, 2), 1), 0);
    } else if constexpr (N == 4) {
        if (c == b2) return Stored ? f(f(f(p(0), 2), 1), 3) : f(f(d, 2), 3) + f(p(0), 1);
        if (Stored) return f(p(2), 1) + f(p(3), 0);
        if (c == b4b) return d + (f(p(2), 1) + f(p(3), 0));
        return c == b1 ? f(f(d, 1), 0) + f(p(2), 3) : f(f(d, 0), 3) + f(p(2), 1);
    } else if constexpr (N == 5) {
        if (c == b2) return Stored ? f(f(p(0), 4), 3) + f(p(1), 2) : f(f(d, 4) + p(0), 3) + f(p(1), 2);
        if (Stored) return f(f(f(f(p(2), 1), 3), 4), 0);
        return c == b4b ? d + f(f(f(f(p(2), 1), 3), 4), 0) : f(f(f(f(f(d, 2), 1), 3), 4), 0);
    } else if constexpr (N == 6) {
        switch (c) {
        case b8: return Stored ? f(f(f(f(f(p(4), 2), 1), 3), 0), 5) : f(f(f(f(f(f(d, 4), 2), 1), 3), 0), 5);
        case b8Last: {
            const W front = f(p(2), 1) + f(p(3), 0);
            return f(f(Stored ? front : d + front, 4), 5);
        }
        case b4b: {
            const W sum = f(f(f(f(f(p(0), 2), 1), 3), 4), 5);
            return Stored ? sum : d + sum;
        }
        case b2: return Stored ? f(f(f(p(0), 3) + f(p(1), 2), 4), 5) : f(f(d, 2), 3) + (f(p(0), 5) + f(p(1), 4));
        default: return Stored ? f(f(f(f(f(p(4), 2), 1), 3), 0), 5) : f(f(f(d, 5), 2), 3) + f(f(p(4), 1), 0);
        }
    } else if constexpr (N == 7) {
        if (c == b8)
            return Stored ? f(f(f(f(f(f(p(4), 2), 1), 3), 0), 5), 6) : f(f(f(d, 6), 4) + f(f(f(p(3), 0), 5), 1), 2);
        if (c == b2)
            return Stored ? f(f(f(f(p(0), 3) + f(p(2), 1), 4), 5), 6) : f(f(d, 4), 3) + (f(p(0), 6) + f(f(p(2), 1), 5));
        if (Stored) return (f(p(6), 4) + f(p(5), 1)) + f(f(p(2), 3), 0);
        if (c == b4b) return d + ((f(p(6), 4) + f(p(5), 1)) + f(f(p(2), 3), 0));
        return (f(f(d, 5), 1) + f(p(6), 4)) + f(f(p(2), 3), 0);
    } else {
        if (c == b8)
            return Stored ? f(f(p(6), 4), 1) + f(f(f(f(p(3), 0), 7), 5), 2)
                          : (f(f(f(p(3), 0), 6), 4) + f(f(d, 7), 5)) + f(p(2), 1);
        if (c == b2)
            return Stored ? (f(f(p(3), 0), 6) + f(p(2), 7)) + f(f(p(4), 5), 1)
                          : (f(f(p(3), 0), 6) + f(p(2), 7)) + (f(d, 5) + f(p(4), 1));
        const W back = f(p(1), 0) + f(p(2), 3);
        if (Stored) return (f(p(6), 4) + f(p(7), 5)) + back;
        if (c == b4b) return ((f(p(6), 4) + f(p(7), 5)) + back) + d;
        return (f(f(d, 6), 4) + f(p(7), 5)) + back;
    }
}

template <int N, bool Stored, class P, class F, class W>
RVX_INLINE W fullTree(Class c, P p, F f, W d) {
    if constexpr (N == 1) {
        return Stored ? p(0) : f(d, 0);
    } else if constexpr (N == 2) {
        if (c == e0) return Stored ? p(1) : f(d, 1);
        if (Stored) return f(p(1), 0);
        return c == b4b ? f(p(1), 0) + d : c == b1 ? f(f(d, 1), 0) : f(f(d, 0), 1);
    } else if constexpr (N == 3) {
        if (c == e0) return Stored ? f(p(2), 1) : f(f(d, 2), 1);
        return Stored ? f(f(p(2), 1), 0) : c == b4b ? f(f(p(2), 1), 0) + d : f(f(f(d, 2), 1), 0);
    } else if constexpr (N == 4) {
        switch (c) {
        case b4b: return Stored ? f(p(3), 0) + f(p(2), 1) : (f(p(3), 0) + f(p(2), 1)) + d;
        case b2: return Stored ? f(f(f(p(3), 2), 1), 0) : f(f(p(3), 2), 0) + f(d, 1);
        case b1: return Stored ? f(p(3), 0) + f(p(2), 1) : f(f(d, 1), 0) + f(p(2), 3);
        case e0: return Stored ? f(f(p(2), 1), 3) : f(f(f(d, 2), 1), 3);
        case e1: return Stored ? p(3) : f(d, 3);
        default: return Stored ? f(p(3), 0) + f(p(2), 1) : f(f(d, 0), 3) + f(p(2), 1);
        }
    } else if constexpr (N == 5) {
        switch (c) {
        case b4b: {
            const W sum = f(f(f(f(p(2), 1), 3), 0), 4);
            return Stored ? sum : sum + d;
        }
        case b2: return Stored ? f(f(p(3), 2), 0) + f(p(4), 1) : (f(d, 1) + f(p(3), 2)) + f(p(4), 0);
        case b1: return Stored ? f(f(f(f(p(4), 2), 1), 3), 0) : f(f(f(f(f(d, 4), 2), 1), 3), 0);
        case e0: return Stored ? f(p(3), 4) + f(p(2), 1) : f(f(d, 4), 3) + f(p(2), 1);
        case e1: return Stored ? f(p(3), 4) : f(f(d, 4), 3);
        default: return Stored ? f(f(f(f(p(2), 1), 3), 0), 4) : f(f(f(f(f(d, 2), 1), 3), 0), 4);
        }
    } else if constexpr (N == 6) {
        switch (c) {
        case b4b: {
            const W sum = f(f(p(1), 0), 4) + f(f(p(2), 3), 5);
            return Stored ? sum : sum + d;
        }
        case b2: return Stored ? f(f(p(3), 2), 0) + f(f(p(5), 4), 1) : (f(p(4), 1) + f(d, 2)) + (f(p(5), 0) + p(3));
        case b1: return Stored ? f(f(f(f(f(p(4), 2), 1), 3), 0), 5) : f(f(p(4), 1), 0) + f(f(f(d, 5), 2), 3);
        case e0: return Stored ? f(f(f(f(p(2), 1), 3), 5), 4) : f(f(f(f(f(d, 2), 1), 3), 5), 4);
        case e1: return Stored ? f(f(p(5), 4), 3) : f(f(f(d, 4), 5), 3);
        default: return Stored ? f(f(f(p(5), 4), 0), 3) + f(p(2), 1) : f(f(p(1), 0), 4) + f(f(f(d, 2), 3), 5);
        }
    } else if constexpr (N == 7) {
        switch (c) {
        case b4b: {
            const W sum = (f(p(1), 0) + f(p(2), 3)) + f(f(p(6), 5), 4);
            return Stored ? sum : sum + d;
        }
        case b2:
            return Stored ? f(f(p(3), 2), 0) + f(f(f(p(5), 4), 6), 1)
                          : ((f(p(4), 1) + f(d, 2)) + (f(p(5), 0) + p(6))) + p(3);
        case b1:
            return Stored ? (f(p(5), 1) + f(p(6), 4)) + f(f(p(2), 3), 0)
                          : (f(f(d, 5), 1) + f(p(6), 4)) + f(f(p(2), 3), 0);
        case e0: return Stored ? f(f(f(p(5), 4), 6), 3) + f(p(2), 1) : f(f(p(1), 6), 4) + f(f(f(d, 2), 3), 5);
        case e1: return Stored ? f(f(f(p(5), 4), 6), 3) : f(f(f(f(d, 4), 5), 6), 3);
        case e2: return Stored ? p(6) : f(d, 6);
        default:
            return Stored ? (f(p(1), 0) + f(p(2), 3)) + f(f(p(6), 5), 4)
                          : (f(f(d, 1), 0) + f(p(2), 3)) + f(f(p(6), 5), 4);
        }
    } else {
        switch (c) {
        case b4b: {
            const W sum = (f(p(1), 0) + f(p(2), 3)) + (f(p(6), 4) + f(p(7), 5));
            return Stored ? sum : sum + d;
        }
        case b2:
            return Stored ? (f(f(p(5), 4), 1) + f(p(6), 2)) + f(f(p(3), 0), 7)
                          : ((f(p(4), 1) + f(d, 2)) + (f(p(5), 0) + f(p(6), 7))) + p(3);
        case b1:
            return Stored ? (f(p(6), 4) + f(p(7), 5)) + (f(p(1), 0) + f(p(2), 3))
                          : (f(f(d, 6), 4) + f(p(7), 5)) + (f(p(1), 0) + f(p(2), 3));
        case e0:
            return Stored ? (f(p(1), 6) + f(p(2), 3)) + f(f(p(7), 5), 4)
                          : (f(f(d, 1), 6) + f(p(2), 3)) + f(f(p(7), 5), 4);
        case e1: return Stored ? f(f(f(f(p(3), 7), 6), 5), 4) : f(f(f(f(f(d, 3), 7), 6), 5), 4);
        case e2: return Stored ? f(p(7), 6) : f(f(d, 7), 6);
        default:
            return Stored ? (f(p(1), 0) + f(p(2), 3)) + (f(p(6), 4) + f(p(7), 5))
                          : (f(f(d, 1), 0) + f(p(2), 3)) + (f(p(6), 4) + f(p(7), 5));
        }
    }
}

/// The tree of a class, with term i the product of s(i) and t(i).
template <bool Valid, int N, bool Stored, class S, class T, class W>
RVX_INLINE W tree(Class c, S s, T t, W d) {
    const auto p = [&](int i) RVX_INLINE_LAMBDA { return s(i) * t(i); };
    const auto f = [&](W a, int i) RVX_INLINE_LAMBDA { return simd::fma(s(i), t(i), a); };
    if constexpr (Valid) return validTree<N, Stored>(c, p, f, d);
    else return fullTree<N, Stored>(c, p, f, d);
}

/// One step of a pass: a source row with one kernel row's N columns, over a span of the destination row.
struct Unit {
    const float* src;  ///< At the span's first float: term i of span float f reads float f + 3i (valid) or f - 3i.
    int64_t srcEnd;  ///< Floats of the source row from `src` on; the full shape reads none before `src`.
    const V* taps;  ///< 3 phases of N tap vectors.
    int64_t spanBegin;
};

/// The floats of a pass over one destination row, and the stretch where every step is a whole block of eight that
/// reads inside its source row.
template <bool Valid, int N>
struct Pass {
    const Stretches& stretches;
    const Unit* units;
    int count;
    bool stores;  ///< The first step stores its value: the row's first floats under it are not added to.
    int64_t begin, end, fastBegin, fastEnd;
};

constexpr int termShift(bool valid, int i) { return valid ? 3 * i : -3 * i; }

/// A step on the 16 floats from `f0` of the destination row (of which `lanes` lie in the row), any classes. Kept out
/// of line, so that the blocks of eight keep their registers.
template <bool Valid, int N, bool Stored>
[[gnu::noinline]] V stepAny(const Unit& u, const Stretches& st, int64_t f0, int64_t lanes, V d) {
    const int64_t r0 = f0 - u.spanBegin, span = st.floats();
    if (r0 + kLanes <= 0 || r0 >= span) return d;
    const Lanes at = simd::iota<int32_t>() + int32_t(r0);
    const auto inSpan = (at >= 0) & (at < int32_t(std::min(span, r0 + lanes)));
    V s[N], t[N];
    const V* taps = u.taps + (f0 % 3) * N;
    for (int i = 0; i < N; ++i) {
        const int shift = termShift(Valid, i);
        const auto read = inSpan & (at + shift >= 0) & (at + shift < int32_t(u.srcEnd));
        s[i] = simd::loadMasked(u.src + r0 + shift, read);
        t[i] = taps[i];
    }
    V out = d;
    const auto sOf = [&](int i) RVX_INLINE_LAMBDA { return s[i]; };
    const auto tOf = [&](int i) RVX_INLINE_LAMBDA { return t[i]; };
    const auto apply = [&](Class c, auto mask) RVX_INLINE_LAMBDA {
        const V v = tree<Valid, N, Stored>(c, sOf, tOf, d);
        out = simd::select(mask, v, out);
    };
    for (int c = 0; c < kClasses; ++c) {
        if (st.end[c] <= r0 || st.begin[c] >= r0 + kLanes || st.begin[c] == st.end[c]) continue;
        const auto mask = inSpan & (at >= int32_t(st.begin[c])) & (at < int32_t(st.end[c]));
        if (c == b8 && st.periodic) {
            const auto high = simd::generate<int32_t>([&](int l) { return (r0 + l) % 24 >= 16 ? -1 : 0; }) != 0;
            const auto last = at >= int32_t(st.lastBlock);
            apply(b8High, mask & high);
            apply(b8Last, mask & ~high & last);
            apply(b8, mask & ~high & ~last);
        } else {
            apply(Class(c), mask);
        }
    }
    return out;
}

/// A step on the pair of vectors at `f0` and `f0` + 48, both inside blocks of eight of every step's span.
template <bool Valid, int N, bool Stored>
RVX_INLINE Pair stepBlocks(const Unit& u, int64_t f0, Pair d) {
    const float* src = u.src + (f0 - u.spanBegin);
    const V* taps = u.taps + (f0 % 3) * N;
    const auto s = [&](int i) RVX_INLINE_LAMBDA {
        const int shift = termShift(Valid, i);
        return simd::join(simd::load(src + shift), simd::load(src + 48 + shift));
    };
    const auto t = [&](int i) RVX_INLINE_LAMBDA { return simd::join(taps[i], taps[i]); };
    return tree<Valid, N, Stored>(b8, s, t, d);
}

/// Runs the steps `units` over a destination row, in their order, each float's sum kept in registers. `loaded` says
/// whether the row's values enter (they do unless the first step stores the whole row).
template <bool Valid, int N>
void runRow(const Pass<Valid, N>& pass, float* row, bool loaded) {
    for (int64_t f0 = pass.begin; f0 < pass.end; f0 += 6 * kLanes) {
        if (f0 >= pass.fastBegin && f0 + 6 * kLanes <= pass.fastEnd) {
            simd::unroll<3>([&](auto k) RVX_INLINE_LAMBDA {
                const int64_t at = f0 + k * kLanes;
                Pair d = loaded ? simd::join(simd::load(row + at), simd::load(row + at + 48)) : Pair(0);
                int u = 0;
                if (pass.stores) d = stepBlocks<Valid, N, true>(pass.units[u++], at, d);
                for (; u < pass.count; ++u) d = stepBlocks<Valid, N, false>(pass.units[u], at, d);
                simd::store(row + at, d.lo);
                simd::store(row + at + 48, d.hi);
            });
            continue;
        }
        for (int k = 0; k < 6; ++k) {
            const int64_t at = f0 + k * kLanes, lanes = std::min<int64_t>(kLanes, pass.end - at);
            if (lanes <= 0) break;
            V d = loaded ? simd::load(row + at, lanes) : V(0);
            int u = 0;
            if (pass.stores) d = stepAny<Valid, N, true>(pass.units[u++], pass.stretches, at, lanes, d);
            for (; u < pass.count; ++u) d = stepAny<Valid, N, false>(pass.units[u], pass.stretches, at, lanes, d);
            simd::store(row + at, d, lanes);
        }
    }
}

/// The taps of up to kBook vectors of steps at a time (24 KiB of stack).
constexpr int kBook = 384;

/// The three phases of N tap vectors of the kernel pixels first, first + dir, ... of one kernel row.
void buildTaps(const float* kernelRow, int64_t first, int dir, int n, V* out) {
    for (int i = 0; i < n; ++i) {
        const float* pixel = kernelRow + 3 * (first + dir * i);
        const float k[3] = {loadValue(pixel), loadValue(pixel + 1), loadValue(pixel + 2)};
        for (int phase = 0; phase < 3; ++phase)
            out[phase * n + i] = simd::generate<float>([&](int l) { return k[(phase + l) % 3]; });
    }
}

/// One pass of every destination row: the steps of N kernel columns whose blocks `blocks` lists, in the order that
/// each float receives them (kernel rows as `rows` lists them, blocks ascending within a row).
template <bool Valid, int N>
void runPass(const Plan& p, Rows<float> dst, int64_t blocks, int64_t firstColumn, bool storesFirst) {
    const Rows<const float> image = {static_cast<const float*>(p.pImage), p.imageStep};
    const Rows<const float> kernel = {static_cast<const float*>(p.pKernel), p.kernelStep};
    const int64_t kw = p.kernel.width, kh = p.kernel.height, w1 = p.image.width, h1 = p.image.height;
    const int64_t pixels = Valid ? p.dst.width : w1;
    const Stretches stretches(pixels, Valid ? 0 : 3 * (N - 1), Valid && N == 6);
    // The valid shape takes kernel rows from the last up, with source rows y + j; the full shape kernel rows from the
    // last up too, which are the source rows y - j ascending.
    const int64_t units = kh * blocks, perChunk = std::max<int64_t>(1, kBook / (3 * N));
    alignas(64) V book[kBook];
    Unit list[kBook / 3];
    for (int64_t u0 = 0; u0 < units; u0 += perChunk) {
        const int64_t u1 = std::min(units, u0 + perChunk);
        for (int64_t u = u0; u < u1; ++u) {
            const int64_t j = u / blocks, b = u % blocks, column = firstColumn + 8 * b;
            V* taps = book + (u - u0) * 3 * N;
            if (Valid) buildTaps(kernel[kh - 1 - j], kw - 1 - column, -1, N, taps);
            else buildTaps(kernel[kh - 1 - j], column, 1, N, taps);
        }
        for (int64_t y = 0; y < p.dst.height; ++y) {
            int count = 0;
            bool stores = false;
            int64_t fastBegin = 0, fastEnd = INT64_MAX;
            for (int64_t u = u0; u < u1; ++u) {
                const int64_t j = u / blocks, b = u % blocks, column = firstColumn + 8 * b;
                const int64_t srcRow = Valid ? y + j : y - (kh - 1 - j);
                if (!Valid && (srcRow < 0 || srcRow >= h1)) continue;
                Unit& unit = list[count++];
                unit.spanBegin = Valid ? 0 : 3 * column;
                unit.src = Valid ? image[srcRow] + 3 * column : image[srcRow];
                unit.srcEnd = Valid ? 3 * (w1 - column) : 3 * w1;
                unit.taps = book + (u - u0) * 3 * N;
                // Only the first step of a row can store.
                if (count == 1) stores = storesFirst && b == 0 && (Valid ? j == 0 : srcRow == 0);
                fastBegin = std::max(fastBegin, unit.spanBegin + (Valid ? 0 : 3 * (N - 1)));
                fastEnd = std::min(fastEnd, unit.spanBegin + stretches.end[b8]);
            }
            if (count == 0) continue;
            if (stretches.periodic) fastEnd = 0;
            const int64_t rowBegin = Valid ? 0 : 3 * firstColumn;
            const int64_t rowEnd = Valid ? 3 * p.dst.width : 3 * (firstColumn + 8 * (blocks - 1)) + stretches.floats();
            const Pass<Valid, N> pass = {stretches, list, count, stores, rowBegin, rowEnd, fastBegin, fastEnd};
            runRow(pass, dst[y], !(Valid && storesFirst && u0 == 0));
        }
    }
}

template <bool Valid>
void convolve(const Plan& p, const Target& target) {
    const Rows<float> dst = {static_cast<float*>(target.pDst), target.dstStep};
    constexpr void (*kBands[])(const Plan&, Rows<float>, int64_t, int64_t, bool) = {
        runPass<Valid, 1>, runPass<Valid, 1>, runPass<Valid, 2>, runPass<Valid, 3>,
        runPass<Valid, 4>, runPass<Valid, 5>, runPass<Valid, 6>, runPass<Valid, 7>};
    const int64_t blocks = p.kernel.width / 8, rest = p.kernel.width % 8;
    if (blocks) runPass<Valid, 8>(p, dst, blocks, 0, true);
    if (rest) kBands[rest](p, dst, 1, 8 * blocks, blocks == 0);
}

}  // namespace

RvxStatus directValid_32f_C3(const Plan& p, const Target& target) {
    convolve<true>(p, target);
    return rvxStsNoError;
}

RvxStatus directFull_32f_C3(const Plan& p, const Target& target) {
    constexpr float kZeros[3] = {};
    fillRegion(kZeros, {static_cast<float*>(target.pDst), target.dstStep}, p.dst, kFormat<float, C3>);
    convolve<false>(p, target);
    return rvxStsNoError;
}

}  // namespace rvx::convolution
