// One direction of a filter's ROI with the pixels that it reads beyond: where each position finds its pixel.
#pragma once

#include <rvxip/types.h>

#include <algorithm>

namespace rvx::test {

/// `back` pixels before the ROI and `forward` after it, either in memory or built by the kind.
struct BorderedAxis {
    int length, back, forward, kind;
    bool startInMemory, endInMemory;

    int before() const { return startInMemory ? back : 0; }
    int stored() const { return before() + length + (endInMemory ? forward : 0); }
    /// Where a position of the ROI, or beyond it, is found among the stored pixels; -1 for the constant. A mirror
    /// reflects about the end pixels without repeating them, as often as the reach needs.
    int source(int i) const {
        i += before();
        const int n = stored();
        if (i >= 0 && i < n) return i;
        if (kind == rvxBorderConst) return -1;
        if (kind == rvxBorderReplicate || n == 1) return std::clamp(i, 0, n - 1);
        const int period = 2 * (n - 1);
        i = (i % period + period) % period;
        return i < n ? i : period - i;
    }
};

}  // namespace rvx::test
