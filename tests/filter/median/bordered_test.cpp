// The bordered medians, against the ranked values of every window.
#include "harness.h"

namespace rvx::test {
namespace {

template <class T, size_t N>
void runRandomCalls(const Bordered<T> (&filters)[N], int count) {
    for (const Bordered<T>& filter : filters)
        for (int i = 0; i < count; ++i) {
            const RvxiSize mask = kMasks[randomBits() % std::size(kMasks)];
            const Call call{randomRoi(), mask, randomBorder(), filter.channels == 1 && randomIn(0, 2) == 0};
            // Few distinct values make ties, which a median must count apart.
            const bool fewValues = randomIn(0, 1);
            if (!check<T>(filter, call, [&] { return fewValues ? T(randomIn(0, 3)) : randomValue<T>(); })) return;
        }
}

TEST(BorderedMedian, RanksEveryWindowOnEveryRoadOf8u) { runRandomCalls(kBordered8u, 60); }
TEST(BorderedMedian, RanksEveryWindowOnEveryRoadOf16u) { runRandomCalls(kBordered16u, 40); }
TEST(BorderedMedian, RanksEveryWindowOnEveryRoadOf16s) { runRandomCalls(kBordered16s, 40); }
TEST(BorderedMedian, RanksEveryWindowOnEveryRoadOf32f) { runRandomCalls(kBordered32f, 120); }

TEST(BorderedMedian, RanksWindowsOfLargeMasksAndLongRows) {
    const RvxiSize masks[] = {{15, 15}, {25, 25}, {3, 17}, {31, 1}, {1, 31}, {1, 51}, {77, 1}};
    for (const RvxiSize mask : masks) {
        const Call call{{randomIn(20, 200), randomIn(20, 40)}, mask, randomBorder()};
        check<Rvx8u>(kBordered8u[0], call, randomValue<Rvx8u>);
        check<Rvx16s>(kBordered16s[0], call, randomValue<Rvx16s>);
        check<Rvx32f>(kBordered32f[0], call, hostileValue<Rvx32f>);
        check<Rvx16u>(kBordered16u[2], call, randomValue<Rvx16u>);
    }
}

TEST(BorderedMedian, RanksSquaresOfFiveAcrossStripsAndBandsOfRows) {
    // Rows of more than 1024 bytes and more than 64 rows, odd in both, with ties.
    const auto fewValues = []<class T>(T) { return [] { return T(randomIn(0, 3)); }; };
    check<Rvx8u>(kBordered8u[0], {{1029, 131}, {5, 5}, rvxBorderReplicate}, fewValues(Rvx8u{}));
    check<Rvx8u>(kBordered8u[2], {{259, 67}, {5, 5}, rvxBorderConst}, fewValues(Rvx8u{}));
    check<Rvx16u>(kBordered16u[1], {{173, 129}, {5, 5}, rvxBorderInMem}, randomValue<Rvx16u>);
    check<Rvx16s>(kBordered16s[0], {{515, 66}, {5, 5}, rvxBorderReplicate, true}, fewValues(Rvx16s{}));
}

TEST(BorderedMedian, FiltersInPlaceOnEveryRoad) {
    // Direct, whole-bordered and banded, with heights that leave the last block of rows empty, short or full.
    const Call calls[] = {
        {{20, 10}, {3, 3}, rvxBorderInMem, true},   {{20, 15}, {5, 5}, rvxBorderInMem, true},
        {{5, 5}, {5, 5}, rvxBorderReplicate, true}, {{4, 4}, {3, 3}, rvxBorderConst, true},
        {{70, 8}, {7, 7}, rvxBorderConst, true},    {{90, 16}, {1, 5}, rvxBorderReplicate | 0x40, true},
        {{33, 6}, {5, 5}, rvxBorderInMem, true}};
    for (const Call& call : calls) {
        check<Rvx8u>(kBordered8u[0], call, randomValue<Rvx8u>);
        check<Rvx16u>(kBordered16u[0], call, randomValue<Rvx16u>);
        check<Rvx32f>(kBordered32f[0], call, randomValue<Rvx32f>);
    }
}

TEST(BorderedMedian, OrdersTheSameBitsBySignednessOfTheType) {
    // 0x8000 is the least 16s value and a middle 16u one.
    const Rvx16u column[] = {0x0001, 0x8000, 0xFFFF};
    int i = 0;
    const auto next = [&] { return column[i++ % 3]; };
    const Call call{{1, 1}, {1, 3}, rvxBorderInMem};
    check<Rvx16u>(kBordered16u[0], call, next, [](const std::vector<Rvx16u>&) { return Rvx16u(0x8000); });
    i = 0;
    check<Rvx16s>(
        kBordered16s[0], call, [&] { return Rvx16s(next()); }, [](const std::vector<Rvx16s>&) { return Rvx16s(-1); });
}

}  // namespace
}  // namespace rvx::test
