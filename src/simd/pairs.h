// Loading the operands of dotPairs from a row.
#pragma once

#include "simd/memory.h"
#include "simd/permute.h"

namespace rvx::simd {

namespace detail {

/// The first `bytes` bytes from p, in a register of Bytes; nothing after them is read.
template <int Bytes>
RVX_INLINE auto loadRowStart(const uint8_t* p, int bytes) {
#if RVX_AVX512
    const __m512i v = _mm512_maskz_loadu_epi8(_bzhi_u64(~uint64_t{0}, unsigned(bytes)), p);
    if constexpr (Bytes == 32) return _mm512_castsi512_si256(v);
    else return _mm512_castsi512_si128(v);
#else
    static_assert(Bytes <= 16);
    return bytes == 16 ? loadPiece<16>(p) : loadFewBytes(p, bytes);
#endif
}

/// The M pairs from `First` on, of N. A register of pairs is picked from twice as many bytes, in one instruction.
template <int N, int First, int M>
RVX_INLINE Vec<int16_t, 2 * M> pairsOfBytes(const uint8_t* p, int distance) {
    if constexpr (kSplit<int32_t, M>) {
        return {pairsOfBytes<N, First, M / 2>(p, distance), pairsOfBytes<N, First + M / 2, M / 2>(p, distance)};
    } else {
        // The last load ends with the row's last pair. Where that would make it start before the row, one load takes
        // just the row's bytes.
        int back = First + M == N ? M - distance : 0;
        decltype(loadSmall<2 * M>(p)) bytes;
        if (First < back) {
            bytes = loadRowStart<2 * M>(p, M + distance);
            back = 0;
        } else {
            bytes = loadSmall<2 * M>(p + (First - back));
        }
        const Raw index = (iota<uint32_t, M>() * 0x10001 + (0x8000'8000 + (distance << 16) + back * 0x10001)).raw();
        return Vec<int16_t, 2 * M>::of(
            RVX_BY_ISA(_mm512_maskz_permutexvar_epi8(0x5555'5555'5555'5555, index, _mm512_zextsi256_si512(bytes)),
                       _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(bytes), index)));
    }
}

}  // namespace detail

/// Lane 2i is p[i] and lane 2i + 1 is p[i + distance], for 8u or 16s elements and a distance from 0 to 8. Nothing
/// beyond the last pair is read.
template <int N, class T, class Count = Whole>
RVX_INLINE Vec<int16_t, 2 * N> loadPairs(const T* p, int distance, Count count = whole) {
    constexpr bool kWhole = std::is_same_v<Count, Whole>;
    if constexpr (kWhole && sizeof(T) == 1) {
        return detail::pairsOfBytes<N, 0, N>(p, distance);
    } else if constexpr (kWhole && RVX_AVX512 && N > 32) {
        return {loadPairs<N / 2>(p, distance), loadPairs<N / 2>(p + N / 2, distance)};
    } else if constexpr (kWhole && RVX_AVX512 && N == 32) {
        const auto pairs = interleave(std::array{load(p), load(p + distance)});
        return {pairs[0], pairs[1]};
    } else {
        const auto* bits = reinterpret_cast<const Unsigned<T>*>(p);
        return bitCast<int16_t>(loadAs<int32_t, N>(bits, count) | loadAs<int32_t, N>(bits + distance, count) << 16);
    }
}

}  // namespace rvx::simd
