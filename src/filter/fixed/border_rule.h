// The pixels around a ROI that the fixed filters see: E(x, y). The row is resolved first, then the column inside it.
#pragma once

#include <cstdint>

#include "filter/border/regions.h"

namespace rvx::filter::fixed {

/// Reflection about the edge pixel, which is not repeated, folded until it lands in [0, n); one pixel reflects to 0.
constexpr int64_t fold(int64_t i, int64_t n) {
    if (n == 1) return 0;
    const int64_t period = 2 * (n - 1);
    i = (i < 0 ? -i : i) % period;
    return i < n ? i : period - i;
}

/// Marks a position whose value is the border constant.
inline constexpr int64_t kConstant = INT64_MIN;

/// Where position i of an axis of n pixels is read: an index, which lies outside [0, n) on a side in memory, or
/// kConstant. A side in memory is read as it lies; otherwise the kind decides. A mirror whose opposite side is in
/// memory takes its first reflection from there, without folding it back.
constexpr int64_t resolve(int64_t i, int64_t n, int kind, bool lowInMemory, bool highInMemory) {
    if (i >= 0 && i < n) return i;
    const bool low = i < 0;
    if (low ? lowInMemory : highInMemory) return i;
    switch (kind) {
    case rvxBorderConst: return kConstant;
    case rvxBorderReplicate: return low ? 0 : n - 1;
    default: {
        const int64_t reflected = low ? -i : 2 * (n - 1) - i;
        return (low ? highInMemory : lowInMemory) ? reflected : fold(i, n);
    }
    }
}

/// A filter's border, decoded once: the kind and the sides in memory. With all four sides there the kind is moot.
struct BorderRule {
    int kind;
    bool top, bottom, left, right;

    constexpr explicit BorderRule(RvxiBorderType type)
        : kind(type & 0x0F),
          top(type & rvxBorderInMemTop),
          bottom(type & rvxBorderInMemBottom),
          left(type & rvxBorderInMemLeft),
          right(type & rvxBorderInMemRight) {}

    constexpr bool allInMemory() const { return top && bottom && left && right; }
    constexpr bool mirror() const { return kind == rvxBorderMirror; }
    constexpr int64_t row(int64_t y, int64_t height) const { return resolve(y, height, kind, top, bottom); }
    constexpr int64_t column(int64_t x, int64_t width) const { return resolve(x, width, kind, left, right); }
    /// Whether a window centred at the first or last position of an axis is symmetric: the mirror reflects there.
    constexpr bool mirroredAtStart(bool startInMemory) const { return mirror() && !startInMemory; }
};

}  // namespace rvx::filter::fixed
