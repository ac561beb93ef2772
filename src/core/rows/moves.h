// Copying, filling and reversing one row of elements of any type. Lengths count elements.
#pragma once

#include "base/checks.h"
#include "core/copy/regions.h"

namespace rvx {

/// The checks of every one-row routine: the pointers, then the length.
template <class... T>
constexpr RvxStatus checkRow(int64_t len, const T*... pointers) {
    RVX_CHECK(notNull(pointers...));
    return require(len >= 1, rvxStsBadSize);
}

template <class T>
RvxStatus ownsCopy(const T* pSrc, T* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pSrc, pDst));
    copyRegion({pSrc, 0}, {pDst, 0}, {len, 1}, kFormat<T>);
    return rvxStsNoError;
}

/// For elements of 1, 2, 4 or 8 bytes.
template <class T>
RvxStatus ownsSet(std::type_identity_t<T> value, T* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pDst));
    fillRegion(&value, {pDst, 0}, {len, 1}, kFormat<T>);
    return rvxStsNoError;
}

template <class T>
RvxStatus ownsZero(T* pDst, int64_t len) {
    return ownsSet<uint8_t>(0, reinterpret_cast<uint8_t*>(pDst), len * int64_t{sizeof(T)});
}

/// Reverses the order of elements of 1, 2, 4 or 8 bytes; in place if the pointers are equal.
template <class T>
RvxStatus ownsFlip(const T* pSrc, T* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pSrc, pDst));
    if (pSrc == pDst) mirrorInPlace({pDst, 0}, {len, 1}, rvxAxisVertical, kFormat<T>);
    else reverseColumns({pSrc, 0}, {pDst, 0}, {len, 1}, kFormat<T>);
    return rvxStsNoError;
}

}  // namespace rvx
