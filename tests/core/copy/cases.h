#pragma once

#include "support/any_export.h"
#include "support/support.h"

namespace rvx::test {

using Bytes = Image<uint8_t>;

/// Source, its step, destination, its step, size and the rest.
template <class... Rest>
using TwoImages = AnyExport<AnyData, int, AnyData, int, AnySize, Rest...>;

inline AnySize sizeOf(Shape shape) { return {shape.width, shape.height}; }

/// Rows on 64-byte boundaries that at 12 bytes a pixel are written past a cache of 32 MiB.
inline constexpr Shape kStreamedShape = {1024, 1400, 0, Guard::inFront};

/// The usual shapes, and the large one for the export `streamed`.
inline std::vector<Shape> shapesFor(const Form& form, const char* streamed) {
    auto shapes = kAllShapes;
    if (form.name == streamed) shapes.push_back(kStreamedShape);
    return shapes;
}

/// Half zeros and half single bits, with a stretch of only zeros in long rows.
inline Bytes randomMask(Shape shape) {
    return Bytes(shape, 1, [](int x, int, int) { return x / 128 == 1 ? 0 : randomIn(0, 1) << randomIn(0, 7); });
}

/// Expects the bytes expected(x, y, byte) in the colours, and those of `before` in a kept alpha.
template <class F>
void expectColors(const Form& form, const Bytes& dst, const Bytes& before, F expected) {
    expectPixels(form.name, dst,
                 [&](int x, int y, int b) { return form.dst.isAlpha(b) ? before(x, y, b) : expected(x, y, b); });
}

/// call(pSrc, pDst, size) must report null pointers first, and then an empty size.
template <class F>
void expectPointersThenSize(const Form& form, F call) {
    const Buffer src(256), dst(256);
    EXPECT_EQ(call(nullptr, dst.data(), AnySize{0, 1}), rvxStsNullPointer) << form.name;
    EXPECT_EQ(call(src.data(), nullptr, AnySize{0, 1}), rvxStsNullPointer) << form.name;
    EXPECT_EQ(call(src.data(), dst.data(), AnySize{0, 1}), rvxStsBadSize) << form.name;
    EXPECT_EQ(call(src.data(), dst.data(), AnySize{1, -1}), rvxStsBadSize) << form.name;
    EXPECT_TRUE(dst.isUntouched()) << form.name;
}

template <class... Rest>
void expectPointersThenSize(const std::vector<TwoImages<Rest...>>& forms, std::type_identity_t<Rest>... rest) {
    for (const auto& f : forms)
        expectPointersThenSize(
            f, [&](AnyData src, AnyData dst, AnySize size) { return f(src, 16, dst, 16, size, rest...); });
}

}  // namespace rvx::test
