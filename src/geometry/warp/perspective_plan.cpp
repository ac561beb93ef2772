#include "geometry/warp/perspective_plan.h"

namespace rvx::warp {
namespace {

struct SourceBounds {
    Bounds inner, outer;
    bool hasOuter;
};

/// The rectangles of the source whose images bound the inner and the outer region.
SourceBounds ownWarpPerspectiveSrcBounds(const PerspectiveRequest& request) {
    const Bounds rect = request.region.bounds();
    const int kind = request.border.kind();
    const bool constantPlane = kind == rvxBorderConst && !request.isFinite;
    if (request.interpolation != rvxInterpCubic3) {
        if (!constantPlane) return {rect, rect, false};
        return {rect, request.region.bounds(request.interpolation == rvxInterpLinear ? 1 : 0.5), true};
    }

    // The cubic taps reach one pixel before a position and two after it.
    const Bounds outer = constantPlane ? request.region.bounds(2) : rect;
    const bool hasOuter = kind == rvxBorderConst || kind == rvxBorderTransparent;
    const double width = double(request.srcSize.width), height = double(request.srcSize.height);
    if (outer.low.x >= 1 && outer.high.x <= width - 2 && outer.low.y >= 1 && outer.high.y <= height - 2)
        return {outer, outer, hasOuter};
    if (request.border.inMemory(rvxBorderInMem)) return {rect, outer, hasOuter};
    // Constant and replicated borders read nothing before the first pixel, whatever the flags say.
    const bool fills = kind == rvxBorderConst || kind == rvxBorderReplicate;
    const auto insets = [&](int side) { return fills || !request.border.inMemory(side); };
    Bounds inner = rect;
    if (insets(rvxBorderInMemLeft) && inner.low.x <= 1) inner.low.x += 1;
    if (insets(rvxBorderInMemTop) && inner.low.y <= 1) inner.low.y += 1;
    if (!request.border.inMemory(rvxBorderInMemRight) && inner.high.x >= width - 1) inner.high.x -= 1;
    if (!request.border.inMemory(rvxBorderInMemBottom) && inner.high.y >= height - 1) inner.high.y -= 1;
    return {inner, outer, hasOuter};
}

}  // namespace

bool arePerspectiveSound(const ProjectiveMap& m, bool strictDeterminant) {
    if (!m.isFinite() || !m.ownAdjugate33().isFinite()) return false;
    const double p = m.c00 * m.c11, q = m.c01 * m.c10;
    if (nearlyEqual(p, q, p - q)) {
        // Then the determinant is all but this part of it, which leaves out c22.
        const double a = std::fma(m.c01, m.c12, -(m.c11 * m.c02)), b = std::fma(m.c00, m.c12, -(m.c10 * m.c02));
        const double part = std::abs(std::fma(a, m.c20, -(b * m.c21)));
        if (strictDeterminant ? part <= 1e-10 : part < 1e-10) return false;
    }
    return std::abs(m.c22) > 1e-200;
}

bool ownWarpPerspectiveQuadSetup(const Box& destination, const ProjectiveMap& m) {
    constexpr double kMargin = 1e-10;
    const Bounds rect{
        {double(destination.columns.first) - kMargin, double(destination.rows.first) - kMargin},
        {(double(destination.columns.last) - 1.0) + kMargin, (double(destination.rows.last) - 1.0) + kMargin}};
    const auto w = [&](double x, double y) { return std::fma(m.c20, x, std::fma(m.c21, y, m.c22)); };
    const std::array<double, 4> denominators{w(rect.low.x, rect.low.y), w(rect.high.x, rect.low.y),
                                             w(rect.high.x, rect.high.y), w(rect.low.x, rect.high.y)};
    const bool positive = std::ranges::all_of(denominators, [](double d) { return d > 0; }),
               negative = std::ranges::all_of(denominators, [](double d) { return d < 0; });
    return (positive || negative) && ownCheckQuad(ownGetPerspectiveQuad(m, rect));
}

std::optional<PerspectivePlan> perspectivePlan(const PerspectiveRequest& request, const ProjectiveMap& given,
                                               RvxiWarpDirection direction) {
    PerspectivePlan plan;
    const bool backward = direction == rvxWarpBackward;
    plan.toSource = backward ? given : given.ownAdjugate33();
    plan.toDestination = backward ? given.ownAdjugate33() : given;
    const Box destination = request.destination();
    const Border border = request.border;
    const bool cubic = request.interpolation == rvxInterpCubic3,
               fills = border.kind() == rvxBorderReplicate || border.kind() == rvxBorderConst;
    // A replicated border writes every pixel, so the whole destination must map back.
    if (border.kind() == rvxBorderReplicate && !ownWarpPerspectiveQuadSetup(destination, plan.toSource))
        return std::nullopt;
    const SourceBounds bounds = ownWarpPerspectiveSrcBounds(request);

    const Quad innerQuad = ownGetPerspectiveQuad(plan.toDestination, bounds.inner);
    const bool hasArea = bounds.inner.low.x < bounds.inner.high.x && bounds.inner.low.y < bounds.inner.high.y;
    // A cubic inner rectangle may shrink to nothing; the others are the region itself, and one that has no area
    // degenerates.
    const bool isEmpty = cubic && !hasArea;
    if (!isEmpty && !ownCheckQuad(innerQuad)) {
        // Only a border that samples nothing beyond the inner region needs it.
        if (!fills && (!cubic || border.inMemory(rvxBorderInMem))) return std::nullopt;
    } else if (!isEmpty) {
        plan.inner = coverageOf(innerQuad, destination);
        if (!plan.inner) return std::nullopt;
    }
    if (!plan.inner || plan.inner->rows.empty()) plan.inner.reset();
    if (!plan.inner && !fills) plan.status = rvxStsNothingCovered;
    if (!bounds.hasOuter) return plan;

    const Quad outerQuad = ownGetPerspectiveQuad(plan.toDestination, bounds.outer);
    switch (ownCheckQuad_64f(outerQuad)) {
    case QuadShape::degenerate: return std::nullopt;
    case QuadShape::notConvex:
        // Where the widened source crosses the line on which the denominator vanishes, every pixel is tested.
        if (border.kind() != rvxBorderConst || request.isFinite ||
            !ownWarpPerspectiveQuadSetup(destination, plan.toSource))
            return std::nullopt;
        plan.outer = Coverage{{}, false, destination.rows};
        plan.outerEverywhere = true;
        plan.status = rvxStsNoError;
        return plan;
    default:
        plan.outer = coverageOf(outerQuad, destination);
        if (!plan.outer) return std::nullopt;
        if (!plan.outer->rows.empty()) plan.status = rvxStsNoError;
        else if (cubic && border.kind() == rvxBorderTransparent) plan.status = rvxStsNothingCovered;
        return plan;
    }
}

}  // namespace rvx::warp
