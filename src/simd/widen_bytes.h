// Bytes widened to 32-bit lanes in fewer shuffles than convert takes.
#pragma once

#include "simd/memory.h"

namespace rvx::simd {

/// Bytes to 32-bit lanes with their sign, a quarter of a register at a time: seven shuffles a register on AVX2, where
/// widening twice by halves takes nine. A conversion of bytes to 32 bits is limited by these shuffles.
template <class From, int N>
requires(sizeof(From) == 1) RVX_INLINE Vec<int32_t, N> widenFourfold(Vec<From, N> v) {
    if constexpr (detail::kSplit<From, N>) {
        return {widenFourfold(v.lo), widenFourfold(v.hi)};
    } else {
        const detail::Raw r = v.raw();
#if RVX_AVX512
        const __m128i quarters[4] = {_mm512_castsi512_si128(r), _mm512_extracti32x4_epi32(r, 1),
                                     _mm512_extracti32x4_epi32(r, 2), _mm512_extracti32x4_epi32(r, 3)};
#else
        const __m128i low = _mm256_castsi256_si128(r), high = _mm256_extracti128_si256(r, 1);
        const __m128i quarters[4] = {low, _mm_unpackhi_epi64(low, low), high, _mm_unpackhi_epi64(high, high)};
#endif
        constexpr int kQuarter = N / 4;
        return {{detail::bytesToWords<From, kQuarter>(quarters[0]), detail::bytesToWords<From, kQuarter>(quarters[1])},
                {detail::bytesToWords<From, kQuarter>(quarters[2]), detail::bytesToWords<From, kQuarter>(quarters[3])}};
    }
}

}  // namespace rvx::simd
