// Loads and stores whose lanes do not fill a vector from its start with adjacent elements.
#pragma once

#include "simd/memory.h"
#include "simd/permute.h"

namespace rvx::simd {

/// Loads the `count` elements before `end` into the last lanes; the others are zero.
template <class T>
RVX_INLINE Vec<T> loadLast(const T* end, Whole) {
    return load(end - kLanes<T>);
}

template <class T>
RVX_INLINE Vec<T> loadLast(const T* end, int64_t count) {
    constexpr int N = kLanes<T>;
    if constexpr (RVX_AVX512 || sizeof(T) >= 4) {
        return loadMasked(end - N, ~firstLanes<T>(N - count));
    } else {
        if (count == 0) return Vec<T>(0);
        T lanes[2 * N];
        store(lanes, Vec<T>(0));
        store(lanes + N, load(end - count, count));
        return load(lanes + count);
    }
}

/// Four 16-byte blocks from four addresses.
RVX_INLINE Vec<uint8_t> loadBlocks(const void* p0, const void* p1, const void* p2, const void* p3) {
    const auto block = [](const void* p)
                           RVX_INLINE_LAMBDA { return _mm_loadu_si128(static_cast<const __m128i_u*>(p)); };
#if RVX_AVX512
    const __m512i half = _mm512_inserti32x4(_mm512_castsi128_si512(block(p0)), block(p1), 1);
    return Vec<uint8_t>::of(_mm512_inserti32x4(_mm512_inserti32x4(half, block(p2), 2), block(p3), 3));
#else
    using Half = Vec<uint8_t, 32>;
    return {Half::of(detail::joinHalves(block(p0), block(p1))), Half::of(detail::joinHalves(block(p2), block(p3)))};
#endif
}

namespace detail {
/// The elements from the first to the last of `count` that lie `Stride` apart.
template <int Stride>
RVX_INLINE auto stridedSpan(auto count) {
    if constexpr (std::is_same_v<decltype(count), Whole>) return whole;
    else return (count - 1) * Stride + 1;
}
}  // namespace detail

/// Lane i is p[i * Stride], for a stride up to 4. Nothing behind the last counted element is read.
template <int Stride, class T, class Count = Whole>
RVX_INLINE Vec<T> loadStrided(const T* p, Count count = whole) {
    constexpr int N = kLanes<T>, kLast = Stride - 1;
    std::array<Vec<T>, Stride> parts;
    unroll<Stride>([&](auto k) RVX_INLINE_LAMBDA {
        const int first = k == kLast ? k * N - kLast : k * N;  // so that the last load ends on the last element
        parts[k] = load(p + first, countFrom<N>(detail::stridedSpan<Stride>(count), first));
    });
    return shuffle<N>(joinAll(parts), [](int i) { return i * Stride + (i * Stride >= kLast * N ? kLast : 0); });
}

/// Stores lane i at p[i * Stride], and neither reads nor writes the elements between.
template <int Stride, class T, class Count = Whole>
RVX_INLINE void storeStrided(T* p, Vec<T> v, Count count = whole) {
    constexpr int N = kLanes<T>;
    if constexpr (Stride == 1) {
        store(p, v, count);
    } else if constexpr (RVX_AVX512) {
        unroll<Stride>([&](auto k) RVX_INLINE_LAMBDA {
            constexpr int kFirst = decltype(k)::value * N;
            const auto chosen = generate<Unsigned<T>>([](int i) { return (kFirst + i) % Stride; }) == 0;
            const auto counted = firstLanes<T>(countFrom<N>(count * Stride, kFirst));
            storeMasked(p + kFirst, shuffle(v, [](int i) { return (kFirst + i) / Stride; }), chosen & counted);
        });
    } else {
        T lanes[N];
        store(lanes, v);
        const auto storeLane = [&](int64_t i) RVX_INLINE_LAMBDA { std::memcpy(p + i * Stride, lanes + i, sizeof(T)); };
        if constexpr (std::is_same_v<Count, Whole>) unroll<N>(storeLane);
        else
            for (int64_t i = 0; i < count; ++i) storeLane(i);
    }
}

}  // namespace rvx::simd
