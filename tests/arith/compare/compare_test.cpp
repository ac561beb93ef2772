/*
 * Checks the comparison, counting and binary exports against a model worked out pixel by pixel in
 * plain C++. The tables of exports.h hand each export to a check template, which deduces the
 * element type and the kind of constant or last argument from its signature. The check draws its
 * images from fewValues and resembling, so that equal values, infinities and NaNs meet often, and
 * passes expectColors both the call and a lambda that gives the expected value. The remaining
 * tests pin single cases: exception flags, the caller's floating-point modes, large counts and
 * which of several bad arguments is reported.
 */
#include <array>
#include <cfenv>
#include <cmath>

#include "exports.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test::compare {
namespace {

/// A few values on both sides of the sign bit, so that all channels of a pixel often agree.
template <class T>
T fewValues() {
    using Range = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        // The bounds of randomIn take in both ends, so its upper bound has to follow the number of
        // values here.
        const T values[] = {
            0.0f, -0.0f, 1, 1.5, -Range::max(), Range::infinity(), Range::quiet_NaN(), Range::denorm_min()};
        return values[randomIn(0, 7)];
    } else {
        // For 8u these are 0, 255, 127, 128 and 0 again; for 16s they are 0, -1, 16383, -16384 and
        // -32768.
        const T values[] = {0, T(-1), T(Range::max() / 2), T(Range::min() + Range::max() / 2 + 1), Range::min()};
        return values[randomIn(0, 4)];
    }
}

/// Half of its values are those of other(x, y, c).
template <class T>
Image<T> resembling(const Shape& shape, Layout layout, auto other) {
    // The test of the channel comes first, so other is not asked about a channel past the colours.
    // Such a channel gets a value of its own, which lets a mask that wrongly heeds it differ from
    // the model.
    return Image<T>(shape, layout.channels, [&](int x, int y, int c) {
        return c < layout.colors && randomIn(0, 1) ? other(x, y, c) : fewValues<T>();
    });
}

// The operator is the index, so the answers must stand in the order of the values of RvxCmpOp:
// rvxCmpGreaterEq picks answers[3]. A double holds each 8u, 16u, 16s and 32f value exactly, so
// widening changes no answer. With a NaN on either side all five are false.
bool holds(RvxCmpOp op, double a, double b) {
    const bool answers[] = {a<b, a <= b, a == b, a >= b, a> b};
    return answers[op];
}

// The mask has one channel however many the source has: a pixel is 255 only if all its colours
// pass. Results of true, true and false for three colours give 0.
void expectMask(const char* what, const Shape& shape, Layout layout, auto call, auto passes) {
    expectColors(what, kC1, Image<Rvx8u>(repadded(shape, 1)), call, [&](int x, int y, int) {
        bool all = true;
        for (int c = 0; c < layout.colors; ++c) all &= passes(x, y, c);
        return Rvx8u(all ? 255 : 0);
    });
}

// Last is deduced as float for the tolerance exports and as RvxCmpOp for the others. One pair of
// images serves all last arguments of a shape.
template <class T, class Last>
void checkImages(Layout layout, Named<RvxStatus(const T*, int, const T*, int, Rvx8u*, int, RvxiSize, Last)> compare) {
    for (const Shape& shape : kOddShapes) {
        const Image<T> a(shape, layout.channels, fewValues<T>), b = resembling<T>(repadded(shape), layout, a);
        for (const Last last : lastArguments<Last>()) {
            expectMask(
                compare.name, shape, layout,
                [&](auto& dst) {
                    return compare(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), a.size(), last);
                },
                [&](int x, int y, int c) {
                    // The difference of two equal infinities is NaN, so they fail even a tolerance
                    // of INFINITY, while an infinity and a finite value pass it. A tolerance of
                    // -0.0f still passes equal finite values, and one of NaN passes nothing.
                    if constexpr (std::is_same_v<Last, float>) return std::abs(a(x, y, c) - b(x, y, c)) <= last;
                    else return holds(last, a(x, y, c), b(x, y, c));
                });
        }
    }
}

template <class T, class Constant, class Last>
void checkConstant(Layout layout, Named<RvxStatus(const T*, int, Constant, Rvx8u*, int, RvxiSize, Last)> compare) {
    for (const Shape& shape : kOddShapes) {
        for (const Last last : lastArguments<Last>()) {
            // The constant is drawn before the source, because the source copies about half of its
            // colours from it.
            const PerColor<T> value(layout, fewValues<T>);
            const Image<T> src = resembling<T>(shape, layout, [&](int, int, int c) { return value.at(c); });
            expectMask(
                compare.name, shape, layout,
                [&](auto& dst) {
                    return compare(src.data(), src.step(), value, dst.data(), dst.step(), src.size(), last);
                },
                [&](int x, int y, int c) {
                    const T a = src(x, y, c), b = value.at(c);
                    // A NaN in the pixel or the constant passes rvxCmpGreaterEq and rvxCmpGreater
                    // here, unlike in checkImages, where it fails every operator. So NaN against 1
                    // is expected to pass as "greater".
                    if constexpr (std::is_same_v<Last, float>) return std::abs(a - b) <= last;
                    else return std::isunordered(double(a), double(b)) ? last >= rvxCmpGreaterEq : holds(last, a, b);
                });
        }
    }
}

TEST(Compare, MasksPixelsOfTwoImages) {
    // A template has no single address to pass on, so a generic lambda wraps it and each row of
    // the table picks its own types.
    forEachImageCompare([](auto... a) { checkImages(a...); });
}

TEST(Compare, MasksPixelsAgainstAConstant) {
    forEachConstantCompare([](auto... a) { checkConstant(a...); });
}

TEST(Compare, OnlyOrderingSignalsOnAQuietNan) {
    const float nan = NAN;
    Rvx8u mask;
    for (const RvxCmpOp op : lastArguments<RvxCmpOp>()) {
        // The flag is sticky: left set by one operator, it would be blamed on the next.
        std::feclearexcept(FE_INVALID);
        rvxiCompareC_32f_C1R(&nan, 4, 1, &mask, 1, {1, 1}, op);
        // The constant is an ordinary 1, so the NaN pixel is the sole cause of the flag. Equality
        // has to leave it clear, and the four ordering operators have to raise it.
        EXPECT_EQ(std::fetestexcept(FE_INVALID) != 0, op != rvxCmpEq);
    }
}

TEST(Compare, ToleranceIsTheSameInEveryMode) {
    // |3 + 2^-22 - 1e-8| is just above 3, and |-3 - 1e-8| just below: only to nearest do they round to either side.
    // And two normal values a subnormal step apart, whose difference would be flushed to zero, which is within 0.
    const float pixels[2] = {3.0000002f, -3.0f}, others[2] = {1e-8f, 1e-8f};
    // They differ by 2^-148, which is below the smallest normal float, 2^-126. A tolerance of 0
    // must tell them apart.
    const float normal = 0x1.000002p-125f, nextBelow = 0x1p-125f;
    inEveryCallerMode(
        [&] {
            // Against the constant, against the others, then the two values a subnormal step apart.
            std::array<Rvx8u, 5> masks = {7, 7, 7, 7, 7};
            // Each mask starts as 7, which is neither 0 nor 255, so a byte that no call writes
            // shows up.
            EXPECT_EQ(rvxiCompareEqualEpsC_32f_C1R(pixels, 8, 1e-8f, &masks[0], 2, {2, 1}, 3), rvxStsNoError);
            EXPECT_EQ(rvxiCompareEqualEps_32f_C1R(pixels, 8, others, 8, &masks[2], 2, {2, 1}, 3), rvxStsNoError);
            EXPECT_EQ(rvxiCompareEqualEps_32f_C1R(&normal, 4, &nextBelow, 4, &masks[4], 1, {1, 1}, 0), rvxStsNoError);
            return masks;
        },
        [](CallerMode mode, const std::array<Rvx8u, 5>& masks) {
            // To nearest, the first difference rounds to 3.0000002 and fails, the second to 3 and
            // passes. Toward zero the first would pass too, and downward the second would fail.
            EXPECT_EQ(masks, (std::array<Rvx8u, 5>{0, 255, 0, 255, 0})) << nameOf(mode);
        });
}

template <class T, class... A>
void checkCount(Layout layout, Named<RvxStatus(const T*, A...)> count) {
    for (int round = 0; round < 8; ++round) {
        for (const Shape& shape : kOddShapes) {
            const Image<T> src(shape, layout.channels, fewValues<T>);
            // An upper bound below the lower one would be refused, so it is raised to it: lower 1
            // and a draw of -1 give 1. A NaN on either side is not less, so it stays as drawn.
            const PerColor<T> lower(layout, fewValues<T>), upper(layout, [&](int, int, int c) {
                const T value = fewValues<T>();
                return value < lower.at(c) ? lower.at(c) : value;
            });
            expectColors(
                count.name, layout, Image<int>({1, 1}, layout.colors),
                [&](auto& counts) { return count(src.data(), src.step(), src.size(), counts.data(), lower, upper); },
                [&](int, int, int c) {
                    // The lower bound is tested as "not less", so a NaN there excludes no ordinary
                    // value. A NaN as upper bound or as pixel counts nothing.
                    int inside = 0;
                    for (int y = 0; y < shape.height; ++y)
                        for (int x = 0; x < shape.width; ++x)
                            inside += src(x, y, c) <= upper.at(c) && !(src(x, y, c) < lower.at(c));
                    return inside;
                });
        }
    }
}

TEST(CountInRange, CountsEachColor) {
    forEachCount([](auto... a) { checkCount(a...); });
}

TEST(CountInRange, IsExactOnWideRowsAndStopsAtTheLargestCount) {
    const std::vector<Rvx8u> zeros(1 << 20);
    const Rvx8u lower[] = {0, 1, 0}, upper[] = {0, 9, 255};
    int counts[3];
    // With a step of 1 the second row starts one byte after the first, and both lie within 900,001
    // bytes. The middle channel counts nothing, since its range of 1 to 9 leaves out zero.
    ASSERT_EQ(rvxiCountInRange_8u_C3R(zeros.data(), 1, {300'000, 2}, counts, lower, upper), rvxStsNoError);
    EXPECT_EQ(std::vector(counts, counts + 3), std::vector({600'000, 0, 600'000}));
    // A step of 1 makes 2^31 pixels of few bytes.
    ASSERT_EQ(rvxiCountInRange_8u_C1R(zeros.data(), 1, {1 << 16, 1 << 15}, counts, 0, 0), rvxStsNoError);
    // The pixels number one more than INT32_MAX, so the count must stop there and not wrap to a
    // negative value.
    EXPECT_EQ(counts[0], INT32_MAX);
}

template <class T, class... A, class Expand>
void checkBinary(Named<RvxStatus(const T*, A...)> pack, Expand expand) {
    for (const int offset : {0, 1, 7, 8, 13}) {
        for (const Shape& shape : {Shape{1, 2}, {3, 2, 1, Guard::inFront}, {59, 2}, {63, 2, 1}, {64, 2}, {203, 3, 2}}) {
            // Whole bytes of the offset do not move the row: 8 acts as 0, and 13 as 5.
            const int first = offset % 8;
            const Image<T> gray(shape, 1, fewValues<T>);
            const Image<Rvx8u> bits(shape.resized((first + shape.width + 7) / 8, shape.height));
            const T threshold = fewValues<T>(), zero = hostileValue<T>(), one = hostileValue<T>();

            expectColors(
                pack.name, kC1, bits,
                [&](auto& dst) {
                    return pack(gray.data(), gray.step(), dst.data(), dst.step(), offset, gray.size(), threshold);
                },
                [&](int byte, int y, int) {
                    Rvx8u value = 0;
                    // Pixels fill each byte from its lowest bit, and bits outside the row keep
                    // their old value. With offset 13 and width 3, x starts at -5: bits 0 to 4 are
                    // kept and bits 5 to 7 hold pixels 0 to 2.
                    for (int bit = 0, x = 8 * byte - first; bit < 8; ++bit, ++x)
                        value |= (x >= 0 && x < shape.width ? gray(x, y) > threshold : bits(byte, y) >> bit & 1) << bit;
                    return value;
                });
            expectColors(
                expand.name, kC1, gray,
                [&](auto& dst) {
                    return expand(bits.data(), bits.step(), offset, dst.data(), dst.step(), dst.size(), zero, one);
                },
                [&](int x, int y, int) { return bits((first + x) / 8, y) >> (first + x) % 8 & 1 ? one : zero; });
        }
    }
}

TEST(Binary, PacksAndExpandsAtAnyOffset) {
    forEachBinaryPair([](auto... a) { checkBinary(a...); });
}

TEST(Compare, ChecksArgumentsInOrder) {
    const Image<float> image({2, 2}, 3);
    const Image<Rvx8u> mask({2, 2});
    const Image<int> counts({3, 1});
    // Only the third pair is reversed, 2 above 1; the NaN in the second is not greater than its
    // upper bound.
    const float *p = image.data(), lower[] = {0, NAN, 2}, upper[] = {0, 0, 1};
    Rvx8u* const m = mask.data();
    // Most calls here have several faults, and the status shows which is found first: a null
    // pointer, then a step, then a size, then the operator, tolerance or range.
    EXPECT_EQ(rvxiCompare_32f_C3R(p, 0, nullptr, 24, m, 2, {0, 2}, 5), rvxStsNullPointer);
    EXPECT_EQ(rvxiCompare_32f_C3R(p, 24, p, 0, m, 2, {0, 2}, 5), rvxStsBadStep);
    EXPECT_EQ(rvxiCompare_32f_C3R(p, 24, p, 24, m, 2, {0, 2}, 5), rvxStsBadSize);
    EXPECT_EQ(rvxiCompare_32f_C3R(p, 24, p, 24, m, 2, {2, 2}, 5), rvxStsNotSupported);
    EXPECT_EQ(rvxiCompareC_32f_C3R(p, 0, nullptr, m, 2, {2, 2}, -1), rvxStsNullPointer);
    EXPECT_EQ(rvxiCompareC_32f_C3R(p, 24, p, m, 2, {2, 2}, -1), rvxStsNotSupported);
    EXPECT_EQ(rvxiCompareEqualEps_32f_C3R(p, 24, p, 24, m, 2, {2, 0}, -1), rvxStsBadSize);
    EXPECT_EQ(rvxiCompareEqualEpsC_32f_C1R(p, 24, 0, m, -2, {2, 0}, -1), rvxStsBadStep);
    // Even a subnormal tolerance below zero is refused, though -0.0f is accepted by the checks
    // above.
    EXPECT_EQ(rvxiCompareEqualEpsC_32f_C1R(p, 24, 0, m, 2, {2, 2}, -1e-40f), rvxStsNegativeEpsilon);

    EXPECT_EQ(rvxiCountInRange_32f_C3R(p, 0, {0, 2}, counts.data(), lower, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiCountInRange_32f_C3R(p, 0, {0, 2}, counts.data(), lower, upper), rvxStsBadStep);
    EXPECT_EQ(rvxiCountInRange_32f_C3R(p, 24, {0, 2}, counts.data(), lower, upper), rvxStsBadSize);
    EXPECT_EQ(rvxiCountInRange_32f_C3R(p, 24, {2, 2}, counts.data(), lower, upper), rvxStsRangeOrder);

    EXPECT_EQ(rvxiGrayToBin_32f1u_C1R(p, 0, nullptr, 2, 0, {0, 2}, 0), rvxStsNullPointer);
    // Here the size is reported ahead of the step, the reverse of rvxiCompare above.
    EXPECT_EQ(rvxiGrayToBin_32f1u_C1R(p, 0, m, 2, 0, {0, 2}, 0), rvxStsBadSize);
    EXPECT_EQ(rvxiBinToGray_1u32f_C1R(m, 0, -1, image.data(), 24, {2, 2}, 0, 1), rvxStsBadStep);
    // A negative offset counts as a bad size, and is reported only once the step is good.
    EXPECT_EQ(rvxiBinToGray_1u32f_C1R(m, 2, -1, image.data(), 24, {2, 2}, 0, 1), rvxStsBadSize);
    // A refused call must not have written to any destination.
    EXPECT_TRUE(image.isUntouched() && mask.isUntouched() && counts.isUntouched());
}

}  // namespace
}  // namespace rvx::test::compare
