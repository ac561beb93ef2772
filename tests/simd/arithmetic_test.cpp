/*
 * Checks vector arithmetic lane by lane against plain scalar C++. A test loads its operands into
 * vectors, applies an operation and gives expectLanes the result with a lambda that computes the
 * expected value of lane i. Those lambdas work in a wider or unsigned type where the lane type
 * would overflow, so that the reference itself stays defined. The tests share no state and can run
 * in any order.
 */
#include "lanes.h"
#include "simd/bit_count.h"

namespace rvx::test {
namespace {

TEST(Simd, IntegerOperatorsWrap) {
    forIntegers([]<class T>(T) {
        forPairs<T>([](const Lanes<T>& a, const Lanes<T>& b) {
            // Stays below the lane's width, as the scalar shift of the reference is undefined for
            // larger counts when the lane is as wide as the type shifted.
            const int shift = randomIn<int>(0, 8 * sizeof(T) - 1);
            // Masks the counts of the lanes into the same range: for 8-bit lanes, a count of -1
            // becomes 7.
            const Vec<T> x = a.vec(), y = b.vec(), shifts = y & T(8 * sizeof(T) - 1);
            // Unsigned 64-bit arithmetic wraps without undefined behaviour, and its low bits are
            // those of the wrapped lane. For uint8_t 200 and 2, both sides reach 599, which is 87
            // in 8 bits.
            expectLanes(x * y + x - (3 - y), [&](int i) { return uint64_t(a[i]) * b[i] + a[i] - 3 + b[i]; });
            expectLanes((x & y) ^ (~x | 5), [&](int i) { return (a[i] & b[i]) ^ (~a[i] | 5); });
            expectLanes(x << shift, [&](int i) { return uint64_t(a[i]) << shift; });
            expectLanes(x >> shift, [&](int i) { return a[i] >> shift; });
            expectLanes(x << shifts, [&](int i) { return uint64_t(a[i]) << (b[i] & (8 * sizeof(T) - 1)); });
            expectLanes(x >> shifts, [&](int i) { return a[i] >> (b[i] & (8 * sizeof(T) - 1)); });
            // The wider type lets the smallest value be negated: -128 gives 128, whose low 8 bits
            // are -128 again.
            expectLanes(abs(x), [&](int i) { return a[i] > 0 ? a[i] : -__int128(a[i]); });
            // The difference can exceed a signed lane: 127 and -128 are 255 apart.
            expectLanes(absDifference(x, y),
                        [&](int i) { return __int128(std::max(a[i], b[i])) - std::min(a[i], b[i]); });
        });
    });
}

TEST(Simd, FloatOperationsRoundOnce) {
    forFloats([]<class T>(T) {
        forPairs<T>([](const Lanes<T>& a, const Lanes<T>& b) {
            const Vec<T> x = a.vec(), y = b.vec();
            expectLanes(x * y + x - y / x, [&](int i) { return a[i] * b[i] + a[i] - b[i] / a[i]; });
            expectLanes(fma(x, y, -x), [&](int i) { return std::fma(a[i], b[i], -a[i]); });
            // Subtracting x equals adding -x, so the reference matches that of the line above.
            expectLanes(fms(x, y, x), [&](int i) { return std::fma(a[i], b[i], -a[i]); });
            expectLanes(fnma(x, y, x), [&](int i) { return std::fma(-a[i], b[i], a[i]); });
            // Even lanes subtract and odd lanes add; fmsubadd below swaps the two.
            expectLanes(fmaddsub(x, y, x), [&](int i) { return std::fma(a[i], b[i], i % 2 ? a[i] : -a[i]); });
            expectLanes(fmsubadd(x, y, x), [&](int i) { return std::fma(a[i], b[i], i % 2 ? -a[i] : a[i]); });
            // The difference is rounded first, then multiplied and added in one fused step: for 1
            // and 3, 2 * 3 + 1 = 7.
            expectLanes(lerp(x, y, y), [&](int i) { return std::fma(b[i] - a[i], b[i], a[i]); });
            expectLanes(sqrt(abs(x)), [&](int i) { return std::sqrt(std::abs(a[i])); });
            expectLanes(copySign(x, y), [&](int i) { return std::copysign(a[i], b[i]); });
            expectLanes(Vec<T>(a[0]), [&](int) { return a[0]; });
        });
    });
}

TEST(Simd, ComparisonsFollowC) {
    forAllTypes([]<class T>(T) {
        forPairs<T>([](const Lanes<T>& a, const Lanes<T>& b) {
            const Vec<T> x = a.vec(), y = b.vec(), one = 1;
            // With a NaN in either operand the comparison is false, so the second operand is the
            // result, for max as well.
            expectLanes(min(x, y), [&](int i) { return a[i] < b[i] ? a[i] : b[i]; });
            expectLanes(max(x, y), [&](int i) { return a[i] > b[i] ? a[i] : b[i]; });
            // Tells three outcomes apart: 4 where a < b, 1 where a >= b, and 3 where a NaN makes
            // both false.
            expectLanes(select(x < y, one, 0) + select(x >= y, one, 3),
                        [&](int i) { return (a[i] < b[i]) + (a[i] >= b[i] ? 1 : 3); });
            // The mask is false only where a is NaN, and there b is chosen.
            expectLanes(select((x == y) | ~(x != x), x, y), [&](int i) { return a[i] == a[i] ? a[i] : b[i]; });

            uint64_t equal = 0;
            for (int i = 0; i < Vec<T>::kSize; ++i) equal |= uint64_t{a[i] == b[i]} << i;
            // The last term needs every pair to differ in at least one lane.
            EXPECT_TRUE(toBits(x == y) == equal && any(x == y) == (equal != 0) && !all(x == y));
            // The complement also sets the bits beyond the last lane, which must have no effect.
            expectLanes(select(simd::maskFromBits<T>(~equal), one, 0), [&](int i) { return a[i] != b[i]; });
        });
    });
}

// The mask keeps bit 0, bits 4 to 7 and bits 60 to 63, which hold 1, 3 and 0xA. Packed from the
// bottom they make 1 + (3 << 1) + (0xA << 5) = 0x147.
TEST(Simd, ExtractsChosenBits) { EXPECT_EQ(simd::extractBits(0xA000'0000'0000'0C35, 0xF000'0000'0000'00F1), 0x147u); }

TEST(Simd, NarrowLanesSaturateAndMultiply) {
    forTypes<uint8_t, int8_t, uint16_t, int16_t>([]<class T>(T) {
        forPairs<T>([](const Lanes<T>& a, const Lanes<T>& b) {
            expectLanes(addSaturated(a.vec(), b.vec()), [&](int i) { return saturated<T>(a[i] + b[i]); });
            expectLanes(subSaturated(a.vec(), b.vec()), [&](int i) { return saturated<T>(a[i] - b[i]); });
            // Rounds halves up: 1 and 2 average to 2.
            if constexpr (std::is_unsigned_v<T>)
                expectLanes(average(a.vec(), b.vec()), [&](int i) { return (a[i] + b[i] + 1) / 2; });
            // In 64 bits because 65535 * 65535 does not fit in an int.
            if constexpr (sizeof(T) == 2)
                expectLanes(mulHigh(a.vec(), b.vec()), [&](int i) { return int64_t{a[i]} * b[i] >> 16; });
        });
    });
}

TEST(Simd, ProductsOfNeighbouringLanes) {
    const auto dot = [](const auto& a, const auto& b, int i, int group) {
        int64_t sum = 0;
        for (int k = i * group; k < (i + 1) * group; ++k) sum += a[k] * b[k];
        return sum;
    };
    for (int round = 0; round < kRounds; ++round) {
        const Lanes<uint8_t> bytes, others;
        const Lanes<int8_t> factors;
        const Lanes<int16_t> a, b;
        const Lanes<int32_t> sum;
        // Two products can pass the 16-bit range: 2 * 255 * 127 = 64770 becomes 32767.
        expectLanes(dotPairs(bytes.vec(), factors.vec()),
                    [&](int i) { return saturated<int16_t>(dot(bytes, factors, i, 2)); });
        expectLanes(addDotPairs(sum.vec(), a.vec(), b.vec()), [&](int i) { return sum[i] + dot(a, b, i, 2); });
        expectLanes(addDotQuads(sum.vec(), bytes.vec(), factors.vec()),
                    [&](int i) { return sum[i] + dot(bytes, factors, i, 4); });
        // Adding 0x4000 rounds the Q15 product to nearest: 16384 * 16384 gives 8192, a half times
        // a half.
        expectLanes(mulRoundQ15(a.vec(), b.vec()), [&](int i) { return (a[i] * b[i] + 0x4000) >> 15; });
        expectLanes(mulEvenLanes(sum.vec(), -77777), [&](int i) { return sum[2 * i] * int64_t{-77777}; });
        expectLanes(sumAbsDifferences(bytes.vec(), others.vec()), [&](int i) {
            int total = 0;
            for (int k = 8 * i; k < 8 * i + 8; ++k) total += std::abs(bytes[k] - others[k]);
            return total;
        });
        // Lane 9 with from 4 and quad 1 lies in the block at byte 16, and compares bytes 21 to 24
        // with others 20 to 23. No window leaves its 16-byte block.
        const auto quads = [&](int from, int quad) {
            // `from` and `quad` are copied because they are gone once quads returns.
            return [&, from, quad](int i) {
                const int block = i / 8 * 16;
                int total = 0;
                for (int k = 0; k < 4; ++k)
                    total += std::abs(bytes[block + from + i % 8 + k] - others[block + 4 * quad + k]);
                return total;
            };
        };
        expectLanes(sumAbsDifferencesOfQuads<0, 0>(bytes.vec(), others.vec()), quads(0, 0));
        expectLanes(sumAbsDifferencesOfQuads<4, 1>(bytes.vec(), others.vec()), quads(4, 1));
        expectLanes(sumAbsDifferencesOfQuads<0, 2>(bytes.vec(), others.vec()), quads(0, 2));
        expectLanes(sumAbsDifferencesOfQuads<4, 3>(bytes.vec(), others.vec()), quads(4, 3));
    }
}

TEST(Simd, CountsBitsWhereTheProcessorCan) {
    if (!simd::canCountBits()) GTEST_SKIP();
    const Lanes<uint32_t> words;
    expectLanes(simd::countBits(words.vec()), [&](int i) { return __builtin_popcount(words[i]); });
}

}  // namespace
}  // namespace rvx::test
