/*
 * Compares permutations, shuffles, conversions inside blocks, channel splitting and reductions
 * with scalar expressions on the same random lanes. forSizes repeats a check for elements of 1, 2,
 * 4 and 8 bytes, and simd::unroll supplies table sizes, shifts and channel counts as constants.
 * Several operations are also checked together with their inverse, which must give the input back.
 */
#include <numeric>

#include "lanes.h"
#include "simd/slide.h"

namespace rvx::test {
namespace {

template <class F>
void forSizes(F check) {
    forTypes<uint8_t, int16_t, float, uint64_t>(check);
}

TEST(Simd, PermutesLookUpTablesOfSeveralVectors) {
    forSizes([]<class T>(T) {
        simd::unroll<3>([](auto doublings) {
            constexpr int M = simd::kLanes<T> << doublings;
            const Lanes<T, M> table;
            const Lanes<simd::Unsigned<T>> index;
            // Indices are random over their whole type, so the operation has to ignore the bits
            // above the table size, as the modulo does here.
            expectLanes(permute(table.vec(), index.vec()), [&](int i) { return table[index[i] % M]; });
        });
    });
    const Lanes<uint8_t> a, index;
    // A set top bit gives zero; otherwise the low four bits pick a byte from the lane's own
    // 16-byte block. Lane 20 with index 0x13 takes a[19].
    expectLanes(permuteInBlocks(a.vec(), index.vec()),
                [&](int i) { return index[i] & 0x80 ? 0 : a[i / 16 * 16 + index[i] % 16]; });
    const Lanes<float> first, second;
    const Lanes<int32_t> at;
    // Bit 3 chooses the vector and the low three bits the lane within the same half: lane 9 with
    // index 10 takes second[10].
    expectLanes(permuteInHalves(first.vec(), second.vec(), at.vec()),
                [&](int i) { return (at[i] & 8 ? second : first)[i / 8 * 8 + (at[i] & 7)]; });
}

/// Entries with a top byte in common, entries whose bytes all differ, and entries with a third byte in common.
constexpr auto kTables = [] {
    std::array<std::array<uint32_t, 16>, 3> tables{};
    for (uint32_t i = 0; i < 16; ++i) {
        // The products reach into the top byte, up to 0x0E for i = 15, but 0x3F already has those
        // bits set, so it stays common to all entries.
        tables[0][i] = 0x3F000000 | (i * 0x00F1E2D3);
        tables[1][i] = (i + 1) * 0x9E3779B9;
        tables[2][i] = 0x00AB0000 | (i * 0x2B000011);
    }
    return tables;
}();

TEST(Simd, PermutesTablesKnownWhenBuilt) {
    simd::unroll<2>([](auto doublings) {
        for (int round = 0; round < 20; ++round) {
            const Lanes<uint32_t, 16 << doublings> index;
            const auto entries = simd::permuteTables<kTables>(index.vec());
            // One call looks the same indices up in all three tables, and entries[k] belongs to
            // table k.
            simd::unroll<3>([&](auto k) { expectLanes(entries[k], [&](int i) { return kTables[k][index[i] % 16]; }); });
        }
    });
}

TEST(Simd, FixedShuffles) {
    forSizes([]<class T>(T) {
        constexpr int N = simd::kLanes<T>, kBlock = N / 4;
        const Lanes<T> a, b;
        expectLanes(reverse(a.vec()), [&](int i) { return a[N - 1 - i]; });
        // Reverses the order of pairs but not the lanes inside them: lane 0 takes a[N - 2] and
        // lane 1 takes a[N - 1].
        expectLanes(simd::reverse<2>(a.vec()), [&](int i) { return a[(N - 1 - i) ^ 1]; });
        // For kBlock = 4 the first block is a[2], b[2], a[3], b[3].
        expectLanes(zipHigh(a.vec(), b.vec()),
                    [&](int i) { return (i % 2 ? b : a)[i - i % kBlock + (kBlock + i % kBlock) / 2]; });
        // Takes the odd lanes, first from a and then from b, within each block: for kBlock = 4
        // that is a[1], a[3], b[1], b[3].
        expectLanes(simd::unzipInBlocks<1>(a.vec(), b.vec()), [&](int i) {
            return (i % kBlock < kBlock / 2 ? a : b)[i - i % kBlock + i % (kBlock / 2) * 2 + 1];
        });
        const auto zipped = zipLow(a.vec(), b.vec());
        expectLanes(simd::unzipInBlocks<0>(zipped, zipHigh(a.vec(), b.vec())), [&](int i) { return a[i]; });
    });
    // A pattern of eight 8-byte lanes that is not the same in both halves of each 16-byte block.
    const Lanes<double, 8> eight;
    // Static storage lets the lambda without captures index the array.
    static constexpr int kPicks[8] = {0, 1, 6, 3, 4, 5, 7, 7};
    expectLanes(simd::shuffle(eight.vec(), [](int i) { return kPicks[i]; }), [&](int i) { return eight[kPicks[i]]; });
    const Lanes<uint8_t> bytes;
    // Zipping with zero widens the bytes to 16 bits, leaving room for the sum: 250 + 9 = 259 is
    // then packed to 255.
    const auto low = simd::bitCast<int16_t>(zipLow(bytes.vec(), 0)),
               high = simd::bitCast<int16_t>(zipHigh(bytes.vec(), 0));
    expectLanes(simd::packInBlocks<uint8_t>(low + 9, high + 9), [&](int i) { return std::min(bytes[i] + 9, 255); });
}

TEST(Simd, SlidesInsideBlocks) {
    forSizes([]<class T>(T) {
        constexpr int kBlock = 16 / int(sizeof(T));
        const Lanes<T> a, b;
        simd::unroll<kBlock - 1>([&](auto shift) {
            constexpr int K = shift + 1;
            // Lanes shifted in come from the same block of b. With kBlock = 4 and K = 1, lane 7 is
            // b[4].
            expectLanes(simd::slideInBlocks<K>(a.vec(), b.vec()),
                        [&](int i) { return i % kBlock + K < kBlock ? a[i + K] : b[i + K - kBlock]; });
        });
    });
}

TEST(Simd, WideningInBlocksIsUndone) {
    forTypes<uint8_t, int8_t, uint16_t, int16_t>([]<class T>(T) {
        const Lanes<T> a, b;
        // The shift by 4 keeps products within the wider type, yet results can still exceed T: for
        // uint8_t, 255 * 15 >> 3 = 478 saturates to 255.
        const auto product = widenInBlocks(a.vec()) * widenInBlocks(b.vec() >> 4);
        expectLanes(simd::saturateInBlocks<T>(product >> 3),
                    [&](int i) { return saturated<T>(a[i] * (b[i] >> 4) >> 3); });
    });
}

TEST(Simd, ChannelsSplitAndMerge) {
    forSizes([]<class T>(T) {
        simd::unroll<3>([](auto more) {
            constexpr int C = more + 2, N = simd::kLanes<T>;
            const Lanes<T, 4 * N> row;
            std::array<Vec<T>, C> pixels;
            for (int k = 0; k < C; ++k) pixels[k] = simd::load(row.data() + k * N);
            const auto planes = simd::deinterleave(pixels), merged = simd::interleave(planes);
            for (int c = 0; c < C; ++c) {
                // With three channels, lane 2 of plane 1 is row[7].
                expectLanes(planes[c], [&](int i) { return row[i * C + c]; });
                expectLanes(merged[c], [&](int i) { return row[c * N + i]; });
            }
        });
    });
}

TEST(Simd, ReductionsFoldHalves) {
    forTypes<uint8_t, int16_t, int32_t, uint32_t, uint64_t>([]<class T>(T) {
        const Lanes<T> a;
        // The sums wrap.
        const auto sum = [&](int n) { return T(std::accumulate(a.begin(), a.begin() + n, simd::Unsigned<T>{0})); };
        EXPECT_EQ(reduceSum(a.vec()), sum(int(a.size())));
        EXPECT_EQ(reduceMin(a.vec()), std::ranges::min(a));
        EXPECT_EQ(reduceMax(a.vec()), std::ranges::max(a));
        expectLanes(prefixSums(a.vec()), [&](int i) { return sum(i + 1); });
    });
    // Only the stated order cancels the large lanes before they swallow the small ones.
    const double lanes[] = {1e30, 1, 1e20, 1, -1e30, 1, -1e20, 1};
    EXPECT_EQ(reduceSum(simd::load(lanes)), 4);
}

}  // namespace
}  // namespace rvx::test
