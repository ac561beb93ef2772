// The row sorts and minima that no filter calls.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "filter/median/sorting.h"

namespace rvx::filter::median {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Compared as bits, because a NaN differs from itself and -0.f equals 0.f under operator==.
std::vector<uint32_t> bitsOf(const std::vector<float>& values) {
    std::vector<uint32_t> bits;
    for (const float v : values) bits.push_back(std::bit_cast<uint32_t>(v));
    return bits;
}

TEST(MedianSorting, SortsByComparisonAndByKey) {
    std::vector<float> values = {3, -1, 2.5f, -0.f, 7, 0.f, -8, 2.5f, 1e30f, -1e-30f, 4};
    std::vector<float> sorted = values;
    ASSERT_EQ(sortAscending(sorted.data(), int(sorted.size())), 0);
    // is_sorted uses operator<, so the order of -0.f and 0.f among themselves is left open here;
    // the values hold no NaN, for which the comparison would mean nothing.
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));

    std::vector<float> keyed = {kNan, 1, -0.f, -kNan, -INFINITY, 0.f, -2, INFINITY};
    int bytes = 0;
    ASSERT_EQ(radixSortBytes(int(keyed.size()), rvxDataType32f, &bytes), 0);
    // Four bytes for each of the eight floats plus a fixed part of 20576.
    EXPECT_EQ(bytes, 4 * 8 + 20576);
    std::vector<uint8_t> buffer(bytes);
    ASSERT_EQ(sortByKeys(keyed.data(), int(keyed.size()), buffer.data()), 0);
    // Sorting by keys places NaNs by their sign, at either end, and -0.f before 0.f, the same
    // order as keyOf() in the harness.
    EXPECT_EQ(bitsOf(keyed), bitsOf({-kNan, -INFINITY, -2, -0.f, 0.f, 1, INFINITY, kNan}));
}

TEST(MedianSorting, FindsTheFirstLeastValue) {
    const std::vector<float> values = {4, 2, kNan, 2, -0.f, 0.f, 9};
    float minimum = 0;
    int index = -1;
    ASSERT_EQ(minimumAndIndexOf(values.data(), int(values.size()), &minimum, &index), 0);
    // -0.f at index 4 and 0.f at index 5 compare equal and the first one wins, with its sign. The
    // NaN at index 2 neither replaces the 2 before it nor stops the search.
    EXPECT_EQ(index, 4);
    EXPECT_TRUE(std::signbit(minimum));
    ASSERT_EQ(minimumOf(values.data() + 5, 2, &minimum), 0);
    EXPECT_EQ(minimum, 0.f);
    // A NaN in front is never replaced.
    ASSERT_EQ(minimumAndIndexOf(values.data() + 2, 3, &minimum, &index), 0);
    EXPECT_TRUE(std::isnan(minimum) && index == 0);
}

TEST(MedianSorting, ChecksPointersThenLengths) {
    float value = 1, minimum = 0;
    // Enough for one float: 4 + 20576 bytes.
    uint8_t buffer[20580];
    int bytes = -1;
    EXPECT_EQ(sortAscending(nullptr, 0), rvxStsNullPointer);
    EXPECT_EQ(sortAscending(&value, 0), rvxStsBadSize);
    EXPECT_EQ(sortByKeys(&value, 1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(sortByKeys(&value, -1, buffer), rvxStsBadSize);
    EXPECT_EQ(minimumOf(&value, 1, nullptr), rvxStsNullPointer);
    // The length is reported although the index pointer is null as well.
    EXPECT_EQ(minimumAndIndexOf(&value, 0, &minimum, nullptr), rvxStsBadSize);
    EXPECT_EQ(radixSortBytes(1, rvxDataType8u, nullptr), rvxStsNullPointer);
    EXPECT_EQ(radixSortBytes(0, rvxDataType8u, &bytes), rvxStsBadSize);
    // A bad length leaves the output alone, whereas an unknown data type sets it to 0, as checked
    // below.
    EXPECT_EQ(bytes, -1);
    EXPECT_EQ(radixSortBytes(5, 2, &bytes), rvxStsBadDataType);
    EXPECT_EQ(bytes, 0);
    // For five elements each size is the elements' own bytes plus a fixed part that depends on the
    // type: 5 + 1024, 10 + 2112, 20 + 20576 and 40 + 41152.
    const struct {
        RvxDataType type;
        int bytes;
    } sizes[] = {{rvxDataType8u, 1029}, {rvxDataType16s, 2122}, {rvxDataType32s, 20596}, {rvxDataType64f, 41192}};
    for (const auto& c : sizes) {
        EXPECT_EQ(radixSortBytes(5, c.type, &bytes), 0);
        EXPECT_EQ(bytes, c.bytes);
    }
}

}  // namespace
}  // namespace rvx::filter::median
