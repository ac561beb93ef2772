// Block extrema: the least and the greatest element of each block of a grid, and of the whole image. Each row of
// blocks is folded down its columns a tile at a time, and the tile across each block. Blocks of 16 x 16 floats keep
// lanes of their own, whose order callers see where NaN or zeros of both signs meet.
#include <rvxip/extrema.h>

#include <bit>

#include "base/checks.h"
#include "base/rows.h"
#include "filter/extrema/ring.h"
#include "frame/export.h"

namespace rvx::filter::extrema {
namespace {

/// The extremes that a call gathers: minima with a minimum image, maxima with a maximum image.
enum class Kinds { min, max, both };

/// A running minimum and maximum, of vectors or of values; a kind that is not gathered keeps its start.
template <Kinds K, class V>
struct Extremes {
    static constexpr bool kMin = K != Kinds::max, kMax = K != Kinds::min;
    V lo, hi;

    RVX_INLINE static Extremes of(V v) { return {v, v}; }
    RVX_INLINE void fold(V lower, V higher) {
        if constexpr (kMin) lo = Min{}(lo, lower);
        if constexpr (kMax) hi = Max{}(hi, higher);
    }
    RVX_INLINE void fold(V v) { fold(v, v); }
    RVX_INLINE void fold(const Extremes& other) { fold(other.lo, other.hi); }
};

/// Where the block values go: the requested images, and the globals, which fold them in the order of the walk.
template <Kinds K, class T>
struct Results {
    Rows<T> mins, maxs;
    Extremes<K, T> global;

    void put(int64_t i, int64_t j, Extremes<K, T> block) {
        if constexpr (K != Kinds::max) storeValue(mins[j] + i, block.lo);
        if constexpr (K != Kinds::min) storeValue(maxs[j] + i, block.hi);
    }
    void putAndFold(int64_t i, int64_t j, Extremes<K, T> block) {
        put(i, j, block);
        global.fold(block);
    }
};

template <class T>
constexpr int64_t kTile = 4096 / sizeof(T);  // columns folded down at a time
constexpr int64_t kShortBlock = 64;  // blocks up to this wide are folded across by doubling

/// Folds `rows` rows down each of `n` columns from column x into lo[] and hi[].
template <Kinds K, class T>
void foldDown(Rows<const T> src, int64_t rows, int64_t x, int64_t n, T* lo, T* hi) {
    simd::forEachBlock<simd::kLanes<T>>(n, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        auto e = Extremes<K, simd::Vec<T>>::of(simd::load(src[0] + x + i, count));
        for (int64_t r = 1; r < rows; ++r) e.fold(simd::load(src[r] + x + i, count));
        if constexpr (K != Kinds::max) simd::store(lo + i, e.lo, count);
        if constexpr (K != Kinds::min) simd::store(hi + i, e.hi, count);
    });
}

/// The fold of n values, left to right in lanes that are then folded together.
template <class Op, class T>
T foldSegment(const T* p, int64_t n) {
    constexpr int64_t kN = simd::kLanes<T>;
    const Op op;
    if (n < kN) {
        T r = p[0];
        for (int64_t i = 1; i < n; ++i) r = op(r, p[i]);
        return r;
    }
    auto r = simd::load(p);
    int64_t i = kN;
    for (; i + kN <= n; i += kN) r = op(r, simd::load(p + i));
    // Lanes past the end fold a lane with itself, which leaves it as it is.
    if (i < n) r = op(r, simd::select(simd::firstLanes<T>(n - i), simd::load(p + i, n - i), r));
    return simd::reduce(r, op);
}

/// Turns s[c] from the fold of column c into the fold of columns c to c + width - 1, where those lie among the n, with
/// doubling runs: s[c] folds 1, 2, 4, ... columns, and the runs of width's bits are folded left to right, the shortest
/// first, into w. Returns where the folds are.
template <class Op, class T>
const T* foldAcrossShort(T* s, T* w, int64_t n, int64_t width) {
    const Op op;
    const bool single = std::has_single_bit(uint64_t(width));
    int64_t offset = 0;
    for (int64_t k = 1;; k *= 2) {
        if (!single && (width & k)) {
            // w[c] = s[c + offset] folded in, for c + offset + k <= n.
            const int64_t count = n - offset - k + 1;
            simd::forEachBlock<simd::kLanes<T>>(count, [&](int64_t c, auto m) RVX_INLINE_LAMBDA {
                const auto v = simd::load(s + c + offset, m);
                simd::store(w + c, offset ? op(simd::load(w + c, m), v) : v, m);
            });
            offset += k;
        }
        if (2 * k > width) break;
        // Reads run ahead of writes, so the runs double in place.
        simd::forEachBlock<simd::kLanes<T>>(n - 2 * k + 1, [&](int64_t c, auto m) RVX_INLINE_LAMBDA {
            simd::store(s + c, op(simd::load(s + c, m), simd::load(s + c + k, m)), m);
        });
    }
    return single ? s : w;
}

template <Kinds K, class T>
struct Scratch {
    alignas(64) T lo[kTile<T>], hi[kTile<T>];
    alignas(64) T loWide[kTile<T>], hiWide[kTile<T>];
};

/// The extremes of the block of `width` columns from column x on, `rows` rows high, in tiles of columns.
template <Kinds K, class T>
Extremes<K, T> foldBlock(Rows<const T> src, int64_t rows, int64_t x, int64_t width, Scratch<K, T>& scratch) {
    Extremes<K, T> block{};
    for (int64_t done = 0; done < width; done += kTile<T>) {
        const int64_t n = std::min(kTile<T>, width - done);
        foldDown<K>(src, rows, x + done, n, scratch.lo, scratch.hi);
        const Extremes<K, T> piece = {K != Kinds::max ? foldSegment<Min>(scratch.lo, n) : T(),
                                      K != Kinds::min ? foldSegment<Max>(scratch.hi, n) : T()};
        if (done == 0) block = piece;
        else block.fold(piece);
    }
    return block;
}

/// Folds each run of Width lanes from a multiple of Width into its first lane, with doubling runs as foldAcrossShort.
template <int Width, class Op, class V, int K = 1>
RVX_INLINE V foldRuns(V v) {
    if constexpr (K >= Width) return v;
    else return foldRuns<Width, Op, V, 2 * K>(Op{}(v, simd::swapLanes<K>(v)));
}

/// The first lanes of the runs, side by side and repeated.
template <int Width, class T>
RVX_INLINE simd::Vec<T> firstsOfRuns(simd::Vec<T> v) {
    return simd::shuffle(v, [](int i) { return i % (simd::kLanes<T> / Width) * Width; });
}

/// Blocks of Width columns, a power of two no wider than a vector, folded across in registers. The globals of integers
/// gather in lanes, in any order; those of floats fold each block in turn.
template <int Width, Kinds K, class T>
void foldNarrowBlocks(Rows<const T> band, int64_t rows, int64_t blocks, int64_t j, Results<K, T>& out,
                      Extremes<K, simd::Vec<T>>& lanes) {
    using V = simd::Vec<T>;
    constexpr int64_t kN = simd::kLanes<T>;
    simd::forEachBlock<kN>(blocks * Width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        auto e = Extremes<K, V>::of(simd::load(band[0] + x, count));
        for (int64_t r = 1; r < rows; ++r) e.fold(simd::load(band[r] + x, count));
        const V lo = firstsOfRuns<Width>(foldRuns<Width, Min>(e.lo)),
                hi = firstsOfRuns<Width>(foldRuns<Width, Max>(e.hi));
        const int64_t first = x / Width, n = simd::countOf<kN>(count) / Width;
        if constexpr (K != Kinds::max) simd::store(out.mins[j] + first, lo, n);
        if constexpr (K != Kinds::min) simd::store(out.maxs[j] + first, hi, n);
        if constexpr (std::is_integral_v<T>) {
            if (n == kN / Width) lanes.fold(lo, hi);
            else
                lanes.fold(simd::select(simd::firstLanes<T>(n), lo, lanes.lo),
                           simd::select(simd::firstLanes<T>(n), hi, lanes.hi));
        } else {
            const simd::Spilled<T, kN> los(lo), his(hi);
            for (int64_t b = 0; b < n; ++b) out.global.fold(los[b], his[b]);
        }
    });
}

template <Kinds K, class T>
using NarrowBlocks = void (*)(Rows<const T>, int64_t, int64_t, int64_t, Results<K, T>&, Extremes<K, simd::Vec<T>>&);

template <Kinds K, class T>
NarrowBlocks<K, T> narrowBlocksFor(int64_t width) {
    NarrowBlocks<K, T> chosen = nullptr;
    simd::unroll<7>([&](auto k) {
        constexpr int kWidth = 1 << k;
        if constexpr (kWidth <= simd::kLanes<T>)
            if (width == kWidth) chosen = foldNarrowBlocks<kWidth, K, T>;
    });
    return chosen;
}

/// Any block size: within a block, columns are folded down, the top row first, and then across.
template <Kinds K, class T>
void walkGeneral(Rows<const T> src, Size size, Size blockSize, Results<K, T>& out) {
    const auto [width, height] = size;
    const auto [bw, bh] = blockSize;
    const int64_t fullBlocks = width / bw;
    const NarrowBlocks<K, T> narrow = narrowBlocksFor<K, T>(bw);
    auto lanes = Extremes<K, simd::Vec<T>>::of(simd::Vec<T>(out.global.lo));
    // Otherwise tiles of whole short blocks.
    const int64_t tileBlocks = bw <= kShortBlock ? kTile<T> / bw : 0;
    Scratch<K, T> scratch;
    for (int64_t j = 0, y = 0; y < height; ++j, y += bh) {
        const int64_t rows = std::min(bh, height - y);
        const Rows<const T> band = {src[y], src.step};
        int64_t i = 0;
        if (narrow) {
            narrow(band, rows, fullBlocks, j, out, lanes);
            i = fullBlocks;
        } else if (tileBlocks) {
            for (; i < fullBlocks;) {
                const int64_t blocks = std::min(tileBlocks, fullBlocks - i), n = blocks * bw;
                foldDown<K>(band, rows, i * bw, n, scratch.lo, scratch.hi);
                const T* lo = scratch.lo;
                const T* hi = scratch.hi;
                if constexpr (K != Kinds::max) lo = foldAcrossShort<Min>(scratch.lo, scratch.loWide, n, bw);
                if constexpr (K != Kinds::min) hi = foldAcrossShort<Max>(scratch.hi, scratch.hiWide, n, bw);
                for (int64_t b = 0; b < blocks; ++b, ++i) out.putAndFold(i, j, {lo[b * bw], hi[b * bw]});
            }
        }
        for (; i < fullBlocks; ++i) out.putAndFold(i, j, foldBlock<K>(band, rows, i * bw, bw, scratch));
        if (i * bw < width) out.putAndFold(i, j, foldBlock<K>(band, rows, i * bw, width - i * bw, scratch));
    }
    if constexpr (std::is_integral_v<T>)
        if (narrow) out.global.fold(simd::reduce(lanes.lo, Min{}), simd::reduce(lanes.hi, Max{}));
}

/// The trees that fold the eight lanes of a 16 x 16 block of floats, by the lanes that each step takes, in order.
using Tree = std::array<int, 8>;
inline constexpr Tree kLeftOfPair = {4, 5, 6, 7, 0, 1, 2, 3}, kRightOfPair = {5, 4, 7, 6, 1, 0, 3, 2};
inline constexpr Tree kAlone = {2, 6, 3, 7, 0, 4, 1, 5}, kAloneSecond = {3, 7, 2, 6, 1, 5, 0, 4};

template <class Op>
float foldTree(const simd::Spilled<float, 16>& lanes, int first, const Tree& t) {
    const Op f;
    const auto at = [&](int k) { return lanes[first + t[k]]; };
    return f(f(f(at(0), at(1)), f(at(2), at(3))), f(f(at(4), at(5)), f(at(6), at(7))));
}

/// 16 x 16 blocks of floats. Lane k of a block folds columns k and k + 8 of each row in turn, and a pair of blocks
/// shares a vector, the left block in its first eight lanes. The globals are each two running values, g0 and g1.
template <Kinds K>
void walk16x16(Rows<const float> src, Size size, Results<K, float>& out, Extremes<K, float>& g1) {
    using V = simd::Vec<float>;
    using E = Extremes<K, V>;
    const auto [width, height] = size;
    const int64_t full = width / 16, edge = width % 16;
    const auto lanes = simd::iota<int32_t>() & 7;
    const auto blockValue = [](const E& e, int first, const Tree& t) {
        const simd::Spilled<float, 16> lo(e.lo), hi(e.hi);
        return Extremes<K, float>{E::kMin ? foldTree<Min>(lo, first, t) : 0.f,
                                  E::kMax ? foldTree<Max>(hi, first, t) : 0.f};
    };
    // A block alone, or at the right edge, updates g1 by a tree of its own.
    const auto putAlone = [&](int64_t i, int64_t j, const E& e) {
        out.putAndFold(i, j, blockValue(e, 0, kAlone));
        g1.fold(blockValue(e, 0, kAloneSecond));
    };
    for (int64_t j = 0, y = 0; y < height; ++j, y += 16) {
        const int64_t rows = std::min<int64_t>(16, height - y);
        const Rows<const float> band = {src[y], src.step};
        int64_t i = 0;
        // Lanes that take columns k and k + 8 from the first and the second of two loads, or from one.
        const auto lanesOf = [&](int64_t r, int64_t x, bool pair) {
            const V a = simd::load(band[r] + x);
            if (!pair) return std::pair{a, simd::swapLanes<8>(a)};
            const auto both = simd::join(a, simd::load(band[r] + x + 16));
            return std::pair{simd::shuffle<16>(both, [](int k) { return k < 8 ? k : k + 8; }),
                             simd::shuffle<16>(both, [](int k) { return k < 8 ? k + 8 : k + 16; })};
        };
        const auto foldBlocks = [&](int64_t x, bool pair) {
            auto [first, second] = lanesOf(0, x, pair);
            E e = E::of(first);
            e.fold(second);
            for (int64_t r = 1; r < rows; ++r) {
                const auto [a, b] = lanesOf(r, x, pair);
                e.fold(a), e.fold(b);
            }
            return e;
        };
        for (; i + 2 <= full; i += 2) {
            const E e = foldBlocks(16 * i, true);
            const auto left = blockValue(e, 0, kLeftOfPair), right = blockValue(e, 8, kRightOfPair);
            out.put(i, j, left), out.put(i + 1, j, right);
            out.global.fold(left), g1.fold(right);
        }
        if (i < full) putAlone(i, j, foldBlocks(16 * i, false)), ++i;
        if (edge) {
            const float* const corner = band[0] + 16 * i;
            const auto both = simd::firstLanes<float>(std::max<int64_t>(edge - 8, 0));  // lanes that take two columns
            const auto row = [&](int64_t r) { return simd::load(band[r] + 16 * i, edge); };
            V a = row(0);
            E e = E::of(a);
            if (edge > 8) e.fold(simd::swapLanes<8>(a));
            e = {simd::select(both, e.lo, a), simd::select(both, e.hi, a)};
            for (int64_t r = 1; r < rows; ++r) {
                a = row(r);
                e.fold(a);
                if (edge > 8) {
                    E twice = e;
                    twice.fold(simd::swapLanes<8>(a));
                    e = {simd::select(both, twice.lo, e.lo), simd::select(both, twice.hi, e.hi)};
                }
            }
            if (edge <= 8) {
                const auto taken = simd::maskFor<float>(lanes < int32_t(edge));
                const float p = loadValue(corner);
                e = {simd::select(taken, e.lo, p), simd::select(taken, e.hi, p)};
            }
            putAlone(i, j, e);
        }
    }
}

/// Whole 16 x 16 blocks: integers take the general walk, whose values are the same, floats their own lanes. The
/// globals are written the other way round from the general walk: the maximum first.
template <Kinds K, class T>
void walk16x16Writing(Rows<const T> src, Size size, Results<K, T>& out, T* pGlobalMin, T* pGlobalMax) {
    if constexpr (std::is_same_v<T, float>) {
        Extremes<K, float> g1 = out.global;
        walk16x16<K>(src, size, out, g1);
        Extremes<K, float> g = g1;
        g.fold(out.global);
        out.global = g;
    } else {
        walkGeneral<K>(src, size, {16, 16}, out);
    }
    if (pGlobalMax) storeValue(pGlobalMax, out.global.hi);
    if (pGlobalMin) storeValue(pGlobalMin, out.global.lo);
}

template <Kinds K, class T>
void blockExtremes(Rows<const T> src, Size size, Size blockSize, Rows<T> mins, Rows<T> maxs, T* pGlobalMin,
                   T* pGlobalMax) {
    Results<K, T> out{mins, maxs, Extremes<K, T>::of(loadValue(src.origin))};
    if (blockSize == Size{16, 16}) return walk16x16Writing<K>(src, size, out, pGlobalMin, pGlobalMax);
    walkGeneral<K>(src, size, blockSize, out);
    if (pGlobalMin) storeValue(pGlobalMin, out.global.lo);
    if (pGlobalMax) storeValue(pGlobalMax, out.global.hi);
}

template <class T>
RvxStatus blockMinMax(const T* pSrc, int srcStep, RvxiSize srcSize, T* pDstMin, int dstMinStep, T* pDstMax,
                      int dstMaxStep, RvxiSize blockSize, T* pDstGlobalMin, T* pDstGlobalMax) {
    RVX_CHECK(notNull(pSrc));
    RVX_CHECK(require(pDstMin || pDstMax, rvxStsNullPointer));
    RVX_CHECK(notEmpty(srcSize));
    RVX_CHECK(notEmpty(blockSize));
    constexpr int64_t kBytes = sizeof(T);
    RVX_CHECK(require(srcStep >= srcSize.width * kBytes, rvxStsBadStep));
    const int64_t blockRowBytes = divideUp(srcSize.width, blockSize.width) * kBytes;
    RVX_CHECK(require(!pDstMin || dstMinStep >= blockRowBytes, rvxStsBadStep));
    RVX_CHECK(require(!pDstMax || dstMaxStep >= blockRowBytes, rvxStsBadStep));
    const Rows<const T> src{pSrc, srcStep};
    const Rows<T> mins{pDstMin, dstMinStep}, maxs{pDstMax, dstMaxStep};
    if (!pDstMax) blockExtremes<Kinds::min>(src, srcSize, blockSize, mins, maxs, pDstGlobalMin, pDstGlobalMax);
    else if (!pDstMin) blockExtremes<Kinds::max>(src, srcSize, blockSize, mins, maxs, pDstGlobalMin, pDstGlobalMax);
    else blockExtremes<Kinds::both>(src, srcSize, blockSize, mins, maxs, pDstGlobalMin, pDstGlobalMax);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiBlockMinMax_8u_C1R, blockMinMax<Rvx8u>);
RVX_EXPORT(rvxiBlockMinMax_16u_C1R, blockMinMax<Rvx16u>);
RVX_EXPORT(rvxiBlockMinMax_16s_C1R, blockMinMax<Rvx16s>);
RVX_EXPORT(rvxiBlockMinMax_32f_C1R, blockMinMax<Rvx32f>);

}  // namespace rvx::filter::extrema
