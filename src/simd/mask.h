// Comparisons, masks and selection.
#pragma once

#include "simd/vec.h"

namespace rvx::simd {

// Compares vectors lane by lane into masks, combines masks with bitwise operators, and uses them
// to choose between lanes or to exchange them with plain integers. Anything wider than a register
// is split into lo and hi halves, recursively, until one register holds the piece. There an
// AVX-512 mask has one bit per lane, while an AVX2 mask has a full lane of ones or zeros, and the
// code below relies on that form. The comparison operators all end in detail::compare, and tests
// and size changes pass through toBits and maskFromBits, which handle at most 64 lanes.
#define RVX_MASK_OPERATOR(op, assign)                                                 \
    template <class U, int N>                                                         \
    RVX_INLINE LaneMask<U, N> operator op(LaneMask<U, N> a, LaneMask<U, N> b) {       \
        if constexpr (detail::kSplit<U, N>) return {a.lo op b.lo, a.hi op b.hi};      \
        else return {decltype(a.reg)(a.reg op b.reg)};                                \
    }                                                                                 \
    template <class U, int N>                                                         \
    RVX_INLINE LaneMask<U, N>& operator assign(LaneMask<U, N>& a, LaneMask<U, N> b) { \
        return a = a op b;                                                            \
    }
RVX_MASK_OPERATOR(&, &=)
RVX_MASK_OPERATOR(|, |=)
RVX_MASK_OPERATOR(^, ^=)
#undef RVX_MASK_OPERATOR

template <class U, int N>
RVX_INLINE LaneMask<U, N> operator~(LaneMask<U, N> m) {
    // Arithmetic on narrow mask integers is done in int, so the cast back matters: an 8-bit 0x0F
    // inverts to 0xFFFFFFF0 and must return to 0xF0, or toBits would report lanes that do not
    // exist.
    if constexpr (detail::kSplit<U, N>) return {~m.lo, ~m.hi};
    else return {decltype(m.reg)(~m.reg)};
}

namespace detail {

// The order is part of the contract: compare uses the enumerator's value as an index into both
// predicate tables.
enum class Relation { equal, notEqual, less, lessEqual };

template <Relation R, class T, int N>
RVX_INLINE Mask<T, N> compare(Vec<T, N> a, Vec<T, N> b) {
    if constexpr (kSplit<T, N>) {
        return {compare<R>(a.lo, b.lo), compare<R>(a.hi, b.hi)};
    } else {
#if RVX_AVX512
        constexpr int kFloat[] = {_CMP_EQ_OQ, _CMP_NEQ_UQ, _CMP_LT_OS, _CMP_LE_OS};
        constexpr int kInteger[] = {_MM_CMPINT_EQ, _MM_CMPINT_NE, _MM_CMPINT_LT, _MM_CMPINT_LE};
        // The instruction encodes its predicate, so this has to be a compile-time constant. For
        // less the index is 2, giving _CMP_LT_OS for floats and _MM_CMPINT_LT for integers.
        constexpr int code = (std::is_integral_v<T> ? kInteger : kFloat)[int(R)];
        // Signedness has to match T: the byte 0xFF is below 1 as int8_t but above it as uint8_t.
        if constexpr (kIs<T, float>) return {_mm512_cmp_ps_mask(a.reg, b.reg, code)};
        else if constexpr (kIs<T, double>) return {_mm512_cmp_pd_mask(a.reg, b.reg, code)};
        else if constexpr (kIs<T, int8_t>) return {_mm512_cmp_epi8_mask(a.raw(), b.raw(), code)};
        else if constexpr (kIs<T, uint8_t>) return {_mm512_cmp_epu8_mask(a.raw(), b.raw(), code)};
        else if constexpr (kIs<T, int16_t>) return {_mm512_cmp_epi16_mask(a.raw(), b.raw(), code)};
        else if constexpr (kIs<T, uint16_t>) return {_mm512_cmp_epu16_mask(a.raw(), b.raw(), code)};
        else if constexpr (kIs<T, int32_t>) return {_mm512_cmp_epi32_mask(a.raw(), b.raw(), code)};
        else if constexpr (kIs<T, uint32_t>) return {_mm512_cmp_epu32_mask(a.raw(), b.raw(), code)};
        else if constexpr (kIs<T, int64_t>) return {_mm512_cmp_epi64_mask(a.raw(), b.raw(), code)};
        else return {_mm512_cmp_epu64_mask(a.raw(), b.raw(), code)};
#else
        // GCC's vector comparisons give -1 in lanes that hold and 0 in the others; the cast to Raw
        // only reinterprets those bits.
        if constexpr (R == Relation::equal) return {Raw(a.reg == b.reg)};
        else if constexpr (R == Relation::notEqual) return {Raw(a.reg != b.reg)};
        else if constexpr (R == Relation::less) return {Raw(a.reg < b.reg)};
        else return {Raw(a.reg <= b.reg)};
#endif
    }
}

}  // namespace detail

// As in C: a NaN satisfies only !=, and the ordering comparisons signal on it.
template <class T, int N>
RVX_INLINE Mask<T, N> operator==(Vec<T, N> a, Operand<T, N> b) {
    return detail::compare<detail::Relation::equal>(a, b);
}
template <class T, int N>
RVX_INLINE Mask<T, N> operator!=(Vec<T, N> a, Operand<T, N> b) {
    return detail::compare<detail::Relation::notEqual>(a, b);
}
template <class T, int N>
RVX_INLINE Mask<T, N> operator<(Vec<T, N> a, Operand<T, N> b) {
    return detail::compare<detail::Relation::less>(a, b);
}
template <class T, int N>
RVX_INLINE Mask<T, N> operator<=(Vec<T, N> a, Operand<T, N> b) {
    return detail::compare<detail::Relation::lessEqual>(a, b);
}
template <class T, int N>
RVX_INLINE Mask<T, N> operator>(Vec<T, N> a, Operand<T, N> b) {
    // Swapping the operands keeps NaN lanes false, whereas negating <= would make them true.
    return b < a;
}
template <class T, int N>
RVX_INLINE Mask<T, N> operator>=(Vec<T, N> a, Operand<T, N> b) {
    return b <= a;
}

template <class T, int N>
RVX_INLINE Mask<T, N> isNan(Vec<T, N> v) {
    return v != v;
}

/// mask ? a : b in each lane. One of a and b may be a scalar.
template <class T, int N>
RVX_INLINE Vec<T, N> select(Mask<T, N> mask, Vec<T, N> a, Operand<T, N> b) {
    if constexpr (detail::kSplit<T, N>) {
        return {select(mask.lo, a.lo, b.lo), select(mask.hi, a.hi, b.hi)};
    } else {
        using V = Vec<T, N>;
#if RVX_AVX512
        // The masked moves take their first argument where the bit is clear, so b comes before a.
        if constexpr (detail::kIs<T, float>) return V::of(_mm512_mask_mov_ps(b.reg, mask.reg, a.reg));
        else if constexpr (detail::kIs<T, double>) return V::of(_mm512_mask_mov_pd(b.reg, mask.reg, a.reg));
        else if constexpr (sizeof(T) == 1) return V::of(_mm512_mask_mov_epi8(b.raw(), mask.reg, a.raw()));
        else if constexpr (sizeof(T) == 2) return V::of(_mm512_mask_mov_epi16(b.raw(), mask.reg, a.raw()));
        else if constexpr (sizeof(T) == 4) return V::of(_mm512_mask_mov_epi32(b.raw(), mask.reg, a.raw()));
        else return V::of(_mm512_mask_mov_epi64(b.raw(), mask.reg, a.raw()));
#else
        // The blend looks at the top bit of each byte. One instruction serves every lane size
        // because mask lanes are all ones or all zeros.
        return V::of(_mm256_blendv_epi8(b.raw(), a.raw(), mask.reg));
#endif
    }
}
template <class S, class T, int N>
requires std::is_arithmetic_v<S> RVX_INLINE Vec<T, N> select(Mask<T, N> mask, S a, Vec<T, N> b) {
    // The scalar is converted to T before it is broadcast, so T comes from the vector and an
    // out-of-range value changes: 300 becomes 44 for uint8_t lanes.
    return select(mask, Vec<T, N>(T(a)), b);
}

/// Bit i is lane i.
template <class U, int N>
requires(N <= 64) RVX_INLINE uint64_t toBits(LaneMask<U, N> mask) {
    if constexpr (detail::kSplit<U, N>) {
        return toBits(mask.lo) | toBits(mask.hi) << N / 2;
    } else {
#if RVX_AVX512
        return mask.reg;
#else
        // The movemasks return int, and with lane 31 set that is negative; going through uint32_t
        // keeps the sign from filling bits 32 to 63, which belong to the upper half. Two-byte
        // lanes are first packed to bytes, where -1 stays -1, from the two 128-bit halves in
        // order.
        if constexpr (sizeof(U) == 1) return uint32_t(_mm256_movemask_epi8(mask.reg));
        else if constexpr (sizeof(U) == 2)
            return uint32_t(_mm_movemask_epi8(
                _mm_packs_epi16(_mm256_castsi256_si128(mask.reg), _mm256_extracti128_si256(mask.reg, 1))));
        else if constexpr (sizeof(U) == 4) return uint32_t(_mm256_movemask_ps(__m256(mask.reg)));
        else return uint32_t(_mm256_movemask_pd(__m256d(mask.reg)));
#endif
    }
}

/// The bits that `chosen` marks, moved together at the low end.
RVX_INLINE uint64_t extractBits(uint64_t bits, uint64_t chosen) { return _pext_u64(bits, chosen); }

/// Lane i is bit i.
template <class T, int N = kLanes<T>>
requires(N <= 64) RVX_INLINE Mask<T, N> maskFromBits(uint64_t bits) {
    if constexpr (detail::kSplit<T, N>) {
        return {maskFromBits<T, N / 2>(bits), maskFromBits<T, N / 2>(bits >> N / 2)};
    } else {
#if RVX_AVX512
        return {typename Mask<T, N>::Reg(bits)};
#else
        using V = Vec<Unsigned<T>, N>;
        // Each lane tests one bit of the value it receives, so bits beyond the lane count have no
        // effect.
        const V laneBit = generate<Unsigned<T>, N>([](int i) { return 1u << i % (8 * sizeof(T)); });
        if constexpr (sizeof(T) == 1) {
            // The byte shuffle cannot cross 128-bit halves, but the broadcast puts all four bytes
            // of the bits in each half. Lane 20 takes byte 2 and tests its bit 4, which is bit 20.
            const V byteOfLane = generate<uint8_t, N>([](int i) { return i / 8; });
            return (V::of(_mm256_shuffle_epi8(_mm256_set1_epi32(int(bits)), byteOfLane.raw())) & laneBit) == laneBit;
        } else {
            // These lanes are at least as wide as their number, 16 of 16 bits for instance, so the
            // truncated value still has a bit for each lane.
            return (V(Unsigned<T>(bits)) & laneBit) == laneBit;
        }
#endif
    }
}

/// The first `count` lanes: none for a count below 1, all for one above N.
template <class T, int N = kLanes<T>>
RVX_INLINE Mask<T, N> firstLanes(int64_t count) {
    // bzhi reads the low byte of its count, and narrow lanes compare with a truncated one.
    count = count < 0 ? 0 : count > N ? N : count;
    // A count of 5 leaves the bits 0b11111. In the lane comparison, counts up to 64 fit even
    // int8_t; 128 would not, so longer vectors are halved below.
    if constexpr (RVX_AVX512 && N <= 64) return maskFromBits<T, N>(_bzhi_u64(~uint64_t{0}, unsigned(count)));
    else if constexpr (N <= 64) return iota<Signed<T>, N>() < Signed<T>(count);
    else
        return {firstLanes<T, N / 2>(count < N / 2 ? count : N / 2),
                firstLanes<T, N / 2>(count > N / 2 ? count - N / 2 : 0)};
}

/// The same truth values, for lanes of another size.
template <class To, class U, int N>
RVX_INLINE Mask<To, N> maskFor(LaneMask<U, N> mask) {
    // A change of lane size goes through an integer, which limits it to 64 lanes.
    if constexpr (sizeof(To) == sizeof(U)) return mask;
    else return maskFromBits<To, N>(toBits(mask));
}

template <class U, int N>
RVX_INLINE bool any(LaneMask<U, N> mask) {
    // Merging the halves with | ends in a single register, so this also works for more lanes than
    // toBits accepts.
    if constexpr (detail::kSplit<U, N>) return any(mask.lo | mask.hi);
    else return toBits(mask) != 0;
}

template <class U, int N>
RVX_INLINE bool all(LaneMask<U, N> mask) {
    // True when no lane is clear, which relies on ~ leaving no stray bits above the last lane.
    return !any(~mask);
}

}  // namespace rvx::simd
