// Positions, ranges and boxes, as all warps see them: pixel (i, j) is the point (i, j).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "base/geometry.h"

namespace rvx::warp {

struct Position {
    double x, y;

    bool operator==(const Position&) const = default;
    Position operator-(Position other) const { return {x - other.x, y - other.y}; }
    Position transposed() const { return {y, x}; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

/// A rectangle of points, by its smallest and its largest coordinates.
struct Bounds {
    Position low, high;
};

/// The images of a rectangle's corners: top left, top right, bottom right, bottom left.
using Quad = std::array<Position, 4>;

/// Consecutive columns or rows, both ends included.
struct Range {
    int64_t first = 0, last = -1;

    bool empty() const { return first > last; }
    int64_t length() const { return last - first + 1; }
    bool contains(int64_t i) const { return first <= i && i <= last; }
    Range operator+(int64_t shift) const { return {first + shift, last + shift}; }
    Range operator&(Range other) const { return {std::max(first, other.first), std::min(last, other.last)}; }

    /// What lies before and after a part of this range. An empty part leaves everything before it.
    Range before(Range part) const { return part.empty() ? *this : Range{first, part.first - 1}; }
    Range after(Range part) const { return part.empty() ? Range{} : Range{part.last + 1, last}; }
};

struct Box {
    Range columns, rows;

    static Box of(Size size) { return {{0, size.width - 1}, {0, size.height - 1}}; }
    Size size() const { return {columns.length(), rows.length()}; }
    bool empty() const { return columns.empty() || rows.empty(); }
    bool contains(int64_t x, int64_t y) const { return columns.contains(x) && rows.contains(y); }
    Box operator+(Point shift) const { return {columns + shift.x, rows + shift.y}; }
    Box operator&(const Box& other) const { return {columns & other.columns, rows & other.rows}; }

    /// What a part of this box leaves of it: above, left, right and below. A part without rows leaves everything above.
    std::array<Box, 4> around(const Box& part) const {
        return {{{columns, rows.before(part.rows)},
                 {columns.before(part.columns), part.rows},
                 {columns.after(part.columns), part.rows},
                 {columns, rows.after(part.rows)}}};
    }

    /// The pixels' points, and `margin` more on every side.
    Bounds bounds(double margin = 0) const {
        return {{double(columns.first) - margin, double(rows.first) - margin},
                {double(columns.last) + margin, double(rows.last) + margin}};
    }
};

/// Far beyond any image, and small enough that sums of three such values do not overflow.
inline constexpr int64_t kFarAway = int64_t{1} << 61;

/// Truncates a coordinate of any size; NaN counts as far below.
inline int64_t toIndex(double v) { return v > double(-kFarAway) ? int64_t(std::min(v, double(kFarAway))) : -kFarAway; }

/// The whole numbers from `low` to `high`.
inline Range wholeNumbersIn(double low, double high) { return {toIndex(std::ceil(low)), toIndex(std::floor(high))}; }

/// A pixel this close outside an edge still counts as covered.
inline constexpr double kEdgeTolerance = 1e-13;

inline bool isJustBelowWhole(double v) { return (1.0 - v) + std::floor(v) < kEdgeTolerance; }
inline bool isJustAboveWhole(double v) { return v - (std::ceil(v) - 1) < kEdgeTolerance; }

/// Whether two products differ by no more than rounding would explain, given `difference`, a - b.
inline bool nearlyEqual(double a, double b, double difference) {
    return std::abs(std::abs(a) <= 1e-200 ? b : difference / a) <= 1e-10;
}

}  // namespace rvx::warp
