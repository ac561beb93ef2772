// Conversions between lane types. Lanes keep their number and their order.
#pragma once

#include <limits>

#include "simd/arithmetic.h"

namespace rvx::simd {

/// The values are those of the processor's rounding field; `current` is whatever that field holds.
enum class Rounding { nearest = 0, down = 1, up = 2, towardZero = 3, current = 4 };

/// Rounds to a whole number and stays floating-point.
template <Rounding R, class T, int N>
RVX_INLINE Vec<T, N> round(Vec<T, N> v) {
    constexpr int code = int(R) | _MM_FROUND_NO_EXC;
    if constexpr (detail::kSplit<T, N>) return {round<R>(v.lo), round<R>(v.hi)};
    else if constexpr (detail::kIs<T, float>)
        return Vec<T, N>::of(RVX_BY_ISA(_mm512_roundscale_ps, _mm256_round_ps)(v.reg, code));
    else return Vec<T, N>::of(RVX_BY_ISA(_mm512_roundscale_pd, _mm256_round_pd)(v.reg, code));
}

namespace detail {

using HalfRaw = RVX_BY_ISA(__m256i, __m128i);

RVX_INLINE HalfRaw lowHalf(Raw r) { return RVX_BY_ISA(_mm512_castsi512_si256, _mm256_castsi256_si128)(r); }
RVX_INLINE HalfRaw highHalf(Raw r) { return RVX_BY_ISA(_mm512_extracti64x4_epi64, _mm256_extracti128_si256)(r, 1); }
RVX_INLINE Raw joinHalves(HalfRaw lo, HalfRaw hi) {
    return RVX_BY_ISA(_mm512_inserti64x4(_mm512_castsi256_si512(lo), hi, 1), _mm256_set_m128i(hi, lo));
}

/// Converts the lanes of half a register to a type of twice their size.
template <class To, class From>
RVX_INLINE Vec<To, kRegisterBytes / sizeof(To)> widenHalf(HalfRaw h) {
    using V = Vec<To, kRegisterBytes / sizeof(To)>;
    if constexpr (kIs<From, float>) return V::of(RVX_BY_ISA(_mm512_cvtps_pd(__m256(h)), _mm256_cvtps_pd(__m128(h))));
#if RVX_AVX512
    else if constexpr (kIs<To, double> && kIs<From, uint32_t>) return V::of(_mm512_cvtepu32_pd(h));
#endif
    else if constexpr (kIs<To, double>) return V::of(RVX_BY_ISA(_mm512_cvtepi32_pd, _mm256_cvtepi32_pd)(h));
    else if constexpr (kIs<From, uint8_t>) return V::of(RVX_BY_ISA(_mm512_cvtepu8_epi16, _mm256_cvtepu8_epi16)(h));
    else if constexpr (kIs<From, int8_t>) return V::of(RVX_BY_ISA(_mm512_cvtepi8_epi16, _mm256_cvtepi8_epi16)(h));
    else if constexpr (kIs<From, uint16_t>) return V::of(RVX_BY_ISA(_mm512_cvtepu16_epi32, _mm256_cvtepu16_epi32)(h));
    else if constexpr (kIs<From, int16_t>) return V::of(RVX_BY_ISA(_mm512_cvtepi16_epi32, _mm256_cvtepi16_epi32)(h));
    else if constexpr (kIs<From, uint32_t>) return V::of(RVX_BY_ISA(_mm512_cvtepu32_epi64, _mm256_cvtepu32_epi64)(h));
    else return V::of(RVX_BY_ISA(_mm512_cvtepi32_epi64, _mm256_cvtepi32_epi64)(h));
}

template <class To, class From, int N>
RVX_INLINE Vec<To, N> widen(Vec<From, N> v) {
    if constexpr (kSplit<From, N>) return {widen<To>(v.lo), widen<To>(v.hi)};
    else return {widenHalf<To, From>(lowHalf(v.raw())), widenHalf<To, From>(highHalf(v.raw()))};
}

/// The first bytes of a register as 32-bit lanes.
template <class From, int N>
RVX_INLINE Vec<int32_t, N> bytesToWords(__m128i bytes) {
    using V = Vec<int32_t, N>;
    if constexpr (std::is_signed_v<From>) return V::of(RVX_BY_ISA(_mm512_cvtepi8_epi32, _mm256_cvtepi8_epi32)(bytes));
    else return V::of(RVX_BY_ISA(_mm512_cvtepu8_epi32, _mm256_cvtepu8_epi32)(bytes));
}

/// Bytes to 32-bit lanes a quarter of a register at a time: seven shuffles a register on AVX2, where widening twice by
/// halves takes nine, and the shuffles are what limits a conversion of bytes to floats.
template <class From, int N>
RVX_INLINE Vec<int32_t, N> widenFourfold(Vec<From, N> v) {
    if constexpr (kSplit<From, N>) {
        return {widenFourfold(v.lo), widenFourfold(v.hi)};
    } else {
        const Raw r = v.raw();
#if RVX_AVX512
        const __m128i quarters[4] = {_mm512_castsi512_si128(r), _mm512_extracti32x4_epi32(r, 1),
                                     _mm512_extracti32x4_epi32(r, 2), _mm512_extracti32x4_epi32(r, 3)};
#else
        const __m128i low = _mm256_castsi256_si128(r), high = _mm256_extracti128_si256(r, 1);
        const __m128i quarters[4] = {low, _mm_unpackhi_epi64(low, low), high, _mm_unpackhi_epi64(high, high)};
#endif
        constexpr int kQuarter = N / 4;
        return {{bytesToWords<From, kQuarter>(quarters[0]), bytesToWords<From, kQuarter>(quarters[1])},
                {bytesToWords<From, kQuarter>(quarters[2]), bytesToWords<From, kQuarter>(quarters[3])}};
    }
}

/// Saturates signed lanes to half their size, block by 16-byte block: first a's lanes, then b's.
template <class To>
RVX_INLINE Raw packBlocks(Raw a, Raw b) {
    if constexpr (kIs<To, uint8_t>) return RVX_BY_ISA(_mm512_packus_epi16, _mm256_packus_epi16)(a, b);
    else if constexpr (kIs<To, int8_t>) return RVX_BY_ISA(_mm512_packs_epi16, _mm256_packs_epi16)(a, b);
    else if constexpr (kIs<To, uint16_t>) return RVX_BY_ISA(_mm512_packus_epi32, _mm256_packus_epi32)(a, b);
    else return RVX_BY_ISA(_mm512_packs_epi32, _mm256_packs_epi32)(a, b);
}

/// Puts the pieces that packing took in turn from `Sources` registers back in order.
template <class Piece, int Sources>
RVX_INLINE Raw unmix(Raw packed) {
    constexpr int kBlocks = kRegisterBytes / 16;
    const auto order = generate<Piece, kBlocks * Sources>([](int i) { return i % kBlocks * Sources + i / kBlocks; });
    return Raw(__builtin_shuffle(Register<Piece>(packed), order.reg));
}

/// Saturates signed 16- or 32-bit lanes to a narrower type.
template <class To, class From, int N>
RVX_INLINE Vec<To, N> pack(Vec<From, N> v) {
    if constexpr (kSplit<To, N>) {
        return {pack<To>(v.lo), pack<To>(v.hi)};
    } else if constexpr (sizeof(From) == 2 * sizeof(To)) {
        return Vec<To, N>::of(unmix<int64_t, 2>(packBlocks<To>(v.lo.raw(), v.hi.raw())));
    } else {
        const Raw lo = packBlocks<int16_t>(v.lo.lo.raw(), v.lo.hi.raw());
        const Raw hi = packBlocks<int16_t>(v.hi.lo.raw(), v.hi.hi.raw());
        return Vec<To, N>::of(unmix<int32_t, 4>(packBlocks<To>(lo, hi)));
    }
}

/// Keeps the low half of each integer lane, or rounds double to float.
template <class To, class From, int N>
RVX_INLINE Vec<To, N> narrow(Vec<From, N> v) {
    if constexpr (kSplit<To, N>) {
        return {narrow<To>(v.lo), narrow<To>(v.hi)};
    } else if constexpr (kIs<From, double>) {
        const HalfRaw lo = HalfRaw(RVX_BY_ISA(_mm512_cvtpd_ps, _mm256_cvtpd_ps)(v.lo.reg));
        const HalfRaw hi = HalfRaw(RVX_BY_ISA(_mm512_cvtpd_ps, _mm256_cvtpd_ps)(v.hi.reg));
        return Vec<To, N>::of(joinHalves(lo, hi));
    } else {
        const auto even = generate<To, N>([](int i) { return 2 * i; });
        return Vec<To, N>::of(__builtin_shuffle(Register<To>(v.lo.reg), Register<To>(v.hi.reg), even.reg));
    }
}

template <int N>
RVX_INLINE Vec<float, N> toFloat(Vec<int32_t, N> v) {
    if constexpr (kSplit<float, N>) return {toFloat(v.lo), toFloat(v.hi)};
    else return Vec<float, N>::of(RVX_BY_ISA(_mm512_cvtepi32_ps, _mm256_cvtepi32_ps)(v.raw()));
}

}  // namespace detail

/// Rounds floating-point lanes to integers. A NaN or a result out of range gives -2^31.
template <Rounding R, class T, int N>
RVX_INLINE Vec<int32_t, N> toInt32(Vec<T, N> v) {
    using V = Vec<int32_t, N>;
    if constexpr (detail::kSplit<int32_t, N>) {
        return {toInt32<R>(v.lo), toInt32<R>(v.hi)};
    } else if constexpr (R == Rounding::current) {
        if constexpr (detail::kIs<T, float>) return V::of(RVX_BY_ISA(_mm512_cvtps_epi32, _mm256_cvtps_epi32)(v.reg));
        else
            return V::of(detail::joinHalves(RVX_BY_ISA(_mm512_cvtpd_epi32, _mm256_cvtpd_epi32)(v.lo.reg),
                                            RVX_BY_ISA(_mm512_cvtpd_epi32, _mm256_cvtpd_epi32)(v.hi.reg)));
    } else if constexpr (R == Rounding::towardZero) {
        if constexpr (detail::kIs<T, float>) return V::of(RVX_BY_ISA(_mm512_cvttps_epi32, _mm256_cvttps_epi32)(v.reg));
        else
            return V::of(detail::joinHalves(RVX_BY_ISA(_mm512_cvttpd_epi32, _mm256_cvttpd_epi32)(v.lo.reg),
                                            RVX_BY_ISA(_mm512_cvttpd_epi32, _mm256_cvttpd_epi32)(v.hi.reg)));
    } else {
#if RVX_AVX512
        constexpr int code = int(R) | _MM_FROUND_NO_EXC;
        if constexpr (detail::kIs<T, float>) return V::of(_mm512_cvt_roundps_epi32(v.reg, code));
        else
            return V::of(
                detail::joinHalves(_mm512_cvt_roundpd_epi32(v.lo.reg, code), _mm512_cvt_roundpd_epi32(v.hi.reg, code)));
#else
        return toInt32<Rounding::towardZero>(round<R>(v));
#endif
    }
}

/// Rounds in the current mode. A NaN or a result out of range gives -2^63.
template <int N>
RVX_INLINE Vec<int64_t, N> toInt64(Vec<double, N> v) {
    if constexpr (detail::kSplit<double, N>) {
        return {toInt64(v.lo), toInt64(v.hi)};
    } else {
#if RVX_AVX512
        return Vec<int64_t, N>::of(_mm512_cvtpd_epi64(v.reg));
#else
        // Adding this leaves a small whole number in the low bits.
        constexpr double kCarrier = 0x1.8p52;
        const auto integer = round<Rounding::current>(v), high = round<Rounding::towardZero>(integer * 0x1p-32);
        const auto low =
            bitCast<int64_t>(fnma(high, 0x1p32, integer) + kCarrier) - __builtin_bit_cast(int64_t, kCarrier);
        return select(abs(v) < 0x1p63, (bitCast<int64_t>(high + kCarrier) << 32) + low, INT64_MIN);
#endif
    }
}

/// static_cast in each lane: integers wrap, and an inexact floating-point result rounds in the current mode.
/// From floating point to integers there is toInt32, and no conversion leads from 64-bit integers to floating point.
template <class To, class From, int N>
RVX_INLINE Vec<To, N> convert(Vec<From, N> v) {
    if constexpr (std::is_same_v<To, From>) {
        return v;
    } else if constexpr (std::is_floating_point_v<From>) {
        static_assert(std::is_floating_point_v<To>);
        if constexpr (sizeof(To) > sizeof(From)) return detail::widen<To>(v);
        else return detail::narrow<To>(v);
    } else if constexpr (std::is_floating_point_v<To>) {
        static_assert(sizeof(From) <= 4);
        if constexpr (detail::kIs<From, uint32_t> && detail::kIs<To, double>) {
            if constexpr (RVX_AVX512) return detail::widen<double>(v);
            else return abs(detail::widen<double>(bitCast<int32_t>(v ^ 0x8000'0000)) + 0x1p31);  // never -0
        } else if constexpr (detail::kIs<From, uint32_t>) {
            // Both halves convert exactly, so the result is rounded once.
            const auto half = [](Vec<uint32_t, N> bits)
                                  RVX_INLINE_LAMBDA { return convert<To>(bitCast<int32_t>(bits)); };
            return fma(half(v >> 16), 65536, half(v & 0xFFFF));
        } else if constexpr (detail::kIs<To, float>) {
            return detail::toFloat(convert<int32_t>(v));
        } else {
            return detail::widen<double>(convert<int32_t>(v));
        }
    } else if constexpr (sizeof(To) == sizeof(From)) {
        return bitCast<To>(v);
    } else if constexpr (sizeof(From) == 1 && sizeof(To) == 4) {
        return convert<To>(detail::widenFourfold(v));
    } else if constexpr (sizeof(To) > sizeof(From)) {
        return convert<To>(detail::widen<Wider<From>>(v));
    } else {
        return convert<To>(detail::narrow<detail::BySize<sizeof(From), void, int8_t, int16_t, int32_t>>(v));
    }
}

/// Converts between integer types, clamping to the range of the new one.
template <class To, class From, int N>
RVX_INLINE Vec<To, N> saturate(Vec<From, N> v) {
    using Range = std::numeric_limits<To>;
    if constexpr (detail::kIs<From, int16_t, int32_t> && sizeof(To) < sizeof(From)) {
        return detail::pack<To>(v);
    } else {
        if constexpr (std::cmp_less(std::numeric_limits<From>::min(), Range::min())) v = max(v, From(Range::min()));
        if constexpr (std::cmp_greater(std::numeric_limits<From>::max(), Range::max())) v = min(v, From(Range::max()));
        if constexpr (sizeof(From) <= 4 && sizeof(To) < sizeof(From)) return detail::pack<To>(bitCast<Signed<From>>(v));
        else return convert<To>(v);
    }
}

/// Saturates signed lanes to half their size without leaving the 16-byte blocks: each block of the result holds the
/// lanes of that block of a, then those of b. It undoes zipLow and zipHigh, and is cheaper than saturate.
template <class To, class From, int N>
requires(detail::kIs<From, int16_t, int32_t> && sizeof(From) == 2 * sizeof(To))
    RVX_INLINE Vec<To, 2 * N> packInBlocks(Vec<From, N> a, Vec<From, N> b) {
    if constexpr (detail::kSplit<From, N>) return {packInBlocks<To>(a.lo, b.lo), packInBlocks<To>(a.hi, b.hi)};
    else return Vec<To, 2 * N>::of(detail::packBlocks<To>(a.raw(), b.raw()));
}

}  // namespace rvx::simd
