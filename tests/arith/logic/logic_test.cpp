/*
 * Recomputes the elements of the logic functions' results from a scalar rule and compares them,
 * both for the forms with a separate destination and for those that work in place. The forEach
 * helpers hand over a layout and a pair of functions, with a rule unless it is the complement; the
 * check templates build the operands and leave the call and the comparison to expectColors. The
 * last two tests call the exports directly, for a very long row and for the order of the argument
 * checks.
 */
#include "exports.h"
#include "support/support.h"

namespace rvx::test::logic {
namespace {

// T is deduced from the first parameter of `apart`. The in-place form takes no second source: its
// destination starts out as b, so b is the second operand in both calls and one `expected` serves
// them.
template <class T, class... A, class InPlace>
void checkImages(Rule rule, Layout layout, Named<RvxStatus(const T*, A...)> apart, InPlace inPlace) {
    for (const Shape& shape : kOddShapes) {
        const Image<T> a(shape, layout.channels), b(repadded(shape), layout.channels);
        const auto expected = [&](int x, int y, int c) { return T(rule(a(x, y, c), b(x, y, c))); };
        expectColors(
            apart.name, layout, Image<T>(repadded(shape, 1), layout.channels),
            [&](auto& dst) { return apart(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), a.size()); },
            expected);
        expectColors(
            inPlace.name, layout, b,
            [&](auto& dst) { return inPlace(a.data(), a.step(), dst.data(), dst.step(), a.size()); }, expected);
    }
}

/// Mostly within the widest lane, and sometimes large with low bits that would pass for a small count.
template <class T>
Rvx32u randomCount() {
    // 0x100 with a low part of 3 gives 259, which code that kept just the low byte would take for
    // a shift by 3. The low part is at most 33, for 4-byte elements, so the OR leaves the high
    // bits alone.
    const Rvx32u high[] = {0, 0, 0, 0, 0, 0x100, 0x10000, 0xFFFFFF00};
    return high[randomIn(0, 7)] | randomIn<Rvx32u>(0, 8 * sizeof(T) + 1);
}

template <class T, class Constant, class... A, class InPlace>
void checkConstant(Rule rule, Layout layout, Named<RvxStatus(const T*, int, Constant, A...)> apart, InPlace inPlace) {
    using Value = std::remove_const_t<std::remove_pointer_t<Constant>>;
    for (int round = 0; round < 4; ++round) {
        for (const Shape& shape : kOddShapes) {
            const Image<T> src(shape, layout.channels);
            // A constant of the element's own type is an operand and takes random bits; one of
            // another type is a shift count.
            const PerColor<Value> value(layout,
                                        [] { return std::is_same_v<Value, T> ? randomBits() : randomCount<T>(); });
            const auto expected = [&](int x, int y, int c) { return T(rule(src(x, y, c), value.at(c))); };
            expectColors(
                apart.name, layout, Image<T>(repadded(shape), layout.channels),
                [&](auto& dst) { return apart(src.data(), src.step(), value, dst.data(), dst.step(), dst.size()); },
                expected);
            expectColors(
                inPlace.name, layout, src,
                [&](auto& dst) { return inPlace(value, dst.data(), dst.step(), dst.size()); }, expected);
        }
    }
}

void checkComplement(Layout layout, auto apart, auto inPlace) {
    for (const Shape& shape : kOddShapes) {
        const Image<Rvx8u> src(shape, layout.channels);
        const auto expected = [&](int x, int y, int c) { return Rvx8u(255 - src(x, y, c)); };
        expectColors(
            apart.name, layout, Image<Rvx8u>(repadded(shape), layout.channels),
            [&](auto& dst) { return apart(src.data(), src.step(), dst.data(), dst.step(), dst.size()); }, expected);
        expectColors(
            inPlace.name, layout, src, [&](auto& dst) { return inPlace(dst.data(), dst.step(), dst.size()); },
            expected);
    }
}

TEST(Logic, CombinesTwoImages) {
    forEachImagePair([](auto... a) { checkImages(a...); });
}

TEST(Logic, CombinesWithAConstant) {
    forEachConstantPair([](auto... a) { checkConstant(a...); });
}

TEST(Logic, Complements) {
    forEachComplement([](auto... a) { checkComplement(a...); });
}

TEST(Logic, ShiftsByAnyCount) {
    forEachShiftPair([](auto... a) { checkConstant(a...); });
}

TEST(Logic, ARowMayExceed32Bits) {
    // Four channels make 2^31 + 4 bytes, past the largest int. The step below can be 1 because
    // there is no second row to reach.
    constexpr int64_t kWidth = (1 << 29) + 1;
    const auto row = zeroBlock(4 * kWidth);
    rvxiNot_8u_C4IR(row.get(), 1, {kWidth, 1});
    EXPECT_EQ(row[4 * kWidth - 1], 255);
}

// Where a call has several faults, the status tells which check came first: a null pointer wins
// over a step of 0, and a bad step wins over an empty size.
TEST(Logic, ChecksPointersThenStepsThenTheSize) {
    const Image<Rvx8u> image({2, 2}, 3);
    Rvx8u* const p = image.data();
    const Rvx32u counts[3] = {};
    EXPECT_EQ(rvxiAnd_8u_C3R(p, 0, nullptr, 6, p, 6, {0, 2}), rvxStsNullPointer);
    EXPECT_EQ(rvxiAnd_8u_C3R(p, 6, p, 0, p, 6, {0, 2}), rvxStsBadStep);
    EXPECT_EQ(rvxiXor_8u_C3IR(p, 6, p, 6, {2, 0}), rvxStsBadSize);
    EXPECT_EQ(rvxiOrC_8u_C3R(p, 0, nullptr, p, 6, {0, 2}), rvxStsNullPointer);
    EXPECT_EQ(rvxiRShiftC_8u_C3R(p, 6, counts, p, -6, {0, 2}), rvxStsBadStep);
    EXPECT_EQ(rvxiNot_8u_C3IR(p, 6, {-1, 2}), rvxStsBadSize);
    EXPECT_TRUE(image.isUntouched());
}

}  // namespace
}  // namespace rvx::test::logic
