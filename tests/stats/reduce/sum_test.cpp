/*
 * Compares sums and means with values computed by separate code. Integer images are summed in 64
 * bits; float images go through floatSum, which repeats a fixed order of additions, because
 * rounding makes the result depend on it. Both end in expectSums, which turns a channel's sum into
 * a mean where the function calls for one.
 */
#include <rvxip/statistics.h>

#include "tables.h"

namespace rvx::test {
namespace {

template <class T>
void expectSums(const Reduction<T>& f, const Image<T>& src, RvxHint hint, const std::function<double(int)>& sum) {
    const double pixels = double(src.width()) * src.height();
    f.expect(src, src, hint, [&](int c) {
        // With several channels the mean multiplies by the reciprocal, which can differ in the
        // last bit: 49 / 49 is 1, but 49 * (1 / 49) is just below 1 in double.
        return f.is("Sum") ? sum(c) : f.channels == 1 ? sum(c) / pixels : sum(c) * (1 / pixels);
    });
}

template <class T>
void checkIntegers(const Reductions<T>& functions) {
    for (const auto& f : functions) {
        for (const Shape& shape : kAllShapes) {
            const Image<T> src(shape, f.channels, randomValue<T>);
            expectSums(f, src, 0, [&](int c) { return exactSum(src, src, c, [](int64_t, int64_t b) { return b; }); });
        }
    }
}

TEST(Sum, IntegersAreExact) { checkIntegers(kSums8u), checkIntegers(kSums16u), checkIntegers(kSums16s); }

double singleSum(const Image<float>& src, int c) {
    using M = Model<float>;
    M m(src.size(), [&](float sum, int x, int y) { return sum + src(x, y, c); });
    M::Lanes a{}, b{}, d{};
    if (src.channels == 1) {
        m.forEachRow(
            [&] { m.takePairs(a, 16), m.takePairs(b, 8), m.takeBlocks(b, 8), m.takeBlocks(d, 4), m.takeRest(d, 1); });
        M::Lanes u = M::merged(a, b, 8);
        // Float addition is not associative, so the brackets are part of the expected value.
        for (int j = 0; j < 4; ++j) u[j] = (u[j + 4] + d[j]) + u[j];
        return M::halved(u, 4);
    }
    double total = 0;
    m.forEachRow([&] {
        // Cleared for each row, unlike the one-channel lanes above: float rounding stays within a
        // row, and the double total joins the rows.
        a = b = {};
        m.takeBlocks(a, 16), m.takeRest(b, 8);
        const auto g = [f = M::merged(a, b, 8)](int i) { return f[i] + f[i + 4]; };
        total += c == 0 ? g(0) + g(3) + g(2) + g(1) : c == 1 ? g(0) + g(3) + g(1) + g(2) : g(0) + g(2) + g(1) + g(3);
    });
    return total;
}

template <class Real>
double fourChannelSum(const Image<float>& src, int c) {
    Model<Real> m(src.size(), [&](Real sum, int x, int y) { return sum + src(x, y, c); });
    typename Model<Real>::Lanes t{}, u{};
    m.forEachRow([&] { m.takeBlocks(t, 4), m.takeRest(u, 1); });
    // Widening u[0] first makes these last additions double even when the lanes are float.
    return double{u[0]} + t[0] + t[1] + t[2] + t[3];
}

double floatSum(const Image<float>& src, int c, RvxHint hint) {
    using M = Model<double>;
    if (src.channels == 4) return hint == 1 ? fourChannelSum<float>(src, c) : fourChannelSum<double>(src, c);
    M m(src.size(), [&](double sum, int x, int y) { return sum + src(x, y, c); });
    // Narrow images of one or three channels add in this order whatever the hint.
    if (src.width() <= (src.channels == 1 ? 16 : 13)) return m.byRows(8);
    if (hint != 2) return singleSum(src, c);
    if (src.channels == 3) return m.withTail(8);
    M::Lanes e{}, f{};
    m.forEachRow([&] { m.takePairs(e, 8), m.takePairs(f, 4), m.takeBlocks(f, 4), m.takeRest(f, 1); });
    return M::halved(M::merged(e, f, 4), 4);
}

TEST(Sum, FloatsKeepTheirOrderOfAdditions) {
    for (const auto& f : kSums32f) {
        for (const Shape& shape : withAllTails(kAllShapes)) {
            const Image<float> src(shape, f.channels, scatteredFloat);
            for (const RvxHint hint : {0, 1, 2})
                expectSums(f, src, hint, [&](int c) { return floatSum(src, c, hint); });
        }
    }
}

TEST(Sum, TakesAStepOfZeroAndMoreThanTwoToThe31Pixels) {
    // With a step of 0 one row serves for all 32770, so 2147614720 pixels, just over 2^31, need
    // only 65536 bytes.
    const Image<uint8_t> row({65536, 1}, 1, [] { return 255; });
    double result = 0;
    EXPECT_EQ(rvxiMean_8u_C1R(row.data(), 0, {65536, 32770}, &result), rvxStsNoError);
    EXPECT_EQ(result, 255);
}

TEST(Sum, ChecksPointersThenSize) {
    for (const auto& f : kSums32f) {
        // The width is 0 as well, so the null status shows that pointers are checked first.
        EXPECT_EQ(f.failure(false, 4, {0, 1}), rvxStsNullPointer);
        EXPECT_EQ(f.failure(true, 4, {0, 1}, false), rvxStsNullPointer);
        EXPECT_EQ(f.failure(true, 4, {1, 0}), rvxStsBadSize);
    }
}

}  // namespace
}  // namespace rvx::test
