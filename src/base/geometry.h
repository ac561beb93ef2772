// Sizes and positions inside the library: always 64 bits, made from the public types of either width.
#pragma once

#include <rvxip/types.h>

namespace rvx {

struct Size {
    int64_t width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(int64_t w, int64_t h) : width(w), height(h) {}
    constexpr Size(RvxiSize size) : Size(size.width, size.height) {}
    constexpr Size(RvxiSizeL size) : Size(size.width, size.height) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Point {
    int64_t x = 0, y = 0;

    constexpr Point() = default;
    constexpr Point(int64_t column, int64_t row) : x(column), y(row) {}
    constexpr Point(RvxiPoint point) : Point(point.x, point.y) {}
    constexpr Point(RvxiPointL point) : Point(point.x, point.y) {}
    constexpr bool operator==(const Point&) const = default;
};

constexpr bool isEmpty(Size size) { return size.width < 1 || size.height < 1; }

/// For a value that is not negative and a positive unit.
constexpr int64_t divideUp(int64_t value, int64_t unit) { return (value + unit - 1) / unit; }
constexpr int64_t roundUp(int64_t value, int64_t unit) { return divideUp(value, unit) * unit; }

}  // namespace rvx
