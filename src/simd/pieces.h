// Stores of pieces of a vector, each to an address of its own: the inverse of loadPieces for whole blocks. Kept out of
// simd.h, so that only the kernels that store so include it.
#pragma once

#include "simd/memory.h"
#include "simd/vec.h"

namespace rvx::simd {

/// Stores the pieces of `Lanes` lanes, 16 or 32 bytes each, piece i at address(i), and writes no other byte.
template <int Lanes, class T, int N, class F>
RVX_INLINE void storePieces(Vec<T, N> v, F address) {
    constexpr int kBytes = Lanes * int(sizeof(T));
    static_assert(kBytes == 16 || kBytes == 32);
    if constexpr (detail::kSplit<T, N>) {
        storePieces<Lanes>(v.lo, address);
        storePieces<Lanes>(v.hi, [&](int i) RVX_INLINE_LAMBDA { return address(i + N / 2 / Lanes); });
    } else if constexpr (kBytes == detail::kRegisterBytes) {
        store(address(0), v);
    } else {
        unroll<detail::kRegisterBytes / kBytes>([&](auto i) RVX_INLINE_LAMBDA {
            void* const to = address(int(i));
#if RVX_AVX512
            if constexpr (kBytes == 16)
                _mm_storeu_si128(static_cast<__m128i_u*>(to), _mm512_extracti32x4_epi32(v.raw(), i));
            else _mm256_storeu_si256(static_cast<__m256i_u*>(to), _mm512_extracti64x4_epi64(v.raw(), i));
#else
            _mm_storeu_si128(static_cast<__m128i_u*>(to), _mm256_extracti128_si256(v.raw(), i));
#endif
        });
    }
}

}  // namespace rvx::simd
