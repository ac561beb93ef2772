// The vertical pass of super-sampling, against fused chains in plain scalar code.
#include <cfenv>
#include <cmath>
#include <cstring>

#include "geometry/resize/super.h"
#include "support/random.h"
#include "support/support.h"

namespace rvx::test {
namespace {

// Empty fixture, there to run the tests once per element type; the rows, the expected sums and the
// call are in the helpers and tests below.
template <class T>
class SuperAccumulate : public testing::Test {};
using Types = testing::Types<uint8_t, uint16_t, int16_t, float>;
TYPED_TEST_SUITE(SuperAccumulate, Types);

/// Source rows of `len` elements, `step` bytes apart, the last against an inaccessible page.
template <class T>
struct Source {
    // `step` counts bytes and stands before `block`, whose size is computed from it; declared the
    // other way round, the size would read an unset `step`.
    int64_t len, rows, step;
    Buffer block;
    // The block has no padding after its last row, so that row ends with the block: 3 rows of 17
    // bytes with a pad of 5 take 22 * 2 + 17 = 61 bytes.
    Source(int64_t len_, int64_t rows_, int64_t pad)
        : len(len_), rows(rows_), step(len_ * int64_t{sizeof(T)} + pad), block(step * (rows_ - 1) + len_ * sizeof(T)) {
        for (int64_t r = 0; r < rows; ++r)
            for (int64_t c = 0; c < len; ++c) {
                const T value = randomValue<T>();
                // Copied bytewise, since an odd pad leaves rows of the wider types misaligned.
                std::memcpy(block.data() + r * step + c * int64_t{sizeof(T)}, &value, sizeof(T));
            }
    }
    /// Rows may lie at any alignment.
    const T* at(int64_t r) const { return reinterpret_cast<const T*>(block.data() + r * step); }
    float value(int64_t r, int64_t c) const {
        T v;
        std::memcpy(&v, block.data() + r * step + c * int64_t{sizeof(T)}, sizeof(T));
        return float(v);
    }
};

template <class T>
void expectChains(const Source<T>& source, int64_t taps, int64_t start, int64_t end, const int32_t* index,
                  const float* weight, bool upward) {
    // Entry k feeds destination row (k - start) / taps, so a call that starts in mid-table still
    // writes from pointers[0] on.
    const int64_t count = (end - start) / taps;
    std::vector<std::unique_ptr<Buffer>> rows;
    std::vector<float*> pointers;
    std::vector<std::vector<float>> expected;
    for (int64_t r = 0; r < count; ++r) {
        rows.push_back(std::make_unique<Buffer>(4 * source.len));
        pointers.push_back(rows.back()->template data<float>());
        expected.emplace_back(source.len);
        // The rows start from random values, so a body that overwrites them instead of
        // accumulating fails.
        for (int64_t c = 0; c < source.len; ++c) pointers[r][c] = expected[r][c] = randomIn<float>(-50, 50);
    }
    // Set after the inputs are drawn and kept for both chains, since each fused step rounds in
    // this mode.
    const CallerRounding rounding(upward ? FE_UPWARD : FE_TONEAREST);
    // A weight of 0 skips the entry before its index is used, so a filler may name a row outside
    // the source.
    for (int64_t k = start; k < end; ++k)
        for (int64_t c = 0; c < source.len && weight[k] != 0; ++c) {
            float& acc = expected[(k - start) / taps][c];
            acc = std::fma(weight[k], source.value(index[k], c), acc);
        }
    {
        const FloatControlCheck check("accumulator");
        resize::ownResizeSuperAccumRows(source.at(0), source.step, source.len, taps, start, end, index, weight,
                                        pointers.data());
    }
    for (int64_t r = 0; r < count; ++r)
        for (int64_t c = 0; c < source.len; ++c) ASSERT_EQ(pointers[r][c], expected[r][c]) << r << ' ' << c;
}

TYPED_TEST(SuperAccumulate, FollowsTheTableInOrder) {
    randomState = 40;
    // 3:2, then 5:3 from its second phase on, whose last entry names a row that does not exist.
    const int32_t threeToTwo[] = {0, 1, 1, 2}, fiveToThree[] = {0, 1, 1, 1, 2, 3, 3, 4, 5};
    const float threeToTwoWeights[] = {1, 0.5, 0.5, 1},
                fiveToThreeWeights[] = {1, 2.f / 3, 0, 1.f / 3, 1, 1.f / 3, 2.f / 3, 1, 0};
    for (const int64_t len : {1, 17, 67, 200}) {
        SCOPED_TRACE(len);
        for (const bool upward : {false, true}) {
            const Source<TypeParam> three(len, 3, 5), five(len, 5, 0);
            expectChains(three, 2, 0, 4, threeToTwo, threeToTwoWeights, upward);
            expectChains(three, 2, 2, 4, threeToTwo, threeToTwoWeights, upward);
            // Entries 3 to 8 fill two rows; entry 8 names row 5, where the source has rows 0 to 4,
            // with weight 0.
            expectChains(five, 3, 3, 9, fiveToThree, fiveToThreeWeights, upward);
        }
    }
}

TYPED_TEST(SuperAccumulate, WalksNegativeStepsAndLeavesEmptyCallsAlone) {
    randomState = 41;
    const Source<TypeParam> source(33, 2, 3);
    // Counted from source row 1, which the call passes as its base, so -1 reaches row 0.
    const int32_t index[] = {0, -1};
    const float weight[] = {0.25, 1};
    Buffer row(4 * 33);
    float* pointers[] = {row.data<float>()};
    for (int c = 0; c < 33; ++c) pointers[0][c] = 0;
    resize::ownResizeSuperAccumRows(source.at(1), source.step, 33, 2, 0, 2, index, weight, pointers);
    for (int c = 0; c < 33; ++c)
        ASSERT_EQ(pointers[0][c], std::fma(1.0f, source.value(0, c), 0.25f * source.value(1, c))) << c;

    // No elements in the first call and an empty range of entries, 2 to 2, in the second: both
    // must leave the row as it was.
    Buffer untouched(64);
    float* other[] = {untouched.data<float>()};
    resize::ownResizeSuperAccumRows(source.at(0), source.step, 0, 2, 0, 2, index, weight, other);
    resize::ownResizeSuperAccumRows(source.at(0), source.step, 16, 2, 2, 2, index, weight, other);
    EXPECT_TRUE(untouched.isUntouched());
}

TEST(SuperAccumulate16s, HalvesTheLowestValueExactly) {
    const int16_t row[20] = {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768,
                             -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768};
    float acc[20] = {};
    float* pointers[] = {acc};
    const int32_t index[] = {0};
    const float weight[] = {0.5};
    // The sign must survive the widening to float: -32768 * 0.5 = -16384, exact in single
    // precision.
    resize::ownResizeSuperAccumRows(row, 40, 20, 1, 0, 1, index, weight, pointers);
    for (const float value : acc) EXPECT_EQ(value, -16384.0f);
}

}  // namespace
}  // namespace rvx::test
