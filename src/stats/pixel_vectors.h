// Ways to have interleaved pixels in vectors so that the channel of each lane is known.
#pragma once

#include <array>

#include "base/map_rows.h"
#include "simd/simd.h"

namespace rvx::stats {

template <class T, size_t Count, int N = simd::kLanes<T>>
using Vectors = std::array<simd::Vec<T, N>, Count>;

/// Loads `count` consecutive elements into several vectors, each element converted to To.
template <int Count, class To, int N = simd::kLanes<To>, class T, class Elements>
RVX_INLINE Vectors<To, Count, N> loadVectors(const T* p, Elements count) {
    Vectors<To, Count, N> v;
    simd::unroll<Count>(
        [&](auto k) RVX_INLINE_LAMBDA { v[k] = simd::loadAs<To, N>(p + k * N, simd::countFrom<N>(count, k * N)); });
    return v;
}

/// Undoes loadVectors, except for the alpha of AC4.
template <class Layout, class T, size_t Count, int N, class Elements>
RVX_INLINE void storeVectors(T* p, const Vectors<T, Count, N>& v, Elements count) {
    simd::unroll<Count>([&](auto k) RVX_INLINE_LAMBDA {
        const auto n = simd::countFrom<N>(count, k * N);
        if constexpr (Layout::kKeepsAlpha) simd::storeBlended(p + k * N, v[k], colorLanes<T, N>(), n);
        else simd::store(p + k * N, v[k], n);
    });
}

/// The elements of the whole pixels in one vector. Loads this far apart keep channel i % C in lane i.
template <class T, int C>
inline constexpr int kPixelLanes = simd::kLanes<T> / C* C;

/// Calls block(x, count) for loads kPixelLanes apart, from x to the row's end. With three channels they overlap.
template <class T, int C, class F>
RVX_INLINE void forEachPixelVector(int64_t x, int64_t length, F&& block) {
    for (; x + simd::kLanes<T> <= length; x += kPixelLanes<T, C>) block(x, simd::whole);
    if (x < length) block(x, length - x);
}

/// The lanes of vector `index` in a run of pixels that hold `channel`, as bits.
template <class T, int C>
constexpr uint64_t channelBits(int channel, int index = 0) {
    constexpr uint64_t kFirstOfEach = C == 1 ? ~uint64_t{0} : C == 3 ? 0x9249'2492'4924'9249 : 0x1111'1111'1111'1111;
    return kFirstOfEach << (channel + (C - 1) * index * simd::kLanes<T>) % C;
}

namespace sorting {

/// Exchanges the odd runs of `Length` lanes in a with the even runs in b.
template <int Length, class T>
RVX_INLINE void exchangeRuns(simd::Vec<T>& a, simd::Vec<T>& b) {
    using Run = std::conditional_t<Length == 1, simd::Unsigned<T>, simd::Wider<simd::Unsigned<T>>>;
    using TwoRuns = simd::Wider<Run>;
    const auto even = simd::maskFromBits<Run>(0x5555'5555'5555'5555);
    const auto up = simd::bitCast<Run>(simd::bitCast<TwoRuns>(b) << 8 * sizeof(Run));
    const auto down = simd::bitCast<Run>(simd::bitCast<TwoRuns>(a) >> 8 * sizeof(Run));
    a = simd::bitCast<T>(select(even, simd::bitCast<Run>(a), up));
    b = simd::bitCast<T>(select(even, down, simd::bitCast<Run>(b)));
}

/// Lane i of three consecutive vectors holds three different channels, so no value has to change its lane.
template <bool Undo, class T>
RVX_INLINE Vectors<T, 3> sortThree(Vectors<T, 3> v) {
    v = {inRegisters(v[0]), inRegisters(v[1]), inRegisters(v[2])};
    Vectors<T, 3> result;
    simd::unroll<3>([&](auto k) RVX_INLINE_LAMBDA {
        const auto takes = [k](int from) RVX_INLINE_LAMBDA {
            return simd::maskFromBits<T>(Undo ? channelBits<T, 3>(from, k) : channelBits<T, 3>(k, from));
        };
        result[k] = select(takes(0), v[0], select(takes(1), v[1], v[2]));
    });
    return result;
}

}  // namespace sorting

/// Turns C consecutive vectors of pixels, of 8- or 16-bit elements, into one vector for each channel. The pixels
/// lose their order, which spares the permutes across whole vectors that simd::deinterleave needs.
template <int C, bool Undo = false, class T, size_t Count>
RVX_INLINE Vectors<T, Count> sortChannels(Vectors<T, Count> v) {
    if constexpr (C == 3) return sorting::sortThree<Undo>(v);
    if constexpr (C == 4) {  // a transposition of 4 x 4 lanes, which undoes itself
        sorting::exchangeRuns<1>(v[0], v[1]), sorting::exchangeRuns<1>(v[2], v[3]);
        sorting::exchangeRuns<2>(v[0], v[2]), sorting::exchangeRuns<2>(v[1], v[3]);
    }
    return v;
}

template <int C, class T, size_t Count>
RVX_INLINE Vectors<T, Count> unsortChannels(const Vectors<T, Count>& v) {
    return sortChannels<C, true>(v);
}

}  // namespace rvx::stats
