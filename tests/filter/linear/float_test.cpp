// Floating-point kernels, bit for bit against the stated orders of operations.
#include "harness.h"

namespace rvx::test {
namespace {

/// The sum of one window, in each of the orders.
template <class T, class K>
struct Sums {
    const Window<T>& window;
    const Call<K>& call;
    const int kw = call.size.width, kh = call.size.height;

    K product(int r, int c) const { return call.kernel[r * kw + c] * K(window.at(r, c)); }
    K fuse(int r, int c, K sum) const { return std::fma(call.kernel[r * kw + c], K(window.at(r, c)), sum); }

    K eightsFirst() const {
        K sum = product(0, 0);
        // With kw = 11 the first pass adds columns 0 to 7 of each row and the second columns 8 to
        // 10 of each row. Row 0 starts at column 1 because the bare product has already taken (0,
        // 0).
        for (const bool rest : {false, true})
            for (int r = 0; r < kh; ++r)
                for (int c = r == 0; c < kw; ++c)
                    if ((c >= kw / 8 * 8) == rest) sum = fuse(r, c, sum);
        return sum;
    }

    // With `fromProduct` the first term is a bare product, which keeps a sum of negative zeros at
    // -0; a fused step onto +0 would give +0 when rounding to nearest.
    K rowByRow(bool fromProduct, bool turns) const {
        K sum = 0;
        for (int r = 0; r < kh; ++r) {
            // With `turns` and kw = 21, columns 0 to 15 go left to right, then 20 down to 16. A
            // kernel width that is a multiple of 16 has nothing left to turn.
            const int turn = turns ? kw / 16 * 16 : kw;
            for (int c = 0; c < turn; ++c) sum = fromProduct && r + c == 0 ? product(0, 0) : fuse(r, c, sum);
            for (int c = kw - 1; c >= turn; --c) sum = fuse(r, c, sum);
        }
        return sum;
    }

    K plane() const {
        const auto special = {33, 31, 13, 55, 51, 15};
        const auto [width, height] = window.region;
        // Sizes are coded as 10 * kw + kh, so both must be below 10: a 2 x 13 kernel would
        // otherwise pass for 3 x 3. In a region of 53 x 9, a kernel 16 or more wide turns where y
        // = 8 and x < 32.
        return rowByRow(kw < 10 && kh < 10 && std::ranges::count(special, 10 * kw + kh),
                        kw >= 16 && window.y >= height / 4 * 4 && window.x < width / 16 * 16 - 16);
    }

    K inLanes() const {
        const int block = window.channels == 1 ? 32 : 16;
        K sum = 0;
        for (int r = 0; r < kh; ++r) {
            K l[32] = {}, u[8];
            int c = 0;
            // Very wide one-channel rows first fuse single columns into `sum` until the address is
            // a multiple of 64. For 8-bit pixels starting 10 bytes past one, that is 54 columns.
            if (block == 32 && kw >= (sizeof(T) == 1 ? 4800 : 2193))
                for (; c < kw && (window.address(r) + c * sizeof(T)) % 64 != 0; ++c) sum = fuse(r, c, sum);
            // Floats also put a last, partial block into the lanes. Other types leave the
            // remainder to the next loop: with 16 lanes and kw = 19, columns 16 to 18 go straight
            // into `sum`, ahead of the row's folded lanes.
            for (; c + block <= kw || (sizeof(T) == 4 && c < kw); c += block)
                for (int i = 0; i < block && c + i < kw; ++i) l[i] = fuse(r, c + i, l[i]);
            for (; c < kw; ++c) sum = fuse(r, c, sum);
            // The lanes start from zero in each row and are folded by halves, 32 to 16 to 8, and
            // then to one value. The parentheses fix the order of the roundings and must not be
            // regrouped.
            for (int i = 0; i < 16 && block == 32; ++i) l[i] += l[i + 16];
            for (int j = 0; j < 8; ++j) u[j] = l[j] + l[j + 8];
            sum += ((u[7] + u[1]) + (u[5] + u[3])) + ((u[6] + u[0]) + (u[4] + u[2]));
        }
        return sum;
    }

    K tree(int r, int column, int taps, K a) const {
        const auto p = [&](int j) { return product(r, column + j); };
        const auto f = [&](int j, K sum) { return fuse(r, column + j, sum); };
        const int x = window.x, eights = window.region.width / 8 * 8, fours = window.region.width / 4 * 4;
        // In a region 23 wide, eights is 16 and fours is 20. Up to four taps, run is 0 for x < 8,
        // 1 for 8 to 15 and 2 from 16 on; with more taps it is 0 for x < 16, 1 for 16 to 19 and 2
        // from 20 on.
        const int run = taps <= 4 ? (x >= eights - 8) + (x >= eights) : (x >= eights) + (x >= fours);
        // The very first group has no earlier sum, so its trees begin with a product and leave `a`
        // out.
        const bool first = r + column == 0;
        switch (10 * taps + run) {
        case 20: return first ? f(1, p(0)) : f(1, f(0, a));
        // Key 21 is two taps in run 1. Here p(0) is rounded before it is added to `a`, where case
        // 20 fuses the two in one rounding.
        case 21: return first ? f(1, p(0)) : f(1, a + p(0));
        case 22: return first ? f(0, p(1)) : f(1, f(0, a));
        case 30: return first ? f(0, f(2, p(1))) : f(2, f(1, f(0, a)));
        case 31: return first ? f(2, f(1, p(0))) : f(2, f(1, f(0, a)));
        case 32: return first ? f(2, f(0, p(1))) : f(1, f(0, f(2, a)));
        case 40: return first ? f(2, p(1)) + f(3, p(0)) : f(2, p(1)) + f(3, f(0, a));
        case 41: return first ? f(2, f(1, f(3, p(0)))) : f(2, p(1)) + f(3, f(0, a));
        case 42: return first ? f(0, p(3)) + f(1, p(2)) : f(0, p(3)) + f(1, f(2, a));
        case 50: return first ? f(2, f(1, f(3, f(0, p(4))))) : f(2, f(1, f(3, f(0, f(4, a)))));
        case 51: return first ? f(1, f(4, p(0))) + f(2, p(3)) : f(1, f(3, a)) + f(4, f(2, p(0)));
        case 52: return first ? f(4, f(3, f(2, f(0, p(1))))) : f(1, f(0, f(2, f(3, f(4, a)))));
        case 60: return first ? f(5, f(2, f(1, f(3, f(0, p(4)))))) : f(1, f(0, f(5, a))) + f(2, f(3, p(4)));
        case 61: return first ? f(4, f(5, f(1, f(2, f(3, p(0)))))) : f(1, f(2, f(5, p(0))) + f(3, f(4, a)));
        case 62: return first ? f(0, f(3, p(5))) + f(1, f(2, p(4))) : f(4, f(2, f(1, a))) + f(5, f(3, p(0)));
        case 70:
            return first ? (f(3, p(5)) + f(4, p(6))) + f(2, f(1, p(0)))
                         : (f(3, f(5, a)) + f(4, p(6))) + f(2, f(1, p(0)));
        case 71:
            return first ? f(1, f(3, p(4))) + f(2, f(5, f(6, p(0)))) : (f(2, f(4, p(0))) + f(5, f(6, a))) + f(1, p(3));
        case 72:
            return first ? (f(5, p(3)) + f(6, p(4))) + f(2, f(0, p(1)))
                         : (f(5, p(3)) + f(6, f(4, a))) + f(2, f(0, p(1)));
        case 80:
            return first ? (f(1, p(0)) + f(2, p(3))) + (f(4, p(5)) + f(7, p(6)))
                         : (f(1, p(0)) + f(2, p(3))) + (f(4, f(5, a)) + f(7, p(6)));
        case 81:
            return first ? (f(4, p(6)) + f(5, f(7, p(0)))) + f(1, f(2, p(3)))
                         : (f(4, f(6, a)) + f(5, f(7, p(0)))) + f(1, f(2, p(3)));
        case 82:
            return first ? (f(2, p(1)) + f(3, p(0))) + (f(6, p(4)) + f(7, p(5)))
                         : (f(2, p(1)) + f(3, p(0))) + (f(6, p(4)) + f(7, f(5, a)));
        // One tap is left when kw is 9 or 17, for instance. As `inTrees` serves kernels wider than
        // one column, this tap is never the first group, and `a` already holds a sum.
        default: return f(0, a);
        }
    }

    K inTrees() const {
        K sum = 0;
        for (int r = 0; r < kh; ++r)
            for (int c = 0; c + 8 <= kw; c += 8) sum = tree(r, c, 8, sum);
        for (int r = 0; r < kh && kw % 8 != 0; ++r) sum = tree(r, kw / 8 * 8, kw % 8, sum);
        return sum;
    }
};

template <class T, class K>
T expected(const Window<T>& window, const Call<K>& call) {
    const Sums<T, K> sums{window, call};
    const int channels = window.channels;
    const bool narrow = window.region.width < (sizeof(T) == 1 && channels == 4 ? 9 : 8);
    // Sums for double and float pixels run under the caller's rounding control, which `check`
    // leaves in force around the model.
    if constexpr (sizeof(T) == 8) {
        return sums.rowByRow(false, false);
    } else if constexpr (sizeof(T) == 4) {
        return channels == 1 ? sums.plane() : channels == 3 && narrow ? sums.inLanes() : sums.eightsFirst();
    } else {
        const bool trees = std::is_signed_v<T> && channels == 1 && sums.kw > 1 && sums.kh > 1;
        // Sums of integers round to nearest whatever the caller's control, which only a wide region's result follows.
        const float v = float(under(FE_TONEAREST, [&] {
            return (narrow ? sums.inLanes() : trees ? sums.inTrees() : sums.eightsFirst()) + float(call.offset);
        }));
        // A NaN has no nearest integer, so it is settled before the rounding: 0 in narrow regions
        // and for 16u, otherwise the type's maximum, 255 or 32767.
        if (std::isnan(v)) return narrow || std::is_same_v<T, Rvx16u> ? 0 : std::numeric_limits<T>::max();
        // For v = 2.5 a narrow region gives 3 in the financial mode whatever the control is; a
        // wide one ignores the mode and gives 3 under FE_UPWARD, 2 under FE_TONEAREST.
        return saturated<T>(narrow ? roundBy(call.mode, v) : std::nearbyint(v));
    }
}

template <class T, class K>
bool checkFloats(const Export<T>& filter, const Call<K>& call, const std::type_identity_t<std::function<T()>>& pixel) {
    return check(filter, call, pixel, [&](const Window<T>& window) { return expected(window, call); });
}

template <class T>
using CoefficientOf = std::conditional_t<sizeof(T) == 8, double, float>;

/// Quarters as coefficients give many ties, and sums on both sides of the range.
template <class T>
bool checkRounding(const Export<T>& filter, RvxiSize roi, RvxiSize size) {
    auto call = randomCall<CoefficientOf<T>>(roi, size);
    for (auto& coefficient : call.kernel) coefficient = randomIn(-2, 3) / 4.0f;
    if (std::is_unsigned_v<T>) call.offset = randomIn(0, 1) * randomIn(-40, 40);
    return checkFloats(filter, call, randomValue<T>);
}

/// Large terms that cancel let every rounding on the way show in an integer result.
template <class T>
bool checkOrder(const Export<T>& filter, Call<CoefficientOf<T>> call) {
    // An 8-bit term reaches 1e4 * 255 = 2,550,000, where neighbouring floats are 0.25 apart, so a
    // changed order can move the small total that is left after cancelling.
    const float scale = sizeof(T) == 1 ? 1e4f : 1e3f / std::sqrt(float(call.kernel.size()));
    double sum = 0;
    for (auto& coefficient : call.kernel) sum += coefficient = randomIn(-scale, scale);
    // `sum` was taken from the coefficients as stored, so this brings the kernel's total close to
    // 0.5. Pixels of 255 then give about 127.5, well inside the range, where clamping hides no
    // difference.
    call.kernel[randomBits() % call.kernel.size()] -= sum - 0.5;
    return checkFloats(filter, call, [] { return sizeof(T) == 1 ? T(255) : T(randomIn(32764, 32767)); });
}

void forEachExport(const auto& test) {
    for (int i = 0; i < 3; ++i) test(k8u[i]), test(k16s[i]), test(k16u[i]), test(k32f[i]);
    test(k64f);
}

TEST(FloatFilter, BordersAndRoundsEveryRegion) {
    forEachExport([](const auto& filter) {
        for (const RvxiSize size : {RvxiSize{1, 1}, {2, 2}, {3, 3}, {1, 4}, {4, 1}, {2, 5}, {6, 2}})
            for (const RvxiSize roi : {RvxiSize{1, 1}, {3, 9}, {7, 3}, {8, 2}, {9, 6}, {10, 7}, {17, 4}, {70, 11}})
                ASSERT_TRUE(checkRounding(filter, roi, size));
        ASSERT_TRUE(checkRounding(filter, {1101, 7}, {3, 3}));  // several tiles across
        ASSERT_TRUE(checkRounding(filter, {5, 300}, {3, 3}));  // and down
    });
}

TEST(FloatFilter, FillsTilesOfEveryLength) {
    const auto test = [](const auto& filter) {
        for (int width = 300; width <= 350; ++width) ASSERT_TRUE(checkRounding(filter, {width, 14}, {3, 3}));
    };
    test(k8u[0]), test(k8u[1]), test(k16s[0]), test(k16u[0]);
}

TEST(FloatFilter, SumsInTheStatedOrder) {
    forEachExport([]<class T>(const Export<T>& filter) {
        for (const RvxiSize size : {RvxiSize{1, 9}, {11, 1}, {5, 5}, {8, 2}, {16, 3}, {21, 3}, {32, 2}, {71, 2}})
            for (const RvxiSize roi : {RvxiSize{7, 5}, {53, 9}})
                ASSERT_TRUE(checkOrder(filter, randomCall<CoefficientOf<T>>(roi, size)));
    });
}

TEST(FloatFilter, OneChannel16sSumsByColumnAndKernelWidth) {
    for (int width = 2; width <= 17; ++width)
        for (const RvxiSize roi : {RvxiSize{8, 9}, {23, 40}, {width % 5 == 0 ? 1103 : 34, 3}})
            ASSERT_TRUE(checkOrder(k16s[0], {roi, {width, 2}, std::vector<float>(2 * width)}));
}

TEST(FloatFilter, OneChannel16sSumsInBlocksOfRows) {
    for (int width = 2; width <= 17; ++width)
        for (const int height : {3, 4, 7})
            for (const RvxiSize roi : {RvxiSize{width + 9, 2 * height + 5}, {width + 50, height + 6}})
                ASSERT_TRUE(checkOrder(k16s[0], {roi, {width, height}, std::vector<float>(width * height)}));
}

TEST(FloatFilter, VeryWideKernelsAlignTheirLanesInNarrowRegions) {
    // A region 5 wide is narrow, which leads to `inLanes`. The call is built by hand because its
    // default border is wholly in memory, as the `address` used for aligning requires;
    // `randomCall` could draw another.
    const auto test = [](const auto& filter, int from) {
        for (const int width : {from - 1, from, from + 1, from + 40})
            checkOrder(filter, {{5, 4}, {width, 2}, std::vector<float>(2 * width)});
    };
    test(k8u[0], 4800), test(k16u[0], 2193), test(k16s[0], 2193);
}

TEST(FloatFilter, HandlesSumsThatAreNotFiniteOrZero) {
    forEachExport([]<class T>(const Export<T>& filter) {
        for (const float coefficient : {NAN, INFINITY, -INFINITY, 1e30f, -1e30f}) {
            auto call = randomCall<CoefficientOf<T>>({20, 5}, {3, 2});
            call.kernel[1] = coefficient;
            ASSERT_TRUE(checkFloats(filter, call, randomValue<T>));
        }
    });
    // An all-ones kernel over zeros of one sign shows how a sum starts: over -0 a leading product
    // stays -0, while a fused step onto +0 gives +0 to nearest and -0 downward. Sizes 1 x 1, 3 x 5
    // and 4 x 4 are not among the special ones in `plane`.
    for (const auto& filter : k32f)
        for (const RvxiSize size : {RvxiSize{1, 1}, {3, 1}, {1, 3}, {3, 3}, {5, 1}, {1, 5}, {5, 5}, {3, 5}, {4, 4}})
            for (const int rounding : {FE_TONEAREST, FE_DOWNWARD})
                for (const float zero : {0.0f, -0.0f}) {
                    const std::vector<float> ones(size.width * size.height, 1);
                    ASSERT_TRUE(checkFloats(
                        filter, Call<float>{.roi = {9, 1}, .size = size, .kernel = ones, .callerRounding = rounding},
                        [zero] { return zero; }));
                }
}

TEST(FloatFilter, SurvivesRandomCallsWithHostileValues) {
    forEachExport([]<class T>(const Export<T>& filter) {
        for (int i = 0; i < 16; ++i) {
            auto call = randomCall<CoefficientOf<T>>(randomRoi(), {randomIn(1, oneOf({5, 10})), randomIn(1, 4)});
            for (auto& coefficient : call.kernel) coefficient = randomIn(-0.25f, 0.5f);
            if (i % 4 == 0) call.kernel.back() = hostileValue<CoefficientOf<T>>();
            if (std::is_unsigned_v<T>) call.offset = oneOf({0, 3, randomValue<int>()});
            ASSERT_TRUE(checkFloats(filter, call, i % 2 ? randomValue<T> : hostileValue<T>));
        }
    });
}

TEST(FloatFilter, IntegerKernelsWithoutAnExactPathFoldTheirDivisor) {
    const auto test = []<class T>(const Export<T>& filter, RvxiSize size) {
        Call<Rvx16s> integers{{20, 6}, size, {}, rvxBorderMirror, rvxRndFinancial, -77};
        Call<float> floats{{20, 6}, size, {}, rvxBorderMirror, rvxRndFinancial};
        // Each model coefficient is multiplied by 1.0 / -77 in double and then rounded to float;
        // dividing by -77 directly could round differently. Filling both kernels in one step gives
        // them the same draws.
        for (int i = 0; i < size.width * size.height; ++i)
            floats.kernel.push_back(float(integers.kernel.emplace_back(randomIn(-20, 5)) * (1.0 / -77)));
        check(filter, integers, randomValue<T>, [&](const Window<T>& window) { return expected(window, floats); });
    };
    // One-channel 16s kernels appear here with one row or with two columns; the integer tests give
    // that export 3 x 2 and larger.
    test(k16u[0], {3, 3}), test(k16s[1], {3, 3}), test(k16s[2], {4, 2}), test(k16s[0], {2, 3}), test(k16s[0], {5, 1});
}

TEST(Filter64f, MirrorsTheKernelAroundItsAnchor) {
    for (const Shape& shape : kOddShapes) {
        const RvxiSize size{randomIn(1, 5), randomIn(1, 4)};
        const RvxiPoint anchor{randomIn(0, size.width - 1), randomIn(0, size.height - 1)};
        const Image<double> kernel({size.width, size.height}, 1, randomValue<double>), dst(shape);
        const Image<double> src(shape.resized(shape.width + size.width - 1, shape.height + size.height - 1), 1,
                                randomValue<double>);
        int bytes = 0;
        ASSERT_EQ(rvxiFilterGetBufSize_64f_C1R(size, shape.width, &bytes), rvxStsNoError);
        EXPECT_EQ(bytes, 64 * size.width * size.height + 128);
        // The extra byte makes room for passing the buffer from its second byte on, so the filter
        // cannot count on an aligned one.
        const Buffer buffer(bytes + 1);
        // Kernel column i meets source column x + anchor.x - i, so the highest i reaches furthest
        // left. With width 4 and anchor.x = 1 the window runs from x - 2 to x + 1, and `left` is
        // 2.
        const int left = size.width - 1 - anchor.x, top = size.height - 1 - anchor.y;

        ASSERT_EQ(rvxiFilter_64f_C1R(src.data(left, top), src.step(), dst.data(), dst.step(), dst.size(), kernel.data(),
                                     size, anchor, buffer.data() + 1),
                  rvxStsNoError);
        expectPixels("rvxiFilter_64f_C1R", dst, [&](int x, int y, int) {
            double sum = 0;
            for (int j = size.height - 1; j >= 0; --j)
                for (int i = size.width - 1; i >= 0; --i)
                    sum = std::fma(kernel(i, j), src(left + x + anchor.x - i, top + y + anchor.y - j), sum);
            return sum;
        });
    }
}

}  // namespace
}  // namespace rvx::test
