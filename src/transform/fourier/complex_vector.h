// Eight complex values in a vector: their arithmetic, and the moves between rows and lanes.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <functional>
#include <type_traits>

#include <rvxip/types.h>
#include "simd/simd.h"

namespace rvx::fourier {

using Complex = Rvx32fc;
/// Eight (re, im) pairs. A float stands for a real constant that scales both parts.
using Cv = simd::Vec<float>;
inline constexpr int kWidth = 8;
/// The values that one register holds: a Cv where a register holds one, else half of one. Butterflies take either, so
/// that a block of them fits the registers.
using Cr = simd::Vec<float, simd::kRegisterLanes<float>>;
inline constexpr int kRegisterWidth = simd::kRegisterLanes<float> / 2;
template <size_t N, class V = Cv>
using Values = std::array<V, N>;

RVX_INLINE const float* asFloats(const Complex* p) { return reinterpret_cast<const float*>(p); }
RVX_INLINE float* asFloats(Complex* p) { return reinterpret_cast<float*>(p); }
RVX_INLINE const Complex* asComplex(const float* p) { return reinterpret_cast<const Complex*>(p); }
RVX_INLINE Complex* asComplex(float* p) { return reinterpret_cast<Complex*>(p); }

template <class V = Cv, class Count = simd::Whole>
RVX_INLINE V loadComplex(const Complex* p, Count count = {}) {
    return simd::load<V::kSize>(asFloats(p), count * 2);
}
template <class V, class Count = simd::Whole>
RVX_INLINE void storeComplex(Complex* p, V v, Count count = {}) {
    simd::store(asFloats(p), v, count * 2);
}

/// Up to eight floats as the real parts of values, and back.
template <class Count>
RVX_INLINE Cv loadReal(const float* p, Count count) {
    const Cv samples = simd::load(p, simd::countOf<kWidth>(count));  // lanes from 8 on are zero
    return simd::shuffle(samples, [](int i) { return i / 2 + i % 2 * kWidth; });
}
template <class Count>
RVX_INLINE void storeReal(float* p, Cv v, Count count) {
    simd::store(p, simd::shuffle(v, [](int i) { return i < kWidth ? 2 * i : -1; }), simd::countOf<kWidth>(count));
}

template <class V = Cv>
RVX_INLINE V broadcast(Complex z) {
    return simd::bitCast<float>(simd::Vec<double, V::kSize / 2>(__builtin_bit_cast(double, z)));
}
template <class V>
RVX_INLINE V swapParts(V v) {
    return simd::swapLanes<1>(v);
}
template <class V>
RVX_INLINE V conj(V v) {
    return v ^ broadcast<V>({0.0f, -0.0f});
}

/// The first `count` groups of values in reverse order.
template <int Group = 1, class Count>
RVX_INLINE Cv reversed(Cv v, Count count) {
    constexpr int kFloats = 2 * Group, kGroups = kWidth / Group;
    constexpr auto fromLast = [](int i) { return i % kFloats - i / kFloats * kFloats; };
    if constexpr (std::is_same_v<Count, simd::Whole>)
        return simd::shuffle(v, [](int i) { return (kGroups - 1) * kFloats + decltype(fromLast){}(i); });
    else return simd::permute(v, simd::generate<int32_t>(fromLast) + int32_t((count - 1) * kFloats));
}

/// a + i b and a - i b, one rounding for each part.
template <class V>
RVX_INLINE V addI(V a, V b) {
    return fma(swapParts(b), broadcast<V>({-1, 1}), a);
}
template <class V>
RVX_INLINE V subI(V a, V b) {
    return fnma(swapParts(b), broadcast<V>({-1, 1}), a);
}

/// A multiplier with its real part, and its imaginary part, in both lanes of each value.
template <class V = Cv>
struct TwiddleOf {
    V re, im;

    RVX_INLINE TwiddleOf(V realParts, V imaginaryParts) : re(realParts), im(imaginaryParts) {}
    RVX_INLINE TwiddleOf(const Complex& w) : re(w.re), im(w.im) {}
    RVX_INLINE TwiddleOf(V w)
        : re(simd::shuffle(w, [](int i) { return i & ~1; })), im(simd::shuffle(w, [](int i) { return i | 1; })) {}
};
using Twiddle = TwiddleOf<>;

/// Which products of a complex multiplication are rounded before the sum; the others are fused with it.
enum class Rounds { sine, cosine, both };

template <Rounds R = Rounds::sine, class V>
RVX_INLINE V times(V x, std::type_identity_t<TwiddleOf<V>> w) {
    if constexpr (R == Rounds::sine) return fmaddsub(x, w.re, swapParts(x) * w.im);
    else if constexpr (R == Rounds::cosine) return fma(swapParts(x), w.im ^ broadcast<V>({-0.0f, 0.0f}), x * w.re);
    else return addI(x * w.re, x * w.im);
}

/// Transposes W x W complex values, W vectors of W each, as bits. Each round exchanges the off-diagonal blocks of one
/// size.
template <int Block = 1, class V, size_t W>
RVX_INLINE Values<W, V> transposed(Values<W, V> rows) {
    static_assert(2 * W == V::kSize);
    constexpr int kW = int(W);
    simd::unroll<kW / 2>([&](auto n) RVX_INLINE_LAMBDA {
        constexpr int kUpper = n / Block * 2 * Block + n % Block;
        const auto both = simd::bitCast<double>(simd::join(rows[kUpper], rows[kUpper + Block]));
        rows[kUpper] =
            simd::bitCast<float>(simd::shuffle<kW>(both, [](int i) { return i & Block ? int(W) + i - Block : i; }));
        rows[kUpper + Block] =
            simd::bitCast<float>(simd::shuffle<kW>(both, [](int i) { return i & Block ? int(W) + i : i + Block; }));
    });
    if constexpr (2 * Block < kW) return transposed<2 * Block>(rows);
    else return rows;
}

/// Up to eight rows that are, or become, the lanes of a run of vectors.
template <class T>
struct LaneRows {
    T* row[kWidth];
    int64_t count;

    /// Row l starts at start(l). The unused lanes repeat the last row, so that loads need no test.
    template <class Start>
    RVX_INLINE LaneRows(int64_t rows, Start&& start) : count(rows) {
        row[0] = start(0);
        simd::unroll<kWidth - 1>([&](auto l) RVX_INLINE_LAMBDA { row[l + 1] = l + 1 < rows ? start(l + 1) : row[l]; });
    }
};

/// Calls put(i, v) for i = 0 to length - 1, with element i of row l in lane l of v.
template <class T, class Put>
RVX_INLINE void rowsToLanes(const LaneRows<T>& rows, int64_t length, Put&& put) {
    simd::forEachBlock<kWidth>(length, [&](int64_t first, auto count) RVX_INLINE_LAMBDA {
        Values<kWidth> tile;
        simd::unroll<kWidth>([&](auto l) RVX_INLINE_LAMBDA { tile[l] = loadComplex(rows.row[l] + first, count); });
        tile = transposed(tile);
        simd::unroll<kWidth>([&](auto i) RVX_INLINE_LAMBDA {
            if (i < simd::countOf<kWidth>(count)) put(first + i, tile[i]);
        });
    });
}

/// Writes lane l of get(i) to element i of row l, for i = 0 to length - 1.
template <class Get>
requires std::invocable<Get, int64_t> RVX_INLINE void lanesToRows(Get&& get, int64_t length,
                                                                  const LaneRows<Complex>& rows) {
    simd::forEachBlock<kWidth>(length, [&](int64_t first, auto count) RVX_INLINE_LAMBDA {
        Values<kWidth> tile;
        simd::unroll<kWidth>(
            [&](auto i) RVX_INLINE_LAMBDA { tile[i] = i < simd::countOf<kWidth>(count) ? get(first + i) : Cv(0); });
        tile = transposed(tile);
        simd::unroll<kWidth>([&](auto l) RVX_INLINE_LAMBDA {
            if (l < rows.count) storeComplex(rows.row[l] + first, tile[l], count);
        });
    });
}

/// The same for vectors in memory, through map(v) for each register v of them. The tiles are a register's worth of
/// values square, which on two-register vectors spares the shuffles that pick from both registers of each.
template <class Map = std::identity>
RVX_INLINE void lanesToRows(const Cv* lanes, int64_t length, const LaneRows<Complex>& rows, Map&& map = {}) {
    const Complex* const values = reinterpret_cast<const Complex*>(lanes);
    simd::forEachBlock<kRegisterWidth>(length, [&](int64_t first, auto count) RVX_INLINE_LAMBDA {
        simd::unroll<kWidth / kRegisterWidth>([&](auto part) RVX_INLINE_LAMBDA {
            constexpr int kFirstRow = part * kRegisterWidth;
            if (kFirstRow >= rows.count) return;
            Values<kRegisterWidth, Cr> tile;
            simd::unroll<kRegisterWidth>([&](auto i) RVX_INLINE_LAMBDA {
                tile[i] = i < simd::countOf<kRegisterWidth>(count)
                              ? map(loadComplex<Cr>(values + (first + i) * kWidth + kFirstRow))
                              : Cr(0);
            });
            tile = transposed(tile);
            simd::unroll<kRegisterWidth>([&](auto l) RVX_INLINE_LAMBDA {
                if (kFirstRow + l < rows.count) storeComplex(rows.row[kFirstRow + l] + first, tile[l], count);
            });
        });
    });
}

/// dst[length - 1 - i] = conj(src[i]): one half of a real signal's spectrum from the other.
RVX_INLINE void mirrorConjugate(const Complex* src, Complex* dst, int64_t length) {
    simd::forEachBlock<kWidth>(length, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        storeComplex(dst + (length - i - simd::countOf<kWidth>(count)),
                     conj(reversed(loadComplex(src + i, count), count)), count);
    });
}

}  // namespace rvx::fourier
