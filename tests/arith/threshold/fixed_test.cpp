/*
 * Checks the fixed thresholds against rules written out for a single value. Each test walks one
 * table of pairs, and its check function deduces the pixel type, goes through shapes and
 * thresholds, and builds a rule that maps a pixel and its channel to the expected result.
 * checkForms then runs the form that works apart and the one in place on the same pixels and
 * compares both with that rule. A last test passes several bad arguments at once to see which
 * status wins.
 */
#include <cmath>

#include "fixed.h"
#include "support/support.h"

namespace rvx::test::threshold {
namespace {

/// Calls both forms with `parameters` on images that often hold the threshold, its negative, or NaN.
template <class T>
void checkForms(Layout layout, const Shape& shape, auto apart, auto inPlace, const PerColor<T>& threshold, auto rule,
                const auto&... parameters) {
    const Image<T> src(shape, layout.channels, [&](int, int, int c) {
        // Of the draws 0 to 7, 0 picks the threshold, 1 its negative, and 2 to 7 all fall to the
        // hostile value. For unsigned types the negative wraps: 5 becomes 251 in 8 bits. The
        // remainder keeps the index within the colours when a layout has more channels than
        // colours.
        const T near = threshold.at(c % layout.colors), values[] = {near, T(-near), hostileValue<T>()};
        return values[std::min(randomIn(0, 7), 2)];
    });
    // Reads `src`, which neither call writes, so the same expectation serves the form in place,
    // whose image starts as a copy.
    const auto expected = [&](int x, int y, int c) { return rule(src(x, y, c), c); };
    expectColors(
        apart.name, layout, Image<T>(repadded(shape), layout.channels),
        [&](auto& dst) { return apart(src.data(), src.step(), dst.data(), dst.step(), dst.size(), parameters...); },
        expected);
    expectColors(
        inPlace.name, layout, src,
        [&](auto& dst) { return inPlace(dst.data(), dst.step(), dst.size(), parameters...); }, expected);
}

/// Calls check(shape, threshold) with ordinary thresholds, zeros and NaN.
template <class T>
void forThresholds(Layout layout, auto check) {
    for (const Shape& shape : kOddShapes) check(shape, PerColor<T>(layout, hostileValue<T>));
    // Integer types have no NaN: quiet_NaN() returns 0 for them, so their second pass repeats the
    // zero threshold.
    for (const T special : {T(0), std::numeric_limits<T>::quiet_NaN()})
        check({40, 2}, PerColor<T>(layout, [&] { return special; }));
}

/// Calls check(isGreater, operator argument if there is one).
template <Sides S>
void forSides(auto check) {
    if constexpr (S == Sides::either) check(false, rvxCmpLess), check(true, rvxCmpGreater);
    else check(S == Sides::greater);
}

template <Sides S, class T, class... A>
void checkClamp(SidesOf<S>, Layout layout, Named<RvxStatus(const T*, A...)> apart, auto inPlace) {
    forThresholds<T>(layout, [&](const Shape& shape, const PerColor<T>& threshold) {
        forSides<S>([&](bool greater, auto... op) {
            const auto rule = [&](T x, int c) {
                const T t = threshold.at(c);
                // The operand order decides what NaN does. In C1 a failed comparison keeps the
                // pixel, so a NaN on either side leaves it alone; with more channels a failed
                // comparison yields the threshold.
                if (layout.channels == 1) return (greater ? x > t : x < t) ? t : x;
                return (greater ? x < t : x > t) ? x : t;
            };
            checkForms(layout, shape, apart, inPlace, threshold, rule, threshold, op...);
        });
    });
}

template <Sides S, class T, class... A>
void checkReplace(SidesOf<S>, Layout layout, Named<RvxStatus(const T*, A...)> apart, auto inPlace) {
    forThresholds<T>(layout, [&](const Shape& shape, const PerColor<T>& threshold) {
        forSides<S>([&](bool greater, auto... op) {
            const PerColor<T> value(layout, hostileValue<T>);
            const auto rule = [&](T x, int c) {
                const T t = threshold.at(c);
                // `!(x >= t)` equals `x < t` except for NaN, where it is true and the pixel is
                // replaced.
                return (greater ? x > t : layout.channels == 1 ? x < t : !(x >= t)) ? value.at(c) : x;
            };
            checkForms(layout, shape, apart, inPlace, threshold, rule, threshold, value, op...);
        });
    });
}

template <class T, class... A>
void checkTwoSided(Layout layout, Named<RvxStatus(const T*, A...)> apart, auto inPlace) {
    forThresholds<T>(layout, [&](const Shape& shape, const PerColor<T>& lower) {
        const PerColor<T> low(layout, randomValue<T>), high(layout, randomValue<T>);
        // Raised to at least the lower threshold, since the functions refuse a pair in the wrong
        // order with rvxStsThresholdOrder.
        const PerColor<T> upper(layout, [&](int, int, int c) { return std::max(hostileValue<T>(), lower.at(c)); });
        const auto rule = [&](T x, int c) { return x > upper.at(c) ? high.at(c) : x >= lower.at(c) ? x : low.at(c); };
        checkForms(layout, shape, apart, inPlace, lower, rule, lower, low, upper, high);
    });
}

TEST(Threshold, Clamps) {
    forEachClampPair([](auto... a) { checkClamp(a...); });
}

TEST(Threshold, Replaces) {
    forEachReplacePair([](auto... a) { checkReplace(a...); });
}

TEST(Threshold, ReplacesOnBothSides) {
    forEachTwoSidedPair([](auto... a) { checkTwoSided(a...); });
}

TEST(Threshold, ChecksArgumentsInOrder) {
    const Image<Rvx8u> image({2, 2}, 4);
    Rvx8u* const p = image.data();
    // The third colour has 4 above 3, so this pair is out of order, yet a null replacement is
    // reported first.
    const Rvx8u lower[] = {1, 2, 4}, upper[] = {1, 3, 3};
    EXPECT_EQ(rvxiThreshold_8u_C3R(nullptr, 0, p, 8, {0, 2}, lower, rvxCmpEq), rvxStsNullPointer);
    EXPECT_EQ(rvxiThreshold_8u_C3R(p, 0, p, 8, {0, 2}, nullptr, rvxCmpEq), rvxStsBadSize);
    EXPECT_EQ(rvxiThreshold_8u_C3R(p, 0, p, 8, {2, 2}, nullptr, rvxCmpEq), rvxStsBadStep);
    EXPECT_EQ(rvxiThreshold_8u_C3R(p, 8, p, 8, {2, 2}, nullptr, rvxCmpEq), rvxStsNullPointer);
    EXPECT_EQ(rvxiThreshold_8u_C3R(p, 8, p, 8, {2, 2}, lower, rvxCmpLessEq), rvxStsNotSupported);
    EXPECT_EQ(rvxiThreshold_Val_8u_C1IR(p, 0, {2, 2}, 1, 2, rvxCmpGreaterEq), rvxStsBadStep);
    EXPECT_EQ(rvxiThreshold_Val_8u_C1IR(p, 8, {2, 2}, 1, 2, -1), rvxStsNotSupported);
    // The unsupported operator wins over the null image here.
    EXPECT_EQ(rvxiThreshold_Val_8u_AC4IR(nullptr, 8, {2, 2}, lower, upper, 5), rvxStsNotSupported);
    EXPECT_EQ(rvxiThreshold_GTVal_8u_C4IR(p, 8, {2, 2}, p, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiThreshold_LTValGTVal_8u_C1R(p, 8, p, -8, {2, 2}, 11, 0, 10, 0), rvxStsBadStep);
    EXPECT_EQ(rvxiThreshold_LTValGTVal_8u_C3IR(p, 8, {2, 2}, lower, p, upper, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiThreshold_LTValGTVal_8u_AC4IR(p, 8, {2, 2}, lower, p, upper, p), rvxStsThresholdOrder);
    EXPECT_TRUE(image.isUntouched());
}

}  // namespace
}  // namespace rvx::test::threshold
