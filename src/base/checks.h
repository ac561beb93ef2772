// Argument checks. Each gives a status, so a body lists them in the order that its callers see.
#pragma once

#include "base/geometry.h"

/// Returns from the calling function unless the status is rvxStsNoError.
#define RVX_CHECK(...)                                               \
    do {                                                             \
        if (const RvxStatus rvxFailure = (__VA_ARGS__)) [[unlikely]] \
            return rvxFailure;                                       \
    } while (false)

namespace rvx {

constexpr RvxStatus require(bool condition, RvxStatus otherwise) { return condition ? rvxStsNoError : otherwise; }

template <class... T>
constexpr RvxStatus notNull(const T*... pointers) {
    return require((pointers && ...), rvxStsNullPointer);
}

constexpr RvxStatus notEmpty(Size size) { return require(!isEmpty(size), rvxStsBadSize); }

template <class... Steps>
constexpr RvxStatus positiveSteps(Steps... steps) {
    return require(((steps > 0) && ...), rvxStsBadStep);
}

/// Whether each step is a whole number of elements of type T. Families differ in the status that they make of it.
template <class T, class... Steps>
constexpr bool wholeElements(Steps... steps) {
    return ((steps % int64_t{sizeof(T)} == 0) && ...);
}

}  // namespace rvx
