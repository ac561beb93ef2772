/*
 * Tests the colour-key calls, which show the second source wherever a pixel of the first equals
 * the key, and otherwise keep the first or compose the two. Keyed supplies a random key and a
 * first image rich in matches, and its isKey decides which source the expected pixel comes from.
 * Expected compositions come from composed, which follows the rounding steps of each alpha type. A
 * last test gives calls several bad arguments at once to pin down which error wins.
 */
#include <rvxip/alpha.h>

#include "reference.h"
#include "support/layout.h"
#include "support/support.h"

namespace rvx::test {
namespace {

/// An image with many pixels that have the key colour, or miss it in one channel.
template <class T>
struct Keyed {
    // Must stay declared before image: members are initialised in this order, and the image's
    // generator reads the key.
    PerColor<T> key;
    Image<T> image;

    Keyed(const Shape& shape, Layout layout)
        : key(layout, randomValue<T>), image(shape, layout.channels, [&](int, int, int c) {
              return randomIn(0, 3) ? key.at(c) : randomValue<T>();
          }) {}

    // One differing channel makes the whole pixel a miss, the fourth channel of a four-channel
    // image included.
    bool isKey(int x, int y) const {
        for (int c = 0; c < image.channels; ++c)
            if (image(x, y, c) != key.at(c)) return false;
        return true;
    }
};

// T is deduced from the function's first parameter, so one helper serves each pixel type.
template <class T, class... Rest>
void checkSelection(Layout layout, Named<RvxStatus(const T*, Rest...)> select) {
    for (const Shape& shape : kOddShapes) {
        const Keyed<T> first(shape, layout);
        const Image<T>&a = first.image, b(repadded(shape), layout.channels);
        expectColors(
            select.name, layout, Image<T>(repadded(shape, 1), layout.channels),
            [&](auto& dst) {
                return select(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), a.size(), first.key);
            },
            [&](int x, int y, int c) { return (first.isKey(x, y) ? b : a)(x, y, c); });
    }
}

TEST(ColorKey, ShowsTheSecondSourceThroughWholeKeyPixels) {
    checkSelection(kC1, RVX_NAMED(rvxiCompColorKey_8u_C1R));
    checkSelection(kC3, RVX_NAMED(rvxiCompColorKey_8u_C3R));
    checkSelection(kC4, RVX_NAMED(rvxiCompColorKey_8u_C4R));
    checkSelection(kC1, RVX_NAMED(rvxiCompColorKey_16u_C1R));
    checkSelection(kC3, RVX_NAMED(rvxiCompColorKey_16u_C3R));
    checkSelection(kC4, RVX_NAMED(rvxiCompColorKey_16u_C4R));
    checkSelection(kC1, RVX_NAMED(rvxiCompColorKey_16s_C1R));
    checkSelection(kC3, RVX_NAMED(rvxiCompColorKey_16s_C3R));
    checkSelection(kC4, RVX_NAMED(rvxiCompColorKey_16s_C4R));
}

// Over rounds twice: B * b * (255 - a) is first brought to the scale of A * a. With A = 100, a =
// 128, B = 50, b = 255 that is 12800 + 6350 = 19150, and then 75. The types after rvxAlphaOut,
// Plus aside, use a single-precision product, where lrint takes ties to even; this relies on the
// order of the type constants.
Rvx8u composed(int type, int A, int a, int B, int b) {
    constexpr float kPerSquare = 1.0 / 65025;
    if (type == rvxAlphaOver) return Rvx8u(reference::nearest(A * a + reference::nearest(B * b * (255 - a), 255), 255));
    if (type == rvxAlphaPlus) return reference::exact<Rvx8u>(type, A, a, B, b);
    const int64_t triple = reference::triple(type, 255, A, a, B, b);
    return Rvx8u(type <= rvxAlphaOut ? reference::nearest(triple, 65025) : std::lrint(float(triple) * kPerSquare));
}

TEST(ColorKey, ComposesTheOtherPixels) {
    const auto compose = RVX_NAMED(rvxiAlphaCompColorKey_8u_AC4R);
    for (int type = rvxAlphaOver; type <= rvxAlphaPlus; ++type) {
        for (const Shape& shape : kAllShapes) {
            const Keyed<Rvx8u> first(shape, kC4);
            const Image<Rvx8u>&a = first.image, b(repadded(shape), 4);
            const auto alpha1 = randomValue<Rvx8u>(), alpha2 = randomValue<Rvx8u>();
            expectColors(
                compose.name, kAC4, Image<Rvx8u>(repadded(shape, 1), 4),
                [&](auto& dst) {
                    return compose(a.data(), a.step(), alpha1, b.data(), b.step(), alpha2, dst.data(), dst.step(),
                                   a.size(), first.key, type);
                },
                [&](int x, int y, int c) {
                    return first.isKey(x, y) ? b(x, y, c) : composed(type, a(x, y, c), alpha1, b(x, y, c), alpha2);
                });
        }
    }
    // The single-precision quotient is a tie, although the exact one is nearer to 131.
    const Rvx8u first[4] = {159}, second[4] = {233}, key[4] = {};
    Rvx8u dst[4] = {};
    // The weighted sum is 159 * 1 * 143 + 233 * 143 * 254 = 8485763, and 8485763 / 65025 is just
    // over 130.5. In single precision it becomes 130.5, which rounds to the even 130. Steps of 0
    // go with a single row here.
    compose(first, 0, 1, second, 0, 143, dst, 0, {1, 1}, key, rvxAlphaATop);
    EXPECT_EQ(dst[0], 130);
}

TEST(ColorKey, ChecksArgumentsInOrder) {
    const Image<Rvx8u> image({2, 2}, 4);
    Rvx8u* const p = image.data();
    // The null key, the zero width and the zero step compete here; each following call removes the
    // fault reported before it, so the order is null pointer, size, step.
    EXPECT_EQ(rvxiCompColorKey_8u_C3R(p, 0, p, 8, p, 8, {0, 2}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiCompColorKey_8u_C3R(p, 0, p, 8, p, 8, {0, 2}, p), rvxStsBadSize);
    EXPECT_EQ(rvxiCompColorKey_8u_C1R(p, 8, p, 0, p, 8, {2, 2}, 0), rvxStsBadStep);
    // The same ladder for the composing call, with the type 6 as the last fault to be reported.
    EXPECT_EQ(rvxiAlphaCompColorKey_8u_AC4R(p, 8, 1, p, 8, 1, p, 8, {0, 2}, nullptr, 6), rvxStsNullPointer);
    EXPECT_EQ(rvxiAlphaCompColorKey_8u_AC4R(p, 8, 1, p, 8, 1, p, 8, {0, 2}, p, 6), rvxStsBadSize);
    EXPECT_EQ(rvxiAlphaCompColorKey_8u_AC4R(p, 8, 1, p, 8, 1, p, 8, {2, 2}, p, 6), rvxStsBadAlphaType);
    // The image was source and destination of each call above, so this shows that refused calls
    // write nothing.
    EXPECT_TRUE(image.isUntouched());
}

}  // namespace
}  // namespace rvx::test
