// What the networks of the fixed 32f masks give for NaNs and zeros of both signs.
#include <xmmintrin.h>

#include "harness.h"

namespace rvx::test {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

/// Filters one column or row of values, all in memory, for the one pixel at their centre.
float medianOfLine(const std::vector<float>& values, bool column) {
    const int n = int(values.size());
    const RvxiSize mask = column ? RvxiSize{1, n} : RvxiSize{n, 1};
    const Image<float> src(column ? Shape{1, n} : Shape{n, 1}, 1, [&](int x, int y, int) { return values[x + y]; });
    Image<float> dst({1, 1});
    int bytes = 0;
    EXPECT_EQ(rvxiFilterMedianBorderGetBufferSize({1, 1}, mask, rvxDataType32f, 1, &bytes), 0);
    const Buffer buffer(bytes);
    EXPECT_EQ(rvxiFilterMedianBorder_32f_C1R(src.data(n / 2 * !column, n / 2 * column), src.step(), dst.data(),
                                             dst.step(), {1, 1}, mask, rvxBorderInMem, 0, buffer.data()),
              0);
    return dst(0, 0);
}

bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

TEST(FloatMedianNetworks, LetTheSecondOperandThroughForNansAndEqualZeros) {
    const struct {
        std::vector<float> values;
        bool column;
        float expected;
    } cases[] = {
        {{1, kNan, 2}, true, kNan},  // a NaN at the centre
        {{kNan, 1, 2}, true, 1},  // above: the centre
        {{3, 1, kNan}, true, 3},  // below: the larger of the others
        {{0.f, -0.f, 0.f}, true, -0.f},  // zeros: the centre, with its sign
        {{1, kNan, 2}, false, kNan},
        {{kNan, 2, 1}, false, 2},  // left: the centre
        {{3, 1, kNan}, false, 1},  // right: the smaller of left and centre
        {{-0.f, 0.f, -0.f, 0.f, -0.f}, true, -0.f},
        {{5, 1, 4, kNan, 2}, true, 2},
        {{5, 1, 4, kNan, 2}, false, kNan},
    };
    for (const auto& c : cases) {
        const float median = medianOfLine(c.values, c.column);
        EXPECT_TRUE(sameBits(median, c.expected)) << &c - cases << ": " << median;
    }
}

TEST(FloatMedianNetworks, GiveTheMiddleOfEachWindowWithoutNans) {
    for (const RvxiSize mask : {RvxiSize{3, 3}, RvxiSize{5, 5}, RvxiSize{1, 5}, RvxiSize{5, 1}})
        for (int i = 0; i < 20; ++i) {
            const Call call{randomRoi(), mask, randomBorder(), randomIn(0, 3) == 0};
            check<Rvx32f>(kBordered32f[0], call, [] {
                const float v = hostileValue<float>();
                return std::isnan(v) || v == 0 ? 1.5f : v;
            });
        }
}

/// The 3 x 3 network on one window, v[row][column]: each column sorted, then the three combined. lo and hi are the
/// processor's, which a denormals-are-zero mode makes take subnormals for zeros.
float networkOf3x3(const float (&v)[3][3]) {
    const auto lo = [](float a, float b) { return _mm_cvtss_f32(_mm_min_ss(_mm_set_ss(a), _mm_set_ss(b))); };
    const auto hi = [](float a, float b) { return _mm_cvtss_f32(_mm_max_ss(_mm_set_ss(a), _mm_set_ss(b))); };
    float low[3], mid[3], high[3];
    for (int c = 0; c < 3; ++c) {
        const float m = lo(v[0][c], v[1][c]), M = hi(v[0][c], v[1][c]), t = hi(v[2][c], m);
        low[c] = lo(m, v[2][c]), mid[c] = lo(t, M), high[c] = hi(t, M);
    }
    const float p = hi(low[1], hi(low[2], low[0])), q = lo(high[1], lo(high[2], high[0]));
    const float r = lo(hi(lo(mid[1], mid[0]), mid[2]), hi(mid[1], mid[0]));
    return lo(hi(p, q), hi(r, lo(p, q)));
}

/// Filters an image of value(y) with a 3 x 3 mask, all windows in memory, and compares every result with the network.
template <class F>
void expectTheNetworkOf3x3(int width, int height, F value) {
    const Image<float> src({width + 2, height + 2, randomIn(0, 3)}, 1, [&](int, int y, int) { return value(y); });
    Image<float> dst({width, height, randomIn(0, 3)});
    int bytes = 0;
    ASSERT_EQ(rvxiFilterMedianBorderGetBufferSize({width, height}, {3, 3}, rvxDataType32f, 1, &bytes), 0);
    const Buffer buffer(bytes);
    ASSERT_EQ(rvxiFilterMedianBorder_32f_C1R(src.data(1, 1), src.step(), dst.data(), dst.step(), {width, height},
                                             {3, 3}, rvxBorderInMem, 0, buffer.data()),
              0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float window[3][3];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) window[r][c] = src(x + c, y + r);
            ASSERT_TRUE(sameBits(dst(x, y), networkOf3x3(window)))
                << width << " wide, at " << x << ", " << y << ": " << dst(x, y);
        }
}

TEST(FloatMedianNetworks, RankThreeByThreeWindowsAsTheNetworkDoesWhateverTheRowsHold) {
    // Rows of values from +0 to +inf alone, and rows where a few NaNs, negative zeros, negative values and subnormals
    // lie among them, so that windows of every mixture meet.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float plain[] = {0.f, std::numeric_limits<float>::min(), 1, 2.5f, 2.5f, 7, 3e38f, kInf};
    const float special[] = {kNan, -kNan, -0.f, -1, -kInf, std::numeric_limits<float>::denorm_min()};
    for (const int width : {1, 7, 9, 16, 17, 67})
        for (int round = 0; round < 8; ++round) {
            std::vector<bool> mixed(11);
            for (auto&& row : mixed) row = randomIn(0, 2) == 0;
            expectTheNetworkOf3x3(width, 9, [&](int y) {
                return mixed[y] && randomIn(0, 7) == 0 ? special[randomIn(0, 5)] : plain[randomIn(0, 7)];
            });
        }
}

TEST(FloatMedianNetworks, RankSubnormalsAsTheProcessorDoesInTheCallersMode) {
    const float values[] = {0.f, std::numeric_limits<float>::denorm_min(), 3e-39f, std::numeric_limits<float>::min(),
                            1};
    const unsigned mode = _mm_getcsr();
    // Without either mode, with denormals-are-zero, with flush-to-zero and with both.
    for (const unsigned modes : {0u, 0x40u, 0x8000u, 0x8040u}) {
        _mm_setcsr(mode | modes);
        expectTheNetworkOf3x3(67, 5, [&](int) { return values[randomIn(0, 4)]; });
        _mm_setcsr(mode);
    }
}

TEST(FloatMedianNetworks, PairRowsOfAOneByFiveMaskWhenTheStepIsAMultipleOf64Bytes) {
    // Rows -2 to 3 of each column. Alone, row 1 meets the NaN among its four middle values and gives it; paired with
    // row 0 it clamps the NaN between the middles of rows -1 to 2.
    const float column[] = {5, 1, 2, 3, 4, kNan};
    const Image<float> src({16, 6}, 1, [&](int, int y, int) { return column[y]; });
    int bytes = 0;
    ASSERT_EQ(rvxiFilterMedianBorderGetBufferSize({16, 2}, {1, 5}, rvxDataType32f, 1, &bytes), 0);
    const Buffer buffer(bytes);
    for (const int padding : {0, 1}) {
        Image<float> dst({16, 2, padding});
        EXPECT_EQ(rvxiFilterMedianBorder_32f_C1R(src.data(0, 2), src.step(), dst.data(), dst.step(), {16, 2}, {1, 5},
                                                 rvxBorderInMem, 0, buffer.data()),
                  0);
        EXPECT_EQ(dst(7, 0), 3);
        EXPECT_TRUE(sameBits(dst(7, 1), padding ? kNan : 2.f)) << dst(7, 1);
    }
}

}  // namespace
}  // namespace rvx::test
