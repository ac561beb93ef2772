#include "geometry/warp/plan.h"

namespace rvx::warp {
namespace {

/// How far beyond its edge pixels the source still has a say.
double reachOf(RvxiInterpolationType interpolation) {
    return interpolation == rvxInterpNearest ? 0.5 : interpolation == rvxInterpLinear ? 1 : 2;
}

/// The box less `before` pixels at its top and left and `after` at its bottom and right, on the sides not in memory.
Box inset(const Box& box, int before, int after, Border border) {
    const auto margin = [&](int side, int pixels) { return border.inMemory(side) ? 0 : pixels; };
    return {
        {box.columns.first + margin(rvxBorderInMemLeft, before), box.columns.last - margin(rvxBorderInMemRight, after)},
        {box.rows.first + margin(rvxBorderInMemTop, before), box.rows.last - margin(rvxBorderInMemBottom, after)}};
}

constexpr Border kNoSideInMemory{rvxBorderTransparent};

std::optional<Point> wholeShift(const AffineMap& m, RvxiWarpDirection direction) {
    const auto isWhole = [](double v) { return v >= INT32_MIN && v <= INT32_MAX && v == std::floor(v); };
    if (m.c00 != 1 || m.c11 != 1 || !m.isAxisAligned() || !isWhole(m.c02) || !isWhole(m.c12)) return std::nullopt;
    const int64_t sign = direction == rvxWarpForward ? 1 : -1;
    return Point{sign * int64_t(m.c02), sign * int64_t(m.c12)};
}

std::optional<Coverage> innerCoverage(const Request& request, const AffineMap& map) {
    // The cubic taps need a margin, which may leave nothing of a small source.
    const Border border = request.border;
    const bool cubic = request.interpolation == rvxInterpCubic3;
    // Only with every side in memory does a replicated or constant border sample up to the source's edges.
    const bool hasRim = border.fillsOutside() && !border.inMemory(rvxBorderInMem);
    const Box box = cubic ? inset(request.source(), 1, 1, hasRim ? kNoSideInMemory : border) : request.source();
    const Quad quad = ownGetAffineQuad(map, box.bounds());
    const bool mayDegenerate = cubic && !border.inMemory(rvxBorderInMem);
    if (mayDegenerate ? !allFinite(quad) : !ownCheckQuad(quad)) return std::nullopt;
    return box.columns.length() < 2 || box.rows.length() < 2 ? Coverage{} : coverageOf(quad, request.destination());
}

/// By how much the source is widened for the outer region that a set-up builds, if there is one.
std::optional<double> outerMargin(const Request& request) {
    if (request.border.kind() == rvxBorderConst) return reachOf(request.interpolation);
    if (request.border.kind() != rvxBorderTransparent || request.interpolation != rvxInterpCubic3) return std::nullopt;
    return 0;
}

/// The part of the source widened by `margin` in the destination; nothing where the mapped source degenerates or
/// overflows.
std::optional<Coverage> outerCoverage(const Request& request, const AffineMap& map, double margin) {
    const Quad quad = ownGetAffineQuad(map, request.source().bounds(margin));
    return ownCheckQuad(quad) ? coverageOf(quad, request.destination()) : std::nullopt;
}

bool ownWarpIsScaleOnly(const Request& request, const AffineMap& map) {
    if (!map.isAxisAligned() || request.dataType == rvxDataType64f) return false;
    if (request.interpolation == rvxInterpCubic3) return std::min(std::abs(map.c00), std::abs(map.c11)) >= 2.0 / 3;
    return request.interpolation == rvxInterpLinear && request.dataType != rvxDataType8u;
}

/// The destination pixels of a source rectangle under a map without rotation. `round` makes a range of an axis' two
/// ends.
Box scaledBox(const AffineMap& map, const Bounds& source, const Box& destination,
              Range round(double low, double high)) {
    const auto axis = [&](double scale, double shift, double low, double high) {
        const double a = std::fma(scale, low, shift), b = std::fma(scale, high, shift);
        return scale > 0 ? round(a, b) : round(b, a);
    };
    return Box{axis(map.c00, map.c02, source.low.x, source.high.x),
               axis(map.c11, map.c12, source.low.y, source.high.y)} &
           destination;
}

Range roundInward(double low, double high) {
    return {toIndex(std::ceil(low)) - isJustAboveWhole(low), toIndex(std::floor(high)) + isJustBelowWhole(high)};
}

Range roundOutward(double low, double high) {
    return {toIndex(std::floor(low)) - isJustBelowWhole(low), toIndex(std::ceil(high)) + isJustAboveWhole(high)};
}

std::optional<Box> scaleBoxOf(const Request& request, const AffineMap& map) {
    if (!ownWarpIsScaleOnly(request, map)) return std::nullopt;
    const Box source = request.source(), destination = request.destination();
    const Box core = request.interpolation == rvxInterpCubic3 ? inset(source, 1, 2, request.border)
                                                              : inset(source, 0, 1, kNoSideInMemory);
    const Box coreBox = scaledBox(map, core.bounds(), destination, wholeNumbersIn);
    if (coreBox.empty()) return std::nullopt;
    if (request.isSetUp && request.interpolation == rvxInterpCubic3) return coreBox;

    if (request.border.type == rvxBorderReplicate) return destination;
    const Box box = request.border.type == rvxBorderConst
                        ? scaledBox(map, source.bounds(reachOf(request.interpolation)), destination, roundOutward)
                        : scaledBox(map, source.bounds(), destination, roundInward);
    return box.empty() ? std::nullopt : std::optional(box);
}

}  // namespace

std::optional<Coverage> coverageOf(const Quad& quad, const Box& destination) {
    const std::optional<Polygon> polygon = ownClipPolygonByRect(quad, destination);
    if (!polygon) return std::nullopt;
    return Coverage{*polygon, isClockwise(quad), ownWarpQuadRectBound(*polygon, destination)};
}

bool areSound(const AffineMap& m) {
    return m.isFinite() && !nearlyEqual(m.c00 * m.c11, m.c01 * m.c10, m.determinant());
}

std::optional<Plan> makePlan(const Request& request, const AffineMap& coefficients) {
    const std::optional<AffineMap> inverse = ownInvertAffine(coefficients);
    if (!inverse) return std::nullopt;
    const bool forward = request.direction == rvxWarpForward;
    Plan plan{};
    plan.toDestination = forward ? coefficients : *inverse;
    plan.toSource = forward ? *inverse : coefficients;
    plan.shift = wholeShift(coefficients, request.direction);
    if (plan.shift && request.interpolation != rvxInterpCubic3) return plan;

    plan.inner = innerCoverage(request, plan.toDestination);
    if (!plan.inner) return std::nullopt;
    if (const std::optional<double> margin = outerMargin(request)) {
        plan.outer = outerCoverage(request, plan.toDestination, *margin);
        if (!plan.outer) return std::nullopt;
    }
    // With a side in memory the query reserves rows for the taps' whole reach, which the set-up leaves unbuilt. That
    // wider quadrangle only sizes: where rounding spoils it, the set-up's own rows are reserved.
    const bool reservesReach = request.interpolation == rvxInterpCubic3 &&
                               request.border.kind() == rvxBorderTransparent &&
                               request.border.type != rvxBorderTransparent;
    if (reservesReach && !request.isSetUp) {
        const std::optional<Coverage> reach =
            outerCoverage(request, plan.toDestination, reachOf(request.interpolation));
        if (reach && reach->rows.length() >= plan.outer->rows.length()) plan.outer = reach;
    }
    plan.scaleBox = scaleBoxOf(request, plan.toDestination);
    return plan;
}

}  // namespace rvx::warp
