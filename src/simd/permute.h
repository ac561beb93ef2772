// Moving values between lanes, and folding a vector into one value.
#pragma once

#include <algorithm>
#include <array>

#include "simd/convert.h"

namespace rvx::simd {

namespace detail {

/// Whether a lane of the result from `first` on takes a source lane in [base, base + length).
template <class Pick>
constexpr bool picksFrom(int first, int lanes, int base, int length) {
    for (int i = first; i < first + lanes; ++i)
        if (Pick{}(i) >= base && Pick{}(i) < base + length) return true;
    return false;
}

/// Lanes First to First + M of a shuffle, as far as they come from v, which holds the source lanes from Base on.
template <class Pick, int M, int First, int Base, class T, int N>
RVX_INLINE Vec<T, M> shufflePart(Vec<T, N> v) {
    if constexpr (kSplit<T, M>) {
        return {shufflePart<Pick, M / 2, First, Base>(v), shufflePart<Pick, M / 2, First + M / 2, Base>(v)};
    } else {
        return [&]<int... I>(std::integer_sequence<int, I...>) RVX_INLINE_LAMBDA {
            using Index = Signed<T>;
            constexpr Register<Index> from = {
                Index(picksFrom<Pick>(First + I, 1, Base, N) ? Pick{}(First + I) - Base : I)...};
            if constexpr (N == M) {
#if RVX_AVX512
                // GCC 12 takes some patterns of eight 8-byte lanes for in-lane permutes, which they are not.
                if constexpr (sizeof(T) == 8 && M == 8)
                    return Vec<T, M>::of(_mm512_permutexvar_epi64(detail::Raw(from), v.raw()));
#endif
                return Vec<T, M>::of(__builtin_shuffle(v.reg, from));
            } else if constexpr (!picksFrom<Pick>(First, M, Base + N / 2, N / 2)) {
                return shufflePart<Pick, M, First, Base>(v.lo);
            } else if constexpr (!picksFrom<Pick>(First, M, Base, N / 2)) {
                return shufflePart<Pick, M, First, Base + N / 2>(v.hi);
            } else if constexpr (N == 2 * M) {
                return Vec<T, M>::of(__builtin_shuffle(v.lo.reg, v.hi.reg, from));
            } else {
                constexpr uint64_t fromLow = ((uint64_t{picksFrom<Pick>(First + I, 1, Base, N / 2)} << I) | ...);
                return select(maskFromBits<T, M>(fromLow), shufflePart<Pick, M, First, Base>(v.lo),
                              shufflePart<Pick, M, First, Base + N / 2>(v.hi));
            }
        }
        (std::make_integer_sequence<int, M>{});
    }
}

}  // namespace detail

/// A fixed rearrangement: lane i of the M results is v[pick(i)], for a lambda without captures. A negative pick leaves
/// the lane undefined. Join vectors to pick from several.
template <int M = 0, class T, int N, class Pick>
RVX_INLINE Vec<T, M ? M : N> shuffle(Vec<T, N> v, Pick) {
    return detail::shufflePart < Pick, M ? M : N, 0, 0 > (v);
}

/// A look-up inside each 16-byte block; an index with its top bit set gives 0.
template <int N>
RVX_INLINE Vec<uint8_t, N> permuteInBlocks(Vec<uint8_t, N> v, Vec<uint8_t, N> index) {
    if constexpr (detail::kSplit<uint8_t, N>) return {permuteInBlocks(v.lo, index.lo), permuteInBlocks(v.hi, index.hi)};
    else return Vec<uint8_t, N>::of(RVX_BY_ISA(_mm512_shuffle_epi8, _mm256_shuffle_epi8)(v.raw(), index.raw()));
}

/// Whether `permute` of a table of several vectors is sure to beat loading the entries one by one.
inline constexpr bool kPermutesQuickly = RVX_AVX512;

/// A look-up in up to four vectors: lane i is table[index[i] mod M].
template <class T, int M, class I, int N>
requires(std::is_integral_v<I> && sizeof(I) == sizeof(T) && M * sizeof(T) <= 256)
    RVX_INLINE Vec<T, N> permute(Vec<T, M> table, Vec<I, N> index) {
    using V = Vec<T, N>;
    if constexpr (detail::kSplit<T, N>) {
        return {permute(table, index.lo), permute(table, index.hi)};
    } else if constexpr (!RVX_AVX512 && sizeof(T) == 2) {
        return bitCast<T>(permute(bitCast<uint8_t>(table), bitCast<uint8_t>((index & I(M - 1)) * 0x0202 + 0x0100)));
    } else if constexpr (!RVX_AVX512 && sizeof(T) == 1 && M == N) {
        const auto blocks = bitCast<uint64_t>(table);
        const auto inBlock = bitCast<uint8_t>(index) & 15;
        const auto low = permuteInBlocks(bitCast<uint8_t>(shuffle(blocks, [](int i) { return i % 2; })), inBlock);
        const auto high = permuteInBlocks(bitCast<uint8_t>(shuffle(blocks, [](int i) { return 2 + i % 2; })), inBlock);
        return bitCast<T>(select((index & 16) == 0, low, high));
#if RVX_AVX512
    } else if constexpr (sizeof(T) == 1 && M == N) {
        return V::of(_mm512_permutexvar_epi8(index.raw(), table.raw()));  // GCC 12 would take the two-table form
#endif
    } else if constexpr (M == N) {
        return V::of(__builtin_shuffle(table.reg, index.reg));
    } else if constexpr (RVX_AVX512 && M == 2 * N) {
        return V::of(__builtin_shuffle(table.lo.reg, table.hi.reg, index.reg));
    } else {
        return select((index & I(M / 2)) == 0, permute(table.lo, index), permute(table.hi, index));
    }
}

/// A look-up in two tables inside each 32-byte half, for 4-byte lanes: lane i is entry i / 8 * 8 + index[i] mod 8 of
/// `a` where bit 3 of index[i] is clear, of `b` where it is set. On AVX2 this takes two permutes of one register each.
template <class T, class I, int N>
requires(sizeof(T) == 4 && std::is_integral_v<I> && sizeof(I) == 4)
    RVX_INLINE Vec<T, N> permuteInHalves(Vec<T, N> a, Vec<T, N> b, Vec<I, N> index) {
    if constexpr (N > 8 && detail::kSplit<T, N>) {
        return {permuteInHalves(a.lo, b.lo, index.lo), permuteInHalves(a.hi, b.hi, index.hi)};
    } else if constexpr (N == 8) {
        return select((index & I(8)) == I(0), permute(a, index), permute(b, index));
    } else {
        const Vec<I, N> inHalf = (index & I(7)) | (iota<I, N>() & I(8)) | ((index & I(8)) << 1);
        return permute(join(a, b), inHalf);
    }
}

namespace detail {
template <int Half, class T, int N>
RVX_INLINE Vec<T, N> zip(Vec<T, N> a, Vec<T, N> b) {
    constexpr int kBlock = 16 / sizeof(T);
    if constexpr (kSplit<T, N>) return {zip<Half>(a.lo, b.lo), zip<Half>(a.hi, b.hi)};
    else
        return shuffle<N>(join(a, b),
                          [](int i) { return i % 2 * N + i / kBlock * kBlock + Half * kBlock / 2 + i % kBlock / 2; });
}
}  // namespace detail

/// Alternates the lanes in the lower or upper half of each 16-byte block of a with those of b.
template <class T, int N>
RVX_INLINE Vec<T, N> zipLow(Vec<T, N> a, Operand<T, N> b) {
    return detail::zip<0>(a, b);
}
template <class T, int N>
RVX_INLINE Vec<T, N> zipHigh(Vec<T, N> a, Operand<T, N> b) {
    return detail::zip<1>(a, b);
}

/// Undoes zipLow and zipHigh: given their two results, First = 0 gives back their first operand and First = 1 their
/// second. Each 16-byte block holds the lanes First, First + 2, ... of that block of a, then those of b.
template <int First, class T, int N>
RVX_INLINE Vec<T, N> unzipInBlocks(Vec<T, N> a, Operand<T, N> b) {
    constexpr int kBlock = 16 / sizeof(T), kHalf = kBlock / 2;
    if constexpr (detail::kSplit<T, N>) return {unzipInBlocks<First>(a.lo, b.lo), unzipInBlocks<First>(a.hi, b.hi)};
    else
        return shuffle<N>(join(a, b),
                          [](int i) { return i % kBlock / kHalf * N + i / kBlock * kBlock + i % kHalf * 2 + First; });
}

namespace detail {
/// Byte b of each entry of table k, in both 16-byte blocks.
template <const auto& Tables>
constexpr auto kTablePlanes = [] {
    std::array<std::array<std::array<uint8_t, 32>, 4>, std::size(Tables)> planes{};
    for (size_t k = 0; k < std::size(Tables); ++k)
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 32; ++i) planes[k][b][i] = uint8_t(Tables[k][i % 16] >> (8 * b));
    return planes;
}();
}  // namespace detail

/// Look-ups in tables of sixteen 32-bit entries that are known when the library is built: lane i of entries[k], for a
/// compile-time k, is Tables[k][index[i] mod 16]. Each table is looked up where it is asked for, so that only its
/// entries take registers. Without two-table permutes, each byte of an entry is looked up inside 16-byte blocks, which
/// takes fewer moves than choosing between the permutes of two halves; a look-up then serves 32 indices, so 32 at a
/// time take half the look-ups of 16.
template <const auto& Tables, int N>
requires(N == kLanes<uint32_t> || N == 2 * kLanes<uint32_t>) class TableEntries {
public:
    RVX_INLINE explicit TableEntries(Vec<uint32_t, N> index) {
#if RVX_AVX512
        index_ = index;
#else
        const auto narrow = bitCast<int32_t>(index & 15);
        const auto words = packInBlocks<int16_t>(narrow.lo, narrow.hi);
        if constexpr (kAll) bytes_ = packInBlocks<uint8_t>(words.lo, words.hi);
        else bytes_ = packInBlocks<uint8_t>(words, words);  // the first eight of each block, then the same again
#endif
    }

    template <int K>
    RVX_INLINE Vec<uint32_t, N> operator[](std::integral_constant<int, K>) const {
#if RVX_AVX512
        return permute(load(&Tables[K][0]), index_);
#else
        const auto plane = [&](auto b) RVX_INLINE_LAMBDA {
            constexpr auto& kValues = detail::kTablePlanes<Tables>[K][decltype(b)::value];
            if constexpr (std::ranges::count(kValues, kValues[0]) == 32) return Vec<uint8_t, 32>(kValues[0]);
            else return permuteInBlocks(load<32>(kValues.data()), bytes_);
        };
        using std::integral_constant;
        const auto p0 = plane(integral_constant<int, 0>{}), p1 = plane(integral_constant<int, 1>{});
        const auto p2 = plane(integral_constant<int, 2>{}), p3 = plane(integral_constant<int, 3>{});
        // The low halves of the blocks give lanes 0 to 15, or of 32 indices 0 to 7 and 16 to 23; the high halves 8 to
        // 15 and 24 to 31.
        const auto dwords = [](Vec<uint16_t, 16> low, Vec<uint16_t, 16> high) RVX_INLINE_LAMBDA {
            return join(bitCast<uint32_t>(zipLow(low, high)), bitCast<uint32_t>(zipHigh(low, high)));
        };
        const auto first = dwords(bitCast<uint16_t>(zipLow(p0, p1)), bitCast<uint16_t>(zipLow(p2, p3)));
        if constexpr (kAll) {
            const auto second = dwords(bitCast<uint16_t>(zipHigh(p0, p1)), bitCast<uint16_t>(zipHigh(p2, p3)));
            return {{first.lo, second.lo}, {first.hi, second.hi}};
        } else {
            return first;
        }
#endif
    }

private:
    static_assert(sizeof(Tables[0][0]) == 4 && std::size(Tables[0]) == 16);
    static constexpr bool kAll = N == 2 * kLanes<uint32_t>;
#if RVX_AVX512
    Vec<uint32_t, N> index_;
#else
    Vec<uint8_t, 32> bytes_;
#endif
};

template <const auto& Tables, int N>
RVX_INLINE TableEntries<Tables, N> permuteTables(Vec<uint32_t, N> index) {
    return TableEntries<Tables, N>(index);
}

/// Lanes of twice the size from their two halves, in an order that only saturateInBlocks undoes. Between the two,
/// lane-by-lane work costs fewer moves than between convert and saturate. Lane i of `lo` and of `hi` come from
/// positions half a 16-byte block apart.
template <class T>
RVX_INLINE Vec<Wider<T>, kLanes<T>> joinInBlocks(Vec<T> lowBits, Operand<T, kLanes<T>> highBits) {
    return {bitCast<Wider<T>>(zipLow(lowBits, highBits)), bitCast<Wider<T>>(zipHigh(lowBits, highBits))};
}

template <class T>
RVX_INLINE Vec<Wider<T>, kLanes<T>> widenInBlocks(Vec<T> v) {
    if constexpr (std::is_signed_v<T>) return joinInBlocks(v, v >> (8 * sizeof(T) - 1));
    else return joinInBlocks(v, 0);
}

template <class To, class From>
RVX_INLINE Vec<To> saturateInBlocks(Vec<From, kLanes<To>> v) {
    if constexpr (std::is_unsigned_v<From>)
        return saturateInBlocks<To>(bitCast<Signed<From>>(min(v, std::numeric_limits<To>::max())));
    else return packInBlocks<To>(v.lo, v.hi);
}

/// Reverses the order of the groups of `Group` lanes.
template <int Group = 1, class T, int N>
RVX_INLINE Vec<T, N> reverse(Vec<T, N> v) {
    return shuffle(v, [](int i) { return N - Group - i / Group * Group + i % Group; });
}

/// Exchanges lane i with lane i ^ Distance.
template <int Distance, class T, int N>
RVX_INLINE Vec<T, N> swapLanes(Vec<T, N> v) {
    return shuffle(v, [](int i) { return i ^ Distance; });
}

/// Joins up to four vectors, to shuffle from. Three are padded to four.
template <class T, int N, size_t C>
RVX_INLINE auto joinAll(const std::array<Vec<T, N>, C>& v) {
    static_assert(C >= 1 && C <= 4);
    if constexpr (C == 1) return v[0];
    else if constexpr (C == 2) return join(v[0], v[1]);
    else return join(join(v[0], v[1]), join(v[2], v[C - 1]));
}

namespace detail {
template <int C, int Channel>
struct ChannelOfPixels {
    constexpr int operator()(int i) const { return i * C + Channel; }
};
template <int C, int N, int Part>
struct PixelsOfPlanes {
    constexpr int operator()(int i) const { return (Part * N + i) % C * N + (Part * N + i) / C; }
};

/// AVX2 moves small lanes cheaply only inside 16-byte blocks. So pixels of four such channels are first sorted there,
/// into a word for each channel, and then whole words travel.
template <class T, size_t C>
inline constexpr bool kViaWords = !RVX_AVX512 && C == 4 && sizeof(T) < 4;

/// AVX2 moves small lanes cheaply only inside 16-byte blocks. So 48 bytes of pixels of three such channels are spread over
/// the same block of three registers, where each block of a plane takes its lanes from the three.
template <class T, int N, size_t C>
inline constexpr bool kViaBlocks = !RVX_AVX512 && C == 3 && sizeof(T) <= 2 && N * sizeof(T) == 64;

/// To shuffles inside blocks: for each block of a plane, where its bytes lie in each block of the pixels, and for each
/// block of the pixels, where its bytes lie in the block of each plane.
template <class T>
struct ThreeChannelBlocks {
    uint8_t toPlanes[3][3][16], toPixels[3][3][16];  // [plane][block of pixels] and [block of pixels][plane]

    constexpr ThreeChannelBlocks() : toPlanes{}, toPixels{} {
        for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < 3; ++k) {
                for (int j = 0; j < 16; ++j) {
                    const int planeByte = ((j / int{sizeof(T)}) * 3 + c) * int{sizeof(T)} + j % int{sizeof(T)};
                    toPlanes[c][k][j] = planeByte / 16 == k ? uint8_t(planeByte % 16) : 0x80;
                    const int pixelElement = (16 * k + j) / int{sizeof(T)};
                    toPixels[k][c][j] =
                        pixelElement % 3 == c ? uint8_t(pixelElement / 3 * int{sizeof(T)} + j % int{sizeof(T)}) : 0x80;
                }
            }
        }
    }
};

#if !RVX_AVX512
RVX_INLINE __m256i inBothBlocks(const uint8_t (&indices)[16]) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i_u*>(indices)));
}

/// The or of the three registers, each shuffled inside its blocks.
RVX_INLINE __m256i gatherBlocks(const __m256i (&from)[3], const uint8_t (&indices)[3][16]) {
    return _mm256_shuffle_epi8(from[0], inBothBlocks(indices[0])) |
           _mm256_shuffle_epi8(from[1], inBothBlocks(indices[1])) |
           _mm256_shuffle_epi8(from[2], inBothBlocks(indices[2]));
}

/// Each pair of registers holds 64 bytes in order. Half h of each vector takes the 96 bytes from register 3h on.
template <class T, int N>
RVX_INLINE std::array<Vec<T, N>, 3> deinterleaveBlocks(const std::array<Vec<T, N>, 3>& pixels) {
    static constexpr ThreeChannelBlocks<T> kBlocks;
    const __m256i in[6] = {pixels[0].lo.raw(), pixels[0].hi.raw(), pixels[1].lo.raw(),
                           pixels[1].hi.raw(), pixels[2].lo.raw(), pixels[2].hi.raw()};
    __m256i out[2][3];
    unroll<2>([&](auto h) RVX_INLINE_LAMBDA {
        const __m256i* r = in + 3 * h;
        const __m256i blocks[3] = {_mm256_blend_epi32(r[0], r[1], 0xF0), _mm256_permute2x128_si256(r[0], r[2], 0x21),
                                   _mm256_blend_epi32(r[1], r[2], 0xF0)};
        unroll<3>([&](auto c) RVX_INLINE_LAMBDA { out[h][c] = gatherBlocks(blocks, kBlocks.toPlanes[c]); });
    });
    std::array<Vec<T, N>, 3> planes;
    unroll<3>([&](auto c) RVX_INLINE_LAMBDA {
        planes[c] = {Vec<T, N / 2>::of(out[0][c]), Vec<T, N / 2>::of(out[1][c])};
    });
    return planes;
}

template <class T, int N>
RVX_INLINE std::array<Vec<T, N>, 3> interleaveBlocks(const std::array<Vec<T, N>, 3>& planes) {
    static constexpr ThreeChannelBlocks<T> kBlocks;
    const __m256i in[2][3] = {{planes[0].lo.raw(), planes[1].lo.raw(), planes[2].lo.raw()},
                              {planes[0].hi.raw(), planes[1].hi.raw(), planes[2].hi.raw()}};
    __m256i out[6];
    unroll<2>([&](auto h) RVX_INLINE_LAMBDA {
        __m256i b[3];
        unroll<3>([&](auto k) RVX_INLINE_LAMBDA { b[k] = gatherBlocks(in[h], kBlocks.toPixels[k]); });
        out[3 * h] = _mm256_permute2x128_si256(b[0], b[1], 0x20);
        out[3 * h + 1] = _mm256_blend_epi32(b[2], b[0], 0xF0);
        out[3 * h + 2] = _mm256_permute2x128_si256(b[1], b[2], 0x31);
    });
    std::array<Vec<T, N>, 3> pixels;
    unroll<3>([&](auto k) RVX_INLINE_LAMBDA {
        pixels[k] = {Vec<T, N / 2>::of(out[2 * k]), Vec<T, N / 2>::of(out[2 * k + 1])};
    });
    return pixels;
}
#endif

/// Transposes each 16-byte block, taken as a matrix of lanes with this many rows.
template <int Rows, class T, int N>
RVX_INLINE Vec<T, N> transposeBlocks(Vec<T, N> v) {
    constexpr int kBlock = 16 / sizeof(T);
    return shuffle(v, [](int i) { return i / kBlock * kBlock + i % Rows * (kBlock / Rows) + i % kBlock / Rows; });
}
}  // namespace detail

/// Splits N consecutive pixels of C channels into one vector for each channel.
template <class T, int N, size_t C>
RVX_INLINE std::array<Vec<T, N>, C> deinterleave(const std::array<Vec<T, N>, C>& pixels) {
    std::array<Vec<T, N>, C> planes;
#if !RVX_AVX512
    if constexpr (detail::kViaBlocks<T, N, C>) return detail::deinterleaveBlocks(pixels);
#endif
    if constexpr (detail::kViaWords<T, C>) {
        std::array<Vec<uint32_t, N * sizeof(T) / 4>, C> words;
        unroll<C>([&](int k) RVX_INLINE_LAMBDA {
            words[k] = bitCast<uint32_t>(detail::transposeBlocks<4 / sizeof(T)>(pixels[k]));
        });
        words = deinterleave(words);
        unroll<C>([&](int c) RVX_INLINE_LAMBDA { planes[c] = bitCast<T>(words[c]); });
    } else {
        unroll<C>([&](auto c)
                      RVX_INLINE_LAMBDA { planes[c] = shuffle<N>(joinAll(pixels), detail::ChannelOfPixels<C, c>{}); });
    }
    return planes;
}

/// Undoes deinterleave.
template <class T, int N, size_t C>
RVX_INLINE std::array<Vec<T, N>, C> interleave(const std::array<Vec<T, N>, C>& planes) {
    std::array<Vec<T, N>, C> pixels;
#if !RVX_AVX512
    if constexpr (detail::kViaBlocks<T, N, C>) return detail::interleaveBlocks(planes);
#endif
    if constexpr (detail::kViaWords<T, C>) {
        std::array<Vec<uint32_t, N * sizeof(T) / 4>, C> words;
        unroll<C>([&](int c) RVX_INLINE_LAMBDA { words[c] = bitCast<uint32_t>(planes[c]); });
        words = interleave(words);
        unroll<C>([&](int k) RVX_INLINE_LAMBDA { pixels[k] = detail::transposeBlocks<4>(bitCast<T>(words[k])); });
    } else {
        unroll<C>([&](auto k) RVX_INLINE_LAMBDA {
            pixels[k] = shuffle<N>(joinAll(planes), detail::PixelsOfPlanes<C, N, k>{});
        });
    }
    return pixels;
}

/// The last lane in every lane.
template <class T, int N>
RVX_INLINE Vec<T, N> spreadLast(Vec<T, N> v) {
    return shuffle(v, [](int) { return N - 1; });
}

/// Lane i is the wrapped sum of the integer lanes 0 to i.
template <int Run = 1, class T, int N>
RVX_INLINE Vec<T, N> prefixSums(Vec<T, N> v) {
    if constexpr (detail::kSplit<T, N>) {
        const auto lo = prefixSums(v.lo);
        return {lo, prefixSums(v.hi) + spreadLast(lo)};
    } else if constexpr (Run == N) {
        return v;
    } else if constexpr (Run == 1 && std::is_integral_v<T> && sizeof(T) <= 4) {
        // Each odd lane takes the even one below it: one shift of the pairs as lanes of twice the width, which costs
        // less than a shuffle and a mask.
        return prefixSums<2>(v + bitCast<T>(bitCast<Unsigned<Wider<T>>>(v) << 8 * int(sizeof(T))));
    } else {
        // Runs of `Run` lanes are summed; every second one now takes the total of the one before it.
        const auto totals = shuffle(v, [](int i) { return i / (2 * Run) * (2 * Run) + Run - 1; });
        return prefixSums<2 * Run>(v + (totals & generate<T, N>([](int i) { return i & Run ? -1 : 0; })));
    }
}

/// Folds the lanes with combine(low, high): first lane i with lane i + N / 2, then with i + N / 4, and so on.
template <int Distance = 0, class T, int N, class F>
RVX_INLINE T reduce(Vec<T, N> v, F combine) {
    constexpr int kDistance = Distance ? Distance : N / 2;
    if constexpr (detail::kSplit<T, N>) return reduce(combine(v.lo, v.hi), combine);
    else if constexpr (kDistance == 1) return lane(combine(v, swapLanes<1>(v)), 0);
    else return reduce<kDistance / 2>(combine(v, swapLanes<kDistance>(v)), combine);
}

template <class T, int N>
RVX_INLINE T reduceSum(Vec<T, N> v) {
    return reduce(v, [](auto a, auto b) RVX_INLINE_LAMBDA { return a + b; });
}
template <class T, int N>
RVX_INLINE T reduceMin(Vec<T, N> v) {
    return reduce(v, [](auto a, auto b) RVX_INLINE_LAMBDA { return min(a, b); });
}
template <class T, int N>
RVX_INLINE T reduceMax(Vec<T, N> v) {
    return reduce(v, [](auto a, auto b) RVX_INLINE_LAMBDA { return max(a, b); });
}

}  // namespace rvx::simd
