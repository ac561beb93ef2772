// The fixed filters worked out plainly: the border rule pixel by pixel and each mask as a full sum.
#pragma once

#include <rvxip/fixed_filter.h>

#include <optional>
#include <vector>

#include "base/layout.h"
#include "support/support.h"

namespace rvx::test {

/// Where the border rule reads position i of an axis of n pixels; nothing for the constant.
inline std::optional<int> borderIndex(int i, int n, int kind, bool lowInMemory, bool highInMemory) {
    if (i >= 0 && i < n) return i;
    if (i < 0 ? lowInMemory : highInMemory) return i;
    if (kind == rvxBorderConst) return std::nullopt;
    if (kind == rvxBorderReplicate) return i < 0 ? 0 : n - 1;
    if (i < 0 && highInMemory) return -i;
    if (i >= n && lowInMemory) return 2 * n - 2 - i;
    if (n == 1) return 0;
    while (i < 0 || i >= n) i = i < 0 ? -i : 2 * n - 2 - i;
    return i;
}

/// An image of w x h pixels inside a frame of `margin` pixels, which the flags let a filter read.
template <class T>
struct Framed {
    Image<T> whole;
    int margin, width, height;

    Framed(Shape shape, int frame, const std::function<T()>& value, int channels = 1)
        : whole(shape.resized(shape.width + 2 * frame, shape.height + 2 * frame), channels,
                [&](int, int, int) { return value(); }),
          margin(frame),
          width(shape.width),
          height(shape.height) {}

    T* roi() const { return whole.data(margin, margin); }
    int step() const { return whole.step(); }
    RvxiSize size() const { return {width, height}; }
    T at(int x, int y, int c = 0) const { return whole(x + margin, y + margin, c); }

    /// E(x, y): the row first, then the column in it.
    long double extended(int x, int y, RvxiBorderType border, T value, int c = 0) const {
        const int kind = (border & 0xF0) == 0xF0 ? 0 : border & 0x0F;
        const auto row = borderIndex(y, height, kind, border & 0x10, border & 0x20);
        if (!row) return value;
        const auto column = borderIndex(x, width, kind, border & 0x40, border & 0x80);
        if (!column) return value;
        return at(*column, *row, c);
    }
};

/// The sum of column[j] * row[i] * E(x + i - r, y + j - r).
template <class T>
long double maskSum(const Framed<T>& source, int x, int y, const std::vector<int>& column, const std::vector<int>& row,
                    RvxiBorderType border, T value) {
    const int r = int(row.size()) / 2;
    long double sum = 0;
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i)
            if (const int weight = column[j + r] * row[i + r])
                sum += weight * source.extended(x + i, y + j, border, value);
    return sum;
}

/// Border types that reach every rule: each kind, flags on either side, and all four.
inline const std::vector<RvxiBorderType> kBorders = {1, 3, 6, 0x16, 0x23, 0x31, 0x43, 0x86, 0xC3, 0x53, 0xF0, 0xF3};

}  // namespace rvx::test
