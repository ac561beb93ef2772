// What every stage of the general linear filter is handed.
#pragma once

#include "base/geometry.h"
#include "base/rows.h"

namespace rvx::filter {

/// The source windows of a block of destination elements. Channels never mix, so they are only the distance from one
/// tap to the next.
template <class T>
struct Windows {
    Rows<const T> src;  ///< Starts at the top left of the first window.
    int64_t length, height;  ///< Of the destination block, in elements and rows.
    int64_t channels;

    Windows part(Point corner, Size size) const {
        return {src.from(corner.x, corner.y), size.width, size.height, channels};
    }
};

/// Coefficients in the order of the pixels that they meet.
template <class K>
struct Kernel {
    const K* taps;
    int64_t width, height;

    /// Integer taps are applied in pairs, so a row of odd width ends in a zero.
    int64_t stride() const { return std::is_integral_v<K> ? roundUp(width, 2) : width; }
    const K* operator[](int64_t row) const { return taps + row * stride(); }
};

}  // namespace rvx::filter
