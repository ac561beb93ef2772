/*
 * Tests dot products against scalar models of their additions. Small integer types are held to the
 * exact integer sum, while wider types and the AC4 form must match one particular order of double
 * additions, since rounding makes that order visible. expectedDot gives the value for one channel,
 * and checkDots compares it over many shapes and then tries failing calls. Products over columns
 * are checked apart by checkColumns, including the order of their rows.
 */
#include <rvxip/norm.h>

#include "tables.h"

namespace rvx::test {
namespace {

template <class T>
double expectedDot(const Reduction<T>& f, const Image<T>& a, const Image<T>& b, int c) {
    using M = Model<double>;
    if constexpr (sizeof(T) < 4)
        if (!f.is("AC4")) return exactSum(a, b, c, std::multiplies{});
    M m(b.size(), [&](double sum, int x, int y) { return std::fma(double(a(x, y, c)), double(b(x, y, c)), sum); });
    M::Lanes main{}, tail{};
    // Lanes carry over from row to row and are joined at the end, four of them as (0 + 2) + (1 +
    // 3). AC4 has a single lane, so its pixels are added strictly in reading order.
    if (std::is_integral_v<T> || f.is("AC4")) {
        const int n = f.is("AC4") ? 1 : f.channels == 3 ? 4 : 8 / f.channels;
        m.forEachRow([&] { m.takeRest(main, n); });
        return M::halved(main, n);
    }
    if (f.channels == 3) return m.withTail(8);
    const int n = 4 / f.channels;
    m.forEachRow([&] { m.takeBlocks(main, 4 * n), m.takeRest(tail, 2 * n); });
    const auto z = [&](int i) { return main[i] + main[i + 2 * n]; };
    M::Lanes t{};
    // Evaluated from left to right, so tail lanes enter between the parts of main. One channel has
    // n = 4, and t[0] is ((main[0] + main[8]) + tail[0]) + (main[4] + main[12]) + tail[4].
    for (int i = 0; i < n; ++i) t[i] = z(i) + tail[i] + z(i + n) + tail[i + n];
    return M::halved(t, n);
}

template <class T>
void checkDots(const Reductions<T>& functions, T (*value)() = randomValue) {
    for (const auto& f : functions) {
        for (const Shape& shape : withAllTails(kAllShapes)) {
            const Image<T> a(shape, f.channels, value), b(shape, f.channels, value);
            f.expect(a, b, 0, [&](int c) { return expectedDot(f, a, b, c); });
        }
        EXPECT_EQ(f.failure(false, 0, {0, 1}), rvxStsNullPointer);
        EXPECT_EQ(f.failure(true, 4, {0, 1}), rvxStsBadSize);
        EXPECT_EQ(f.failure(true, 0, {1, 1}), rvxStsBadSize);
    }
}

TEST(DotProd, IsExactOrKeepsItsOrderOfAdditions) {
    checkDots(kDots8u);
    checkDots(kDots16u);
    checkDots(kDots16s);
    checkDots(kDots32u);
    checkDots(kDots32s);
    checkDots(kDots32f, scatteredFloat);
}

TEST(DotProd, Ac4RoundsPixelByPixelBeyond53Bits) {
    const Image<uint16_t> src({1001, 2200}, 4, [](int x, int, int c) { return 65535 - 2 * c - x % 3; });
    const Reduction f = RVX_NAMED(rvxiDotProd_16u64f_AC4R);
    // About 2.2 million products near 2^32 add up to more than 2^53, where doubles must round. If
    // both sums agreed here, the next check could not tell them apart.
    ASSERT_NE(expectedDot(f, src, src, 0), exactSum(src, src, 0, std::multiplies{}));
    f.expect(src, src, 0, [&](int c) { return expectedDot(f, src, src, c); });
}

template <class T, class F>
void checkColumns(F f) {
    const std::vector<int> orders[] = {{0}, {0, 1}, {1, 0, 2}, {1, 0, 2, 3}, {1, 0, 2, 5, 4, 3, 8, 7, 6, 9, 10}};
    for (const auto& order : orders) {
        for (const int width : {1, 67, 4500}) {
            const int count = int(order.size());
            const Image<T> src({width, count, 0, Guard::behind, 1}, 1, randomValue<T>),
                weights({count, 1}, 1, randomValue<T>), dst({width, 1});
            std::vector<const T*> rows;
            for (int y = 0; y < count; ++y) rows.push_back(src.data(0, y));
            ASSERT_EQ(f(rows.data(), weights.data(), count, dst.data(), width), rvxStsNoError);
            expectPixels(f.name, dst, [&](int x, int, int) {
                T sum = 0;
                for (const int y : order) sum = std::fma(weights(y, 0), src(x, y), sum);
                return sum;
            });
        }
    }

    const T infinity = std::numeric_limits<T>::infinity(), two = 2, weights[] = {-0.0, 3, 1};
    const T* rows[] = {&infinity, &two, &two, nullptr};
    T result = 7;
    EXPECT_EQ(f(rows, weights, 4, &result, 1), rvxStsNullPointer);
    // The fourth row is still null, so this also shows that the width is checked before the row
    // pointers.
    EXPECT_EQ(f(rows, weights, 4, &result, 0), rvxStsBadSize);
    EXPECT_EQ(f(rows, weights, 0, nullptr, 1), rvxStsNullPointer);
    EXPECT_EQ(result, 7);
    // Minus zero times infinity would be NaN, so a result of 3 * 2 = 6 proves that the first row
    // was left out.
    f(rows, weights, 2, &result, 1);
    EXPECT_EQ(result, 6) << "a first weight of zero hides its row";
    f(rows, weights, 3, &result, 1);
    EXPECT_TRUE(std::isnan(result)) << "but not among three";
}

TEST(DotProdCol, AddsTheRowsInTheirOrder) {
    checkColumns<float>(RVX_NAMED(rvxiDotProdCol_32f_L2));
    checkColumns<double>(RVX_NAMED(rvxiDotProdCol_64f_L2));
}

}  // namespace
}  // namespace rvx::test
