// Loads and stores. Addresses may have any alignment, and only streaming stores ask for one.
//
// A `count` is either a number of lanes, from 0 to N, or `whole`; a number below 0 counts no lane, and one above N
// every lane. Nothing beyond the counted lanes is touched and the other lanes load as zero, so that one generic lambda
// serves a row's full vectors and its tail.
#pragma once

#include <array>
#include <cstring>

#include "simd/convert.h"

namespace rvx::simd {

struct Whole {};
inline constexpr Whole whole;

template <class T, int N = kLanes<T>>
RVX_INLINE Mask<T, N> firstLanes(Whole) {
    return ~Mask<T, N>{};
}

/// A count as a number.
template <int N>
RVX_INLINE constexpr int64_t countOf(Whole) {
    return N;
}
template <int N>
RVX_INLINE constexpr int64_t countOf(int64_t count) {
    return count;
}

/// What a count of lanes leaves for the N lanes from `first` on.
template <int N>
RVX_INLINE constexpr Whole countFrom(Whole, int64_t) {
    return whole;
}
template <int N>
RVX_INLINE constexpr int64_t countFrom(int64_t count, int64_t first) {
    return count <= first ? 0 : count - first < N ? count - first : N;
}

/// A count of pixels as a count of their elements.
RVX_INLINE constexpr Whole operator*(Whole, int64_t) { return whole; }

namespace detail {

template <class T, int N>
inline constexpr int kLanesOr = N ? N : kLanes<T>;

template <int M, class T, int N>
RVX_INLINE Vec<T, M> firstOf(Vec<T, N> v) {
    if constexpr (M == N) return v;
    else return firstOf<M>(v.lo);
}

template <int M, class T, int N>
RVX_INLINE Vec<T, M> repeated(Vec<T, N> v) {
    if constexpr (M == N) return v;
    else return repeated<M>(join(v, v));
}

/// Loads into the smallest register that holds the bytes. Only then does GCC fold the load into a widening instruction.
template <int Bytes>
RVX_INLINE auto loadSmall(const void* p) {
    static_assert(Bytes == 8 || Bytes == 16 || Bytes == 32);
    if constexpr (Bytes == 32) return _mm256_loadu_si256(static_cast<const __m256i_u*>(p));
    else if constexpr (Bytes == 16) return _mm_loadu_si128(static_cast<const __m128i_u*>(p));
    else return _mm_loadl_epi64(static_cast<const __m128i_u*>(p));
}

/// Fills the start of a register; the rest is undefined.
template <int Bytes>
RVX_INLINE Raw loadStart(const void* p) {
    if constexpr (Bytes == 32) return RVX_BY_ISA(_mm512_castsi256_si512, Raw)(loadSmall<Bytes>(p));
    else return RVX_BY_ISA(_mm512_castsi128_si512, _mm256_castsi128_si256)(loadSmall<Bytes>(p));
}

#if !RVX_AVX512
// Masked moves on AVX2 take only 4-byte words, cost as much as a dozen plain ones on some processors, and stall the
// accesses behind them. So part of a register moves in two plain accesses of the largest size that fits, which overlap
// where the count is no power of two, and a shuffle puts the second where it belongs.

/// Read from 16 - k, the control of pshufb that moves bytes k lanes up; from 16 + k, the one that moves them down.
alignas(64) inline constexpr auto kByteShifts = [] {
    std::array<int8_t, 48> table = {};
    for (int i = 0; i < 48; ++i) table[i] = i >= 16 && i < 32 ? int8_t(i - 16) : int8_t(-128);  // -128 gives 0
    return table;
}();

/// Moves the bytes `k` lanes up or down, from 0 to 16, and fills with zeros.
RVX_INLINE __m128i shiftBytesUp(__m128i v, int64_t k) {
    return _mm_shuffle_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(kByteShifts.data() + 16 - k)));
}
RVX_INLINE __m128i shiftBytesDown(__m128i v, int64_t k) {
    return _mm_shuffle_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(kByteShifts.data() + 16 + k)));
}

template <int Bytes>
RVX_INLINE __m128i loadPiece(const uint8_t* p) {
    if constexpr (Bytes == 16) return _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(p));
    else if constexpr (Bytes == 8) return _mm_loadl_epi64(reinterpret_cast<const __m128i_u*>(p));
    else if constexpr (Bytes == 4) return _mm_loadu_si32(p);
    else return _mm_loadu_si16(p);
}

template <int Bytes>
RVX_INLINE void storePiece(uint8_t* p, __m128i v) {
    if constexpr (Bytes == 16) _mm_storeu_si128(reinterpret_cast<__m128i_u*>(p), v);
    else if constexpr (Bytes == 8) _mm_storel_epi64(reinterpret_cast<__m128i_u*>(p), v);
    else if constexpr (Bytes == 4) _mm_storeu_si32(p, v);
    else _mm_storeu_si16(p, v);
}

/// From Piece to 2 * Piece bytes, as the first and the last Piece of them.
template <int Piece>
RVX_INLINE __m128i loadEnds(const uint8_t* p, int64_t bytes) {
    return loadPiece<Piece>(p) | shiftBytesUp(loadPiece<Piece>(p + bytes - Piece), bytes - Piece);
}
template <int Piece>
RVX_INLINE void storeEnds(uint8_t* p, __m128i v, int64_t bytes) {
    storePiece<Piece>(p, v);
    storePiece<Piece>(p + bytes - Piece, shiftBytesDown(v, bytes - Piece));
}

/// From 1 to 15 bytes.
RVX_INLINE __m128i loadFewBytes(const uint8_t* p, int64_t bytes) {
    if (bytes >= 8) return loadEnds<8>(p, bytes);
    if (bytes >= 4) return loadEnds<4>(p, bytes);
    if (bytes >= 2) return loadEnds<2>(p, bytes);
    return _mm_cvtsi32_si128(*p);
}

RVX_INLINE void storeFewBytes(uint8_t* p, __m128i v, int64_t bytes) {
    if (bytes >= 8) storeEnds<8>(p, v, bytes);
    else if (bytes >= 4) storeEnds<4>(p, v, bytes);
    else if (bytes >= 2) storeEnds<2>(p, v, bytes);
    else *p = uint8_t(_mm_cvtsi128_si32(v));
}

/// From 1 to 32 bytes, copied as two plain accesses of the largest size that fits, which overlap inside the run.
RVX_INLINE void copyRun(uint8_t* to, const uint8_t* from, int64_t bytes) {
    const auto ends = [&]<int Piece>() {
        std::memcpy(to, from, Piece);
        std::memcpy(to + bytes - Piece, from + bytes - Piece, Piece);
    };
    if (bytes >= 16) ends.template operator()<16>();
    else if (bytes >= 8) ends.template operator()<8>();
    else if (bytes >= 4) ends.template operator()<4>();
    else if (bytes >= 2) ends.template operator()<2>();
    else *to = *from;
}

/// The chosen bytes of a register and no other byte, not even for a moment, as another thread may be writing them.
/// Measured, whole 4-byte words go fastest as a masked move, and the colour of 8-bit four-channel pixels as a two-byte
/// and a one-byte store each, moved straight from the register; other patterns are stored one run at a time.
RVX_INLINE void storeChosenBytes(void* to, Raw value, Raw byteMask) {
    auto* p = static_cast<uint8_t*>(to);
    const auto chosen = uint32_t(_mm256_movemask_epi8(byteMask));
    if (chosen == (chosen & 0x1111'1111) * 0xF) return _mm256_maskstore_epi32(static_cast<int*>(to), byteMask, value);
    if (chosen == 0x7777'7777) {
        const __m128i halves[2] = {_mm256_castsi256_si128(value), _mm256_extracti128_si256(value, 1)};
        unroll<8>([&](auto group) {
            const __m128i half = halves[group / 4];
            const auto pair = uint16_t(_mm_extract_epi16(half, group % 4 * 2));
            std::memcpy(p + group * 4, &pair, 2);
            p[group * 4 + 2] = uint8_t(_mm_extract_epi8(half, group % 4 * 4 + 2));
        });
        return;
    }
    if (chosen == 0x3F3F'3F3F) {
        // The first four bytes of each eight, then the four from the third: the two in the middle are written twice.
        const __m256i firsts = _mm256_set1_epi64x(0xFFFF'FFFF);
        _mm256_maskstore_epi32(static_cast<int*>(to), firsts, value);
        const __m256i shifted = _mm256_alignr_epi8(_mm256_permute2x128_si256(value, value, 0x81), value, 2);
        return _mm256_maskstore_epi32(reinterpret_cast<int*>(p + 2), firsts, shifted);
    }
    alignas(32) uint8_t bytes[32];
    _mm256_store_si256(reinterpret_cast<__m256i*>(bytes), value);
    for (uint64_t left = chosen; left;) {
        const int first = __builtin_ctzll(left);
        copyRun(p + first, bytes + first, __builtin_ctzll(~(left >> first)));
        left &= left + (uint64_t(1) << first);  // clears the run
    }
}

/// From 1 to 31 bytes.
RVX_INLINE Raw loadBytes(const void* from, int64_t bytes) {
    const auto* p = static_cast<const uint8_t*>(from);
    if (bytes < 16) return _mm256_zextsi128_si256(loadFewBytes(p, bytes));
    return _mm256_set_m128i(shiftBytesDown(loadPiece<16>(p + bytes - 16), 32 - bytes), loadPiece<16>(p));
}

RVX_INLINE void storeBytes(void* to, Raw value, int64_t bytes) {
    auto* p = static_cast<uint8_t*>(to);
    const __m128i low = _mm256_castsi256_si128(value);
    if (bytes < 16) return storeFewBytes(p, low, bytes);
    const __m128i last = shiftBytesDown(low, bytes - 16) | shiftBytesUp(_mm256_extracti128_si256(value, 1), 32 - bytes);
    storePiece<16>(p, low);
    storePiece<16>(p + bytes - 16, last);
}
#endif

}  // namespace detail

template <int N = 0, class T>
RVX_INLINE Vec<T, detail::kLanesOr<T, N>> load(const T* p, Whole = whole) {
    constexpr int kN = detail::kLanesOr<T, N>;
    if constexpr (detail::kSplit<T, kN>) return {load<kN / 2>(p), load<kN / 2>(p + kN / 2)};
    else
        return Vec<T, kN>::of(
            RVX_BY_ISA(_mm512_loadu_si512(p), _mm256_loadu_si256(reinterpret_cast<const __m256i_u*>(p))));
}

template <class T, int N>
RVX_INLINE void store(T* p, Vec<T, N> v, Whole = whole) {
    if constexpr (detail::kSplit<T, N>) store(p, v.lo), store(p + N / 2, v.hi);
    else RVX_BY_ISA(_mm512_storeu_si512(p, v.raw()), _mm256_storeu_si256(reinterpret_cast<__m256i_u*>(p), v.raw()));
}

/// Reads the chosen lanes and no other byte; the others are zero.
template <class T, int N>
RVX_INLINE Vec<T, N> loadMasked(const T* p, Mask<T, N> mask) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<T, N>) {
        return {loadMasked(p, mask.lo), loadMasked(p + N / 2, mask.hi)};
    } else {
#if RVX_AVX512
        if constexpr (sizeof(T) == 1) return V::of(_mm512_maskz_loadu_epi8(mask.reg, p));
        else if constexpr (sizeof(T) == 2) return V::of(_mm512_maskz_loadu_epi16(mask.reg, p));
        else if constexpr (sizeof(T) == 4) return V::of(_mm512_maskz_loadu_epi32(mask.reg, p));
        else return V::of(_mm512_maskz_loadu_epi64(mask.reg, p));
#else
        if constexpr (sizeof(T) >= 4) return V::of(_mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask.reg));
        T lanes[N] = {};
        for (uint64_t left = toBits(mask); left; left &= left - 1)
            std::memcpy(lanes + __builtin_ctzll(left), p + __builtin_ctzll(left), sizeof(T));
        return load<N>(lanes);
#endif
    }
}

/// Writes the chosen lanes and no other byte. On AVX2 each run of chosen lanes is a few plain stores, so a count of
/// lanes (store) or, where the other lanes may be written back, storeBlended is faster.
template <class T, int N>
RVX_INLINE void storeMasked(T* p, Vec<T, N> v, Mask<T, N> mask) {
    if constexpr (detail::kSplit<T, N>) {
        storeMasked(p, v.lo, mask.lo), storeMasked(p + N / 2, v.hi, mask.hi);
    } else {
#if RVX_AVX512
        if constexpr (sizeof(T) == 1) _mm512_mask_storeu_epi8(p, mask.reg, v.raw());
        else if constexpr (sizeof(T) == 2) _mm512_mask_storeu_epi16(p, mask.reg, v.raw());
        else if constexpr (sizeof(T) == 4) _mm512_mask_storeu_epi32(p, mask.reg, v.raw());
        else _mm512_mask_storeu_epi64(p, mask.reg, v.raw());
#else
        if constexpr (sizeof(T) >= 4) _mm256_maskstore_epi32(reinterpret_cast<int*>(p), mask.reg, v.raw());
        else detail::storeChosenBytes(p, v.raw(), mask.reg);
#endif
    }
}

template <int N = 0, class T>
RVX_INLINE Vec<T, detail::kLanesOr<T, N>> load(const T* p, int64_t count) {
    constexpr int kN = detail::kLanesOr<T, N>;
#if RVX_AVX512
    return loadMasked(p, firstLanes<T, kN>(count));
#else
    if constexpr (detail::kSplit<T, kN>)
        return {load<kN / 2>(p, countFrom<kN / 2>(count, 0)),
                load<kN / 2>(p + kN / 2, countFrom<kN / 2>(count, kN / 2))};
    else if (count >= kN) return load<kN>(p);
    else if (count <= 0) return Vec<T, kN>{};
    else return Vec<T, kN>::of(detail::loadBytes(p, count * sizeof(T)));
#endif
}

template <class T, int N>
RVX_INLINE void store(T* p, Vec<T, N> v, int64_t count) {
#if RVX_AVX512
    storeMasked(p, v, firstLanes<T, N>(count));
#else
    if constexpr (detail::kSplit<T, N>)
        store(p, v.lo, countFrom<N / 2>(count, 0)), store(p + N / 2, v.hi, countFrom<N / 2>(count, N / 2));
    else if (count >= N) store(p, v);
    else if (count > 0) detail::storeBytes(p, v.raw(), count * sizeof(T));
#endif
}

/// The same vector, whose origin GCC no longer knows. So it can neither regroup the sum that gave it, nor fold its load
/// into each instruction that uses it, or into a masked one, ahead of which the processor would not prefetch.
template <class T, int N>
RVX_INLINE Vec<T, N> inRegisters(Vec<T, N> v) {
    if constexpr (detail::kSplit<T, N>) {
        return {inRegisters(v.lo), inRegisters(v.hi)};
    } else {
        detail::Register<T> reg = v.reg;
#if RVX_EMULATED_AVX512
        asm("" : "+m"(reg));  // no register holds 512 bits there
#else
        asm("" : "+v"(reg));
#endif
        return Vec<T, N>::of(reg);
    }
}

/// Changes the chosen lanes among the counted ones. The other counted lanes may be read and written back.
template <class T, int N, class Count = Whole>
RVX_INLINE void storeBlended(T* p, Vec<T, N> v, Mask<T, N> mask, Count count = whole) {
    // Beyond the caches, a run of masked stores is much slower than loading, selecting and storing.
    if constexpr (RVX_AVX512 && !std::is_same_v<Count, Whole>) storeMasked(p, v, mask & firstLanes<T, N>(count));
    else store(p, select(mask, inRegisters(v), load<N>(p, count)), count);
}

/// Stores past the caches, at a multiple of 64 bytes. Call fenceStreams before returning to the library's caller.
template <class T, int N>
RVX_INLINE void stream(T* p, Vec<T, N> v) {
    if constexpr (detail::kSplit<T, N>) stream(p, v.lo), stream(p + N / 2, v.hi);
    else RVX_BY_ISA(_mm512_stream_si512, _mm256_stream_si256)(reinterpret_cast<detail::Raw*>(p), v.raw());
}

RVX_INLINE void fenceStreams() { _mm_sfence(); }

/// A streaming load, from a multiple of 64 bytes. Call fenceAll before returning to the library's caller.
template <int N = kVectorBytes>
RVX_INLINE Vec<uint8_t, N> loadStreaming(const uint8_t* p) {
    auto* const address = reinterpret_cast<detail::Raw*>(const_cast<uint8_t*>(p));
    if constexpr (detail::kSplit<uint8_t, N>) return {loadStreaming<N / 2>(p), loadStreaming<N / 2>(p + N / 2)};
    else return Vec<uint8_t, N>::of(RVX_BY_ISA(_mm512_stream_load_si512, _mm256_stream_load_si256)(address));
}

RVX_INLINE void fenceAll() { _mm_mfence(); }

/// Any address will do; a prefetch never faults.
RVX_INLINE void prefetch(const void* p) { __builtin_prefetch(p); }

/// Loads N elements of a narrower type, each converted to To: 16 bytes to 16 floats, say.
template <class To, int N = kLanes<To>, class From, class Count = Whole>
RVX_INLINE Vec<To, N> loadAs(const From* p, Count count = whole) {
    constexpr int kPerRegister = detail::kRegisterBytes / sizeof(From);
    constexpr bool kWhole = std::is_same_v<Count, Whole>;
    if constexpr (std::is_same_v<To, From>) {
        return load<N>(p, count);
    } else if constexpr (detail::kSplit<To, N> && (sizeof(To) < 8 || sizeof(From) == 4 || N > kLanes<To>)) {
        return {loadAs<To, N / 2>(p, countFrom<N / 2>(count, 0)),
                loadAs<To, N / 2>(p + N / 2, countFrom<N / 2>(count, N / 2))};
    } else if constexpr (sizeof(From) == 1 && sizeof(To) == 4) {
        __m128i bytes;
        if constexpr (kWhole) bytes = detail::loadSmall<N>(p);
        else bytes = RVX_BY_ISA(_mm512_castsi512_si128, _mm256_castsi256_si128)(load<kPerRegister>(p, count).raw());
        return convert<To>(detail::bytesToWords<From, N>(bytes));
    } else if constexpr (kWhole && sizeof(From) <= 2 && sizeof(To) == 2 * sizeof(From)) {
        return convert<To>(detail::widenHalf<Signed<To>, From>(detail::loadSmall<N * sizeof(From)>(p)));
    } else {
        Vec<From, kPerRegister> narrow;
        if constexpr (kWhole) narrow = narrow.of(detail::loadStart<N * sizeof(From)>(p));
        else narrow = load<kPerRegister>(p, count);
        return detail::firstOf<N>(convert<To>(narrow));  // the compiler drops the other lanes' work
    }
}

/// Stores integer lanes as a narrower type, saturated, or doubles as floats: 16 lanes to 16 bytes, say.
template <class To, class From, int N, class Count = Whole>
RVX_INLINE void storeAs(To* p, Vec<From, N> v, Count count = whole) {
    constexpr int kWide = N * sizeof(To) < detail::kRegisterBytes ? detail::kRegisterBytes / sizeof(To) : N;
    Vec<To, kWide> narrow;
    if constexpr (std::is_integral_v<To>) narrow = saturate<To>(detail::repeated<kWide>(v));
    else narrow = convert<To>(detail::repeated<kWide>(v));
    if constexpr (kWide != N && std::is_same_v<Count, Whole>) {
        const detail::Raw raw = narrow.raw();
        std::memcpy(p, &raw, N * sizeof(To));
    } else {
        store(p, narrow, count);
    }
}

/// The lanes of a vector in memory, from where they are read faster than the compiler would extract them.
template <class T, int N>
class Spilled {
public:
    RVX_INLINE explicit Spilled(Vec<T, N> v) {
        store(lanes_, v);
        asm("" : "+m"(lanes_));
    }
    RVX_INLINE T operator[](int i) const { return lanes_[i]; }

private:
    alignas(kVectorBytes) T lanes_[N];
};

/// Calls block(x, count) for the lanes of [0, length), N at a time: with `whole`, and then with the rest if any.
template <int N, class F>
RVX_INLINE void forEachBlock(int64_t length, F&& block) {
    int64_t x = 0;
    for (; x + N <= length; x += N) block(x, whole);
    if (x < length) block(x, length - x);
}

}  // namespace rvx::simd
