/*
 * Checks channel swaps, where an order array names for each destination channel the source channel
 * to read. randomOrder draws such an array within limits that suit the form, and expectSwapped
 * works out the expected bytes from the same array after the call. The final test passes bad
 * pointers, sizes, steps and entries, because the forms differ in which of these they report
 * first.
 */
#include <rvxip/copy.h>

#include "exports.h"

namespace rvx::test {
namespace {

// Entries are drawn independently, so they may repeat: one source channel can go to several
// destination channels, and another to none.
Image<int> randomOrder(const Form& f, int highest) {
    return Image<int>({f.dst.colors, 1}, 1, [&] { return randomIn(0, highest); });
}

// An entry below the source's channel count copies that channel, 3 takes the constant value, and a
// higher one leaves the destination as it was. For 16u, byte 5 is byte 1 of channel 2, so with
// order[2] = 0 it must equal source byte 1. The value may stay null as long as no entry of 3 lies
// beyond the source's channels.
void expectSwapped(const Form& f, const Bytes& dst, const Bytes& before, const Bytes& src, const Image<int>& order,
                   const uint8_t* value = nullptr) {
    const int e = f.src.elementBytes;
    expectColors(f, dst, before, [&](int x, int y, int b) {
        const int entry = order(b / e, 0);
        return entry < f.src.channels ? src(x, y, entry * e + b % e) : entry == 3 ? value[b % e] : before(x, y, b);
    });
}

TEST(Swap, FollowsTheOrder) {
    const uint8_t value[] = {1, 2, 0x83, 0x7F};
    for (const Shape& shape : kAllShapes) {
        for (const auto& f : kSwaps) {
            const Bytes src = f.src.image(shape), dst = f.dst.image(shape), before = dst;
            const auto order = randomOrder(f, f.src.colors - 1);
            ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), sizeOf(shape), order.data()), rvxStsNoError);
            expectSwapped(f, dst, before, src, order);
        }
        for (const auto& f : kWideningSwaps) {
            const Bytes src = f.src.image(shape), dst = f.dst.image(shape), before = dst;
            // Goes past the source channels on purpose: 3 asks for the value, 4 and 5 for an
            // untouched channel.
            const auto order = randomOrder(f, 5);
            ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), sizeOf(shape), order.data(), value),
                      rvxStsNoError);
            expectSwapped(f, dst, before, src, order, value);
        }
        for (const auto& f : kInPlaceSwaps) {
            const Bytes image = f.dst.image(shape), before = image;
            const auto order = randomOrder(f, f.src.colors - 1);
            ASSERT_EQ(f(image.data(), image.step(), sizeOf(shape), order.data()), rvxStsNoError);
            expectSwapped(f, image, before, before, order);
        }
    }
}

TEST(Swap, ThreeChannelRowsOfEveryWidthAroundAGroupOfRegisters) {
    // Long three-channel rows of 8u and 16u go by shuffles inside blocks, with the first and last pixels apart.
    for (const int index : {0, 1}) {
        const auto& f = kSwaps[index];
        for (int width = 16; width <= 140; ++width) {
            const Shape shape{width, 2, 1, width % 2 ? Guard::inFront : Guard::behind, width % 3, width % 4 == 0};
            const Bytes src = f.src.image(shape), dst = f.dst.image(shape), before = dst;
            // Three entries from 0 to 2 make 27 possible orders, and each width draws one afresh.
            const auto order = randomOrder(f, 2);
            ASSERT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), sizeOf(shape), order.data()), rvxStsNoError);
            expectSwapped(f, dst, before, src, order);
        }
    }
}

TEST(Swap, EqualPointersIgnoreTheSourceStep) {
    const Bytes image({70, 3, 2}, 3), before = image;
    const int order[] = {2, 1, 0};
    // A source step of 1 would garble the second row if it were used, so a correct result shows
    // that the destination step serves for both.
    ASSERT_EQ(rvxiSwapChannels_8u_C3R(image.data(), 1, image.data(), image.step(), image.size(), order), rvxStsNoError);
    expectPixels("in place", image, [&](int x, int y, int c) { return before(x, y, 2 - c); });
}

/// call(pDst, step, size, pOrder)
template <class F>
void expectSwapChecks(const Form& f, F call) {
    SCOPED_TRACE(f.name);
    // Two traits tell the forms apart: whether a bad size is reported ahead of a bad step, and
    // whether a null order is reported ahead of a bad size. C4IR has the second without the first.
    const bool sizeBeforeStep = f.has("C3C4R") || f.has("C4C3R") || f.has("8u_C3R");
    const bool orderFirst = sizeBeforeStep || f.has("C4IR");
    const Buffer dst(16);
    int order[4] = {};
    EXPECT_EQ(call(nullptr, 0, {0, 1}, order), rvxStsNullPointer);
    EXPECT_EQ(call(dst.data(), 16, {0, 1}, nullptr), orderFirst ? rvxStsNullPointer : rvxStsBadSize);
    EXPECT_EQ(call(dst.data(), 0, {0, 1}, order), sizeBeforeStep ? rvxStsBadSize : rvxStsBadStep);
    EXPECT_EQ(call(dst.data(), 0, {1, 1}, order), rvxStsBadStep);
    EXPECT_EQ(call(dst.data(), 16, {1, 1}, nullptr), rvxStsNullPointer);
    // C3C4R gives a meaning to entries above the source channels, so there both trial entries are
    // negative; elsewhere the first number past the colors is already wrong.
    for (const int entry : {-1, f.has("C3C4R") ? INT32_MIN : f.src.colors}) {
        // The bad entry sits in the last place with zeros before it, so a check that stopped early
        // would miss it.
        order[f.dst.colors - 1] = entry;
        EXPECT_EQ(call(dst.data(), 16, {1, 0}, order), rvxStsBadSize);
        EXPECT_EQ(call(dst.data(), 16, {1, 1}, order), rvxStsBadChannelOrder);
    }
    EXPECT_TRUE(dst.isUntouched());
}

TEST(Swap, EachFormChecksInItsOwnOrder) {
    const Buffer src(16);
    for (const auto& f : kSwaps)
        expectSwapChecks(f, [&](AnyData dst, int step, AnySize size, const int* order) {
            return f(src.data(), 16, dst, step, size, order);
        });
    for (const auto& f : kWideningSwaps)
        expectSwapChecks(f, [&](AnyData dst, int step, AnySize size, const int* order) {
            // Here the step under test goes to the source, while the destination keeps a good one.
            // The source bytes double as the constant value.
            return f(src.data(), step, dst, 16, size, order, src.data());
        });
    // An in-place form already takes its arguments in the order that the checks use, so it is
    // passed without a wrapper.
    for (const auto& f : kInPlaceSwaps) expectSwapChecks(f, f);
}

}  // namespace
}  // namespace rvx::test
