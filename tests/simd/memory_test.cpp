/*
 * Checks vector loads, stores, gathers and moves of separate pieces against scalar formulas, on
 * memory that borders an inaccessible page, so that touching an element beyond that edge faults. A
 * typical test fills a row of exactly the needed length with random values, runs the operation,
 * and compares the lanes through expectLanes or the memory through expectPixels. Where a store
 * must leave elements alone, the row is copied first and the copy supplies their expected values.
 * Sizes that have to be constants come from simd::unroll, whose argument carries its value in its
 * type.
 */
#include <bit>
#include <random>
#include <vector>

#include "lanes.h"
#include "simd/pieces.h"

namespace rvx::test {
namespace {

/// Calls check(image, count) for every count up to N, with the image's end against an inaccessible page.
template <class T, int N, class F>
void forCounts(F check) {
    // The row is exactly count elements wide, so reading or writing element count already faults.
    // Count 0 is included: then no element at all may be touched.
    for (int count = 0; count <= N; ++count) check(Image<T>({count, 1}, 1, randomValue<T>), count);
}

TEST(Simd, PartialMovesTouchOnlyTheirLanes) {
    forTypes<uint8_t, int16_t, float, double>([]<class T>(T) {
        constexpr int N = 64;
        forCounts<T, N>([](const Image<T>& row, int count) {
            const Lanes<T, N> a;
            // Bit i stands for lane i, and 0x5 is binary 0101, so the mask selects the even lanes
            // below count. With count = 5 these are lanes 0, 2 and 4.
            const auto mask = simd::firstLanes<T, N>(count) & simd::maskFromBits<T, N>(0x5555'5555'5555'5555);
            // The copy has to precede the stores below, which write through row.data() although
            // row itself is const.
            const Image<T> before = row;
            expectLanes(simd::load<N>(row.data(), count), [&](int i) { return i < count ? row(i, 0) : 0; });
            expectLanes(simd::loadMasked(row.data(), mask),
                        [&](int i) { return i < count && i % 2 == 0 ? row(i, 0) : 0; });
            // The three stores work on the same row in turn, and each expectation builds on what
            // the previous store left there, so their order matters.
            simd::storeMasked(row.data(), a.vec(), mask);
            expectPixels("storeMasked", row, [&](int x, int, int) { return x % 2 ? before(x, 0) : a[x]; });
            // The inverted mask also selects the lanes from count on, so only the count keeps this
            // store inside the row. Odd elements become 7, while even ones keep what storeMasked
            // wrote.
            simd::storeBlended(row.data(), Vec<T, N>(7), ~mask, count);
            expectPixels("storeBlended", row, [&](int x, int, int) { return x % 2 ? T(7) : a[x]; });
            // Overwrites both earlier patterns, so an element this store missed would show up as a
            // 7 or as an old value.
            simd::store(row.data(), a.vec(), count);
            expectPixels("store", row, [&](int x, int, int) { return a[x]; });
        });
    });
}

// Counts out of range, such as a tail's length computed past the row's end: nothing before the inaccessible page.
TEST(Simd, CountsBelowZeroTakeNoLaneAndAboveTheSizeAll) {
    forTypes<uint8_t, int16_t, float, double>([]<class T>(T) {
        constexpr int N = 64;
        const Lanes<T, N> a;
        const Image<T> row({N, 1}, 1, randomValue<T>), before = row;
        // Points at the first inaccessible element: a load or store here that touches even one
        // lane faults.
        T* const end = row.data() + N;
        // A count must be limited before it is narrowed. Cut to 8 bits, -200 would turn into 56
        // and -1000 into 24, both plausible numbers of lanes.
        for (const int64_t count : {int64_t{-1}, int64_t{-N}, int64_t{-200}, int64_t{-1000}, INT64_MIN}) {
            SCOPED_TRACE(count);
            EXPECT_EQ(simd::toBits(simd::firstLanes<T, N>(count)), 0u);
            expectLanes(simd::load<N>(end, count), [](int) { return 0; });
            simd::store(end, a.vec(), count);
            simd::storeBlended(end, a.vec(), ~simd::Mask<T, N>{}, count);
        }
        // Narrowing would mislead here too: cut to 8 bits, 256 becomes 0 and would select no lane,
        // and 200 read as a signed byte is -56. The load must still stop after N lanes, where the
        // row ends.
        for (const int64_t count : {int64_t{N + 1}, int64_t{200}, int64_t{256}, int64_t{1000}, INT64_MAX}) {
            SCOPED_TRACE(count);
            EXPECT_TRUE(simd::all(simd::firstLanes<T, N>(count)));
            expectLanes(simd::load<N>(row.data(), count), [&](int i) { return before(i, 0); });
        }
    });
}

// Masked stores of narrow lanes go out run by run: runs of every length, at both ends of a guarded row.
TEST(Simd, MaskedStoresWriteOnlyTheirRuns) {
    forTypes<uint8_t, int16_t>([]<class T>(T) {
        constexpr int N = 64;
        // All lanes, the first alone, the last alone, runs of three with gaps of one, and runs of
        // two with gaps of two.
        std::vector<uint64_t> masks = {~uint64_t{0}, 1, uint64_t{1} << 63, 0x7777'7777'7777'7777,
                                       0x3333'3333'3333'3333};
        // The constant seed yields the same masks in every run, so a failure can be repeated.
        std::mt19937_64 random(18);
        for (int k = 0; k < 200; ++k) {
            uint64_t bits = 0;
            // Runs of chosen and skipped lanes alternate; odd k starts with a chosen one, so that
            // lane 0 is covered both ways. Runs are 1 to 4 lanes long in the first hundred masks
            // and up to 40 in the rest.
            for (int i = 0, chosen = k % 2; i < N; chosen ^= 1) {
                const int length = 1 + int(random() % (k < 100 ? 4 : 40));
                // A run that reaches the end is cut off there: i = 60 and length = 10 shift all
                // ones by 60 and set bits 60 to 63. A shorter one, i = 4 and length = 3, sets bits
                // 4 to 6.
                if (chosen) bits |= (length >= N - i ? ~uint64_t{0} : (uint64_t{1} << length) - 1) << i;
                i += length;
            }
            masks.push_back(bits);
        }
        const Lanes<T, N> a;
        for (const Guard guard : {Guard::behind, Guard::inFront}) {
            for (const uint64_t bits : masks) {
                // A new row for every mask, because the store changes it. With N elements exactly,
                // one guard catches writes before lane 0 and the other writes past lane 63.
                const Image<T> row({N, 1, 0, guard}, 1, randomValue<T>);
                const Image<T> before = row;
                simd::storeMasked(row.data(), a.vec(), simd::maskFromBits<T, N>(bits));
                expectPixels("storeMasked", row, [&](int x, int, int) { return bits >> x & 1 ? a[x] : before(x, 0); });
            }
        }
    });
}

// A count that the compiler knows folds the tests of the partial store away; the bytes stored must not change.
TEST(Simd, StoresAFixedNumberOfBytes) {
    const Lanes<uint8_t> bytes;
    // Runs from 0 to kVectorBytes inclusive, hence the + 1, and instantiates the body separately
    // for each length.
    simd::unroll<simd::kVectorBytes + 1>([&](auto count) {
        const Image<uint8_t> row({count, 1}, 1, randomValue<uint8_t>);
        simd::store(row.data(), bytes.vec(), int64_t{count});
        expectPixels("store", row, [&](int x, int, int) { return bytes[x]; });
    });
}

TEST(Simd, LoadsIntoTheLastLanes) {
    forTypes<uint8_t, float>([]<class T>(T) {
        constexpr int N = simd::kLanes<T>;
        for (int count = 1; count <= N; ++count) {
            const Image<T> row({count, 1, 0, Guard::inFront}, 1, randomValue<T>);
            // The pointer passed is the end of the elements, not their start. With N = 16 and
            // count = 5, lanes 0 to 10 are zero and lane 11 holds row(0, 0); reading a whole
            // vector back from the end would run into the guard in front.
            expectLanes(simd::loadLast(row.data(count), count),
                        [&](int i) { return i < N - count ? 0 : row(i - (N - count), 0); });
        }
    });
}

TEST(Simd, StridedMovesEndAtTheLastElement) {
    forTypes<uint8_t, int16_t, float>([]<class T>(T) {
        constexpr int N = simd::kLanes<T>;
        const auto check = [](int count, auto lanes) {
            // The row stops at the last element wanted: for count = 4 it is 10 wide, and elements
            // 0, 3, 6 and 9 are moved. Treating the last element as a full group of three would
            // touch two elements past the end.
            const Image<T> row({3 * count - 2, 1}, 1, randomValue<T>), before = row;
            const Lanes<T, N> a;
            expectLanes(simd::loadStrided<3>(row.data(), lanes), [&](int i) { return i < count ? row(3 * i, 0) : 0; });
            simd::storeStrided<3>(row.data(), a.vec(), lanes);
            expectPixels("storeStrided", row, [&](int x, int, int) { return x % 3 ? before(x, 0) : a[x / 3]; });
        };
        for (int count = 1; count <= N; ++count) check(count, count);
        // simd::whole takes the place of a count and stands for all N lanes, so it needs the
        // longest row.
        check(N, simd::whole);
    });
}

TEST(Simd, LoadsOfBlocksAndStreamingLoads) {
    const Image<uint8_t> rows({64, 4});
    // The four blocks start at x = 1, one in each row, and are joined in order: lane 35 is x = 4
    // of row 2.
    expectLanes(simd::loadBlocks(rows.data(1, 0), rows.data(1, 1), rows.data(1, 2), rows.data(1, 3)),
                [&](int i) { return rows(1 + i % 16, i / 16); });
    expectLanes(simd::loadStreaming(rows.data()), [&](int i) { return rows(i, 0); });
}

template <class Wide, class Narrow, int N = simd::kLanes<Wide>>
void checkConvertingMoves() {
    forCounts<Narrow, N>([](const Image<Narrow>& row, int count) {
        const auto check = [&](auto lanes) {
            expectLanes(simd::loadAs<Wide, N>(row.data(), lanes), [&](int i) { return i < count ? row(i, 0) : 0; });
            // Stores are checked only between two integer types or two floating-point types; the
            // mixed pairs are only loaded.
            if constexpr (std::is_integral_v<Wide> == std::is_integral_v<Narrow>) {
                const Lanes<Wide, N> a;
                simd::storeAs(row.data(), a.vec(), lanes);
                expectPixels("storeAs", row, [&](int x, int, int) {
                    // Integers are clamped, not truncated: storing the int16_t 300 as uint8_t
                    // gives 255, and -5 gives 0.
                    if constexpr (std::is_integral_v<Wide>) return saturated<Narrow>(a[x]);
                    else return Narrow(a[x]);
                });
            }
        };
        check(count);
        // Without a count the move covers N lanes, which only the longest row can hold.
        if (count == N) check(simd::whole);
    });
}

TEST(Simd, MovesThatConvert) {
    checkConvertingMoves<int16_t, uint8_t>();
    checkConvertingMoves<int32_t, uint8_t>();
    checkConvertingMoves<int32_t, int8_t, 32>();
    checkConvertingMoves<int32_t, uint16_t>();
    checkConvertingMoves<int64_t, int32_t>();
    checkConvertingMoves<float, uint8_t, 64>();
    checkConvertingMoves<float, int16_t>();
    checkConvertingMoves<double, uint8_t>();
    checkConvertingMoves<double, uint16_t, 16>();
    checkConvertingMoves<double, uint32_t>();
    checkConvertingMoves<double, float>();
}

TEST(Simd, GathersSkipMaskedLanes) {
    forTypes<float, int64_t>([]<class T>(T) {
        const Image<T> table({10, 1}, 1, randomValue<T>);
        // Indices fall from 15, so lanes 0 to 5 point at elements 15 to 10, beyond the table of
        // ten. Loading them in spite of the mask would fault. Offsets are passed in bytes, hence
        // the factor sizeof(T).
        const auto index = 15 - simd::iota<int32_t>();
        expectLanes(simd::gather<T>(table.data(), index * sizeof(T), simd::maskFor<T>(index < 10)),
                    [&](int i) { return i > 5 ? table(15 - i, 0) : 0; });
        // Masking with 7 keeps all indices inside the table, so this form needs no mask: lane 0
        // reads element 15 & 7 = 7.
        expectLanes(simd::gather<T>(table.data(), (index & 7) * sizeof(T)),
                    [&](int i) { return table((15 - i) & 7, 0); });
    });
}

TEST(Simd, PairsEndWithTheirRow) {
    forTypes<uint8_t, int16_t>([]<class T>(T) {
        for (const int distance : {0, 1, 3, 8}) {
            const Image<T> row({64 + distance, 1}, 1, randomValue<T>);
            // Lanes 2j and 2j + 1 hold elements j and j + distance. The last of 64 pairs therefore
            // reads element 63 + distance, the row's last; with distance 0 both halves of a pair
            // are the same element.
            const auto element = [&](int i) { return row(i / 2 + i % 2 * distance, 0); };
            expectLanes(simd::loadPairs<64>(row.data(), distance), element);
            // 41 pairs from element 23 again end at 64, so this shorter load also finishes on the
            // row's last element. Lane i corresponds to lane 46 + i of the full load, and lanes
            // from 82 on are zero.
            expectLanes(simd::loadPairs<64>(row.data(23), distance, 41),
                        [&](int i) { return i < 82 ? element(46 + i) : 0; });
        }
    });
}

TEST(Simd, PairsReadOnlyTheirRow) {
    forTypes<uint8_t, int16_t>([]<class T>(T) {
        // From a register of 32-bit lanes of pairs; 16-bit pairs come at least 16 at a time.
        constexpr int kFirst = sizeof(T) == 1 ? simd::kLanes<int32_t> : 16;
        // Doubles the number of pairs from kFirst up to 64: for kFirst = 16, countr_zero(4) + 1 =
        // 3 steps give 16, 32 and 64.
        simd::unroll<std::countr_zero(unsigned(64 / kFirst)) + 1>([](auto power) {
            constexpr int kPairs = kFirst << power;
            for (const int distance : {0, 1, 3, 8})
                for (const Guard guard : {Guard::inFront, Guard::behind}) {
                    // The buffer holds exactly the elements the pairs reach, so a read outside
                    // them at either end meets one of the two guards.
                    const Buffer row((kPairs + distance) * int64_t{sizeof(T)}, guard);
                    const T* const p = row.data<T>();
                    expectLanes(simd::loadPairs<kPairs>(p, distance),
                                [&](int i) { return p[i / 2 + i % 2 * distance]; });
                }
        });
    });
}

TEST(Simd, PiecesComeFromTheirAddresses) {
    const Image<uint16_t> table({80, 1}, 1, randomValue<uint16_t>);
    simd::unroll<5>([&](auto power) {
        constexpr int kLanes = 1 << power;
        // Piece 0 ends with the table, and the others are scattered before it. As 37 is odd, the
        // products modulo 64 do not repeat among 64 pieces, so two swapped pieces are noticed. For
        // four lanes the first starts are 76, 39 and 66.
        const auto start = [](int piece) { return 80 - kLanes - piece * 37 % 64; };
        expectLanes(simd::loadPieces<uint16_t, 64, kLanes>([&](int i) { return table.data(start(i)); }),
                    [&](int i) { return table(start(i / kLanes) + i % kLanes, 0); });
    });
}

TEST(Simd, WidenedPiecesComeFromTheirAddresses) {
    // The last piece ends on the last byte before the guard.
    const Buffer bytes(80, Guard::behind);
    const auto start = [](int piece) { return 72 - piece * 37 % 64; };
    const auto from = [&](int i) { return bytes.data<uint8_t>() + start(i); };
    expectLanes(simd::loadPiecesAs<float, 32, uint8_t>(from),
                [&](int i) { return float(bytes.data<uint8_t>()[start(i / 8) + i % 8]); });
    // The same bytes read as signed must be sign-extended: 0xF0 becomes -16, not 240.
    expectLanes(
        simd::loadPiecesAs<int32_t, 16, int8_t>([&](int i) { return reinterpret_cast<const int8_t*>(from(i)); }),
        [&](int i) { return int32_t(int8_t(bytes.data<uint8_t>()[start(i / 8) + i % 8])); });
}

TEST(Simd, PiecesGoToTheirAddresses) {
    simd::unroll<2>([&](auto wide) {
        constexpr int kLanes = wide ? 8 : 4, kPieces = 16 / kLanes;
        const auto start = [](int piece) { return 80 - kLanes - piece * 37 % 64; };
        Image<float> table({80, 1}, 1, randomValue<float>);
        const Image<float> before = table;
        const Lanes<float> v;
        simd::storePieces<kLanes>(v.vec(), [&](int i) { return table.data(start(i)); });
        // The pieces do not overlap (starts 72 and 35 for eight lanes; 76, 39, 66 and 29 for
        // four), so the order of the search does not matter. Elements outside them must keep their
        // old values.
        expectPixels("storePieces", table, [&](int x, int, int) {
            for (int p = 0; p < kPieces; ++p)
                if (x >= start(p) && x < start(p) + kLanes) return v[p * kLanes + x - start(p)];
            return before(x, 0);
        });
    });
}

TEST(Simd, PieceColumnsComeFromTheirAddresses) {
    const Image<int32_t> table({80, 1}, 1, randomValue<int32_t>);
    const auto start = [](int lane) { return 76 - lane * 37 % 64; };
    simd::unroll<2>([&](auto four) {
        constexpr int kElements = four ? 4 : 2;
        const auto columns =
            simd::loadPieceColumns<int32_t, 32, kElements>([&](int i) { return table.data(start(i)); });
        // The result is transposed: columns[k] gathers element k from all the addresses, so lane i
        // is always taken from the piece at start(i).
        for (int k = 0; k < kElements; ++k) expectLanes(columns[k], [&](int i) { return table(start(i) + k, 0); });
    });
}

// Pieces that would start before the buffer's first byte, against an inaccessible page, start there and keep their
// bytes in place; the others, and pieces read as far again further on, come as they lie before their ends.
TEST(Simd, PiecesEndingAtOffsetsStartNoEarlierThanTheirBounds) {
    const Buffer bytes(96, Guard::inFront);
    const uint8_t* const p = bytes.data();
    simd::unroll<2>([&](auto wide) {
        constexpr int kBytes = wide ? 8 : 4, N = simd::kLanes<int32_t>;
        // Lanes 0 to kBytes - 1 end within kBytes of the buffer's start; the others end further on, bounded a byte or
        // two before their starts, on them, or a byte after.
        const auto end = [](int i) { return i < kBytes ? i + 1 : 9 + i * 29 % 71; };
        // For the later lanes i % 4 - 2 runs through -2, -1, 0 and 1. Only the last of these moves
        // the start, by one byte.
        const auto bound = [&](int i) { return i < kBytes ? 0 : end(i) - kBytes + i % 4 - 2; };
        const Vec<int32_t, N> ends = simd::generate<int32_t, N>(end), lowest = simd::generate<int32_t, N>(bound);
        const simd::PiecesEnding<kBytes, N> pieces(ends, lowest);
        expectLanes(pieces.starts(), [&](int i) { return std::max(end(i) - kBytes, bound(i)); });
        // The same object loads twice. The second time all addresses lie 7 bytes further on, yet
        // the bytes below the bound must still come out as zero, although memory exists there.
        for (const int further : {0, 7}) {
            const simd::Spilled starts(pieces.starts());
            const auto words = pieces.load([&](int i) { return p + starts[i] + further; });
            for (int w = 0; w < kBytes / 4; ++w)
                expectLanes(words[w], [&](int i) {
                    uint32_t word = 0;
                    for (int b = 0; b < 4; ++b) {
                        // Position of the byte relative to the unshifted piece. For 4-byte pieces
                        // and i = 1, the end is 2 and the piece would cover -2 to 1: its two low
                        // bytes are zero, and p[0] and p[1] land in the upper two.
                        const int at = end(i) - kBytes + 4 * w + b;
                        if (at >= bound(i)) word |= uint32_t{p[at + further]} << 8 * b;
                    }
                    return int32_t(word);
                });
        }
    });
}

TEST(Simd, PicksFromWindowsAndStoresParts) {
    using simd::kPartBytes, simd::kPickParts;
    simd::unroll<2>([](auto wide) {
        constexpr int kReach = wide + 1, kWindow = kReach * kPartBytes;
        const Buffer row(kWindow + 9);
        int64_t windows[kPickParts];
        // The first window starts at 9 and so ends with the buffer; each later one starts 3 bytes
        // earlier, so the windows overlap and mixing them up changes the result.
        for (int p = 0; p < kPickParts; ++p) windows[p] = 9 - 3 * p;
        Lanes<uint8_t> pattern;
        // An index is at most kWindow - 3, so that with the offset of 2 added below it still falls
        // inside its window.
        for (uint8_t& index : pattern) index = randomIn(0, 4) ? uint8_t(randomIn(0, kWindow - 3)) : simd::kPickZero;
        expectLanes(simd::pick<kReach>(row.data(), windows, pattern.vec(), 2), [&](int i) {
            return pattern[i] == simd::kPickZero ? 0 : row.data()[windows[i / kPartBytes] + pattern[i] + 2];
        });
    });

    // Overlapping parts, and parts side by side.
    const Lanes<uint8_t> bytes;
    for (const int apart : {5, kPartBytes}) {
        int32_t places[kPickParts];
        for (int p = 0; p < kPickParts; ++p) places[p] = 1 + apart * p;
        const Buffer out(places[kPickParts - 1] + kPartBytes);
        simd::storeParts(out.data(), places, bytes.vec());
        EXPECT_EQ(simd::partsSideBySide<uint8_t>(places), kPickParts == 1 || apart == kPartBytes) << apart;
        EXPECT_TRUE(out.isUntouched(0, 1));
        for (int i = 1; i < out.size(); ++i) {
            // Where parts overlap, the later one wins. With apart = 5, part 1 starts at byte 6, so
            // byte 7 is its second byte although part 0 covers it too. The last part keeps
            // everything up to its end, hence the minimum.
            const int p = std::min((i - 1) / apart, kPickParts - 1);
            EXPECT_EQ(out.data()[i], bytes[p * kPartBytes + i - places[p]]) << apart;
        }
    }
    // Places count lanes of the type at hand.
    int32_t floatPlaces[kPickParts];
    // Places kPartBytes / 4 apart are adjacent for 4-byte floats, but for uint16_t the same
    // numbers are only half a part apart.
    for (int p = 0; p < kPickParts; ++p) floatPlaces[p] = 3 + p * kPartBytes / 4;
    EXPECT_TRUE(simd::partsSideBySide<float>(floatPlaces));
    EXPECT_EQ(simd::partsSideBySide<uint16_t>(floatPlaces), kPickParts == 1);
}

TEST(Simd, CompilerBarriersKeepTheLanes) {
    const Lanes<float, 32> values;
    const simd::Spilled spilled(values.vec());
    expectLanes(inRegisters(values.vec()), [&](int i) { return values[i]; });
    expectLanes(values.vec(), [&](int i) { return spilled[i]; });
}

}  // namespace
}  // namespace rvx::test
