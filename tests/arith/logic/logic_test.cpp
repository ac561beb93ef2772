#include <rvxip/logic.h>

#include "support/layout.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using Rule = int64_t (*)(int64_t x, int64_t y);
constexpr Rule kAnd = [](int64_t x, int64_t y) { return x & y; };
constexpr Rule kOr = [](int64_t x, int64_t y) { return x | y; };
constexpr Rule kXor = [](int64_t x, int64_t y) { return x ^ y; };
constexpr Rule kLeft = [](int64_t x, int64_t count) { return count < 32 ? x << count : 0; };
constexpr Rule kRight = [](int64_t x, int64_t count) { return x >> std::min<int64_t>(count, 32); };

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
    const Rvx32u high[] = {0, 0, 0, 0, 0, 0x100, 0x10000, 0xFFFFFF00};
    return high[randomIn(0, 7)] | randomIn<Rvx32u>(0, 8 * sizeof(T) + 1);
}

template <class T, class Constant, class... A, class InPlace>
void checkConstant(Rule rule, Layout layout, Named<RvxStatus(const T*, int, Constant, A...)> apart, InPlace inPlace) {
    using Value = std::remove_const_t<std::remove_pointer_t<Constant>>;
    for (int round = 0; round < 4; ++round) {
        for (const Shape& shape : kOddShapes) {
            const Image<T> src(shape, layout.channels);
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
    checkImages(kAnd, kC1, RVX_NAMED(rvxiAnd_8u_C1R), RVX_NAMED(rvxiAnd_8u_C1IR));
    checkImages(kAnd, kC3, RVX_NAMED(rvxiAnd_8u_C3R), RVX_NAMED(rvxiAnd_8u_C3IR));
    checkImages(kAnd, kC4, RVX_NAMED(rvxiAnd_8u_C4R), RVX_NAMED(rvxiAnd_8u_C4IR));
    checkImages(kAnd, kAC4, RVX_NAMED(rvxiAnd_8u_AC4R), RVX_NAMED(rvxiAnd_8u_AC4IR));
    checkImages(kAnd, kC1, RVX_NAMED(rvxiAnd_16u_C1R), RVX_NAMED(rvxiAnd_16u_C1IR));
    checkImages(kAnd, kC3, RVX_NAMED(rvxiAnd_16u_C3R), RVX_NAMED(rvxiAnd_16u_C3IR));
    checkImages(kAnd, kC4, RVX_NAMED(rvxiAnd_16u_C4R), RVX_NAMED(rvxiAnd_16u_C4IR));
    checkImages(kAnd, kAC4, RVX_NAMED(rvxiAnd_16u_AC4R), RVX_NAMED(rvxiAnd_16u_AC4IR));
    checkImages(kAnd, kC1, RVX_NAMED(rvxiAnd_32s_C1R), RVX_NAMED(rvxiAnd_32s_C1IR));
    checkImages(kAnd, kC3, RVX_NAMED(rvxiAnd_32s_C3R), RVX_NAMED(rvxiAnd_32s_C3IR));
    checkImages(kAnd, kC4, RVX_NAMED(rvxiAnd_32s_C4R), RVX_NAMED(rvxiAnd_32s_C4IR));
    checkImages(kAnd, kAC4, RVX_NAMED(rvxiAnd_32s_AC4R), RVX_NAMED(rvxiAnd_32s_AC4IR));
    checkImages(kOr, kC1, RVX_NAMED(rvxiOr_8u_C1R), RVX_NAMED(rvxiOr_8u_C1IR));
    checkImages(kOr, kC3, RVX_NAMED(rvxiOr_8u_C3R), RVX_NAMED(rvxiOr_8u_C3IR));
    checkImages(kOr, kC4, RVX_NAMED(rvxiOr_8u_C4R), RVX_NAMED(rvxiOr_8u_C4IR));
    checkImages(kOr, kAC4, RVX_NAMED(rvxiOr_8u_AC4R), RVX_NAMED(rvxiOr_8u_AC4IR));
    checkImages(kOr, kC1, RVX_NAMED(rvxiOr_16u_C1R), RVX_NAMED(rvxiOr_16u_C1IR));
    checkImages(kOr, kC3, RVX_NAMED(rvxiOr_16u_C3R), RVX_NAMED(rvxiOr_16u_C3IR));
    checkImages(kOr, kC4, RVX_NAMED(rvxiOr_16u_C4R), RVX_NAMED(rvxiOr_16u_C4IR));
    checkImages(kOr, kAC4, RVX_NAMED(rvxiOr_16u_AC4R), RVX_NAMED(rvxiOr_16u_AC4IR));
    checkImages(kOr, kC1, RVX_NAMED(rvxiOr_32s_C1R), RVX_NAMED(rvxiOr_32s_C1IR));
    checkImages(kOr, kC3, RVX_NAMED(rvxiOr_32s_C3R), RVX_NAMED(rvxiOr_32s_C3IR));
    checkImages(kOr, kC4, RVX_NAMED(rvxiOr_32s_C4R), RVX_NAMED(rvxiOr_32s_C4IR));
    checkImages(kOr, kAC4, RVX_NAMED(rvxiOr_32s_AC4R), RVX_NAMED(rvxiOr_32s_AC4IR));
    checkImages(kXor, kC1, RVX_NAMED(rvxiXor_8u_C1R), RVX_NAMED(rvxiXor_8u_C1IR));
    checkImages(kXor, kC3, RVX_NAMED(rvxiXor_8u_C3R), RVX_NAMED(rvxiXor_8u_C3IR));
    checkImages(kXor, kC4, RVX_NAMED(rvxiXor_8u_C4R), RVX_NAMED(rvxiXor_8u_C4IR));
    checkImages(kXor, kAC4, RVX_NAMED(rvxiXor_8u_AC4R), RVX_NAMED(rvxiXor_8u_AC4IR));
    checkImages(kXor, kC1, RVX_NAMED(rvxiXor_16u_C1R), RVX_NAMED(rvxiXor_16u_C1IR));
    checkImages(kXor, kC3, RVX_NAMED(rvxiXor_16u_C3R), RVX_NAMED(rvxiXor_16u_C3IR));
    checkImages(kXor, kC4, RVX_NAMED(rvxiXor_16u_C4R), RVX_NAMED(rvxiXor_16u_C4IR));
    checkImages(kXor, kAC4, RVX_NAMED(rvxiXor_16u_AC4R), RVX_NAMED(rvxiXor_16u_AC4IR));
    checkImages(kXor, kC1, RVX_NAMED(rvxiXor_32s_C1R), RVX_NAMED(rvxiXor_32s_C1IR));
    checkImages(kXor, kC3, RVX_NAMED(rvxiXor_32s_C3R), RVX_NAMED(rvxiXor_32s_C3IR));
    checkImages(kXor, kC4, RVX_NAMED(rvxiXor_32s_C4R), RVX_NAMED(rvxiXor_32s_C4IR));
    checkImages(kXor, kAC4, RVX_NAMED(rvxiXor_32s_AC4R), RVX_NAMED(rvxiXor_32s_AC4IR));
}

TEST(Logic, CombinesWithAConstant) {
    checkConstant(kAnd, kC1, RVX_NAMED(rvxiAndC_8u_C1R), RVX_NAMED(rvxiAndC_8u_C1IR));
    checkConstant(kAnd, kC3, RVX_NAMED(rvxiAndC_8u_C3R), RVX_NAMED(rvxiAndC_8u_C3IR));
    checkConstant(kAnd, kC4, RVX_NAMED(rvxiAndC_8u_C4R), RVX_NAMED(rvxiAndC_8u_C4IR));
    checkConstant(kAnd, kAC4, RVX_NAMED(rvxiAndC_8u_AC4R), RVX_NAMED(rvxiAndC_8u_AC4IR));
    checkConstant(kAnd, kC1, RVX_NAMED(rvxiAndC_16u_C1R), RVX_NAMED(rvxiAndC_16u_C1IR));
    checkConstant(kAnd, kC3, RVX_NAMED(rvxiAndC_16u_C3R), RVX_NAMED(rvxiAndC_16u_C3IR));
    checkConstant(kAnd, kC4, RVX_NAMED(rvxiAndC_16u_C4R), RVX_NAMED(rvxiAndC_16u_C4IR));
    checkConstant(kAnd, kAC4, RVX_NAMED(rvxiAndC_16u_AC4R), RVX_NAMED(rvxiAndC_16u_AC4IR));
    checkConstant(kAnd, kC1, RVX_NAMED(rvxiAndC_32s_C1R), RVX_NAMED(rvxiAndC_32s_C1IR));
    checkConstant(kAnd, kC3, RVX_NAMED(rvxiAndC_32s_C3R), RVX_NAMED(rvxiAndC_32s_C3IR));
    checkConstant(kAnd, kC4, RVX_NAMED(rvxiAndC_32s_C4R), RVX_NAMED(rvxiAndC_32s_C4IR));
    checkConstant(kAnd, kAC4, RVX_NAMED(rvxiAndC_32s_AC4R), RVX_NAMED(rvxiAndC_32s_AC4IR));
    checkConstant(kOr, kC1, RVX_NAMED(rvxiOrC_8u_C1R), RVX_NAMED(rvxiOrC_8u_C1IR));
    checkConstant(kOr, kC3, RVX_NAMED(rvxiOrC_8u_C3R), RVX_NAMED(rvxiOrC_8u_C3IR));
    checkConstant(kOr, kC4, RVX_NAMED(rvxiOrC_8u_C4R), RVX_NAMED(rvxiOrC_8u_C4IR));
    checkConstant(kOr, kAC4, RVX_NAMED(rvxiOrC_8u_AC4R), RVX_NAMED(rvxiOrC_8u_AC4IR));
    checkConstant(kOr, kC1, RVX_NAMED(rvxiOrC_16u_C1R), RVX_NAMED(rvxiOrC_16u_C1IR));
    checkConstant(kOr, kC3, RVX_NAMED(rvxiOrC_16u_C3R), RVX_NAMED(rvxiOrC_16u_C3IR));
    checkConstant(kOr, kC4, RVX_NAMED(rvxiOrC_16u_C4R), RVX_NAMED(rvxiOrC_16u_C4IR));
    checkConstant(kOr, kAC4, RVX_NAMED(rvxiOrC_16u_AC4R), RVX_NAMED(rvxiOrC_16u_AC4IR));
    checkConstant(kOr, kC1, RVX_NAMED(rvxiOrC_32s_C1R), RVX_NAMED(rvxiOrC_32s_C1IR));
    checkConstant(kOr, kC3, RVX_NAMED(rvxiOrC_32s_C3R), RVX_NAMED(rvxiOrC_32s_C3IR));
    checkConstant(kOr, kC4, RVX_NAMED(rvxiOrC_32s_C4R), RVX_NAMED(rvxiOrC_32s_C4IR));
    checkConstant(kOr, kAC4, RVX_NAMED(rvxiOrC_32s_AC4R), RVX_NAMED(rvxiOrC_32s_AC4IR));
    checkConstant(kXor, kC1, RVX_NAMED(rvxiXorC_8u_C1R), RVX_NAMED(rvxiXorC_8u_C1IR));
    checkConstant(kXor, kC3, RVX_NAMED(rvxiXorC_8u_C3R), RVX_NAMED(rvxiXorC_8u_C3IR));
    checkConstant(kXor, kC4, RVX_NAMED(rvxiXorC_8u_C4R), RVX_NAMED(rvxiXorC_8u_C4IR));
    checkConstant(kXor, kAC4, RVX_NAMED(rvxiXorC_8u_AC4R), RVX_NAMED(rvxiXorC_8u_AC4IR));
    checkConstant(kXor, kC1, RVX_NAMED(rvxiXorC_16u_C1R), RVX_NAMED(rvxiXorC_16u_C1IR));
    checkConstant(kXor, kC3, RVX_NAMED(rvxiXorC_16u_C3R), RVX_NAMED(rvxiXorC_16u_C3IR));
    checkConstant(kXor, kC4, RVX_NAMED(rvxiXorC_16u_C4R), RVX_NAMED(rvxiXorC_16u_C4IR));
    checkConstant(kXor, kAC4, RVX_NAMED(rvxiXorC_16u_AC4R), RVX_NAMED(rvxiXorC_16u_AC4IR));
    checkConstant(kXor, kC1, RVX_NAMED(rvxiXorC_32s_C1R), RVX_NAMED(rvxiXorC_32s_C1IR));
    checkConstant(kXor, kC3, RVX_NAMED(rvxiXorC_32s_C3R), RVX_NAMED(rvxiXorC_32s_C3IR));
    checkConstant(kXor, kC4, RVX_NAMED(rvxiXorC_32s_C4R), RVX_NAMED(rvxiXorC_32s_C4IR));
    checkConstant(kXor, kAC4, RVX_NAMED(rvxiXorC_32s_AC4R), RVX_NAMED(rvxiXorC_32s_AC4IR));
}

TEST(Logic, Complements) {
    checkComplement(kC1, RVX_NAMED(rvxiNot_8u_C1R), RVX_NAMED(rvxiNot_8u_C1IR));
    checkComplement(kC3, RVX_NAMED(rvxiNot_8u_C3R), RVX_NAMED(rvxiNot_8u_C3IR));
    checkComplement(kC4, RVX_NAMED(rvxiNot_8u_C4R), RVX_NAMED(rvxiNot_8u_C4IR));
    checkComplement(kAC4, RVX_NAMED(rvxiNot_8u_AC4R), RVX_NAMED(rvxiNot_8u_AC4IR));
}

TEST(Logic, ShiftsByAnyCount) {
    checkConstant(kLeft, kC1, RVX_NAMED(rvxiLShiftC_8u_C1R), RVX_NAMED(rvxiLShiftC_8u_C1IR));
    checkConstant(kLeft, kC3, RVX_NAMED(rvxiLShiftC_8u_C3R), RVX_NAMED(rvxiLShiftC_8u_C3IR));
    checkConstant(kLeft, kC4, RVX_NAMED(rvxiLShiftC_8u_C4R), RVX_NAMED(rvxiLShiftC_8u_C4IR));
    checkConstant(kLeft, kAC4, RVX_NAMED(rvxiLShiftC_8u_AC4R), RVX_NAMED(rvxiLShiftC_8u_AC4IR));
    checkConstant(kLeft, kC1, RVX_NAMED(rvxiLShiftC_16u_C1R), RVX_NAMED(rvxiLShiftC_16u_C1IR));
    checkConstant(kLeft, kC3, RVX_NAMED(rvxiLShiftC_16u_C3R), RVX_NAMED(rvxiLShiftC_16u_C3IR));
    checkConstant(kLeft, kC4, RVX_NAMED(rvxiLShiftC_16u_C4R), RVX_NAMED(rvxiLShiftC_16u_C4IR));
    checkConstant(kLeft, kAC4, RVX_NAMED(rvxiLShiftC_16u_AC4R), RVX_NAMED(rvxiLShiftC_16u_AC4IR));
    checkConstant(kLeft, kC1, RVX_NAMED(rvxiLShiftC_32s_C1R), RVX_NAMED(rvxiLShiftC_32s_C1IR));
    checkConstant(kLeft, kC3, RVX_NAMED(rvxiLShiftC_32s_C3R), RVX_NAMED(rvxiLShiftC_32s_C3IR));
    checkConstant(kLeft, kC4, RVX_NAMED(rvxiLShiftC_32s_C4R), RVX_NAMED(rvxiLShiftC_32s_C4IR));
    checkConstant(kLeft, kAC4, RVX_NAMED(rvxiLShiftC_32s_AC4R), RVX_NAMED(rvxiLShiftC_32s_AC4IR));
    checkConstant(kRight, kC1, RVX_NAMED(rvxiRShiftC_8u_C1R), RVX_NAMED(rvxiRShiftC_8u_C1IR));
    checkConstant(kRight, kC3, RVX_NAMED(rvxiRShiftC_8u_C3R), RVX_NAMED(rvxiRShiftC_8u_C3IR));
    checkConstant(kRight, kC4, RVX_NAMED(rvxiRShiftC_8u_C4R), RVX_NAMED(rvxiRShiftC_8u_C4IR));
    checkConstant(kRight, kAC4, RVX_NAMED(rvxiRShiftC_8u_AC4R), RVX_NAMED(rvxiRShiftC_8u_AC4IR));
    checkConstant(kRight, kC1, RVX_NAMED(rvxiRShiftC_16u_C1R), RVX_NAMED(rvxiRShiftC_16u_C1IR));
    checkConstant(kRight, kC3, RVX_NAMED(rvxiRShiftC_16u_C3R), RVX_NAMED(rvxiRShiftC_16u_C3IR));
    checkConstant(kRight, kC4, RVX_NAMED(rvxiRShiftC_16u_C4R), RVX_NAMED(rvxiRShiftC_16u_C4IR));
    checkConstant(kRight, kAC4, RVX_NAMED(rvxiRShiftC_16u_AC4R), RVX_NAMED(rvxiRShiftC_16u_AC4IR));
    checkConstant(kRight, kC1, RVX_NAMED(rvxiRShiftC_16s_C1R), RVX_NAMED(rvxiRShiftC_16s_C1IR));
    checkConstant(kRight, kC3, RVX_NAMED(rvxiRShiftC_16s_C3R), RVX_NAMED(rvxiRShiftC_16s_C3IR));
    checkConstant(kRight, kC4, RVX_NAMED(rvxiRShiftC_16s_C4R), RVX_NAMED(rvxiRShiftC_16s_C4IR));
    checkConstant(kRight, kAC4, RVX_NAMED(rvxiRShiftC_16s_AC4R), RVX_NAMED(rvxiRShiftC_16s_AC4IR));
    checkConstant(kRight, kC1, RVX_NAMED(rvxiRShiftC_32s_C1R), RVX_NAMED(rvxiRShiftC_32s_C1IR));
    checkConstant(kRight, kC3, RVX_NAMED(rvxiRShiftC_32s_C3R), RVX_NAMED(rvxiRShiftC_32s_C3IR));
    checkConstant(kRight, kC4, RVX_NAMED(rvxiRShiftC_32s_C4R), RVX_NAMED(rvxiRShiftC_32s_C4IR));
    checkConstant(kRight, kAC4, RVX_NAMED(rvxiRShiftC_32s_AC4R), RVX_NAMED(rvxiRShiftC_32s_AC4IR));
}

TEST(Logic, ARowMayExceed32Bits) {
    constexpr int64_t kWidth = (1 << 29) + 1;
    const auto row = zeroBlock(4 * kWidth);
    rvxiNot_8u_C4IR(row.get(), 1, {kWidth, 1});
    EXPECT_EQ(row[4 * kWidth - 1], 255);
}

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
}  // namespace rvx::test
