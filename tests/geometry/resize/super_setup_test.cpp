// The super-sampling specification: statuses, period tables and their placement.
#include <cfenv>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

#include "geometry/resize/spec.h"
#include "support/random.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using resize::specIn;

/// A specification built in a block of exactly the reported size, at the address that leaves the least room.
class SuperSpec {
public:
    // With Guard::inFront the specification starts one byte into the block, otherwise at its first
    // byte. Either way it ends exactly where the block ends, so Init has only the bytes that were
    // reported to it.
    SuperSpec(AnySize src, AnySize dst, Guard guard = Guard::inFront, RvxDataType wideType = 0) {
        int64_t bytes[2] = {};
        // The size is always asked for 8u, even when wideType picks another type below, so this
        // one figure has to be enough for each Init used here.
        EXPECT_EQ(rvxiResizeGetSize_L(src, dst, rvxDataType8u, rvxInterpSuper, 0, bytes, bytes + 1), rvxStsNoError);
        const int64_t lead = guard == Guard::inFront ? 1 : 0;
        block_ = std::make_unique<Buffer>(lead + bytes[0], guard);
        pSpec_ = reinterpret_cast<RvxiResizeSpec*>(block_->data() + lead);
        const FloatControlCheck check("super-sampling Init");
        // A wideType of 0 selects the plain 8u entry point; any other value goes through the L
        // entry point with that type.
        EXPECT_EQ(
            wideType ? rvxiResizeSuperInit_L(src, dst, wideType, pSpec_) : rvxiResizeSuperInit_8u(src, dst, pSpec_),
            rvxStsNoError);
    }

    RvxiResizeSpec* get() const { return pSpec_; }
    // The caller's pointer need not be aligned, so the structure is reached through specIn rather
    // than by reading pSpec_ directly.
    const RvxiResizeSpec& fields() const { return specIn(pSpec_); }

private:
    std::unique_ptr<Buffer> block_;
    // Points into block_ and owns nothing; it is valid only while block_ lives.
    RvxiResizeSpec* pSpec_;
};

struct Entry {
    int32_t index;
    float weight;
    // Weights compare exactly, so an expected table must hold the very float that Init computes.
    bool operator==(const Entry&) const = default;
};

// Flattens one period, phase after phase, with the same number of taps in each. For 5:3 that is 3
// phases of 3 taps, 9 entries.
std::vector<Entry> tableOf(const RvxiResizeAxis& axis) {
    std::vector<Entry> entries;
    const int64_t count = axis.dstReduced * resize::superTaps(axis.srcReduced, axis.dstReduced);
    for (int64_t i = 0; i < count; ++i) entries.push_back({axis.pIndex[i], axis.pWeight[i]});
    return entries;
}

TEST(ResizeSuperSetup, RefusesBadArgumentsInOrder) {
    using Init = decltype(rvxiResizeSuperInit_8u)*;
    const Init inits[] = {rvxiResizeSuperInit_8u, rvxiResizeSuperInit_16u, rvxiResizeSuperInit_16s,
                          rvxiResizeSuperInit_32f};
    const struct {
        AnySize src, dst;
        // The first status is for the four typed functions, the second for the L function, which
        // alone takes a data type and reports the overflow and bad type cases.
        RvxStatus status, statusL;
        // Pairing the bad type 9 with a bad size or an oversized source shows that both are
        // reported ahead of the type.
        RvxDataType type = rvxDataType8u;
    } cases[] = {
        {{0, 4}, {4, -5}, rvxStsNoOperation, rvxStsNoOperation},
        {{-4, 4}, {4, 0}, rvxStsNoOperation, rvxStsNoOperation},
        {{4, -4}, {4, 4}, rvxStsBadSize, rvxStsBadSize},
        {{4, 4}, {5, 1}, rvxStsBadSize, rvxStsBadSize},
        {{4, 4}, {1, 5}, rvxStsBadSize, rvxStsBadSize, 9},
        {{1 << 25, 1}, {1, 1}, rvxStsNoError, rvxStsSizeOverflow, 9},
        {{4, 4}, {1, 1}, rvxStsNoError, rvxStsBadDataType, rvxDataType64f},
        {{4, 4}, {1, 1}, rvxStsNoError, rvxStsBadDataType, 9},
    };
    const Buffer block(4096);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (const Init init : inits) {
            // NoError marks a case meant for the L function only. Running a typed Init here could
            // succeed and write to the block, which is expected to stay untouched.
            if (c.status == rvxStsNoError) continue;
            EXPECT_EQ(init(c.src, c.dst, block.data<RvxiResizeSpec>()), c.status);
        }
        EXPECT_EQ(rvxiResizeSuperInit_L(c.src, c.dst, c.type, block.data<RvxiResizeSpec>()), c.statusL);
        EXPECT_TRUE(block.isUntouched());
    }
    EXPECT_EQ(rvxiResizeSuperInit_8u({4, 4}, {1, 1}, nullptr), rvxStsNullPointer);
    // Every argument is bad here, and the null pointer wins.
    EXPECT_EQ(rvxiResizeSuperInit_L({0, 0}, {-1, -1}, 9, nullptr), rvxStsNullPointer);
    // One column below the overflow limit. Reduced to one phase, the table has a tap for each
    // source column, so its last index is 33554430.
    const SuperSpec largest({(1 << 25) - 1, 1}, {1, 1}, Guard::behind, rvxDataType16s);
    EXPECT_EQ(largest.fields().axisX.pIndex[(1 << 25) - 2], (1 << 25) - 2);
}

TEST(ResizeSuperSetup, PeriodTablesCoverEachPixelsArea) {
    constexpr float kThird = 1.0f / 3, kTwoThirds = 2.0f / 3;
    const struct {
        int src, dst;
        // Each weight is the part of a source pixel that the destination pixel covers, not
        // normalised. In 5:3, phase 1 spans 1.667 to 3.333: a third of pixel 1, all of 2, a third
        // of 3. Phase 0 spans 0 to 1.667 and needs two taps, so the third repeats index 1 with
        // weight 0.
        std::vector<Entry> table;
    } cases[] = {
        {2, 1, {{0, 1}, {1, 1}}},
        {6, 4, {{0, 1}, {1, 0.5}, {1, 0.5}, {2, 1}}},
        {5, 3, {{0, 1}, {1, kTwoThirds}, {1, 0}, {1, kThird}, {2, 1}, {3, kThird}, {3, kTwoThirds}, {4, 1}, {4, 0}}},
        {5, 2, {{0, 1}, {1, 1}, {2, 0.5}, {2, 0.5}, {3, 1}, {4, 1}}},
        {8,
         3,
         {{0, 1},
          {1, 1},
          {2, kTwoThirds},
          {2, 0},
          {2, kThird},
          {3, 1},
          {4, 1},
          {5, kThird},
          {5, kTwoThirds},
          {6, 1},
          {7, 1},
          {7, 0}}},
        {8, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {7, 7, {{0, 1}}},
        {640, 480, {{0, 1}, {1, 1.0f / 3}, {1, 2.0f / 3}, {2, 2.0f / 3}, {2, 1.0f / 3}, {3, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        // Both axes at once, and each alone with the other unscaled.
        for (const auto& [src, dst] : {std::pair<AnySize, AnySize>{{c.src, c.src}, {c.dst, c.dst}},
                                       {{c.src, 3}, {c.dst, 3}},
                                       {{3, c.src}, {3, c.dst}}}) {
            const SuperSpec spec(src, dst);
            const RvxiResizeSpec& fields = spec.fields();
            const std::vector<Entry> unscaled = {{0, 1}};
            // Comparing with c.src tells the scaled axis from the one of size 3. This works
            // because no case has a source of 3.
            EXPECT_EQ(tableOf(fields.axisX), src.width == c.src ? c.table : unscaled);
            EXPECT_EQ(tableOf(fields.axisY), src.height == c.src ? c.table : unscaled);
        }
    }

    // 10:7 has fillers in phases 0, 1, 3 and 5; 9:4 needs none.
    const SuperSpec tenToSeven({10, 1}, {7, 1}), nineToFour({9, 1}, {4, 1});
    const std::vector<Entry> ten = tableOf(tenToSeven.fields().axisX), nine = tableOf(nineToFour.fields().axisX);
    // Phase 3 starts at entry 9 and spans 30/7 to 40/7, about 4.286 to 5.714: 5/7 of pixel 4, 5/7
    // of pixel 5, then a filler.
    EXPECT_EQ(std::vector(ten.begin() + 9, ten.begin() + 12),
              (std::vector<Entry>{{4, float(5.0 / 7)}, {5, float(5.0 / 7)}, {5, 0}}));
    EXPECT_EQ(std::vector(ten.end() - 3, ten.end()), (std::vector<Entry>{{8, float(3.0 / 7)}, {9, 1}, {9, 0}}));
    for (const int phase : {0, 1, 3, 5}) EXPECT_EQ(ten[3 * phase + 2].weight, 0) << phase;
    EXPECT_EQ(nine.back(), (Entry{8, 1}));
    for (const Entry& entry : nine) EXPECT_GT(entry.weight, 0);
}

TEST(ResizeSuperSetup, WeightsFollowTheCallersRounding) {
    // Must come before the specification is built, since the weights are computed during Init.
    const CallerRounding callerRounding(FE_TOWARDZERO);
    const SuperSpec spec({5, 1}, {3, 1});
    // 2/3 cut off toward zero; rounding to nearest would give 0x1.555556p-1f.
    EXPECT_EQ(spec.fields().axisX.pWeight[1], 0x1.555554p-1f);
}

TEST(ResizeSuperSetup, FirstIndicesStayExactOverLongPeriods) {
    const int src = 1000003, dst = 999983;
    // Without a common factor nothing is reduced, so the period spans the whole width.
    ASSERT_EQ(std::gcd(src, dst), 1);
    const SuperSpec spec({src, 1}, {dst, 1}, Guard::behind);
    const RvxiResizeAxis& axis = spec.fields().axisX;
    ASSERT_EQ(resize::superTaps(src, dst), 3);
    // The phase is 64-bit because phase * src reaches about 10^12, far beyond 32 bits.
    for (int64_t phase = 0; phase < dst; ++phase) ASSERT_EQ(axis.pIndex[3 * phase], phase * src / dst) << phase;
    EXPECT_EQ(axis.pIndex[3 * dst - 1], src - 1);
}

TEST(ResizeSuperSetup, TablesLieInOrderAfterTheStructure) {
    const SuperSpec spec({30, 10}, {20, 3});
    const RvxiResizeSpec& fields = spec.fields();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&fields) % 64, 0u);
    EXPECT_EQ(tagOf(spec.get()), (SpecTag{resize::rvxTagResize, resize::SpecKind{rvxInterpSuper}.word()}));
    EXPECT_EQ(fields.dataType, rvxDataType32f);
    EXPECT_EQ(fields.interpolation, rvxInterpSuper);
    // Or-ing the fields gives 0 only if each of them is 0.
    EXPECT_EQ(fields.radiusX | fields.radiusY | fields.antialiasing, 0);
    const auto address = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    const uintptr_t yIndex = address(fields.axisY.pIndex), xIndex = address(fields.axisX.pIndex);
    // The order is row indices, column indices, row weights, column weights. Counted from a
    // multiple of 32, the index tables take bytes 0 to 48 and 48 to 64, the row weights 64 to 112,
    // and the column weights start at 128.
    EXPECT_EQ(yIndex, address(&fields + 1));
    // 10:3 has four taps on the rows, 3:2 two on the columns.
    EXPECT_EQ(xIndex, yIndex + 4 * 3 * 4);
    EXPECT_EQ(address(fields.axisY.pWeight), (xIndex + 4 * 2 * 2 + 31) / 32 * 32);
    EXPECT_EQ(address(fields.axisX.pWeight), (address(fields.axisY.pWeight) + 4 * 3 * 4 + 31) / 32 * 32);
    // Packs both reduced lengths into one number: 30:20 becomes 3:2, hence 32, and 10:3 stays as
    // it is, hence 103.
    EXPECT_EQ(fields.axisX.srcReduced * 10 + fields.axisX.dstReduced, 32);
    EXPECT_EQ(fields.axisY.srcReduced * 10 + fields.axisY.dstReduced, 103);
}

TEST(ResizeSuperSetup, EveryDataTypeBuildsTheSameSpecification) {
    const SuperSpec narrow({25, 14}, {10, 6});
    for (const RvxDataType type : {rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f}) {
        SCOPED_TRACE(type);
        const SuperSpec wide({25, 14}, {10, 6}, Guard::inFront, type);
        const RvxiResizeSpec &a = narrow.fields(), &b = wide.fields();
        // The kind matches the 8u specification; only the leading tag tells which entry point
        // built it.
        EXPECT_EQ(tagOf(wide.get()), (SpecTag{resize::rvxTagResizeL, tagOf(narrow.get()).kind}));
        EXPECT_EQ(b.dataType, a.dataType);
        for (const auto axis : {&RvxiResizeSpec::axisX, &RvxiResizeSpec::axisY}) {
            EXPECT_EQ(tableOf(b.*axis), tableOf(a.*axis));
            EXPECT_EQ((b.*axis).srcLen, (a.*axis).srcLen);
            EXPECT_EQ((b.*axis).dstLen, (a.*axis).dstLen);
        }
    }
}

TEST(ResizeSuperSetup, WorkBufferCoversLongTiles) {
    // More source columns than single precision counts exactly, to one pixel in four channels.
    alignas(64) RvxiResizeSpec spec{};
    spec.interpolation = rvxInterpSuper;
    writeTag(&spec, {resize::rvxTagResize, resize::SpecKind{rvxInterpSuper}.word()});
    spec.axisX.srcLen = spec.axisX.srcReduced = (1 << 26) + 3;
    spec.axisX.dstLen = spec.axisX.dstReduced = 1;
    spec.axisY.srcLen = spec.axisY.srcReduced = spec.axisY.dstLen = spec.axisY.dstReduced = 1;
    int bytes = 0;
    EXPECT_EQ(rvxiResizeGetBufferSize_8u(&spec, {1, 1}, 4, &bytes), rvxStsNoError);
    // Sixteen bytes per column, four for each of four channels. A float would round 2^26 + 3 down
    // to 2^26 and come out 48 bytes short; the true product, 2^30 + 48, still fits an int.
    EXPECT_GE(bytes, 16 * ((1 << 26) + 3));
}

TEST(ResizeSuperSetup, RandomSpecificationsKeepTheirRules) {
    // A fixed seed makes the rounds repeatable.
    randomState = 19;
    for (int round = 0; round < 300; ++round) {
        const AnySize dst = {randomIn<int>(1, 90), randomIn<int>(1, 40)};
        // The source is never smaller than the destination, which Init would refuse. The height is
        // a whole multiple, so rows always reduce to a single phase, while widths give mixed
        // ratios.
        const AnySize src = {dst.width + randomIn<int>(0, 300), dst.height * randomIn<int>(1, 9)};
        SCOPED_TRACE(testing::Message() << src.width << 'x' << src.height << " to " << dst.width << 'x' << dst.height);
        const SuperSpec spec(src, dst, round % 2 ? Guard::inFront : Guard::behind);
        for (const RvxiResizeAxis* axis : {&spec.fields().axisX, &spec.fields().axisY}) {
            const int64_t sP = axis->srcReduced, dP = axis->dstReduced, taps = resize::superTaps(sP, dP);
            ASSERT_EQ(std::gcd(sP, dP), 1);
            for (int64_t phase = 0; phase < dP; ++phase) {
                const int32_t* index = axis->pIndex + phase * taps;
                const float* weight = axis->pWeight + phase * taps;
                double area = 0;
                EXPECT_EQ(index[0], phase * sP / dP);
                for (int64_t k = 0; k < taps; ++k) {
                    // Equal neighbours are allowed because a filler repeats the index before it,
                    // and even a filler must stay inside the period.
                    EXPECT_TRUE(index[k] >= 0 && index[k] < sP && (k == 0 || index[k] >= index[k - 1]));
                    area += weight[k];
                }
                // The weights of a phase add up to the source length one destination pixel covers,
                // for 5:3 1 + 2/3 + 0 = 5/3. The tolerance absorbs the rounding of each float
                // weight.
                EXPECT_NEAR(area, double(sP) / double(dP), 1e-5);
            }
        }
    }
}

}  // namespace
}  // namespace rvx::test
