/*
 * Runs pairs of 32-bit float Add exports over all the shared shapes and checks status and pixels.
 * The apart form of a layout goes first, because its verified destination becomes the expectation
 * for the in-place form.
 */
#include <rvxip/add_sub.h>

#include "support/support.h"

namespace rvx::test {
namespace {

template <class Apart, class InPlace>
void checkAdd(int channels, int colors, Apart apart, InPlace inPlace) {
    for (const Shape& shape : kAllShapes) {
        const Image<float> a(shape, channels, randomValue<float>), b(shape, channels, hostileValue<float>);
        const Image<float> before(shape, channels), dst = before, srcDst = b;
        const AnySize size{shape.width, shape.height};

        ASSERT_EQ(apart(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), size), rvxStsNoError);
        // Channels at or past colors must keep the old destination: with 4 channels and 3 colors,
        // c = 3 is compared with before.
        expectPixels(apart.name, dst,
                     [&](int x, int y, int c) { return c < colors ? a(x, y, c) + b(x, y, c) : before(x, y, c); });

        // The in-place call overwrites srcDst, so b itself stays available for the alpha
        // comparison.
        ASSERT_EQ(inPlace(a.data(), a.step(), srcDst.data(), srcDst.step(), size), rvxStsNoError);
        expectPixels(inPlace.name, srcDst, [&](int x, int y, int c) { return c < colors ? dst(x, y, c) : b(x, y, c); });
    }
}

TEST(Add, SumsTheColorsAndKeepsAlpha) {
    checkAdd(1, 1, RVX_NAMED(rvxiAdd_32f_C1R), RVX_NAMED(rvxiAdd_32f_C1IR));
    checkAdd(3, 3, RVX_NAMED(rvxiAdd_32f_C3R), RVX_NAMED(rvxiAdd_32f_C3IR));
    checkAdd(4, 4, RVX_NAMED(rvxiAdd_32f_C4R), RVX_NAMED(rvxiAdd_32f_C4IR));
    checkAdd(4, 3, RVX_NAMED(rvxiAdd_32f_AC4R), RVX_NAMED(rvxiAdd_32f_AC4IR));
    checkAdd(1, 1, RVX_NAMED(rvxiAdd_32f_C1R_L), RVX_NAMED(rvxiAdd_32f_C1IR_L));
    checkAdd(3, 3, RVX_NAMED(rvxiAdd_32f_C3R_L), RVX_NAMED(rvxiAdd_32f_C3IR_L));
    checkAdd(4, 4, RVX_NAMED(rvxiAdd_32f_C4R_L), RVX_NAMED(rvxiAdd_32f_C4IR_L));
    checkAdd(4, 3, RVX_NAMED(rvxiAdd_32f_AC4R_L), RVX_NAMED(rvxiAdd_32f_AC4IR_L));
}

}  // namespace
}  // namespace rvx::test
