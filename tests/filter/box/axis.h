// Where the windows of a bordered ROI find their pixels.
#pragma once

#include <algorithm>

#include <rvxip/types.h>

namespace rvx::test {

/// One direction of a bordered ROI: the stored pixels are the ROI and the sides in memory.
struct Axis {
    int length, mask, kind;
    bool startInMemory, endInMemory;

    int before() const { return (mask - 1) / 2; }
    int after() const { return mask - 1 - before(); }
    int first() const { return startInMemory ? before() : 0; }
    int stored() const { return first() + length + (endInMemory ? after() : 0); }
    /// Where a position of the ROI, or beyond it, is found among the stored pixels; -1 for the constant.
    int source(int i) const {
        i += first();
        const int n = stored();
        if (i >= 0 && i < n) return i;
        if (kind == rvxBorderConst) return -1;
        if (kind == rvxBorderMirror && n > 1) return i < 0 ? -i : 2 * (n - 1) - i;
        return std::clamp(i, 0, n - 1);
    }
};

/// The two axes of a call's ROI under a mask and a border type.
struct Axes {
    Axis across, down;

    Axes(RvxiSize roi, RvxiSize mask, int border)
        : across(axis(border, roi.width, mask.width, rvxBorderInMemLeft, rvxBorderInMemRight)),
          down(axis(border, roi.height, mask.height, rvxBorderInMemTop, rvxBorderInMemBottom)) {}

private:
    static Axis axis(int border, int length, int mask, int start, int end) {
        const bool all = (border & rvxBorderInMem) == rvxBorderInMem;
        return Axis{length, mask, border & 15, all || (border & start) != 0, all || (border & end) != 0};
    }
};

}  // namespace rvx::test
