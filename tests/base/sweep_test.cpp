// The sweep finds the faults that it is for: in a copy of rows that is sound, and in copies that have one fault each.
// The copy also writes each pixel as 2 x 2 into a second destination, as a resize writes luma beside its chroma.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sweep.h"

namespace rvx::test {
namespace {

enum class Fault {
    none,
    readsPastSource,
    writesPadding,
    changesSource,
    misreportsNull,
    writesNextTile,
    writesLastTile,
    writesNextTileTwice,
    writesLastTileTwice
};

template <Fault kFault>
RvxStatus copyRows(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, uint8_t* twice, int twiceStep,
                   RvxiSize size) {
    if (!src || !dst || !twice) return kFault == Fault::misreportsNull ? rvxStsBadSize : rvxStsNullPointer;
    if (size.width <= 0 || size.height <= 0) return rvxStsBadSize;
    if (srcStep < size.width || dstStep < size.width || twiceStep < 2 * size.width) return rvxStsBadStep;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const uint8_t value = src[int64_t{y} * srcStep + x];
            dst[int64_t{y} * dstStep + x] = value;
            for (int i = 0; i < 4; ++i) twice[int64_t{2 * y + i / 2} * twiceStep + 2 * x + i % 2] = value;
        }
    const int64_t last = int64_t{size.height - 1} * srcStep + size.width - 1;
    if constexpr (kFault == Fault::readsPastSource) dst[0] = static_cast<const volatile uint8_t*>(src)[last + 1];
    if constexpr (kFault == Fault::changesSource) const_cast<uint8_t*>(src)[last] ^= 1;
    if (kFault == Fault::writesPadding && dstStep > size.width && size.height > 1) dst[dstStep - 1] ^= 1;
    if constexpr (kFault == Fault::writesNextTile) dst[size.width] = src[size.width];  // the right value, too soon
    if constexpr (kFault == Fault::writesLastTile) dst[-1] ^= 1;
    if constexpr (kFault == Fault::writesNextTileTwice) twice[2 * size.width] = src[size.width];
    if constexpr (kFault == Fault::writesLastTileTwice) twice[-1] ^= 1;
    return rvxStsNoError;
}

template <Fault kFault>
sweep::Path copyPath(const char* name) {
    return {.name = name,
            .body =
                [](sweep::Call& call) {
                    auto& src = call.source<uint8_t>(call.width(), call.height());
                    auto& dst = call.destination<uint8_t>(call.width(), call.height());
                    auto& twice = call.destination<uint8_t>(2 * call.width(), 2 * call.height());
                    call.eachTile(dst, {{twice, 2}}, [&](RvxiRect tile) {
                        // The faults of tiles reach only the pixels of their neighbours in the row.
                        const bool next = kFault == Fault::writesNextTile || kFault == Fault::writesNextTileTwice;
                        const bool last = kFault == Fault::writesLastTile || kFault == Fault::writesLastTileTwice;
                        const bool faulty = next ? tile.x + tile.width < dst.width() : !last || tile.x > 0;
                        call(faulty ? copyRows<kFault> : copyRows<Fault::none>, src.data(tile.x, tile.y),
                             sweep::Step{src.step()}, dst.data(tile.x, tile.y), sweep::Step{dst.step()},
                             twice.data(2 * tile.x, 2 * tile.y), sweep::Step{twice.step()},
                             RvxiSize{tile.width, tile.height});
                    });
                },
            .tiled = true,
            .tilesMatch = true,
            .drawn = 0};  // the corners show each fault
}

/// The failures that the sweep of `path` reports.
std::string failuresOf(const sweep::Path& path) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        sweep::run({path});
    }
    std::string messages;
    for (int i = 0; i < results.size(); ++i) messages += results.GetTestPartResult(i).message() + std::string("\n");
    return messages;
}

TEST(Sweep, PassesASoundPath) { EXPECT_EQ(failuresOf(copyPath<Fault::none>("sound copy")), ""); }

// A tile's call may also write into the region of a tile that is still to come, or of one that has been made, in
// either destination.
TEST(Sweep, ReportsWhatAPathChanges) {
    const struct {
        std::string failures;
        std::vector<const char*> expected;
    } kCases[] = {
        {failuresOf(copyPath<Fault::writesPadding>("copy into padding")),
         {"copy into padding, case ", "changed the padding after row 0"}},
        {failuresOf(copyPath<Fault::changesSource>("copy that changes its source")),
         {"the call changed pixel", "a source"}},
        {failuresOf(copyPath<Fault::writesNextTile>("copy into the next tile")),
         {"a call of an earlier tile changed pixel", ", tiles of "}},
        {failuresOf(copyPath<Fault::writesLastTile>("copy into the last tile")),
         {"the calls of the tiles changed pixel"}},
        {failuresOf(copyPath<Fault::writesNextTileTwice>("copy into the next tile at twice the size")),
         {"a call of an earlier tile changed pixel", "of block 3, a destination"}},
        {failuresOf(copyPath<Fault::writesLastTileTwice>("copy into the last tile at twice the size")),
         {"the calls of the tiles changed pixel", "of block 3, a destination"}},
    };
    for (const auto& [failures, expected] : kCases)
        for (const char* part : expected) EXPECT_NE(failures.find(part), std::string::npos) << failures;
}

TEST(Sweep, ReportsAWrongStatusForBadInput) {
    const std::string messages = failuresOf(copyPath<Fault::misreportsNull>("copy that misreports null"));
    EXPECT_NE(messages.find("the call with argument 1 null"), std::string::npos) << messages;
    EXPECT_NE(messages.find("the call with argument 3 null"), std::string::npos) << messages;
    EXPECT_EQ(messages.find("width"), std::string::npos) << messages;
}

#if GTEST_HAS_DEATH_TEST
TEST(SweepDeathTest, NamesTheCaseOfAFault) {
    EXPECT_DEATH(sweep::run({copyPath<Fault::readsPastSource>("copy past its source")}),
                 "The sweep faulted in copy past its source, case 1: 1 x 1");
}
#endif

}  // namespace
}  // namespace rvx::test
