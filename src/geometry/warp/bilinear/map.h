// Bilinear maps, which the bilinear and quadrangle warps share.
#pragma once

#include "core/math/scalar.h"
#include "geometry/warp/affine_map.h"
#include "geometry/warp/polygon.h"

namespace rvx::warp {

/// (x, y) goes to (c00 x y + c01 x + c02 y + c03, c10 x y + c11 x + c12 y + c13). Laid out as callers' coefficients are.
struct BilinearMap {
    double c00, c01, c02, c03, c10, c11, c12, c13;

    static BilinearMap of(const double coeffs[2][4]) { return loadValue(reinterpret_cast<const BilinearMap*>(coeffs)); }
    void writeTo(double coeffs[2][4]) const { storeValue(reinterpret_cast<BilinearMap*>(coeffs), *this); }

    bool isFinite() const {
        return std::ranges::all_of(std::array{c00, c01, c02, c03, c10, c11, c12, c13},
                                   [](double c) { return std::isfinite(c); });
    }

    /// Exact zeros, a negative one too, make the map affine.
    bool isAffine() const { return c00 == 0 && c10 == 0; }
    AffineMap affine() const { return {c01, c02, c03, c11, c12, c13}; }

    Position operator()(double x, double y) const {
        return {std::fma(std::fma(c00, y, c01), x, std::fma(c02, y, c03)),
                std::fma(std::fma(c10, y, c11), x, std::fma(c12, y, c13))};
    }
};

/// The images of a rectangle's corners: top left, top right, bottom right, bottom left.
inline Quad ownGetBilinearQuad(const BilinearMap& m, const Bounds& rect) {
    return {m(rect.low.x, rect.low.y), m(rect.high.x, rect.low.y), m(rect.high.x, rect.high.y),
            m(rect.low.x, rect.high.y)};
}

/// The map that takes the corners of `rect` to the vertices; one reciprocal of the area serves every coefficient.
inline BilinearMap ownGetBilinearTransform_64f(const Bounds& rect, const Quad& q) {
    const double x0 = rect.low.x, y0 = rect.low.y, x1 = rect.high.x, y1 = rect.high.y;
    const Position e01 = q[1] - q[0], e12 = q[2] - q[1], e23 = q[3] - q[2], e30 = q[0] - q[3];
    const double r = 1 / ((x1 - x0) * (y1 - y0));
    BilinearMap m;
    m.c00 = -(e23.x + e01.x) * r;
    m.c01 = std::fma(e01.x, y1, e23.x * y0) * r;
    m.c02 = std::fma(-e30.x, x1, -(e12.x * x0)) * r;
    m.c03 = std::fma(-y0, std::fma(m.c00, x0, m.c02), negatedFma(m.c01, x0, -q[0].x));
    m.c10 = -(e23.y + e01.y) * r;
    m.c11 = std::fma(e01.y, y1, e23.y * y0) * r;
    m.c12 = std::fma(-e30.y, x1, -(e12.y * x0)) * r;
    m.c13 = std::fma(x0, std::fma(-m.c10, y0, -m.c11), std::fma(-y0, m.c12, q[0].y));
    return m;
}

/// Whether an affine map is singular, its products equal up to rounding or both negligible, or not finite.
inline bool isSingular(const AffineMap& m) {
    const double p = m.c00 * m.c11, q = m.c01 * m.c10;
    return nearlyEqual(p, q, p - q) || !m.isFinite();
}

/// Whether a backward map that is not affine is finite and its part without the product term is not singular.
inline bool isSoundBackward(const BilinearMap& m) {
    return !isSingular({m.c01, m.c02, 0, m.c11, m.c12, 0}) && m.isFinite();
}

/// The points of a destination region's corners under a backward map, in the region's order; the top right one sums
/// its column terms first.
inline Quad backwardQuad(const BilinearMap& m, const Box& r) {
    const double x0 = double(r.columns.first), x1 = double(r.columns.last), y0 = double(r.rows.first),
                 y1 = double(r.rows.last);
    const auto byRow = [&](double x, double y) {
        return Position{std::fma(x, std::fma(y, m.c00, m.c01), std::fma(y, m.c02, m.c03)),
                        std::fma(x, std::fma(y, m.c10, m.c11), std::fma(y, m.c12, m.c13))};
    };
    const Position topRight{std::fma(y0, std::fma(x1, m.c00, m.c02), std::fma(x1, m.c01, m.c03)),
                            std::fma(y0, std::fma(x1, m.c10, m.c12), std::fma(x1, m.c11, m.c13))};
    return {byRow(x0, y0), topRight, byRow(x1, y1), byRow(x0, y1)};
}

/// The first and last pixel of a region with a non-negative origin and sides of at least 1, without overflow.
template <class Rect>
Bounds cornersOfRegion(const Rect& roi) {
    const auto last = [](int64_t first, int64_t length) { return double(first + length - 1); };
    return {{double(roi.x), double(roi.y)}, {last(roi.x, roi.width), last(roi.y, roi.height)}};
}

/// The destination pixels that a quadrangle covers within a box.
struct Covered {
    Polygon polygon;
    bool clockwise;
    Range rows;
};

/// Nothing when no whole row and column of the box lies in the quadrangle.
inline std::optional<Covered> coveredBy(const Quad& quad, const Box& box) {
    const std::optional<Polygon> polygon = ownClipPolygonByRect(quad, box);
    if (!polygon) return std::nullopt;
    const Range rows = ownWarpQuadRectBound(*polygon, box);
    if (rows.empty()) return std::nullopt;
    return Covered{*polygon, isClockwise(quad), rows};
}

}  // namespace rvx::warp
