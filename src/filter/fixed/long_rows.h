// Narrow regions as long rows. The window rows of a narrow region that lie back to back, as those of an edge built
// beside the ROI do, can be filtered as one long row: row i starts i (w + 2r) pixels along it, and the results between
// are dropped. The filters whose results do not depend on where a pixel lies in its row take that road.
#pragma once

#include <algorithm>
#include <cstdint>

namespace rvx::filter::fixed {

/// Calls filter(y, rows, length) for a region of `width` x `height` pixels whose window rows are `pitch` pixels
/// apart: `rows` region rows from row y, as one row of `length` pixels, at most `longest`.
template <class F>
void forEachLongRow(int64_t width, int64_t height, int64_t pitch, int64_t longest, F&& filter) {
    const int64_t rows = (longest - width) / pitch + 1;
    for (int64_t y = 0; y < height; y += rows) {
        const int64_t k = std::min(rows, height - y);
        filter(y, k, (k - 1) * pitch + width);
    }
}

}  // namespace rvx::filter::fixed
