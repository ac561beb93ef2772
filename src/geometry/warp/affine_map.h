// Affine maps of the plane.
#pragma once

#include <optional>

#include "base/rows.h"
#include "geometry/warp/geometry.h"

namespace rvx::warp {

/// (x, y) goes to (c00 x + c01 y + c02, c10 x + c11 y + c12). Laid out as callers' coefficients are.
struct AffineMap {
    double c00, c01, c02, c10, c11, c12;

    static AffineMap of(const double coeffs[2][3]) { return loadValue(reinterpret_cast<const AffineMap*>(coeffs)); }
    void writeTo(double coeffs[2][3]) const { storeValue(reinterpret_cast<AffineMap*>(coeffs), *this); }

    double determinant() const { return c00 * c11 - c01 * c10; }
    bool isFinite() const {
        return std::ranges::all_of(std::array{c00, c01, c02, c10, c11, c12}, [](double c) { return std::isfinite(c); });
    }
    bool isInvertible() const { return isFinite() && std::abs(determinant()) >= 0x1p-52; }
    bool isAxisAligned() const { return c01 == 0 && c10 == 0; }

    /// The image of (0, y).
    Position rowStart(double y) const { return {std::fma(c01, y, c02), std::fma(c11, y, c12)}; }
    /// The image of column x in the row that starts at `start`.
    Position alongRow(Position start, double x) const { return {std::fma(c00, x, start.x), std::fma(c10, x, start.y)}; }
};

/// Nothing for a singular map, or when the inverse overflows.
inline std::optional<AffineMap> ownInvertAffine(const AffineMap& m) {
    if (!m.isInvertible()) return std::nullopt;
    const double det = m.determinant();
    const AffineMap inverse{m.c11 / det,  -m.c01 / det, std::fma(m.c01, m.c12, -(m.c11 * m.c02)) / det,
                            -m.c10 / det, m.c00 / det,  std::fma(m.c10, m.c02, -(m.c00 * m.c12)) / det};
    return inverse.isFinite() ? std::optional(inverse) : std::nullopt;
}

/// The top corners add their x term first and the bottom corners their y term; callers can see the last bits.
inline Quad ownGetAffineQuad(const AffineMap& m, const Bounds& rect) {
    const auto top = [&](double x) {
        const Position column = m.alongRow({m.c02, m.c12}, x);
        return Position{std::fma(m.c01, rect.low.y, column.x), std::fma(m.c11, rect.low.y, column.y)};
    };
    const Position bottom = m.rowStart(rect.high.y);
    return {top(rect.low.x), top(rect.high.x), m.alongRow(bottom, rect.high.x), m.alongRow(bottom, rect.low.x)};
}

}  // namespace rvx::warp
