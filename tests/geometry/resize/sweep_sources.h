// The sources that the resize sweeps take about a case's destination.
#pragma once

#include <algorithm>

#include "support/sweep.h"

namespace rvx::test {

/// The ratio of a source side to a destination side that a case takes on each axis: one of the same, to a third,
/// doubled, to about a half and a little smaller. Destinations of many pixels take only the ratios that keep the source
/// small, so that the checks around each of their many tiles stay quick.
struct SourceRatio {
    int x, y;
};
inline SourceRatio sourceRatioOf(const sweep::Call& call) {
    const int width = call.width(), height = call.height();
    if (width * height > 600) {
        const int ratio = (width + height) % 3 * 2;
        return {ratio, ratio};
    }
    const int ratio = (width + 2 * height) % 5;
    return {ratio, ratio + (width % 5 == 1)};
}

/// The source side for a destination side at one of those ratios, and at least `least`. A resize that only reduces
/// takes 5 / 2 in place of doubling.
inline int sourceSide(int side, int ratio, int least = 1, bool reducesOnly = false) {
    const int sides[] = {side, 3 * side, reducesOnly ? 5 * side / 2 : (side + 1) / 2, 2 * side + 1, side + 3};
    return std::max(sides[ratio % 5], least);
}

}  // namespace rvx::test
