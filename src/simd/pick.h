// Filling a vector from nearby places in a row, by a pattern that is prepared once and used for many rows. It does the
// work of a gather at the price of a load and a permute.
//
// A vector has kPickParts parts, as many as the back end needs to permute bytes quickly. Each part takes its bytes from
// a window of its own, which is `Reach` (1 or 2) times as long as the part and must be readable as a whole.
#pragma once

#include "simd/memory.h"

namespace rvx::simd {

inline constexpr int kPickParts = RVX_BY_ISA(1, 4);
inline constexpr int kPartBytes = kVectorBytes / kPickParts;
/// The permutes that a pick with a reach of 2 takes, for each one with a reach of 1.
inline constexpr int kLongPickCost = RVX_BY_ISA(1, 2);
/// What storeParts costs beyond one store of a whole vector, in the same units.
inline constexpr int kPartStoreCost = RVX_BY_ISA(0, 3);
/// In a pattern, asks for a zero byte. Its top bit stays set under the sums that AVX2 makes of it.
inline constexpr uint8_t kPickZero = 0x90;

/// Byte i, of part p, is row[windows[p] + pattern[i] + shift], which must lie in the window. Picks that differ only in
/// their shift, which is the same in all lanes, share their loads.
template <int Reach>
RVX_INLINE Vec<uint8_t> pick(const uint8_t* row, const int64_t (&windows)[kPickParts], Vec<uint8_t> pattern,
                             Vec<uint8_t> shift = 0) {
    static_assert(Reach == 1 || Reach == 2);
#if RVX_AVX512
    const __mmask64 wanted = _mm512_cmpge_epi8_mask(pattern.raw(), __m512i{});
    const __m512i index = (pattern + shift).raw();
    const uint8_t* p = row + windows[0];
    if constexpr (Reach == 1) return pattern.of(_mm512_maskz_permutexvar_epi8(wanted, index, load(p).raw()));
    else return pattern.of(_mm512_maskz_permutex2var_epi8(wanted, load(p).raw(), index, load(p + 64).raw()));
#else
    using Half = Vec<uint8_t, 32>;
    const auto half = [&](int64_t low, int64_t high, Half index) RVX_INLINE_LAMBDA {
        const auto blocks = [&](int from) RVX_INLINE_LAMBDA {
            return _mm256_loadu2_m128i(reinterpret_cast<const __m128i_u*>(row + high + from),
                                       reinterpret_cast<const __m128i_u*>(row + low + from));
        };
        if constexpr (Reach == 1) return Half::of(_mm256_shuffle_epi8(blocks(0), (index + shift.lo).raw()));
        // Each shuffle gets the top bit set in the indices that are meant for the other.
        return Half::of(_mm256_shuffle_epi8(blocks(0), addSaturated(addSaturated(index, 0x70), shift.lo).raw()) |
                        _mm256_shuffle_epi8(blocks(16), (index - 16 + shift.lo).raw()));
    };
    return {half(windows[0], windows[1], pattern.lo), half(windows[2], windows[3], pattern.hi)};
#endif
}

/// Whether parts of lanes of type T at these places lie side by side, so that they make a whole vector at places[0].
template <class T>
constexpr bool partsSideBySide(const int32_t (&places)[kPickParts]) {
    constexpr int kPartLanes = kPartBytes / sizeof(T);
    for (int part = 1; part < kPickParts; ++part)
        if (places[part] - places[part - 1] != kPartLanes) return false;
    return true;
}

/// Stores part p at row + places[p], in the order of the parts: a later one may overwrite the end of an earlier one.
template <class T>
RVX_INLINE void storeParts(T* row, const int32_t (&places)[kPickParts], Vec<T> v) {
#if RVX_AVX512
    store(row + places[0], v);
#else
    // Parts that lie side by side make whole vectors, which take half the stores.
    if (partsSideBySide<T>(places)) return store(row + places[0], v);
    const auto place = [&](int part) { return reinterpret_cast<__m128i_u*>(row + places[part]); };
    _mm256_storeu2_m128i(place(1), place(0), v.lo.raw());
    _mm256_storeu2_m128i(place(3), place(2), v.hi.raw());
#endif
}

}  // namespace rvx::simd
