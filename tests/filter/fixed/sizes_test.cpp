// The work-buffer queries of the derivative filters.
#include "reference.h"

namespace rvx::test {
namespace {

using Query = RvxStatus (*)(RvxiSize, RvxiMaskSize, RvxDataType, RvxDataType, int, int*);

// For a case that fails, bytes is ignored: expectSizes then looks for its own marker.
struct SizeCase {
    RvxiSize roi;
    RvxiMaskSize mask;
    RvxDataType src, dst;
    int channels;
    RvxStatus status;
    int bytes;
};

void expectSizes(const char* name, Query query, const std::vector<SizeCase>& cases) {
    for (const auto& c : cases) {
        // No valid size is negative, so -7 cannot be mistaken for an answer.
        int bytes = -7;
        EXPECT_EQ(query(c.roi, c.mask, c.src, c.dst, c.channels, &bytes), c.status)
            << name << " " << c.roi.width << " x " << c.roi.height << " mask " << c.mask << " " << c.src << " "
            << c.dst;
        // A failure, an overflow included, leaves the size as it was.
        EXPECT_EQ(bytes, c.status == rvxStsNoError ? c.bytes : -7) << name << " " << c.roi.width;
    }
}

constexpr RvxDataType k8u = rvxDataType8u, k16s = rvxDataType16s, k16u = rvxDataType16u, k32f = rvxDataType32f;

// The first rows fix sizes, the later ones the order of the tests. Going from 16 to 17 pixels
// raises the size from 224 to 416, so it grows in steps, while 8u to 16s takes 32 bytes even at
// 5000 pixels. Where two arguments are wrong, the status tells which is tested first: mask 35 wins
// over 4 channels, and a width of 0 wins over mask 35.
const std::vector<SizeCase> kRule = {
    {{100, 1}, 33, k16s, k16s, 1, rvxStsNoError, 1376},
    {{100, 1}, 55, k32f, k32f, 1, rvxStsNoError, 2272},
    {{1, 1}, 33, k32f, k32f, 1, rvxStsNoError, 224},
    {{1, 1}, 55, k16s, k16s, 1, rvxStsNoError, 352},
    {{16, 9}, 33, k16s, k16s, 1, rvxStsNoError, 224},
    {{17, 9}, 33, k16s, k16s, 1, rvxStsNoError, 416},
    {{20, 3}, 55, k32f, k32f, 1, rvxStsNoError, 672},
    {{5000, 2}, 55, k8u, k16s, 1, rvxStsNoError, 32},
    {{5, 5}, 33, k8u, k16s, 3, rvxStsBadChannelCount, 0},
    {{5, 5}, 33, k16s, k32f, 1, rvxStsBadDataType, 0},
    {{5, 5}, 33, k32f, k16s, 1, rvxStsBadDataType, 0},
    {{5, 5}, 33, k16u, k16u, 1, rvxStsBadDataType, 0},
    {{5, 5}, 33, k32f, k32f, 4, rvxStsBadChannelCount, 0},
    {{5, 5}, 35, k32f, k32f, 4, rvxStsBadMaskSize, 0},
    {{0, 5}, 35, k32f, k32f, 1, rvxStsBadSize, 0},
    {{5, -1}, 33, k32f, k32f, 1, rvxStsBadSize, 0},
    // Sizes that no int holds.
    {{200000000, 1}, 33, k32f, k32f, 1, rvxStsSizeOverflow, 0},
    {{0x7FFFFFFF, 1}, 55, k16s, k16s, 1, rvxStsSizeOverflow, 0},
};

// The same table runs through both queries, so a change to the rule of one alone shows up here.
TEST(DerivativeSizes, FollowOneRule) {
    expectSizes("SobelVert", rvxiFilterSobelVertBorderGetBufferSize, kRule);
    expectSizes("SobelHoriz", rvxiFilterSobelHorizBorderGetBufferSize, kRule);
}

TEST(DerivativeSizes, SobelFormsWithoutWordsRefuseThemFirst) {
    for (const Query query : {rvxiFilterSobelNegVertBorderGetBufferSize, rvxiFilterSobelHorizSecondBorderGetBufferSize,
                              rvxiFilterSobelVertSecondBorderGetBufferSize}) {
        // Size, mask and pointer are wrong as well, so the data type must be tested before any of
        // them.
        EXPECT_EQ(query({0, 0}, 0, k16s, k16s, 1, nullptr), rvxStsBadDataType);
        expectSizes("Sobel", query, {{{100, 1}, 55, k32f, k32f, 1, rvxStsNoError, 2272}});
    }
}

TEST(DerivativeSizes, PrewittAndScharrTestTheMaskFirst) {
    for (const Query query :
         {rvxiFilterPrewittHorizBorderGetBufferSize, rvxiFilterPrewittVertBorderGetBufferSize,
          rvxiFilterScharrHorizMaskBorderGetBufferSize, rvxiFilterScharrVertMaskBorderGetBufferSize}) {
        // The mask is refused before the null pointer is noticed, although 5 x 5 is a valid mask
        // for the Sobel queries.
        EXPECT_EQ(query({100, 1}, 55, k32f, k32f, 1, nullptr), rvxStsBadMaskSize);
        expectSizes(
            "PrewittScharr", query,
            {{{100, 1}, 33, k16s, k16s, 1, rvxStsNoError, 1376}, {{100, 1}, 55, k16s, k16s, 1, rvxStsBadMaskSize, 0}});
    }
    // By contrast, a query whose other arguments are valid does report the null pointer.
    EXPECT_EQ(rvxiFilterSobelVertBorderGetBufferSize({1, 1}, 33, k32f, k32f, 1, nullptr), rvxStsNullPointer);
}

}  // namespace
}  // namespace rvx::test
