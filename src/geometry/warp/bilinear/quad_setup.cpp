// The specification of a warp that takes one quadrangle onto another, by an affine or a perspective map: the maps of
// the pair, and the destination rows and spans that the part of the source quadrangle in the source image covers.
#include <rvxip/bilinear.h>

#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "frame/export.h"
#include "geometry/warp/bilinear/map.h"
#include "geometry/warp/spec.h"

namespace rvx::warp {
namespace {

/// The affine map through three pairs of points: origin vertices 0 to 2 onto target vertices 0 to 2.
AffineMap ownGetAffineFromTriangles_64f(const Quad& target, const Quad& origin) {
    // Computes a * b - c with a single rounding of the product and difference together; c arrives
    // as an already rounded product. Which product is fused therefore settles the last bits of the
    // coefficients below.
    const auto fms = [](double a, double b, double c) { return std::fma(a, b, -c); };
    const auto [P0, P1] = origin[0];
    const auto [P2, P3] = origin[1];
    const auto [P4, P5] = origin[2];
    const auto [Q0, Q1] = target[0];
    const auto [Q2, Q3] = target[1];
    const auto [Q4, Q5] = target[2];
    // The divisor is the cross product of two sides of the origin triangle, zero when its three
    // vertices lie on one line. Both callers of solve run ownCheckQuad on the quadrangles first.
    const double inv = 1 / fms(P5 - P3, P2 - P0, (P4 - P2) * (P3 - P1));
    AffineMap m;
    // Cramer's rule on the side vectors, so the translation drops out. For origin (0,0), (2,0),
    // (2,2) and target (0,0), (4,0), (4,6), inv is 1/4, c00 is (4 * 2 - 0 * 0) / 4 = 2 and c11 is
    // (2 * 6 - 0 * 0) / 4 = 3.
    m.c00 = fms(Q2 - Q0, P5 - P3, (P3 - P1) * (Q4 - Q2)) * inv;
    m.c01 = fms(Q4 - Q2, P2 - P0, (P4 - P2) * (Q2 - Q0)) * inv;
    // The translation is whatever carries origin vertex 2 onto target vertex 2 once the linear
    // part is known; in the example 4 - 2 * 2 = 0.
    m.c02 = std::fma(-m.c01, P5, std::fma(-m.c00, P4, Q4));
    m.c10 = fms(P5 - P3, Q3 - Q1, (P3 - P1) * (Q5 - Q3)) * inv;
    m.c11 = fms(P2 - P0, Q5 - Q3, (P4 - P2) * (Q3 - Q1)) * inv;
    m.c12 = std::fma(-m.c11, P5, std::fma(-m.c10, P4, Q5));
    return m;
}

/// The map of the unit square onto a quadrangle, its last element 1.
ProjectiveMap unitSquareOnto(const Quad& q) {
    // The corners (0,0), (1,0), (1,1) and (0,1) go to vertices 0, 1, 2 and 3 in that order.
    const auto [x0, y0] = q[0];
    const auto [x1, y1] = q[1];
    const auto [x2, y2] = q[2];
    const auto [x3, y3] = q[3];
    // How far the quadrangle is from a parallelogram: both sums are zero for one, which makes g
    // and h zero and the map affine.
    const double sx = (x0 - x3) + (x2 - x1), sy = (y0 - y3) + (y2 - y1);
    // For (0,0), (4,0), (2,2), (0,2), sx is -2, sy is 0 and r is -1/4, so g is 0 and h is 1.
    // Corner (1,1) then gets x = 4 / 2 = 2 and y = 4 / 2 = 2, which is vertex 2. The divisor is
    // zero when vertices 1, 2 and 3 lie on one line.
    const double r = 1 / ((-(x2 - x1)) * (y3 - y2) + (x3 - x2) * (y2 - y1));
    const double g = (sx * (y3 - y2) - sy * (x3 - x2)) * r, h = (sx * (y2 - y1) - sy * (x2 - x1)) * r;
    return {{(x1 - x0) + g * x1, -(x0 - x3) + h * x3, x0, (y1 - y0) + g * y1, -(y0 - y3) + h * y3, y0}, g, h, 1};
}

/// The perspective map of the origin's vertices onto the target's: the target's square map times the adjugate of the
/// origin's, in plain products, and not divided by its determinant.
ProjectiveMap ownGetPerspectiveFromQuads_64f(const Quad& target, const Quad& origin) {
    const ProjectiveMap t = unitSquareOnto(target), o = unitSquareOnto(origin);
    // The cofactors leave out o.c22 as a factor because unitSquareOnto sets it to 1; a square map
    // with another last element would need it put back. The adjugate can stand for the inverse
    // since the two differ by a scale alone, which cancels when a point is divided by w.
    const double a[3][3] = {
        {o.c11 - o.c21 * o.c12, o.c21 * o.c02 - o.c01, o.c01 * o.c12 - o.c11 * o.c02},
        {o.c20 * o.c12 - o.c10, o.c00 - o.c20 * o.c02, o.c10 * o.c02 - o.c00 * o.c12},
        {o.c10 * o.c21 - o.c20 * o.c11, o.c20 * o.c01 - o.c00 * o.c21, o.c00 * o.c11 - o.c10 * o.c01}};
    const double m[3][3] = {{t.c00, t.c01, t.c02}, {t.c10, t.c11, t.c12}, {t.c20, t.c21, t.c22}};
    double p[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p[i][j] = (m[i][0] * a[0][j] + m[i][1] * a[1][j]) + m[i][2] * a[2][j];
    // The last element is not brought to 1, so the nine elements have meaning only relative to one
    // another.
    return {{p[0][0], p[0][1], p[0][2], p[1][0], p[1][1], p[1][2]}, p[2][0], p[2][1], p[2][2]};
}

// Reads the first two rows alone, which is enough for the maps that solve gives a last row of 0,
// 0, 1. It takes a ProjectiveMap so that coverage can choose between this function and the
// perspective one through one pointer type.
Position ownMapPointAffine_64f(const ProjectiveMap& m, Position p) {
    return {std::fma(p.x, m.c00, p.y * m.c01) + m.c02, std::fma(p.x, m.c10, p.y * m.c11) + m.c12};
}

// The division by w also removes the common scale that ownGetPerspectiveFromQuads_64f leaves in
// the map.
Position ownMapPointPerspective_64f(const ProjectiveMap& m, Position p) {
    const double w = std::fma(p.x, m.c20, p.y * m.c21) + m.c22;
    return {(std::fma(p.x, m.c00, p.y * m.c01) + m.c02) / w, (std::fma(p.x, m.c10, p.y * m.c11) + m.c12) / w};
}

/// Both maps of a pair, and the destination quadrangle that the rows are drawn from.
struct Pair {
    // Forward takes source points to the destination and serves coverage and the smooth edge;
    // backward is what the specification keeps as toSource.
    ProjectiveMap forward, backward;
    Quad destination;
    // False only when solve had to replace the fourth destination vertex. A perspective pair
    // leaves it true whatever its shape.
    bool isParallelogram = true;
};

// A perspective map meets all four pairs of vertices. An affine one is fixed by the first three,
// so the fourth is predicted from them and the given one is merely compared with it.
Pair solve(const Quad& from, const Quad& to, RvxiWarpTransform transform) {
    Pair pair{{}, {}, to};
    if (transform == rvxWarpTransformPerspective) {
        pair.backward = ownGetPerspectiveFromQuads_64f(from, to);
        pair.forward = ownGetPerspectiveFromQuads_64f(to, from);
        return pair;
    }
    // With source (0,0), (2,0), (2,2), (0,2) and destination (0,0), (4,0), (4,6), (1,6), the
    // prediction for vertex 3 is (0,6). The x values 0 and 1 do not match, so the vertex becomes
    // (0,6) and the caller is warned.
    const AffineMap f = ownGetAffineFromTriangles_64f(to, from);
    const Position predicted{std::fma(from[3].y, f.c01, std::fma(from[3].x, f.c00, f.c02)),
                             std::fma(from[3].y, f.c11, std::fma(from[3].x, f.c10, f.c12))};
    // Relative to the prediction; a negligible prediction is compared absolutely.
    const auto matches = [](double p, double q) {
        // The absolute branch also keeps a zero prediction out of the division. Elsewhere the
        // tolerance grows with the coordinate: a prediction of 1000 accepts a difference of 1e-7.
        return std::min(std::abs(p), std::abs(q)) <= 1e-200 ? std::max(std::abs(p), std::abs(q)) <= 1e-10
                                                            : std::abs((p - q) / p) <= 1e-10;
    };
    // Rows must be drawn from the quadrangle that the map really produces, not from the one given,
    // hence the replacement.
    if (!matches(predicted.x, to[3].x) || !matches(predicted.y, to[3].y))
        pair.destination[3] = predicted, pair.isParallelogram = false;
    pair.forward = {f, 0, 0, 1};
    // Solved afresh from the swapped triangles instead of inverting f. Only vertices 0 to 2 are
    // read, so the replaced vertex has no effect here.
    pair.backward = {ownGetAffineFromTriangles_64f(from, pair.destination), 0, 0, 1};
    return pair;
}

/// The rows that the part of the source quadrangle in `clip` covers, and the polygon that they are drawn from.
struct Pass {
    // Empty when no row is covered; callers test this and not a row count.
    std::optional<Covered> covered;
    // Also set when the caller rules out the whole-quadrangle path, even if every vertex is
    // inside.
    bool clipped = false;  ///< The source quadrangle reached past `clip`.
};

// Either takes the destination quadrangle whole, or clips the source quadrangle to `clip`, maps
// what is left forward and clips that again to the destination. The size query and the set-up must
// call it with the same arguments, because the row counts of the first pay for the spans of the
// second.
Pass coverage(const Quad& from, const Pair& pair, RvxiWarpTransform transform, const Box& clip, const Box& destination,
              bool mayTakeWhole) {
    // The turn is read from the whole destination quadrangle and passed on with the clipped
    // polygon too.
    const bool clockwise = isClockwise(pair.destination);
    const Bounds limit = clip.bounds();
    // A vertex exactly on the limit is inside. Four vertices suffice, since the sides between them
    // cannot leave a rectangle that holds them.
    const bool inside = std::ranges::all_of(from, [&](Position p) {
        return p.x >= limit.low.x && p.x <= limit.high.x && p.y >= limit.low.y && p.y <= limit.high.y;
    });
    Pass pass;
    if (mayTakeWhole && inside) {
        pass.covered = coveredBy(pair.destination, destination);
        return pass;
    }
    // Set before the early returns below, so a pass that covers nothing still reports itself as
    // clipped.
    pass.clipped = true;
    if (clip.empty()) return pass;
    const std::optional<Polygon> part = ownClipPolygonByRect(from, clip);
    if (!part || part->count == 0) return pass;
    Polygon mapped;
    const auto map = transform == rvxWarpTransformAffine ? ownMapPointAffine_64f : ownMapPointPerspective_64f;
    // Both kinds of map take straight lines to straight lines, so only the vertices need mapping.
    for (const Position p : part->points()) mapped.add(map(pair.forward, p));
    const std::optional<Polygon> landed = ownClipPolygonByRect(mapped.points(), destination);
    if (!landed || landed->count == 0) return pass;
    const Range rows = ownWarpQuadRectBound(*landed, destination);
    if (!rows.empty()) pass.covered = Covered{*landed, clockwise, rows};
    return pass;
}

// The arguments that the size query and the set-ups share, gathered so that both derive their
// passes from the same rules.
struct Request {
    Size srcSize, dstSize;
    Quad from, to;
    RvxiWarpTransform transform;
    RvxDataType dataType;
    int interpolation;
    Border border;

    // Compares the whole border value, flags included: a transparent border that also has the
    // in-memory flags takes one pass.
    bool twoPasses() const { return interpolation == rvxInterpCubic3 && border.type == rvxBorderTransparent; }
    Box source() const { return Box::of(srcSize); }
    // With two passes the first keeps off the outermost ring of pixels: a 10 by 8 source gives
    // columns 1 to 8 and rows 1 to 6. A source 2 wide gives columns 1 to 0, an empty box, and so a
    // first pass without rows.
    Box firstClip() const { return twoPasses() ? Box{{1, srcSize.width - 2}, {1, srcSize.height - 2}} : source(); }
};

// Reads both quadrangles at once, so callers must have refused null pointers before. Each array of
// four pairs is read as a Quad, which ties Quad to that layout.
Request requestOf(RvxiSize srcSize, const double srcQuad[4][2], RvxiSize dstSize, const double dstQuad[4][2],
                  RvxiWarpTransform transform, RvxDataType dataType, int interpolation, RvxiBorderType borderType) {
    return {srcSize,
            dstSize,
            loadValue(reinterpret_cast<const Quad*>(srcQuad)),
            loadValue(reinterpret_cast<const Quad*>(dstQuad)),
            transform,
            dataType,
            interpolation,
            {borderType}};
}

// Touching is not a miss: for a width of 10, a lowest x of 9 still meets the image and 9.5 does
// not. Only bounding rectangles are compared, so a false result does not prove that any pixel is
// covered.
bool boundsMiss(const Quad& q, Size size) {
    const Bounds b = ownGetQuadBound(q);
    return b.low.x > double(size.width - 1) || b.low.y > double(size.height - 1) || 0 > b.high.x || 0 > b.high.y;
}

/// Every check of the size query and the set-ups that comes before the maps.
RvxStatus checkSizes(const Request& r) {
    RVX_CHECK(require(r.srcSize.width > 0 && r.srcSize.height > 0 && r.dstSize.width > 0 && r.dstSize.height > 0,
                      rvxStsBadSize));
    return require(!isTooLarge(r.srcSize) && !isTooLarge(r.dstSize), rvxStsSizeOverflow);
}

/// The border kinds that a quadrangle warp takes: transparent alone, or any with all four sides in memory.
RvxStatus checkFlags(Border border) {
    // The four side flags go together: 0xF0 passes for every kind, none of them only for
    // transparent, and a part such as 0x30 for no kind.
    const int flags = border.type & 0xF0;
    return require(border.kind() == rvxBorderTransparent ? flags == 0 || flags == 0xF0 : flags == 0xF0,
                   rvxStsBadBorder);
}

bool isQuadType(RvxDataType type) { return isCommonType(type) || type == rvxDataType64f; }

/// The border comes first: above a byte, or a kind that the interpolation does not take.
RvxStatus checkBorderKind(Border border, int interpolation) {
    // The unsigned cast turns a negative value into a large one, so this single comparison refuses
    // both ends.
    RVX_CHECK(require(uint32_t(border.type) <= 0xFF, rvxStsBadBorder));
    return require(border.type == rvxBorderInMem || border.kind() == rvxBorderConst ||
                       border.kind() == rvxBorderTransparent ||
                       (border.kind() == rvxBorderReplicate && interpolation != rvxInterpNearest),
                   rvxStsBadBorder);
}

RvxStatus getSizeSteps(RvxiSize srcSize, const double (*srcQuad)[2], RvxiSize dstSize, const double (*dstQuad)[2],
                       RvxiWarpTransform transform, RvxDataType dataType, int interpolation, RvxiBorderType borderType,
                       int* pSpecSize, int* pInitBufSize) {
    // The order of the checks decides which status a call with several errors gets. The quadrangle
    // pointers must be tested before requestOf reads them.
    RVX_CHECK(notNull(pSpecSize, pInitBufSize));
    const Border border{borderType};
    RVX_CHECK(checkBorderKind(border, interpolation));
    RVX_CHECK(notNull(srcQuad, dstQuad));
    const Request r = requestOf(srcSize, srcQuad, dstSize, dstQuad, transform, dataType, interpolation, borderType);
    RVX_CHECK(checkSizes(r));
    if (isCommonType(dataType)) {
        RVX_CHECK(require(transform == 0 || transform == 1, rvxStsBadTransform));
    } else {
        // For 64f, transform 1 is a bad data type while any other nonzero value is a bad
        // transform; a type that is neither common nor 64f stops at this line.
        RVX_CHECK(require(dataType == rvxDataType64f && transform != 1, rvxStsBadDataType));
        RVX_CHECK(require(transform == 0, rvxStsBadTransform));
    }
    RVX_CHECK(require(
        interpolation == rvxInterpNearest || interpolation == rvxInterpLinear || interpolation == rvxInterpCubic3,
        rvxStsBadInterpolation));
    RVX_CHECK(checkFlags(border));
    RVX_CHECK(require(srcSize.width > 1 && srcSize.height > 1, rvxStsBadSize));
    RVX_CHECK(require(ownCheckQuad(r.from) && ownCheckQuad(r.to), rvxStsBadQuad));

    // From here on a status is a warning: the work continues and both sizes are still written.
    // Later findings replace earlier ones, so an empty pass outranks a replaced vertex, which
    // outranks missed bounds.
    RvxStatus status = boundsMiss(r.from, r.srcSize) || boundsMiss(r.to, r.dstSize) ? rvxStsNothingCovered : 0;
    const Pair pair = solve(r.from, r.to, transform);
    if (!pair.isParallelogram) status = rvxStsNotParallelogram;
    const Box destination = Box::of(r.dstSize);
    const auto rowsOf = [](const Pass& pass) { return pass.covered ? pass.covered->rows.length() : 0; };
    const Pass first = coverage(r.from, pair, transform, r.firstClip(), destination, true);
    // A pass without rows is charged as one row. With 100 covered rows the total is the header
    // plus 816 bytes, with none the header plus 24.
    int64_t bytes = kHeaderBytes + 16 + 8 * std::max<int64_t>(rowsOf(first), 1);
    if (!first.covered) status = rvxStsNothingCovered;
    if (r.twoPasses()) {
        // The outer pass goes over the full source and is denied the shortcut, exactly as in
        // setUpSteps.
        const Pass second = coverage(r.from, pair, transform, r.source(), destination, false);
        bytes += 16 + 8 * std::max<int64_t>(rowsOf(second), 1);
        if (!second.covered) status = rvxStsNothingCovered;
    }
    // Tested in 64 bits before the narrowing below; on failure neither output is written.
    RVX_CHECK(require(bytes < INT32_MAX, rvxStsSizeOverflow));
    storeValue(pSpecSize, int(bytes));
    storeValue(pInitBufSize, 64);
    return status;
}

// A size, and the specification that fills it, are those of the default rounding, whatever the caller's mode.
RvxStatus getSize(RvxiSize srcSize, const double srcQuad[4][2], RvxiSize dstSize, const double dstQuad[4][2],
                  RvxiWarpTransform transform, RvxDataType dataType, int interpolation, RvxiBorderType borderType,
                  int* pSpecSize, int* pInitBufSize) {
    return roundingToNearest<getSizeSteps>(srcSize, srcQuad, dstSize, dstQuad, transform, dataType, interpolation,
                                           borderType, pSpecSize, pInitBufSize);
}

// Present only for the cubic set-up; setUpSteps takes a null Cubic pointer to mean another
// interpolation.
struct Cubic {
    double valueB, valueC;
    Rvx8u* pInitBuf;
};

// Repeats the steps of the size query, then fills the spans and the header. Nothing is written to
// pSpec until the argument checks have passed.
RvxStatus setUpSteps(const Request& r, int numChannels, int smoothEdge, RvxiWarpSpec* pSpec, const Cubic* cubic) {
    const Border border = r.border;
    RVX_CHECK(require(pSpec != nullptr, rvxStsNullPointer));
    RVX_CHECK(checkSizes(r));
    RVX_CHECK(
        require(isQuadType(r.dataType) && !(r.dataType == rvxDataType64f && r.transform == 1), rvxStsBadDataType));
    RVX_CHECK(checkFlags(border));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    RVX_CHECK(require(!smoothEdge || !border.fillsOutside(), rvxStsNotSupported));
    RVX_CHECK(require(r.transform == 0 || r.transform == 1, rvxStsBadTransform));
    RVX_CHECK(require(!cubic || cubic->pInitBuf, rvxStsNullPointer));
    RVX_CHECK(require(r.srcSize.width > 1 && r.srcSize.height > 1, rvxStsBadSize));

    // Comes before the quadrangle check, so a bad quadrangle leaves a zeroed header behind.
    std::memset(static_cast<void*>(pSpec), 0, kHeaderBytes);
    Spec spec{};
    RVX_CHECK(require(ownCheckQuad(r.from) && ownCheckQuad(r.to), rvxStsBadQuad));
    RvxStatus status = boundsMiss(r.from, r.srcSize) || boundsMiss(r.to, r.dstSize) ? rvxStsNothingCovered : 0;
    const Pair pair = solve(r.from, r.to, r.transform);
    if (!pair.isParallelogram) status = rvxStsNotParallelogram;

    const Box destination = Box::of(r.dstSize);
    // The spans lie behind the header, those of the inner region first and those of the outer
    // after them.
    Carver tail(addBytes(pSpec, kHeaderBytes));
    const auto regionOf = [&](const Pass& pass) {
        // An uncovered pass gets rows from -1 to -2, an empty range, and takes no spans from the
        // tail.
        Region region{{-1, -2}, tail.take<Span>(0, alignof(Span))};
        if (!pass.covered) return region;
        // One span for each covered row, the first belonging to rows.first; readers index by that
        // offset.
        region = {pass.covered->rows, tail.take<Span>(pass.covered->rows.length(), alignof(Span))};
        ownPolygonRowSpans(pass.covered->polygon, pass.covered->clockwise, pass.covered->rows,
                           const_cast<Span*>(region.spans));
        return region;
    };
    const Pass first = coverage(r.from, pair, r.transform, r.firstClip(), destination, true);
    spec.inner = regionOf(first);
    if (!first.covered) status = rvxStsNothingCovered;
    if (r.twoPasses()) {
        const Pass second = coverage(r.from, pair, r.transform, r.source(), destination, false);
        spec.outer = regionOf(second);
        if (!second.covered) {
            status = rvxStsNothingCovered;
        } else if (!first.covered) {
            // The outer region alone is enough to warp with, so the warning from the empty inner
            // pass is withdrawn.
            status = rvxStsNoError;
        } else {
            // The rows of the inner region are kept within the outer ones.
            const Range kept = spec.inner.rows & spec.outer.rows;
            // The spans advance with the first row and must do so before rows is overwritten.
            // Inner rows 5 to 20 within outer rows 7 to 18 become 7 to 18, and the pointer moves
            // on by 2.
            spec.inner.spans += std::max<int64_t>(kept.first - spec.inner.rows.first, 0);
            spec.inner.rows = kept;
        }
    }

    const uint32_t family = r.transform == rvxWarpTransformAffine ? rvxTagWarpAffine : rvxTagWarpPersp;
    spec.tag = warpTag(family, r.interpolation, r.dataType, numChannels);
    spec.border = border;
    // Only an empty result is remembered; the warning about a replaced vertex goes to the caller
    // but not into the specification.
    spec.status = status == rvxStsNothingCovered ? rvxStsNothingCovered : rvxStsNoError;
    // A pass that clips the source quadrangle leaves no edge to smooth.
    spec.smoothEdge = smoothEdge && !first.clipped && !r.twoPasses();
    spec.srcSize = r.srcSize;
    spec.dstSize = r.dstSize;
    spec.toSource = pair.backward;
    if (cubic) spec.cubicB = cubic->valueB, spec.cubicC = cubic->valueC;
    // The edge is that of the whole source image mapped forward, not the destination quadrangle of
    // the request.
    if (spec.smoothEdge) {
        const Bounds corners = r.source().bounds();
        spec.edgeQuad = r.transform == rvxWarpTransformAffine ? ownGetAffineQuad(pair.forward, corners)
                                                              : ownGetPerspectiveQuad(pair.forward, corners);
    }
    // The header is built on the stack and written last, after the spans that it points to.
    spec.writeTo(pSpec);
    return status;
}

// Must run in the same rounding as getSize, or the row counts could differ from those the memory
// was sized for.
RvxStatus setUp(const Request& r, int numChannels, int smoothEdge, RvxiWarpSpec* pSpec, const Cubic* cubic) {
    return roundingToNearest<setUpSteps>(r, numChannels, smoothEdge, pSpec, cubic);
}

// The interpolation is fixed by each export. The unnamed pointer is accepted and ignored.
template <RvxiInterpolationType kInterpolation>
RvxStatus init(RvxiSize srcSize, const double srcQuad[4][2], RvxiSize dstSize, const double dstQuad[4][2],
               RvxiWarpTransform transform, RvxDataType dataType, int numChannels, RvxiBorderType borderType,
               const double*, int smoothEdge, RvxiWarpSpec* pSpec) {
    RVX_CHECK(checkBorderKind({borderType}, kInterpolation));
    RVX_CHECK(notNull(srcQuad, dstQuad));
    return setUp(requestOf(srcSize, srcQuad, dstSize, dstQuad, transform, dataType, kInterpolation, borderType),
                 numChannels, smoothEdge, pSpec, nullptr);
}

RvxStatus initCubic(RvxiSize srcSize, const double srcQuad[4][2], RvxiSize dstSize, const double dstQuad[4][2],
                    RvxiWarpTransform transform, RvxDataType dataType, int numChannels, double valueB, double valueC,
                    RvxiBorderType borderType, const double*, int smoothEdge, RvxiWarpSpec* pSpec, Rvx8u* pInitBuf) {
    RVX_CHECK(checkBorderKind({borderType}, rvxInterpCubic3));
    RVX_CHECK(notNull(srcQuad, dstQuad));
    // Lives on this frame and is only borrowed; setUpSteps copies the two values into the
    // specification.
    const Cubic cubic{valueB, valueC, pInitBuf};
    return setUp(requestOf(srcSize, srcQuad, dstSize, dstQuad, transform, dataType, rvxInterpCubic3, borderType),
                 numChannels, smoothEdge, pSpec, &cubic);
}

}  // namespace

RVX_EXPORT(rvxiWarpQuadGetSize, getSize);
RVX_EXPORT(rvxiWarpQuadNearestInit, init<rvxInterpNearest>);
RVX_EXPORT(rvxiWarpQuadLinearInit, init<rvxInterpLinear>);
RVX_EXPORT(rvxiWarpQuadCubicInit, initCubic);

}  // namespace rvx::warp
