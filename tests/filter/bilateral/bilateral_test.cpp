// The bilateral filter: sizes, specifications, statuses, and every kernel against the model.
#include <map>

#include "harness.h"
#include "support/every_mode.h"

#include "support/threads.h"

namespace rvx::test::bilateral {
namespace {

// The long form needs eight bytes more for the specification and the same work buffer. For one
// byte channel of radius 1, the short size is 40 fixed bytes and 257 floats: 256 range weights and
// one spatial weight, so 40 + 1028 = 1068.
TEST(BilateralSizes, AreWhatTheLayoutsNeed) {
    const struct {
        Parameters p;
        int64_t spec, specL, buffer;
    } cases[] = {
        {{{100, 100}, 1, rvxDataType8u, 1}, 1068, 1076, 832}, {{{640, 480}, 3, rvxDataType8u, 3}, 3228, 3236, 37632},
        {{{10, 3}, 2, rvxDataType32f, 3}, 56, 64, 1312},      {{{1, 1}, 1, rvxDataType32f, 1}, 48, 56, 128},
        {{{16, 16}, 5, rvxDataType32f, 1}, 368, 376, 2848},
    };
    for (const auto& c : cases)
        for (const bool isLong : {false, true}) {
            Sizes sizes;
            EXPECT_EQ(query(c.p, isLong, sizes), rvxStsNoError);
            EXPECT_EQ(sizes.spec, isLong ? c.specL : c.spec) << c.p.roi.width << " x " << c.p.roi.height;
            EXPECT_EQ(sizes.buffer, c.buffer) << c.p.roi.width << " x " << c.p.roi.height;
        }
}

TEST(BilateralSizes, ChecksInOrderAndReportsWhatDoesNotFit) {
    // Each row is also wrong in arguments that are checked later, so its status shows which check
    // comes first. The order is size, radius, type and distance, data type, channels: the first
    // row has nothing valid in it and still reports the size.
    const struct {
        RvxiBilateralType type;
        RvxiSize roi;
        int radius;
        RvxDataType data;
        int channels;
        RvxiDistanceMethod distance;
        RvxStatus status;
    } cases[] = {
        {100, {0, 1}, 0, 0, 0, 0, rvxStsBadSize},
        {100, {4, 4}, 0, 0, 0, 0, rvxStsBadMaskSize},
        {101, {4, 4}, 1, 0, 0, 2, rvxStsNotSupported},
        {100, {4, 4}, 1, 0, 0, 1, rvxStsNotSupported},
        {100, {4, 4}, 1, rvxDataType16u, 4, 2, rvxStsBadDataType},
        {100, {4, 4}, 1, rvxDataType32f, 4, 2, rvxStsBadChannelCount},
    };
    for (const auto& c : cases) {
        // Start values that no query here would return; they must survive each refusal.
        int spec = 5, buffer = 6;
        EXPECT_EQ(rvxiFilterBilateralBorderGetBufferSize(c.type, c.roi, c.radius, c.data, c.channels, c.distance, &spec,
                                                         &buffer),
                  c.status);
        Buffer block(64);
        EXPECT_EQ(
            rvxiFilterBilateralBorderInit(c.type, c.roi, c.radius, c.data, c.channels, c.distance, 1, 1, block.data()),
            c.status);
        // Init refuses the same arguments with the same status and must leave the block as it was.
        EXPECT_TRUE(block.isUntouched());
        EXPECT_EQ(spec, 5);
        EXPECT_EQ(buffer, 6);
    }
    int spec = 5;
    // The size, radius and types are all bad too, so a null pointer comes before everything else.
    // The other output, here the buffer size, stays unwritten.
    EXPECT_EQ(rvxiFilterBilateralBorderGetBufferSize(100, {0, 0}, 0, 0, 0, 0, nullptr, &spec), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterBilateralBorderInit(100, {4, 4}, 0, 1, 1, 2, 1, 1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(spec, 5);
    // A work buffer that does not fit: the specification's size stays.
    int buffer = 6;
    // The specification of radius 2 needs 40 bytes and 259 floats, which is 1076 and fits; only
    // the buffer for a row count of 1e9 does not, and its size becomes 0.
    EXPECT_EQ(rvxiFilterBilateralBorderGetBufferSize(100, {4, 1000000000}, 2, rvxDataType8u, 1, 2, &spec, &buffer),
              rvxStsSizeOverflow);
    EXPECT_EQ(spec, 1076);
    EXPECT_EQ(buffer, 0);
    int64_t specL = 5, bufferL = 6;
    // The long form counts in 64 bits, so it takes 2^40 rows to overflow its buffer size.
    EXPECT_EQ(
        rvxiFilterBilateralBorderGetBufferSize_L(100, {1, int64_t{1} << 40}, 1, rvxDataType8u, 3, 2, &specL, &bufferL),
        rvxStsSizeOverflow);
    EXPECT_EQ(specL, 3124);
    EXPECT_EQ(bufferL, 0);
    // A specification that does not fit: both are 0. The disc of radius 30000 has over 2.8e9 offsets.
    spec = buffer = 7;
    // Both sizes start at 7, so the zeros below show that the call wrote them.
    EXPECT_EQ(rvxiFilterBilateralBorderGetBufferSize(100, {4, 4}, 30000, rvxDataType32f, 1, 2, &spec, &buffer),
              rvxStsSizeOverflow);
    EXPECT_EQ(spec, 0);
    EXPECT_EQ(buffer, 0);
}

TEST(BilateralSpec, FitsItsSizeAtEveryAlignment) {
    // One specification with byte tables and one with float weights, each in both forms.
    for (const Parameters& p : {Parameters{{8, 8}, 2, rvxDataType8u, 3}, Parameters{{10, 8}, 1, rvxDataType32f, 1}})
        for (const bool isLong : {false, true}) {
            Sizes sizes;
            ASSERT_EQ(query(p, isLong, sizes), rvxStsNoError);
            // The part of the block that is not tables takes a fixed 40 bytes, or 48 in the long
            // form.
            const int64_t tableBytes = sizes.spec - (isLong ? 48 : 40);
            // Filled at the first misalignment, 0, and then the reference for the other 63.
            std::vector<uint8_t> first;
            for (int misalign = 0; misalign < 64; ++misalign) {
                SCOPED_TRACE(testing::Message() << p.type << ", " << isLong << ", " << misalign);
                // Its end touches the page behind it.
                const Buffer memory(sizes.spec + misalign, Guard::inFront);
                // The start moves through every offset within 64 bytes while the size stays the
                // one the query gave, so any alignment that Init does must fit in that size.
                uint8_t* const start = memory.data() + misalign;
                ASSERT_EQ(init(p, isLong, start), rvxStsNoError);
                // Init must not write in front of the pointer it was given.
                EXPECT_TRUE(memory.isUntouched(0, misalign));
                const auto* const tables = reinterpret_cast<const uint8_t*>(tablesOf(start));
                if (first.empty()) first.assign(tables, tables + tableBytes);
                // The tables are found through tablesOf, so their place in the block may shift
                // with the start, but their bytes may not change.
                EXPECT_TRUE(std::equal(first.begin(), first.end(), tables));
            }
        }
}

TEST(BilateralSpec, HoldsTheWeights) {
    Buffer block(2000);
    // The last two parameters are the range variance and the spatial variance.
    ASSERT_EQ(init({{8, 8}, 2, rvxDataType8u, 1, 1, 4}, false, block.data()), rvxStsNoError);
    {
        const Tables t{tablesOf(block.data()), 1};
        // Range variance 1: e^(-i^2 / 2) up to i = 6; e^-24.5 is below 1e-10.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(t.range8u(i), expRounded(-0.5F * float(i * i))) << i;
        for (int i = 7; i < 256; ++i) EXPECT_EQ(t.range8u(i), 0.F) << i;
        // Radius 2: the weights of squared distances 4, 2 and 1 for spatial variance 4.
        EXPECT_EQ(t.spatial8u(0), expRounded(-0.125F * 4));
        // The factor -0.125 is -1 / (2 * 4), from the spatial variance of 4.
        EXPECT_EQ(t.spatial8u(1), expRounded(-0.125F * 2));
        EXPECT_EQ(t.spatial8u(2), expRounded(-0.125F));
    }
    // Radius 1: the range weights carry the spatial weight of distance 1.
    ASSERT_EQ(init({{8, 8}, 1, rvxDataType8u, 1, 900, 4}, false, block.data()), rvxStsNoError);
    const Tables t{tablesOf(block.data()), 1};
    EXPECT_EQ(t.spatial8u(0), expRounded(-0.125F));
    // The range weight of equal pixels is 1, so entry 0 is the spatial weight alone.
    EXPECT_EQ(t.range8u(0), t.spatial8u(0));
    // With range variance 900 the factor is -1 / 1800. A difference of 10 gives e^(-100 / 1800),
    // about 0.946, times e^-0.125, about 0.882, so the entry is near 0.835.
    EXPECT_EQ(t.range8u(10), expRounded(-1.F / 1800 * 100) * t.spatial8u(0));
    // Three float channels of radius 3: the axes 3, 2, 1 and four off-axis classes; the first axis entry is rounded
    // after each factor of its distance.
    Buffer block3(160);
    ASSERT_EQ(init({{8, 8}, 3, rvxDataType32f, 3, 1, 0.7F}, false, block3.data()), rvxStsNoError);
    const Tables t3{tablesOf(block3.data()), 3};
    const float s = -1.F / (0.7F + 0.7F);
    // Float specifications keep a factor for the squared difference in place of a range table: -1
    // / (2 * 1) for range variance 1.
    EXPECT_EQ(t3.coefficient(), -0.5F);
    // Multiplying by 3 twice rounds twice, so the result can differ in the last bit from one
    // multiplication by 9.
    EXPECT_EQ(t3.spatial32f(0), expRounded((s * 3.F) * 3.F));
    // The squared distances of the offsets (2, 2), (1, 2), (2, 1) and (1, 1). The two fives are
    // separate entries although their weights are equal. They follow the three axis weights, hence
    // the index 3 + i.
    const int squares[] = {8, 5, 5, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t3.spatial32f(3 + i), expRounded(s * float(squares[i]))) << i;
}

// Each row has a short export or a long one, never both, and the last field is the channel count.
// Floats have short exports only.
const Filter<Rvx32f> k32f[] = {
    {"rvxiFilterBilateralBorder_32f_C1R", rvxiFilterBilateralBorder_32f_C1R, nullptr, 1},
    {"rvxiFilterBilateralBorder_32f_C3R", rvxiFilterBilateralBorder_32f_C3R, nullptr, 3},
};

// With one channel the model also depends on whether the region is narrow; with three channels it
// does not.
const Expected kModel32f = [](const Source& v, int x, int y, int ch, int r, const Tables& t, const Region& g) {
    return t.channels == 1 ? filter32fC1(v, x, y, r, t, g.narrow) : filter32fC3(v, x, y, ch, r, t);
};

const Filter<Rvx8u> k8u[] = {
    {"rvxiFilterBilateralBorder_8u_C1R", rvxiFilterBilateralBorder_8u_C1R, nullptr, 1},
    {"rvxiFilterBilateralBorder_8u_C3R", rvxiFilterBilateralBorder_8u_C3R, nullptr, 3},
    {"rvxiFilterBilateralBorder_8u_C1R_L", nullptr, rvxiFilterBilateralBorder_8u_C1R_L, 1},
    {"rvxiFilterBilateralBorder_8u_C3R_L", nullptr, rvxiFilterBilateralBorder_8u_C3R_L, 3},
};

// The byte model needs to know the form as well as the region, so the closure keeps it.
Expected model8u(bool isLong) {
    return [isLong](const Source& v, int x, int y, int ch, int r, const Tables& t, const Region& g) {
        return filter8u(v, x, y, ch, r, t, g, isLong);
    };
}

TEST(BilateralApply, ChecksInOrderAndWritesNothingOnFailure) {
    const Parameters p{{20, 20}, 2, rvxDataType32f, 1, 0.01F};
    Sizes sizes;
    ASSERT_EQ(query(p, false, sizes), rvxStsNoError);
    // Of the four specifications built here only this one suits the call under test. The others
    // differ from it in channels, data type or form, and each is valid in itself.
    const Spec c1(p, false, sizes.spec);
    Parameters p3 = p;
    p3.channels = 3;
    const Spec c3(p3, false, sizes.spec + 64);
    Parameters bytes = p;
    bytes.type = rvxDataType8u;
    const Spec byteSpec(bytes, false, 2000), longSpec(p, true, 2000);
    const Image<float> src({24, 24});
    Image<float> dst({20, 20});
    Buffer buffer(sizes.buffer);
    // The steps and the unused argument are fixed, so each call below varies only the arguments
    // whose order of checks is tested.
    const auto call = [&](const float* s, float* d, const Rvx8u* spec, Rvx8u* b, RvxiSize roi, RvxiBorderType type) {
        return rvxiFilterBilateralBorder_32f_C1R(s, src.step(), d, dst.step(), roi, type, nullptr, spec, b);
    };
    const Rvx8u* const spec = c1.block.data();
    // Every argument is bad here, and the pointers win.
    EXPECT_EQ(call(nullptr, nullptr, nullptr, nullptr, {0, 0}, -1), rvxStsNullPointer);
    // Only the buffer is null, which still comes before the empty ROI and the bad border.
    EXPECT_EQ(call(src.data(), dst.data(), spec, nullptr, {0, 0}, -1), rvxStsNullPointer);
    // The size is checked before the border.
    EXPECT_EQ(call(src.data(), dst.data(), spec, buffer.data(), {0, 5}, -1), rvxStsBadSize);
    // The specification has three channels and would be refused too, so these show that the border
    // is checked before it.
    for (const RvxiBorderType bad : {-1, 256, 0, 7, 0x70, 0x12, 0x1F})
        EXPECT_EQ(call(src.data(), dst.data(), c3.block.data(), buffer.data(), {20, 20}, bad), rvxStsBadBorder) << bad;
    // Everything else is valid now, so the specification alone decides the status.
    for (const Rvx8u* other : {c3.block.data(), byteSpec.block.data(), longSpec.block.data()})
        EXPECT_EQ(call(src.data(), dst.data(), other, buffer.data(), {20, 20}, rvxBorderReplicate), rvxStsBadSpec);
    // Checked once at the end, which covers all the refusals above.
    EXPECT_TRUE(dst.isUntouched());
    EXPECT_TRUE(buffer.isUntouched());
}

/// The statuses of every apply given a block, by export; where one refuses, it must write no pixel.
std::map<std::string, RvxStatus> applyWith(const Rvx8u* spec) {
    std::map<std::string, RvxStatus> statuses;
    // A generic lambda, because the filters of the two tables have different element types.
    const auto each = [&]<class T>(const Filter<T>& filter) {
        // The query is for the export's own type, channels and form, whatever block it is given,
        // so its images and buffer are large enough if it accepts. ROI and radius are those with
        // which the next test builds its specifications.
        const Parameters p{{6, 5}, 1, kDataType<T>, filter.channels};
        Sizes sizes;
        EXPECT_EQ(query(p, filter.isLong(), sizes), rvxStsNoError);
        const Image<T> src({6, 5}, filter.channels), dst({6, 5}, filter.channels);
        const Buffer buffer(sizes.buffer);
        const RvxStatus status = filter(src.data(), src.step(), dst.data(), dst.step(), p.roi, rvxBorderReplicate,
                                        nullptr, spec, buffer.data());
        // A refusal must leave the work buffer alone as well as the pixels.
        EXPECT_TRUE(status == rvxStsNoError || (dst.isUntouched() && buffer.isUntouched())) << filter.name;
        // Keyed by name, so the caller can single out one export.
        statuses[filter.name] = status;
    };
    for (const auto& filter : k8u) each(filter);
    for (const auto& filter : k32f) each(filter);
    return statuses;
}

TEST(BilateralApply, TakesOnlyTheKindOfItsTypeChannelsAndForm) {
    for (const RvxDataType type : {rvxDataType8u, rvxDataType32f})
        for (const int channels : {1, 3})
            for (const bool isLong : {false, true}) {
                SCOPED_TRACE(testing::Message() << type << ", " << channels << ", " << isLong);
                const Parameters p{{6, 5}, 1, type, channels};
                Sizes sizes;
                ASSERT_EQ(query(p, isLong, sizes), rvxStsNoError);
                const Spec spec(p, isLong, sizes.spec);
                // For floats in the long form this name belongs to no export, so all six must
                // refuse that block.
                const std::string own = std::string("rvxiFilterBilateralBorder_") +
                                        (type == rvxDataType8u ? "8u" : "32f") + (channels == 1 ? "_C1R" : "_C3R") +
                                        (isLong ? "_L" : "");
                // Exactly the export with the matching name may accept; the others must report a
                // bad specification.
                for (const auto& [name, status] : applyWith(spec.block.data()))
                    EXPECT_EQ(status, name == own ? rvxStsNoError : rvxStsBadSpec) << name;
            }
}

TEST(BilateralApply, RefusesBlocksThatNoInitBuiltUnreadAndUnwritten) {
    // The unreadable page lies on one side of the block and then on the other, so a read past
    // either end is caught.
    for (const Guard guard : {Guard::behind, Guard::inFront}) {
        // A block of any family holds the tag's eight bytes: with no more than those, nothing past them is read.
        const Buffer zeros(1100, guard), fives(1100, guard), noise(8, guard);
        std::memset(zeros.data(), 0, zeros.size());
        std::memset(fives.data(), 0xA5, fives.size());
        for (const Buffer* block : {&zeros, &fives, &noise}) {
            SCOPED_TRACE(block == &zeros ? "zeros" : block == &fives ? "0xA5" : "8 bytes of noise");
            // A copy of the block, taken first, shows below that no export wrote to it while
            // refusing.
            const std::vector<uint8_t> before(block->data(), block->data() + block->size());
            for (const auto& [name, status] : applyWith(block->data())) EXPECT_EQ(status, rvxStsBadSpec) << name;
            EXPECT_TRUE(std::equal(before.begin(), before.end(), block->data()));
        }
    }
}

/// Calls that reach every path and region: all sides in memory, a ROI below the window, bands and strips, with and
/// without in-memory sides, and widths that leave partial groups.
const struct {
    RvxiSize roi;
    RvxiBorderType border;
} kCalls[] = {
    {{40, 9}, rvxBorderReplicate},
    {{17, 12}, rvxBorderMirror},
    {{23, 7}, rvxBorderConst | rvxBorderInMemTop},
    {{5, 5}, rvxBorderReplicate},
    {{4, 30}, rvxBorderMirror | rvxBorderInMemLeft},
    {{16, 11}, rvxBorderConst | rvxBorderInMemLeft | rvxBorderInMemBottom},
    {{33, 13}, rvxBorderInMem | rvxBorderReplicate},
    {{9, 3}, rvxBorderInMem},
    {{30, 14}, rvxBorderMirror | rvxBorderInMemRight},
    {{1, 1}, rvxBorderReplicate},
    {{64, 11}, rvxBorderMirror},
};

TEST(BilateralApply, FloatsFollowTheirKernelsOrders) {
    // A fixed start for the random values makes a failure repeatable, whichever tests ran before.
    randomState = 32;
    for (const auto& filter : k32f)
        for (const int radius : {1, 2, 3, 5})
            for (const auto& call : kCalls) {
                const Parameters p{call.roi, radius, rvxDataType32f, filter.channels, 0.01F, 4};
                // Values in [0, 1) that often repeat, so that some weights are 1 and others fall below the cut.
                const auto pixel = [] { return randomIn(0, 3) ? randomIn<float>(0, 1) : float(randomIn(0, 4)) / 4; };
                // Stops at the first difference, since later cases would repeat it many times
                // over.
                ASSERT_TRUE(check<float>(filter, p, call.border, pixel, kModel32f));
            }
    // Long rows, of floats one channel.
    for (const auto& [roi, radius] : {std::pair{RvxiSize{1700, 3}, 1}, {{400, 9}, 3}, {{170, 12}, 5}})
        ASSERT_TRUE(check<float>(
            k32f[0], {roi, radius, rvxDataType32f, 1, 0.01F, 4}, rvxBorderReplicate,
            [] { return randomIn<float>(0, 1); }, kModel32f));
}

TEST(BilateralApply, BytesFollowTheirKernelsOrders) {
    randomState = 8;
    for (const auto& filter : k8u)
        for (const int radius : {1, 2, 3, 4})
            for (const auto& call : kCalls) {
                // With a range variance of 900, a difference of 40 weighs e^(-1600 / 1800), about
                // 0.41, and one of 255 weighs e^-36, which is below the cut and becomes 0.
                const Parameters p{call.roi, radius, rvxDataType8u, filter.channels, 900, 4};
                // Runs of near values, with jumps, so that weights cover the table.
                const auto pixel = [] { return Rvx8u(randomIn(0, 5) ? randomIn(100, 140) : randomIn(0, 255)); };
                // The model is told the form, so short and long exports are each held to their own
                // result.
                ASSERT_TRUE(check<Rvx8u>(filter, p, call.border, pixel, model8u(filter.isLong())));
            }
    // Rows wider than the column tiles in which one channel shares the weights of its pairs, with distances that reach
    // every entry of the range table.
    for (const auto& [roi, radius] :
         {std::pair{RvxiSize{1700, 3}, 1}, {{700, 7}, 2}, {{400, 9}, 3}, {{300, 11}, 4}, {{200, 16}, 7}})
        ASSERT_TRUE(check<Rvx8u>(
            k8u[0], {roi, radius, rvxDataType8u, 1, 900, 4}, rvxBorderMirror | rvxBorderInMemTop,
            [] { return Rvx8u(randomIn(0, 3) ? randomIn(90, 160) : randomIn(0, 255)); }, model8u(false)));
}

/// Orders show only where a mean lies within a few units in the last place of a half-way point, which one pixel in
/// some ten thousand does: tall ROIs of every width class, wide, narrow, and with the last pixels of rows apart.
TEST(BilateralApply, BytesKeepEachOrderAtHalfWayMeans) {
    randomState = 9;
    for (const auto& filter : k8u)
        for (const int radius : {1, 2, 3})
            for (const int width : {15, 31}) {
                // The height shrinks as channels and radius grow, to bound the work. One channel
                // of radius 1 and width 15 gives 18000 * 15 = 270000 results, so about 27 of them
                // lie near a half-way point; three channels of radius 3 still give 2000 * 15 * 3 =
                // 90000, about 9.
                const Parameters p{
                    {width, 18000 / filter.channels / radius}, radius, rvxDataType8u, filter.channels, 5000, 9};
                // All neighbours come from memory, and the bytes spread over the whole range,
                // unlike the near values used above.
                ASSERT_TRUE(check<Rvx8u>(
                    filter, p, rvxBorderInMem, [] { return Rvx8u(randomBits()); }, model8u(filter.isLong())));
            }
}

TEST(BilateralApply, FloatsPassNonFiniteValuesAsTheirArithmeticDoes) {
    randomState = 33;
    // The hostile pixels meet an ordinary range variance, zero, a negative one and a huge one.
    // Kernel and model must agree for each of them, so the model has to follow the kernel's order
    // of operations even where no useful mean exists.
    for (const auto& filter : k32f)
        for (const int radius : {1, 2, 4})
            for (const float variance : {0.01F, 0.F, -3.F, 1e30F}) {
                const Parameters p{{26, 10}, radius, rvxDataType32f, filter.channels, variance, 2};
                ASSERT_TRUE(check<float>(filter, p, rvxBorderReplicate, hostileValue<float>, kModel32f));
            }
}

/// Random sizes, radii, borders, variances and values, each call with its own query, Init and buffers.
TEST(BilateralApply, RunsARandomLifeCycle) {
    randomState = 35;
    const auto border = [] {
        const RvxiBorderType kinds[] = {rvxBorderReplicate, rvxBorderMirror, rvxBorderConst};
        // Four random bits, moved up by four, choose which sides are in memory: 5 becomes 0x50.
        const RvxiBorderType flags = RvxiBorderType(randomIn(0, 15)) << 4;
        // With all four sides set, half of the draws use rvxBorderInMem without a kind; all other
        // draws combine a kind with the flags.
        return flags == 0xF0 && randomIn(0, 1) ? rvxBorderInMem : kinds[randomIn(0, 2)] | flags;
    };
    for (int i = 0; i < 60; ++i) {
        const RvxiSize roi{randomIn(1, 45), randomIn(1, 20)};
        const int radius = randomIn(1, 6);
        const float variances[] = {randomIn<float>(0.001F, 2000), 0, -1, INFINITY};
        // The integer division gives 0 for draws of 0 to 6 and 1 for 7 to 9. So seven draws in ten
        // pick the ordinary variance at index 0, and the rest pick 0, -1 or infinity: a draw of 8
        // with a factor of 2 gives index 2, which is -1.
        const float rangeVariance = variances[randomIn(0, 9) / 7 * randomIn(1, 3)];
        const float spatialVariance = randomIn<float>(0.1F, 20);
        if (randomIn(0, 1)) {
            const auto& filter = k8u[randomIn(0, 3)];
            const Parameters p{roi, radius, rvxDataType8u, filter.channels, rangeVariance, spatialVariance};
            ASSERT_TRUE(check<Rvx8u>(
                filter, p, border(), [] { return Rvx8u(randomBits()); }, model8u(filter.isLong())));
        } else {
            const auto& filter = k32f[randomIn(0, 1)];
            // Floats use a thousandth of the range variance, so an ordinary one is at most 2; zero
            // and infinity stay as they are.
            const Parameters p{roi, radius, rvxDataType32f, filter.channels, rangeVariance / 1000, spatialVariance};
            ASSERT_TRUE(check<float>(filter, p, border(), hostileValue<float>, kModel32f));
        }
    }
}

/// The weights and every float result are the same whatever the caller's mode; 8u means round in it.
TEST(BilateralFloats, AreTheSameInEveryCallerMode) {
    for (const auto& filter : k32f)
        for (const auto& [roi, radius] : {std::pair{RvxiSize{40, 9}, 1}, {{40, 9}, 2}, {{13, 9}, 3}, {{40, 9}, 4}}) {
            const Parameters p{roi, radius, rvxDataType32f, filter.channels, 0.05F, 3};
            Sizes sizes;
            ASSERT_EQ(query(p, false, sizes), rvxStsNoError);
            // The source is made once, outside the modes, so the runs differ in nothing but the
            // mode.
            const Image<float> src({roi.width, roi.height}, filter.channels, [] { return randomIn<float>(0, 1); });
            Buffer buffer(sizes.buffer);
            SCOPED_TRACE(testing::Message() << filter.name << ", radius " << radius);
            // The closure runs in each mode, and the image it returns is compared with the one
            // from the default mode. The work buffer is shared by the runs, so what an earlier run
            // left in it must not matter either.
            expectTheDefaultsInEveryMode([&] {
                const Spec spec(p, false, sizes.spec);  // its weights too
                // A new destination for each run, so no result can be left over from another mode.
                const Image<float> dst(src.shape, filter.channels);
                EXPECT_EQ(filter(src.data(), src.step(), dst.data(), dst.step(), roi, rvxBorderReplicate, nullptr,
                                 spec.block.data(), buffer.data()),
                          rvxStsNoError);
                return dst;
            });
        }
}

TEST(BilateralApply, OneFloatSpecificationServesEightThreads) {
    randomState = 34;
    const Parameters p{{120, 50}, 2, rvxDataType32f, 3, 0.01F};
    Sizes sizes;
    ASSERT_EQ(query(p, false, sizes), rvxStsNoError);
    const Spec spec(p, false, sizes.spec);
    // Two pixels wider than the ROI on each side, which is the radius; the ROI starts at (2, 2).
    const Image<float> src({124, 54}, 3, [] { return randomIn<float>(0, 1); });
    const auto filterInto = [&](Image<float>& dst, Buffer& buffer) {
        // Only the rows above the ROI are read from memory. The other sides are mirrored, although
        // the image has pixels there.
        return rvxiFilterBilateralBorder_32f_C3R(src.data(2, 2), src.step(), dst.data(), dst.step(), p.roi,
                                                 rvxBorderMirror | rvxBorderInMemTop, nullptr, spec.block.data(),
                                                 buffer.data());
    };
    // The result of one undisturbed call is the reference for the threads.
    Image<float> alone({120, 50}, 3);
    Buffer buffer(sizes.buffer);
    ASSERT_EQ(filterInto(alone, buffer), rvxStsNoError);
    std::vector<std::unique_ptr<Image<float>>> images;
    std::vector<std::unique_ptr<Buffer>> buffers;
    // Each thread gets its own destination and work buffer. The specification and the source are
    // shared, which works only while the filter treats both as read-only.
    for (int i = 0; i < kThreads; ++i) {
        images.push_back(std::make_unique<Image<float>>(Shape{120, 50}, 3));
        buffers.push_back(std::make_unique<Buffer>(sizes.buffer));
    }
    runTogether([&](int i) { EXPECT_EQ(filterInto(*images[i], *buffers[i]), rvxStsNoError); });
    // Compared after the threads have finished, on this thread alone.
    for (const auto& image : images)
        EXPECT_TRUE(expectPixels("threaded", *image, [&](int x, int y, int c) { return alone(x, y, c); }));
}

TEST(BilateralInit, IsTheSameInEveryCallersMode) {
    int specBytes = 0, bufferBytes = 0;
    ASSERT_EQ(rvxiFilterBilateralBorderGetBufferSize(100, {31, 17}, 3, rvxDataType8u, 3, rvxDistanceL1, &specBytes,
                                                     &bufferBytes),
              rvxStsNoError);
    // Every run builds into this same block, so its alignment is the same and only the mode can
    // make the bytes differ.
    const Buffer spec(specBytes);
    expectTheDefaultsInEveryMode([&] {
        // Neither variance is exact in binary, so the weights depend on rounding and would show a
        // mode that leaks into Init.
        EXPECT_EQ(
            rvxiFilterBilateralBorderInit(100, {31, 17}, 3, rvxDataType8u, 3, rvxDistanceL1, 300.3f, 7.7f, spec.data()),
            rvxStsNoError);
        // Returns the whole block, so the fields in front of the tables are compared as well as
        // the weights.
        return std::vector<uint8_t>(spec.data(), spec.data() + specBytes);
    });
}

}  // namespace
}  // namespace rvx::test::bilateral
