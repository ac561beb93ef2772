// Lane-by-lane arithmetic beyond the operators.
#pragma once

#include "simd/mask.h"

namespace rvx::simd {

/// a < b ? a : b, so a NaN or a pair of zeros gives b.
template <class T, int N>
RVX_INLINE Vec<T, N> min(Vec<T, N> a, Operand<T, N> b) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<T, N>) return {min(a.lo, b.lo), min(a.hi, b.hi)};
    else if constexpr (detail::kIs<T, float>) return V::of(RVX_BY_ISA(_mm512_min_ps, _mm256_min_ps)(a.reg, b.reg));
    else if constexpr (detail::kIs<T, double>) return V::of(RVX_BY_ISA(_mm512_min_pd, _mm256_min_pd)(a.reg, b.reg));
    else {
        const detail::Register<T> x = a.reg, y = b.reg;  // GCC finds the instruction only for plain variables
        return V::of(x < y ? x : y);
    }
}

/// a > b ? a : b, so a NaN or a pair of zeros gives b.
template <class T, int N>
RVX_INLINE Vec<T, N> max(Vec<T, N> a, Operand<T, N> b) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<T, N>) return {max(a.lo, b.lo), max(a.hi, b.hi)};
    else if constexpr (detail::kIs<T, float>) return V::of(RVX_BY_ISA(_mm512_max_ps, _mm256_max_ps)(a.reg, b.reg));
    else if constexpr (detail::kIs<T, double>) return V::of(RVX_BY_ISA(_mm512_max_pd, _mm256_max_pd)(a.reg, b.reg));
    else {
        const detail::Register<T> x = a.reg, y = b.reg;
        return V::of(x > y ? x : y);
    }
}

/// A NaN gives `low`.
template <class T, int N>
RVX_INLINE Vec<T, N> clamp(Vec<T, N> v, Operand<T, N> low, Operand<T, N> high) {
    return min(max(v, low), high);
}

/// Clears the sign bit of a floating-point lane. The most negative integer stays as it is.
template <class T, int N>
RVX_INLINE Vec<T, N> abs(Vec<T, N> v) {
    using V = Vec<T, N>;
    if constexpr (std::is_unsigned_v<T>) return v;
    else if constexpr (std::is_floating_point_v<T>) return v & ~V(T(-0.0));
    else if constexpr (detail::kSplit<T, N>) return {abs(v.lo), abs(v.hi)};
    else if constexpr (sizeof(T) == 1) return V::of(RVX_BY_ISA(_mm512_abs_epi8, _mm256_abs_epi8)(v.raw()));
    else if constexpr (sizeof(T) == 2) return V::of(RVX_BY_ISA(_mm512_abs_epi16, _mm256_abs_epi16)(v.raw()));
    else if constexpr (sizeof(T) == 4) return V::of(RVX_BY_ISA(_mm512_abs_epi32, _mm256_abs_epi32)(v.raw()));
    else return max(v, -v);
}

template <class T, int N>
requires(sizeof(T) <= 2) RVX_INLINE Vec<T, N> addSaturated(Vec<T, N> a, Operand<T, N> b) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<T, N>) return {addSaturated(a.lo, b.lo), addSaturated(a.hi, b.hi)};
    else if constexpr (detail::kIs<T, uint8_t>)
        return V::of(RVX_BY_ISA(_mm512_adds_epu8, _mm256_adds_epu8)(a.raw(), b.raw()));
    else if constexpr (detail::kIs<T, int8_t>)
        return V::of(RVX_BY_ISA(_mm512_adds_epi8, _mm256_adds_epi8)(a.raw(), b.raw()));
    else if constexpr (detail::kIs<T, uint16_t>)
        return V::of(RVX_BY_ISA(_mm512_adds_epu16, _mm256_adds_epu16)(a.raw(), b.raw()));
    else return V::of(RVX_BY_ISA(_mm512_adds_epi16, _mm256_adds_epi16)(a.raw(), b.raw()));
}

template <class T, int N>
requires(sizeof(T) <= 2) RVX_INLINE Vec<T, N> subSaturated(Vec<T, N> a, Operand<T, N> b) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<T, N>) return {subSaturated(a.lo, b.lo), subSaturated(a.hi, b.hi)};
    else if constexpr (detail::kIs<T, uint8_t>)
        return V::of(RVX_BY_ISA(_mm512_subs_epu8, _mm256_subs_epu8)(a.raw(), b.raw()));
    else if constexpr (detail::kIs<T, int8_t>)
        return V::of(RVX_BY_ISA(_mm512_subs_epi8, _mm256_subs_epi8)(a.raw(), b.raw()));
    else if constexpr (detail::kIs<T, uint16_t>)
        return V::of(RVX_BY_ISA(_mm512_subs_epu16, _mm256_subs_epu16)(a.raw(), b.raw()));
    else return V::of(RVX_BY_ISA(_mm512_subs_epi16, _mm256_subs_epi16)(a.raw(), b.raw()));
}

/// |a - b| of integers, which always fits the unsigned type.
template <class T, int N>
RVX_INLINE Vec<Unsigned<T>, N> absDifference(Vec<T, N> a, Operand<T, N> b) {
    return bitCast<Unsigned<T>>(max(a, b) - min(a, b));
}

/// (a + b + 1) >> 1 without overflow.
template <class T, int N>
requires detail::kIs<T, uint8_t, uint16_t> RVX_INLINE Vec<T, N> average(Vec<T, N> a, Operand<T, N> b) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<T, N>) return {average(a.lo, b.lo), average(a.hi, b.hi)};
    else if constexpr (sizeof(T) == 1) return V::of(RVX_BY_ISA(_mm512_avg_epu8, _mm256_avg_epu8)(a.raw(), b.raw()));
    else return V::of(RVX_BY_ISA(_mm512_avg_epu16, _mm256_avg_epu16)(a.raw(), b.raw()));
}

/// (a * b) >> 16.
template <class T, int N>
requires(sizeof(T) == 2) RVX_INLINE Vec<T, N> mulHigh(Vec<T, N> a, Operand<T, N> b) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<T, N>) return {mulHigh(a.lo, b.lo), mulHigh(a.hi, b.hi)};
    else if constexpr (std::is_signed_v<T>)
        return V::of(RVX_BY_ISA(_mm512_mulhi_epi16, _mm256_mulhi_epi16)(a.raw(), b.raw()));
    else return V::of(RVX_BY_ISA(_mm512_mulhi_epu16, _mm256_mulhi_epu16)(a.raw(), b.raw()));
}

/// (a * b + 0x4000) >> 15.
template <int N>
RVX_INLINE Vec<int16_t, N> mulRoundQ15(Vec<int16_t, N> a, Operand<int16_t, N> b) {
    if constexpr (detail::kSplit<int16_t, N>) return {mulRoundQ15(a.lo, b.lo), mulRoundQ15(a.hi, b.hi)};
    else return Vec<int16_t, N>::of(RVX_BY_ISA(_mm512_mulhrs_epi16, _mm256_mulhrs_epi16)(a.raw(), b.raw()));
}

/// Lane i is the whole product a[2i] * b[2i] of 32-bit integers.
template <class T, int N>
requires detail::kIs<T, int32_t, uint32_t> RVX_INLINE Vec<Wider<T>, N / 2> mulEvenLanes(Vec<T, N> a, Operand<T, N> b) {
    using V = Vec<Wider<T>, N / 2>;
    if constexpr (detail::kSplit<T, N>) return {mulEvenLanes(a.lo, b.lo), mulEvenLanes(a.hi, b.hi)};
    else if constexpr (std::is_signed_v<T>)
        return V::of(RVX_BY_ISA(_mm512_mul_epi32, _mm256_mul_epi32)(a.raw(), b.raw()));
    else return V::of(RVX_BY_ISA(_mm512_mul_epu32, _mm256_mul_epu32)(a.raw(), b.raw()));
}

/// Lane i is a[2i] * b[2i] + a[2i + 1] * b[2i + 1], wrapped.
template <int N>
RVX_INLINE Vec<int32_t, N / 2> dotPairs(Vec<int16_t, N> a, Operand<int16_t, N> b) {
    if constexpr (detail::kSplit<int16_t, N>) return {dotPairs(a.lo, b.lo), dotPairs(a.hi, b.hi)};
    else return Vec<int32_t, N / 2>::of(RVX_BY_ISA(_mm512_madd_epi16, _mm256_madd_epi16)(a.raw(), b.raw()));
}

/// Lane i is a[2i] * b[2i] + a[2i + 1] * b[2i + 1], saturated.
template <int N>
RVX_INLINE Vec<int16_t, N / 2> dotPairs(Vec<uint8_t, N> a, Operand<int8_t, N> b) {
    if constexpr (detail::kSplit<uint8_t, N>) return {dotPairs(a.lo, b.lo), dotPairs(a.hi, b.hi)};
    else return Vec<int16_t, N / 2>::of(RVX_BY_ISA(_mm512_maddubs_epi16, _mm256_maddubs_epi16)(a.raw(), b.raw()));
}

/// sum + dotPairs(a, b).
template <int N>
RVX_INLINE Vec<int32_t, N / 2> addDotPairs(Vec<int32_t, N / 2> sum, Vec<int16_t, N> a, Operand<int16_t, N> b) {
#if RVX_AVX512
    if constexpr (detail::kSplit<int16_t, N>) return {addDotPairs(sum.lo, a.lo, b.lo), addDotPairs(sum.hi, a.hi, b.hi)};
    else return Vec<int32_t>::of(_mm512_dpwssd_epi32(sum.raw(), a.raw(), b.raw()));
#else
    return sum + dotPairs(a, b);
#endif
}

/// Lane i is sum[i] plus the four products a[4i + k] * b[4i + k].
template <int N>
RVX_INLINE Vec<int32_t, N / 4> addDotQuads(Vec<int32_t, N / 4> sum, Vec<uint8_t, N> a, Operand<int8_t, N> b) {
#if RVX_AVX512
    if constexpr (detail::kSplit<uint8_t, N>) return {addDotQuads(sum.lo, a.lo, b.lo), addDotQuads(sum.hi, a.hi, b.hi)};
    else return Vec<int32_t>::of(_mm512_dpbusd_epi32(sum.raw(), a.raw(), b.raw()));
#else
    const auto words = bitCast<uint16_t>(a);
    const auto factors = bitCast<int16_t>(b);
    return sum + dotPairs(bitCast<int16_t>(words & 0xFF), factors << 8 >> 8) +
           dotPairs(bitCast<int16_t>(words >> 8), factors >> 8);
#endif
}

/// Lane i is the sum of |a - b| over the eight bytes from 8i.
template <int N>
RVX_INLINE Vec<uint64_t, N / 8> sumAbsDifferences(Vec<uint8_t, N> a, Operand<uint8_t, N> b) {
    if constexpr (detail::kSplit<uint8_t, N>) return {sumAbsDifferences(a.lo, b.lo), sumAbsDifferences(a.hi, b.hi)};
    else return Vec<uint64_t, N / 8>::of(RVX_BY_ISA(_mm512_sad_epu8, _mm256_sad_epu8)(a.raw(), b.raw()));
}

/// In each 16-byte block, lane i of the eight 16-bit results is the sum over k < 4 of |a[From + i + k] - b[4 Quad + k]|,
/// bytes counted from the block's start: eight overlapping windows of a against one group of four bytes of b. From is
/// 0 or 4.
template <int From, int Quad, int N>
RVX_INLINE Vec<uint16_t, N / 2> sumAbsDifferencesOfQuads(Vec<uint8_t, N> a, Operand<uint8_t, N> b) {
    static_assert((From == 0 || From == 4) && Quad >= 0 && Quad < 4);
    constexpr int kBlock = Quad | From / 4 << 2, kControl = kBlock | kBlock << 3;
    if constexpr (detail::kSplit<uint8_t, N>) {
        return {sumAbsDifferencesOfQuads<From, Quad>(a.lo, b.lo), sumAbsDifferencesOfQuads<From, Quad>(a.hi, b.hi)};
    } else {
#if RVX_AVX512
        const __m256i lo =
            _mm256_mpsadbw_epu8(_mm512_castsi512_si256(a.raw()), _mm512_castsi512_si256(b.raw()), kControl);
        const __m256i hi =
            _mm256_mpsadbw_epu8(_mm512_extracti64x4_epi64(a.raw(), 1), _mm512_extracti64x4_epi64(b.raw(), 1), kControl);
        return Vec<uint16_t, N / 2>::of(_mm512_inserti64x4(_mm512_castsi256_si512(lo), hi, 1));
#else
        return Vec<uint16_t, N / 2>::of(_mm256_mpsadbw_epu8(a.raw(), b.raw(), kControl));
#endif
    }
}

// The fused operations round once: fma is a * b + c, fms is a * b - c, fnma is c - a * b.
#define RVX_FUSED(name, singles, doubles)                                                             \
    template <class T, int N>                                                                         \
    RVX_INLINE Vec<T, N> name(Vec<T, N> a, Operand<T, N> b, Operand<T, N> c) {                        \
        if constexpr (detail::kSplit<T, N>) return {name(a.lo, b.lo, c.lo), name(a.hi, b.hi, c.hi)};  \
        else if constexpr (detail::kIs<T, float>) return Vec<T, N>::of(singles(a.reg, b.reg, c.reg)); \
        else return Vec<T, N>::of(doubles(a.reg, b.reg, c.reg));                                      \
    }
RVX_FUSED(fma, RVX_BY_ISA(_mm512_fmadd_ps, _mm256_fmadd_ps), RVX_BY_ISA(_mm512_fmadd_pd, _mm256_fmadd_pd))
RVX_FUSED(fms, RVX_BY_ISA(_mm512_fmsub_ps, _mm256_fmsub_ps), RVX_BY_ISA(_mm512_fmsub_pd, _mm256_fmsub_pd))
RVX_FUSED(fnma, RVX_BY_ISA(_mm512_fnmadd_ps, _mm256_fnmadd_ps), RVX_BY_ISA(_mm512_fnmadd_pd, _mm256_fnmadd_pd))
/// a * b - c in even lanes, a * b + c in odd lanes: the last step of a complex product.
RVX_FUSED(fmaddsub, RVX_BY_ISA(_mm512_fmaddsub_ps, _mm256_fmaddsub_ps),
          RVX_BY_ISA(_mm512_fmaddsub_pd, _mm256_fmaddsub_pd))
/// a * b + c in even lanes, a * b - c in odd lanes.
RVX_FUSED(fmsubadd, RVX_BY_ISA(_mm512_fmsubadd_ps, _mm256_fmsubadd_ps),
          RVX_BY_ISA(_mm512_fmsubadd_pd, _mm256_fmsubadd_pd))
#undef RVX_FUSED

/// from + t * (to - from). The difference is rounded, and then the product and the sum once together.
template <class T, int N>
RVX_INLINE Vec<T, N> lerp(Vec<T, N> from, Vec<T, N> to, Operand<T, N> t) {
    return fma(to - from, t, from);
}

template <class T, int N>
RVX_INLINE Vec<T, N> sqrt(Vec<T, N> v) {
    if constexpr (detail::kSplit<T, N>) return {sqrt(v.lo), sqrt(v.hi)};
    else if constexpr (detail::kIs<T, float>) return Vec<T, N>::of(RVX_BY_ISA(_mm512_sqrt_ps, _mm256_sqrt_ps)(v.reg));
    else return Vec<T, N>::of(RVX_BY_ISA(_mm512_sqrt_pd, _mm256_sqrt_pd)(v.reg));
}

/// The magnitude of one value with the sign of another.
template <class T, int N>
RVX_INLINE Vec<T, N> copySign(Operand<T, N> magnitude, Vec<T, N> sign) {
    return abs(magnitude) | (sign & T(-0.0));
}

}  // namespace rvx::simd
