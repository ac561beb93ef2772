// How far past a row a prefetch may ask: rows of one image lie in the caller's memory up to the end of the last.
#pragma once

#include "base/rows.h"

namespace rvx {

/// The elements from the start of row y of `height` rows of `rowElements` to the end of the row that lies last in
/// memory: the row count on for a positive step, row 0 for a negative one. A prefetch held within them (heldWithin in
/// base/streaming.h) runs on into the rows that follow, but never past the image.
template <class T>
int64_t elementsToImageEnd(Rows<T> rows, int64_t y, int64_t height, int64_t rowElements) {
    const int64_t lastInMemory = rows.step >= 0 ? height - 1 : 0;
    return ((lastInMemory - y) * rows.step + rowElements * int64_t{sizeof(T)}) / int64_t{sizeof(T)};
}

}  // namespace rvx
