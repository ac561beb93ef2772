// The avx512 back end's instructions in portable code, for running that back end on a processor without them.
// Only the emulated build includes this; the shipped library uses the instructions themselves.
//
// Most instructions come from SIMDe. What it lacks, or gets wrong, is written out here lane by lane, as the
// instruction is documented: conversions round under the current rounding mode unless they say otherwise and give
// the "integer indefinite" value (the lowest integer) for NaN and values out of range; masked loads and stores touch
// only the bytes of the lanes they keep; gathers read only their kept lanes.
#pragma once

#define SIMDE_ENABLE_NATIVE_ALIASES
// Calls, not inlined bodies: GCC 12 fails on kernels with thousands of the emulation's loops inlined.
#define SIMDE_NO_INLINE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <simde/x86/avx512.h>
#pragma GCC diagnostic pop

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace rvx::simd::emulated {

template <class T, int Bytes>
struct LanesOf {
    typedef T Type __attribute__((vector_size(Bytes)));
};
template <class T, int Bytes>
using Lanes = typename LanesOf<T, Bytes>::Type;

template <class T, int Bytes = 64, class From>
inline Lanes<T, Bytes> lanes(From v) {
    static_assert(sizeof(From) == Bytes);
    return __builtin_bit_cast(Lanes<T, Bytes>, v);
}
template <class To, class V>
inline To raw(V v) {
    return __builtin_bit_cast(To, v);
}

// The comparison predicates of the integer mask compares.
template <class T>
inline bool holds(T a, T b, int predicate) {
    switch (predicate & 7) {
    case 0: return a == b;
    case 1: return a < b;
    case 2: return a <= b;
    case 3: return false;
    case 4: return a != b;
    case 5: return a >= b;
    case 6: return a > b;
    default: return true;
    }
}

template <class T>
inline uint64_t compare(__m512i a, __m512i b, int predicate) {
    const auto x = lanes<T>(a), y = lanes<T>(b);
    uint64_t mask = 0;
    for (int i = 0; i < int(64 / sizeof(T)); ++i) mask |= uint64_t(holds<T>(x[i], y[i], predicate)) << i;
    return mask;
}

// Rounds to a whole number under one of the instruction's rounding codes (4 and above: the current mode).
template <class F>
inline F roundBy(F x, int code) {
    if (code & 4) return std::nearbyint(x);
    switch (code & 3) {
    case 1: return std::floor(x);
    case 2: return std::ceil(x);
    case 3: return std::trunc(x);
    default: {
        const F low = std::floor(x), rest = x - low;  // exact
        if (rest > F(0.5)) return low + 1;
        if (rest < F(0.5)) return low;
        return std::fmod(low, F(2)) == 0 ? low : low + 1;
    }
    }
}

template <class I, class F>
inline I toInteger(F whole) {
    constexpr F limit = F(2) * F(I(1) << (sizeof(I) * 8 - 2));  // 2^(bits - 1), exact
    if (!(whole >= -limit && whole < limit)) return std::numeric_limits<I>::min();
    return I(whole);
}

template <class I, class F, class To, class From>
inline To convertLanes(From v, int code) {
    constexpr int kCount = sizeof(From) / sizeof(F);
    const auto in = lanes<F, sizeof(From)>(v);
    Lanes<I, kCount * sizeof(I)> out;
    for (int i = 0; i < kCount; ++i) out[i] = toInteger<I>(roundBy(in[i], code));
    return raw<To>(out);
}

// Converts lanes exactly or, for narrowing floats and integers to floats, under the current rounding mode.
template <class ToLane, class FromLane, class To, class From>
inline To castLanes(From v) {
    constexpr int kCount = sizeof(From) / sizeof(FromLane);
    const auto in = lanes<FromLane, sizeof(From)>(v);
    Lanes<ToLane, kCount * sizeof(ToLane)> out;
    for (int i = 0; i < kCount; ++i) out[i] = ToLane(in[i]);
    return raw<To>(out);
}

// Even lanes get a * b - c and odd lanes a * b + c (or the other way round when `subtractOdd`), with one rounding.
template <class F, class V>
inline V fusedAlternating(V a, V b, V c, bool subtractOdd) {
    auto x = lanes<F>(a), y = lanes<F>(b), z = lanes<F>(c);
    for (int i = 0; i < int(64 / sizeof(F)); ++i)
        x[i] = std::fma(x[i], y[i], (i % 2 == 1) == subtractOdd ? -z[i] : z[i]);
    return raw<V>(x);
}

template <class T>
inline __m512i loadKept(uint64_t mask, const void* p) {
    Lanes<T, 64> out{};
    for (int i = 0; i < int(64 / sizeof(T)); ++i)
        if (mask >> i & 1) std::memcpy(&out[i], static_cast<const char*>(p) + i * sizeof(T), sizeof(T));
    return raw<__m512i>(out);
}

template <class T>
inline void storeKept(void* p, uint64_t mask, __m512i v) {
    const auto in = lanes<T>(v);
    for (int i = 0; i < int(64 / sizeof(T)); ++i)
        if (mask >> i & 1) std::memcpy(static_cast<char*>(p) + i * sizeof(T), &in[i], sizeof(T));
}

template <class T, class Index>
inline __m512i gatherKept(__m512i src, uint64_t mask, Index index, const void* base, int scale) {
    auto out = lanes<T>(src);
    const auto at = lanes<int32_t, sizeof(Index)>(index);
    for (int i = 0; i < int(64 / sizeof(T)); ++i)
        if (mask >> i & 1) std::memcpy(&out[i], static_cast<const char*>(base) + int64_t(at[i]) * scale, sizeof(T));
    return raw<__m512i>(out);
}

inline __m512i mulhiU16(__m512i a, __m512i b) {
    auto x = lanes<uint16_t>(a);
    const auto y = lanes<uint16_t>(b);
    for (int i = 0; i < 32; ++i) x[i] = uint16_t(uint32_t(x[i]) * y[i] >> 16);
    return raw<__m512i>(x);
}

// The sum of adjacent products, wrapping like the instruction where both pairs are -32768 * -32768.
inline __m512i maddI16(__m512i a, __m512i b) {
    const auto x = lanes<int16_t>(a), y = lanes<int16_t>(b);
    Lanes<int32_t, 64> out;
    for (int i = 0; i < 16; ++i)
        out[i] = int32_t(uint32_t(x[2 * i] * y[2 * i]) + uint32_t(x[2 * i + 1] * y[2 * i + 1]));
    return raw<__m512i>(out);
}

}  // namespace rvx::simd::emulated

// clang-format off

#undef _mm512_madd_epi16
#define _mm512_madd_epi16(a, b) ::rvx::simd::emulated::maddI16(a, b)
#define _mm512_mulhi_epu16(a, b) ::rvx::simd::emulated::mulhiU16(a, b)

#define _mm512_cmp_epi8_mask(a, b, p) __mmask64(::rvx::simd::emulated::compare<int8_t>(a, b, p))
#define _mm512_cmp_epu8_mask(a, b, p) __mmask64(::rvx::simd::emulated::compare<uint8_t>(a, b, p))
#define _mm512_cmp_epi16_mask(a, b, p) __mmask32(::rvx::simd::emulated::compare<int16_t>(a, b, p))
#define _mm512_cmp_epu16_mask(a, b, p) __mmask32(::rvx::simd::emulated::compare<uint16_t>(a, b, p))
#define _mm512_cmp_epi32_mask(a, b, p) __mmask16(::rvx::simd::emulated::compare<int32_t>(a, b, p))
#define _mm512_cmp_epu32_mask(a, b, p) __mmask16(::rvx::simd::emulated::compare<uint32_t>(a, b, p))
#define _mm512_cmp_epi64_mask(a, b, p) __mmask8(::rvx::simd::emulated::compare<int64_t>(a, b, p))
#define _mm512_cmp_epu64_mask(a, b, p) __mmask8(::rvx::simd::emulated::compare<uint64_t>(a, b, p))

#define _mm512_cvt_roundps_epi32(a, r) (::rvx::simd::emulated::convertLanes<int32_t, float, __m512i>(a, r))
#define _mm512_cvt_roundpd_epi32(a, r) (::rvx::simd::emulated::convertLanes<int32_t, double, __m256i>(a, r))
#define _mm512_cvtps_epi32(a) (::rvx::simd::emulated::convertLanes<int32_t, float, __m512i>(a, 4))
#define _mm512_cvttps_epi32(a) (::rvx::simd::emulated::convertLanes<int32_t, float, __m512i>(a, 3))
#define _mm512_cvtpd_epi32(a) (::rvx::simd::emulated::convertLanes<int32_t, double, __m256i>(a, 4))
#define _mm512_cvttpd_epi32(a) (::rvx::simd::emulated::convertLanes<int32_t, double, __m256i>(a, 3))
#define _mm512_cvtpd_epi64(a) (::rvx::simd::emulated::convertLanes<int64_t, double, __m512i>(a, 4))

#define _mm512_cvtepi32_ps(a) (::rvx::simd::emulated::castLanes<float, int32_t, __m512>(a))
#define _mm512_cvtepi32_pd(a) (::rvx::simd::emulated::castLanes<double, int32_t, __m512d>(a))
#define _mm512_cvtepu32_pd(a) (::rvx::simd::emulated::castLanes<double, uint32_t, __m512d>(a))
#define _mm512_cvtpd_ps(a) (::rvx::simd::emulated::castLanes<float, double, __m256>(a))
#define _mm512_cvtps_pd(a) (::rvx::simd::emulated::castLanes<double, float, __m512d>(a))
#define _mm512_cvtepi8_epi32(a) (::rvx::simd::emulated::castLanes<int32_t, int8_t, __m512i>(a))
#define _mm512_cvtepu8_epi32(a) (::rvx::simd::emulated::castLanes<int32_t, uint8_t, __m512i>(a))
#define _mm512_cvtepu8_epi16(a) (::rvx::simd::emulated::castLanes<int16_t, uint8_t, __m512i>(a))
#define _mm512_cvtepi16_epi32(a) (::rvx::simd::emulated::castLanes<int32_t, int16_t, __m512i>(a))
#define _mm512_cvtepu16_epi32(a) (::rvx::simd::emulated::castLanes<int32_t, uint16_t, __m512i>(a))
#define _mm512_cvtepi32_epi64(a) (::rvx::simd::emulated::castLanes<int64_t, int32_t, __m512i>(a))
#define _mm512_cvtepu32_epi64(a) (::rvx::simd::emulated::castLanes<int64_t, uint32_t, __m512i>(a))
#define _mm512_zextsi256_si512(a) (_mm512_inserti64x4(_mm512_setzero_si512(), a, 0))

#define _mm512_fmaddsub_ps(a, b, c) (::rvx::simd::emulated::fusedAlternating<float>(a, b, c, false))
#define _mm512_fmaddsub_pd(a, b, c) (::rvx::simd::emulated::fusedAlternating<double>(a, b, c, false))
#define _mm512_fmsubadd_ps(a, b, c) (::rvx::simd::emulated::fusedAlternating<float>(a, b, c, true))
#define _mm512_fmsubadd_pd(a, b, c) (::rvx::simd::emulated::fusedAlternating<double>(a, b, c, true))

#define _mm512_maskz_loadu_epi8(k, p) (::rvx::simd::emulated::loadKept<int8_t>(k, p))
#define _mm512_maskz_loadu_epi16(k, p) (::rvx::simd::emulated::loadKept<int16_t>(k, p))
#define _mm512_maskz_loadu_epi32(k, p) (::rvx::simd::emulated::loadKept<int32_t>(k, p))
#define _mm512_maskz_loadu_epi64(k, p) (::rvx::simd::emulated::loadKept<int64_t>(k, p))
#define _mm512_mask_storeu_epi8(p, k, a) (::rvx::simd::emulated::storeKept<int8_t>(p, k, a))
#define _mm512_mask_storeu_epi16(p, k, a) (::rvx::simd::emulated::storeKept<int16_t>(p, k, a))
#define _mm512_mask_storeu_epi32(p, k, a) (::rvx::simd::emulated::storeKept<int32_t>(p, k, a))
#define _mm512_mask_storeu_epi64(p, k, a) (::rvx::simd::emulated::storeKept<int64_t>(p, k, a))
#define _mm512_mask_i32gather_epi32(src, k, i, p, s) (::rvx::simd::emulated::gatherKept<int32_t>(src, k, i, p, s))
#define _mm512_mask_i32gather_epi64(src, k, i, p, s) (::rvx::simd::emulated::gatherKept<int64_t>(src, k, i, p, s))

#define _mm512_stream_load_si512(p) (_mm512_loadu_si512(p))
#define _mm512_stream_si512(p, a) (_mm512_storeu_si512(p, a))
// clang-format on
