/*
 * Checks Otsu's threshold on small rows with known answers, against a direct search over all
 * levels, and on an image with more than 2^32 pixels. The rows go through the helper `otsu`, which
 * also expects the call to succeed.
 */
#include <rvxip/threshold.h>

#include <numeric>

#include "support/support.h"

namespace rvx::test {
namespace {

int otsu(const Rvx8u* pixels, int step, RvxiSize size) {
    Rvx8u level = 77;
    EXPECT_EQ(rvxiComputeThreshold_Otsu_8u_C1R(pixels, step, size, &level), rvxStsNoError);
    return level;
}

int otsu(const std::vector<Rvx8u>& row) { return otsu(row.data(), int(row.size()), {int(row.size()), 1}); }

TEST(Otsu, TakesTheFirstBestLevel) {
    EXPECT_EQ(otsu({200}), 0);
    // Levels 30 to 179 split these pixels alike, and the lowest one is returned.
    EXPECT_EQ(otsu({180, 30, 180}), 30);
    EXPECT_EQ(otsu({10, 20, 200, 210}), 20);
    EXPECT_EQ(otsu({0, 100, 255}), 100);
    std::vector<Rvx8u> ramp(256);
    std::iota(ramp.begin(), ramp.end(), 0);
    EXPECT_EQ(otsu(ramp), 127);
}

TEST(Otsu, PassesOverATinyClass) {
    // One pixel in 2^23 still counts as a class; one in 2^23 + 1 does not, and the level falls
    // back to 0.
    std::vector<Rvx8u> row(1 << 23, 180);
    row[5] = 30;
    EXPECT_EQ(otsu(row), 30);
    row.push_back(180);
    EXPECT_EQ(otsu(row), 0);
}

TEST(Otsu, MaximisesTheVarianceBetweenTheClasses) {
    for (const Shape& shape : kOddShapes) {
        const Image<Rvx8u> image(shape.resized(shape.width, 9), 1,
                                 [] { return randomIn(0, 255) * randomIn(0, 255) / 255; });
        int best = 0;
        long double bestVariance = 0;
        for (int level = 0; level < 255; ++level) {
            long double count[2] = {}, sum[2] = {};
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ++count[image(x, y) > level], sum[image(x, y) > level] += image(x, y);
            // An empty class gives 0 / 0, a NaN, and the comparison below is then false, so such a
            // level is passed over.
            const long double gap = sum[1] / count[1] - sum[0] / count[0], variance = count[0] * count[1] * gap * gap;
            if (variance > bestVariance) best = level, bestVariance = variance;
        }
        EXPECT_EQ(otsu(image.data(), image.step(), image.size()), best) << shape;
    }
}

TEST(Otsu, CountsBeyond32Bits) {
    constexpr int64_t kSide = 1 << 16;
    // The first row holds ones and the last 200s; the 2^16 rows between them hold 2^32 zeros, one
    // more than 32 bits can count.
    const auto pixels = zeroBlock(kSide * (kSide + 2));
    std::memset(&pixels[0], 1, kSide);
    std::memset(&pixels[kSide * (kSide + 1)], 200, kSide);
    EXPECT_EQ(otsu(pixels.get(), kSide, {kSide, kSide + 2}), 1);
}

TEST(Otsu, ChecksArgumentsInOrder) {
    Rvx8u pixels[4] = {}, level = 77;
    EXPECT_EQ(rvxiComputeThreshold_Otsu_8u_C1R(pixels, 0, {0, 2}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiComputeThreshold_Otsu_8u_C1R(pixels, 0, {2, 0}, &level), rvxStsBadSize);
    EXPECT_EQ(rvxiComputeThreshold_Otsu_8u_C1R(pixels, 1, {2, 2}, &level), rvxStsBadStep);
    EXPECT_EQ(level, 77);
}

}  // namespace
}  // namespace rvx::test
