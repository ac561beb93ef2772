// Bilinear maps, which the bilinear and quadrangle warps share.
#pragma once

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

/// Whether an affine map is singular, its products equal up to rounding or both negligible, or not finite.
inline bool isSingular(const AffineMap& m) {
    const double p = m.c00 * m.c11, q = m.c01 * m.c10;
    return nearlyEqual(p, q, p - q) || !m.isFinite();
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
