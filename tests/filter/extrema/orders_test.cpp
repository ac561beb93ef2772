// Which NaN and which zero a float fold keeps: later columns, later ring slots, and bands that restart the ring.
#include <bit>
#include <cmath>

#include "harness.h"

namespace rvx::test {
namespace {

using Filter = RvxStatus (*)(const Rvx32f*, int, Rvx32f*, int, RvxiSize, RvxiSize, RvxiBorderType, Rvx32f, Rvx8u*);

/// Filters `src`, `width` floats a row, and returns the bits of the ROI that starts at `origin`.
std::vector<uint32_t> bitsOf(Filter filter, const std::vector<float>& src, int width, int origin, RvxiSize roi,
                             RvxiSize mask, RvxiBorderType border) {
    int bytes = 0;
    EXPECT_EQ(rvxiFilterMaxBorderGetBufferSize(roi, mask, rvxDataType32f, 1, &bytes), 0);
    const Buffer buffer(bytes);
    std::vector<float> dst(roi.width * roi.height);
    EXPECT_EQ(filter(src.data() + origin, width * 4, dst.data(), roi.width * 4, roi, mask, border, 0, buffer.data()),
              0);
    std::vector<uint32_t> bits;
    for (float v : dst) bits.push_back(std::bit_cast<uint32_t>(v));
    return bits;
}

constexpr uint32_t kPlusZero = 0, kMinusZero = 0x8000'0000u;
constexpr float kNan = NAN;

TEST(ExtremumOrder, FoldsEachRowLeftToRight) {
    const struct {
        Filter filter;
        std::vector<float> row;
        float result;
    } cases[] = {
        {rvxiFilterMaxBorder_32f_C1R, {1, kNan, 2}, 2},       {rvxiFilterMaxBorder_32f_C1R, {1, 2, kNan}, kNan},
        {rvxiFilterMaxBorder_32f_C1R, {kNan, 1}, 1},          {rvxiFilterMaxBorder_32f_C1R, {+0.0f, -0.0f}, -0.0f},
        {rvxiFilterMaxBorder_32f_C1R, {-0.0f, +0.0f}, +0.0f}, {rvxiFilterMinBorder_32f_C1R, {-0.0f, +0.0f}, +0.0f},
        {rvxiFilterMinBorder_32f_C1R, {2, kNan, 1}, 1},       {rvxiFilterMinBorder_32f_C1R, {kNan, 3, 1}, 1},
    };
    for (const auto& c : cases) {
        const int taps = int(c.row.size());
        // The mask reaches (taps - 1) / 2 pixels to the left, which the memory holds.
        EXPECT_EQ(bitsOf(c.filter, c.row, taps, (taps - 1) / 2, {1, 1}, {taps, 1}, rvxBorderInMem),
                  std::vector<uint32_t>{std::bit_cast<uint32_t>(c.result)})
            << &c - cases;
    }
}

TEST(ExtremumOrder, FoldsTheRingInSlotOrder) {
    // Row r of the windows goes to slot r mod 2, so the window of row 1 folds row 2 before row 1.
    const std::vector<float> column = {5, +0.0f, -0.0f, 7};
    EXPECT_EQ(bitsOf(rvxiFilterMaxBorder_32f_C1R, column, 1, 0, {1, 3}, {1, 2}, rvxBorderInMem),
              std::vector<uint32_t>({std::bit_cast<uint32_t>(5.0f), kPlusZero, std::bit_cast<uint32_t>(7.0f)}));
}

/// Short masks, whose newest row is folded across as the ring is folded down, and tall masks, whose columns the filter
/// folds by blocks of rows: every window folds its rows in slot order (the rows from the last multiple of the mask
/// height first, counted from the first window row), each row left to right.
TEST(ExtremumOrder, FoldsEveryWindowInSlotOrder) {
    randomState = 31;
    const float values[] = {+0.0f, -0.0f, 1, -1, kNan, 2};
    // Output rows come in pairs, the last one alone where the height is odd; a width of 53 leaves a whole vector after
    // the groups of vectors, and both leave a part of one.
    for (const bool isMax : {true, false})
        for (const RvxiSize mask : {RvxiSize{5, 5}, RvxiSize{3, 3}, RvxiSize{3, 2}, RvxiSize{2, 6}, RvxiSize{3, 7},
                                    RvxiSize{1, 9}, RvxiSize{4, 12}, RvxiSize{2, 31}})
            for (const RvxiSize roi : {RvxiSize{37, 40}, RvxiSize{53, 41}}) {
                const int width = roi.width + mask.width - 1, height = roi.height + mask.height - 1;
                std::vector<float> src(size_t(width) * height);
                for (float& v : src) v = values[randomBits() % 6];
                const auto f = [isMax](float a, float b) { return isMax ? (a > b ? a : b) : (a < b ? a : b); };
                const int left = (mask.width - 1) / 2, top = (mask.height - 1) / 2;
                const auto bits = bitsOf(isMax ? rvxiFilterMaxBorder_32f_C1R : rvxiFilterMinBorder_32f_C1R, src, width,
                                         top * width + left, roi, mask, rvxBorderInMem);
                for (int y = 0; y < roi.height; ++y)
                    for (int x = 0; x < roi.width; ++x) {
                        // Window row y + k of the stored rows lies in slot (y + k) mod the mask height.
                        float out = 0;
                        for (int slot = 0; slot < mask.height; ++slot) {
                            const int k = ((slot - y) % mask.height + mask.height) % mask.height;
                            const float* row = src.data() + size_t(y + k) * width + x;
                            float across = row[0];
                            for (int t = 1; t < mask.width; ++t) across = f(across, row[t]);
                            out = slot == 0 ? across : f(out, across);
                        }
                        ASSERT_EQ(bits[size_t(y) * roi.width + x], std::bit_cast<uint32_t>(out))
                            << (isMax ? "max" : "min") << " mask " << mask.width << " x " << mask.height << " roi "
                            << roi.width << " at " << x << ", " << y;
                    }
            }
}

TEST(ExtremumOrder, FiltersAMirroredEndOfAMaskOfTwoFromItsLastTwoLines) {
    // The last column folds the last two columns in their order, not the last before its reflection.
    const std::vector<float> rows = {1, 2, +0.0f, -0.0f, 1, 2, +0.0f, -0.0f};
    const std::vector<uint32_t> row = {std::bit_cast<uint32_t>(2.0f), std::bit_cast<uint32_t>(2.0f), kMinusZero,
                                       kMinusZero};
    std::vector<uint32_t> both = row;
    both.insert(both.end(), row.begin(), row.end());
    EXPECT_EQ(bitsOf(rvxiFilterMaxBorder_32f_C1R, rows, 4, 0, {4, 2}, {2, 1}, rvxBorderMirror), both);

    // Down three rows, the last one is a band of its own: the row before it folds row 2 first (slot 0), the last
    // row folds rows 1 and 2 in order.
    const std::vector<float> column = {3, 3, +0.0f, +0.0f, -0.0f, -0.0f};
    EXPECT_EQ(bitsOf(rvxiFilterMaxBorder_32f_C1R, column, 2, 0, {2, 3}, {1, 2}, rvxBorderMirror),
              std::vector<uint32_t>({std::bit_cast<uint32_t>(3.0f), std::bit_cast<uint32_t>(3.0f), kPlusZero, kPlusZero,
                                     kMinusZero, kMinusZero}));
}

}  // namespace
}  // namespace rvx::test
