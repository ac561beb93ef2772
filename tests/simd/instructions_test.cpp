// The 512-bit instructions that the avx512 back end uses, against values worked by hand. Where the processor lacks
// them, these check their portable stand-ins; where it has them, that the two agree.
#include <cfenv>
#include <cstring>
#include <limits>

#include "lanes.h"
#include "simd/bit_count.h"

#if RVX_AVX512
namespace rvx::test {
namespace {

// Copies the bytes instead of casting a pointer, which keeps clear of the aliasing rules. T sets
// how the register is read: a 64-byte one gives 16 lanes of int32_t or 64 of int8_t.
template <class T, class Raw>
std::array<T, sizeof(Raw) / sizeof(T)> lanesOf(Raw raw) {
    std::array<T, sizeof(Raw) / sizeof(T)> out;
    std::memcpy(out.data(), &raw, sizeof raw);
    return out;
}

// The inverse of lanesOf. Raw must be named by the caller; the lane type and count come from the
// array.
template <class Raw, class T, size_t N>
Raw rawOf(const std::array<T, N>& lanes) {
    // A register only partly filled would leave lanes undefined, so the sizes must match.
    static_assert(sizeof(Raw) == N * sizeof(T));
    Raw raw;
    std::memcpy(&raw, lanes.data(), sizeof raw);
    return raw;
}

// Fills all N lanes by cycling through the values: three values over eight lanes give a b c a b c
// a b. The list must not be empty, as its size is the divisor.
template <class T, size_t N>
std::array<T, N> repeat(std::initializer_list<T> values) {
    std::array<T, N> out;
    for (size_t i = 0; i < N; ++i) out[i] = values.begin()[i % values.size()];
    return out;
}

// The same value, which the compiler must compute again: it does not know that a conversion reads the rounding mode.
template <class Raw>
Raw opaque(Raw raw) {
    // Claims to read and change the value in memory, so a result computed before the rounding mode
    // changed cannot be reused.
    asm volatile("" : "+m"(raw));
    return raw;
}

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
// What x86 conversions to int32_t give for a NaN or a value out of range. It is also the proper
// result for exactly -2^31.
constexpr int32_t kIndefinite = std::numeric_limits<int32_t>::min();

TEST(Instructions, CompareIntegersUnderEachPredicate) {
    // Lane i holds pair i % 3 of (1, 2), (2, 2), (-1, 1); unsigned, -1 is the largest.
    const auto a8 = rawOf<__m512i>(repeat<int8_t, 64>({1, 2, -1}));
    const auto b8 = rawOf<__m512i>(repeat<int8_t, 64>({2, 2, 1}));
    // By predicate: ==, <, <=, false, !=, >=, >, true; bit j for pair j.
    const int bySigned[8] = {0b010, 0b101, 0b111, 0, 0b101, 0b010, 0b000, 0b111};
    const int byUnsigned[8] = {0b010, 0b001, 0b011, 0, 0b101, 0b110, 0b100, 0b111};
    auto expectMasks = [](int lanes, int p, uint64_t mask, int pairs) {
        uint64_t expected = 0;
        // Spreads the three bits of `pairs` over all lanes: 0b010 on 8 lanes sets bits 1, 4 and 7.
        for (int i = 0; i < lanes; ++i) expected |= uint64_t(pairs >> i % 3 & 1) << i;
        EXPECT_EQ(mask, expected) << lanes << " lanes, predicate " << p;
    };
    // Widening with the sign keeps the order of the pairs and leaves -1 as all ones, still the
    // largest unsigned value, so the same two tables serve every width.
    const auto a16 = _mm512_cvtepi8_epi16(_mm512_castsi512_si256(a8));
    const auto b16 = _mm512_cvtepi8_epi16(_mm512_castsi512_si256(b8));
    const auto a32 = _mm512_cvtepi8_epi32(_mm512_castsi512_si128(a8));
    const auto b32 = _mm512_cvtepi8_epi32(_mm512_castsi512_si128(b8));
    const auto a64 = _mm512_cvtepi32_epi64(_mm512_castsi512_si256(a32));
    const auto b64 = _mm512_cvtepi32_epi64(_mm512_castsi512_si256(b32));
    // The predicate is an immediate operand, so p has to be a compile-time constant, which an
    // ordinary loop variable is not.
    simd::unroll<8>([&](auto p) {
        expectMasks(64, p, _mm512_cmp_epi8_mask(a8, b8, p), bySigned[p]);
        expectMasks(64, p, _mm512_cmp_epu8_mask(a8, b8, p), byUnsigned[p]);
        expectMasks(32, p, _mm512_cmp_epi16_mask(a16, b16, p), bySigned[p]);
        expectMasks(32, p, _mm512_cmp_epu16_mask(a16, b16, p), byUnsigned[p]);
        expectMasks(16, p, _mm512_cmp_epi32_mask(a32, b32, p), bySigned[p]);
        expectMasks(16, p, _mm512_cmp_epu32_mask(a32, b32, p), byUnsigned[p]);
        expectMasks(8, p, _mm512_cmp_epi64_mask(a64, b64, p), bySigned[p]);
        expectMasks(8, p, _mm512_cmp_epu64_mask(a64, b64, p), byUnsigned[p]);
    });
}

TEST(Instructions, ConvertFloatsToIntegersUnderEachRounding) {
    // Nine values over sixteen lanes, so lanes 9 to 15 repeat the first seven. They include ties,
    // a NaN, and both -2^31, which fits, and 2^31, which does not.
    const auto in =
        rawOf<__m512>(repeat<float, 16>({2.5f, -2.5f, 3.5f, -0.5f, 1.75f, 3e9f, kNan, -2147483648.0f, 2147483648.0f}));
    // One row for each mode, in the order nearest, down, up, toward zero; expectRounded picks the
    // row by that index.
    const std::array<int32_t, 9> expected[4] = {
        {2, -2, 4, 0, 2, kIndefinite, kIndefinite, kIndefinite, kIndefinite},
        {2, -3, 3, -1, 1, kIndefinite, kIndefinite, kIndefinite, kIndefinite},
        {3, -2, 4, 0, 2, kIndefinite, kIndefinite, kIndefinite, kIndefinite},
        {2, -2, 3, 0, 1, kIndefinite, kIndefinite, kIndefinite, kIndefinite},
    };
    auto expectRounded = [&](__m512i out, int mode, const char* what) {
        const auto lanes = lanesOf<int32_t>(out);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(lanes[i], expected[mode][i % 9]) << what << ", lane " << i;
    };
    expectRounded(_mm512_cvt_roundps_epi32(in, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC), 0, "nearest");
    expectRounded(_mm512_cvt_roundps_epi32(in, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC), 1, "down");
    expectRounded(_mm512_cvt_roundps_epi32(in, _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC), 2, "up");
    expectRounded(_mm512_cvt_roundps_epi32(in, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), 3, "toward zero");
    expectRounded(_mm512_cvttps_epi32(in), 3, "truncating");
    // Relies on the caller's mode being nearest at this point.
    expectRounded(_mm512_cvtps_epi32(in), 0, "current, nearest");
    {
        // The scope confines the upward mode to the two checks inside; those after it expect
        // nearest again.
        const CallerRounding up(FE_UPWARD);
        expectRounded(_mm512_cvtps_epi32(opaque(in)), 2, "current, upward");
        expectRounded(_mm512_cvt_roundps_epi32(opaque(in), _MM_FROUND_CUR_DIRECTION), 2, "current direction, upward");
    }

    // The last two values lie half a unit from the limits of int32_t, so the rounding decides
    // whether they fit.
    const auto doubles =
        rawOf<__m512d>(std::array<double, 8>{2.5, -2.5, 3.5, -1.25, 4e9, 1e300, -2147483648.5, 2147483647.5});
    // To nearest, -2147483648.5 goes to the even -2147483648, which is kIndefinite by value, while
    // 2147483647.5 goes up to 2^31 and no longer fits.
    EXPECT_EQ((lanesOf<int32_t>(_mm512_cvtpd_epi32(doubles))),
              (std::array<int32_t, 8>{2, -2, 4, -1, kIndefinite, kIndefinite, kIndefinite, kIndefinite}));
    // Truncation brings 2147483647.5 back into range.
    EXPECT_EQ((lanesOf<int32_t>(_mm512_cvttpd_epi32(doubles))),
              (std::array<int32_t, 8>{2, -2, 3, -1, kIndefinite, kIndefinite, kIndefinite, 2147483647}));
    // Rounding down keeps 2147483647.5 in range too, but takes -2147483648.5 to -2147483649, which
    // is out of range.
    EXPECT_EQ((lanesOf<int32_t>(_mm512_cvt_roundpd_epi32(doubles, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC))),
              (std::array<int32_t, 8>{2, -3, 3, -2, kIndefinite, kIndefinite, kIndefinite, 2147483647}));
    // In 64 bits only 1e300 is out of range; 4e9 and both values near the 32-bit limits now
    // convert.
    EXPECT_EQ((lanesOf<int64_t>(_mm512_cvtpd_epi64(doubles))),
              (std::array<int64_t, 8>{2, -2, 4, -1, 4000000000, std::numeric_limits<int64_t>::min(), -2147483648,
                                      2147483648}));
}

TEST(Instructions, ConvertToFloatsUnderTheCurrentRounding) {
    // Above 2^24 floats are 2 apart, so 16777217 and -16777219 are ties. The even neighbours are
    // 16777216 and -16777220.
    const auto ints = rawOf<__m512i>(repeat<int32_t, 16>({16777217, -16777219, 3, kIndefinite}));
    // 1 + 2^-24 is a tie that goes to 1, the second value lies a quarter step past a float, and
    // 1e40 overflows to infinity.
    const auto doubles = rawOf<__m512d>(repeat<double, 8>({1 + 0x1p-24, -(1 + 0x1p-23 + 0x1p-25), 0.1, 1e40}));
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ((lanesOf<float>(_mm512_cvtepi32_ps(ints))),
              (repeat<float, 16>({16777216.0f, -16777220.0f, 3.0f, -2147483648.0f})));
    EXPECT_EQ((lanesOf<float>(_mm512_cvtpd_ps(doubles))), (repeat<float, 8>({1.0f, -(1 + 0x1p-23f), 0.1f, inf})));
    {
        const CallerRounding up(FE_UPWARD);
        // Upward means toward positive infinity, so the negative tie now gives -16777218, the
        // neighbour closer to zero.
        EXPECT_EQ((lanesOf<float>(_mm512_cvtepi32_ps(opaque(ints)))),
                  (repeat<float, 16>({16777218.0f, -16777218.0f, 3.0f, -2147483648.0f})));
        // 0.1 stays as it was, since its nearest float already lies above it.
        EXPECT_EQ((lanesOf<float>(_mm512_cvtpd_ps(opaque(doubles)))),
                  (repeat<float, 8>({1 + 0x1p-23f, -(1 + 0x1p-23f), 0.1f, inf})));
    }

    const auto halfInts = rawOf<__m256i>(repeat<int32_t, 8>({-7, kIndefinite, 2147483647}));
    // A double holds every 32-bit integer exactly, so no rounding mode matters here.
    EXPECT_EQ((lanesOf<double>(_mm512_cvtepi32_pd(halfInts))),
              (repeat<double, 8>({-7.0, -2147483648.0, 2147483647.0})));
    // The same bits read as unsigned: -7 becomes 2^32 - 7 = 4294967289.
    EXPECT_EQ((lanesOf<double>(_mm512_cvtepu32_pd(halfInts))),
              (repeat<double, 8>({4294967289.0, 2147483648.0, 2147483647.0})));
    EXPECT_EQ((lanesOf<double>(_mm512_cvtps_pd(rawOf<__m256>(repeat<float, 8>({0.1f, -inf}))))),
              (repeat<double, 8>({double(0.1f), -double(inf)})));
}

TEST(Instructions, WidenIntegersBySign) {
    // The patterns with the top bit set are those for which signed and unsigned widening differ:
    // 0x80 is -128 or 128.
    const auto bytes = rawOf<__m256i>(repeat<uint8_t, 32>({0x80, 0xFF, 0x7F, 0x01}));
    const auto words = rawOf<__m256i>(repeat<uint16_t, 16>({0x8000, 0xFFFF, 0x7FFF}));
    const auto dwords = rawOf<__m256i>(repeat<uint32_t, 8>({0x80000000, 0xFFFFFFFF, 5}));
    EXPECT_EQ((lanesOf<int32_t>(_mm512_cvtepi8_epi32(_mm256_castsi256_si128(bytes)))),
              (repeat<int32_t, 16>({-128, -1, 127, 1})));
    EXPECT_EQ((lanesOf<int32_t>(_mm512_cvtepu8_epi32(_mm256_castsi256_si128(bytes)))),
              (repeat<int32_t, 16>({128, 255, 127, 1})));
    EXPECT_EQ((lanesOf<int16_t>(_mm512_cvtepu8_epi16(bytes))), (repeat<int16_t, 32>({128, 255, 127, 1})));
    EXPECT_EQ((lanesOf<int32_t>(_mm512_cvtepi16_epi32(words))), (repeat<int32_t, 16>({-32768, -1, 32767})));
    EXPECT_EQ((lanesOf<int32_t>(_mm512_cvtepu16_epi32(words))), (repeat<int32_t, 16>({32768, 65535, 32767})));
    EXPECT_EQ((lanesOf<int64_t>(_mm512_cvtepi32_epi64(dwords))), (repeat<int64_t, 8>({-2147483648LL, -1, 5})));
    EXPECT_EQ((lanesOf<int64_t>(_mm512_cvtepu32_epi64(dwords))), (repeat<int64_t, 8>({2147483648LL, 4294967295LL, 5})));
    const auto low = lanesOf<int64_t>(dwords);
    // A zero extension defines the upper half as zero, where a plain cast would leave it
    // undefined.
    const auto zeroExtended = lanesOf<int64_t>(_mm512_zextsi256_si512(dwords));
    EXPECT_EQ(zeroExtended, (std::array<int64_t, 8>{low[0], low[1], low[2], low[3], 0, 0, 0, 0}));
}

TEST(Instructions, MultiplyWords) {
    // Three pairs of neighbours, repeated: the smallest value twice, then 300 and -2, then the
    // largest twice.
    const auto a = rawOf<__m512i>(repeat<int16_t, 32>({-32768, -32768, 300, -2, 0x7FFF, 0x7FFF}));
    const auto b = rawOf<__m512i>(repeat<int16_t, 32>({-32768, -32768, 200, 7, 0x7FFF, 0x7FFF}));
    // Both pairs -32768 * -32768 sum to 2^31, which wraps.
    EXPECT_EQ((lanesOf<int32_t>(_mm512_madd_epi16(a, b))), (repeat<int32_t, 16>({kIndefinite, 59986, 2147352578})));
    // Here the words are unsigned: 0xFFFE * 7 = 0x6FFF2, whose high half is 6, and 300 * 200 =
    // 60000 leaves a high half of 0.
    EXPECT_EQ((lanesOf<uint16_t>(_mm512_mulhi_epu16(a, b))),
              (repeat<uint16_t, 32>({0x4000, 0x4000, 0, 0x0006, 0x3FFF, 0x3FFF})));
}

TEST(Instructions, AlternateFusedSums) {
    const auto x = _mm512_set1_ps(1 + 0x1p-12f), c = _mm512_set1_ps(1);
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24: a product rounded on its own would lose the last term.
    EXPECT_EQ((lanesOf<float>(_mm512_fmaddsub_ps(x, x, c))), (repeat<float, 16>({0x1p-11f + 0x1p-24f, 2 + 0x1p-11f})));
    EXPECT_EQ((lanesOf<float>(_mm512_fmsubadd_ps(x, x, c))), (repeat<float, 16>({2 + 0x1p-11f, 0x1p-11f + 0x1p-24f})));
    const auto xd = _mm512_set1_pd(1 + 0x1p-27), cd = _mm512_set1_pd(1);
    // The same in double, where the square is 1 + 2^-26 + 2^-54.
    EXPECT_EQ((lanesOf<double>(_mm512_fmaddsub_pd(xd, xd, cd))), (repeat<double, 8>({0x1p-26 + 0x1p-54, 2 + 0x1p-26})));
    EXPECT_EQ((lanesOf<double>(_mm512_fmsubadd_pd(xd, xd, cd))), (repeat<double, 8>({2 + 0x1p-26, 0x1p-26 + 0x1p-54})));
}

TEST(Instructions, MaskedMovesTouchOnlyTheirLanes) {
    // The row ends against an inaccessible page: a lane past the end that is read or written faults.
    const Image<uint8_t> row({8, 1}, 1, [](int x, int, int) { return uint8_t(x + 1); });
    // 0xA5 keeps lanes 0, 2, 5 and 7, all within the row; the other 56 lanes of the register lie
    // past its end. Lane 1 must read as 0 although its byte holds 2.
    const auto bytes = _mm512_maskz_loadu_epi8(0x00000000000000A5, row.data());
    EXPECT_EQ((lanesOf<uint8_t, __m512i>(bytes)[0]), 1);
    EXPECT_EQ((lanesOf<uint8_t, __m512i>(bytes)[1]), 0);
    EXPECT_EQ((lanesOf<uint8_t, __m512i>(bytes)[7]), 8);
    EXPECT_EQ((lanesOf<int64_t, __m512i>(_mm512_maskz_loadu_epi64(0x01, row.data()))[0]), 0x0807060504030201);
    // Lane 1 of 32 bits covers bytes 4 to 7, which hold 5 to 8, lowest byte first.
    EXPECT_EQ((lanesOf<int32_t, __m512i>(_mm512_maskz_loadu_epi32(0x02, row.data()))[1]), 0x08070605);
    EXPECT_EQ((lanesOf<int16_t, __m512i>(_mm512_maskz_loadu_epi16(0x08, row.data()))[3]), 0x0807);
    // Writes bytes 0 and 7; the 16-bit store after it writes lane 2, which is bytes 4 and 5.
    _mm512_mask_storeu_epi8(row.data(), 0x81, _mm512_set1_epi8(9));
    _mm512_mask_storeu_epi16(row.data(), 0x4, _mm512_set1_epi16(0x0A0A));
    // With an empty mask nothing may be written; a stray lane would show as 255.
    _mm512_mask_storeu_epi32(row.data(), 0x0, _mm512_set1_epi32(-1));
    _mm512_mask_storeu_epi64(row.data(), 0x0, _mm512_set1_epi64(-1));
    expectPixels("masked stores", row, [](int x, int, int) {
        return x == 0 || x == 7 ? 9 : x == 4 || x == 5 ? 10 : x + 1;
    });
}

TEST(Instructions, GathersReadOnlyTheirLanes) {
    const Image<int32_t> table({4, 1}, 1, [](int x, int, int) { return 10 * x; });
    // Unkept lanes point far outside the table.
    const auto at = rawOf<__m512i>(repeat<int32_t, 16>({3, 1 << 28, 0, -(1 << 28)}));
    // 0x5555 keeps the even lanes, which read entries 3 and 0. The odd ones keep the -5 of the
    // first operand.
    EXPECT_EQ((lanesOf<int32_t>(_mm512_mask_i32gather_epi32(_mm512_set1_epi32(-5), 0x5555, at, table.data(), 4))),
              (repeat<int32_t, 16>({30, -5, 0, -5})));
    // Shifted by 40 bits, so a gather that read only the low 32 bits would return 0.
    const Image<int64_t> wide({4, 1}, 1, [](int x, int, int) { return int64_t(x) << 40; });
    EXPECT_EQ((lanesOf<int64_t>(_mm512_mask_i32gather_epi64(_mm512_set1_epi64(-5), 0x55, _mm512_castsi512_si256(at),
                                                            wide.data(), 8))),
              (repeat<int64_t, 8>({3LL << 40, -5, 0, -5})));
}

TEST(Instructions, StreamMovesAndBitCounts) {
    // The streaming load and store both require addresses aligned to 64 bytes.
    alignas(64) int32_t from[16], to[16];
    for (int i = 0; i < 16; ++i) from[i] = i * 0x01010101;
    _mm512_stream_si512(reinterpret_cast<__m512i*>(to), _mm512_stream_load_si512(from));
    // Streaming stores are weakly ordered; the fence puts them ahead of the stores that follow.
    _mm_sfence();
    EXPECT_EQ(std::memcmp(from, to, sizeof to), 0);
    // Asserted rather than skipped: this build must be able to count bits.
    ASSERT_TRUE(simd::canCountBits());
    // Four nibbles of F and a final 1 make 16 + 1 = 17 bits.
    expectLanes(simd::countBits(simd::Vec<uint32_t>(0xF0F0F0F1)), [](int) { return 17; });
}

}  // namespace
}  // namespace rvx::test
#endif
