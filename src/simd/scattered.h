// Loads and stores whose lanes do not fill a vector from its start with adjacent elements: from its end, from several
// blocks or pieces, at a stride, or gathered.
#pragma once

#include "simd/memory.h"
#include "simd/permute.h"

namespace rvx::simd {

/// Loads the `count` elements before `end` into the last lanes; the others are zero.
template <class T>
RVX_INLINE Vec<T> loadLast(const T* end, Whole) {
    return load(end - kLanes<T>);
}

template <class T>
RVX_INLINE Vec<T> loadLast(const T* end, int64_t count) {
    constexpr int N = kLanes<T>;
    if constexpr (RVX_AVX512 || sizeof(T) >= 4) {
        return loadMasked(end - N, ~firstLanes<T>(N - count));
    } else {
        if (count == 0) return Vec<T>(0);
        T lanes[2 * N];
        store(lanes, Vec<T>(0));
        store(lanes + N, load(end - count, count));
        return load(lanes + count);
    }
}

/// Four 16-byte blocks from four addresses.
RVX_INLINE Vec<uint8_t> loadBlocks(const void* p0, const void* p1, const void* p2, const void* p3) {
    const auto block = [](const void* p)
                           RVX_INLINE_LAMBDA { return _mm_loadu_si128(static_cast<const __m128i_u*>(p)); };
#if RVX_AVX512
    const __m512i half = _mm512_inserti32x4(_mm512_castsi128_si512(block(p0)), block(p1), 1);
    return Vec<uint8_t>::of(_mm512_inserti32x4(_mm512_inserti32x4(half, block(p2), 2), block(p3), 3));
#else
    using Half = Vec<uint8_t, 32>;
    return {Half::of(detail::joinHalves(block(p0), block(p1))), Half::of(detail::joinHalves(block(p2), block(p3)))};
#endif
}

namespace detail {
/// The elements from the first to the last of `count` that lie `Stride` apart.
template <int Stride>
RVX_INLINE auto stridedSpan(auto count) {
    if constexpr (std::is_same_v<decltype(count), Whole>) return whole;
    else return (count - 1) * Stride + 1;
}
}  // namespace detail

/// Lane i is p[i * Stride], for a stride up to 4. Nothing behind the last counted element is read.
template <int Stride, class T, class Count = Whole>
RVX_INLINE Vec<T> loadStrided(const T* p, Count count = whole) {
    constexpr int N = kLanes<T>, kLast = Stride - 1;
    std::array<Vec<T>, Stride> parts;
    unroll<Stride>([&](auto k) RVX_INLINE_LAMBDA {
        const int first = k == kLast ? k * N - kLast : k * N;  // so that the last load ends on the last element
        parts[k] = load(p + first, countFrom<N>(detail::stridedSpan<Stride>(count), first));
    });
    return shuffle<N>(joinAll(parts), [](int i) { return i * Stride + (i * Stride >= kLast * N ? kLast : 0); });
}

/// Stores lane i at p[i * Stride], and neither reads nor writes the elements between.
template <int Stride, class T, class Count = Whole>
RVX_INLINE void storeStrided(T* p, Vec<T> v, Count count = whole) {
    constexpr int N = kLanes<T>;
    if constexpr (Stride == 1) {
        store(p, v, count);
    } else if constexpr (RVX_AVX512) {
        unroll<Stride>([&](auto k) RVX_INLINE_LAMBDA {
            constexpr int kFirst = decltype(k)::value * N;
            const auto chosen = generate<Unsigned<T>>([](int i) { return (kFirst + i) % Stride; }) == 0;
            const auto counted = firstLanes<T>(countFrom<N>(count * Stride, kFirst));
            storeMasked(p + kFirst, shuffle(v, [](int i) { return (kFirst + i) / Stride; }), chosen & counted);
        });
    } else {
        T lanes[N];
        store(lanes, v);
        const auto storeLane = [&](int64_t i) RVX_INLINE_LAMBDA { std::memcpy(p + i * Stride, lanes + i, sizeof(T)); };
        if constexpr (std::is_same_v<Count, Whole>) unroll<N>(storeLane);
        else
            for (int64_t i = 0; i < count; ++i) storeLane(i);
    }
}

/// Lane i is the 4- or 8-byte value at base + byteOffsets[i] where the mask is set, and zero elsewhere.
template <class T, int N>
RVX_INLINE Vec<T, N> gather(const void* base, Vec<int32_t, N> byteOffsets, Mask<T, N> mask = ~Mask<T, N>{}) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<int32_t, N>) {
        return {gather<T>(base, byteOffsets.lo, mask.lo), gather<T>(base, byteOffsets.hi, mask.hi)};
    } else if constexpr (sizeof(T) == 4) {
        return V::of(RVX_BY_ISA(
            _mm512_mask_i32gather_epi32(detail::Raw{}, mask.reg, byteOffsets.raw(), base, 1),
            _mm256_mask_i32gather_epi32(detail::Raw{}, static_cast<const int*>(base), byteOffsets.raw(), mask.reg, 1)));
    } else {
        static_assert(sizeof(T) == 8);
        const auto half = [base](detail::HalfRaw offsets, auto chosen) RVX_INLINE_LAMBDA {
            return Vec<T, N / 2>::of(RVX_BY_ISA(
                _mm512_mask_i32gather_epi64(detail::Raw{}, chosen, offsets, base, 1),
                _mm256_mask_i32gather_epi64(detail::Raw{}, static_cast<const long long*>(base), offsets, chosen, 1)));
        };
        return {half(detail::lowHalf(byteOffsets.raw()), mask.lo.reg),
                half(detail::highHalf(byteOffsets.raw()), mask.hi.reg)};
    }
}

namespace detail {

/// Puts `Count` pieces, from piece `First` on, in their places in 32 bytes. Broadcasts and blends keep off the shuffle
/// units.
template <int Bytes, int First, int Count = 32 / Bytes, class F>
RVX_INLINE __m256i placePieces(F address) {
    const auto piece = [&]<class Piece>(Piece value, int i) RVX_INLINE_LAMBDA {
        std::memcpy(&value, address(First + i), sizeof value);
        return value;
    };
    if constexpr (Bytes == 2) {
        // Inserts from memory take one shuffle a piece, where a tree of unpacks takes two.
        const auto eight = [&](int from) RVX_INLINE_LAMBDA {
            __m128i v = _mm_cvtsi32_si128(uint16_t(piece(int16_t{}, from)));
            [&]<int... I>(std::integer_sequence<int, I...>) RVX_INLINE_LAMBDA {
                ((v = _mm_insert_epi16(v, piece(int16_t{}, from + 1 + I), 1 + I)), ...);
            }
            (std::make_integer_sequence<int, 7>{});
            return v;
        };
        return _mm256_set_m128i(eight(8), eight(0));
    } else if constexpr (Bytes == 32) {
        return piece(__m256i{}, 0);
    } else if constexpr (Bytes == 16) {
        return _mm256_set_m128i(piece(__m128i{}, 1), piece(__m128i{}, 0));
    } else if constexpr (Count == 1) {
        return Bytes == 4 ? _mm256_set1_epi32(piece(int32_t{}, 0)) : _mm256_set1_epi64x(piece(int64_t{}, 0));
    } else {
        constexpr int kHalf = Count / 2, kUpperWords = ((1 << kHalf * Bytes / 4) - 1)
                                                       << (First + kHalf) * Bytes / 4 % 8;
        const __m256i lower = placePieces<Bytes, First, kHalf>(address),
                      upper = placePieces<Bytes, First + kHalf, kHalf>(address);
        return _mm256_blend_epi32(lower, upper, kUpperWords);
    }
}

}  // namespace detail

/// Joins pieces of `Lanes` lanes, 2 to 32 bytes each, of which piece i lies at address(i). Where the addresses are in
/// memory this is faster than a gather, and it reads no other byte.
template <class T, int N, int Lanes, int First = 0, class F>
RVX_INLINE Vec<T, N> loadPieces(F address) {
    constexpr int kBytes = Lanes * sizeof(T);
    if constexpr (detail::kSplit<T, N>) {
        return {loadPieces<T, N / 2, Lanes, First>(address),
                loadPieces<T, N / 2, Lanes, First + N / 2 / Lanes>(address)};
    } else {
        const __m256i first = detail::placePieces<kBytes, First>(address);
        return Vec<T, N>::of(
            RVX_BY_ISA((detail::joinHalves(first, detail::placePieces<kBytes, First + 32 / kBytes>(address))), first));
    }
}

/// Joins pieces of eight bytes, of which piece i lies at address(i), each byte widened to a 32-bit lane of To as it is
/// loaded. No blends: on AVX2 each half register is one widening load.
template <class To, int N, class From, int First = 0, class F>
requires(sizeof(From) == 1 && sizeof(To) == 4) RVX_INLINE Vec<To, N> loadPiecesAs(F address) {
    constexpr int kPiece = 8;
    if constexpr (detail::kSplit<To, N>) {
        return {loadPiecesAs<To, N / 2, From, First>(address),
                loadPiecesAs<To, N / 2, From, First + N / 2 / kPiece>(address)};
    } else {
        __m128i bytes = detail::loadSmall<kPiece>(address(First));
#if RVX_AVX512
        int64_t second;
        std::memcpy(&second, address(First + 1), sizeof second);
        bytes = _mm_insert_epi64(bytes, second, 1);
#endif
        return convert<To>(detail::bytesToWords<From, N>(bytes));
    }
}

/// Stores the pieces of `Lanes` lanes, 16 or 32 bytes each, piece i at address(i), and writes no other byte: the
/// inverse of loadPieces for whole blocks.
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

/// Lane i of vector k is element k of the piece of `Elements` 32-bit elements, 2 or 4, at address(i): each lane's
/// piece split into one vector for each element. The pieces are placed so that shuffles inside 16-byte blocks sort
/// them.
template <class T, int N, int Elements, class F>
requires(sizeof(T) == 4 && (Elements == 2 || Elements == 4))
    RVX_INLINE std::array<Vec<T, N>, Elements> loadPieceColumns(F address) {
    // Piece m of the vector q that holds them lands in block m / kRun, at lane q * kRun + m % kRun of the block.
    constexpr int kRun = 4 / Elements, kPieces = N / Elements;
    std::array<Vec<T, N>, Elements> pieces;
    unroll<Elements>([&](auto q) RVX_INLINE_LAMBDA {
        pieces[q] = loadPieces<T, N, Elements, q * kPieces>([&](int p) RVX_INLINE_LAMBDA {
            const int m = p - q * kPieces;
            return address(m / kRun * 4 + q * kRun + m % kRun);
        });
    });
    const auto split = [](Vec<T, N> a, Vec<T, N> b) RVX_INLINE_LAMBDA {
        return std::array{unzipInBlocks<0>(a, b), unzipInBlocks<1>(a, b)};
    };
    if constexpr (Elements == 2) {
        return split(pieces[0], pieces[1]);
    } else {
        const auto [front0, front1] = split(pieces[0], pieces[1]);  // elements 0 and 2, 1 and 3 of the first two
        const auto [back0, back1] = split(pieces[2], pieces[3]);
        const auto [e0, e2] = split(front0, back0);
        const auto [e1, e3] = split(front1, back1);
        return {e0, e1, e2, e3};
    }
}

}  // namespace rvx::simd
