#include "geometry/warp/polygon.h"

#include <bit>

namespace rvx::warp {
namespace {

/// The cross product of the edges that meet at vertex k.
double turnAt(const Quad& quad, int k) {
    const Position in = quad[k] - quad[(k + 3) % 4], out = quad[(k + 1) % 4] - quad[k];
    return std::fma(in.x, out.y, -(in.y * out.x));
}

/// One coordinate of a point, `u`, and the other.
struct Axis {
    double Position::*u, Position::*v;
};
constexpr Axis kX{&Position::x, &Position::y}, kY{&Position::y, &Position::x};

/// Keeps the points whose coordinate u is at least `bound`, for a `side` of 1, or at most, for -1.
Polygon cut(const Polygon& polygon, Axis axis, double bound, double side) {
    const auto [u, v] = axis;
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Position p = polygon[i], q = polygon[i + 1];
        const double pDepth = side * (p.*u - bound), qDepth = side * (q.*u - bound);
        if ((pDepth > 0 && qDepth < 0) || (pDepth < 0 && qDepth > 0)) {
            Position crossing;
            crossing.*u = bound;
            crossing.*v = p.*v + (bound - p.*u) * (q.*v - p.*v) / (q.*u - p.*u);
            kept.add(crossing);
        }
        if (qDepth >= 0) kept.add(q);
    }
    return kept;
}

/// Moves a vertex onto a side of the box when both its neighbours lie there and it is off by two ulps at most.
void snapToSide(Position previous, Position& vertex, Position next, Axis axis, const Bounds& box) {
    const auto [u, v] = axis;
    const double side = previous.*u;
    if (side != next.*u || (side != box.low.*u && side != box.high.*u)) return;
    if (vertex.*v != previous.*v && vertex.*v != next.*v) return;
    if (std::bit_cast<uint64_t>(vertex.*u) - std::bit_cast<uint64_t>(std::abs(side)) + 2 <= 4) vertex.*u = side;
}

int32_t toColumn(double x) { return int32_t(std::clamp<int64_t>(toIndex(x), INT32_MIN, INT32_MAX)); }

int32_t firstColumnFrom(double x) {
    const double column = std::ceil(x);
    return toColumn((1.0 + x) - column < kEdgeTolerance ? column - 1 : column);
}

int32_t lastColumnUpTo(double x) { return toColumn(std::floor(x) + isJustBelowWhole(x)); }

/// Walks down one side of the polygon from its top vertex, `stride` vertices on at a time, and hands each row's
/// crossing to `store`.
template <class Store>
void traceSide(const Polygon& polygon, int top, int stride, Range rows, Store store) {
    int64_t row = rows.first;
    for (int k = 0; k < polygon.count; ++k) {
        const Position from = polygon[top + k * stride], to = polygon[top + (k + 1) * stride];
        if (to.y <= from.y) continue;
        const double slope = (to.x - from.x) / (to.y - from.y);
        for (; row <= rows.last && double(row) <= to.y; ++row)
            store(row - rows.first, std::fma(double(row) - from.y, slope, from.x));
    }
}

}  // namespace

bool allFinite(std::span<const Position> points) { return std::ranges::all_of(points, &Position::isFinite); }

Bounds ownGetQuadBound(std::span<const Position> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Position::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Position::y);
    return {{left.x, top.y}, {right.x, bottom.y}};
}

bool isClockwise(const Quad& quad) { return turnAt(quad, 3) > 0; }

QuadShape ownCheckQuad_64f(const Quad& quad) {
    const std::array<double, 4> turns{turnAt(quad, 3), turnAt(quad, 0), turnAt(quad, 1), turnAt(quad, 2)};
    if (std::ranges::count(turns, 0.0)) return QuadShape::degenerate;
    // A NaN turn is not above 0, so without the finite test an infinite vertex could pass as convex.
    const auto above = std::ranges::count_if(turns, [](double turn) { return turn > 0; });
    if (!allFinite(quad) || (above != 0 && above != 4)) return QuadShape::notConvex;
    return above ? QuadShape::clockwise : QuadShape::anticlockwise;
}

std::optional<Polygon> ownClipPolygonByRect(std::span<const Position> quad, const Box& box) {
    const Bounds extent = ownGetQuadBound(quad), limit = box.bounds();
    Polygon polygon;
    if (limit.low.x > extent.high.x || limit.low.y > extent.high.y || extent.low.x > limit.high.x ||
        extent.low.y > limit.high.y)
        return polygon;

    for (const Position p : quad) polygon.add(p);
    bool wasCut = false;
    for (const Axis axis : {kY, kX}) {
        const double low = limit.low.*axis.u, high = limit.high.*axis.u;
        const bool cutsLow = low > extent.low.*axis.u, cutsHigh = extent.high.*axis.u > high;
        if (cutsLow) polygon = cut(polygon, axis, low, 1);
        if (cutsHigh) polygon = cut(polygon, axis, high, -1);
        if (!allFinite(polygon.points())) return std::nullopt;
        wasCut |= cutsLow || cutsHigh;
    }
    // A crossing on an edge from a far vertex keeps only the bits of that vertex's coordinates, and so can land well
    // beyond the box. Where one lands half a pixel or more beyond it, that side is cut again.
    for (const Axis axis : {kY, kX}) {
        if (polygon.count == 0) break;
        const Bounds reach = ownGetQuadBound(polygon.points());
        const double low = limit.low.*axis.u, high = limit.high.*axis.u;
        if (low - reach.low.*axis.u >= 0.5) polygon = cut(polygon, axis, low, 1);
        if (reach.high.*axis.u - high >= 0.5) polygon = cut(polygon, axis, high, -1);
        if (!allFinite(polygon.points())) return std::nullopt;
    }
    if (!wasCut) return polygon;

    for (int i = 1; i < polygon.count; ++i)
        for (const Axis axis : {kX, kY}) snapToSide(polygon[i - 1], polygon.vertices[i], polygon[i + 1], axis, limit);
    Position* const first = polygon.vertices.data();
    polygon.count = int(std::unique(first, first + polygon.count) - first);
    return polygon;
}

Range ownWarpQuadRectBound(const Polygon& polygon, const Box& box) {
    if (polygon.count == 0) return {};
    const auto [low, high] = ownGetQuadBound(polygon.points());
    const Range rows = wholeNumbersIn(low.y, high.y) & box.rows;
    return rows.empty() || wholeNumbersIn(low.x, high.x).empty() ? Range{} : rows;
}

void ownPolygonRowSpans(const Polygon& polygon, bool clockwise, Range rows, Span* spans) {
    if (rows.empty()) return;
    // A polygon that has shrunk to a point or to a piece of one row has no side to trace.
    const auto [left, right] = std::minmax({polygon[0].x, polygon[1].x});
    spans[0] = {toColumn(std::ceil(left)), toColumn(std::floor(right))};

    const int top = int(std::ranges::min_element(polygon.points(), {}, &Position::y) - polygon.points().begin());
    const int forward = 1, backward = polygon.count - 1;
    traceSide(polygon, top, clockwise ? backward : forward, rows,
              [&](int64_t i, double x) { spans[i].first = firstColumnFrom(x); });
    traceSide(polygon, top, clockwise ? forward : backward, rows,
              [&](int64_t i, double x) { spans[i].last = lastColumnUpTo(x); });
}

}  // namespace rvx::warp
