/*
 * Checks the functions that multiply colours by an opacity, taken from the fourth channel or given
 * as a constant. One checker derives the expected value from the unchanged source and compares the
 * separate and the in-place function with it. A second test covers refused arguments, where null
 * pointers come before a bad size.
 */
#include <rvxip/alpha.h>

#include "planes.h"
#include "reference.h"
#include "support/layout.h"

namespace rvx::test {
namespace {

/// The functions take a constant if their third parameter is one.
template <class P, class Third, class... Rest>
void checkPremultiply(Layout layout, Named<RvxStatus(P, int, Third, Rest...)> apart, auto inPlace) {
    using T = typename ImageParameter<P>::Element;
    using Argument = typename ImageParameter<P>::Argument;
    // Every channel counts as written, so the comparison includes the alpha that AC4 and AP4
    // functions store, not just the colours.
    const Layout written{layout.channels, layout.channels};
    // The pack is empty or holds the one constant opacity; it is also expanded into the calls
    // below.
    const auto check = [&](const Shape& shape, auto... constant) {
        const Image<T> image(shape, layout.channels, randomValue<T>);
        const auto expected = [&](int x, int y, int c) {
            // The fold merely unpacks the constant. Without one the opacity comes from channel 3,
            // which is read only in that case, so images with fewer channels work with constants.
            const int64_t alpha = sizeof...(constant) ? (0 + ... + constant) : image(x, y, 3);
            // For 8u, 100 with an opacity of 128 gives 12800 / 255, about 50.2, hence 50. The
            // product is taken in 64 bits because 65535 * 65535 exceeds a signed int. With C4 the
            // fourth channel is a colour too and is multiplied like the rest.
            return T(c < layout.colors ? reference::nearest(image(x, y, c) * alpha, std::numeric_limits<T>::max())
                                       : alpha);
        };
        expectColors(
            apart.name, written, Image<T>(repadded(shape), layout.channels),
            [&](auto& result) {
                // For planes, dst writes its copies back to result when the lambda ends, so the
                // comparison sees them.
                Argument src(image), dst(result);
                return apart(src.data(), src.step(), constant..., dst.data(), dst.step(), image.size());
            },
            expected);
        expectColors(
            inPlace.name, written, image,
            [&](auto& result) {
                Argument dst(result);
                // In-place functions take the constant before the image, not after its step.
                return inPlace(constant..., dst.data(), dst.step(), image.size());
            },
            expected);
    };
    for (const Shape& shape : kAllShapes) {
        // Without a constant the third parameter is the destination pointer, which differs from
        // the element type.
        if constexpr (std::is_same_v<Third, T>) check(shape, randomValue<T>());
        else check(shape);
    }
}

TEST(AlphaPremul, RoundsToNearestAndWritesTheAlpha) {
    checkPremultiply(kAC4, RVX_NAMED(rvxiAlphaPremul_8u_AC4R), RVX_NAMED(rvxiAlphaPremul_8u_AC4IR));
    checkPremultiply(kAC4, RVX_NAMED(rvxiAlphaPremul_8u_AP4R), RVX_NAMED(rvxiAlphaPremul_8u_AP4IR));
    checkPremultiply(kAC4, RVX_NAMED(rvxiAlphaPremul_16u_AC4R), RVX_NAMED(rvxiAlphaPremul_16u_AC4IR));
    checkPremultiply(kAC4, RVX_NAMED(rvxiAlphaPremul_16u_AP4R), RVX_NAMED(rvxiAlphaPremul_16u_AP4IR));
    checkPremultiply(kC1, RVX_NAMED(rvxiAlphaPremulC_8u_C1R), RVX_NAMED(rvxiAlphaPremulC_8u_C1IR));
    checkPremultiply(kC3, RVX_NAMED(rvxiAlphaPremulC_8u_C3R), RVX_NAMED(rvxiAlphaPremulC_8u_C3IR));
    checkPremultiply(kC4, RVX_NAMED(rvxiAlphaPremulC_8u_C4R), RVX_NAMED(rvxiAlphaPremulC_8u_C4IR));
    checkPremultiply(kAC4, RVX_NAMED(rvxiAlphaPremulC_8u_AC4R), RVX_NAMED(rvxiAlphaPremulC_8u_AC4IR));
    checkPremultiply(kAC4, RVX_NAMED(rvxiAlphaPremulC_8u_AP4R), RVX_NAMED(rvxiAlphaPremulC_8u_AP4IR));
    checkPremultiply(kC1, RVX_NAMED(rvxiAlphaPremulC_16u_C1R), RVX_NAMED(rvxiAlphaPremulC_16u_C1IR));
    checkPremultiply(kC3, RVX_NAMED(rvxiAlphaPremulC_16u_C3R), RVX_NAMED(rvxiAlphaPremulC_16u_C3IR));
    checkPremultiply(kC4, RVX_NAMED(rvxiAlphaPremulC_16u_C4R), RVX_NAMED(rvxiAlphaPremulC_16u_C4IR));
    checkPremultiply(kAC4, RVX_NAMED(rvxiAlphaPremulC_16u_AC4R), RVX_NAMED(rvxiAlphaPremulC_16u_AC4IR));
    checkPremultiply(kAC4, RVX_NAMED(rvxiAlphaPremulC_16u_AP4R), RVX_NAMED(rvxiAlphaPremulC_16u_AP4IR));
}

TEST(AlphaPremul, ChecksPointersThenTheSize) {
    const Image<Rvx8u> image({2, 2}, 4);
    Rvx8u *const p = image.data(), *const planes[] = {p, p, p, p}, *const noAlpha[] = {p, p, p, nullptr};
    EXPECT_EQ(rvxiAlphaPremul_8u_AC4R(p, 8, nullptr, 8, {0, 2}), rvxStsNullPointer);
    EXPECT_EQ(rvxiAlphaPremul_8u_AP4IR(planes, 8, {2, 0}), rvxStsBadSize);
    // The source needs its alpha plane although the opacity is a constant.
    EXPECT_EQ(rvxiAlphaPremulC_8u_AP4R(noAlpha, 8, 1, planes, 8, {0, 2}), rvxStsNullPointer);
    EXPECT_EQ(rvxiAlphaPremulC_8u_AP4IR(1, planes, 8, {0, 2}), rvxStsBadSize);
    EXPECT_TRUE(image.isUntouched());
}

}  // namespace
}  // namespace rvx::test
