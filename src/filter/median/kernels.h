// The kernels of the median filters, and what they are handed.
#pragma once

#include "filter/linear/windows.h"

namespace rvx::filter::median {

/// Every mask that has a network of its own, then all others, in the order of RvxiMedianShapeIndex. Then the shapes of
/// 3 x 3 and 5 x 5 that only the filters without a border know: the crosses of the centre row and column, and the 3 x 3
/// square whose centre counts three, five or seven times.
enum class Shape { column3, column5, row3, row5, square3, square5, general, cross3, cross5, centre3, centre5, centre7 };

/// The shape of an odd mask. 1 x 1 is a copy, which no kernel makes.
constexpr Shape shapeOf(Size mask) {
    const auto [w, h] = mask;
    if (w == 1 && (h == 3 || h == 5)) return h == 3 ? Shape::column3 : Shape::column5;
    if (h == 1 && (w == 3 || w == 5)) return w == 3 ? Shape::row3 : Shape::row5;
    if (w == h && (w == 3 || w == 5)) return w == 3 ? Shape::square3 : Shape::square5;
    return Shape::general;
}

/// A block of medians to compute. The windows' channels are the distance from one pixel to the next.
template <class T>
struct Job {
    Windows<T> windows;
    Size mask;
    Rows<T> dst;
    bool keepsAlpha = false;  ///< Every fourth element is alpha, and is left as it is.
    bool pairsRows = false;  ///< A 1 x 5 mask makes rows in pairs, which changes what comes out of NaNs.
};

/// For the six shapes with a network. Reads exactly the windows and writes exactly the block.
template <class T>
void filterFixed(Shape shape, const Job<T>& job);

/// For any mask, with `scratch` of generalScratchBytes. Floats are ordered by orderKey.
template <class T>
void filterGeneral(const Job<T>& job, void* scratch);

/// The bytes that filterGeneral needs for one mask. Nothing for 8u, which counts on the stack.
template <class T>
constexpr int64_t generalScratchBytes(Size mask) {
    return sizeof(T) == 1 ? 0 : mask.width * mask.height * int64_t{sizeof(T)};
}

}  // namespace rvx::filter::median
