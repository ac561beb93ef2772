// What the super-sampling bodies share: the walk over vertical periods, the arithmetic that serves single values and
// vectors alike, and the conversion of results.
#pragma once

#include <array>
#include <cmath>
#include <cstring>

#include "base/rows.h"
#include "geometry/resize/super.h"
#include "simd/simd.h"

namespace rvx::resize {

using simd::Vec;
inline constexpr int kLanes = simd::kLanes<float>;

/// a * b + c, rounded once, whether the operands are floats or vectors.
template <class A, class B, class C>
RVX_INLINE auto fused(A a, B b, C c) {
    if constexpr (std::is_same_v<A, float> && std::is_same_v<B, float> && std::is_same_v<C, float>)
        return std::fma(a, b, c);
    else return simd::fma(Vec<float>(a), Vec<float>(b), Vec<float>(c));
}

/// Converts `count` results in the current rounding mode and saturates them to T, or stores floats as they are.
template <class T, class Count>
RVX_INLINE void storeValues(T* p, Vec<float> v, Count count) {
    if constexpr (std::is_same_v<T, float>) simd::store(p, v, count);
    else simd::storeAs<T>(p, simd::toInt32<simd::Rounding::current>(v), count);
}

/// One result, by the same conversion as a vector of them.
template <class T>
RVX_INLINE void storeValue(T* p, float v) {
    storeValues(p, Vec<float>(v), 1);
}

/// Column `i` of sixteen periods from p, which lie Stride floats apart; only the first `count` periods are read.
template <int Stride, class Count>
RVX_INLINE Vec<float> columnOfPeriods(const float* p, Count count) {
    if constexpr (Stride <= 4) {
        return simd::loadStrided<Stride>(p, count);
    } else {
        const auto at = simd::iota<int32_t>() * (Stride * 4);
        if constexpr (std::is_same_v<Count, simd::Whole>) return simd::gather<float>(p, at);
        else return simd::gather<float>(p, at, simd::firstLanes<float>(count));
    }
}

template <class Count>
RVX_INLINE int64_t lanesOf(Count count) {
    if constexpr (std::is_same_v<Count, simd::Whole>) return kLanes;
    else return count;
}

/// Stores `values` results from consecutive vectors.
template <class T>
RVX_INLINE void storeRun(T* p, const Vec<float>* v, int64_t values) {
    int64_t k = 0;
    for (; (k + 1) * kLanes <= values; ++k) storeValues(p + k * kLanes, v[k], simd::whole);
    if (k * kLanes < values) storeValues(p + k * kLanes, v[k], values - k * kLanes);
}

/// Stores the pixels of `count` periods whose phases lie in one vector each, for one channel.
template <int D, class T, class Count>
RVX_INLINE void storePeriods(T* p, std::array<Vec<float>, D> phases, Count count) {
    if constexpr (D == 1) {
        storeValues(p, phases[0], count);
    } else if constexpr (D <= 4) {
        const auto pixels = simd::interleave(phases);
        storeRun(p, pixels.data(), lanesOf(count) * D);
    } else {
        Vec<float> pixels[D];
        float lanes[D * kLanes];
        for (int j = 0; j < D; ++j) simd::storeStrided<D>(lanes + j, phases[j]);
        for (int k = 0; k < D; ++k) pixels[k] = simd::load(lanes + k * kLanes);
        storeRun(p, pixels, lanesOf(count) * D);
    }
}

/// How a row of destination pixels falls into horizontal periods: a partial one at the start, whole periods, and a
/// partial one at the end. The phase of the first pixel decides whether there is a head, since every phase after the
/// first begins inside its period.
struct RowParts {
    int64_t head, periods, tail;
    int64_t headPhase;
    int64_t headStart;  ///< The head's period, as an element of the row; the whole periods start one period later.

    RowParts(const SuperAxis& x, int64_t offX, int64_t width, int64_t x0) {
        headPhase = offX % x.dst;
        head = headPhase ? std::min(width, x.dst - headPhase) : 0;
        periods = (width - head) / x.dst;
        tail = (width - head) % x.dst;
        headStart = offX / x.dst * x.src - x0;
    }
    int64_t wholeStart(int64_t src) const { return headStart + (head ? src : 0); }
};

/// For each vertical period of the tile, fills the accumulation rows of its destination rows with `len` elements from
/// the tile's first column, and calls reduce(rows, count, dst) for those `count` rows, which start at dst.
template <class T, class Reduce>
void forEachVerticalPeriod(const SuperTile<T>& tile, int64_t len, Reduce&& reduce) {
    const SuperAxis& y = tile.y;
    T* dst = tile.dst;
    const int64_t end = tile.offY + tile.height;
    for (int64_t row = tile.offY; row < end;) {
        const int64_t first = row % y.dst, start = row - first;
        const int64_t stop = start + y.dst <= end ? y.dst : end % y.dst, count = stop - first;
        const T* src = addBytes(tile.src, (start / y.dst * y.src - tile.y0) * tile.srcStep);
        ownResizeSuperSumRows(src, tile.srcStep, len, y.taps, y.taps * first, y.taps * stop, y.index, y.weight,
                              tile.rows);
        reduce(static_cast<const float* const*>(tile.rows), count, dst);
        dst = addBytes(dst, count * tile.dstStep);
        row = start + y.dst;
    }
}

}  // namespace rvx::resize
