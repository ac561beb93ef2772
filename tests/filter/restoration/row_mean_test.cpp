// The sum of a row of floats: every element counted once, in single or double precision.
#include "filter/restoration/row_mean.h"

#include "support/support.h"

namespace rvx::test {
namespace {

TEST(RowMean, CountsEveryElementOnce) {
    // Small integers add exactly in any order, so each arrangement must give the true sum.
    for (const int64_t len : {1, 3, 7, 8, 15, 16, 17, 31, 33, 63, 64, 65, 200, 8191, 8192, 8193, 17000})
        for (const int offset : {0, 1, 2, 3, 4, 5}) {
            Buffer row((len + 8) * 4);
            float* p = reinterpret_cast<float*>(row.data() + offset * 4 + (offset == 5 ? 1 : 0));
            double exact = 0;
            for (int64_t i = 0; i < len; ++i) {
                const float v = float(randomIn<int>(-8, 8));
                std::memcpy(p + i, &v, sizeof v);
                exact += v;
            }
            for (const RvxHint hint : {RvxHint{0}, RvxHint{rvxHintFast}, RvxHint{rvxHintAccurate}}) {
                EXPECT_EQ(ownsSum_32f(p, len, hint), exact) << len << " from " << offset << " hint " << hint;
                float mean = -1;
                ASSERT_EQ(ownsMean_32f(p, len, &mean, hint), rvxStsNoError);
                EXPECT_EQ(mean, float(exact / double(len)));
            }
        }
}

TEST(RowMean, SumsFastInSinglePrecision) {
    // 2^24 + 1 + 1 is 2^24 in single precision, but exact in double.
    const float row[3] = {0x1p24F, 1, 1};
    EXPECT_EQ(ownsSum_32f(row, 3, rvxHintFast, 0), 0x1p24);
    EXPECT_EQ(ownsSum_32f(row, 3, rvxHintAccurate, 0), 0x1p24 + 2);
    // A head of one element is added to the double sum by itself.
    EXPECT_EQ(ownsSum_32f(row, 3, rvxHintFast, 28), 0x1p24 + 2);
}

TEST(RowMean, ChecksPointersThenLength) {
    float value = 2, mean = -1;
    EXPECT_EQ(ownsMean_32f(nullptr, 0, &mean, 1), rvxStsNullPointer);
    EXPECT_EQ(ownsMean_32f(&value, 1, nullptr, 1), rvxStsNullPointer);
    EXPECT_EQ(ownsMean_32f(&value, 0, &mean, 1), rvxStsBadSize);
    EXPECT_EQ(mean, -1);
    EXPECT_EQ(ownsMean_32f(&value, 1, &mean, 1), rvxStsNoError);
    EXPECT_EQ(mean, 2);
}

}  // namespace
}  // namespace rvx::test
