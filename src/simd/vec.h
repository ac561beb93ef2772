// The vector and mask types, and their lane-by-lane operators.
//
// Vec<T> holds 512 bits on every back end. Vec<T, N> holds N lanes, a whole number of such vectors, so that a value
// keeps its lane count when it is widened. A vector larger than a register is a pair of halves, `lo` and `hi`; every
// operation first recurses into the halves and then says what to do with one register.
#pragma once

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"  // GCC 12 objects to its own "undefined" vectors
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#ifndef RVX_EMULATED_AVX512
#define RVX_EMULATED_AVX512 0
#endif
#if RVX_EMULATED_AVX512
#include "simd/emulated_avx512.h"
#endif

#include <cstdint>
#include <type_traits>
#include <utility>

#define RVX_INLINE [[gnu::always_inline]] inline
/// Follows the parameter list of a lambda that is part of a kernel's inner loop.
#define RVX_INLINE_LAMBDA __attribute__((always_inline))

#if (defined(__AVX512VBMI__) && defined(__AVX512VNNI__)) || RVX_EMULATED_AVX512
#define RVX_AVX512 1
#define RVX_BY_ISA(avx512, avx2) avx512
#else
#define RVX_AVX512 0
#define RVX_BY_ISA(avx512, avx2) avx2
#endif

namespace rvx::simd {

inline constexpr int kVectorBytes = 64;
template <class T>
inline constexpr int kLanes = kVectorBytes / sizeof(T);
/// How many vectors the registers hold. A kernel may size its blocks by this where no result depends on them.
inline constexpr int kVectorsInRegisters = RVX_BY_ISA(32, 8);
/// The lanes of the narrowest vector, for blocks of independent lanes that are better short.
template <class T>
inline constexpr int kRegisterLanes = RVX_BY_ISA(64, 32) / sizeof(T);

namespace detail {

inline constexpr int kRegisterBytes = RVX_BY_ISA(64, 32);
using Raw = RVX_BY_ISA(__m512i, __m256i);

template <class T, int N>
inline constexpr bool kSplit = N * sizeof(T) > kRegisterBytes;

template <class T, int Bytes>
struct RegisterOf {
    typedef T Type __attribute__((vector_size(Bytes)));
};
template <class T, int Bytes = kRegisterBytes>
using Register = typename RegisterOf<T, Bytes>::Type;

template <int Bytes, class T1, class T2, class T4, class T8>
using BySize =
    std::conditional_t<Bytes == 1, T1, std::conditional_t<Bytes == 2, T2, std::conditional_t<Bytes == 4, T4, T8>>>;

}  // namespace detail

template <class T>
using Signed = detail::BySize<sizeof(T), int8_t, int16_t, int32_t, int64_t>;
template <class T>
using Unsigned = detail::BySize<sizeof(T), uint8_t, uint16_t, uint32_t, uint64_t>;
/// The integer type of twice the size and the same signedness.
template <class T>
using Wider = std::conditional_t<std::is_signed_v<T>, detail::BySize<sizeof(T), int16_t, int32_t, int64_t, void>,
                                 detail::BySize<sizeof(T), uint16_t, uint32_t, uint64_t, void>>;

template <class T, int N = kLanes<T>>
struct Vec {
    using Lane = T;
    static constexpr int kSize = N;
    Vec<T, N / 2> lo, hi;

    Vec() = default;
    RVX_INLINE Vec(T value) : lo(value), hi(lo) {}
    RVX_INLINE Vec(Vec<T, N / 2> low, Vec<T, N / 2> high) : lo(low), hi(high) {}
};

template <class T, int N>
requires(!detail::kSplit<T, N>) struct Vec<T, N> {
    static_assert(N * sizeof(T) == detail::kRegisterBytes, "a vector is at least 512 bits");
    using Lane = T;
    static constexpr int kSize = N;
    // Mutable only because GCC 12 keeps a const local on the stack unless its type has such a member.
    mutable detail::Register<T> reg;

    Vec() = default;
    RVX_INLINE Vec(T value)
        : reg(detail::Register<T>(detail::Register<Unsigned<T>>{} | __builtin_bit_cast(Unsigned<T>, value))) {}
    /// Takes the bits of a register of any lane type.
    template <class Reg>
    RVX_INLINE static Vec of(Reg bits) {
        Vec v;
        v.reg = detail::Register<T>(bits);
        return v;
    }
    RVX_INLINE detail::Raw raw() const { return detail::Raw(reg); }
};

/// A parameter that takes a vector or a scalar, which then fills every lane.
template <class T, int N>
using Operand = std::type_identity_t<Vec<T, N>>;

/// One truth value for each lane. Types of one size share their masks.
template <class U, int N>
struct LaneMask {
    LaneMask<U, N / 2> lo, hi;
};
template <class U, int N>
requires(!detail::kSplit<U, N>) struct LaneMask<U, N> {
#if RVX_AVX512
    using Reg = detail::BySize<sizeof(U), __mmask64, __mmask32, __mmask16, __mmask8>;
#else
    using Reg = detail::Raw;  // all ones or all zeros in each lane
#endif
    mutable Reg reg;
};
template <class T, int N = kLanes<T>>
using Mask = LaneMask<Unsigned<T>, N>;

/// The same bits as lanes of another type.
template <class To, class T, int N>
RVX_INLINE Vec<To, N * sizeof(T) / sizeof(To)> bitCast(Vec<T, N> v) {
    if constexpr (detail::kSplit<T, N>) return {bitCast<To>(v.lo), bitCast<To>(v.hi)};
    else return Vec<To, N * sizeof(T) / sizeof(To)>::of(v.reg);
}

template <class T, int N>
RVX_INLINE Vec<T, 2 * N> join(Vec<T, N> lo, Vec<T, N> hi) {
    return {lo, hi};
}

/// The vector whose lane i is laneValue(i).
template <class T, int N = kLanes<T>, int First = 0, class F>
RVX_INLINE Vec<T, N> generate(F laneValue) {
    if constexpr (detail::kSplit<T, N>) {
        return {generate<T, N / 2, First>(laneValue), generate<T, N / 2, First + N / 2>(laneValue)};
    } else {
        return [&]<int... I>(std::integer_sequence<int, I...>) RVX_INLINE_LAMBDA {
            return Vec<T, N>::of(detail::Register<T>{T(laneValue(First + I))...});
        }
        (std::make_integer_sequence<int, N>{});
    }
}

/// 0, 1, 2, ...
template <class T, int N = kLanes<T>>
RVX_INLINE Vec<T, N> iota() {
    return generate<T, N>([](int i) { return i; });
}

template <class T, int N>
RVX_INLINE T lane(Vec<T, N> v, int i) {
    if constexpr (detail::kSplit<T, N>) return i < N / 2 ? lane(v.lo, i) : lane(v.hi, i - N / 2);
    else return v.reg[i];
}

/// Calls step(i) for i = 0 to Count - 1, each i a compile-time constant, so that arrays of vectors stay in registers.
template <int Count, class F>
RVX_INLINE void unroll(F&& step) {
    [&]<int... I>(std::integer_sequence<int, I...>) RVX_INLINE_LAMBDA { (step(std::integral_constant<int, I>{}), ...); }
    (std::make_integer_sequence<int, Count>{});
}

namespace detail {
/// The lane type in which +, - and * are defined for every input: integers wrap.
template <class T>
using Wrapping = std::conditional_t<std::is_integral_v<T>, Unsigned<T>, T>;
}  // namespace detail

// Integer +, - and * wrap; &, | and ^ work on the bits of any type. When two NaNs meet, either may be the result.
#define RVX_LANE_OPERATOR(op, assign, Lane)                                                        \
    template <class T, int N>                                                                      \
    RVX_INLINE Vec<T, N> operator op(Vec<T, N> a, Operand<T, N> b) {                               \
        if constexpr (detail::kSplit<T, N>) return {a.lo op b.lo, a.hi op b.hi};                   \
        else return Vec<T, N>::of(detail::Register<Lane>(a.reg) op detail::Register<Lane>(b.reg)); \
    }                                                                                              \
    template <class S, class T, int N>                                                             \
    requires std::is_arithmetic_v<S> RVX_INLINE Vec<T, N>                                          \
    operator op(S a, Vec<T, N> b) { return Vec<T, N>(T(a)) op b; }                                 \
    template <class T, int N>                                                                      \
    RVX_INLINE Vec<T, N>& operator assign(Vec<T, N>& a, Operand<T, N> b) {                         \
        return a = a op b;                                                                         \
    }
RVX_LANE_OPERATOR(+, +=, detail::Wrapping<T>)
RVX_LANE_OPERATOR(-, -=, detail::Wrapping<T>)
RVX_LANE_OPERATOR(*, *=, detail::Wrapping<T>)
RVX_LANE_OPERATOR(/, /=, T)
RVX_LANE_OPERATOR(&, &=, Unsigned<T>)
RVX_LANE_OPERATOR(|, |=, Unsigned<T>)
RVX_LANE_OPERATOR(^, ^=, Unsigned<T>)
#undef RVX_LANE_OPERATOR

/// Flips the sign bit of a floating-point lane, NaN and zero included.
template <class T, int N>
RVX_INLINE Vec<T, N> operator-(Vec<T, N> v) {
    if constexpr (std::is_integral_v<T>) return 0 - v;
    else return v ^ T(-0.0);
}

template <class T, int N>
RVX_INLINE Vec<T, N> operator~(Vec<T, N> v) {
    return bitCast<T>(bitCast<Signed<T>>(v) ^ -1);
}

// Shift counts run from 0 to the lane's width less one. Signed lanes shift right arithmetically.
template <class T, int N>
RVX_INLINE Vec<T, N> operator<<(Vec<T, N> v, int count) {
    if constexpr (sizeof(T) == 1) return bitCast<T>(bitCast<uint16_t>(v) << count) & T(0xFF << count);
    else if constexpr (detail::kSplit<T, N>) return {v.lo << count, v.hi << count};
    else return Vec<T, N>::of(detail::Register<Unsigned<T>>(v.reg) << count);
}

template <class T, int N>
RVX_INLINE Vec<T, N> operator>>(Vec<T, N> v, int count) {
    if constexpr (sizeof(T) == 1) {
        const Vec<T, N> logical = bitCast<T>(bitCast<uint16_t>(v) >> count) & T(0xFF >> count);
        const T sign = std::is_signed_v<T> ? T(0x80 >> count) : 0;
        return (logical ^ sign) - sign;
    } else if constexpr (detail::kSplit<T, N>) {
        return {v.lo >> count, v.hi >> count};
    } else {
        return Vec<T, N>::of(v.reg >> count);
    }
}

namespace detail {
/// Lanes that no instruction shifts by counts of their own.
template <class T>
inline constexpr bool kShiftsInPairs = sizeof(T) < RVX_BY_ISA(2, 4);

/// Shifts first the one and then the other lane of each pair, as the upper half of a lane of twice the size.
template <class T, int N, class Shift>
RVX_INLINE Vec<T, N> shiftInPairs(Vec<T, N> v, Vec<T, N> counts, Shift shift) {
    using Pair = Wider<T>;
    constexpr int kBits = 8 * sizeof(T);
    constexpr auto kUpper = Pair(~0u << kBits);
    const auto pairs = bitCast<Pair>(v), countPairs = bitCast<Pair>(counts);
    const auto lower = bitCast<Unsigned<Pair>>(shift(pairs << kBits, countPairs & Pair(~kUpper))) >> kBits;
    return bitCast<T>(lower) | bitCast<T>(shift(pairs & kUpper, countPairs >> kBits) & kUpper);
}

/// AVX2 would pair bytes twice. Shifting by 4, 2 and 1 where a count has that bit costs less.
template <class T>
inline constexpr bool kShiftsByBits = !RVX_AVX512 && sizeof(T) == 1;

template <class T, int N, class Shift>
RVX_INLINE Vec<T, N> shiftByBits(Vec<T, N> v, Vec<T, N> counts, Shift shift) {
    const auto step = [&](int bit) RVX_INLINE_LAMBDA { v = select((counts & T(bit)) == 0, v, shift(v, bit)); };
    step(4), step(2), step(1);
    return v;
}
}  // namespace detail

template <class T, int N>
RVX_INLINE Vec<T, N> operator<<(Vec<T, N> v, Vec<T, N> counts) {
    using Bits = detail::Register<Unsigned<T>>;
    if constexpr (detail::kSplit<T, N>) return {v.lo << counts.lo, v.hi << counts.hi};
    else if constexpr (detail::kShiftsByBits<T>)
        return detail::shiftByBits(v, counts, [](auto x, int by) RVX_INLINE_LAMBDA { return x << by; });
    else if constexpr (detail::kShiftsInPairs<T>)
        return detail::shiftInPairs(v, counts, [](auto x, auto by) RVX_INLINE_LAMBDA { return x << by; });
    else return Vec<T, N>::of(Bits(v.reg) << Bits(counts.reg));
}

template <class T, int N>
RVX_INLINE Vec<T, N> operator>>(Vec<T, N> v, Vec<T, N> counts) {
    if constexpr (detail::kSplit<T, N>) return {v.lo >> counts.lo, v.hi >> counts.hi};
    else if constexpr (detail::kShiftsByBits<T>)
        return detail::shiftByBits(v, counts, [](auto x, int by) RVX_INLINE_LAMBDA { return x >> by; });
    else if constexpr (detail::kShiftsInPairs<T>)
        return detail::shiftInPairs(v, counts, [](auto x, auto by) RVX_INLINE_LAMBDA { return x >> by; });
    else return Vec<T, N>::of(v.reg >> counts.reg);
}

namespace detail {
template <class T, class... Candidates>
inline constexpr bool kIs = (std::is_same_v<T, Candidates> || ...);
}  // namespace detail

}  // namespace rvx::simd
