// The size of the work buffer: worked values, the order of the checks, and sizes beyond 32 bits.
#include <rvxip/box.h>

#include "support/support.h"

namespace rvx::test {
namespace {

// Checks the two work buffer size functions against worked byte counts, and checks which status
// wins when several arguments are wrong. For the calls that succeed, both functions must report
// the same size. For the calls that fail, the status must name the first fault, and the caller's
// size must keep the value it had.
struct Case {
    RvxiSize roi, mask;
    RvxDataType dataType;
    int channels, bytes;
};

TEST(BoxBuffer, WorkedSizes) {
    const Case cases[] = {{{100, 50}, {5, 5}, 1, 1, 15168}, {{4, 4}, {5, 5}, 1, 1, 2048},
                          {{100, 50}, {3, 3}, 13, 1, 8192}, {{100, 50}, {3, 3}, 7, 1, 8192},
                          {{100, 50}, {5, 5}, 5, 1, 15168}, {{100, 50}, {4, 6}, 7, 1, 19776},
                          {{100, 50}, {2, 2}, 1, 3, 21120}, {{1, 1}, {1, 1}, 1, 1, 832},
                          {{7, 3}, {1, 1}, 13, 4, 576},     {{20, 9}, {2, 9}, 5, 4, 32128}};
    for (const auto& [roi, mask, dataType, channels, bytes] : cases) {
        // Both start at -1, which no expected size equals, so a function that reported success
        // without storing a size would fail here.
        int size = -1, again = -1;
        EXPECT_EQ(rvxiFilterBoxBorderGetBufferSize(roi, mask, dataType, channels, &size), rvxStsNoError);
        EXPECT_EQ(size, bytes) << roi.width << " x " << roi.height << ", mask " << mask.width << " x " << mask.height;
        EXPECT_EQ(rvxiSumWindowGetBufferSize(roi, mask, dataType, channels, &again), rvxStsNoError);
        EXPECT_EQ(again, bytes);
    }
}

TEST(BoxBuffer, ChecksInOrder) {
    struct Bad {
        RvxiSize roi, mask;
        RvxDataType dataType;
        int channels;
        bool null;
        RvxStatus status;
    };
    // The rows with data type 9 have a later argument wrong as well, so their status shows which
    // check comes first: null pointer, ROI, mask, data type, then channel count.
    const Bad cases[] = {{{0, 0}, {0, 0}, 9, 2, true, rvxStsNullPointer},
                         {{0, 5}, {0, 0}, 9, 2, false, rvxStsBadSize},
                         {{5, 0}, {0, 0}, 9, 2, false, rvxStsBadSize},
                         {{5, 5}, {0, 3}, 9, 2, false, rvxStsBadMaskSize},
                         {{5, 5}, {3, -1}, 9, 2, false, rvxStsBadMaskSize},
                         {{5, 5}, {3, 3}, 9, 2, false, rvxStsBadDataType},
                         {{5, 5}, {3, 3}, 19, 1, false, rvxStsBadDataType},
                         {{5, 5}, {3, 3}, 1, 2, false, rvxStsBadChannelCount},
                         {{1 << 30, 1}, {3, 3}, 13, 4, false, rvxStsSizeOverflow},
                         {{40000000, 2}, {3, 3}, 13, 4, false, rvxStsSizeOverflow},
                         // The band area's products leave 32 bits long before the size does.
                         {{2147483647, 3}, {2, 2}, 1, 1, false, rvxStsSizeOverflow},
                         {{2147483647, 2147483647}, {2147483647, 2147483647}, 16 - 3, 4, false, rvxStsSizeOverflow}};
    for (const auto& [roi, mask, dataType, channels, null, status] : cases) {
        int size = -7;
        EXPECT_EQ(rvxiFilterBoxBorderGetBufferSize(roi, mask, dataType, channels, null ? nullptr : &size), status)
            << roi.width << " x " << roi.height;
        // In the null case the function never receives the address of size, so this holds by
        // itself; in the others it shows that a failing call stores nothing.
        EXPECT_EQ(size, -7);
    }
}

}  // namespace
}  // namespace rvx::test
