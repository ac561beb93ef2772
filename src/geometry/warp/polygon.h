// Convex polygons in the destination: their test, their clipping, and the pixels they cover.
#pragma once

#include <optional>
#include <span>

#include "geometry/warp/geometry.h"

namespace rvx::warp {

struct Polygon {
    /// A convex quadrangle clips to 8 vertices. Where rounding dents it, each of the 4 cuts may add half: 6, 9, 13, 19.
    std::array<Position, 19> vertices;
    int count = 0;

    void add(Position p) { vertices[count++] = p; }
    std::span<const Position> points() const { return {vertices.data(), size_t(count)}; }
    /// Vertex i, counting on around the polygon.
    Position operator[](int i) const { return vertices[i % count]; }
};

/// The covered columns of one row.
struct Span {
    int32_t first, last;
};

bool allFinite(std::span<const Position> points);

Bounds ownGetQuadBound(std::span<const Position> points);

/// How a quadrangle turns at its vertices: the first two classes are failures.
enum class QuadShape { degenerate = -5, notConvex = -4, anticlockwise = 0, clockwise = 1 };

/// An exactly straight or repeated corner makes the quadrangle degenerate, turns of both signs or a vertex that is not
/// finite make it not convex. Clockwise is on the screen, where y points down.
QuadShape ownCheckQuad_64f(const Quad& quad);

/// Whether the quadrangle is finite and strictly convex.
inline bool ownCheckQuad(const Quad& quad) { return int(ownCheckQuad_64f(quad)) >= 0; }

/// Whether the vertices run clockwise on the screen, where y points down.
bool isClockwise(const Quad& quad);

/// The part of a convex polygon of up to 8 vertices inside the box, or nothing when the arithmetic overflows.
std::optional<Polygon> ownClipPolygonByRect(std::span<const Position> polygon, const Box& box);

/// The rows of a polygon clipped to `box`; none unless it reaches a whole column as well.
Range ownWarpQuadRectBound(const Polygon& polygon, const Box& box);

/// Writes one span for each of the polygon's `rows`.
void ownPolygonRowSpans(const Polygon& polygon, bool clockwise, Range rows, Span* spans);

}  // namespace rvx::warp
