// Sizes and statuses of the bordered medians.
#include "harness.h"

namespace rvx::test {
namespace {

// The sizes are compared exactly, so even a smaller buffer that would still suffice fails the
// test.
TEST(MedianBufferSize, IsWhatCallersLayTheirBuffersOutBy) {
    const struct {
        RvxiSize roi, mask;
        RvxDataType type;
        int channels, bytes;
    } cases[] = {
        {{64, 48}, {3, 3}, rvxDataType8u, 1, 928},
        {{100, 100}, {7, 7}, rvxDataType32f, 1, 15776},
        {{100, 3}, {5, 5}, rvxDataType8u, 1, 1280},
        {{64, 48}, {3, 3}, rvxDataType8u, 3, 608},
        {{64, 48}, {3, 5}, rvxDataType16s, 4, 3288},
        // A radix sort's room for a window of 51 to 624 values, also one pixel wide or high.
        {{40, 30}, {1, 51}, rvxDataType32f, 1, 37312},
        {{64, 48}, {77, 1}, rvxDataType32f, 1, 48096},
    };
    for (const auto& c : cases) {
        int bytes = -1;
        EXPECT_EQ(rvxiFilterMedianBorderGetBufferSize(c.roi, c.mask, c.type, c.channels, &bytes), 0);
        EXPECT_EQ(bytes, c.bytes) << c.roi.width << " x " << c.roi.height << ", type " << c.type;
    }
}

// The pointer is checked first, then the ROI, the mask, and last the type with its channels. Three
// channels of 32f count as a bad type, two of 8u as a bad channel count. Arguments that are
// refused leave the -1 in place, while an overflow writes 0. The side 46341 is the smallest whose
// square, 2147488281, exceeds the largest int.
TEST(MedianBufferSize, ChecksInTheStatedOrder) {
    const struct {
        RvxiSize roi, mask;
        RvxDataType type;
        int channels;
        bool null;
        RvxStatus status;
        int written;
    } cases[] = {
        {{0, 1}, {2, 3}, 0, 2, true, rvxStsNullPointer, -1},
        {{0, 1}, {2, 3}, 0, 2, false, rvxStsBadSize, -1},
        {{4, 4}, {2, 3}, 0, 2, false, rvxStsBadMaskSize, -1},
        {{4, 4}, {3, 0}, 0, 2, false, rvxStsBadMaskSize, -1},
        {{4, 4}, {3, 3}, rvxDataType8u, 2, false, rvxStsBadChannelCount, -1},
        {{4, 4}, {3, 3}, rvxDataType32f, 3, false, rvxStsBadDataType, -1},
        {{4, 4}, {3, 3}, rvxDataType64f, 1, false, rvxStsBadDataType, -1},
        {{4, 4}, {3, 3}, rvxDataType32s, 4, false, rvxStsBadDataType, -1},
        // Sizes that wrapped in 32 bits: a huge mask, and a huge ROI.
        {{4, 4}, {46341, 46341}, rvxDataType16u, 1, false, rvxStsSizeOverflow, 0},
        {{4, 4}, {99999, 99999}, rvxDataType32f, 1, false, rvxStsSizeOverflow, 0},
        {{70000, 70000}, {70001, 3}, rvxDataType8u, 4, false, rvxStsSizeOverflow, 0},
    };
    for (const auto& c : cases) {
        int bytes = -1;
        EXPECT_EQ(rvxiFilterMedianBorderGetBufferSize(c.roi, c.mask, c.type, c.channels, c.null ? nullptr : &bytes),
                  c.status)
            << &c - cases;
        EXPECT_EQ(bytes, c.written) << &c - cases;
    }
}

/// A call whose arguments are replaced one by one.
struct Arguments {
    // The defaults form a valid call, so a case names only the fields that it spoils, and its
    // status can come from nothing else.
    bool nullSrc = false, nullDst = false, nullBuffer = false, nullValue = false;
    RvxiSize roi = {4, 4}, mask = {3, 3};
    // In bytes. With 64, a row of 4 pixels and its neighbours fits for each type and channel count
    // used here.
    int srcStep = 64, dstStep = 64;
    RvxiBorderType border = rvxBorderReplicate;
};

/// Fails the test if a failing call has written anything.
template <class T>
RvxStatus callWith(const Bordered<T>& filter, const Arguments& a) {
    // The source pointer lies 80 bytes in, one row of 64 and 16 bytes more, which leaves room for
    // the pixels above and to the left that a 3 x 3 window reads with a border in memory. Seven
    // rows also cover the one below the ROI.
    const Buffer src(64 * 7), dst(64 * 4), buffer(4096);
    const T value[4] = {};
    // The offset is divided by the element size because the pointer counts elements: 80 of 8u or
    // 20 of 32f are the same 80 bytes.
    const RvxStatus status = filter(a.nullSrc ? nullptr : src.data<T>() + 80 / sizeof(T), a.srcStep,
                                    a.nullDst ? nullptr : dst.data<T>(), a.dstStep, a.roi, a.mask, a.border,
                                    a.nullValue ? nullptr : value, a.nullBuffer ? nullptr : buffer.data());
    // A successful call may write to both buffers, and its pixels are not examined here.
    if (status != rvxStsNoError) {
        EXPECT_TRUE(dst.isUntouched() && buffer.isUntouched()) << filter.name();
    }
    return status;
}

// Null pointers come first, then the ROI. The types wider than a byte check next that the steps
// are whole elements, before the mask, so a mask of 2 x 3 with a step of 63 gives two different
// statuses; 8u has no such check to fail. The border comes last, and a constant one accepts a null
// value here.
TEST(BorderedMedian, ChecksOneChannelInTheStatedOrder) {
    const struct {
        Arguments arguments;
        RvxStatus status8u, status;  ///< Of 8u, and of the other types.
    } cases[] = {
        {{.nullSrc = true, .roi = {0, 4}, .srcStep = 3}, rvxStsNullPointer, rvxStsNullPointer},
        {{.nullBuffer = true, .border = rvxBorderInMem}, rvxStsNullPointer, rvxStsNullPointer},
        {{.roi = {4, 0}, .srcStep = 3}, rvxStsBadSize, rvxStsBadSize},
        {{.mask = {2, 3}, .dstStep = 63}, rvxStsBadMaskSize, rvxStsStepNotMultiple},
        {{.mask = {3, 4}, .srcStep = 62}, rvxStsBadMaskSize, rvxStsBadMaskSize},
        {{.mask = {-3, 3}, .border = 256}, rvxStsBadMaskSize, rvxStsBadMaskSize},
        {{.border = 0x106}, rvxStsBadBorder, rvxStsBadBorder},
        {{.border = -1}, rvxStsBadBorder, rvxStsBadBorder},
        {{.border = rvxBorderMirror}, rvxStsBadBorder, rvxStsBadBorder},
        {{.border = rvxBorderTransparent}, rvxStsBadBorder, rvxStsBadBorder},
        {{.border = rvxBorderInMemTop}, rvxStsBadBorder, rvxStsBadBorder},
        {{.mask = {1, 1}, .border = rvxBorderMirror | rvxBorderInMem}, rvxStsBadBorder, rvxStsBadBorder},
        {{.nullValue = true, .border = rvxBorderConst}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Index 0 is the form of one channel in each table.
        EXPECT_EQ(callWith(kBordered8u[0], c.arguments), c.status8u);
        EXPECT_EQ(callWith(kBordered16s[0], c.arguments), c.status);
        EXPECT_EQ(callWith(kBordered16u[0], c.arguments), c.status);
        // 62 is a whole number of 16-bit elements, but not of floats.
        EXPECT_EQ(callWith(kBordered32f[0], c.arguments), c.arguments.srcStep == 62 ? rvxStsStepNotMultiple : c.status);
    }
}

// Unlike the forms of one channel, these need a value for a constant border, also when it is
// combined with a border in memory. The value is checked after the border itself, so 0x103 with a
// null value reports the border. Other borders accept a null value.
TEST(BorderedMedian, ChecksSeveralChannelsInTheStatedOrder) {
    const struct {
        Arguments arguments;
        RvxStatus status;
    } cases[] = {
        {{.nullDst = true, .roi = {0, 4}}, rvxStsNullPointer},
        {{.nullBuffer = true, .border = rvxBorderInMem}, rvxStsNullPointer},
        {{.roi = {-1, 4}, .mask = {2, 2}}, rvxStsBadSize},
        {{.mask = {0, 3}, .border = 7}, rvxStsBadMaskSize},
        {{.nullValue = true, .border = 0x103}, rvxStsBadBorder},
        {{.border = 256 | rvxBorderReplicate}, rvxStsBadBorder},
        {{.mask = {1, 1}, .border = rvxBorderMirror}, rvxStsBadBorder},
        {{.nullValue = true, .border = rvxBorderConst}, rvxStsNullPointer},
        {{.nullValue = true, .border = rvxBorderConst | rvxBorderInMem}, rvxStsNullPointer},
        {{.nullValue = true, .border = rvxBorderReplicate}, rvxStsNoError},
        {{.nullValue = true, .border = rvxBorderInMem}, rvxStsNoError},
        // The steps are not checked.
        {{.srcStep = 7, .dstStep = 13}, rvxStsNoError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The forms with several channels follow the first in each table. Each case runs on all of
        // them, since they must agree on the status.
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(callWith(kBordered8u[i], c.arguments), c.status);
            EXPECT_EQ(callWith(kBordered16u[i], c.arguments), c.status);
            EXPECT_EQ(callWith(kBordered16s[i], c.arguments), c.status);
        }
    }
}

}  // namespace
}  // namespace rvx::test
