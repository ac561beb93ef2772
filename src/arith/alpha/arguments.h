// The arguments that compositions and premultiplication have in common.
#pragma once

#include "base/checks.h"
#include "base/rows.h"

namespace rvx::alpha {

/// The checks that follow those of the pointers.
constexpr RvxStatus checkSizeAndType(Size size, RvxAlphaType alphaType, RvxAlphaType last = rvxAlphaPlusPremul) {
    RVX_CHECK(notEmpty(size));
    return require(alphaType >= 0 && alphaType <= last, rvxStsBadAlphaType);
}

/// For the four planes of AP4 images.
template <class... Planes>
RvxStatus planesNotNull(const Planes*... images) {
    RVX_CHECK(notNull(images...));
    for (int plane = 0; plane < 4; ++plane) RVX_CHECK(notNull(loadValue(images + plane)...));
    return rvxStsNoError;
}

template <class T>
Rows<T> planeOf(T* const* image, int plane, int step) {
    return {loadValue(image + plane), step};
}

}  // namespace rvx::alpha
