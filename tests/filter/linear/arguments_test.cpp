// Sizes and statuses.
#include <map>
#include <set>

#include "harness.h"

namespace rvx::test {
namespace {

// Pins the exact byte counts, because callers allocate from them: a change here alters every
// caller's memory layout even if filtering still works. The region stays at 101 by 20 while kernel
// shape, data type, kernel type and channel count vary.
TEST(FilterSizes, AreThoseThatCallersLayTheirMemoryOutBy) {
    const RvxiSize kernels[] = {{1, 1}, {1, 9}, {7, 1}, {2, 2}, {5, 20}};
    const struct {
        RvxDataType data, kernel;
        // buffers[i] belongs to kernels[i]. lastSpec belongs to the {5, 20} kernel alone, since
        // each query overwrites spec and it is compared only after the inner loop. For 8-bit data
        // with a 16-bit kernel on one channel, {1, 1} needs a 1183-byte buffer and {5, 20} needs
        // 8607.
        int channels, lastSpec, buffers[5];
    } cases[] = {
        {rvxDataType8u, rvxDataType16s, 1, 2367, {1183, 3039, 991, 1119, 8607}},
        {rvxDataType8u, rvxDataType16s, 3, 2367, {2975, 8543, 2111, 2431, 15327}},
        {rvxDataType8u, rvxDataType16s, 4, 2367, {3871, 11295, 2687, 3199, 19871}},
        {rvxDataType16s, rvxDataType16s, 1, 2367, {671, 3103, 1439, 2655, 10463}},
        {rvxDataType16s, rvxDataType16s, 2, 2367, {95, 4959, 831, 1343, 16479}},
        {rvxDataType16s, rvxDataType16s, 3, 2559, {2655, 8927, 3743, 7071, 31327}},
        {rvxDataType32f, rvxDataType16s, 1, 2367, {95, 4959, 831, 1343, 16479}},
        {rvxDataType8u, rvxDataType32f, 1, 2559, {1567, 2911, 2079, 2335, 7647}},
        {rvxDataType8u, rvxDataType32f, 3, 2559, {1567, 5343, 5631, 6143, 19039}},
        {rvxDataType8u, rvxDataType32f, 4, 2559, {1951, 6943, 7423, 7999, 24671}},
        {rvxDataType16s, rvxDataType32f, 1, 2559, {671, 3103, 1439, 2655, 11743}},
        {rvxDataType16u, rvxDataType32f, 1, 2559, {1055, 3231, 1439, 1311, 8863}},
        {rvxDataType16u, rvxDataType32f, 4, 2559, {3487, 11711, 4927, 9215, 41055}},
        {rvxDataType32f, rvxDataType32f, 1, 8959, {287, 5407, 1215, 1599, 19807}},
        {rvxDataType32f, rvxDataType32f, 3, 2559, {287, 14975, 2527, 3967, 50975}},
        {rvxDataType64f, rvxDataType64f, 1, 1023, {350, 10558, 2174, 3006, 39454}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        int spec = 0, buffer = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(rvxiFilterBorderGetSize(kernels[i], {101, 20}, c.data, c.kernel, c.channels, &spec, &buffer), 0);
            EXPECT_EQ(buffer, c.buffers[i]);
        }
        EXPECT_EQ(spec, c.lastSpec);
    }
}

// Each call leaves later arguments wrong as well, so the status shows which check comes first:
// sizes, then data types, then channels, then pointers. The _64f_C1R query differs, testing its
// pointer before its sizes.
TEST(FilterSizes, ReportBadArgumentsInOrder) {
    int size = -1;
    EXPECT_EQ(rvxiFilterBorderGetSize({0, 1}, {1, 1}, 0, 0, 0, nullptr, nullptr), rvxStsBadSize);
    EXPECT_EQ(rvxiFilterBorderGetSize({1, 1}, {1, 0}, 0, 0, 0, nullptr, nullptr), rvxStsBadSize);
    // The specification pointer is null in every query, so a call with acceptable types and
    // channels still fails, with rvxStsNullPointer. That is how two channels are shown to pass the
    // channel check.
    const auto query = [&](RvxDataType data, RvxDataType kernel, int channels) {
        return rvxiFilterBorderGetSize({1, 1}, {1, 1}, data, kernel, channels, nullptr, &size);
    };
    EXPECT_EQ(query(rvxDataType8u, rvxDataType8u, 0), rvxStsBadDataType);
    EXPECT_EQ(query(rvxDataType32s, rvxDataType32f, 0), rvxStsBadDataType);
    EXPECT_EQ(query(rvxDataType64f, rvxDataType32f, 0), rvxStsBadDataType);
    EXPECT_EQ(query(rvxDataType32f, rvxDataType64f, 0), rvxStsBadDataType);
    EXPECT_EQ(query(rvxDataType8u, rvxDataType16s, 5), rvxStsBadChannel);
    EXPECT_EQ(query(rvxDataType64f, rvxDataType64f, 3), rvxStsBadChannel);
    EXPECT_EQ(query(rvxDataType8u, rvxDataType16s, 2), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterGetBufSize_64f_C1R({0, 1}, 1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterGetBufSize_64f_C1R({1, 0}, 1, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiFilterGetBufSize_64f_C1R({1, 1}, 0, &size), rvxStsBadSize);
    // No failed query may store through the valid pointer it was given, so the starting -1 must
    // survive them all.
    EXPECT_EQ(size, -1);
}

// Overflow is the one failure here that writes a result: the buffer size becomes 0, while the
// specification size keeps its old value. A caller that ignores the status therefore finds no
// plausible buffer size.
TEST(FilterSizes, ReportOverflow) {
    constexpr RvxiSize kHuge{INT32_MAX, INT32_MAX};
    const auto test = [](RvxiSize kernel, RvxiSize roi, RvxDataType data, RvxDataType kernelType) {
        int spec = -1, buffer = -1;
        EXPECT_EQ(rvxiFilterBorderGetSize(kernel, roi, data, kernelType, 1, &spec, &buffer), rvxStsSizeOverflow);
        EXPECT_EQ(std::pair(spec, buffer), std::pair(-1, 0));
    };
    test({3, 3}, kHuge, rvxDataType8u, rvxDataType16s);
    test(kHuge, kHuge, rvxDataType32f, rvxDataType32f);
    // A region of one pixel leaves the kernel, with its 144,000,000 coefficients, as the only
    // large input. The buffer size is still reported as 0, even though it is not the size that
    // overflowed.
    test({12000, 12000}, {1, 1}, rvxDataType16u, rvxDataType32f);  // only the specification is too large
    test({6000, 6000}, {1, 1}, rvxDataType64f, rvxDataType64f);
    int size = -1;
    EXPECT_EQ(rvxiFilterGetBufSize_64f_C1R(kHuge, 1, &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, 0);
}

// Gives each test a fresh block for the specification, a work buffer and small kernels. The
// members are initialised in declaration order, so block must stay above spec, which points into
// it; every Init in a test overwrites the same block.
class FilterArguments : public testing::Test {
protected:
    const Buffer block{1024}, buffer{1024};
    RvxiFilterBorderSpec* const spec = block.data<RvxiFilterBorderSpec>();
    // Six coefficients cover the largest kernels used, {3, 2} and {2, 3}. Only the first is 1 and
    // the rest are zero, so the filter picks out a single source pixel and divides it by the
    // divisor, if there is one.
    const Rvx16s integers[6] = {1};
    const Rvx32f floats[6] = {1};
    const Rvx64f doubles[6] = {1};
};

// The 16-bit calls repair one argument at a time, giving the order pointer, size, data type,
// channels, rounding mode, divisor. Mode 3 is refused but 18 is accepted, which lets the last call
// reach the zero divisor.
TEST_F(FilterArguments, InitFailsInOrderAndWritesNothing) {
    EXPECT_EQ(rvxiFilterBorderInit_16s(nullptr, {0, 1}, 0, 0, 0, 3, spec), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterBorderInit_16s(integers, {0, 1}, 0, 0, 0, 3, spec), rvxStsBadSize);
    EXPECT_EQ(rvxiFilterBorderInit_16s(integers, {1, 1}, 0, rvxDataType32f, 0, 3, spec), rvxStsBadDataType);
    EXPECT_EQ(rvxiFilterBorderInit_16s(integers, {1, 1}, 0, rvxDataType8u, 0, 3, spec), rvxStsBadChannel);
    EXPECT_EQ(rvxiFilterBorderInit_16s(integers, {1, 1}, 0, rvxDataType8u, 4, 3, spec), rvxStsBadRoundMode);
    EXPECT_EQ(rvxiFilterBorderInit_16s(integers, {1, 1}, 0, rvxDataType8u, 4, 18, spec), rvxStsZeroKernelDivisor);
    EXPECT_EQ(rvxiFilterBorderInit_32f(floats, {1, 1}, rvxDataType32f, 1, 1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterBorderInit_32f(floats, {1, 1}, rvxDataType64f, 1, 1, spec), rvxStsBadDataType);
    EXPECT_EQ(rvxiFilterBorderInit_32f(floats, {1, 1}, rvxDataType32f, 1, -1, spec), rvxStsBadRoundMode);
    EXPECT_EQ(rvxiFilterBorderInit_64f(doubles, {1, 1}, rvxDataType8u, 2, 0, spec), rvxStsBadDataType);
    EXPECT_EQ(rvxiFilterBorderInit_64f(doubles, {1, 1}, rvxDataType64f, 2, 0, spec), rvxStsBadChannel);
    EXPECT_EQ(rvxiFilterBorderInit_64f(doubles, {1, 1}, rvxDataType64f, 1, 0, spec), rvxStsBadRoundMode);
    // Covers every call above at once: the block must not hold even a partly built specification
    // after a failure.
    EXPECT_TRUE(block.isUntouched());
}

TEST_F(FilterArguments, OnlySomeTypesTakeTheFlagOrAnOffset) {
    constexpr RvxRoundMode kMode = rvxRndNear + rvxRndAccurateFlag;
    // The Init call is an argument, so it has already built the block when this body runs. An
    // ignored flag is a warning rather than a failure: SetMode must still accept the block
    // afterwards, at least with a zero offset.
    const auto expect = [&](RvxStatus built, bool takesFlag, bool takesOffset) {
        EXPECT_EQ(built, takesFlag ? rvxStsNoError : rvxStsRoundFlagIgnored);
        EXPECT_EQ(rvxiFilterBorderSetMode(rvxHintFast, 5, spec), takesOffset ? rvxStsNoError : rvxStsNotSupported);
        EXPECT_EQ(rvxiFilterBorderSetMode(rvxHintAccurate, 0, spec), rvxStsNoError);
    };
    expect(rvxiFilterBorderInit_16s(integers, {1, 1}, 1, rvxDataType8u, 3, kMode, spec), true, true);
    // These three share data type, kernel type and coefficient count. Only the {3, 2} kernel on
    // one channel takes the flag; swapping the sides or adding a channel loses it. None takes an
    // offset, which here only the 8-bit and unsigned 16-bit blocks do.
    expect(rvxiFilterBorderInit_16s(integers, {3, 2}, 1, rvxDataType16s, 1, kMode, spec), true, false);
    expect(rvxiFilterBorderInit_16s(integers, {2, 3}, 1, rvxDataType16s, 1, kMode, spec), false, false);
    expect(rvxiFilterBorderInit_16s(integers, {3, 2}, 1, rvxDataType16s, 2, kMode, spec), false, false);
    expect(rvxiFilterBorderInit_16s(integers, {3, 2}, 1, rvxDataType16u, 1, kMode, spec), false, true);
    expect(rvxiFilterBorderInit_32f(floats, {1, 1}, rvxDataType8u, 1, kMode, spec), false, true);
    expect(rvxiFilterBorderInit_32f(floats, {1, 1}, rvxDataType32f, 1, kMode, spec), false, false);
    expect(rvxiFilterBorderInit_64f(doubles, {1, 1}, rvxDataType64f, 1, kMode, spec), true, false);
    EXPECT_EQ(rvxiFilterBorderSetMode(rvxHintFast, 0, nullptr), rvxStsNullPointer);
}

TEST_F(FilterArguments, SetModeSetsAndClearsTheFlagAndInitResetsTheOffset) {
    // Filters one pixel of 255. The replicated border makes every kernel position read that same
    // pixel, so the anchor does not matter and the exact answer is 255 / 3 = 85, plus any offset.
    const auto third = [&] {
        Rvx8u src = 255, dst = 0;
        EXPECT_EQ(k8u[0].call(&src, 1, &dst, 1, {1, 1}, rvxBorderReplicate, nullptr, spec, buffer.data()), 0);
        return dst;
    };
    rvxiFilterBorderInit_16s(integers, {2, 2}, 3, rvxDataType8u, 1, rvxRndZero + rvxRndAccurateFlag, spec);
    // With the flag the exact 85 survives rounding toward zero. Without it the result falls just
    // short of 85 and is cut to 84, so one grey level tells whether the flag is in force.
    EXPECT_EQ(third(), 85);
    rvxiFilterBorderSetMode(0, 0, spec);
    EXPECT_EQ(third(), 84);
    rvxiFilterBorderSetMode(rvxHintAccurate, 10, spec);
    // 85 + 10 shows that the flag and the offset both took effect. After the Init below, 84 shows
    // both gone: a leftover offset would give 94, and a leftover flag 85.
    EXPECT_EQ(third(), 95);
    rvxiFilterBorderInit_16s(integers, {2, 2}, 3, rvxDataType8u, 1, rvxRndZero, spec);
    EXPECT_EQ(third(), 84);
}

TEST_F(FilterArguments, InitIgnoresTheCallersRounding) {
    // 1 / 3 and 1 / 3 * 65535 round down under the control toward zero, and 255 / 3 or 65535 / 3 would come out low.
    for (const int rounding : {FE_TONEAREST, FE_TOWARDZERO, FE_DOWNWARD, FE_UPWARD}) {
        SCOPED_TRACE(rounding);
        // The in-memory border makes the filter read real neighbours, so the call starts at bytes
        // + 1, with one readable pixel on either side for the {3, 1} kernel.
        Rvx8u bytes[3] = {255, 255, 255}, byte = 0;
        Rvx16u words[1] = {65535}, word = 0;
        // The caller's rounding is in force only while the block is built. Filtering then runs
        // toward zero in every pass, so a difference between passes can come only from what Init
        // stored.
        const auto initUnder = [&](RvxDataType type, RvxiSize size) {
            const CallerRounding scope(rounding);
            return rvxiFilterBorderInit_16s(integers, size, 3, type, 1, rvxRndZero, spec);
        };
        const CallerRounding filtering(FE_TOWARDZERO);
        ASSERT_EQ(initUnder(rvxDataType8u, {3, 1}), rvxStsNoError);
        EXPECT_EQ(k8u[0].call(bytes + 1, 3, &byte, 1, {1, 1}, rvxBorderInMem, nullptr, spec, buffer.data()), 0);
        EXPECT_EQ(byte, 85);
        ASSERT_EQ(initUnder(rvxDataType16u, {1, 1}), rvxStsNoError);
        EXPECT_EQ(k16u[0].call(words, 2, &word, 2, {1, 1}, rvxBorderInMem, nullptr, spec, buffer.data()), 0);
        EXPECT_EQ(word, 21845);
    }
}

TEST_F(FilterArguments, FilteringFailsInOrderAndWritesNothing) {
    // A row takes 2 pixels x 3 channels x 2 bytes = 12 bytes, so a destination step of 11 is one
    // too short. A source step of 1 is accepted, and 0 is not.
    const Image<Rvx16s> src({2, 2}, 3), dst({2, 2}, 3);
    const auto call = [&](int srcStep, int dstStep, RvxiSize roi, RvxiBorderType border) {
        return k16s[1].call(src.data(), srcStep, dst.data(), dstStep, roi, border, nullptr, spec, buffer.data());
    };
    rvxiFilterBorderInit_32f(floats, {1, 1}, rvxDataType16u, 3, rvxRndNear, spec);
    EXPECT_EQ(k16s[1].call(src.data(), 0, dst.data(), 0, {0, 0}, 2, nullptr, spec, nullptr), rvxStsNullPointer);
    // A constant border needs a border value even when combined with the in-memory flag, and the
    // null one is reported before the empty region.
    EXPECT_EQ(call(0, 0, {0, 2}, rvxBorderConst + rvxBorderInMem), rvxStsNullPointer);
    EXPECT_EQ(call(0, 0, {0, 2}, 2), rvxStsBadSize);
    EXPECT_EQ(call(0, 12, {2, 2}, 2), rvxStsBadStep);
    EXPECT_EQ(call(1, 11, {2, 2}, 2), rvxStsBadStep);
    // This row would need 6 x 2^30 bytes. In 32 bits that wraps to a negative number, which a step
    // of 12 would seem to satisfy, so the check has to be made in wider arithmetic.
    EXPECT_EQ(call(1, 12, {1 << 30, 2}, 2), rvxStsBadStep);
    // The whole value has to be checked, not just its low byte: -255 is 0xFFFFFF01, whose low byte
    // alone is 1.
    for (const RvxiBorderType border : {0, 2, 7, 0x30, 0xF2, 0x111, -255})
        EXPECT_EQ(call(1, 12, {2, 2}, border), rvxStsBadBorder) << border;
    // The specification is checked last. The three blocks refused here were built for unsigned
    // 16-bit data, for one channel with a {3, 2} integer kernel, and for 8-bit data.
    EXPECT_EQ(call(1, 12, {2, 2}, rvxBorderMirror), rvxStsBadSpec);
    rvxiFilterBorderInit_16s(integers, {3, 2}, 1, rvxDataType16s, 1, rvxRndNear, spec);
    EXPECT_EQ(call(1, 12, {2, 2}, rvxBorderMirror), rvxStsBadSpec);
    rvxiFilterBorderInit_16s(integers, {3, 2}, 1, rvxDataType8u, 3, rvxRndNear, spec);
    EXPECT_EQ(call(1, 12, {2, 2}, rvxBorderMirror), rvxStsBadSpec);
    // Has to come before the last call, which succeeds and writes the destination.
    EXPECT_TRUE(dst.isUntouched());

    rvxiFilterBorderInit_32f(floats, {1, 1}, rvxDataType16s, 1, rvxRndNear, spec);  // its channels do not matter
    EXPECT_EQ(call(1, 12, {2, 2}, rvxBorderMirror), rvxStsNoError);
}

/// Calls every bordered filter with a block, and gives the status of each, named by its export; where one refuses, it
/// must write no destination pixel.
std::map<std::string, RvxStatus> filterWith(const RvxiFilterBorderSpec* spec) {
    std::map<std::string, RvxStatus> statuses;
    const auto each = [&]<class T>(const Export<T>& f) {
        const RvxiSize roi{4, 3};
        const Image<T> src({roi.width, roi.height}, f.channels), dst({roi.width, roi.height}, f.channels);
        int specBytes = 0, bufferBytes = 0;
        // The buffer is sized for a {3, 2} kernel, so a valid block passed in must have been built
        // for that size. 64-bit data is paired with a 64-bit kernel because the query refuses it
        // with a 32-bit one.
        rvxiFilterBorderGetSize({3, 2}, roi, kDataType<T>,
                                kDataType<T> == rvxDataType64f ? kDataType<T> : rvxDataType32f, f.channels, &specBytes,
                                &bufferBytes);
        const Buffer buffer(bufferBytes);
        const RvxStatus status = f.call(src.data(), src.step(), dst.data(), dst.step(), roi, rvxBorderReplicate,
                                        nullptr, spec, buffer.data());
        EXPECT_TRUE(status == rvxStsNoError || dst.isUntouched()) << f.call.name;
        statuses[f.call.name] = status;
    };
    for (const auto& f : k8u) each(f);
    for (const auto& f : k16s) each(f);
    for (const auto& f : k16u) each(f);
    for (const auto& f : k32f) each(f);
    each(k64f);
    return statuses;
}

TEST_F(FilterArguments, EachKindServesTheExportsOfItsTypeAndNoOthers) {
    // Every block gets the {3, 2} kernel that filterWith sizes its buffer for. The divisor of 2
    // applies to integer kernels only.
    const auto build = [&](RvxDataType kernel, RvxDataType data, int channels) {
        if (kernel == rvxDataType16s) return rvxiFilterBorderInit_16s(integers, {3, 2}, 2, data, channels, 1, spec);
        if (kernel == rvxDataType32f) return rvxiFilterBorderInit_32f(floats, {3, 2}, data, channels, 1, spec);
        return rvxiFilterBorderInit_64f(doubles, {3, 2}, data, channels, 1, spec);
    };
    const auto every = [](const std::string& type) {
        const std::string name = "rvxiFilterBorder_" + type;
        return std::set{name + "_C1R", name + "_C3R", name + "_C4R"};
    };
    // Blocks generally serve all channel counts of their data type. The exception is the
    // one-channel 16-bit block with integer sums, which only the _C1R export takes; built for four
    // channels, the same kernel serves all three.
    const struct {
        RvxDataType kernel, data;
        int channels;
        std::set<std::string> takers;
    } cases[] = {
        {rvxDataType16s, rvxDataType8u, 3, every("8u")},  // integer sums
        {rvxDataType32f, rvxDataType8u, 1, every("8u")},
        {rvxDataType16s, rvxDataType16s, 1, {"rvxiFilterBorder_16s_C1R"}},  // integer sums
        {rvxDataType16s, rvxDataType16s, 4, every("16s")},  // floating-point sums
        {rvxDataType16s, rvxDataType16u, 1, every("16u")},
        {rvxDataType32f, rvxDataType32f, 3, every("32f")},
        {rvxDataType64f, rvxDataType64f, 1, {"rvxiFilterBorder_64f_C1R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kernel << " for " << c.data << " x " << c.channels);
        // Stops the test on failure, since the block would otherwise still hold the previous
        // case's specification and the checks below would judge that one.
        ASSERT_EQ(build(c.kernel, c.data, c.channels), rvxStsNoError);
        for (const auto& [name, status] : filterWith(spec))
            EXPECT_EQ(status, c.takers.contains(name) ? rvxStsNoError : rvxStsBadSpec) << name;
    }
}

TEST(FilterBlocks, ThatNoInitBuiltAreRefusedUnreadAndUnwritten) {
    int specBytes = 0, bufferBytes = 0;
    rvxiFilterBorderGetSize({3, 2}, {4, 3}, rvxDataType8u, rvxDataType16s, 1, &specBytes, &bufferBytes);
    // Each block is tried with the guard on either side, so a stray access before its start is
    // caught as well as one past its end.
    for (const Guard guard : {Guard::behind, Guard::inFront}) {
        // A block of any family holds the tag's eight bytes: with no more than those, nothing past them is read.
        const Buffer zeros(specBytes, guard), fives(specBytes, guard), noise(8, guard);
        std::memset(zeros.data(), 0, specBytes);
        std::memset(fives.data(), 0xA5, specBytes);
        for (const Buffer* block : {&zeros, &fives, &noise}) {
            SCOPED_TRACE(block == &zeros ? "zeros" : block == &fives ? "0xA5" : "8 bytes of noise");
            // The copy is taken before any call and compared after all of them, so neither a
            // filter nor SetMode may change a block it refuses.
            const std::vector<uint8_t> before(block->data(), block->data() + block->size());
            auto* const spec = block->data<RvxiFilterBorderSpec>();
            for (const auto& [name, status] : filterWith(spec)) EXPECT_EQ(status, rvxStsBadSpec) << name;
            EXPECT_EQ(rvxiFilterBorderSetMode(rvxHintAccurate, 0, spec), rvxStsBadSpec);
            EXPECT_EQ(rvxiFilterBorderSetMode(rvxHintFast, 7, spec), rvxStsBadSpec);
            EXPECT_TRUE(std::equal(before.begin(), before.end(), block->data()));
        }
    }
}

TEST_F(FilterArguments, ConvolvingFailsInOrderAndWritesNothing) {
    // The source holds all the pixels the kernel touches: 2 + 3 - 1 = 4 across and 1 + 2 - 1 = 2
    // down. Steps must therefore be at least 4 x 8 = 32 and 2 x 8 = 16 bytes, and 31 and 15 each
    // miss by one.
    const Image<double> src({4, 2}), dst({2, 1});
    const auto call = [&](int srcStep, int dstStep, RvxiSize kernel, RvxiPoint anchor) {
        return rvxiFilter_64f_C1R(src.data(), srcStep, dst.data(), dstStep, {2, 1}, doubles, kernel, anchor,
                                  buffer.data());
    };
    EXPECT_EQ(rvxiFilter_64f_C1R(src.data(), 0, dst.data(), 0, {0, 0}, doubles, {0, 0}, {}, nullptr),
              rvxStsNullPointer);
    EXPECT_EQ(call(0, 0, {3, 0}, {3, 0}), rvxStsBadSize);
    EXPECT_EQ(call(31, 16, {3, 2}, {3, 0}), rvxStsBadStep);
    EXPECT_EQ(call(32, 15, {3, 2}, {3, 0}), rvxStsBadStep);
    // The source width 2 + INT32_MAX - 1 no longer fits in 32 bits, so this must be refused as a
    // bad step rather than wrap to a small row.
    EXPECT_EQ(call(32, 16, {INT32_MAX, 2}, {3, 0}), rvxStsBadStep);
    // An anchor must lie inside the kernel, 0 to 2 across and 0 to 1 down; each of these is one
    // step outside on a different side. The earlier calls pass {3, 0} too, which shows that the
    // anchor is checked after sizes and steps.
    for (const RvxiPoint anchor : {RvxiPoint{3, 0}, {-1, 0}, {0, 2}, {0, -1}})
        EXPECT_EQ(call(32, 16, {3, 2}, anchor), rvxStsBadAnchor);
    EXPECT_TRUE(dst.isUntouched());
}

}  // namespace
}  // namespace rvx::test
