// Projective maps of the plane, and the geometry that plans them. No map is ever normalised: scaling all nine
// coefficients changes no position, so the adjugate serves as the inverse.
#pragma once

#include "geometry/warp/affine_map.h"

namespace rvx::warp {

/// (x, y) goes to ((c00 x + c01 y + c02) / w, (c10 x + c11 y + c12) / w) with w = c20 x + c21 y + c22. Laid out as
/// callers' coefficients are; an affine map is the first two rows.
struct ProjectiveMap : AffineMap {
    double c20, c21, c22;

    static ProjectiveMap of(const double coeffs[3][3]) {
        return loadValue(reinterpret_cast<const ProjectiveMap*>(coeffs));
    }
    void writeTo(double coeffs[3][3]) const { storeValue(reinterpret_cast<ProjectiveMap*>(coeffs), *this); }

    std::array<double, 9> elements() const { return {c00, c01, c02, c10, c11, c12, c20, c21, c22}; }
    bool isFinite() const {
        return std::ranges::all_of(elements(), [](double c) { return std::isfinite(c); });
    }

    /// The denominators at columns 0 and 1 of row y.
    std::array<double, 2> rowDenominators(double y) const {
        const double w = std::fma(c21, y, c22);
        return {w, w + c20};
    }

    /// The inverse times the determinant. Each element fuses its first product.
    ProjectiveMap ownAdjugate33() const {
        const auto cross = [](double a, double b, double c, double d) { return std::fma(a, b, -(c * d)); };
        return {{cross(c11, c22, c12, c21), cross(c02, c21, c01, c22), cross(c01, c12, c02, c11),
                 cross(c12, c20, c10, c22), cross(c00, c22, c02, c20), cross(c02, c10, c00, c12)},
                cross(c10, c21, c11, c20),
                cross(c01, c20, c00, c21),
                cross(c00, c11, c01, c10)};
    }
};
static_assert(sizeof(ProjectiveMap) == 9 * sizeof(double));

/// The images of a rectangle's corners, top left, top right, bottom right, bottom left, each a reciprocal of its
/// denominator times its numerators, with no product fused. A zero denominator gives that vertex infinities or NaNs.
inline Quad ownGetPerspectiveQuad(const ProjectiveMap& m, const Bounds& rect) {
    const auto map = [&](double x, double y) {
        const double r = 1 / ((m.c20 * x + m.c21 * y) + m.c22);
        return Position{((m.c00 * x + m.c01 * y) + m.c02) * r, ((m.c10 * x + m.c11 * y) + m.c12) * r};
    };
    return {map(rect.low.x, rect.low.y), map(rect.high.x, rect.low.y), map(rect.high.x, rect.high.y),
            map(rect.low.x, rect.high.y)};
}

/// The map that takes the corners of `rect` onto the vertices of a convex quadrangle, in the order above: the map of the
/// unit square onto the quadrangle after the scaling of the rectangle onto that square. The rectangle has area.
inline ProjectiveMap ownGetPerspectiveTransform(const Bounds& rect, const Quad& quad) {
    const auto fms = [](double p, double q, double s) { return std::fma(p, q, -s); };
    const auto [a0, b0] = quad[0];
    const auto [a1, b1] = quad[1];
    const auto [a3, b3] = quad[3];
    const Position e0 = quad[1] - quad[0], e1 = quad[2] - quad[1], e2 = quad[3] - quad[2], e3 = quad[0] - quad[3];
    const double sx = e1.x + e3.x, sy = e1.y + e3.y;
    const double rd = 1 / fms(-e2.y, e1.x, -(e2.x * e1.y));
    const double rx = 1 / (rect.high.x - rect.low.x), ry = 1 / (rect.high.y - rect.low.y);
    const double g = fms(sx, e2.y, e2.x * sy) * rd, h = fms(e1.y, sx, e1.x * sy) * rd;
    const double a = std::fma(a1, g, e0.x), d = std::fma(b1, g, e0.y), b = fms(a3, h, e3.x), e = fms(b3, h, e3.y);

    ProjectiveMap m{{a * rx, b * ry, 0, d * rx, e * ry, 0}, g * rx, h * ry, 0};
    const double x0 = rect.low.x, y0 = rect.low.y;
    m.c02 = std::fma(-y0, m.c01, std::fma(-x0, m.c00, a0));
    m.c12 = std::fma(-y0, m.c11, std::fma(-x0, m.c10, b0));
    m.c22 = std::fma(-y0, m.c21, std::fma(-x0, m.c20, 1.0));
    return m;
}

}  // namespace rvx::warp
