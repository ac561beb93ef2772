// The volume filter against a direct sum, on every route, in both forms of volume.
#include <rvxip/volume.h>

#include <bit>
#include <cmath>

#include "support/every_mode.h"
#include "volume_support.h"

namespace rvx::test {
namespace {

struct Kernel {
    RvxrVolume size;
    std::vector<int32_t> values;

    // The first axis runs fastest: in a 3x3x3 kernel, at(1, 1, 1) is values[(1 * 3 + 1) * 3 + 1],
    // that is values[13], the centre. Nothing checks the indices, so each must stay below its own
    // extent.
    int32_t at(int i, int j, int l) const { return values[(l * size.height + j) * size.width + i]; }
};

// Takes the wide value so that the limit comes before the narrowing cast: 33333 gives 32767, where
// a bare cast would wrap to -32203.
int64_t clampTo16s(int64_t v) { return std::clamp<int64_t>(v, -32768, 32767); }

/// The destination voxel as the routes of the filter define it, from exact sums.
int16_t expected(const TestVolume<int16_t>& src, const Kernel& kernel, RvxrPoint anchor, int width, int divisor, int x,
                 int y, int z) {
    const auto [kw, kh, kd] = kernel.size;
    int64_t total = 0, sum = 0;
    bool fitsWords = true;
    for (const int32_t k : kernel.values) {
        sum += k;
        fitsWords = fitsWords && k >= -32767 && k <= 32766;
    }
    // Only cubes of 3 or 5 are fast. A fast kernel that fails the paired conditions falls to
    // single precision, any other kernel to the division at the end.
    const bool isFast = kw == kh && kh == kd && (kw == 3 || kw == 5);
    // Pairing needs every tap within -32767 to 32766, a tap sum of at most 98301 (3 * 32767) and a
    // row of at least 16 voxels, so one kernel can take different routes over widths 15 and 16.
    const bool isPaired = fitsWords && sum <= 98301 && width >= 16 && (isFast || (kw >= 3 && kh >= 3 && kd >= 3));
    float singles = 0;
    // Rows are added from the last to the first because float addition depends on its order, and
    // `singles` has to gather the same rounding errors as the route it models. The integer `total`
    // would be the same in any order.
    for (int l = kd - 1; l >= 0; --l)
        for (int j = kh - 1; j >= 0; --j) {
            int64_t row = 0;
            // The kernel is applied reversed: with three taps and anchor 1, tap 0 reads the voxel
            // at x + 1 and tap 2 the one at x - 1.
            for (int i = kw - 1; i >= 0; --i)
                row += int64_t{kernel.at(i, j, l)} * src.at(x + anchor.x - i, y + anchor.y - j, z + anchor.z - l);
            total += row;
            singles += float(row);
        }
    const float reciprocal = 1 / float(divisor);
    if (isPaired) {
        // The test divisor > 1 is needed because INT32_MIN as unsigned also has a single bit; it
        // must go on to the reciprocal like the other negative divisors. A divisor of 64 gives
        // shift 6.
        const int shift =
            divisor > 1 && std::has_single_bit(unsigned(divisor)) ? std::countr_zero(unsigned(divisor)) : 0;
        if (shift > 0) return int16_t(clampTo16s(int64_t(std::nearbyint(std::ldexp(double(total), -shift)))));
        if (divisor == 1) return int16_t(clampTo16s(total));
        // The rounded reciprocal can push a tie off the half: 91 * (1 / 14) comes out just above
        // 6.5 in float and gives 7, whereas the exact quotient 6.5 gives 6.
        const float product = float(total) * reciprocal;
        return int16_t(std::clamp<float>(std::nearbyint(product), -32768, 32767));
    }
    if (isFast) return int16_t(std::nearbyint(std::clamp(singles * reciprocal, -32768.f, 32767.f)));
    // The divisor passes through float first, so 16777217 becomes 16777216. With a tap of 8388608,
    // a voxel of 3 then gives exactly 1.5 and rounds to 2; the unrounded divisor would leave it
    // just under 1.5 and give 1.
    return int16_t(clampTo16s(int64_t(std::nearbyint(double(total) / double(float(divisor))))));
}

struct Case {
    RvxrVolume kernel;
    RvxrPoint anchor;
    RvxrVolume dst;
    int32_t low, high;  ///< The range of kernel values.
    int divisor;
};

// Draws random taps and voxels, runs one of the two forms and compares every destination voxel
// with expected(). The ASSERT lines leave only this function, so a caller's loop goes on with its
// next case.
void checkCase(const Case& c, bool stacked) {
    const Kernel kernel{c.kernel, [&] {
                            std::vector<int32_t> values(c.kernel.width * c.kernel.height * c.kernel.depth);
                            for (auto& v : values) v = randomIn<int32_t>(c.low, c.high);
                            return values;
                        }()};
    // The margin must hold every voxel the window reads outside the destination's extent. Tap i
    // reads at anchor - i, so the window goes kernel - 1 - anchor below and anchor above: size 5
    // with anchor 6 reads up to 6 past the end, and the margin becomes 7.
    const int reach = std::max({0, c.kernel.width - 1 - c.anchor.x, c.anchor.x, c.kernel.height - 1 - c.anchor.y,
                                c.anchor.y, c.kernel.depth - 1 - c.anchor.z, c.anchor.z}) +
                      1;
    TestVolume<int16_t> src(c.dst.width, c.dst.height, c.dst.depth, reach);
    src.fill([](auto...) { return randomValue<int16_t>(); });
    TestVolume<int16_t> dst(c.dst.width, c.dst.height, c.dst.depth, 1);
    const auto before = dst.snapshot();

    int size = 0;
    ASSERT_EQ(rvxrFilterGetBufSize(c.dst, c.kernel, 1, &size), rvxStsNoError);
    Buffer buffer(size);
    const RvxStatus status =
        stacked ? rvxrFilter_16s_C1V(src.origin(), src.rowStep(), src.planeStep(), dst.origin(), dst.rowStep(),
                                     dst.planeStep(), c.dst, kernel.values.data(), c.kernel, c.anchor, c.divisor,
                                     buffer.data())
                : rvxrFilter_16s_C1PV(src.planes(), src.rowStep(), dst.planes(), dst.rowStep(), c.dst,
                                      kernel.values.data(), c.kernel, c.anchor, c.divisor, buffer.data());
    ASSERT_EQ(status, rvxStsNoError);
    const int64_t first[3] = {0, 0, 0}, last[3] = {c.dst.width - 1, c.dst.height - 1, c.dst.depth - 1};
    EXPECT_TRUE(dst.onlyChanged(before, first, last));
    // Only the first three wrong voxels are printed; the count goes up on a mismatch alone,
    // because && skips it when the values agree.
    int wrong = 0;
    for (int z = 0; z < c.dst.depth; ++z)
        for (int y = 0; y < c.dst.height; ++y)
            for (int x = 0; x < c.dst.width; ++x) {
                const int16_t want = expected(src, kernel, c.anchor, c.dst.width, c.divisor, x, y, z);
                if (dst.at(x, y, z) != want && ++wrong < 4)
                    ADD_FAILURE() << x << ' ' << y << ' ' << z << ": " << dst.at(x, y, z) << " for " << want;
            }
}

TEST(VolumeFilter, EveryRouteMatchesTheExactSums) {
    const Case cases[] = {
        // Paired taps: the fast sizes, a general size, odd widths, anchors anywhere.
        {{3, 3, 3}, {1, 1, 1}, {17, 5, 4}, -3, 3, 1},
        {{3, 3, 3}, {0, 2, -1}, {40, 3, 3}, -2000, 2000, 27},
        {{5, 5, 5}, {2, 2, 2}, {16, 4, 3}, -100, 100, 64},
        {{5, 5, 5}, {4, 0, 6}, {33, 2, 2}, -50, 50, -7},
        {{4, 4, 4}, {0, 0, 0}, {16, 3, 3}, -300, 300, 1000},
        {{3, 3, 5}, {1, 1, 2}, {20, 2, 3}, -10, 10, 2},
        {{7, 3, 4}, {3, 1, 1}, {67, 2, 2}, -5, 5, 5},
        {{3, 5, 4}, {1, 3, 0}, {31, 7, 2}, -40, 40, 9},
        {{5, 4, 3}, {0, 1, 2}, {48, 6, 2}, -40, 40, 8},
        {{5, 5, 3}, {3, 1, 1}, {21, 9, 3}, -40, 40, -1},
        {{3, 3, 3}, {1, 1, 1}, {600, 41, 3}, -100, 100, 27},  // rows in slabs
        // Sums that could pass 2^31 in 32 bits.
        {{3, 3, 3}, {1, 1, 1}, {16, 3, 3}, -32767, 5000, 3},
        {{4, 3, 3}, {1, 1, 1}, {18, 2, 2}, -32767, 2000, 16},
        // The fast sizes in single precision: a value beyond 16 bits, or too narrow a destination.
        {{3, 3, 3}, {1, 1, 1}, {15, 3, 3}, -300, 300, 14},
        {{3, 3, 3}, {2, 0, 1}, {20, 2, 2}, -70000, 70000, 1000},
        {{5, 5, 5}, {2, 2, 2}, {7, 2, 2}, -1000, 1000, -3},
        // The direct route: narrow, thin, large or small kernels.
        {{4, 4, 4}, {1, 2, 3}, {15, 3, 2}, -300, 300, 64},
        {{2, 4, 4}, {0, 0, 0}, {20, 2, 2}, -30, 30, 6},
        {{4, 4, 1}, {1, 1, 0}, {19, 3, 2}, -1 << 30, 1 << 30, 65536},
        {{1, 1, 1}, {0, 0, 0}, {9, 2, 3}, -5, 5, -2},
        {{6, 3, 3}, {2, 1, 1}, {16, 2, 2}, 30000, 40000, 12345},
    };
    for (const Case& c : cases)
        for (const bool stacked : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.kernel.width << 'x' << c.kernel.height << 'x' << c.kernel.depth << " over " << c.dst.width
                         << " / " << c.divisor << (stacked ? " V" : " PV"));
            checkCase(c, stacked);
        }
}

TEST(VolumeFilter, RoutesThatRoundHalfToEvenIgnoreTheCallersMode) {
    // These entries stay off the paired route: a row of 7 is under 16, the taps of 6x3x3 sum to at
    // least 54 * 30000 = 1620000, 4x4x1 and 1x1x1 are too thin, and in the first entry one tap
    // outside 16 bits is enough.
    const Case cases[] = {
        {{3, 3, 3}, {2, 0, 1}, {20, 2, 2}, -70000, 70000, 1000},  // single-precision sums of rows
        {{5, 5, 5}, {2, 2, 2}, {7, 2, 2}, -100000, 100000, -3},
        {{6, 3, 3}, {2, 1, 1}, {16, 2, 2}, 30000, 40000, 12345},  // exact sums, divided in double precision
        {{4, 4, 1}, {1, 1, 0}, {19, 3, 2}, -1 << 30, 1 << 30, 65537},
        {{1, 1, 1}, {0, 0, 0}, {64, 16, 4}, 8388608, 8388608, 16777217},  // a divisor that single precision rounds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kernel.width << 'x' << c.kernel.height << 'x' << c.kernel.depth << " / "
                                        << c.divisor);
        std::vector<int32_t> taps(c.kernel.width * c.kernel.height * c.kernel.depth);
        for (auto& v : taps) v = randomIn<int32_t>(c.low, c.high);
        TestVolume<int16_t> src(c.dst.width, c.dst.height, c.dst.depth, 7);
        src.fill([](auto...) { return randomValue<int16_t>(); });
        int size = 0;
        ASSERT_EQ(rvxrFilterGetBufSize(c.dst, c.kernel, 1, &size), rvxStsNoError);
        const Buffer buffer(size);
        // Source, taps and buffer are made once, outside the callback, so its runs share the same
        // input; the destination is new each time.
        expectTheDefaultsInEveryMode([&] {
            TestVolume<int16_t> dst(c.dst.width, c.dst.height, c.dst.depth);
            EXPECT_EQ(
                rvxrFilter_16s_C1V(src.origin(), src.rowStep(), src.planeStep(), dst.origin(), dst.rowStep(),
                                   dst.planeStep(), c.dst, taps.data(), c.kernel, c.anchor, c.divisor, buffer.data()),
                rvxStsNoError);
            std::vector<uint8_t> voxels;
            for (int z = 0; z < c.dst.depth; ++z)
                for (int y = 0; y < c.dst.height; ++y)
                    for (int x = 0; x < c.dst.width; ++x) {
                        const int16_t v = dst.at(x, y, z);
                        voxels.push_back(uint8_t(v)), voxels.push_back(uint8_t(v >> 8));
                    }
            return voxels;
        });
    }
}

/// One voxel's sum through a 1x1x1 kernel of 1 (the direct route) and through a centred 3x3x3 kernel (paired, or in
/// single precision with a tap of 32767).
int16_t divided(int32_t sum, int divisor, bool paired) {
    const int width = 16;
    TestVolume<int16_t> src(width, 1, 1, 1), dst(width, 1, 1);
    std::vector<int32_t> taps(paired ? 27 : 1, 0);
    // Finds the smallest tap that divides the sum exactly and leaves a quotient within 16 bits.
    // For 100000, taps 1 and 2 leave too much, 3 does not divide, and 4 leaves a voxel of 25000.
    int32_t tap = 1;
    while (sum % tap != 0 || std::abs(sum / tap) > 32767) ++tap;
    // Index 13 of 27 is the centre, which with anchor 1 reads the voxel itself; with a single tap
    // the index is 0. The other taps stay zero, so the sum is tap * voxel.
    taps[taps.size() / 2] = tap;
    src.fill([](auto...) { return int16_t{0}; });
    src.set(0, 0, 0, int16_t(sum / tap));
    const RvxrVolume kernelSize = paired ? RvxrVolume{3, 3, 3} : RvxrVolume{1, 1, 1};
    int size = 0;
    rvxrFilterGetBufSize({width, 1, 1}, kernelSize, 1, &size);
    Buffer buffer(size);
    EXPECT_EQ(rvxrFilter_16s_C1V(src.origin(), src.rowStep(), src.planeStep(), dst.origin(), dst.rowStep(),
                                 dst.planeStep(), {width, 1, 1}, taps.data(), kernelSize,
                                 paired ? RvxrPoint{1, 1, 1} : RvxrPoint{0, 0, 0}, divisor, buffer.data()),
              rvxStsNoError);
    return dst.at(0, 0, 0);
}

TEST(VolumeFilter, QuotientsRoundAsTheirRouteSays) {
    // The two results differ only where the reciprocal moves a tie: 198500 / 1000 is 198.5, which
    // goes to the even 198 directly but to 199 through the product. Quotients beyond 16 bits, such
    // as 100000 / 3, stop at 32767.
    const struct {
        int32_t sum;
        int divisor;
        int16_t direct, paired;
    } cases[] = {
        {5, 2, 2, 2},
        {7, 2, 4, 4},
        {-5, 2, -2, -2},
        {-7, 2, -4, -4},
        {3, 6, 0, 0},
        {9, 6, 2, 2},
        {15, 6, 2, 2},
        {-9, 6, -2, -2},
        {7, 3, 2, 2},
        {-8, 3, -3, -3},
        {100000, 3, 32767, 32767},
        {5, -2, -2, -2},
        {7, -2, -4, -4},
        {-32768, -1, 32767, 32767},
        {91, 14, 6, 7},
        {198500, 1000, 198, 199},
        {-198500, 1000, -198, -199},
        {2500, 1000, 2, 2},
        {1 << 28, INT32_MIN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(divided(c.sum, c.divisor, false), c.direct) << c.sum << " / " << c.divisor;
        EXPECT_EQ(divided(c.sum, c.divisor, true), c.paired) << c.sum << " / " << c.divisor;
    }
}

TEST(VolumeFilter, ArgumentsAreCheckedInOrder) {
    TestVolume<int16_t> src(4, 4, 4, 2), dst(4, 4, 4);
    const int32_t kernel[27] = {};
    uint8_t buffer[512];
    const auto before = dst.snapshot();
    const auto call = [&](const int16_t* const* pSrc, const int32_t* pKernel, uint8_t* pBuffer, RvxrVolume size,
                          RvxrVolume kernelSize, int divisor) {
        return rvxrFilter_16s_C1PV(pSrc, src.rowStep(), dst.planes(), dst.rowStep(), size, pKernel, kernelSize,
                                   {1, 1, 1}, divisor, pBuffer);
    };
    // Several arguments are wrong at once here, and the null pointer wins over the zero width and
    // the zero divisor.
    EXPECT_EQ(call(nullptr, kernel, buffer, {0, 4, 4}, {3, 3, 3}, 0), rvxStsNullPointer);
    EXPECT_EQ(call(src.planes(), nullptr, buffer, {0, 4, 4}, {3, 3, 3}, 1), rvxStsNullPointer);
    EXPECT_EQ(call(src.planes(), kernel, nullptr, {4, 4, 4}, {3, 3, 3}, 1), rvxStsNullPointer);
    EXPECT_EQ(call(src.planes(), kernel, buffer, {4, 4, 0}, {3, 3, 3}, 1), rvxStsBadSize);
    EXPECT_EQ(call(src.planes(), kernel, buffer, {4, 4, 4}, {3, 0, 3}, 1), rvxStsBadSize);
    EXPECT_EQ(call(src.planes(), kernel, buffer, {4, 4, 4}, {3, 3, 3}, 0), rvxStsBadSize);
    EXPECT_EQ(
        rvxrFilter_16s_C1V(src.origin(), 8, 64, nullptr, 8, 64, {4, 4, 4}, kernel, {3, 3, 3}, {1, 1, 1}, 1, buffer),
        rvxStsNullPointer);
    EXPECT_EQ(dst.snapshot(), before);
}

TEST(VolumeFilter, BufferSizes) {
    int size = -1;
    EXPECT_EQ(rvxrFilterGetBufSize({100, 1, 1}, {3, 3, 3}, 1, &size), rvxStsNoError);
    EXPECT_EQ(size, 1088);
    EXPECT_EQ(rvxrFilterGetBufSize({1, 9, 9}, {1, 1, 1}, 1, &size), rvxStsNoError);
    EXPECT_EQ(size, 160);
    EXPECT_EQ(rvxrFilterGetBufSize({16, 1, 1}, {1, 1, 1}, 1, &size), rvxStsNoError);
    EXPECT_EQ(size, 32 + 64 + 64);
    EXPECT_EQ(rvxrFilterGetBufSize({17, 1, 1}, {1, 1, 1}, 1, &size), rvxStsNoError);
    EXPECT_EQ(size, 32 + 128 + 64);
    // Set back to -1 so that the last check shows the failing calls left it alone. A zero kernel
    // depth is reported before the wrong channel count, and 4096^3 = 2^36 taps are more than an
    // int can count.
    size = -1;
    EXPECT_EQ(rvxrFilterGetBufSize({0, 0, 0}, {0, 0, 0}, 3, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxrFilterGetBufSize({4, 4, 4}, {3, 3, 3}, 3, &size), rvxStsBadChannelCount);
    EXPECT_EQ(rvxrFilterGetBufSize({4, 4, 4}, {3, 3, 0}, 3, &size), rvxStsBadSize);
    EXPECT_EQ(rvxrFilterGetBufSize({4, 4, 4}, {4096, 4096, 4096}, 1, &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);
}

TEST(VolumeFilter, RandomLifeCycles) {
    for (int round = 0; round < 40; ++round) {
        const RvxrVolume kernel = {randomIn(1, 6), randomIn(1, 6), randomIn(1, 6)};
        const RvxrPoint anchor = {randomIn(-2, 7), randomIn(-2, 7), randomIn(-2, 7)};
        const RvxrVolume dst = {randomIn(1, 40), randomIn(1, 4), randomIn(1, 3)};
        // With a bound of 300 the largest kernel, 216 taps, sums to at most 64800 and stays under
        // the paired limit; a bound of 40000 lets taps leave the 16-bit range.
        const int32_t bound = randomBits() % 2 ? 40000 : 300;
        // Setting the lowest bit makes the divisor odd and so never zero: 0 becomes 1 and -70
        // becomes -69. The other branch gives powers of two from 2 to 4096.
        const int divisor = randomBits() % 3 ? randomIn(-70, 70) | 1 : 1 << randomIn(1, 12);
        SCOPED_TRACE(round);
        checkCase({kernel, anchor, dst, -bound, bound, divisor}, randomBits() % 2);
    }
}

}  // namespace
}  // namespace rvx::test
