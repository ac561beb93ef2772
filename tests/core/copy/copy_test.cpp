#include <rvxip/copy.h>

#include "support/support.h"

namespace rvx::test {
namespace {

TEST(Copy, MovesEveryPixel) {
    for (const Shape& shape : kAllShapes) {
        const Image<Rvx8u> src(shape), dst(shape);
        ASSERT_EQ(rvxiCopy_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), dst.size()), rvxStsNoError);
        expectPixels("rvxiCopy_8u_C1R", dst, std::cref(src));
    }
}

TEST(Copy, ChecksPointersThenSizes) {
    const Image<Rvx8u> src({4, 4}), dst({4, 4});
    EXPECT_EQ(rvxiCopy_8u_C1R(nullptr, 4, dst.data(), 4, {0, 4}), rvxStsNullPointer);
    EXPECT_EQ(rvxiCopy_8u_C1R(src.data(), 4, dst.data(), 4, {4, -1}), rvxStsBadSize);
    EXPECT_TRUE(dst.isUntouched());
}

}  // namespace
}  // namespace rvx::test
